#pragma once
// The check command: lines "KIND<TAB>INPUT" in, one "valid" or "invalid" per line out, in order.
#include <cstdio>

namespace kalve::cli {

struct ResultadoVerificacao {
    long long linhas = 0;
    long long tiposDesconhecidos = 0;   // lines without a tab or with an unknown kind ("invalid")
};

ResultadoVerificacao verificaLinhas(FILE *entrada, FILE *saida);

} // namespace kalve::cli
