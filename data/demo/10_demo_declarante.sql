-- Demo rows: one declarant who declares by months, and two known tax identifiers.
INSERT INTO DECLARANTE (NIF, NOMBRE, SIT_TRIB_RES, SIT_TRIB_SIMP)
VALUES ('12345678Z', 'Comercial Demo, S.L.', NULL, NULL);

INSERT INTO LISTA_NIF (NIF, NOMBRE_CAS, NOMBRE_EUS) VALUES
    ('87654321X', 'Suministros Ejemplo', 'Adibide Hornidurak');
