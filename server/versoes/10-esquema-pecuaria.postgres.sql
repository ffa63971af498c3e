-- Version 10: the cattle settlements' schema.
CREATE SCHEMA IF NOT EXISTS KALVE_PEC;
