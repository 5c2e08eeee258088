-- Stored queries of the printed VAT books: one row per invoice of a declarant, fiscal year
-- and month range (P_PERIODO_1 to P_PERIODO_2 of the invoice's period), in book order. A
-- rate slot that an invoice does not use comes with a NULL line total, so that it prints
-- no line; those line totals are computed, hence wrapped in CURRENCY().

-- Issued invoices, by series and number. FACTURA is the series and the number (or the range
-- of a grouped invoice).
INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES ('LISTADO_FACTURAS_EMITIDAS_PERIODO',
'SELECT CODIGO,
        COALESCE(SERIE || '' '', '''') || N_INICIO ||
            CASE WHEN N_FIN IS NOT NULL AND N_FIN <> N_INICIO THEN ''-'' || N_FIN ELSE '''' END
            AS FACTURA,
        MARCA_ANUL, MARCA_RECT, FECHA, NIF, MOTIVO_ANUL,
        DESC_DET_4, DESC_DET_7, DESC_DET_16, DESC_DET_SIN_TIPO,
        BASE_IMP_4, BASE_IMP_7, BASE_IMP_16, BASE_IMP_SIN_TIPO,
        CUOTA_4, CUOTA_7, CUOTA_16, TOTAL_CUOTAS,
        BASE_RE_05, BASE_RE_1, BASE_RE_4, BASE_RE_175,
        CUOTA_RE_05, CUOTA_RE_1, CUOTA_RE_4, CUOTA_RE_175, TOTAL_CUOTAS_RE,
        CURRENCY(CASE WHEN COALESCE(BASE_IMP_4, 0) <> 0 OR COALESCE(CUOTA_4, 0) <> 0 OR
                           COALESCE(BASE_RE_05, 0) <> 0 OR COALESCE(CUOTA_RE_05, 0) <> 0 OR
                           COALESCE(TOTAL_LIN1, 0) <> 0
                      THEN COALESCE(TOTAL_LIN1, 0) END) AS TOTAL_LIN1,
        CURRENCY(CASE WHEN COALESCE(BASE_IMP_7, 0) <> 0 OR COALESCE(CUOTA_7, 0) <> 0 OR
                           COALESCE(BASE_RE_1, 0) <> 0 OR COALESCE(CUOTA_RE_1, 0) <> 0 OR
                           COALESCE(TOTAL_LIN2, 0) <> 0
                      THEN COALESCE(TOTAL_LIN2, 0) END) AS TOTAL_LIN2,
        CURRENCY(CASE WHEN COALESCE(BASE_IMP_16, 0) <> 0 OR COALESCE(CUOTA_16, 0) <> 0 OR
                           COALESCE(BASE_RE_4, 0) <> 0 OR COALESCE(CUOTA_RE_4, 0) <> 0 OR
                           COALESCE(TOTAL_LIN3, 0) <> 0
                      THEN COALESCE(TOTAL_LIN3, 0) END) AS TOTAL_LIN3,
        CURRENCY(CASE WHEN COALESCE(BASE_RE_175, 0) <> 0 OR COALESCE(CUOTA_RE_175, 0) <> 0 OR
                           COALESCE(TOTAL_LIN6, 0) <> 0
                      THEN COALESCE(TOTAL_LIN6, 0) END) AS TOTAL_LIN6,
        CURRENCY(CASE WHEN COALESCE(BASE_IMP_SIN_TIPO, 0) <> 0 OR COALESCE(TOTAL_LIN4, 0) <> 0
                      THEN COALESCE(TOTAL_LIN4, 0) END) AS TOTAL_LIN4,
        TOTAL
   FROM EMITIDAS
  WHERE NIF_DEC = :P_NIF_DEC AND EJERCICIO = :P_EJERCICIO
    AND PERIODO BETWEEN :P_PERIODO_1 AND :P_PERIODO_2
  ORDER BY SERIE, N_INICIO, CODIGO');

-- Rectifying invoices, by their number. FACTURA_ORIGINAL is the rectified invoice: the
-- series of the issued invoice (or the series typed for an earlier year or a rappel) and
-- its number.
INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES ('LISTADO_FACTURAS_RECTIFICADAS_PERIODO',
'SELECT R.CODIGO, R.N_RECTIFICACION, R.MARCA_ANUL, R.MARCA_RECT, R.MARCA_RAPPEL,
        COALESCE(COALESCE(E.SERIE, R.SERIE_ANT) || '' '', '''') ||
            COALESCE(R.N_FACTURA_EMI, '''') AS FACTURA_ORIGINAL,
        R.FECHA_ANT, R.FECHA, R.NIF,
        R.DESC_DET_4_NUE, R.DESC_DET_7_NUE, R.DESC_DET_16_NUE, R.DESC_DET_SIN_TIPO_NUE,
        R.DESC_DET_TIPO_NV_NUE,
        R.BASE_IMP_4_ANT, R.BASE_IMP_7_ANT, R.BASE_IMP_16_ANT, R.BASE_IMP_SIN_TIPO_ANT,
        R.BASE_IMP_NV_ANT, R.CUOTA_4_ANT, R.CUOTA_7_ANT, R.CUOTA_16_ANT, R.CUOTA_NV_ANT,
        R.TOTAL_CUOTAS_ANT, R.BASE_RE_05_ANT, R.BASE_RE_1_ANT, R.BASE_RE_4_ANT,
        R.BASE_RE_175_ANT, R.BASE_RE_NV_ANT, R.CUOTA_RE_05_ANT, R.CUOTA_RE_1_ANT,
        R.CUOTA_RE_4_ANT, R.CUOTA_RE_175_ANT, R.CUOTA_RE_NV_ANT, R.TOTAL_CUOTAS_RE_ANT,
        R.TOTAL_ANT,
        R.BASE_IMP_4_NUE, R.BASE_IMP_7_NUE, R.BASE_IMP_16_NUE, R.BASE_IMP_SIN_TIPO_NUE,
        R.BASE_IMP_NV_NUE, R.CUOTA_4_NUE, R.CUOTA_7_NUE, R.CUOTA_16_NUE, R.CUOTA_NV_NUE,
        R.TOTAL_CUOTAS_NUE, R.BASE_RE_05_NUE, R.BASE_RE_1_NUE, R.BASE_RE_4_NUE,
        R.BASE_RE_175_NUE, R.BASE_RE_NV_NUE, R.CUOTA_RE_05_NUE, R.CUOTA_RE_1_NUE,
        R.CUOTA_RE_4_NUE, R.CUOTA_RE_175_NUE, R.CUOTA_RE_NV_NUE, R.TOTAL_CUOTAS_RE_NUE,
        R.TOTAL_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_4_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_4_ANT, 0) <> 0 OR
                           COALESCE(R.BASE_RE_05_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_05_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN1_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN1_ANT, 0) END) AS TOTAL_LIN1_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_7_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_7_ANT, 0) <> 0 OR
                           COALESCE(R.BASE_RE_1_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_1_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN2_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN2_ANT, 0) END) AS TOTAL_LIN2_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_16_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_16_ANT, 0) <> 0 OR
                           COALESCE(R.BASE_RE_4_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_4_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN3_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN3_ANT, 0) END) AS TOTAL_LIN3_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_RE_175_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_175_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN6_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN6_ANT, 0) END) AS TOTAL_LIN6_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_SIN_TIPO_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN4_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN4_ANT, 0) END) AS TOTAL_LIN4_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_NV_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_NV_ANT, 0) <> 0 OR
                           COALESCE(R.BASE_RE_NV_ANT, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_NV_ANT, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN5_ANT, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN5_ANT, 0) END) AS TOTAL_LIN5_ANT,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_4_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_4_NUE, 0) <> 0 OR
                           COALESCE(R.BASE_RE_05_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_05_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN1_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN1_NUE, 0) END) AS TOTAL_LIN1_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_7_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_7_NUE, 0) <> 0 OR
                           COALESCE(R.BASE_RE_1_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_1_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN2_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN2_NUE, 0) END) AS TOTAL_LIN2_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_16_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_16_NUE, 0) <> 0 OR
                           COALESCE(R.BASE_RE_4_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_4_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN3_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN3_NUE, 0) END) AS TOTAL_LIN3_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_RE_175_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_175_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN6_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN6_NUE, 0) END) AS TOTAL_LIN6_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_SIN_TIPO_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN4_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN4_NUE, 0) END) AS TOTAL_LIN4_NUE,
        CURRENCY(CASE WHEN COALESCE(R.BASE_IMP_NV_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_NV_NUE, 0) <> 0 OR
                           COALESCE(R.BASE_RE_NV_NUE, 0) <> 0 OR
                           COALESCE(R.CUOTA_RE_NV_NUE, 0) <> 0 OR
                           COALESCE(R.TOTAL_LIN5_NUE, 0) <> 0
                      THEN COALESCE(R.TOTAL_LIN5_NUE, 0) END) AS TOTAL_LIN5_NUE
   FROM RECTIFICADAS R LEFT JOIN EMITIDAS E ON E.CODIGO = R.COD_EMITIDA
  WHERE R.NIF_DEC = :P_NIF_DEC AND R.EJERCICIO = :P_EJERCICIO
    AND R.PERIODO BETWEEN :P_PERIODO_1 AND :P_PERIODO_2
  ORDER BY R.N_RECTIFICACION, R.CODIGO');

-- Received invoices, by series and number.
INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES ('LISTADO_FACTURAS_RECIBIDAS_PERIODO',
'SELECT CODIGO,
        COALESCE(SERIE || '' '', '''') || N_INICIO ||
            CASE WHEN N_FIN IS NOT NULL AND N_FIN <> N_INICIO THEN ''-'' || N_FIN ELSE '''' END
            AS FACTURA,
        MARCA_ANUL, FECHA, NIF, MOTIVO_ANUL,
        DED_DESC_DET_4, DED_DESC_DET_7, DED_DESC_DET_16, DED_DESC_DET_SIN_TIPO,
        DED_DESC_DET_NV, NO_DED_DESC_DET_4, NO_DED_DESC_DET_7, NO_DED_DESC_DET_16,
        NO_DED_DESC_DET_SIN_TIPO, NO_DED_DESC_DET_NV, DED_BASE_IMP_4, DED_BASE_IMP_7,
        DED_BASE_IMP_16, DED_BASE_IMP_SIN_TIPO, DED_BASE_IMP_NV, DED_CUOTA_4, DED_CUOTA_7,
        DED_CUOTA_16, DED_CUOTA_NV, DED_TIPO_NV, DED_TOTAL_CUOTAS, DED_TOTAL,
        NO_DED_BASE_IMP_4, NO_DED_BASE_IMP_7, NO_DED_BASE_IMP_16, NO_DED_BASE_IMP_SIN_TIPO,
        NO_DED_BASE_IMP_NV, NO_DED_CUOTA_4, NO_DED_CUOTA_7, NO_DED_CUOTA_16,
        NO_DED_CUOTA_NV, NO_DED_TIPO_NV, NO_DED_TOTAL_CUOTAS, NO_DED_BASE_RE_05,
        NO_DED_BASE_RE_1, NO_DED_BASE_RE_4, NO_DED_BASE_RE_175, NO_DED_BASE_RE_NV,
        NO_DED_CUOTA_RE_05, NO_DED_CUOTA_RE_1, NO_DED_CUOTA_RE_4, NO_DED_CUOTA_RE_175,
        NO_DED_CUOTA_RE_NV, NO_DED_TIPO_RE_NV, NO_DED_TOTAL_CUOTAS_RE, NO_DED_TOTAL,
        CURRENCY(CASE WHEN COALESCE(DED_BASE_IMP_4, 0) <> 0 OR
                           COALESCE(DED_CUOTA_4, 0) <> 0 OR COALESCE(DED_TOTAL_LIN1, 0) <> 0
                      THEN COALESCE(DED_TOTAL_LIN1, 0) END) AS DED_TOTAL_LIN1,
        CURRENCY(CASE WHEN COALESCE(DED_BASE_IMP_7, 0) <> 0 OR
                           COALESCE(DED_CUOTA_7, 0) <> 0 OR COALESCE(DED_TOTAL_LIN2, 0) <> 0
                      THEN COALESCE(DED_TOTAL_LIN2, 0) END) AS DED_TOTAL_LIN2,
        CURRENCY(CASE WHEN COALESCE(DED_BASE_IMP_16, 0) <> 0 OR
                           COALESCE(DED_CUOTA_16, 0) <> 0 OR COALESCE(DED_TOTAL_LIN3, 0) <> 0
                      THEN COALESCE(DED_TOTAL_LIN3, 0) END) AS DED_TOTAL_LIN3,
        CURRENCY(CASE WHEN COALESCE(DED_BASE_IMP_SIN_TIPO, 0) <> 0 OR
                           COALESCE(DED_TOTAL_LIN4, 0) <> 0
                      THEN COALESCE(DED_TOTAL_LIN4, 0) END) AS DED_TOTAL_LIN4,
        CURRENCY(CASE WHEN COALESCE(DED_BASE_IMP_NV, 0) <> 0 OR
                           COALESCE(DED_CUOTA_NV, 0) <> 0 OR COALESCE(DED_TOTAL_LIN5, 0) <> 0
                      THEN COALESCE(DED_TOTAL_LIN5, 0) END) AS DED_TOTAL_LIN5,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_IMP_4, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_4, 0) <> 0 OR
                           COALESCE(NO_DED_BASE_RE_05, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_RE_05, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN1, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN1, 0) END) AS NO_DED_TOTAL_LIN1,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_IMP_7, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_7, 0) <> 0 OR
                           COALESCE(NO_DED_BASE_RE_1, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_RE_1, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN2, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN2, 0) END) AS NO_DED_TOTAL_LIN2,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_IMP_16, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_16, 0) <> 0 OR
                           COALESCE(NO_DED_BASE_RE_4, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_RE_4, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN3, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN3, 0) END) AS NO_DED_TOTAL_LIN3,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_RE_175, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_RE_175, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN6, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN6, 0) END) AS NO_DED_TOTAL_LIN6,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_IMP_SIN_TIPO, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN4, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN4, 0) END) AS NO_DED_TOTAL_LIN4,
        CURRENCY(CASE WHEN COALESCE(NO_DED_BASE_IMP_NV, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_NV, 0) <> 0 OR
                           COALESCE(NO_DED_BASE_RE_NV, 0) <> 0 OR
                           COALESCE(NO_DED_CUOTA_RE_NV, 0) <> 0 OR
                           COALESCE(NO_DED_TOTAL_LIN5, 0) <> 0
                      THEN COALESCE(NO_DED_TOTAL_LIN5, 0) END) AS NO_DED_TOTAL_LIN5
   FROM RECIBIDAS
  WHERE NIF_DEC = :P_NIF_DEC AND EJERCICIO = :P_EJERCICIO
    AND PERIODO BETWEEN :P_PERIODO_1 AND :P_PERIODO_2
  ORDER BY SERIE, N_INICIO, CODIGO');
