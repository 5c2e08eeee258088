-- Stored queries of the detail listings of the received book.

-- Every received invoice of a declarant and fiscal year, in book order (number), with the
-- fields of its deductible and non-deductible rate lines. The N.V. rates are texts of the
-- listing ("12,35", "0" when unset): the amount's text with a decimal comma; the other
-- amounts are stored columns, so none is wrapped.
INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES ('LISTADO_FACTURAS_RECIBIDAS_DETALLES',
'SELECT CODIGO, MARCA_ANUL, SERIE, N_INICIO, N_FIN, FECHA, MOTIVO_ANUL,
        DED_DESC_DET_4, DED_DESC_DET_7, DED_DESC_DET_16, DED_DESC_DET_SIN_TIPO,
        DED_DESC_DET_NV,
        DED_BASE_IMP_4, DED_BASE_IMP_7, DED_BASE_IMP_16, DED_BASE_IMP_SIN_TIPO,
        DED_BASE_IMP_NV,
        DED_CUOTA_4, DED_CUOTA_7, DED_CUOTA_16, DED_CUOTA_NV,
        replace(CURRENCY(coalesce(DED_TIPO_NV, 0)), ''.'', '','') AS DED_TIPO_NV,
        DED_TOTAL_LIN1, DED_TOTAL_LIN2, DED_TOTAL_LIN3, DED_TOTAL_LIN4, DED_TOTAL_LIN5,
        NO_DED_DESC_DET_4, NO_DED_DESC_DET_7, NO_DED_DESC_DET_16, NO_DED_DESC_DET_SIN_TIPO,
        NO_DED_DESC_DET_NV,
        NO_DED_BASE_IMP_4, NO_DED_BASE_IMP_7, NO_DED_BASE_IMP_16, NO_DED_BASE_IMP_SIN_TIPO,
        NO_DED_BASE_IMP_NV,
        NO_DED_CUOTA_4, NO_DED_CUOTA_7, NO_DED_CUOTA_16, NO_DED_CUOTA_NV,
        replace(CURRENCY(coalesce(NO_DED_TIPO_NV, 0)), ''.'', '','') AS NO_DED_TIPO_NV,
        NO_DED_BASE_RE_05, NO_DED_BASE_RE_1, NO_DED_BASE_RE_4, NO_DED_BASE_RE_175,
        NO_DED_BASE_RE_NV,
        NO_DED_CUOTA_RE_05, NO_DED_CUOTA_RE_1, NO_DED_CUOTA_RE_4, NO_DED_CUOTA_RE_175,
        NO_DED_CUOTA_RE_NV,
        replace(CURRENCY(coalesce(NO_DED_TIPO_RE_NV, 0)), ''.'', '','') AS NO_DED_TIPO_RE_NV,
        NO_DED_TOTAL_LIN1, NO_DED_TOTAL_LIN2, NO_DED_TOTAL_LIN3, NO_DED_TOTAL_LIN4,
        NO_DED_TOTAL_LIN5, NO_DED_TOTAL_LIN6
   FROM RECIBIDAS
  WHERE NIF_DEC = :P_NIF_DEC AND EJERCICIO = :P_EJERCICIO
  ORDER BY N_INICIO, FECHA, CODIGO');

