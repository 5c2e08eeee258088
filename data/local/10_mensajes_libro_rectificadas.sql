-- Messages of rectifying from the issued book: an annulled invoice is refused, and the
-- number chosen inside a grouped invoice must lie in its run.
-- The issued book's annulment work may define PAN 5 too: the first wins.
INSERT OR IGNORE INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 5, 'Una factura anulada no se puede rectificar.',
     'Baliogabetutako faktura bat ezin da zuzendu.'),
    ('ERR', 9, 'Escriba un número entero entre el número inicial y el final de la factura.',
     'Idatzi fakturaren hasierako eta amaierako zenbakien arteko zenbaki oso bat.');
