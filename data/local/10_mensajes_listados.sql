-- Texts of the detail listings ("LST"): page header labels and the title, and what the user
-- is told about where a listing went or why it was not printed.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('LST', 3, 'Página:', 'Orrialdea:'),
    ('LST', 4, 'LISTADO DETALLADO DE FACTURAS EMITIDAS', 'IGORRITAKO FAKTUREN ZERRENDA XEHATUA'),
    ('LST', 5, 'Fecha:', 'Data:'),
    ('LST', 6, 'Ejercicio:', 'Ekitaldia:'),
    ('LST', 7, 'Hora:', 'Ordua:'),
    ('LST', 50, 'El listado se ha enviado a:', 'Zerrenda hona bidali da:'),
    ('LST', 51, 'No se han podido obtener los datos del listado. El listado no se ha impreso.',
     'Ezin izan dira zerrendaren datuak lortu. Zerrenda ez da inprimatu.'),
    ('LST', 52, 'La impresora ha fallado. El listado puede estar incompleto.',
     'Inprimagailuak huts egin du. Baliteke zerrenda osatu gabe egotea.'),
    -- Where a failed print was going and why: 55 or 52 heads the box, then the cause.
    ('LST', 55, 'El listado no se ha impreso. No se ha podido empezar en:',
     'Zerrenda ez da inprimatu. Ezin izan da hemen hasi:'),
    ('LST', 56, 'La carpeta no existe.', 'Karpeta ez dago.'),
    ('LST', 57, 'No hay permiso para escribir en esa carpeta o en ese archivo.',
     'Ez dago karpeta horretan edo fitxategi horretan idazteko baimenik.'),
    ('LST', 58, 'La impresora o el archivo no han aceptado el trabajo.',
     'Inprimagailuak edo fitxategiak ez dute lana onartu.'),
    ('LST', 59, 'El trabajo se ha interrumpido en:', 'Lana hemen eten da:');
