#include "Mensagens.h"

#include <cstdio>

namespace kalve {

namespace {

class MensagensNoTerminal : public Mensagens {
public:
    Resposta mostra(TipoMensagem, const QString &texto, Botoes botoes) override
    {
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Nao;
    }
    void erroComDetalhes(const QString &texto, const QString &detalhes) override
    {
        mostra(TipoMensagem::Erro, texto, Botoes::Ok);
        if (!detalhes.isEmpty())
            std::fprintf(stderr, "  %s\n", detalhes.toLocal8Bit().constData());
    }
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }
};

Mensagens *g_atual = nullptr;
Mensagens *g_padrao = nullptr;

} // namespace

Mensagens &Mensagens::atual()
{
    static MensagensNoTerminal terminal;
    if (g_atual)
        return *g_atual;
    return g_padrao ? *g_padrao : terminal;
}

void Mensagens::instala(Mensagens *m) { g_atual = m; }
void Mensagens::instalaPadrao(Mensagens *m) { g_padrao = m; }

Resposta MensagensRoteirizadas::mostra(TipoMensagem tipo, const QString &texto, Botoes botoes)
{
    mostradas.push_back({tipo, texto, botoes});
    if (!respostas.empty()) {
        const Resposta r = respostas.front();
        respostas.pop_front();
        return r;
    }
    return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Nao;
}

void MensagensRoteirizadas::erroComDetalhes(const QString &texto, const QString &detalhes)
{
    mostra(TipoMensagem::Erro, texto, Botoes::Ok);
    mostradas.back().detalhes = detalhes;
}

std::optional<QString> MensagensRoteirizadas::abreArquivo(const QString &titulo, const QString &filtro, const QString &)
{
    titulosDeArquivo << titulo;
    filtrosDeArquivo << filtro;
    if (arquivos.empty())
        return std::nullopt;
    auto a = arquivos.front();
    arquivos.pop_front();
    return a;
}

std::optional<QString> MensagensRoteirizadas::salvaArquivo(const QString &titulo, const QString &f, const QString &e)
{
    return abreArquivo(titulo, f, e);
}

QStringList MensagensRoteirizadas::textos() const
{
    QStringList r;
    for (const auto &m : mostradas)
        r << m.texto;
    return r;
}

MensagensInstaladas::MensagensInstaladas(Mensagens *m) : m_anterior(g_atual) { Mensagens::instala(m); }
MensagensInstaladas::~MensagensInstaladas() { Mensagens::instala(m_anterior); }

} // namespace kalve
