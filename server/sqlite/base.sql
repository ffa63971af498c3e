-- SQLite has no sequences: each one is a row here, advanced by PROXIMO_VALOR.
CREATE TABLE KALVE.SEQUENCIA (
    NOME TEXT NOT NULL PRIMARY KEY,
    VALOR INTEGER NOT NULL DEFAULT 0
);

-- Unqualified DUAL resolves in the main file; KALVE.DUAL is the ERP's own.
CREATE TABLE main.DUAL (
    DUMMY TEXT
);
INSERT INTO main.DUAL (DUMMY) VALUES ('X');
