-- Texts of the detail listings of the received and the rectifying book ("LST"): their titles
-- and the labels of the two parts of a received invoice, short enough for their column (8).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('LST', 8, 'LISTADO DETALLADO DE FACTURAS RECIBIDAS', 'JASOTAKO FAKTUREN ZERRENDA XEHATUA'),
    ('LST', 9, 'LISTADO DETALLADO DE FACTURAS RECTIFICATIVAS',
     'FAKTURA ZUZENTZAILEEN ZERRENDA XEHATUA'),
    ('LST', 12, 'No ded.', 'Ez-keng.'),
    ('LST', 13, 'Ded.', 'Keng.');
