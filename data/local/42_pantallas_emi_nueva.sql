-- Screen of the issued-invoice editor F_EMI_NUEVA: caption, control captions in both
-- languages and the binding of its boxes and value labels to the record types.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_EMI_NUEVA', 'Nueva Factura Emitida', 'Igorritako faktura berria');

INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_EMI_NUEVA', 'lbl_0', 'Declarante:', 'Aitortzailea:'),
    ('F_EMI_NUEVA', 'lbl_1', 'Situación tributaria:', 'Zerga-egoera:'),
    ('F_EMI_NUEVA', 'lbl_2', 'Ejercicio:', 'Ekitaldia:'),
    ('F_EMI_NUEVA', 'lbl_3', 'Serie:', 'Seriea:'),
    ('F_EMI_NUEVA', 'lbl_4', 'Nº Inicio:', 'Hasierako zk.:'),
    ('F_EMI_NUEVA', 'lbl_5', 'Nº Term.:', 'Amaierako zk.:'),
    ('F_EMI_NUEVA', 'lbl_6', 'Fecha:', 'Data:'),
    ('F_EMI_NUEVA', 'lbl_7', 'N.I.F.:', 'I.F.Z.:'),
    ('F_EMI_NUEVA', 'lbl_8', 'Nombre:', 'Izena:'),
    ('F_EMI_NUEVA', 'lbl_9', 'Base Imponible', 'Zerga-oinarria'),
    ('F_EMI_NUEVA', 'lbl_10', 'Cuota', 'Kuota'),
    ('F_EMI_NUEVA', 'lbl_11', 'Base R.E.', 'Errek. oinarria'),
    ('F_EMI_NUEVA', 'lbl_12', 'Cuota R.E.', 'Errek. kuota'),
    ('F_EMI_NUEVA', 'lbl_13', 'Total', 'Guztira'),
    ('F_EMI_NUEVA', 'lbl_14', 'Total', 'Guztira'),
    ('F_EMI_NUEVA', 'Cmd_0', 'Salir', 'Irten'),
    ('F_EMI_NUEVA', 'Cmd_1', 'Guardar', 'Gorde'),
    ('F_EMI_NUEVA', 'Cmd_2', 'Guardar    y    Hacer Copia', 'Gorde    eta    kopia egin');

-- Boxes in the order the screen is filled: NIF (Txt_4) before the name (Txt_5), so that a
-- name shown is not emptied by the change of the NIF box.
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_EMI_NUEVA', 'Txt_0', 'EMITIDAS', 'SERIE', 'TEXTO', 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_1', 'EMITIDAS', 'N_INICIO', 'NUMERO', 6, 6, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_2', 'EMITIDAS', 'N_FIN', 'NUMERO', 6, 6, 0, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_3', 'EMITIDAS', 'FECHA', 'FECHA', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_4', 'EMITIDAS', 'NIF', 'TEXTO', 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_5', 'EMITIDAS', 'NOMBRE', 'TEXTO', 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_6', 'EMITIDAS', 'BASE_IMP_4', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_18', 'EMITIDAS', 'BASE_IMP_7', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_17', 'EMITIDAS', 'BASE_IMP_16', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_16', 'EMITIDAS', 'BASE_IMP_SIN_TIPO', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_9', 'EMITIDAS', 'BASE_RE_05', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_7', 'EMITIDAS', 'BASE_RE_1', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_8', 'EMITIDAS', 'BASE_RE_4', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_10', 'EMITIDAS', 'BASE_RE_175', 'IMPORTE', 17, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_19', 'EMITIDAS', 'DESC_DET_4', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_20', 'EMITIDAS', 'DESC_DET_7', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_21', 'EMITIDAS', 'DESC_DET_16', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'Txt_22', 'EMITIDAS', 'DESC_DET_SIN_TIPO', 'TEXTO', 50, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_0', 'DECLARANTE', 'NIF', 'TEXTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'I'),
    ('F_EMI_NUEVA', 'lblDat_1', 'DECLARANTE', 'NOMBRE', 'TEXTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'I'),
    ('F_EMI_NUEVA', 'lblDat_6', 'SELECCION_FACTURAS', 'EJERCICIO', 'NUMERO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'I'),
    ('F_EMI_NUEVA', 'lblDat_10', 'EMITIDAS', 'CUOTA_4', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_11', 'EMITIDAS', 'CUOTA_7', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_12', 'EMITIDAS', 'CUOTA_16', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_13', 'EMITIDAS', 'CUOTA_RE_05', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_14', 'EMITIDAS', 'CUOTA_RE_1', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_15', 'EMITIDAS', 'CUOTA_RE_4', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_16', 'EMITIDAS', 'CUOTA_RE_175', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_17', 'EMITIDAS', 'TOTAL_LIN1', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_18', 'EMITIDAS', 'TOTAL_LIN2', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_19', 'EMITIDAS', 'TOTAL_LIN3', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_20', 'EMITIDAS', 'TOTAL_LIN4', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_21', 'EMITIDAS', 'TOTAL_LIN6', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_22', 'EMITIDAS', 'TOTAL_BASES_IMP', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_23', 'EMITIDAS', 'TOTAL_CUOTAS', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_24', 'EMITIDAS', 'TOTAL_CUOTAS_RE', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_EMI_NUEVA', 'lblDat_25', 'EMITIDAS', 'TOTAL', 'IMPORTE', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL);
-- The rate labels of the amounts and of the observations: Basque writes the per cent sign
-- before the number.
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_EMI_NUEVA', 'lblTipo_0', '4%', '%4'),
    ('F_EMI_NUEVA', 'lblTipo_1', '7%', '%7'),
    ('F_EMI_NUEVA', 'lblTipo_2', '16%', '%16'),
    ('F_EMI_NUEVA', 'lblTipo_3', '--', '--'),
    ('F_EMI_NUEVA', 'lblObs_0', '4%', '%4'),
    ('F_EMI_NUEVA', 'lblObs_1', '7%', '%7'),
    ('F_EMI_NUEVA', 'lblObs_2', '16%', '%16'),
    ('F_EMI_NUEVA', 'lblObs_3', '--', '--'),
    ('F_EMI_NUEVA', 'lblTipoRE_0', '0,5%', '%0,5'),
    ('F_EMI_NUEVA', 'lblTipoRE_1', '1%', '%1'),
    ('F_EMI_NUEVA', 'lblTipoRE_2', '4%', '%4'),
    ('F_EMI_NUEVA', 'lblTipoRE_3', '1,75%', '%1,75');
