#include "KalveDDA.h"
#include "Biblioteca.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"

#include "banks/U_Banco.h"
#include "db/Campo.h"
#include "dda/U_IntegracaoDDA.h"
#include "db/Erros.h"
#include "framework/Guarda.h"
#include "framework/MensagensQt.h"
#include "framework/pesquisa/C_PesquisaGlobal.h"
#include "framework/pesquisa/C_PesquisaGlobal2.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/C_PesquisaGlobal5Report.h"
#include "framework/pesquisa/Pesquisas.h"
#include "server/KalveServer.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QDialog>

namespace kalve {

namespace {

FabricaJanelaDDA g_fabrica;
std::function<QDateTime()> g_relogio;

} // namespace

Biblioteca &biblioteca()
{
    static Biblioteca b;
    return b;
}

void defineFabricaJanelaDDA(FabricaJanelaDDA f) { g_fabrica = std::move(f); }
void defineRelogioLocal(std::function<QDateTime()> relogio) { g_relogio = std::move(relogio); }

void iniciaBiblioteca()
{
    Biblioteca &b = biblioteca();
    if (b.iniciada || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    PesquisasGlobais &p = pesquisasGlobais();
    p.F_PesquisaGlobal = new TF_PesquisaGlobal();
    p.F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    p.F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    p.F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
    b.F_Erro = new TF_Erro();
    // Questions, warnings and file choices are dialogs wherever the library runs with windows.
    b.mensagens = std::make_unique<MensagensQt>();
    Mensagens::instalaPadrao(b.mensagens.get());
    b.DataModule_Library = new TDataModule_Library();
    defineDataModule_Library(b.DataModule_Library);
    db::Formatos::formatoDataCurta = QStringLiteral("dd/MM/yyyy");
    b.iniciada = true;
}

} // namespace kalve

using namespace kalve;

namespace {
// Runs when the dynamic loader maps the library; a process without a QApplication gets nothing.
__attribute__((constructor)) void aoCarregar() { iniciaBiblioteca(); }

// The report lookup dialog stays until the library goes; its code goes with it, so it cannot outlive it.
__attribute__((destructor)) void aoDescarregar()
{
    if (QCoreApplication::instance())
        delete pesquisasGlobais().F_PesquisaGlobal5Report.data();
}
} // namespace

extern "C" __attribute__((visibility("default"))) void DBSync(void *, const char *conexao, void *)
{
    Biblioteca &b = biblioteca();
    iniciaBiblioteca();
    if (!b.DataModule_Library)
        throw Exception(QStringLiteral("A biblioteca precisa de uma QApplication."));
    TF_Erro *erro = b.F_Erro;
    instalaManipuladorExcecao([erro](QObject *sender, const std::exception &e) { erro->Translate(sender, e); });
    TDataModule_Library &dm = *b.DataModule_Library;
    dm.Database1().fechaDatasets();
    dm.anexaSessao(QString::fromUtf8(conexao ? conexao : ""));
    const QString texto = dm.SessaoHandOver();
    dm.Params = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // What the host set on its session (formats, time zone, company) is what a session opened in
    // place of a lost one must get again; the hand-over's parameters stay in Params.
    server::lembraSessao(dm.Database1());
    bool ok = false;
    int idioma = dm.parametro(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        idioma = 1;
    dm.siLangDispatcher_Main->setActiveLanguage(idioma);
}

extern "C" __attribute__((visibility("default"))) void Ex_F_IntegracaoDDA(void *, int modal)
{
    Biblioteca &b = biblioteca();
    QDialog *janela = g_fabrica ? g_fabrica(nullptr) : new TF_IntegracaoDDA(nullptr);
    b.F_IntegracaoDDA = janela;
    if (modal == 0) {
        // closing only hides it; the instance lives until the library unloads
        janela->setParent(nullptr);
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        b.janelasSemModal << janela;
        janela->show();
        return;
    }
    guarda(nullptr, [&] {
        const QDateTime servidor = DataServidor(Data_Base());
        const QDateTime local = g_relogio ? g_relogio() : QDateTime::currentDateTime();
        const qint64 tolerancia = 3 * 3600;   // 0.125 day
        const qint64 diferenca = local.secsTo(servidor);
        if (diferenca > tolerancia || diferenca < -tolerancia)
            Mensagens::atual().aviso(QObject::tr("Data/hora do servidor é muito diferente do computador local."));
        else
            mostraModal(janela);
    });
    delete janela;
}

extern "C" __attribute__((visibility("default"))) void Ex_F_Banco(void *)
{
    guarda(nullptr, [] { abreCadastroBancos(nullptr); });
}

extern "C" __attribute__((visibility("default"))) void LibExit(void)
{
    Biblioteca &b = biblioteca();
    auto libera = [](auto *&p) {
        auto *x = p;
        p = nullptr;
        delete x;
    };
    // Windows whose code is about to be unmapped cannot outlive the library.
    for (const QPointer<QDialog> &j : std::as_const(b.janelasSemModal))
        delete j.data();
    b.janelasSemModal.clear();
    PesquisasGlobais &p = pesquisasGlobais();
    auto liberaDialogo = [](auto &ponteiro) {
        auto *x = ponteiro.data();
        ponteiro = nullptr;
        delete x;
    };
    liberaDialogo(p.F_PesquisaGlobal);
    liberaDialogo(p.F_PesquisaGlobal2);
    liberaDialogo(p.F_PesquisaGlobal5);
    instalaManipuladorExcecao(nullptr);
    Mensagens::instalaPadrao(nullptr);
    b.mensagens.reset();
    libera(b.F_Erro);
    defineDataModule_Library(nullptr);
    libera(b.DataModule_Library);
    b.iniciada = false;
}
