-- Failures raised below the windows, shown in the program's language: «-» stands for the name
-- of what failed (a query, a property, a part of the window's data).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 50, 'No se han podido calcular los totales: la consulta «-» no ha devuelto ningún dato.',
     'Ezin izan dira guztizkoak kalkulatu: «-» kontsultak ez du daturik itzuli.'),
    ('ERR', 51, 'No se ha podido leer el dato «-»; no se ha borrado ninguna factura.',
     'Ezin izan da «-» datua irakurri; ez da fakturarik ezabatu.'),
    ('ERR', 52, 'No se encuentran los datos «-» de la ventana. Cierre la ventana y vuelva a intentarlo.',
     'Ez dira aurkitu leihoaren «-» datuak. Itxi leihoa eta saiatu berriro.'),
    ('ERR', 53, 'No se ha podido leer el último número guardado. Vuelva a intentarlo.',
     'Ezin izan da gordetako azken zenbakia irakurri. Saiatu berriro.');
