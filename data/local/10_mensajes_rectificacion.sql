-- Messages of the rectification editor: its validation rules, the question before replacing
-- a previous-year rectification, and the two refusals of a save that cannot be made whole.

-- Shared with the received-invoice editor, which may define them too: the first wins.
INSERT OR IGNORE INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 7, 'En la línea N.V., la base y la cuota deben tener importe las dos, o ninguna.',
     'N.V. lerroan, oinarriak eta kuotak biek izan behar dute zenbatekoa, edo batek ere ez.'),
    ('ERR', 18, 'En la línea N.V., la cuota no puede ser mayor que la base.',
     'N.V. lerroan, kuota ezin da oinarria baino handiagoa izan.');

INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 8, 'La fecha de la parte «Emitida» no es correcta o no pertenece a un ejercicio anterior al seleccionado.',
     '«Igorritakoa» zatiko data ez da zuzena edo ez dagokio hautatutakoa baino lehenagoko ekitaldi bati.'),
    ('ERR', 17, 'Faltan importes en la parte «Emitida» o en la parte «Rectificada» de la rectificación.',
     'Zenbatekoak falta dira zuzenketaren «Igorritakoa» zatian edo «Zuzendutakoa» zatian.'),
    ('ERR', 19, 'La rectificación no cambia ningún importe: la parte «Rectificada» tiene los mismos importes que la parte «Emitida».',
     'Zuzenketak ez du zenbatekorik aldatzen: «Zuzendutakoa» zatiak «Igorritakoa» zatiaren zenbateko berak ditu.'),
    ('ERR', 31, 'No se han podido leer los datos de la factura o de la rectificación; no se puede guardar. Cierre la ventana y vuelva a intentarlo.',
     'Ezin izan dira fakturaren edo zuzenketaren datuak irakurri; ezin da gorde. Itxi leihoa eta saiatu berriro.'),
    ('ERR', 32, 'No se ha podido guardar la rectificación. No se ha modificado ningún dato.',
     'Ezin izan da zuzenketa gorde. Ez da daturik aldatu.'),
    ('PAN', 12, 'Ya existe una rectificación de ejercicio anterior con la misma serie y número de factura. ¿Desea sustituirla?',
     'Badago aurreko ekitaldiko zuzenketa bat serie eta faktura-zenbaki berarekin. Ordeztu nahi duzu?');
