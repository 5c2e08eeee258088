-- The screen of the number choice inside a grouped issued invoice: caption, captions in both
-- languages and the format of its number box (any text: the window itself refuses what is
-- not a whole number).
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_SUBFAC', 'Selección en un Rango', 'Tarte bateko hautaketa');
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_SEL_SUBFAC', 'fraSelSubfactura_0', 'Factura a Rectificar', 'Zuzendu beharreko faktura'),
    ('F_SEL_SUBFAC', 'lbl_13', 'Seleccione un Número:', 'Hautatu zenbaki bat:'),
    ('F_SEL_SUBFAC', 'Cmd_0', 'Cancelar', 'Utzi'),
    ('F_SEL_SUBFAC', 'Cmd_1', 'Aceptar', 'Onartu');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
                                 DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS,
                                 ALINEACION) VALUES
    ('F_SEL_SUBFAC', 'Txt_0', 'CABECERA_EMITIDAS', 'N_INICIO', 'TEXTO', 10, NULL, NULL, NULL, NULL, NULL, NULL, 'D');
