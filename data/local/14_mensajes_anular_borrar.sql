-- Messages of annulling, reactivating and deleting invoices from the books: the questions and
-- the failures the user is told of.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 7, 'La factura está anulada. ¿Desea reactivarla?',
     'Faktura baliogabetuta dago. Berraktibatu nahi duzu?'),
    ('PAN', 8, '¿Desea anular la factura?',
     'Faktura baliogabetu nahi duzu?'),
    ('ERR', 40, 'No se ha podido anular la factura. No se ha modificado ningún dato.',
     'Ezin izan da faktura baliogabetu. Ez da daturik aldatu.'),
    ('ERR', 41, 'No se ha podido reactivar la factura. No se ha modificado ningún dato.',
     'Ezin izan da faktura berraktibatu. Ez da daturik aldatu.');
