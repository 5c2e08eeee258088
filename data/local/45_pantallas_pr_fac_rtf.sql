-- The screen of the rectifying-invoice book: its caption, button and label texts, and the
-- value labels of the declarant panel bound to the selection's instances.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_RTF', 'Mantenimiento de Facturas Rectificadas', 'Faktura zuzentzaileen kudeaketa');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_RTF', 'Cmd_0', 'Salir', 'Irten'),
    ('F_PR_FAC_RTF', 'Cmd_1', 'Imprimir', 'Inprimatu'),
    ('F_PR_FAC_RTF', 'Cmd_2', 'Totales', 'Guztizkoak'),
    ('F_PR_FAC_RTF', 'Cmd_3', 'Rappels y dtos.', 'Rappelak eta deskontuak'),
    ('F_PR_FAC_RTF', 'Cmd_4', 'Modificar', 'Aldatu'),
    ('F_PR_FAC_RTF', 'Cmd_5', 'Ejer. Anteriores', 'Aurreko ekitaldiak'),
    ('F_PR_FAC_RTF', 'lbl_0', 'Declarante:', 'Aitortzailea:'),
    ('F_PR_FAC_RTF', 'lbl_1', 'Ejercicio:', 'Ekitaldia:'),
    ('F_PR_FAC_RTF', 'lbl_2', 'Situación tributaria:', 'Zerga-egoera:'),
    ('F_PR_FAC_RTF', 'lbl_3', 'Desde:', 'Noiztik:'),
    ('F_PR_FAC_RTF', 'lbl_4', 'Hasta:', 'Noiz arte:');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_PR_FAC_RTF', 'lblDat_0', 'DECLARANTE', 'NIF', 'TEXTO', 9, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_RTF', 'lblDat_1', 'DECLARANTE', 'NOMBRE', 'TEXTO', 40, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_RTF', 'lblDat_2', 'SELECCION_FACTURAS', 'EJERCICIO', 'NUMERO', 4, 4, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_RTF', 'lblDat_5', 'SELECCION_FACTURAS', 'DESC_PERIODO_DESDE', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_RTF', 'lblDat_6', 'SELECCION_FACTURAS', 'DESC_PERIODO_HASTA', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL);
