-- Hand-over of DDA boletos to the payable titles (server side of the DDA window).
-- The SQLite twins in server/sqlite/RotinasSQLite.cpp run the same statements.
SET search_path = kalve, public;

-- The boleto of the import's item linked to the title becomes the title's payment modality.
-- A new hand-over of the same title replaces the earlier one while no payment batch holds it.
CREATE FUNCTION kalve.atualiza_titulo_dda(p_titulo bigint, p_importacao bigint, p_banco integer)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_item bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo) THEN
        RAISE EXCEPTION 'KALVE-20001: Título a pagar % não encontrado!', p_titulo;
    END IF;
    SELECT min(i.id_importacao_dda_item) INTO v_item
      FROM kalve_fin.importacao_dda_item i
     WHERE i.id_importacao_dda = p_importacao AND i.sequencial_titulo_pagar = p_titulo;
    IF v_item IS NULL THEN
        RAISE EXCEPTION 'KALVE-20002: O título % não está vinculado a nenhum boleto da importação DDA %!',
            p_titulo, p_importacao;
    END IF;
    IF EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar_modalidade m
                 JOIN kalve_fin.item_pagamento_eletronico e
                   ON e.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                WHERE m.sequencial_titulo_pagar = p_titulo AND m.id_importacao_dda_item IS NOT NULL) THEN
        RAISE EXCEPTION 'KALVE-20003: O boleto DDA do título % já está em uma remessa de pagamento eletrônico!',
            p_titulo;
    END IF;
    DELETE FROM kalve_fin.titulo_pagar_modalidade
     WHERE sequencial_titulo_pagar = p_titulo AND id_importacao_dda_item IS NOT NULL;
    INSERT INTO kalve_fin.titulo_pagar_modalidade (
        id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_indice,
        codigo_banco_modalidade, codigo_banco, codigo_empresa_local, modalidade_pagamento,
        descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
        codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
        conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_barra_boleto,
        id_tipo_codbar, digito_codigo_barra, moeda, fator_vencimento, valor_documento, carteira,
        nosso_numero, campo_livre, data_vencimento_boleto, data_pagamento_boleto,
        codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao, id_importacao_dda_item)
    SELECT kalve.proximo_valor('KALVE_FIN.SQ_TITULO_PAGAR_MODALIDADE'), t.sequencial_titulo_pagar,
           i.valor_doc, coalesce(t.codigo_indice, 1), p_banco, p_banco, t.codigo_empresa_local, x.modalidade,
           CASE WHEN p_banco = 237 AND coalesce(b.leiaute_pagfor, '') <> 'CNAB 240' THEN
                    CASE x.modalidade WHEN '30' THEN 'Rastreamento de Titulo (DDA)'
                                      ELSE 'Título de Terceiro (Boleto Bancário)' END
                WHEN p_banco = 33 THEN
                    CASE x.modalidade WHEN '30' THEN 'Liquidação de Títulos do Próprio Banco'
                                      ELSE 'Liquidação de Títulos outros Bancos' END
                ELSE CASE x.modalidade WHEN '30' THEN 'Liquidação de Títulos do Próprio Banco'
                                       ELSE 'Pagamento de Títulos de Outros Bancos' END END,
           upper(i.nome_fornecedor), CASE WHEN i.tipo_inscricao_fornecedor = 1 THEN 'F' ELSE 'J' END,
           i.cnpj_fornecedor, i.codigo_banco_fornecedor,
           CAST(nullif(kalve.so_numero(i.agencia_fornecedor), '') AS BIGINT), i.digito_agencia_fornecedor,
           i.numero_conta_fornecedor, i.digito_conta_fornecedor, CAST(i.tipo_conta AS VARCHAR(2)),
           i.codigo_barra_boleto, i.id_tipo_codbar, CAST(i.digito_codigo_barra AS VARCHAR(2)), i.moeda,
           i.fator_vencimento, coalesce(i.valor_pagamento, i.valor_doc), i.carteira, i.nosso_numero,
           i.campo_livre, i.data_vencimento, i.data_vencimento, i.numero_pagamento,
           CAST(i.reconhecimento_divida AS VARCHAR(2)), CAST(i.codigo_motivo_alegacao AS VARCHAR(4)),
           i.id_importacao_dda_item
      FROM kalve_fin.importacao_dda_item i
      JOIN kalve_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
      LEFT JOIN kalve_fin.banco b ON b.codigo_banco = p_banco
      CROSS JOIN (SELECT CASE WHEN ii.modalidade_pagamento IN ('30', '31') THEN ii.modalidade_pagamento
                              WHEN ii.codigo_banco_fornecedor = p_banco THEN '30' ELSE '31' END modalidade
                    FROM kalve_fin.importacao_dda_item ii WHERE ii.id_importacao_dda_item = v_item) x
     WHERE i.id_importacao_dda_item = v_item;
    RETURN 0;
END $$;

-- Undoes the hand-over of the title; a title that was never handed over is left as it is.
CREATE FUNCTION kalve.desfazer_titulo_dda(p_titulo bigint)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar_modalidade m
                 JOIN kalve_fin.item_pagamento_eletronico e
                   ON e.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                WHERE m.sequencial_titulo_pagar = p_titulo AND m.id_importacao_dda_item IS NOT NULL) THEN
        RAISE EXCEPTION 'KALVE-20003: O boleto DDA do título % já está em uma remessa de pagamento eletrônico!',
            p_titulo;
    END IF;
    DELETE FROM kalve_fin.titulo_pagar_modalidade
     WHERE sequencial_titulo_pagar = p_titulo AND id_importacao_dda_item IS NOT NULL;
    RETURN 0;
END $$;

-- Removes an import with its items, the hand-overs made from them and their occurrences.
CREATE FUNCTION kalve.desfazer_importacao_dda(p_importacao bigint)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM kalve_fin.titulo_pagar_modalidade m
                 JOIN kalve_fin.importacao_dda_item i ON i.id_importacao_dda_item = m.id_importacao_dda_item
                 JOIN kalve_fin.item_pagamento_eletronico e
                   ON e.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                WHERE i.id_importacao_dda = p_importacao) THEN
        RAISE EXCEPTION 'KALVE-20004: A importação DDA % tem boletos em remessa de pagamento eletrônico e não pode ser desfeita!',
            p_importacao;
    END IF;
    DELETE FROM kalve_fin.titulo_pagar_modalidade
     WHERE id_importacao_dda_item IN (SELECT id_importacao_dda_item FROM kalve_fin.importacao_dda_item
                                       WHERE id_importacao_dda = p_importacao);
    DELETE FROM kalve_fin.historico_ocorrencia
     WHERE id_historico_ocorrencia IN (SELECT id_historico_ocorrencia FROM kalve_fin.importacao_dda_item
                                        WHERE id_importacao_dda = p_importacao);
    DELETE FROM kalve_fin.importacao_dda_item WHERE id_importacao_dda = p_importacao;
    DELETE FROM kalve_fin.importacao_dda WHERE id_importacao_dda = p_importacao;
    RETURN 0;
END $$;

-- One import per file: the bank and the header's keys (convênio for CNAB 240, communication code
-- for CNAB 500), empty keys equal, so two workstations importing the same file at once store it once.
CREATE UNIQUE INDEX ux_importacao_dda_arquivo ON kalve_fin.importacao_dda
    (codigo_banco, codigo_convenio_banco, codigo_comunicacao, numero_retorno_banco, data_arquivo) NULLS NOT DISTINCT;
