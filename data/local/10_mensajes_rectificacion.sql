-- Messages of the rectification editor: its validation rules, the question before replacing
-- a previous-year rectification, and the two refusals of a save that cannot be made whole.

-- Shared with the received-invoice editor, which may define them too: the first wins.
INSERT OR IGNORE INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 7, 'La base y la cuota N.V. deben tener las dos importe, o ninguna de ellas.',
     'N.V. oinarriak eta kuotak biek izan behar dute zenbatekoa, edo bietako batek ere ez.'),
    ('ERR', 18, 'La cuota N.V. no puede ser mayor que su base.',
     'N.V. kuota ezin da bere oinarria baino handiagoa izan.');

INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 8, 'La fecha de la factura rectificada no es correcta o no pertenece a un ejercicio anterior al seleccionado.',
     'Zuzendutako fakturaren data ez da zuzena edo ez dagokio hautatutakoa baino lehenagoko ekitaldi bati.'),
    ('ERR', 17, 'La rectificación no tiene importes en la factura rectificada o en la rectificativa.',
     'Zuzenketak ez du zenbatekorik zuzendutako fakturan edo faktura zuzentzailean.'),
    ('ERR', 19, 'La rectificación no cambia ningún importe de la factura rectificada.',
     'Zuzenketak ez du zuzendutako fakturaren zenbatekorik aldatzen.'),
    ('ERR', 31, 'La rectificación no se ha podido preparar y no se puede guardar.',
     'Zuzenketa ezin izan da prestatu eta ezin da gorde.'),
    ('ERR', 32, 'No se ha podido guardar la rectificación. No se ha modificado ningún dato.',
     'Ezin izan da zuzenketa gorde. Ez da daturik aldatu.'),
    ('PAN', 12, 'Ya existe una rectificación de ejercicio anterior con la misma serie y número de factura. ¿Desea sustituirla?',
     'Badago aurreko ekitaldiko zuzenketa bat serie eta faktura-zenbaki berarekin. Ordeztu nahi duzu?');
