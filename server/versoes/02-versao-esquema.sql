-- Version 2: the database records its schema version. A database of the first release has no
-- record and is version 1.
CREATE TABLE IF NOT EXISTS KALVE.VERSAO_ESQUEMA (
    VERSAO INTEGER NOT NULL PRIMARY KEY,
    DATA_HORA TIMESTAMP NOT NULL,
    USUARIO VARCHAR(63)
);
