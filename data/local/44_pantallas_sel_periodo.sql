-- The period dialog of the VAT books: its caption, the captions of its controls and the
-- format of the page box (a whole number; the minus can be typed, so that a negative page
-- is refused with a message rather than silently).
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_PERIODO', 'Selección del Período', 'Aldiaren hautaketa');

INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_PERIODO', 'lbl_0', 'Seleccione un período:', 'Hautatu aldi bat:'),
    ('F_SEL_PERIODO', 'lbl_1', 'Introduzca el último número de página impreso:',
     'Idatzi inprimatutako azken orrialde-zenbakia:'),
    ('F_SEL_PERIODO', 'Cmd_1', 'Aceptar', 'Onartu'),
    ('F_SEL_PERIODO', 'Cmd_0', 'Cancelar', 'Utzi');

-- The page box is bound for its format only: the dialog reads its text itself.
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
    DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS, ALINEACION) VALUES
    ('F_SEL_PERIODO', 'txt_0', 'F_SEL_PERIODO', 'PAGINA', 'NUMERO', 7, 6, 0, 'S', 'N', NULL,
     NULL, NULL);
