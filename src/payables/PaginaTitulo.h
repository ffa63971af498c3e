#pragma once
// One page of the title window. The window builds every page's widgets when it is created, but a
// page reads its rows only the first time it is shown for the title on screen (and again when
// its own rules reopen them); each selection then runs the page's selection rule. The page's
// statements and rules live in payables/nucleo; this class binds them to its widgets.
#include <QCoreApplication>

class QWidget;

namespace kalve {

namespace db {
class Connection;
class Query;
} // namespace db

class TF_Titulo_Pagar_Detalhe;

class PaginaTitulo {
public:
    explicit PaginaTitulo(TF_Titulo_Pagar_Detalhe &janela) : m_janela(janela) {}
    virtual ~PaginaTitulo() = default;
    PaginaTitulo(const PaginaTitulo &) = delete;
    PaginaTitulo &operator=(const PaginaTitulo &) = delete;

    // The page's widgets, built once into the (empty) page the window made for it.
    virtual void monta(QWidget *pagina) = 0;
    // Part of the window's show step that needs no rows of the page (labels, visibility). Runs
    // each time the window shows a title, before any page is read.
    virtual void aoMostrarTitulo() {}
    // Reads the page's rows for the title on screen.
    virtual void abre() = 0;
    // Each time the page becomes the current one, after abre() when it was not yet read.
    virtual void aoSelecionar() {}
    // The window is closing: give back what the show step changed.
    virtual void aoFechar() {}
    virtual void retraduz() {}

    bool lida() const { return m_lida; }
    // The next showing reads again (a new title on screen).
    void esquece() { m_lida = false; }
    // Reads now if not read yet; what the window does when the page is shown.
    void garanteLida()
    {
        if (!m_lida) {
            abre();
            m_lida = true;
        }
    }

protected:
    TF_Titulo_Pagar_Detalhe &janela() { return m_janela; }

private:
    TF_Titulo_Pagar_Detalhe &m_janela;
    bool m_lida = false;
};

} // namespace kalve
