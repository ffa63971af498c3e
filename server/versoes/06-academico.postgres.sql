-- Version 6: the academic module's schema, and the number of an occurrence's complement.
CREATE SCHEMA IF NOT EXISTS KALVE_ACAD;

-- A number typed into an occurrence's complement: an optional sign, digits and one decimal
-- separator, ',' or '.'; with a comma, points group the thousands ("1.234,56"). Anything else is
-- NULL, never an error, so that the caller can say which complement is not a number. Rounded to
-- cents; beyond what an amount column holds (13 integer digits) it is no amount either.
CREATE OR REPLACE FUNCTION kalve.numero_complemento(p_texto text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    t text := btrim(p_texto, E' \t\r\n');
    v numeric;
BEGIN
    IF t IS NULL OR t = '' OR t !~ '[0-9]' THEN
        RETURN NULL;
    END IF;
    IF position(',' in t) > 0 THEN
        IF t !~ '^[+-]?([0-9]{1,3}(\.[0-9]{3})+|[0-9]*),[0-9]*$' THEN
            RETURN NULL;
        END IF;
        t := replace(replace(t, '.', ''), ',', '.');
    ELSIF t !~ '^[+-]?[0-9]*\.?[0-9]*$' THEN
        RETURN NULL;
    END IF;
    v := round(t::numeric, 2);
    IF abs(v) >= 10000000000000 THEN
        RETURN NULL;
    END IF;
    RETURN v;
END $$;
