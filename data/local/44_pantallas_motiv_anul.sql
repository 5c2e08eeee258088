-- Screens of the two annulment-reason dialogs: captions in both languages and the reason box
-- bound to the reason of the invoice annulled.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_MOTIV_ANUL_E', 'Anulación de Factura Emitida', 'Igorritako faktura baliogabetzea'),
    ('F_MOTIV_ANUL_R', 'Anulación de Factura Recibida', 'Jasotako faktura baliogabetzea');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_MOTIV_ANUL_E', 'fraMotivoAnulacion_0', 'Motivo de Anulación', 'Baliogabetzeko arrazoia'),
    ('F_MOTIV_ANUL_E', 'Cmd_1', 'Aceptar', 'Onartu'),
    ('F_MOTIV_ANUL_E', 'Cmd_0', 'Cancelar', 'Utzi'),
    ('F_MOTIV_ANUL_R', 'fraMotivoAnulacion_0', 'Motivo de Anulación', 'Baliogabetzeko arrazoia'),
    ('F_MOTIV_ANUL_R', 'Cmd_1', 'Aceptar', 'Onartu'),
    ('F_MOTIV_ANUL_R', 'Cmd_0', 'Cancelar', 'Utzi');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_MOTIV_ANUL_E', 'Txt_0', 'EMITIDAS', 'MOTIVO_ANUL', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_MOTIV_ANUL_R', 'Txt_0', 'RECIBIDAS', 'MOTIVO_ANUL', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
