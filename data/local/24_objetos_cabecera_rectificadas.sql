-- Record type of the rows of the rectifying-invoice book's grid: one property per grid column,
-- in column order (the hidden ones carry the filters and the kind marks). TAG names the
-- write-database table the grid helper reads the rows from.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TAG, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('CABECERA_RECTIFICADAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 'S', NULL, 6, 'RECTIFICADAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 2, 'MARCA_ANUL', 'Anul.', 'Baliog.', 'STR', NULL, NULL, 1, 'RECTIFICADAS', 'MARCA', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 3, 'MARCA_RECT', 'Rect.', 'Zuzend.', 'STR', NULL, NULL, 1, 'RECTIFICADAS', 'MARCA', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 4, 'SERIE', 'Serie', 'Seriea', 'STR', NULL, NULL, 40, 'RECTIFICADAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 5, 'N_RECTIFICACION', 'Número', 'Zenbakia', 'LNG', NULL, NULL, 6, 'RECTIFICADAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 6, 'FECHA', 'Fecha', 'Data', 'STR', NULL, NULL, 10, 'RECTIFICADAS', 'FECHA', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 7, 'DESC_RECTIFICACION', 'Rectificada', 'Zuzendutakoa', 'STR', NULL, NULL, 40, 'RECTIFICADAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 8, 'NOMBRE', 'Nombre', 'Izena', 'STR', NULL, NULL, 40, 'RECTIFICADAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 9, 'NIF', 'N.I.F.', 'I.F.Z.', 'STR', NULL, NULL, 9, 'RECTIFICADAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 10, 'NIF_DEC', 'N.I.F. del declarante', 'Aitortzailearen I.F.Z.', 'STR', NULL, NULL, 9, 'RECTIFICADAS', 'TEXTO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 11, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', NULL, NULL, 4, 'RECTIFICADAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 12, 'PERIODO', 'Periodo', 'Aldia', 'LNG', NULL, NULL, 2, 'RECTIFICADAS', 'ENTERO', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 13, 'MARCA_ANTER', 'Ejercicio anterior', 'Aurreko ekitaldia', 'STR', NULL, NULL, 1, 'RECTIFICADAS', 'MARCA', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 14, 'MARCA_RAPPEL', 'Rappel o descuento', 'Rappela edo deskontua', 'STR', NULL, NULL, 1, 'RECTIFICADAS', 'MARCA', NULL, NULL),
    ('CABECERA_RECTIFICADAS', 15, 'TOTAL_BASES_IMP_NUE', 'Bases imponibles', 'Zerga-oinarriak', 'CUR', NULL, NULL, 14, 'RECTIFICADAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECTIFICADAS', 16, 'TOTAL_CUOTAS_NUE', 'Cuotas IVA', 'BEZ kuotak', 'CUR', NULL, NULL, 14, 'RECTIFICADAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECTIFICADAS', 17, 'TOTAL_CUOTAS_RE_NUE', 'Cuotas R.E.', 'Errekargu-kuotak', 'CUR', NULL, NULL, 14, 'RECTIFICADAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_RECTIFICADAS', 18, 'TOTAL_NUE', 'Total', 'Guztira', 'CUR', NULL, NULL, 14, 'RECTIFICADAS', 'IMPORTE', 2, 'S');
