-- The screen of the issued-invoice book: its caption, button and label texts, and the value
-- labels of the declarant panel bound to the selection's instances.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_EMI', 'Mantenimiento de Facturas Emitidas', 'Igorritako fakturen kudeaketa');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_PR_FAC_EMI', 'Cmd_0', 'Salir', 'Irten'),
    ('F_PR_FAC_EMI', 'Cmd_1', 'Imprimir', 'Inprimatu'),
    ('F_PR_FAC_EMI', 'Cmd_2', 'Totales', 'Guztizkoak'),
    ('F_PR_FAC_EMI', 'Cmd_3', 'Borrar', 'Ezabatu'),
    ('F_PR_FAC_EMI', 'Cmd_4', 'Rectificar', 'Zuzendu'),
    -- On two lines, so that the Basque caption is whole on the button.
    ('F_PR_FAC_EMI', 'Cmd_5', 'Anu./React.', 'Baliogabetu/Berraktibatu'),
    ('F_PR_FAC_EMI', 'Cmd_6', 'Modificar', 'Aldatu'),
    ('F_PR_FAC_EMI', 'Cmd_7', 'Nueva', 'Berria'),
    ('F_PR_FAC_EMI', 'Cmd_8', 'Copia De...', 'Honen kopia...'),
    ('F_PR_FAC_EMI', 'lbl_0', 'Declarante:', 'Aitortzailea:'),
    ('F_PR_FAC_EMI', 'lbl_1', 'Ejercicio:', 'Ekitaldia:'),
    ('F_PR_FAC_EMI', 'lbl_2', 'Situación tributaria:', 'Zerga-egoera:'),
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
