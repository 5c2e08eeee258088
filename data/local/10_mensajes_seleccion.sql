-- Messages of the selection window and of its validation.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 16,
     'Las rectificativas se imprimen con las emitidas: elija Emitidas o marque Todas.',
     'Zuzentzaileak igorritakoekin inprimatzen dira: hautatu Igorritakoak edo markatu Denak.'),
    ('ERR', 10, 'Debe seleccionar un tipo de facturas.', 'Faktura mota bat hautatu behar duzu.'),
    ('ERR', 11, 'El ejercicio debe ser 2003 o 2004.', 'Ekitaldiak 2003 edo 2004 izan behar du.'),
    ('ERR', 12, 'El periodo final no puede ser anterior al inicial.',
     'Amaierako aldia ezin da hasierako aldia baino lehenagokoa izan.'),
    ('ERR', 13, 'La serie final no puede ser anterior a la inicial.',
     'Amaierako seriea ezin da hasierako seriea baino lehenagokoa izan.');
