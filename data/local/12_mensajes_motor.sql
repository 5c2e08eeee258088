-- The database engine's failures that a user can meet, in both languages, under the engine's
-- own numbers (group "BD"); a failure without a row here keeps the engine's text.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('BD', 3026, 'No queda espacio en el disco o la base de datos está llena. ' ||
     'Libere espacio y vuelva a intentarlo.',
     'Ez dago lekurik diskoan edo datu-basea beteta dago. Egin lekua eta saiatu berriro.'),
    ('BD', 3218, 'La base de datos está bloqueada por otro usuario o programa. ' ||
     'Espere a que termine y vuelva a intentarlo.',
     'Beste erabiltzaile edo programa batek datu-basea blokeatuta dauka. ' ||
     'Itxaron amaitu arte eta saiatu berriro.'),
    ('BD', 3027, 'La base de datos es de solo lectura: no se pueden guardar datos en ella. ' ||
     'Compruebe los permisos del fichero.',
     'Datu-basea irakurtzeko soilik da: ezin da bertan daturik gorde. ' ||
     'Egiaztatu fitxategiaren baimenak.'),
    ('BD', 3343, 'El fichero no es una base de datos o está dañado.',
     'Fitxategia ez da datu-base bat edo hondatuta dago.'),
    ('BD', 3043, 'Se ha producido un error al leer o escribir en el disco. ' ||
     'Compruebe el disco y vuelva a intentarlo.',
     'Errore bat gertatu da diskoan irakurtzean edo idaztean. ' ||
     'Egiaztatu diskoa eta saiatu berriro.'),
    ('BD', 3024, 'No se encuentra el fichero de la base de datos. ' ||
     'Compruebe la ruta del fichero de configuración.',
     'Ez da datu-basearen fitxategia aurkitzen. Egiaztatu konfigurazio-fitxategiko bidea.'),
    ('BD', 3044, 'La ruta de la base de datos no es válida. ' ||
     'Compruebe la ruta del fichero de configuración.',
     'Datu-basearen bidea ez da baliozkoa. Egiaztatu konfigurazio-fitxategiko bidea.');
