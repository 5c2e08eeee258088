-- Messages of the start-up check of the write database that refuse it before any change: the
-- copy of an older file that cannot be made, with its reason, and a file that is no write
-- database of this program.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 60, 'La base de datos de escritura es de una versión anterior del programa, pero no '
        || 'se ha podido guardar una copia del fichero en su carpeta, así que no se ha puesto '
        || 'al día; no se ha modificado el fichero. Motivo y carpeta:',
        'Idazketako datu-basea programaren aurreko bertsio batekoa da, baina ezin izan da '
        || 'fitxategiaren kopiarik gorde bere karpetan, eta beraz ez da eguneratu; ez da '
        || 'fitxategia aldatu. Arrazoia eta karpeta:'),
    ('ERR', 61, 'la carpeta no admite ficheros nuevos. Compruebe sus permisos.',
        'karpetak ez du fitxategi berririk onartzen. Egiaztatu haren baimenak.'),
    ('ERR', 62, 'el disco está lleno. Libere espacio y vuelva a abrir el programa.',
        'diskoa beteta dago. Egin lekua eta ireki berriro programa.'),
    ('ERR', 63, 'error al leer el fichero o al escribir la copia en el disco.',
        'errorea fitxategia irakurtzean edo kopia diskoan idaztean.'),
    ('ERR', 64, 'El fichero no es una base de datos de escritura de este programa o está '
        || 'dañado; no se ha modificado. Compruebe la ruta del fichero de configuración, o '
        || 'cree una base de datos de escritura nueva con kestro_newdb. Fichero:',
        'Fitxategia ez da programa honen idazketako datu-base bat, edo hondatuta dago; ez da '
        || 'aldatu. Egiaztatu konfigurazio-fitxategiko bidea, edo sortu idazketako datu-base '
        || 'berri bat kestro_newdb-rekin. Fitxategia:');
