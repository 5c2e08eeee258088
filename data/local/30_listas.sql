-- Code lists read at start-up. Codes are two-digit texts so that their text order is the
-- order of the list.

-- The twelve months and the whole year; DIAS is the last day of the period's month.
INSERT INTO LISTA_PERIODOS (CODIGO, TXT_CAS, TXT_EUS, DIAS) VALUES
    ('01', 'Enero', 'Urtarrila', '31'),
    ('02', 'Febrero', 'Otsaila', '28'),
    ('03', 'Marzo', 'Martxoa', '31'),
    ('04', 'Abril', 'Apirila', '30'),
    ('05', 'Mayo', 'Maiatza', '31'),
    ('06', 'Junio', 'Ekaina', '30'),
    ('07', 'Julio', 'Uztaila', '31'),
    ('08', 'Agosto', 'Abuztua', '31'),
    ('09', 'Septiembre', 'Iraila', '30'),
    ('10', 'Octubre', 'Urria', '31'),
    ('11', 'Noviembre', 'Azaroa', '30'),
    ('12', 'Diciembre', 'Abendua', '31'),
    ('13', 'Año completo', 'Urte osoa', '31');

-- Fixed series: received invoices, rectifying invoices, rectifications of earlier fiscal
-- years, rectifications of rappels and discounts (the series window renames 02).
INSERT INTO LISTA_SERIES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('01', 'REC', 'REC'),
    ('02', 'RECT', 'RECT'),
    ('03', 'ANT', 'ANT'),
    ('04', 'RAP', 'RAP');

-- The four quarters and the whole year.
INSERT INTO LISTA_TRIMESTRES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('01', 'Primer trimestre', 'Lehen hiruhilekoa'),
    ('02', 'Segundo trimestre', 'Bigarren hiruhilekoa'),
    ('03', 'Tercer trimestre', 'Hirugarren hiruhilekoa'),
    ('04', 'Cuarto trimestre', 'Laugarren hiruhilekoa'),
    ('05', 'Año completo', 'Urte osoa');
