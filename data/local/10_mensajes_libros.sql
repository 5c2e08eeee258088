-- Messages of the invoice books: the progress window of the grid loads.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 23, 'Cargando facturas...', 'Fakturak kargatzen...'),
    ('PAN', 24, 'Cancelar', 'Utzi');
