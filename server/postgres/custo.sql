-- Cost allocation of payable titles: the accounting chart's look-ups of the cost lines and the
-- lines an entry-invoice title takes from its invoice. The SQLite twins in
-- server/sqlite/RotinasSQLite.cpp run the same statements; the upgrade to version 11 creates the
-- same functions (versoes/11-custo-titulo-pagar.postgres.sql).
SET search_path = kalve, public;

-- 1 when some accounting account has this account number as its parent, else 0.
CREATE OR REPLACE FUNCTION kalve.possui_filhos(p_conta text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kalve_fis.conta_contabil c WHERE c.conta_pai = p_conta) THEN 1 ELSE 0 END
$$;

-- The accounting account (its key) that a budget account takes for a company and cost object;
-- NULL when the budget account has no such link.
CREATE OR REPLACE FUNCTION kalve.procura_conta_empenho(p_empenho text, p_empresa integer, p_objeto integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT ec.codigo_conta_contabil FROM kalve_ger.empenho_conta ec
     WHERE ec.codigo_empenho = p_empenho AND ec.codigo_empresa = p_empresa AND ec.codigo_objeto_custo = p_objeto
$$;

-- The title's share of its invoice's cost lines: each invoice line times the title's value over the
-- invoice's total (its VALOR_TOTAL, or the sum of its lines when it has none), in cents rounded
-- half away from zero, the last line (by key) taking what rounding left over, so that the lines
-- add up to the rounded share of the whole. The lines generated before (ORIGEM 'A') are replaced;
-- lines typed by hand stay. Returns the number of lines written. The due date is part of the call
-- and does not change the split.
CREATE OR REPLACE FUNCTION kalve.gera_custo_titulo_pagar(p_nota bigint, p_titulo bigint, p_vencimento timestamp)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_valor numeric;
    v_nota bigint;
    v_soma numeric;
    v_linhas integer;
    v_total numeric;
    v_alvo numeric;
    v_feito numeric := 0;
    v_parte numeric;
    v_resta integer;
    l record;
BEGIN
    SELECT round(coalesce(t.valor, 0), 2), t.sequencial_nota_entrada INTO v_valor, v_nota
      FROM kalve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'KALVE-20001: Título a pagar % não encontrado!', p_titulo;
    END IF;
    IF v_nota IS DISTINCT FROM p_nota THEN
        RAISE EXCEPTION 'KALVE-20030: O título % não é da nota de entrada %!', p_titulo, coalesce(p_nota::text, '');
    END IF;
    DELETE FROM kalve_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_titulo AND origem = 'A';
    SELECT coalesce(sum(round(c.valor, 2)), 0), count(*) INTO v_soma, v_linhas
      FROM kalve_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_nota;
    SELECT CASE WHEN coalesce(n.valor_total, 0) <> 0 THEN round(n.valor_total, 2) ELSE v_soma END INTO v_total
      FROM kalve_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_nota;
    IF v_linhas = 0 OR coalesce(v_total, 0) = 0 THEN
        RETURN 0;
    END IF;
    v_alvo := round(v_soma * v_valor / v_total, 2);
    v_resta := v_linhas;
    FOR l IN SELECT c.valor, c.codigo_empenho, c.codigo_objeto_custo, c.observacao, c.id_historico
               FROM kalve_mat.nota_entrada_custo c
              WHERE c.sequencial_nota_entrada = p_nota
              ORDER BY c.id_nota_entrada_custo LOOP
        v_resta := v_resta - 1;
        IF v_resta = 0 THEN
            v_parte := v_alvo - v_feito;
        ELSE
            v_parte := round(round(coalesce(l.valor, 0), 2) * v_valor / v_total, 2);
        END IF;
        v_feito := v_feito + v_parte;
        INSERT INTO kalve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho,
                                                  codigo_objeto_custo, origem, observacao, id_historico)
        VALUES (kalve.proximo_valor('KALVE_FIN.SQ_CUSTO_TITULO_PAGAR'), p_titulo, v_parte, l.codigo_empenho,
                l.codigo_objeto_custo, 'A', l.observacao, l.id_historico);
    END LOOP;
    RETURN v_linhas;
END $$;
