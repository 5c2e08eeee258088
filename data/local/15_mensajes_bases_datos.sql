-- Messages of the changes that the databases themselves refuse or bring up to date: the
-- series rename without its list row, a deletion the write database refuses, and a write
-- database made by an earlier version of the program.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 55, 'No se ha cambiado la serie: la lista de series no tiene la serie de las '
        || 'facturas rectificativas. No se ha modificado ningún dato. Vuelva a instalar el '
        || 'programa para recuperar la lista.',
        'Ez da seriea aldatu: serieen zerrendak ez du faktura zuzentzaileen seriea. Ez da '
        || 'daturik aldatu. Instalatu berriro programa zerrenda berreskuratzeko.'),
    ('ERR', 56, 'La base de datos no ha admitido el borrado: no se ha borrado ninguna factura. '
        || 'Compruebe el motivo que se indica abajo y vuelva a intentarlo.',
        'Datu-baseak ez du ezabaketa onartu: ez da fakturarik ezabatu. Egiaztatu behean '
        || 'adierazten den arrazoia eta saiatu berriro.'),
    ('ERR', 57, 'La base de datos de escritura es de una versión anterior del programa y no se '
        || 'puede poner al día; no se ha modificado el fichero. Corrija con la versión anterior '
        || 'lo que se indica abajo (por ejemplo, borre las facturas repetidas) y vuelva a abrir '
        || 'el fichero con esta versión.',
        'Idazketako datu-basea programaren aurreko bertsio batekoa da eta ezin da eguneratu; ez '
        || 'da fitxategia aldatu. Zuzendu aurreko bertsioarekin behean adierazten dena '
        || '(adibidez, ezabatu errepikatutako fakturak) eta ireki berriro fitxategia bertsio '
        || 'honekin.'),
    ('ERR', 58, 'índice único que no se puede crear: hay filas repetidas con la misma clave',
        'ezin da indize bakarra sortu: gako bera duten errenkada errepikatuak daude'),
    ('ERR', 59, 'columna que no se puede añadir sin cambiar las filas del fichero',
        'zutabe hau ezin da gehitu fitxategiko errenkadak aldatu gabe'),
    ('PAN', 40, 'La base de datos de escritura era de una versión anterior del programa y se ha '
        || 'puesto al día. Se ha guardado una copia del fichero tal como estaba en:',
        'Idazketako datu-basea programaren aurreko bertsio batekoa zen eta eguneratu egin da. '
        || 'Fitxategiaren kopia bat gorde da, zegoen bezala, hemen:');
