-- Record types of the rectifying invoices beyond the table's own: the differences between
-- a rectification's new and previous amounts, one per amount of a part, and the link of an
-- issued invoice to the rectification that rectified it.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('DIFERENCIA', 1, 'BASE_IMP_4', 'Diferencia: base imponible 4 %', 'Aldea: zerga-oinarria %4', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 2, 'BASE_IMP_7', 'Diferencia: base imponible 7 %', 'Aldea: zerga-oinarria %7', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 3, 'BASE_IMP_16', 'Diferencia: base imponible 16 %', 'Aldea: zerga-oinarria %16', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 4, 'BASE_IMP_SIN_TIPO', 'Diferencia: base imponible sin tipo', 'Aldea: zerga-oinarria (tasarik gabe)', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 5, 'BASE_IMP_NV', 'Diferencia: base imponible N.V.', 'Aldea: zerga-oinarria N.V.', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 6, 'TOTAL_BASES_IMP', 'Diferencia: total bases imponibles', 'Aldea: zerga-oinarriak guztira', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 7, 'TIPO_NV', 'Diferencia: tipo N.V.', 'Aldea: tasa N.V.', 'CUR', NULL, NULL, 6, 'PORCENTAJE', 2, 'S'),
    ('DIFERENCIA', 8, 'CUOTA_4', 'Diferencia: cuota 4 %', 'Aldea: kuota %4', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 9, 'CUOTA_7', 'Diferencia: cuota 7 %', 'Aldea: kuota %7', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 10, 'CUOTA_16', 'Diferencia: cuota 16 %', 'Aldea: kuota %16', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 11, 'CUOTA_NV', 'Diferencia: cuota N.V.', 'Aldea: kuota N.V.', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 12, 'TOTAL_CUOTAS', 'Diferencia: total cuotas IVA', 'Aldea: BEZ kuotak guztira', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 13, 'BASE_RE_05', 'Diferencia: base R.E. 0,5 %', 'Aldea: errek. oinarria %0,5', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 14, 'BASE_RE_1', 'Diferencia: base R.E. 1 %', 'Aldea: errek. oinarria %1', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 15, 'BASE_RE_4', 'Diferencia: base R.E. 4 %', 'Aldea: errek. oinarria %4', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 16, 'BASE_RE_NV', 'Diferencia: base R.E. N.V.', 'Aldea: errek. oinarria N.V.', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 17, 'BASE_RE_175', 'Diferencia: base R.E. 1,75 %', 'Aldea: errek. oinarria %1,75', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 18, 'TIPO_RE_NV', 'Diferencia: tipo R.E. N.V.', 'Aldea: errek. tasa N.V.', 'CUR', NULL, NULL, 6, 'PORCENTAJE', 2, 'S'),
    ('DIFERENCIA', 19, 'CUOTA_RE_05', 'Diferencia: cuota R.E. 0,5 %', 'Aldea: errek. kuota %0,5', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 20, 'CUOTA_RE_1', 'Diferencia: cuota R.E. 1 %', 'Aldea: errek. kuota %1', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 21, 'CUOTA_RE_4', 'Diferencia: cuota R.E. 4 %', 'Aldea: errek. kuota %4', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 22, 'CUOTA_RE_175', 'Diferencia: cuota R.E. 1,75 %', 'Aldea: errek. kuota %1,75', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 23, 'CUOTA_RE_NV', 'Diferencia: cuota R.E. N.V.', 'Aldea: errek. kuota N.V.', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 24, 'TOTAL_CUOTAS_RE', 'Diferencia: total cuotas R.E.', 'Aldea: errekargu-kuotak guztira', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 25, 'TOTAL_LIN1', 'Diferencia: total 4 %', 'Aldea: guztira %4', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 26, 'TOTAL_LIN2', 'Diferencia: total 7 %', 'Aldea: guztira %7', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 27, 'TOTAL_LIN3', 'Diferencia: total 16 %', 'Aldea: guztira %16', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 28, 'TOTAL_LIN4', 'Diferencia: total sin tipo', 'Aldea: guztira (tasarik gabe)', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 29, 'TOTAL_LIN5', 'Diferencia: total N.V.', 'Aldea: guztira N.V.', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 30, 'TOTAL_LIN6', 'Diferencia: total R.E. 1,75 %', 'Aldea: guztira (errek. %1,75)', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S'),
    ('DIFERENCIA', 31, 'TOTAL', 'Diferencia: total', 'Aldea: guztira', 'CUR', NULL, NULL, 14, 'IMPORTE', 2, 'S');

-- An issued invoice points to the first rectification saved of it (0 / NULL while none).
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('EMITIDAS', 42, 'COD_RECTIFICADA_POR', 'Rectificada por', 'Zuzentzailea', 'LNG', NULL, NULL, 6, 'ENTERO', NULL, NULL);
INSERT INTO SQL_CAMPOS (TABLA, ORDEN, CAMPO, TIPO, CLAVE, ENLACE) VALUES
    ('EMITIDAS', 42, 'COD_RECTIFICADA_POR', 'ENTERO', NULL, 'S');
