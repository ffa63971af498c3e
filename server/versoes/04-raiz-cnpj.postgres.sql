-- Version 4: the supplier group key keeps the letters of an alphanumeric CNPJ's root.
-- Supplier group key: the CNPJ root, letters included since the alphanumeric CNPJ. translate
-- rather than upper, whose result follows the database's locale.
CREATE OR REPLACE FUNCTION kalve.raiz_cnpj(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT left(translate(regexp_replace(p_texto, '[^A-Za-z0-9]', '', 'g'),
                          'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), 8)
$$;
