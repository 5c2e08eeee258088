-- Stored queries of the detail listings.

-- Every issued invoice of a declarant and fiscal year, in book order (series, then number),
-- with the fields of its rate lines. Every amount is a stored column, so none is wrapped.
INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES ('LISTADO_FACTURAS_EMITIDAS_DETALLES',
'SELECT CODIGO, MARCA_ANUL, MARCA_RECT, SERIE, N_INICIO, N_FIN, FECHA, MOTIVO_ANUL,
        DESC_DET_4, DESC_DET_7, DESC_DET_16, DESC_DET_SIN_TIPO,
        BASE_IMP_4, BASE_IMP_7, BASE_IMP_16, BASE_IMP_SIN_TIPO,
        CUOTA_4, CUOTA_7, CUOTA_16,
        BASE_RE_05, BASE_RE_1, BASE_RE_4, BASE_RE_175,
        CUOTA_RE_05, CUOTA_RE_1, CUOTA_RE_4, CUOTA_RE_175,
        TOTAL_LIN1, TOTAL_LIN2, TOTAL_LIN3, TOTAL_LIN4, TOTAL_LIN6
   FROM EMITIDAS
  WHERE NIF_DEC = :P_NIF_DEC AND EJERCICIO = :P_EJERCICIO
  ORDER BY SERIE, N_INICIO, FECHA, CODIGO');
