#pragma once
// Qt must never see an exception: every slot that runs a handler goes through guarda(), which
// drops the silent abort and hands anything else to the application's exception handler.
#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>

class QDialog;
class QWidget;

namespace kalve {

using ManipuladorExcecao = std::function<void(QObject *sender, const std::exception &e)>;

// The handler that DBSync installs (the error window's Translate); until then the text is
// shown in an error message.
void instalaManipuladorExcecao(ManipuladorExcecao m);
void trataExcecao(QObject *sender, const std::exception &e);

// Runs f; returns false when it ended by an exception (already handled).
bool guarda(QObject *sender, const std::function<void()> &f);

// Connects a signal to a handler that runs under the guard.
template <typename Emissor, typename Sinal, typename Funcao>
QMetaObject::Connection conecta(Emissor *emissor, Sinal sinal, QObject *contexto, Funcao f)
{
    return QObject::connect(emissor, sinal, contexto, [contexto, f](auto &&...args) {
        guarda(contexto, [&] { f(std::forward<decltype(args)>(args)...); });
    });
}

// Every modal window opens here, so that a test can act inside it (or close it) while it is open.
int mostraModal(QDialog *janela);
using GanchoModal = std::function<int(QDialog *)>;
// While installed, mostraModal calls the hook instead of exec(); the hook returns the result.
void instalaGanchoModal(GanchoModal g);

} // namespace kalve
