// The title detail window opened for consultation, as the DDA window opens it: which controls the
// title's state leaves usable, the closing question and its three answers, a save the server
// refuses, and a title the session may not see.
#include "payables/PaginaHistoricoPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/PaginaModalidadePagamento.h"
#include "framework/grade/Grade.h"
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/EditData.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/grade/ModeloGrade.h"
#include "framework/relatorio/U_Preview.h"
#include "shared/Mensagens.h"
#include "shared/RegistroAlterado.h"
#include "shared/RotinasServidor.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DigitacaoData.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }
const QString kNaoIdentificado = U("Título não identificado! Por favor, verifique!");
const QString kDadosAlterados = U("Dados alterados. Deseja gravar o registro?");

class TituloDetalhe : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        executa(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));
        chave = valor(QStringLiteral(
                          "SELECT MIN(T.SEQUENCIAL_TITULO_PAGAR) FROM KALVE_FIN.TITULO_PAGAR T\n"
                          " WHERE T.CODIGO_EMPRESA = 1 AND T.DATA_BAIXA IS NULL AND T.ORIGEM = 'D'\n"
                          "   AND T.CODIGO_INDICE = 1 AND T.PEDIDO_CHEQUE = 0 AND COALESCE(T.DESCONTO, 0) = 0\n"
                          "   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL\n"
                          "   AND T.SEQUENCIAL_ESPECIE_TITULO IN (SELECT SEQUENCIAL_ESPECIE_TITULO\n"
                          "         FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = USUARIO())"))
                    .toLongLong();
        ASSERT_GT(chave, 0) << "the demo has no open national title of company 1";
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    QDate vencimentoNoServidor()
    {
        return valor(QStringLiteral("SELECT DATA_VENCIMENTO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                     {chave})
            .toDate();
    }

    // Opens the title as "&Título" does and runs acao inside the window, which acao must close.
    // False when no window opened.
    bool consulta(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao, qint64 empresa = 1)
    {
        bool abriu = false;
        instalaGanchoModal([&](QDialog *d) {
            auto *janela = qobject_cast<TF_Titulo_Pagar_Detalhe *>(d);
            if (!janela)
                return int(QDialog::Rejected);
            abriu = true;
            d->show();
            QApplication::setActiveWindow(d);
            acao(*janela);
            EXPECT_FALSE(d->isVisible()) << "a janela ficou aberta";
            d->hide();
            return d->result();
        });
        abreTituloParaConsulta(nullptr, empresa, chave);
        instalaGanchoModal({});
        return abriu;
    }
    static void digitaData(EditData *e, const QDate &d)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, d.toString(QStringLiteral("ddMMyyyy")));
    }

    // Escape, answered Sim, then the refusal: the window stays open in edit with the typed date and
    // no transaction left open; a second Escape (answered as the test scripted) closes it.
    void gravacaoRecusadaFicaEmEdicao(TF_Titulo_Pagar_Detalhe &j, const QDate &digitada)
    {
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        EXPECT_EQ(j.dtVencimento->date(), digitada);
        EXPECT_FALSE(conn().InTransaction());
        QTest::keyClick(&j, Qt::Key_Escape);
    }

    // Every row of the tables a title window could write, as text.
    QString tabelasDoTitulo()
    {
        QString r;
        for (const char *tabela : {"KALVE_FIN.TITULO_PAGAR", "KALVE_FIN.TITULO_PAGAR_MODALIDADE", "KALVE_FIN.CUSTO_TITULO_PAGAR",
                                   "KALVE_FIN.HISTORICO_OCORRENCIA", "KALVE_FIN.PAGAMENTO_TITULO"}) {
            db::Query q(conn());
            q.setText(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela)));
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                for (int i = 0; i < q.FieldCount(); ++i)
                    r += q.Fields(i).AsString() + QLatin1Char(i + 1 < q.FieldCount() ? '|' : '\n');
            q.Close();
        }
        return r;
    }
    static void clicaPagina(TF_Titulo_Pagar_Detalhe &j, QWidget *pagina)
    {
        QTabBar *barra = j.PageControl1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(j.PageControl1->indexOf(pagina)).center());
        ASSERT_EQ(j.PageControl1->currentWidget(), pagina);
    }

    qint64 chave = 0;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
};

// What the clerk may touch in the consultation, by the company's ALTERA_TITULO_PAGAR and the
// title's origin.
TEST_P(TituloDetalhe, consultaDeixaUsarSoOQueOParametroEAOrigemPermitem)
{
    const struct Caso {
        int altera;
        const char *origem;
        bool datasEValor, gerarParcelas;
    } casos[] = {
        {1, "D", true, true},
        {0, "D", false, true},
        {1, "A", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("ALTERA_TITULO_PAGAR %1, origem %2").arg(c.altera).arg(QLatin1String(c.origem)).toStdString());
        executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = ? WHERE CODIGO_EMPRESA = 1"), {c.altera});
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {QLatin1String(c.origem), chave});
        msgs.mostradas.clear();
        const bool abriu = consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            EXPECT_EQ(j.edtChave->text(), QString::number(chave));
            // read-only where the consultation leaves it so
            EXPECT_TRUE(j.edtNumero->isReadOnly());
            EXPECT_TRUE(j.edtValor->isReadOnly());
            EXPECT_TRUE(j.AdrockDBCalcEdit4->isReadOnly());
            EXPECT_FALSE(j.B_Grava->isEnabled());
            EXPECT_TRUE(j.B_Sair->isEnabled());
            EXPECT_FALSE(j.Grava1->isVisible());
            // the modality page is shown, but no mouse acts on it
            EXPECT_TRUE(j.PageControl1->isTabEnabled(j.PageControl1->indexOf(j.TabSheet4)));
            EXPECT_TRUE(j.paginaModalidade().DBGrid3->testAttribute(Qt::WA_TransparentForMouseEvents));
            for (QWidget *w : {static_cast<QWidget *>(j.dtVencimento), static_cast<QWidget *>(j.dtVencimentoOriginal),
                               static_cast<QWidget *>(j.edtValor), static_cast<QWidget *>(j.AdrockDBCalcEdit4),
                               static_cast<QWidget *>(j.cmbTipoDesconto), static_cast<QWidget *>(j.dtDesconto)})
                EXPECT_EQ(w->isEnabled(), c.datasEValor) << w->objectName().toStdString();
            EXPECT_EQ(j.edmObservacao->isReadOnly(), !c.datasEValor);
            EXPECT_TRUE(j.edmObservacaoPagEletronico->isReadOnly());
            EXPECT_EQ(j.B_GerarParcelas->isEnabled(), c.gerarParcelas);
            EXPECT_FALSE(j.dtEmissao->isEnabled());
            QTest::keyClick(&j, Qt::Key_Escape);
        });
        EXPECT_TRUE(abriu);
        EXPECT_FALSE(msgs.textos().contains(kDadosAlterados)) << msgs.textos().join(QLatin1Char('|')).toStdString();
    }
}

// A forecast title being edited offers only "Outras Despesas" among the origins, and the choice
// stays read-only: neither a click nor the keyboard changes the title's origin.
TEST_P(TituloDetalhe, previsaoOfereceSoOutrasDespesasSemDeixarMudarAOrigem)
{
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'P', SITUACAO_APROVACAO = 'N' "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
            {chave});
    consulta([&](TF_Titulo_Pagar_Detalhe &j) {
        ASSERT_EQ(j.itensOrigem.size(), 7);
        for (int i = 0; i < j.itensOrigem.size(); ++i)
            EXPECT_EQ(j.itensOrigem[i]->isEnabled(), i == 3) << i;
        EXPECT_TRUE(j.edmObservacao->isEnabled());
        EXPECT_TRUE(j.edmObservacaoPagEletronico->isEnabled());
        QRadioButton *outras = j.itensOrigem[3];
        outras->setFocus();
        QTest::keyClick(outras, Qt::Key_Space);
        QTest::mouseClick(outras, Qt::LeftButton);
        EXPECT_FALSE(outras->isChecked());
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("P"));
        QTest::keyClick(&j, Qt::Key_Escape);
    });
    EXPECT_FALSE(msgs.textos().contains(kDadosAlterados)) << msgs.textos().join(QLatin1Char('|')).toStdString();
}

// Yes stores the new due date, No leaves the server as it was, Cancel keeps the window open with
// the typed date (and a second close answered No ends it).
TEST_P(TituloDetalhe, alterarVencimentoEFecharPerguntaSeGrava)
{
    const QDate antes = vencimentoNoServidor();
    const QDate novo = antes.addDays(3);
    const struct Caso {
        const char *nome;
        std::vector<Resposta> respostas;
        bool grava;
    } casos[] = {
        {"Sim", {Resposta::Sim}, true},
        {"Nao", {Resposta::Nao}, false},
        {"Cancelar, depois Nao", {Resposta::Cancelar, Resposta::Nao}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {antes, chave});
        msgs.mostradas.clear();
        for (Resposta r : c.respostas)
            msgs.responde(r);
        consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            digitaData(j.dtVencimento, novo);
            j.B_Sair->setFocus();   // leaving the date writes it and runs its rule
            QTest::keyClick(&j, Qt::Key_Escape);
            if (c.respostas.front() == Resposta::Cancelar) {
                EXPECT_TRUE(j.isVisible());
                EXPECT_EQ(j.dtVencimento->date(), novo);
                EXPECT_EQ(vencimentoNoServidor(), antes);
                j.B_Sair->click();
            }
        });
        EXPECT_EQ(msgs.textos().count(kDadosAlterados), int(c.respostas.size())) << msgs.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vencimentoNoServidor(), c.grava ? novo : antes);
    }
}

// The due date as a clerk types it, every way of the table: what is saved is the date typed, and
// a refused text keeps the clerk in the box with the server's date untouched.
TEST_P(TituloDetalhe, vencimentoDigitadoDeQualquerJeitoGravaADataDigitada)
{
    for (const CasoDigitacao &c : kCasosDigitacao) {
        SCOPED_TRACE(c.como);
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = ?, DATA_DESCONTO = NULL "
                               "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {kDataInicialDigitacao, chave});
        msgs.mostradas.clear();
        msgs.respostas.clear();
        consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            j.B_Sair->setFocus();
            digitaCaso(j.dtVencimento, c);
            if (c.esperada.isValid()) {
                EXPECT_FALSE(j.dtVencimento->hasFocus());
                EXPECT_EQ(j.dtVencimento->text(), c.esperada.toString(QStringLiteral("dd/MM/yyyy")));
                EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate(), c.esperada);
                msgs.responde(Resposta::Sim);
            } else {
                EXPECT_TRUE(j.dtVencimento->hasFocus());
                EXPECT_EQ(msgs.textos(), QStringList{EditData::mensagemDataInvalida(j.dtVencimento->text())});
                EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate(), kDataInicialDigitacao);
                // the window cannot close over a text that is no date: the clerk types it right
                digitaTeclas(j.dtVencimento, QStringLiteral("{CtrlA}10122026"));
                msgs.responde(Resposta::Nao);
            }
            QTest::keyClick(&j, Qt::Key_Escape);
        });
        EXPECT_EQ(vencimentoNoServidor(), c.esperada.isValid() ? c.esperada : kDataInicialDigitacao);
    }
}

// The server refuses the row (a number that may not be empty): the window stays open in edit with
// the clerk's date, nothing is stored, and closing without saving ends it.
TEST_P(TituloDetalhe, gravacaoRecusadaPeloServidorFicaEmEdicao)
{
    const QDate antes = vencimentoNoServidor();
    msgs.responde(Resposta::Sim);
    msgs.responde(Resposta::Ok);    // the server's error
    msgs.responde(Resposta::Nao);
    consulta([&](TF_Titulo_Pagar_Detalhe &j) {
        digitaData(j.dtVencimento, antes.addDays(5));
        j.B_Sair->setFocus();
        j.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO")).Clear();
        gravacaoRecusadaFicaEmEdicao(j, antes.addDays(5));
    });
    EXPECT_EQ(vencimentoNoServidor(), antes);
    EXPECT_EQ(msgs.textos().count(kDadosAlterados), 2);
}

// Another station saved the title while this window was open (another field, the same field, or
// deleted it): the save stores nothing, says so, and leaves the clerk's date in the window; what
// the other station stored stays.
TEST_P(TituloDetalhe, gravacaoSobreOQueOutraEstacaoGravouNaoApagaNada)
{
    const QDate antes = vencimentoNoServidor();
    auto outra = outraSessao(conn(), QStringLiteral("kalve_outra_estacao"));
    const struct Caso {
        const char *nome;
        const char *coluna;
        QVariant valor;
    } casos[] = {
        {"outro campo", "OBSERVACAO", U("da outra estação")},
        {"mesmo campo", "DATA_VENCIMENTO", antes.addDays(1)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = ?, OBSERVACAO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {antes, chave});
        msgs.mostradas.clear();
        msgs.responde(Resposta::Sim);
        msgs.responde(Resposta::Ok);
        msgs.responde(Resposta::Nao);
        consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            digitaData(j.dtVencimento, antes.addDays(5));
            j.B_Sair->setFocus();
            QSqlQuery q(outra->database());
            ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET %1 = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?")
                                      .arg(QLatin1String(c.coluna))));
            q.addBindValue(c.valor);
            q.addBindValue(chave);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            gravacaoRecusadaFicaEmEdicao(j, antes.addDays(5));
        });
        EXPECT_TRUE(msgs.textos().contains(ERegistroAlterado().mensagem())) << msgs.textos().join(QLatin1Char('|')).toStdString();
        const QString coluna = QLatin1String(c.coluna);
        EXPECT_EQ(vencimentoNoServidor(), coluna == QLatin1String("DATA_VENCIMENTO") ? c.valor.toDate() : antes);
        const QVariant obs = valor(QStringLiteral("SELECT OBSERVACAO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
        EXPECT_EQ(obs.isNull() ? QString() : obs.toString(), coluna == QLatin1String("OBSERVACAO") ? c.valor.toString() : QString());
    }
}

// A title the session may not see, or no title at all: the message and no window.
TEST_P(TituloDetalhe, tituloEscondidoOuInexistenteNaoAbreJanela)
{
    executa(QStringLiteral("DELETE FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = "
                           "(SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?)"),
            {chave});
    EXPECT_FALSE(consulta([](TF_Titulo_Pagar_Detalhe &) {}));
    chave = 987654321;
    EXPECT_FALSE(consulta([](TF_Titulo_Pagar_Detalhe &) {}));
    EXPECT_EQ(msgs.textos(), QStringList({kNaoIdentificado, kNaoIdentificado}));
}

// "Valor Carteira" is what is left to pay outside modalities: stored when it changed and the user
// may change titles; opening an unchanged title, or by a user without that right, writes nothing.
TEST_P(TituloDetalhe, modalidadesMostramValorCarteiraSemGravarOQueNaoMudou)
{
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
    auto abreModalidades = [&](const std::function<void(TF_Titulo_Pagar_Detalhe &)> &confere) {
        EXPECT_TRUE(consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            clicaPagina(j, j.TabSheet4);
            confere(j);
            QTest::keyClick(&j, Qt::Key_Escape);
        }));
        EXPECT_FALSE(msgs.textos().contains(kDadosAlterados)) << msgs.textos().join(QLatin1Char('|')).toStdString();
    };
    // without the right to change titles the stale amount stays
    executa(QStringLiteral("UPDATE KALVE.PERMISSAO_TELA SET NO_UPDATE = 1"));
    QString antes = tabelasDoTitulo();
    abreModalidades([](TF_Titulo_Pagar_Detalhe &j) { EXPECT_EQ(j.paginaModalidade().DBGrid3->quantidadeLinhas(), 0); });
    EXPECT_EQ(tabelasDoTitulo().toStdString(), antes.toStdString());

    // with it, the first opening stores the amount to pay; the next ones find it unchanged
    executa(QStringLiteral("UPDATE KALVE.PERMISSAO_TELA SET NO_UPDATE = 0"));
    Decimal mostrado;
    abreModalidades([&](TF_Titulo_Pagar_Detalhe &j) {
        mostrado = j.Q_TituloPagar().FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsDecimal();
        EXPECT_NE(j.paginaModalidade().DBText1->text(), QStringLiteral("1,00"));
        EXPECT_TRUE(j.paginaModalidade().B_AdicionaModalidade->isEnabled());
    });
    EXPECT_GT(mostrado, Decimal());
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR_CARTEIRA FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave})
                  .toString().toDouble(), mostrado.toDouble());
    antes = tabelasDoTitulo();
    abreModalidades([](TF_Titulo_Pagar_Detalhe &) {});
    EXPECT_EQ(tabelasDoTitulo().toStdString(), antes.toStdString());

    // a modality row, as the DDA confirmation writes it, shows in the grid and takes its amount
    // out of the portfolio
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,\n"
                           " VALOR, CODIGO_INDICE, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE)\n"
                           "VALUES (9100, ?, 10, 1, 237, '31', 'Pagamento de Títulos de Outros Bancos')"),
            {chave});
    abreModalidades([&](TF_Titulo_Pagar_Detalhe &j) {
        Grade *g = j.paginaModalidade().DBGrid3;
        ASSERT_EQ(g->quantidadeLinhas(), 1);
        EXPECT_EQ(g->textoCelula(0, g->indiceColuna(QStringLiteral("DESCRICAO_MODALIDADE"))),
                  QStringLiteral("Pagamento de Títulos de Outros Bancos"));
        EXPECT_EQ(g->textoCelula(0, g->indiceColuna(QStringLiteral("VALOR"))), QStringLiteral("10,00"));
        EXPECT_EQ(j.Q_TituloPagar().FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsDecimal(),
                  (mostrado - Decimal::deCentavos(1000)));
        EXPECT_FALSE(j.edtFavorecido->isEnabled()) << "the modality names who is paid";
    });
}

// ---------------------------------------------------------------- "Histórico Pagamento"

namespace {

// The history page selected as the clerk selects it.
PaginaHistoricoPagamento &mostraHistorico(TF_Titulo_Pagar_Detalhe &j)
{
    j.PageControl1->setCurrentWidget(j.TabSheet3);
    return j.historico();
}

QColor corDaLinha(Grade &g, int linha)
{
    return g.modelo()->data(g.modelo()->index(linha, 1), Qt::ForegroundRole).value<QBrush>().color();
}

} // namespace

// Title 43: the reversed payment twice, the reversing row in red and the others in black;
// "Im&prime" and Ctrl+P open the listing in the preview; closing asks nothing and gives the
// captions back.
TEST_P(TituloDetalhe, historicoMostraOEstornoEmVermelhoEImprime)
{
    chave = 43;
    int previews = 0;
    const bool abriu = consulta([&](TF_Titulo_Pagar_Detalhe &j) {
        PaginaHistoricoPagamento &h = mostraHistorico(j);
        ASSERT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheet3)));
        Grade &g = *h.GridBaixa;
        ASSERT_EQ(g.quantidadeLinhas(), 3);
        EXPECT_EQ(g.textoCelula(2, g.indiceColuna(QStringLiteral("DOCUMENTO"))), QStringLiteral("(EST) 004302"));
        EXPECT_EQ(g.textoCelula(1, g.indiceColuna(QStringLiteral("CONCILIADO"))), QStringLiteral("*"));
        EXPECT_EQ(g.textoCelula(1, g.indiceColuna(QStringLiteral("VALOR_LIQUIDO"))), QStringLiteral("100,00"));
        EXPECT_EQ(corDaLinha(g, 0), QColor(Qt::black));
        EXPECT_EQ(corDaLinha(g, 1), QColor(Qt::black));
        EXPECT_EQ(corDaLinha(g, 2), QColor(Qt::red));
        EXPECT_EQ(g.legendaExibida(g.indiceColuna(QStringLiteral("CONCILIADO"))), QStringLiteral("Conc."));
        EXPECT_TRUE(h.B_Imprime->isEnabled());
        EXPECT_TRUE(h.Imprime1->isEnabled());
        EXPECT_EQ(h.pnlMoedaNacional->title(), QStringLiteral("Moeda Nacional (R$) "));
        EXPECT_FALSE(h.pnlCotacao->isVisible());
        EXPECT_FALSE(h.pnlMoedaTitulo->isVisible());
        EXPECT_EQ(h.pnlMoedaNacional->width(), 608);

        instalaGanchoModal([&](QDialog *d) {
            if (auto *preview = qobject_cast<TF_Preview *>(d)) {
                ++previews;
                EXPECT_EQ(preview->windowTitle(), U("Visualização"));
            }
            return int(QDialog::Rejected);
        });
        h.B_Imprime->click();
        QTest::keyClick(&j, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(previews, 2);
        // on another page Ctrl+P prints nothing
        j.PageControl1->setCurrentWidget(j.TabSheet1);
        QTest::keyClick(&j, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(previews, 2);
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_EQ(h.pnlMoedaNacional->title(), QStringLiteral("Moeda Nacional"));
        EXPECT_EQ(h.lblLiquidado->text(), QStringLiteral("Liquidado"));
        EXPECT_EQ(h.lblLiquidado1->text(), QStringLiteral("Liquidado"));
    });
    EXPECT_TRUE(abriu);
    EXPECT_FALSE(msgs.textos().contains(kDadosAlterados)) << msgs.textos().join(QLatin1Char('|')).toStdString();
}

// A national title with no foreign currency configured hides both foreign lines and "Em Aberto"
// takes the line under "Liquidado"; with the dollar configured the first one shows in dollars.
TEST_P(TituloDetalhe, historicoDeTituloNacionalEscondeAsLinhasEstrangeiras)
{
    chave = 43;
    for (const bool comDolar : {false, true}) {
        SCOPED_TRACE(comDolar);
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET MOEDA_ESTRANGEIRA1 = ?"), {comDolar ? QVariant(2) : QVariant()});
        consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            PaginaHistoricoPagamento &h = mostraHistorico(j);
            EXPECT_EQ(h.edtLiquidado1->isVisible(), comDolar);
            EXPECT_EQ(h.lblLiquidado1->isVisible(), comDolar);
            EXPECT_FALSE(h.edtLiquidado2->isVisible());
            if (comDolar)
                EXPECT_EQ(h.lblLiquidado1->text(), QStringLiteral("Liquidado (US$) "));
            // one line lower for each foreign line shown
            EXPECT_EQ(h.lblEmAberto->y(), h.lblLiquidado->y() + (comDolar ? 2 : 1) * (h.lblEmAberto->height() + 2));
            QTest::keyClick(&j, Qt::Key_Escape);
        });
    }
}

// Title 16 in euros: the quotation and the title's own currency beside a narrower national panel,
// the euro line with what was paid in euros.
TEST_P(TituloDetalhe, historicoDeTituloEmEurosMostraCotacaoEMoedaDoTitulo)
{
    chave = 16;
    consulta([&](TF_Titulo_Pagar_Detalhe &j) {
        PaginaHistoricoPagamento &h = mostraHistorico(j);
        EXPECT_TRUE(h.pnlCotacao->isVisible());
        EXPECT_TRUE(h.pnlMoedaTitulo->isVisible());
        EXPECT_EQ(h.pnlMoedaNacional->width(), 409);
        EXPECT_EQ(h.pnlMoedaNacional->x(), 185);
        EXPECT_EQ(h.pnlCotacao->x(), 602);
        EXPECT_EQ(h.pnlMoedaTitulo->x(), 680);
        EXPECT_EQ(h.pnlMoedaTitulo->title(), U("€ (€) "));
        EXPECT_EQ(h.lblLiquidado1->text(), U("Liquidado (€) "));
        EXPECT_EQ(h.edtValorTotal->text(), QStringLiteral("5.800,00"));
        EXPECT_FALSE(h.edtCotacaoHoje->text().isEmpty());
        EXPECT_NE(h.edtCotacaoHoje->text(), QStringLiteral("0,00"));
        EXPECT_EQ(h.GridBaixa->quantidadeLinhas(), 2);
        QTest::keyClick(&j, Qt::Key_Escape);
    });
}

// A title without payments: its updated value is what is open, "Im&prime" and Ctrl+P do nothing.
TEST_P(TituloDetalhe, historicoVazioNaoImprime)
{
    chave = valor(QStringLiteral(
                      "SELECT MIN(T.SEQUENCIAL_TITULO_PAGAR) FROM KALVE_FIN.TITULO_PAGAR T\n"
                      " WHERE T.CODIGO_EMPRESA = 1 AND T.DATA_BAIXA IS NULL AND T.ORIGEM = 'D' AND T.CODIGO_INDICE = 1\n"
                      "   AND T.PEDIDO_CHEQUE = 0 AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL\n"
                      "   AND T.SEQUENCIAL_ESPECIE_TITULO IN (SELECT SEQUENCIAL_ESPECIE_TITULO\n"
                      "         FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = USUARIO())\n"
                      "   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                      "   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.ESTORNO_PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"))
                .toLongLong();
    ASSERT_GT(chave, 0);
    consulta([&](TF_Titulo_Pagar_Detalhe &j) {
        PaginaHistoricoPagamento &h = mostraHistorico(j);
        EXPECT_EQ(h.GridBaixa->quantidadeLinhas(), 0);
        EXPECT_FALSE(h.B_Imprime->isEnabled());
        EXPECT_FALSE(h.Imprime1->isEnabled());
        EXPECT_EQ(h.edtEmAberto->text(), h.edtAtualizado->text());
        EXPECT_FALSE(h.edtEmAberto->text().isEmpty());
        QTest::keyClick(&j, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&j, Qt::Key_Escape);
    });
    EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(QLatin1Char('|')).toStdString();
}

// Nothing open: the page shows the day's rate as 0, and that alone leaves the title as read, so
// closing asks nothing; a national title (which the show step puts in edit) no more than one in
// euros.
TEST_P(TituloDetalhe, cotacaoDoDiaZeradaNaoFazPerguntarSeGrava)
{
    for (const qint64 titulo : {16, 1}) {
        SCOPED_TRACE(titulo);
        chave = titulo;
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = ?, VALOR_PAGO = VALOR WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {DataServidor(conn()).date().addDays(-1), titulo});
        msgs.mostradas.clear();
        consulta([&](TF_Titulo_Pagar_Detalhe &j) {
            const QString cotacaoLida = j.MainTable->FieldByName(QStringLiteral("COTACAO_HOJE")).AsString();
            PaginaHistoricoPagamento &h = mostraHistorico(j);
            EXPECT_EQ(h.edtCotacaoHoje->text(), QStringLiteral("0,00"));
            // selected again: the same
            j.PageControl1->setCurrentWidget(j.TabSheet1);
            mostraHistorico(j);
            EXPECT_EQ(h.edtCotacaoHoje->text(), QStringLiteral("0,00"));
            EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("COTACAO_HOJE")).AsString(), cotacaoLida);
            EXPECT_FALSE(RegistroAlterado(j.MainTable));
            QTest::keyClick(&j, Qt::Key_Escape);
        });
        EXPECT_FALSE(msgs.textos().contains(kDadosAlterados)) << msgs.textos().join(QLatin1Char('|')).toStdString();
    }
}

KALVE_NOS_DOIS_BANCOS(TituloDetalhe);

} // namespace
} // namespace kalve::test
