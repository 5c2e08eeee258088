-- Texts of the printed VAT books ("LST"): section labels of rectifications, page header
-- labels and titles, totals headings, the annulment note, and what the user is told when a
-- book could not be printed whole or a page number is refused, and the title of a print of
-- both books. The period's totals texts fit the narrowest description column (9), the
-- year's that of the annual page (17).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('LST', 2, 'Diferencia', 'Aldea'),
    ('LST', 10, 'Anterior', 'Aurrekoa'),
    ('LST', 11, 'Nuevo', 'Berria'),
    ('LST', 14, 'LIBRO REGISTRO DE FACTURAS EMITIDAS Y RECTIFICATIVAS',
     'IGORRITAKO FAKTUREN ETA FAKTURA ZUZENTZAILEEN ERREGISTRO-LIBURUA'),
    ('LST', 15, 'Año completo', 'Urte osoa'),
    ('LST', 16, 'TOTAL AÑO', 'URTE OSOA'),
    ('LST', 17, 'Total año', 'Urte osoa'),
    ('LST', 18, 'LIBRO REGISTRO DE FACTURAS RECIBIDAS', 'JASOTAKO FAKTUREN ERREGISTRO-LIBURUA'),
    ('LST', 19, 'Periodo:', 'Aldia:'),
    ('LST', 20, 'Declarante:', 'Aitortzailea:'),
    ('LST', 21, 'TOTALES', 'GUZTIRA'),
    ('LST', 22, 'Total', 'Guztizkoa'),
    ('LST', 23, 'Anulada', 'Baliogabetua'),
    ('LST', 53, 'No se han podido obtener los datos de un periodo. ' ||
     'El libro no se ha impreso completo. Vuelva a imprimirlo.',
     'Ezin izan dira aldi baten datuak lortu. Liburua ez da osorik inprimatu. ' ||
     'Inprimatu berriro.'),
    ('LST', 54, 'El número de página no puede ser negativo.',
     'Orrialde-zenbakia ezin da negatiboa izan.'),
    ('LST', 60, 'LIBROS REGISTRO DE FACTURAS EMITIDAS, RECTIFICATIVAS Y RECIBIDAS',
     'IGORRITAKO, ZUZENTZAILE ETA JASOTAKO FAKTUREN ERREGISTRO-LIBURUAK');
