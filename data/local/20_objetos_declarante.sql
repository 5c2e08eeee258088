-- Record types of the selection window: the declarant and the current choice of books,
-- fiscal year, periods and series.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO",
    "VAL_DEF", "NUM", "TAG", "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES",
    "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
    "MODALIDAD") VALUES
-- The declarant, read from the write database by its NIF.
('DECLARANTE', 1, 'NIF', 'N.I.F.', 'I.F.Z.', 'STR', 'S', NULL, 9, NULL, 0, NULL, NULL,
    'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('DECLARANTE', 2, 'NOMBRE', 'Nombre', 'Izena', 'STR', 'N', NULL, 40, NULL, 0, NULL, NULL,
    'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
-- "S": declares by quarters.
('DECLARANTE', 3, 'SIT_TRIB_RES', 'Declaración trimestral', 'Hiruhileko aitorpena', 'STR',
    'N', NULL, 1, NULL, 0, NULL, NULL, 'MARCA', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
-- "S": declares once a year.
('DECLARANTE', 4, 'SIT_TRIB_SIMP', 'Declaración anual', 'Urteko aitorpena', 'STR',
    'N', NULL, 1, NULL, 0, NULL, NULL, 'MARCA', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
-- The selection: which book, fiscal year, range of periods and range of series.
('SELECCION_FACTURAS', 1, 'MARCA_EMITIDAS', 'Facturas emitidas', 'Igorritako fakturak',
    'STR', 'N', 'S', 1, NULL, 0, NULL, NULL, 'MARCA', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 2, 'MARCA_RECIBIDAS', 'Facturas recibidas', 'Jasotako fakturak',
    'STR', 'N', 'N', 1, NULL, 0, NULL, NULL, 'MARCA', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 3, 'MARCA_RECTIFICADAS', 'Facturas rectificativas',
    'Faktura zuzentzaileak', 'STR', 'N', 'N', 1, NULL, 0, NULL, NULL, 'MARCA', 0, NULL, 0,
    NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', NULL, 4, NULL,
    0, NULL, NULL, 'ENTERO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 5, 'PERIODO_DESDE', 'Periodo desde', 'Hasierako aldia', 'LNG', 'S',
    NULL, 2, NULL, 0, NULL, NULL, 'CODIGO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 6, 'PERIODO_HASTA', 'Periodo hasta', 'Amaierako aldia', 'LNG', 'S',
    NULL, 2, NULL, 0, NULL, NULL, 'CODIGO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 7, 'DESC_PERIODO_DESDE', 'Periodo desde', 'Hasierako aldia', 'STR',
    'N', NULL, 20, NULL, 0, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 8, 'DESC_PERIODO_HASTA', 'Periodo hasta', 'Amaierako aldia', 'STR',
    'N', NULL, 20, NULL, 0, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 9, 'SERIE_DESDE', 'Serie desde', 'Hasierako seriea', 'STR', 'N', NULL,
    10, NULL, 0, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL),
('SELECCION_FACTURAS', 10, 'SERIE_HASTA', 'Serie hasta', 'Amaierako seriea', 'STR', 'N',
    NULL, 10, NULL, 0, NULL, NULL, 'TEXTO', 0, NULL, 0, NULL, 0, NULL, 0, NULL);
