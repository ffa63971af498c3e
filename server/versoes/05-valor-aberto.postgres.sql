-- Version 5: the open amount in one statement, which a list calls once per row.
CREATE OR REPLACE FUNCTION kalve.valor_aberto(p_titulo bigint, p_data timestamp) RETURNS numeric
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
