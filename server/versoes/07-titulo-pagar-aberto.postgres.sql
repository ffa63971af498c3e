-- Version 7: every title's open amount, for lists that show it beside each row.
CREATE OR REPLACE VIEW kalve_fin.v_titulo_pagar_aberto AS
SELECT t.sequencial_titulo_pagar,
       CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= d.hoje THEN 0
            ELSE round(greatest(0, coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                     - round(coalesce((SELECT sum(CASE WHEN p.estorno = 0 THEN p.valor_bruto ELSE -p.valor_bruto END)
                                         FROM kalve_fin.pagamento_titulo p
                                        WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                          AND p.data <= d.hoje), 0), 2)), 2) END AS valor_aberto
  FROM kalve_fin.titulo_pagar t
 CROSS JOIN LATERAL (SELECT kalve.data_servidor() AS hoje) d;
