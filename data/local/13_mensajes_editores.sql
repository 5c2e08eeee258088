-- The invoice editors' message when the invoice to show cannot be read, and the entries of
-- the text boxes' context menu (Undo|Redo|Cut|Copy|Paste|Delete|Select All, one text split at
-- "|"), which Basque takes from here since Qt has no Basque translation of its own.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('ERR', 46, 'No se han podido leer los datos de la factura: puede que se haya borrado desde otro puesto o que haya un error de lectura. La ventana se cerrará sin guardar nada; vuelva a abrir la factura desde el libro.',
     'Ezin izan dira fakturaren datuak irakurri: baliteke beste postu batetik ezabatu izana edo irakurketa-errore bat egotea. Leihoa ezer gorde gabe itxiko da; ireki berriro faktura liburutik.'),
    ('PAN', 30, '&Deshacer|&Rehacer|Cor&tar|&Copiar|&Pegar|Borrar|Seleccionar todo',
     '&Desegin|&Berregin|&Ebaki|&Kopiatu|&Itsatsi|Ezabatu|Hautatu dena');
