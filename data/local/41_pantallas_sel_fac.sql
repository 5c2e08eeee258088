-- The selection window: its caption, the captions of its controls and its bindings.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_FAC', 'Libros Registro de Facturas', 'Fakturen erregistro-liburuak');

INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_FAC', 'lblTitulo_0', 'Libros Registro de Facturas', 'Fakturen erregistro-liburuak'),
    ('F_SEL_FAC', 'lbl_0', 'Declarante:', 'Aitortzailea:'),
    ('F_SEL_FAC', 'lbl_1', 'Situación tributaria:', 'Zerga-egoera:'),
    ('F_SEL_FAC', 'lbl_2', 'Acotar la Selección:', 'Hautaketa mugatu:'),
    ('F_SEL_FAC', 'fra_0', 'Tipo facturas', 'Faktura mota'),
    ('F_SEL_FAC', 'opt_0', 'Emitidas', 'Igorritakoak'),
    ('F_SEL_FAC', 'opt_1', 'Recibidas', 'Jasotakoak'),
    ('F_SEL_FAC', 'opt_2', 'Rectificadas', 'Zuzentzaileak'),
    ('F_SEL_FAC', 'lbl_3', 'Ejercicio', 'Ekitaldia'),
    ('F_SEL_FAC', 'fra_1', 'Período', 'Aldia'),
    ('F_SEL_FAC', 'lbl_4', 'Desde:', 'Noiztik:'),
    ('F_SEL_FAC', 'lbl_5', 'Hasta:', 'Noiz arte:'),
    ('F_SEL_FAC', 'fra_2', 'Serie', 'Seriea'),
    ('F_SEL_FAC', 'lbl_6', 'Desde:', 'Nondik:'),
    ('F_SEL_FAC', 'lbl_7', 'Hasta:', 'Nora:'),
    ('F_SEL_FAC', 'chk_0', 'Todas', 'Denak'),
    ('F_SEL_FAC', 'Cmd_1', 'Aceptar', 'Onartu'),
    ('F_SEL_FAC', 'Cmd_0', 'Salir', 'Irten');

-- The declarant's NIF and name, the three book options and the series range.
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
    DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS, ALINEACION) VALUES
    ('F_SEL_FAC', 'lblDat_0', 'DECLARANTE', 'NIF', 'TEXTO', 0, 0, 0, 'N', 'N', NULL, NULL,
     NULL),
    ('F_SEL_FAC', 'lblDat_1', 'DECLARANTE', 'NOMBRE', 'TEXTO', 0, 0, 0, 'N', 'N', NULL, NULL,
     NULL),
    ('F_SEL_FAC', 'opt_0', 'SELECCION_FACTURAS', 'MARCA_EMITIDAS', 'TEXTO', 0, 0, 0, 'N', 'N',
     NULL, NULL, NULL),
    ('F_SEL_FAC', 'opt_1', 'SELECCION_FACTURAS', 'MARCA_RECIBIDAS', 'TEXTO', 0, 0, 0, 'N', 'N',
     NULL, NULL, NULL),
    ('F_SEL_FAC', 'opt_2', 'SELECCION_FACTURAS', 'MARCA_RECTIFICADAS', 'TEXTO', 0, 0, 0, 'N',
     'N', NULL, NULL, NULL),
    ('F_SEL_FAC', 'Txt_0', 'SELECCION_FACTURAS', 'SERIE_DESDE', 'TEXTO', 10, 0, 0, 'N', 'S',
     NULL, NULL, NULL),
    ('F_SEL_FAC', 'Txt_1', 'SELECCION_FACTURAS', 'SERIE_HASTA', 'TEXTO', 10, 0, 0, 'N', 'S',
     NULL, NULL, NULL);
