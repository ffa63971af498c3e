-- Schemas of the ERP and the session routines that the table defaults and views use.
CREATE SCHEMA KALVE;
CREATE SCHEMA KALVE_FIN;
CREATE SCHEMA KALVE_MAT;
CREATE SCHEMA KALVE_FIS;
CREATE SCHEMA KALVE_GER;
CREATE SCHEMA KALVE_RH;
CREATE SCHEMA KALVE_VEN;
CREATE SCHEMA KALVE_ACAD;
CREATE SCHEMA KALVE_PEC;

SET search_path = kalve, public;

-- The backend's process id identifies the server session; rows of the session tables that a
-- dead session left under a reused id are removed when a new session opens.
CREATE FUNCTION kalve.sessao_id() RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT pg_backend_pid()::bigint $$;

CREATE FUNCTION kalve.usuario() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text) $$;

-- Next value of a sequence given as 'SCHEMA.NAME'; the name is checked before it reaches SQL.
CREATE FUNCTION kalve.proximo_valor(p_nome text) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_nome text := upper(btrim(coalesce(p_nome, '')));
BEGIN
    IF v_nome !~ '^[A-Z_][A-Z0-9_]*\.[A-Z_][A-Z0-9_]*$' THEN
        RAISE EXCEPTION 'KALVE-20010: Sequence % não existe!', v_nome;
    END IF;
    IF to_regclass(lower(v_nome)) IS NULL THEN
        RAISE EXCEPTION 'KALVE-20010: Sequence % não existe!', v_nome;
    END IF;
    RETURN nextval(lower(v_nome)::regclass);
END $$;
