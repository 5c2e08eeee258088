-- Record type of the rows of the received-invoice book's grid: one property per grid column,
-- in column order. TAG names the write-database table the grid helper reads the rows from;
-- each property is the column of the same name.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TAG, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('CABECERA_RECIBIDAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 'S', NULL, 6, 'RECIBIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 2, 'MARCA_ANUL', 'Anul.', 'Baliog.', 'STR', NULL, NULL, 1, 'RECIBIDAS', 'MARCA', NULL, NULL),
    ('CABECERA_RECIBIDAS', 3, 'N_INICIO', 'Nº inicio', 'Hasierako zk.', 'LNG', NULL, NULL, 6, 'RECIBIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 4, 'N_FIN', 'Nº fin', 'Amaierako zk.', 'LNG', NULL, NULL, 6, 'RECIBIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 5, 'FECHA', 'Fecha', 'Data', 'STR', NULL, NULL, 10, 'RECIBIDAS', 'FECHA', NULL, NULL),
    ('CABECERA_RECIBIDAS', 6, 'NIF', 'N.I.F.', 'I.F.Z.', 'STR', NULL, NULL, 9, 'RECIBIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 7, 'NOMBRE', 'Nombre', 'Izena', 'STR', NULL, NULL, 40, 'RECIBIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 8, 'NIF_DEC', 'N.I.F. del declarante', 'Aitortzailearen I.F.Z.', 'STR', NULL, NULL, 9, 'RECIBIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 9, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', NULL, NULL, 4, 'RECIBIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 10, 'PERIODO', 'Periodo', 'Aldia', 'LNG', NULL, NULL, 2, 'RECIBIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 11, 'MOTIVO_ANUL', 'Motivo de anulación', 'Baliogabetzeko arrazoia', 'STR', NULL, NULL, 50, 'RECIBIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECIBIDAS', 12, 'DED_TOTAL_BASES_IMP', 'Bases deducibles', 'Oinarri kengarriak', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 13, 'DED_TOTAL_CUOTAS', 'Cuotas IVA deducibles', 'BEZ kuota kengarriak', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 14, 'DED_TOTAL', 'Total deducible', 'Guztizko kengarria', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 15, 'NO_DED_TOTAL_BASES_IMP', 'Bases no deducibles', 'Oinarri ez-kengarriak', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 16, 'NO_DED_TOTAL_CUOTAS', 'Cuotas IVA no deducibles', 'BEZ kuota ez-kengarriak', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 17, 'NO_DED_TOTAL_CUOTAS_RE', 'Cuotas R.E. no deducibles', 'Errekargu-kuota ez-kengarriak', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECIBIDAS', 18, 'NO_DED_TOTAL', 'Total no deducible', 'Guztizko ez-kengarria', 'CUR', NULL, NULL, 14, 'RECIBIDAS', 'IMPORTE', 2, 'S');
