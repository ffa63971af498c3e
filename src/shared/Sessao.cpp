/*
 * Keeps one non-owning pointer to the shared connection; defineData_Base must set it before
 * Data_Base is called, which otherwise throws.
 */
#include "Sessao.h"
#include "db/Erros.h"

namespace kalve {

namespace {
db::Connection *g_conexao = nullptr;
}

db::Connection &Data_Base()
{
    if (!g_conexao)
        throw Exception(QStringLiteral("Não há conexão com o banco de dados."));
    return *g_conexao;
}

bool temData_Base() { return g_conexao != nullptr; }

void defineData_Base(db::Connection *conn) { g_conexao = conn; }

} // namespace kalve
