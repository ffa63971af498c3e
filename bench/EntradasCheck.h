#pragma once
// Input for the command-line checker: one "KIND<TAB>INPUT" line per number, KIND one of cpf, cnpj,
// boleto_barcode, boleto_line, arrecadacao_barcode, arrecadacao_line. About three in four are valid;
// the others have one digit changed or a digit missing. Some valid ones carry the usual punctuation.
#include <QString>

namespace kalve::bench {

struct ResumoEntradas {
    qint64 linhas = 0;
    qint64 validas = 0;
    qint64 bytes = 0;
};

ResumoEntradas geraEntradasCheck(const QString &caminho, qint64 linhas);

} // namespace kalve::bench
