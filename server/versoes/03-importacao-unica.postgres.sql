-- Version 3: one import per file.
CREATE UNIQUE INDEX IF NOT EXISTS ux_importacao_dda_arquivo ON kalve_fin.importacao_dda
    (codigo_banco, codigo_convenio_banco, codigo_comunicacao, numero_retorno_banco, data_arquivo) NULLS NOT DISTINCT;
