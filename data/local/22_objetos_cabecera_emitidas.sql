-- Record type of the rows of the issued-invoice book's grid: one property per grid column,
-- in column order. TAG names the write-database table the grid helper reads the rows from;
-- each property is the column of the same name.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF,
                     NUM, TAG, TIPO_DATO, DECIMALES, ADMITE_NEG) VALUES
    ('CABECERA_EMITIDAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 'S', NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 2, 'MARCA_ANUL', 'Anul.', 'Baliog.', 'STR', NULL, NULL, 1, 'EMITIDAS', 'MARCA', NULL, NULL),
    ('CABECERA_EMITIDAS', 3, 'MARCA_RECT', 'Rect.', 'Zuzen.', 'STR', NULL, NULL, 1, 'EMITIDAS', 'MARCA', NULL, NULL),
    ('CABECERA_EMITIDAS', 4, 'SERIE', 'Serie', 'Seriea', 'STR', NULL, NULL, 40, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 5, 'N_INICIO', 'Nº inicio', 'Hasierako zk.', 'LNG', NULL, NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 6, 'N_FIN', 'Nº fin', 'Amaierako zk.', 'LNG', NULL, NULL, 6, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 7, 'FECHA', 'Fecha', 'Data', 'STR', NULL, NULL, 10, 'EMITIDAS', 'FECHA', NULL, NULL),
    ('CABECERA_EMITIDAS', 8, 'NIF', 'N.I.F.', 'I.F.Z.', 'STR', NULL, NULL, 9, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 9, 'NOMBRE', 'Nombre', 'Izena', 'STR', NULL, NULL, 40, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 10, 'NIF_DEC', 'NIF del declarante', 'Aitorlearen IFZ', 'STR', NULL, NULL, 9, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 11, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', NULL, NULL, 4, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 12, 'PERIODO', 'Periodo', 'Aldia', 'LNG', NULL, NULL, 2, 'EMITIDAS', 'ENTERO', NULL, NULL),
    ('CABECERA_EMITIDAS', 13, 'MOTIVO_ANUL', 'Motivo de anulación', 'Baliogabetzeko arrazoia', 'STR', NULL, NULL, 50, 'EMITIDAS', 'TEXTO', NULL, NULL),
    ('CABECERA_EMITIDAS', 14, 'TOTAL_LIN4', 'Total sin tipo', 'Tasarik gabeko guztira', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 15, 'TOTAL_LIN6', 'Total R.E. 1,75', 'B.E. 1,75 guztira', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 16, 'TOTAL_BASES_IMP', 'Bases imponibles', 'Zerga-oinarriak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 17, 'TOTAL_CUOTAS', 'Cuotas I.V.A.', 'B.E.Z. kuotak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 18, 'TOTAL_CUOTAS_RE', 'Cuotas R.E.', 'B.E. kuotak', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S'),
    ('CABECERA_EMITIDAS', 19, 'TOTAL', 'Total', 'Guztira', 'CUR', NULL, NULL, 14, 'EMITIDAS', 'IMPORTE', 2, 'S');

-- The screen of the issued-invoice book: its caption, button and label texts, and the value
-- labels of the declarant panel bound to the selection's instances.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_EMI', 'Mantenimiento de Facturas Emitidas', 'Igorritako fakturen mantentzea');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_EMI', 'Cmd_0', 'Salir', 'Irten'),
    ('F_PR_FAC_EMI', 'Cmd_1', 'Imprimir', 'Inprimatu'),
    ('F_PR_FAC_EMI', 'Cmd_2', 'Totales', 'Guztizkoak'),
    ('F_PR_FAC_EMI', 'Cmd_3', 'Borrar', 'Ezabatu'),
    ('F_PR_FAC_EMI', 'Cmd_4', 'Rectificar', 'Zuzendu'),
    ('F_PR_FAC_EMI', 'Cmd_5', 'Anu./React.', 'Baliog./Berrakt.'),
    ('F_PR_FAC_EMI', 'Cmd_6', 'Modificar', 'Aldatu'),
    ('F_PR_FAC_EMI', 'Cmd_7', 'Nueva', 'Berria'),
    ('F_PR_FAC_EMI', 'Cmd_8', 'Copia De...', 'Honen kopia...'),
    ('F_PR_FAC_EMI', 'lbl_0', 'Declarante:', 'Aitorlea:'),
    ('F_PR_FAC_EMI', 'lbl_1', 'Ejercicio:', 'Ekitaldia:'),
    ('F_PR_FAC_EMI', 'lbl_2', 'Situación tributaria:', 'Zerga egoera:'),
    ('F_PR_FAC_EMI', 'lbl_3', 'Desde:', 'Noiztik:'),
    ('F_PR_FAC_EMI', 'lbl_4', 'Hasta:', 'Noiz arte:');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_PR_FAC_EMI', 'lblDat_0', 'DECLARANTE', 'NIF', 'TEXTO', 9, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_EMI', 'lblDat_1', 'DECLARANTE', 'NOMBRE', 'TEXTO', 40, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_EMI', 'lblDat_2', 'SELECCION_FACTURAS', 'EJERCICIO', 'NUMERO', 4, 4, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_EMI', 'lblDat_5', 'SELECCION_FACTURAS', 'DESC_PERIODO_DESDE', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_EMI', 'lblDat_6', 'SELECCION_FACTURAS', 'DESC_PERIODO_HASTA', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL);
