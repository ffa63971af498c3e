#pragma once
// What the library keeps for its whole life, between the start-up step and LibExit.
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace kalve {

class TF_Erro;
class TDataModule_Library;
class Mensagens;

struct Biblioteca {
    TF_Erro *F_Erro = nullptr;
    TDataModule_Library *DataModule_Library = nullptr;
    QPointer<QDialog> F_IntegracaoDDA;   // the newest DDA window
    QList<QPointer<QDialog>> janelasSemModal;   // hidden on close; released at LibExit
    std::unique_ptr<Mensagens> mensagens;       // message boxes and file dialogs
    bool iniciada = false;
};

Biblioteca &biblioteca();

// The start-up step; runs when the library is loaded into a process with a QApplication.
void iniciaBiblioteca();

// Creates the DDA window (TF_IntegracaoDDA unless a test replaces it).
using FabricaJanelaDDA = std::function<QDialog *(QWidget *parent)>;
void defineFabricaJanelaDDA(FabricaJanelaDDA f);

// The local clock the open-window check compares with the server's (tests replace it).
void defineRelogioLocal(std::function<QDateTime()> relogio);

} // namespace kalve
