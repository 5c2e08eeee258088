-- Definitions of every record type: one row per property, read by the object manager.
-- The column order is part of the format: the loader reads the rows by position.
CREATE TABLE "OBJETOS" (
    "OBJETO"               TEXT COLLATE NOCASE NOT NULL,
    "ORDEN"                INTEGER NOT NULL,
    "CAMPO"                TEXT COLLATE NOCASE NOT NULL,
    "DES_CAS"              TEXT COLLATE NOCASE,
    "DES_EUS"              TEXT COLLATE NOCASE,
    "TIPO"                 TEXT COLLATE NOCASE,
    "OBLIGATORIO"          TEXT COLLATE NOCASE,
    "VAL_DEF"              TEXT COLLATE NOCASE,
    "NUM"                  INTEGER,
    "TAG"                  TEXT COLLATE NOCASE,
    "CONTADOR"             INTEGER,
    "PARTIDA"              INTEGER,
    "SUBPARTIDA"           TEXT COLLATE NOCASE,
    "TIPO_DATO"            TEXT COLLATE NOCASE,
    "DECIMALES"            INTEGER,
    "TIPO_EXT"             TEXT COLLATE NOCASE,
    "LON_EXT"              INTEGER,
    "TIPO_SAL"             TEXT COLLATE NOCASE,
    "LON_SAL"              INTEGER,
    "ADMITE_NEG"           TEXT COLLATE NOCASE,
    "CONTADOR_ALTERNATIVO" INTEGER,
    "MODALIDAD"            TEXT COLLATE NOCASE,
    PRIMARY KEY ("OBJETO", "CAMPO")
);
