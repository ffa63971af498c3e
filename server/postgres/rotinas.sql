-- Routines of the server contract on PostgreSQL. Each has the same name, arguments and result
-- as its SQLite twin (server/sqlite/RotinasSQLite.cpp). Dates are taken as timestamp so that a
-- date, a date-time or a quoted text all reach them; amounts come back rounded to 2 places.
-- Application errors carry the marker 'KALVE-20nnn: ', which MENSAGEM_ERRO reduces to the text.
SET search_path = kalve, public;

-- ---------------------------------------------------------------- session
CREATE FUNCTION kalve.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('kalve.empresa', true), '')::integer $$;

CREATE FUNCTION kalve.set_empresa(p_empresa integer) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM set_config('kalve.empresa', coalesce(p_empresa::text, ''), false);
    RETURN p_empresa;
END $$;

CREATE FUNCTION kalve.set_nls_parameters() RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    RETURN 0;
END $$;

CREATE FUNCTION kalve.set_tela(p_tela text) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM set_config('kalve.tela', coalesce(p_tela, ''), false);
    RETURN p_tela;
END $$;

-- The row of the screen wins over the row '*' of every screen.
CREATE FUNCTION kalve.permissao_tela(p_coluna text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tela text := nullif(current_setting('kalve.tela', true), '');
    v integer;
BEGIN
    SELECT CASE p_coluna WHEN 'I' THEN no_insert WHEN 'U' THEN no_update ELSE no_delete END
      INTO v
      FROM kalve.permissao_tela
     WHERE upper(usuario) = kalve.usuario()
       AND (tela = v_tela OR tela = '*')
     ORDER BY CASE WHEN tela = '*' THEN 1 ELSE 0 END
     LIMIT 1;
    RETURN v;
END $$;

CREATE FUNCTION kalve.get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT kalve.permissao_tela('I') $$;
CREATE FUNCTION kalve.get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT kalve.permissao_tela('U') $$;
CREATE FUNCTION kalve.get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT kalve.permissao_tela('D') $$;

-- Like Oracle's SYSDATE: the wall clock at the call, not the start of the transaction.
CREATE FUNCTION kalve.data_hora_servidor() RETURNS timestamp
LANGUAGE sql VOLATILE AS $$ SELECT date_trunc('second', clock_timestamp())::timestamp $$;

CREATE FUNCTION kalve.data_servidor() RETURNS date
LANGUAGE sql VOLATILE AS $$ SELECT clock_timestamp()::date $$;

-- ---------------------------------------------------------------- texts
CREATE FUNCTION kalve.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;

-- Supplier group key: the CNPJ root, letters included since the alphanumeric CNPJ. translate
-- rather than upper, whose result follows the database's locale.
CREATE FUNCTION kalve.raiz_cnpj(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT left(translate(regexp_replace(p_texto, '[^A-Za-z0-9]', '', 'g'),
                          'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), 8)
$$;

CREATE FUNCTION kalve.formata_documento(p_texto text, p_tamanho integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    d text := regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g');
BEGIN
    IF d = '' THEN
        RETURN NULL;
    END IF;
    IF length(d) > p_tamanho THEN
        d := right(d, p_tamanho);
    END IF;
    d := lpad(d, p_tamanho, '0');
    IF p_tamanho = 14 THEN
        RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
            || substr(d, 9, 4) || '-' || substr(d, 13, 2);
    END IF;
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
END $$;

CREATE FUNCTION kalve.formata_cnpj(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT kalve.formata_documento(p_texto, 14) $$;
CREATE FUNCTION kalve.formata_cpf(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT kalve.formata_documento(p_texto, 11) $$;

-- The raw text of an error as the client received it, turned into the sentence to show.
CREATE FUNCTION kalve.mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_resto text;
    v_linhas text[];
    v_linha text;
    v_msg text := '';
    v_mensagem text;
BEGIN
    IF p_texto IS NULL THEN
        RETURN NULL;
    END IF;
    v_resto := substring(p_texto from 'KALVE-20[0-9][0-9][0-9]: ?(.*)$');
    IF v_resto IS NOT NULL THEN
        v_linhas := regexp_split_to_array(replace(v_resto, E'\r', ''), E'\n');
        FOREACH v_linha IN ARRAY v_linhas LOOP
            EXIT WHEN v_linha ~ '^\s*(CONTEXT|DETAIL|HINT|QUERY|WHERE|STATEMENT|CONTEXTO|DETALHE|DICA|LINE|LINHA)\s*[: ]';
            EXIT WHEN v_linha ~ '^\s*(PL/pgSQL|SQL function|função SQL)';
            v_msg := CASE WHEN v_msg = '' THEN v_linha ELSE v_msg || E'\n' || v_linha END;
        END LOOP;
        v_msg := btrim(regexp_replace(v_msg, '\s*\([0-9A-Z]{5}\)\s*$', ''), E' \t\n');
        RETURN v_msg;
    END IF;

    SELECT mensagem INTO v_mensagem
      FROM kalve.mensagem_erro_padrao
     WHERE lower(p_texto) LIKE padrao
     ORDER BY ordem
     LIMIT 1;
    IF FOUND THEN
        RETURN v_mensagem;
    END IF;

    v_linhas := regexp_split_to_array(replace(p_texto, E'\r', ''), E'\n');
    FOREACH v_linha IN ARRAY v_linhas LOOP
        v_linha := btrim(v_linha, E' \t');
        v_linha := btrim(regexp_replace(v_linha, '^(ERROR|ERRO|FATAL|PANIC|QPSQL):\s*', ''), E' \t');
        v_linha := btrim(regexp_replace(v_linha, '\s*\([0-9A-Z]{5}\)$', ''), E' \t');
        IF v_linha <> '' THEN
            RETURN 'Erro no banco de dados: ' || v_linha;
        END IF;
    END LOOP;
    RETURN 'Erro no banco de dados.';
END $$;

-- A number typed into an occurrence's complement: an optional sign, digits and one decimal
-- separator, ',' or '.'; with a comma, points group the thousands ("1.234,56"). Anything else is
-- NULL, never an error, so that the caller can say which complement is not a number. Rounded to
-- cents; beyond what an amount column holds (13 integer digits) it is no amount either.
CREATE FUNCTION kalve.numero_complemento(p_texto text) RETURNS numeric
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

-- ---------------------------------------------------------------- finance
CREATE FUNCTION kalve.valor_indice(p_indice integer, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.valor FROM kalve_fin.cotacao_indice c
     WHERE c.codigo_indice = p_indice AND c.data <= p_data::date
     ORDER BY c.data DESC LIMIT 1
$$;

CREATE FUNCTION kalve.liberacaovencimentopagar(p_empresa integer, p_fornecedor integer,
        p_numero text, p_usuario text, p_vencimento timestamp) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1 FROM kalve_fin.liberacao_vencimento_pagar l
         WHERE l.codigo_empresa = p_empresa AND l.codigo_fornecedor = p_fornecedor
           AND l.numero_titulo = p_numero AND upper(btrim(l.usuario_liberado)) = upper(btrim(p_usuario))
           AND l.data_vencimento = p_vencimento::date) THEN 1 ELSE 0 END
$$;

-- Principal settled up to the date; reversals subtract.
CREATE FUNCTION kalve.valor_liquidado(p_titulo bigint, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo) THEN
        RETURN NULL;
    END IF;
    RETURN round(coalesce((SELECT sum(CASE WHEN p.estorno = 0 THEN p.valor_bruto ELSE -p.valor_bruto END)
                             FROM kalve_fin.pagamento_titulo p
                            WHERE p.sequencial_titulo_pagar = p_titulo AND p.data <= p_data::date), 0), 2);
END $$;

-- Cash paid up to the date; reversals subtract.
CREATE FUNCTION kalve.valor_pago(p_titulo bigint, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo) THEN
        RETURN NULL;
    END IF;
    RETURN round(coalesce((SELECT sum(CASE WHEN p.estorno = 0 THEN p.valor_liquido ELSE -p.valor_liquido END)
                             FROM kalve_fin.pagamento_titulo p
                            WHERE p.sequencial_titulo_pagar = p_titulo AND p.data <= p_data::date), 0), 2);
END $$;

-- One statement rather than PL/pgSQL over valor_liquidado: lists call it once per row.
CREATE FUNCTION kalve.valor_aberto(p_titulo bigint, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data::date THEN 0
                ELSE round(greatest(0, coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                         - round(coalesce((SELECT sum(CASE WHEN p.estorno = 0 THEN p.valor_bruto ELSE -p.valor_bruto END)
                                             FROM kalve_fin.pagamento_titulo p
                                            WHERE p.sequencial_titulo_pagar = p_titulo
                                              AND p.data <= p_data::date), 0), 2)), 2) END
      FROM kalve_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- Every title's open amount at the server's date, as VALOR_ABERTO(title, DATA_SERVIDOR()) gives it
-- (one date per row, as the call takes one), for lists that show it beside each row: the view is
-- part of the list's plan, where a call per row starts a plan of its own each time. Keep the two
-- in step.
CREATE VIEW kalve_fin.v_titulo_pagar_aberto AS
SELECT t.sequencial_titulo_pagar,
       CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= d.hoje THEN 0
            ELSE round(greatest(0, coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                     - round(coalesce((SELECT sum(CASE WHEN p.estorno = 0 THEN p.valor_bruto ELSE -p.valor_bruto END)
                                         FROM kalve_fin.pagamento_titulo p
                                        WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                          AND p.data <= d.hoje), 0), 2)), 2) END AS valor_aberto
  FROM kalve_fin.titulo_pagar t
 CROSS JOIN LATERAL (SELECT kalve.data_servidor() AS hoje) d;

-- Open amount with the charges of a late payment and the discounts of an early one.
CREATE FUNCTION kalve.valor_atualizado(p_titulo bigint, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t kalve_fin.titulo_pagar%ROWTYPE;
    d date := p_data::date;
    v_aberto numeric;
    v_ref date;
    v_encargos numeric := 0;
    v_desconto numeric := 0;
    v_diario numeric := 0;
    v_total numeric;
BEGIN
    SELECT * INTO t FROM kalve_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    v_aberto := kalve.valor_aberto(p_titulo, p_data);
    IF t.data_baixa IS NOT NULL AND t.data_baixa <= d THEN
        RETURN 0;
    END IF;
    IF t.data_vencimento IS NOT NULL AND d > t.data_vencimento THEN
        v_ref := coalesce(t.data_vencimento_original, t.data_vencimento);
        v_encargos := greatest(coalesce(t.multa, 0), 0) + greatest(coalesce(t.valor_juros, 0), 0);
        IF d > v_ref THEN
            v_encargos := v_encargos + greatest(coalesce(t.mora_diaria, 0), 0) * (d - v_ref);
        END IF;
    END IF;
    IF t.data_desconto IS NOT NULL AND d <= t.data_desconto AND coalesce(t.desconto, 0) > 0 THEN
        v_desconto := CASE WHEN t.tipo_desconto = 'P' THEN round(t.desconto * coalesce(t.valor, 0) / 100, 2)
                           ELSE t.desconto END;
    END IF;
    IF t.data_vencimento_original IS NOT NULL AND t.data_vencimento_original > d
       AND coalesce(t.desconto_diario, 0) > 0 THEN
        v_diario := t.desconto_diario * (t.data_vencimento_original - d);
    END IF;
    v_total := v_aberto + v_encargos;
    IF coalesce(t.abatimento, 0) > 0 THEN
        v_total := v_total - CASE WHEN v_desconto > 0 THEN v_desconto ELSE v_diario END;
    ELSE
        v_total := v_total - v_desconto - v_diario;
    END IF;
    RETURN round(greatest(0, v_total), 2);
END $$;

-- ---------------------------------------------------------------- accounting
-- This server has no on-line accounting: nothing to record, nothing to clear.
CREATE FUNCTION kalve.grava_inconsistencia() RETURNS integer
LANGUAGE sql VOLATILE AS $$ SELECT 0 $$;
CREATE FUNCTION kalve.zera_inconsistencia() RETURNS integer
LANGUAGE sql VOLATILE AS $$ SELECT 0 $$;

-- ---------------------------------------------------------------- other windows' look-ups
-- An occurrence type with no user rows is open to every user.
CREATE FUNCTION kalve.permissao_ocorrencia_pagar(p_ocorrencia integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kalve_fin.ocorrencia_pagar_usuario u
                                  WHERE u.id_ocorrencia_pagar = p_ocorrencia)
                  OR EXISTS (SELECT 1 FROM kalve_fin.ocorrencia_pagar_usuario u
                              WHERE u.id_ocorrencia_pagar = p_ocorrencia AND upper(u.usuario) = kalve.usuario())
                THEN 1 ELSE 0 END
$$;

-- 'species number - supplier', the title as the payment lists name it.
CREATE FUNCTION kalve.descricao_titulo(p_titulo bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(e.codigo_especie || ' ', '') || t.numero_titulo || coalesce(' - ' || f.razao_social, '')
      FROM kalve_fin.titulo_pagar t
      LEFT JOIN kalve_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN kalve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
     WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- 'A' active, 'B' blocked, 'I' inactive; a supplier whose entity is inactive counts as inactive.
CREATE FUNCTION kalve.situacao_fornecedor(p_fornecedor integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN e.ativa = 0 THEN 'I' ELSE f.situacao END
      FROM kalve_mat.fornecedor f
      LEFT JOIN kalve_ven.entidade e ON e.id_entidade = f.id_entidade
     WHERE f.codigo_fornecedor = p_fornecedor
$$;

-- Months added as Oracle's ADD_MONTHS does: the last day of a month stays the last day.
CREATE FUNCTION kalve.add_meses(p_data timestamp, p_meses integer) RETURNS date
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    d date := p_data::date;
    r date;
BEGIN
    IF d IS NULL OR p_meses IS NULL THEN
        RETURN NULL;
    END IF;
    r := (d + make_interval(months => p_meses))::date;
    IF d = (date_trunc('month', d) + interval '1 month - 1 day')::date THEN
        r := (date_trunc('month', r) + interval '1 month - 1 day')::date;
    END IF;
    RETURN r;
END $$;

-- The purchase orders an entry invoice delivered, each once, in number order ('1021, 1047');
-- NULL when it delivered none.
CREATE FUNCTION kalve.concatena_ordem_compra(p_nota bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(o.numero_ordem_compra::text, ', ' ORDER BY o.numero_ordem_compra)
      FROM (SELECT DISTINCT numero_ordem_compra FROM kalve_mat.ordem_compra_entregue
             WHERE sequencial_nota_entrada = p_nota) o
$$;
