-- The message catalogue: one row per message number of a group, in Spanish and Basque.
CREATE TABLE MENSAJES (
    OBJETO  TEXT COLLATE NOCASE NOT NULL,
    CODIGO  INTEGER NOT NULL,
    TXT_CAS TEXT COLLATE NOCASE,
    TXT_EUS TEXT COLLATE NOCASE,
    PRIMARY KEY (OBJETO, CODIGO)
);
