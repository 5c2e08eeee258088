-- Texts of the detail listings of the received book ("LST"): its title
-- and the labels of the two parts of a received invoice, short enough for their column (8).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('LST', 8, 'LISTADO DETALLADO DE FACTURAS RECIBIDAS', 'JASOTAKO FAKTUREN ZERRENDA XEHATUA'),
    ('LST', 12, 'No ded.', 'Ez-keng.'),
    ('LST', 13, 'Ded.', 'Keng.');
