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
     'Inprimagailuak huts egin du. Baliteke zerrenda osatu gabe egotea.');
