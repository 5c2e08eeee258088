-- Record types of the listing lines: one property per printed column, in column order.
-- Every cell is a display text (STR); NUM is the column's width, CONTADOR the cell's key
-- ("K_" + counter) and TIPO_DATO its alignment ("TEXTO" stands at the left, the rest at the
-- right). Amount columns are 19 wide: the largest amount the editors take, with its sign,
-- thousands points and two decimals ("-999.999.999.999,99"), under headings short enough
-- for them; the line's total, a sum of them, keeps 23. That leaves the series its 10
-- characters; a longer series goes on under itself. A body line is 182 characters, within
-- the 194 that a landscape A4 sheet holds at 7 points.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO",
    "VAL_DEF", "NUM", "TAG", "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES",
    "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
    "MODALIDAD") VALUES
-- A detail line of the whole-year listing of issued invoices.
('LST_LIN_DETALLE_IMP_EMITIDAS', 1, 'ANULADA', 'Anu', 'Bal', 'STR', 'N', NULL, 3, NULL, 1,
    NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 2, 'RECTIFICADA', 'Rtf', 'Zuz', 'STR', 'N', NULL, 3, NULL, 2,
    NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 3, 'SERIE', 'Serie', 'Seriea', 'STR', 'N', NULL, 10, NULL, 3,
    NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 4, 'N_INICIO', 'Desde', 'Nondik', 'STR', 'N', NULL, 6, NULL,
    4, NULL, NULL, 'ENTERO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 5, 'N_FIN', 'Hasta', 'Nora', 'STR', 'N', NULL, 6, NULL, 5,
    NULL, NULL, 'ENTERO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 6, 'FECHA', 'Fecha', 'Data', 'STR', 'N', NULL, 10, NULL, 6,
    NULL, NULL, 'FECHA', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 7, 'MOTIVO_ANULACION', 'Motivo', 'Arrazoia', 'STR', 'N',
    NULL, 9, NULL, 7, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 8, 'DESC_DETALLE', 'Observación', 'Oharra', 'STR',
    'N', NULL, 12, NULL, 8, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 9, 'BASE_IMPONIBLE', 'Base imponible', 'Zerga-oinarria',
    'STR', 'N', NULL, 19, NULL, 9, NULL, NULL, 'IMPORTE', 2, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 10, 'TIPO', 'IVA', 'BEZ', 'STR', 'N', NULL, 3, NULL, 10,
    NULL, NULL, 'PORCENTAJE', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 11, 'CUOTA', 'Cuota', 'Kuota', 'STR', 'N', NULL, 19, NULL,
    11, NULL, NULL, 'IMPORTE', 2, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 12, 'BASE_RE', 'Base rec. equiv.',
    'Errekargu-oinarria', 'STR', 'N', NULL, 19, NULL, 12, NULL, NULL, 'IMPORTE', 2,
    NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 13, 'TIPO_RE', 'R.E.', 'Errek', 'STR', 'N', NULL, 5, NULL, 13,
    NULL, NULL, 'PORCENTAJE', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 14, 'CUOTA_RE', 'Cuota rec. equiv.',
    'Errekargu-kuota', 'STR', 'N', NULL, 19, NULL, 14, NULL, NULL, 'IMPORTE', 2, NULL, 0,
    NULL, 0, NULL, 0, NULL),
('LST_LIN_DETALLE_IMP_EMITIDAS', 15, 'TOTAL_FACTURA', 'Total', 'Guztira', 'STR', 'N', NULL,
    23, NULL, 15, NULL, NULL, 'IMPORTE', 2, NULL, 0, NULL, 0, NULL, 0, NULL);
