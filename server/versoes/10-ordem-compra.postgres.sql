-- Version 10: the purchase orders an invoice delivered, once their table exists.
-- The purchase orders an entry invoice delivered, each once, in number order ('1021, 1047');
-- NULL when it delivered none.
CREATE OR REPLACE FUNCTION kalve.concatena_ordem_compra(p_nota bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(o.numero_ordem_compra::text, ', ' ORDER BY o.numero_ordem_compra)
      FROM (SELECT DISTINCT numero_ordem_compra FROM kalve_mat.ordem_compra_entregue
             WHERE sequencial_nota_entrada = p_nota) o
$$;
