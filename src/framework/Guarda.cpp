#include "Guarda.h"

#include "db/Erros.h"
#include "shared/Mensagens.h"

#include <QDialog>
#include <QRegularExpression>

namespace kalve {

namespace {
ManipuladorExcecao g_manipulador;
GanchoModal g_ganchoModal;

// A server routine's own refusal ("KALVE-20003: ...") is worded for the user: its line is the
// message; what the driver adds around it (ERROR:, CONTEXT, the SQLSTATE) stays in the details.
QString mensagemDaRotina(const QString &texto)
{
    static const QRegularExpression marcada(QStringLiteral("KALVE-20[0-9]{3}:[^\\n]*"));
    static const QRegularExpression codigo(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)\\s*$"));
    const QRegularExpressionMatch m = marcada.match(texto);
    return m.hasMatch() ? m.captured(0).remove(codigo).trimmed() : QString();
}
} // namespace

void instalaManipuladorExcecao(ManipuladorExcecao m) { g_manipulador = std::move(m); }

void trataExcecao(QObject *sender, const std::exception &e)
{
    if (dynamic_cast<const EAbort *>(&e))
        return;
    try {
        if (g_manipulador) {
            g_manipulador(sender, e);
            return;
        }
        const auto *k = dynamic_cast<const Exception *>(&e);
        if (k && !k->detalhes().isEmpty())
            Mensagens::atual().erroComDetalhes(k->mensagem(), k->detalhes());
        else if (dynamic_cast<const EDatabaseError *>(&e) && !dynamic_cast<const EBancoOcupado *>(&e)) {
            // the server's raw text, with no one here to translate it
            const QString daRotina = mensagemDaRotina(k->mensagem());
            Mensagens::atual().erroComDetalhes(daRotina.isEmpty() ? mensagemErroBanco() : daRotina, k->mensagem());
        }
        else
            Mensagens::atual().erro(k ? k->mensagem() : QString::fromUtf8(e.what()));
    } catch (...) {
        // the handler itself failed: nothing sensible is left to show
    }
}

bool guarda(QObject *sender, const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const EAbort &) {
        return false;
    } catch (const std::exception &e) {
        trataExcecao(sender, e);
        return false;
    } catch (...) {
        trataExcecao(sender, Exception(QStringLiteral("Erro desconhecido.")));
        return false;
    }
}

int mostraModal(QDialog *janela)
{
    if (g_ganchoModal)
        return g_ganchoModal(janela);
    return janela->exec();
}

void instalaGanchoModal(GanchoModal g) { g_ganchoModal = std::move(g); }

} // namespace kalve
