-- Messages of the totals and series windows: the totals captions by book, the rename of the
-- rectifying series and its refusals.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 1, 'La serie no puede contener el carácter "/".',
        'Serieak ezin du "/" karakterea izan.'),
    ('ERR', 45, 'No se ha podido cambiar la serie. No se ha modificado ningún dato.',
        'Ezin izan da seriea aldatu. Ez da daturik aldatu.'),
    ('PAN', 10, '¿Desea poner la nueva serie a todas las facturas rectificativas del '
        || 'declarante, de todos los ejercicios?',
        'Serie berria jarri nahi diezu aitortzailearen faktura zuzentzaile guztiei, '
        || 'ekitaldi guztietakoei?'),
    ('PAN', 11, 'Se ha cambiado la serie de las facturas rectificativas.',
        'Faktura zuzentzaileen seriea aldatu da.'),
    ('PAN', 17, 'Totales de facturas emitidas', 'Igorritako fakturen guztizkoak'),
    ('PAN', 18, 'Totales de facturas recibidas', 'Jasotako fakturen guztizkoak'),
    ('PAN', 19, 'Totales de facturas rectificativas', 'Faktura zuzentzaileen guztizkoak');
