-- Screens of the main window and of the selection window's stand-in.
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('MDI', NULL, NULL);
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('MDI', 'mnuAbrir_0', 'Abrir Facturas', 'Fakturak ireki'),
    ('MDI', 'mnuSalir_0', 'Salir', 'Irten');
