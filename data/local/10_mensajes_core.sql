-- Messages of start-up, the main window and the general functions.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 1, 'Importes', 'Zenbatekoak'),
    ('PAN', 2, 'Observaciones', 'Oharrak'),
    ('PAN', 3, 'Diferencias', 'Aldeak'),
    ('PAN', 4, 'Para salir de la aplicación utilice el botón Salir de la ventana de selección.',
     'Aplikaziotik irteteko erabili hautaketa leihoko Irten botoia.'),
    ('PAN', 20, 'El nombre no coincide con el guardado para este N.I.F. ¿Desea actualizarlo?',
     'Izena ez dator bat I.F.Z. honetarako gordetakoarekin. Eguneratu nahi duzu?'),
    ('PAN', 27, 'N.I.F. conocidos', 'I.F.Z. ezagunak'),
    ('PAN', 28, 'Seleccione un N.I.F. de la lista:', 'Hautatu I.F.Z. bat zerrendatik:'),
    ('PAN', 29, 'Nombre', 'Izena'),
    ('ERR', 20, 'El N.I.F. introducido no es correcto.', 'Sartutako I.F.Z. ez da zuzena.');
