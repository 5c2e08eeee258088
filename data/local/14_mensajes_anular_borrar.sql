-- Messages of annulling, reactivating and deleting invoices from the books: the questions and
-- the failures the user is told of.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 6, 'Se borrarán la factura seleccionada y todas las de su serie con un número igual o mayor, de cualquier mes del ejercicio. ¿Desea continuar?',
     'Hautatutako faktura eta bere serieko zenbaki berdina edo handiagoa duten guztiak ezabatuko dira, ekitaldiko edozein hilabetetakoak. Jarraitu nahi duzu?'),
    ('PAN', 7, 'La factura está anulada. ¿Desea reactivarla?',
     'Faktura baliogabetuta dago. Berraktibatu nahi duzu?'),
    ('PAN', 8, '¿Desea anular la factura?',
     'Faktura baliogabetu nahi duzu?'),
    ('ERR', 40, 'No se ha podido anular la factura. No se ha modificado ningún dato.',
     'Ezin izan da faktura baliogabetu. Ez da daturik aldatu.'),
    ('ERR', 41, 'No se ha podido reactivar la factura. No se ha modificado ningún dato.',
     'Ezin izan da faktura berraktibatu. Ez da daturik aldatu.'),
    ('ERR', 42, 'No se ha borrado ninguna factura: el libro ya no tiene facturas de esa serie desde ese número.',
     'Ez da fakturarik ezabatu: liburuak ez du serie horretako fakturarik zenbaki horretatik aurrera.');

-- The received book's question; that book may bring its own text, loaded before this one.
INSERT OR IGNORE INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 9, 'Se borrarán la factura seleccionada y todas las recibidas con un número igual o mayor, de cualquier mes del ejercicio. ¿Desea continuar?',
     'Hautatutako faktura eta zenbaki berdina edo handiagoa duten jasotako faktura guztiak ezabatuko dira, ekitaldiko edozein hilabetetakoak. Jarraitu nahi duzu?');
