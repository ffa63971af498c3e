#include "Guarda.h"

#include "db/Erros.h"
#include "shared/Mensagens.h"

#include <QDialog>

namespace kalve {

namespace {
ManipuladorExcecao g_manipulador;
GanchoModal g_ganchoModal;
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
