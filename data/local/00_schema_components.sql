-- Definitions read by the outside components: the SQL builder's tables and connections and
-- the screen manager's screens, captions and control bindings.

-- Columns of each write-database table. The record type of the same name holds one property
-- per column. TIPO: TEXTO, ENTERO, IMPORTE, FECHA, LOGICO. CLAVE 'S': part of the key.
-- ENLACE 'S': refers to another row, so 0 is stored as NULL.
CREATE TABLE SQL_CAMPOS (
    TABLA   TEXT COLLATE NOCASE NOT NULL,
    ORDEN   INTEGER NOT NULL,
    CAMPO   TEXT COLLATE NOCASE NOT NULL,
    TIPO    TEXT COLLATE NOCASE NOT NULL,
    CLAVE   TEXT COLLATE NOCASE,
    ENLACE  TEXT COLLATE NOCASE,
    PRIMARY KEY (TABLA, CAMPO)
);

-- Further items of the write database's design (stored queries and their output fields).
CREATE TABLE SQL_DISENO (
    TABLA   TEXT COLLATE NOCASE NOT NULL,
    ORDEN   INTEGER NOT NULL,
    CAMPO   TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (TABLA, CAMPO)
);

-- Named connections. A connection without a statement reads the row of the table of its
-- own name by the key values of the instance of that name.
CREATE TABLE SQL_CONEXIONES (
    CONEXION  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    SENTENCIA TEXT
);

-- Output column ORDEN (from 1) of a connection's statement goes to OBJETO.PROPIEDAD.
CREATE TABLE SQL_CONEXIONES_CAMPOS (
    CONEXION  TEXT COLLATE NOCASE NOT NULL,
    ORDEN     INTEGER NOT NULL,
    OBJETO    TEXT COLLATE NOCASE NOT NULL,
    PROPIEDAD TEXT COLLATE NOCASE NOT NULL,
    TIPO      TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (CONEXION, ORDEN)
);

-- Named parameter :PARAMETRO of a connection's statement takes OBJETO.PROPIEDAD.
CREATE TABLE SQL_CONEXIONES_PARAMETROS (
    CONEXION  TEXT COLLATE NOCASE NOT NULL,
    PARAMETRO TEXT COLLATE NOCASE NOT NULL,
    OBJETO    TEXT COLLATE NOCASE NOT NULL,
    PROPIEDAD TEXT COLLATE NOCASE NOT NULL,
    TIPO      TEXT COLLATE NOCASE NOT NULL,
    ENLACE    TEXT COLLATE NOCASE,
    PRIMARY KEY (CONEXION, PARAMETRO)
);

-- One row per window name, with the window's caption in both languages (empty: kept).
CREATE TABLE PANTALLAS (
    PANTALLA TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS  TEXT COLLATE NOCASE,
    TXT_EUS  TEXT COLLATE NOCASE
);

-- Captions of a window's controls (buttons, labels, frames, menu entries) by object name.
CREATE TABLE PANTALLAS_TEXTOS (
    PANTALLA TEXT COLLATE NOCASE NOT NULL,
    CONTROL  TEXT COLLATE NOCASE NOT NULL,
    TXT_CAS  TEXT COLLATE NOCASE,
    TXT_EUS  TEXT COLLATE NOCASE,
    PRIMARY KEY (PANTALLA, CONTROL)
);

-- A control (by object name) bound to a property, with the format it is given.
-- FORMATO: TEXTO, NUMERO, IMPORTE, CODIGO, FECHA, HORA. LONGITUD: maximum length.
-- DIGITOS, DECIMALES: digit budget of numbers and decimals shown for amounts.
-- CARACTERES: empty for any character, else A (letters), D (digits), E (blank) combined.
-- ALINEACION: I left, D right, C centred (empty: right for numbers, left otherwise).
CREATE TABLE PANTALLAS_CONTROLES (
    PANTALLA   TEXT COLLATE NOCASE NOT NULL,
    CONTROL    TEXT COLLATE NOCASE NOT NULL,
    OBJETO     TEXT COLLATE NOCASE NOT NULL,
    PROPIEDAD  TEXT COLLATE NOCASE NOT NULL,
    FORMATO    TEXT COLLATE NOCASE,
    LONGITUD   INTEGER,
    DIGITOS    INTEGER,
    DECIMALES  INTEGER,
    SIGNO      TEXT COLLATE NOCASE,
    MAYUSCULAS TEXT COLLATE NOCASE,
    CARACTERES TEXT COLLATE NOCASE,
    OTROS      TEXT,
    ALINEACION TEXT COLLATE NOCASE,
    PRIMARY KEY (PANTALLA, CONTROL)
);
