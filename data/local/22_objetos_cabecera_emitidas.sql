-- Record type of the rows of the issued-invoice book's grid: one property per grid column,
-- in column order. TAG names the write-database table the grid helper reads the rows from;
-- each property is the column of the same name.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TAG, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('CABECERA_EMITIDAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 'S', NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 2, 'MARCA_ANUL', 'Anul.', 'Baliog.', 'STR', NULL, NULL, 1, 'EMITIDAS', 'MARCA', NULL, NULL),
    ('CABECERA_EMITIDAS', 3, 'MARCA_RECT', 'Rect.', 'Zuzend.', 'STR', NULL, NULL, 1, 'EMITIDAS', 'MARCA', NULL, NULL),
    ('CABECERA_EMITIDAS', 4, 'SERIE', 'Serie', 'Seriea', 'STR', NULL, NULL, 40, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 5, 'N_INICIO', 'Nº inicio', 'Hasierako zk.', 'LNG', NULL, NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 6, 'N_FIN', 'Nº fin', 'Amaierako zk.', 'LNG', NULL, NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 7, 'FECHA', 'Fecha', 'Data', 'STR', NULL, NULL, 10, 'EMITIDAS', 'FECHA', NULL, NULL),
    ('CABECERA_EMITIDAS', 8, 'NIF', 'N.I.F.', 'I.F.Z.', 'STR', NULL, NULL, 9, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 9, 'NOMBRE', 'Nombre', 'Izena', 'STR', NULL, NULL, 40, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 10, 'NIF_DEC', 'N.I.F. del declarante', 'Aitortzailearen I.F.Z.', 'STR', NULL, NULL, 9, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 11, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', NULL, NULL, 4, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 12, 'PERIODO', 'Periodo', 'Aldia', 'LNG', NULL, NULL, 2, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 13, 'MOTIVO_ANUL', 'Motivo de anulación', 'Baliogabetzeko arrazoia', 'STR', NULL, NULL, 50, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 14, 'TOTAL_LIN4', 'Total sin tipo', 'Guztira (tasarik gabe)', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 15, 'TOTAL_LIN6', 'Total R.E. 1,75 %', 'Guztira (errek. %1,75)', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 16, 'TOTAL_BASES_IMP', 'Bases imponibles', 'Zerga-oinarriak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 17, 'TOTAL_CUOTAS', 'Cuotas IVA', 'BEZ kuotak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 18, 'TOTAL_CUOTAS_RE', 'Cuotas R.E.', 'Errekargu-kuotak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 19, 'TOTAL', 'Total', 'Guztira', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S');
