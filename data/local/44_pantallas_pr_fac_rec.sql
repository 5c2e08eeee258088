-- The screen of the received-invoice book: its caption, button and label texts, and the
-- value labels of the declarant panel bound to the selection's instances.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_REC', 'Mantenimiento de Facturas Recibidas', 'Jasotako fakturen kudeaketa');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_REC', 'Cmd_0', 'Salir', 'Irten'),
    ('F_PR_FAC_REC', 'Cmd_1', 'Imprimir', 'Inprimatu'),
    ('F_PR_FAC_REC', 'Cmd_2', 'Totales', 'Guztizkoak'),
    ('F_PR_FAC_REC', 'Cmd_3', 'Borrar', 'Ezabatu'),
    ('F_PR_FAC_REC', 'Cmd_4', 'Anu./React.', 'Baliogabetu/Berraktibatu'),
    ('F_PR_FAC_REC', 'Cmd_5', 'Modificar', 'Aldatu'),
    ('F_PR_FAC_REC', 'Cmd_6', 'Nueva', 'Berria'),
    ('F_PR_FAC_REC', 'Cmd_8', 'Copia De...', 'Honen kopia...'),
    ('F_PR_FAC_REC', 'lbl_0', 'Declarante:', 'Aitortzailea:'),
    ('F_PR_FAC_REC', 'lbl_1', 'Ejercicio:', 'Ekitaldia:'),
    ('F_PR_FAC_REC', 'lbl_3', 'Situación tributaria:', 'Zerga-egoera:'),
    ('F_PR_FAC_REC', 'lbl_7', 'Desde:', 'Noiztik:'),
    ('F_PR_FAC_REC', 'lbl_9', 'Hasta:', 'Noiz arte:');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_PR_FAC_REC', 'lblDat_0', 'DECLARANTE', 'NIF', 'TEXTO', 9, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_REC', 'lblDat_1', 'DECLARANTE', 'NOMBRE', 'TEXTO', 40, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_REC', 'lblDat_2', 'SELECCION_FACTURAS', 'EJERCICIO', 'NUMERO', 4, 4, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_REC', 'lblDat_5', 'SELECCION_FACTURAS', 'DESC_PERIODO_DESDE', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_PR_FAC_REC', 'lblDat_6', 'SELECCION_FACTURAS', 'DESC_PERIODO_HASTA', 'TEXTO', 20, 0, 0, NULL, NULL, NULL, NULL, NULL);
