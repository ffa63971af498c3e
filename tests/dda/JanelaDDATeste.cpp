// The DDA window itself, driven through its controls as a clerk drives it: the company it starts
// on, the period typed into its boxes, the grid's check box and key cell, the similar-title search.
#include "ListaApoio.h"

#include "dda/U_IntegracaoDDA.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/EditData.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/grade/ModeloGrade.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "shared/Sessao.h"
#include "support/DigitacaoData.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTimer>

namespace kalve::test {
namespace {

// Compared whole with what the window shows, so a change to the window's wording must be made here
// too.
const QString kBloqueado = U("Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção "
                             "Atualizar e repita a operação!");

// Holds the window for each test but does not open it in SetUp: a test writes its rows first and
// then calls abre(), because the window already lists when it opens. Messages are read from
// mensagens, and modal dialogs are taken over with instalaGanchoModal.
class JanelaDDA : public ListaDDABase {
protected:
    void SetUp() override
    {
        ListaDDABase::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this check keeps
        // the rest from running on a half-made setup.
        if (HasFatalFailure())
            return;
        // The window's constructor takes no connection, so the test's own is registered here
        // before abre() and withdrawn in TearDown.
        defineData_Base(&conn());
        // Company 1 becomes the session's company before any window exists; a test that needs
        // another sets it again before abre().
        valor(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));   // the host's session
    }
    void TearDown() override
    {
        // The hook goes first because the tests' lambdas capture locals by reference, and those
        // are gone once the test body has returned. The window is then destroyed while its
        // connection is still registered, and only after that does the base take down its part.
        instalaGanchoModal(nullptr);
        janela.reset();
        defineData_Base(nullptr);
        ListaDDABase::TearDown();
    }

    // Call it after the test's rows are in the database. It returns void because ASSERT_TRUE needs
    // that.
    void abre()
    {
        janela = std::make_unique<TF_IntegracaoDDA>();
        janela->show();
        janela->activateWindow();
        // Qt gives keyboard focus only inside the active window, and the tests that type or check
        // hasFocus() depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    Grade &grade() { return *janela->cxGridDDA; }
    // The query behind the grid; its current record follows the grid's current row, so FieldByName
    // reads the row last moved to.
    db::Query &dados() { return janela->lista().Q_IntegracaoDDA; }
    // Columns are found by field name, so the tests do not depend on the order in which the grid
    // lays them out.
    int coluna(const char *campo) { return grade().indiceColuna(QLatin1String(campo)); }
    // Searches the listed rows one by one and gives -1 when the item is not listed. Ask again
    // after anything that may refresh the list, as a row number kept from before may point to
    // another item.
    int linhaDoItem(qint64 item)
    {
        for (int l = 0; l < grade().quantidadeLinhas(); ++l)
            if (grade().valor(l, QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).toLongLong() == item)
                return l;
        return -1;
    }
    // Keeps the grid's own order; a test that does not care about the order sorts the result.
    QList<qint64> itensListados()
    {
        QList<qint64> r;
        for (int l = 0; l < grade().quantidadeLinhas(); ++l)
            r << grade().valor(l, QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).toLongLong();
        return r;
    }
    // MAX over no rows still returns one row, holding null, which toInt() turns into 0. So 0 means
    // the title was not handed over, and a number that stays the same means no newer modality row
    // was added.
    int idModalidade(qint64 titulo)
    {
        return valor(QStringLiteral("SELECT MAX(ID_TITULO_PAGAR_MODALIDADE) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE "
                                    "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                     {titulo})
            .toInt();
    }
    // Moves the grid to a row as a click on it would.
    void vaiParaLinha(int linha)
    {
        // Changing the current row also makes the grid store an edit still pending on the row it
        // leaves, which the key test relies on.
        grade().visao()->setCurrentIndex(grade().modelo()->index(linha, coluna("NOME_FORNECEDOR")));
    }

    // Empty until abre(). The test owns the window, so reset() closes and destroys it.
    std::unique_ptr<TF_IntegracaoDDA> janela;
};

// Boletos are stored for companies 1 and 3 while the session is on company 2. If a company missing
// from the list were taken as "all companies", both would be listed.
TEST_P(JanelaDDA, EmpresaDaSessaoForaDaListaNaoViraTodas)
{
    cabecalho(801, 1, 237, dia(0));
    item({.id = 1, .importacao = 801});
    cabecalho(802, 3, 237, dia(0));
    item({.id = 2, .importacao = 802});
    // Replaces the company set in SetUp. It has to come before abre(), since the window picks its
    // starting company as it opens.
    valor(QStringLiteral("SELECT SET_EMPRESA(2) FROM DUAL"));
    executa(QStringLiteral("DELETE FROM KALVE.EMPRESA_USUARIO WHERE CODIGO_EMPRESA = 2"));
    abre();
    // -1 is Qt's index for no current entry: nothing is chosen, which is not the same as an entry
    // for all companies.
    EXPECT_EQ(janela->Cmb_Empresa->currentIndex(), -1);
    EXPECT_EQ(mensagens.textos(),
              QStringList{U("A empresa atual da sessão (2) não está entre as empresas permitidas. Selecione uma empresa.")});
    EXPECT_TRUE(itensListados().isEmpty());
    EXPECT_FALSE(janela->btnVincular->isEnabled());
    EXPECT_FALSE(janela->lista().empresaEscolhida().has_value());

    // the clerk chooses a company, and then the window lists it
    janela->Cmb_Empresa->setCurrentIndex(janela->Cmb_Empresa->findData(1));
    janela->B_Localiza->click();
    EXPECT_EQ(itensListados(), QList<qint64>{1});
    EXPECT_EQ(janela->lista().empresaEscolhida(), 1);
}

// "&Título", by the button and by the grid's menu: the linked row's title opens for consultation;
// a pending row gives the message and opens nothing.
TEST_P(JanelaDDA, TituloAbreOVinculadoParaConsultaEOPendenteDaAMensagem)
{
    cabecalho(801, 1, 237, dia(0));
    // Item 1 carries a title's key and so is linked; item 2 below has none and stays pending.
    item({.id = 1, .importacao = 801, .titulo = 9001});
    item({.id = 2, .importacao = 801});
    titulo(9001, QStringLiteral("1000.00"));
    // Gives the title a species listed for the database user; MIN brings the subquery down to the
    // single value that SET needs.
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) "
                           "FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = USUARIO()) WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
    abre();
    QStringList abertos;
    // The hook gets each modal dialog in place of its exec() and its return value stands as the
    // dialog's result. Here the dialog is only read as it was built, then turned down.
    instalaGanchoModal([&](QDialog *d) {
        if (auto *t = qobject_cast<TF_Titulo_Pagar_Detalhe *>(d)) {
            abertos << t->edtChave->text();
            EXPECT_TRUE(t->edtValor->isReadOnly());
            EXPECT_FALSE(t->B_Grava->isEnabled());
            EXPECT_TRUE(t->B_Sair->isEnabled());
        }
        return int(QDialog::Rejected);
    });
    vaiParaLinha(linhaDoItem(1));
    janela->b_detalhe->click();
    // The action is found by its object name and triggered directly, so the menu need not be on
    // screen. findChild gives null if that name changes.
    janela->PopupMenu4->findChild<QAction *>(QStringLiteral("Titulo1"))->trigger();
    // The same key twice, once for each way of opening the title.
    EXPECT_EQ(abertos, QStringList({QStringLiteral("9001"), QStringLiteral("9001")}));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    vaiParaLinha(linhaDoItem(2));
    janela->b_detalhe->click();
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_EQ(mensagens.textos(), QStringList{U("Título não identificado! Por favor, verifique!")});
}

// A due date saved in the title window shows on the row at once, the grid scrolled as it was.
TEST_P(JanelaDDA, TituloGravadoApareceNaLinhaSemMexerNaRolagem)
{
    cabecalho(801, 1, 237, dia(0));
    item({.id = 1, .importacao = 801, .titulo = 9001});
    titulo(9001, QStringLiteral("1000.00"));
    // ORIGEM 'D' is the one difference from the title prepared in the consultation test: there the
    // window comes read-only, here it takes a new due date and saves it.
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'D', SEQUENCIAL_ESPECIE_TITULO = (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) "
                           "FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = USUARIO()) WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
    abre();
    vaiParaLinha(linhaDoItem(1));
    QScrollBar *rolagem = grade().visao()->horizontalScrollBar();
    // setValue() cuts a value down to the maximum, so without room for 300 the last check would
    // not prove that the position was kept.
    ASSERT_GT(rolagem->maximum(), 300);
    rolagem->setValue(300);
    const QDate novo = hoje.addDays(40);
    // Plays the clerk inside the hook: shows the title window, types the new date, leaves with
    // Escape and agrees to save.
    instalaGanchoModal([&](QDialog *d) {
        auto *t = qobject_cast<TF_Titulo_Pagar_Detalhe *>(d);
        if (!t)
            return int(QDialog::Rejected);
        t->show();
        QApplication::setActiveWindow(t);
        t->dtVencimento->setFocus();
        // With the old date selected, the eight digits typed next replace it instead of being
        // mixed into it.
        t->dtVencimento->selectAll();
        QTest::keyClicks(t->dtVencimento, novo.toString(QStringLiteral("ddMMyyyy")));
        // Takes the focus off the date box, as a clerk moving on would, before Escape asks to
        // close.
        t->B_Sair->setFocus();
        // Queued before the key press, because the question comes up and is answered inside
        // keyClick().
        mensagens.responde(Resposta::Sim);   // save?
        QTest::keyClick(t, Qt::Key_Escape);
        t->hide();
        // Hands back the result the dialog itself set, so the calling window reacts as it would
        // after a real exec().
        return t->result();
    });
    janela->b_detalhe->click();
    // The database is checked before the grid, so a failure tells whether the saving or the
    // refreshing of the row went wrong.
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_VENCIMENTO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9001")).toDate(),
              novo) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(grade().textoCelula(linhaDoItem(1), coluna("DATA_VENCIMENTO_TIT")), novo.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(rolagem->value(), 300);
}

// Two different sets are at play: what gets linked is what was listed at the moment of asking, and
// what is listed afterwards follows the period now in the boxes.
TEST_P(JanelaDDA, VincularRefazAPesquisaComOPeriodoQueATelaMostra)
{
    // a pending boleto of today and one of ten days ago, both with their title
    cabecalho(801, 1, 237, dia(0));
    cabecalho(802, 1, 237, dia(-10));
    // The due dates pair each boleto with one title, day 5 with 9001 and day 6 with 9002, so
    // neither title fits both.
    item({.id = 1, .importacao = 801, .vencimento = dia(5)});
    item({.id = 2, .importacao = 802, .vencimento = dia(6)});
    titulo(9001, QStringLiteral("1000.00"), 1, 900, dia(5));
    titulo(9002, QStringLiteral("1000.00"), 1, 900, dia(6));
    abre();
    // The starting period takes in today but not ten days ago, so item 2 is out of the list
    // although its title exists.
    EXPECT_EQ(itensListados(), QList<qint64>{1});

    // a whole date typed over the first box, without searching
    EditData *inicio = janela->AdtInicialInstrucao;
    inicio->setFocus();
    inicio->selectAll();
    QTest::keyClicks(inicio, hoje.addDays(-10).toString(QStringLiteral("dd/MM/yyyy")));
    // Read while the focus is still in the box: a complete date counts as soon as it is typed.
    EXPECT_EQ(inicio->date(), hoje.addDays(-10));

    mensagens.responde(Resposta::Sim);
    janela->btnVincular->click();
    // Message 0 is the question answered above, message 1 the outcome. value() gives an empty
    // string if the second never came, so the check fails without reading past the end.
    EXPECT_EQ(mensagens.textos().value(1), U("Títulos Vinculados com Sucesso!"));
    // linked what was listed when asked; lists what the boxes say now
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9001);
    // Item 2 had a matching title and is in the new list, yet stays unlinked because it was not
    // listed when the button was pressed.
    EXPECT_TRUE(estado(2).titulo.isNull());
    QList<qint64> itens = itensListados();
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens, (QList<qint64>{1, 2}));
}

// The period's first box typed every way of the table; "Localizar" then lists by what it shows.
TEST_P(JanelaDDA, PeriodoDigitadoDeQualquerJeitoEOQueSePesquisa)
{
    // A fixed date, not one relative to today, because the typed cases start from
    // kDataInicialDigitacao.
    cabecalho(801, 1, 237, QStringLiteral("2026-11-15"));
    item({.id = 1, .importacao = 801});
    abre();
    EditData *inicio = janela->AdtInicialInstrucao;
    janela->AdtFinalInstrucao->setDate(QDate(2026, 11, 15));
    for (const CasoDigitacao &c : kCasosDigitacao) {
        SCOPED_TRACE(c.como);
        // Each case starts from the same date, with the focus elsewhere and no messages left over,
        // so none depends on the case before it.
        inicio->setDate(kDataInicialDigitacao);
        janela->Cmb_Empresa->setFocus();
        mensagens.mostradas.clear();
        digitaCaso(inicio, c);
        // An invalid expected date marks an entry to be refused: the box goes back to the starting
        // date, keeps the focus and gives one message. An accepted entry shows its date, lets the
        // focus go and says nothing.
        EXPECT_EQ(inicio->date(), c.esperada.isValid() ? c.esperada : kDataInicialDigitacao);
        EXPECT_EQ(inicio->hasFocus(), !c.esperada.isValid());
        EXPECT_EQ(mensagens.textos().size(), c.esperada.isValid() ? 0 : 1);
    }
    // typed without leaving the box, then searched
    inicio->setDate(kDataInicialDigitacao);
    clicaAntesDe(inicio, 4);
    digitaTeclas(inicio, QStringLiteral("{Home}15/11"));
    // click() fires the button without moving the focus, so the box is never left and the search
    // has to take the typed text as it stands.
    janela->B_Localiza->click();
    EXPECT_EQ(itensListados(), QList<qint64>{1});
}

TEST_P(JanelaDDA, MarcarMostraOPagforNaHoraEChaveRecusadaNaoVaiDeNovoAoServidor)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    cabecalho(801, 1, 237, dia(0));
    item({.id = 1, .importacao = 801, .titulo = 9001});
    item({.id = 2, .importacao = 801});
    titulo(9001, QStringLiteral("1000.00"));
    abre();
    const int linha = linhaDoItem(1);
    // linhaDoItem gives -1 for an item that is not listed, and the steps below need a real row.
    ASSERT_GE(linha, 0);
    EXPECT_TRUE(grade().textoCelula(linha, coluna("MODALIDADE_PAGAMENTO_TIT")).isEmpty());

    ASSERT_TRUE(grade().alternaMarcacao(linha, coluna("ATUALIZADO")));
    EXPECT_EQ(estado(1).atualizado, 1);
    // the hand-over's modality shows at once, without searching again
    EXPECT_FALSE(grade().textoCelula(linhaDoItem(1), coluna("MODALIDADE_PAGAMENTO_TIT")).isEmpty());
    EXPECT_EQ(grade().textoCelula(linhaDoItem(1), coluna("VALOR_MODALIDADE")), QStringLiteral("1.000,00"));
    // Kept for comparison: a second hand-over would show as a different number further down.
    const int modalidade = idModalidade(9001);
    ASSERT_GT(modalidade, 0);

    // another key typed on the confirmed row: refused when the row is left, and leaving it again
    // stores nothing, for nothing changed
    EXPECT_TRUE(grade().gravaCelula(linhaDoItem(1), coluna("CHAVE_TIT"), QStringLiteral("9999")));
    vaiParaLinha(linhaDoItem(2));
    EXPECT_EQ(mensagens.textos(), QStringList{kBloqueado});
    // Reading 9001 shows that the typed 9999 was undone and that the grid is still on item 1,
    // since item 2 has no title.
    EXPECT_EQ(dados().FieldByName(QStringLiteral("CHAVE_TIT")).AsInteger(), 9001);
    vaiParaLinha(linhaDoItem(2));
    // With the refused edit gone, the second attempt to leave has nothing to store: it moves to
    // item 2 and adds no message.
    EXPECT_EQ(dados().State(), db::EstadoDataset::Navegando);
    EXPECT_EQ(dados().FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger(), 2);
    EXPECT_EQ(idModalidade(9001), modalidade);   // no second hand-over
    EXPECT_EQ(mensagens.textos(), QStringList{kBloqueado});
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9001);
    EXPECT_EQ(estado(1).atualizado, 1);
}

TEST_P(JanelaDDA, PesquisaDeSimilaresBuscaNumerosComoTextoEComoNumeroEEnterBusca)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    cabecalho(801, 1, 237, dia(0));
    item({.id = 1, .importacao = 801, .valorDoc = QStringLiteral("8840.46")});
    // For a boleto of 8840.46, 5 % is 442.02, so the similar titles reach down to 8398.44. 8500.00
    // is 340.46 below the boleto and 8600.00 is 240.46 below.
    titulo(9001, QStringLiteral("8840.46"));   // matching
    titulo(9002, QStringLiteral("8500.00"));   // within 5 %
    titulo(7001, QStringLiteral("8600.00"));   // within 5 %, another key
    abre();
    vaiParaLinha(linhaDoItem(1));

    QStringList vistos;
    instalaGanchoModal([&](QDialog *d) {
        auto *p = qobject_cast<TF_PesquisaTitulosComSimilaridade *>(d);
        if (!p)
            return int(QDialog::Rejected);
        // the clerk's part, once the dialog is open
        QTimer::singleShot(0, p, [&, p] {
            // the offscreen platform has no window manager to make the dialog the active window
            QApplication::setActiveWindow(p);
            // Walks the whole query and joins its first field, the title's key, with commas; an
            // empty result gives an empty string.
            auto chaves = [](db::Query *q) {
                QStringList r;
                for (q->First(); !q->Eof(); q->Next())
                    r << q->Fields(0).AsString();
                return r.join(QLatin1Char(','));
            };
            // Runs one search and notes it as "column operator text: matching | similar". The
            // entries are picked by their item data, not by the caption shown, and "(sem foco)" is
            // added if Enter took the focus out of the search box.
            auto busca = [&](const QString &coluna, const QString &operador, const QString &texto) {
                p->ComboBox1->setCurrentIndex(p->ComboBox1->findData(coluna));
                p->ComboBox2->setCurrentIndex(p->ComboBox2->findData(operador));
                p->Word_Search->setFocus();
                p->Word_Search->setText(texto);
                QTest::keyClick(p->Word_Search, Qt::Key_Return);   // Enter searches and stays
                vistos << coluna + QLatin1Char(' ') + operador + QLatin1Char(' ') + texto + QStringLiteral(": ") +
                              chaves(p->Q_Correspondentes) + QStringLiteral(" | ") + chaves(p->Q_Similares) +
                              (p->Word_Search->hasFocus() ? QString() : QStringLiteral(" (sem foco)"));
            };
            EXPECT_EQ(p->ComboBox1->currentData().toString(), U("Chave Título"));
            EXPECT_EQ(p->ComboBox2->currentData().toString(), QStringLiteral("Contendo"));
            // 9001 and 9002 contain "900" and 7001 does not: the key is searched as text.
            busca(U("Chave Título"), QStringLiteral("Contendo"), QStringLiteral("900"));
            busca(U("Chave Título"), QStringLiteral("Iniciado"), QStringLiteral("70"));
            busca(QStringLiteral("Valor Aberto"), QStringLiteral("="), QStringLiteral("8840.46"));
            // Compared as a number: 8840.46 and 8600.00 are above 8550, 8500.00 is not.
            busca(QStringLiteral("Valor Aberto"), QStringLiteral(">"), QStringLiteral("8550"));
            // Compared as text again, with a point before the decimals: only 8840.46 ends in
            // ".46".
            busca(QStringLiteral("Valor Aberto"), QStringLiteral("Finalizado"), QStringLiteral(".46"));
            // The last search left only 9001 among the matching titles, so that is the title
            // linked to the boleto.
            p->confirma(p->grd_Correspondente);
        });
        // exec() blocks in its own event loop, and the zero timer set above fires inside that
        // loop. Without the timer nobody would work the dialog, and exec() would not return.
        return p->exec();
    });
    // Returns only after the dialog has closed, so the searches noted in vistos are complete
    // below.
    grade().pressionaBotao(coluna("CHAVE_TIT"));
    EXPECT_EQ(vistos.join(QLatin1Char('\n')).toStdString(),
              QStringList({U("Chave Título Contendo 900: 9001 | 9002"), U("Chave Título Iniciado 70:  | 7001"),
                           QStringLiteral("Valor Aberto = 8840.46: 9001 | "), QStringLiteral("Valor Aberto > 8550: 9001 | 7001"),
                           QStringLiteral("Valor Aberto Finalizado .46: 9001 | ")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9001);
}

// Ticking a boleto whose hand-over may pay its title twice asks first, naming the reason, with No
// as the default: No leaves the row and the title as they were, Yes hands the boleto over.
TEST_P(JanelaDDA, MarcarBoletoQuePodePagarOTituloEmDobroPerguntaAntes)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    cabecalho(801, 1, 237, dia(0));
    // An occurrence is expected where the open amount is no longer the boleto's 1000.00: settled,
    // or 1000 - 300 = 700 after a part payment. A requested cheque or another confirmed boleto
    // leaves the amount alone. The first case checks that nothing is asked without a reason. In
    // the last one "0 < ?" only uses up the title's key, as that update goes by item.
    const struct Caso {
        const char *nome;
        const char *preparo;   // run with the title's key
        const char *motivo;    // empty: nothing to ask
        bool ocorrencia;       // the open amount differs from the boleto's
    } casos[] = {
        {"nada a perguntar", "", "", false},
        {"cheque solicitado", "UPDATE KALVE_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1 WHERE SEQUENCIAL_TITULO_PAGAR = ?",
         "o título já tem cheque solicitado", false},
        {"liquidado", "UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = DATA_EMISSAO WHERE SEQUENCIAL_TITULO_PAGAR = ?",
         "o título já está liquidado", true},
        {"pago em parte", "INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                          "VALOR_BRUTO, VALOR_LIQUIDO) SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO, "
                          "300, 300 FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?",
         "o título já foi pago em parte: em aberto 700,00, o boleto paga 1.000,00", true},
        {"outro boleto confirmado", "UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = 1, NOSSO_NUMERO = 'NN7', "
                                    "SEQUENCIAL_TITULO_PAGAR = (SELECT SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                    "WHERE ID_IMPORTACAO_DDA_ITEM = 1) WHERE ID_IMPORTACAO_DDA_ITEM = 2 AND 0 < ?",
         "outro boleto já está confirmado para o título (Nosso Número NN7)", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The old window goes before its rows are deleted, and each case gets a new one.
        janela.reset();
        // Rows that carry the title's key are deleted before the title itself, so none is left
        // pointing to a missing title.
        executa(QStringLiteral("DELETE FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE OBSERVACAO = ?"), {U("INTEGRAÇÃO DDA")});
        executa(QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
        executa(QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));
        // The part-payment case uses the title's key as the payment's own id, hence 9001.
        executa(QStringLiteral("DELETE FROM KALVE_FIN.PAGAMENTO_TITULO WHERE ID_PAGAMENTO_TITULO = 9001"));
        executa(QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
        titulo(9001, QStringLiteral("1000.00"));
        item({.id = 1, .importacao = 801, .titulo = 9001});
        item({.id = 2, .importacao = 801});
        if (*c.preparo)
            executa(QLatin1String(c.preparo), {9001});
        abre();
        // No comes first, on the same window: it must leave everything as it was, so that Yes then
        // starts from the same state.
        for (const Resposta resposta : {Resposta::Nao, Resposta::Sim}) {
            mensagens.mostradas.clear();
            mensagens.responde(resposta);
            ASSERT_TRUE(grade().alternaMarcacao(linhaDoItem(1), coluna("ATUALIZADO")));
            // The boleto is handed over if there was nothing to ask or if the answer was Yes.
            const bool entregue = !*c.motivo || resposta == Resposta::Sim;
            if (*c.motivo) {
                ASSERT_EQ(mensagens.mostradas.size(), 1u);
                EXPECT_EQ(mensagens.mostradas[0].botoes, Botoes::SimNaoPadraoNao);
                EXPECT_TRUE(mensagens.textos()[0].contains(U("título 9001: ") + U(c.motivo))) << mensagens.textos()[0].toStdString();
            } else {
                EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
                // The answer was queued before it was known to be needed; unused, it would
                // otherwise answer a later question.
                mensagens.respostas.clear();
            }
            // The outcome must agree in three places: the stored item, the title's modality and
            // the grid's check box.
            EXPECT_EQ(estado(1).atualizado, entregue ? 1 : 0);
            EXPECT_EQ(idModalidade(9001) > 0, entregue);
            EXPECT_EQ(grade().valor(linhaDoItem(1), QStringLiteral("ATUALIZADO")).toInt(), entregue ? 1 : 0);
            EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 9001 "
                                              "AND OBSERVACAO = ?"), {U("INTEGRAÇÃO DDA")}) > 0,
                      entregue && c.ocorrencia);
            // Ticking again would untick a boleto already handed over.
            if (entregue)
                break;
        }
    }
}

// The mass buttons ask once, listing every boleto concerned with its reasons: No confirms only
// the others, Yes all of them.
TEST_P(JanelaDDA, MarcarTodasPerguntaUmaVezPelosBoletosQuePodemPagarEmDobro)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    cabecalho(801, 1, 237, dia(0));
    // Item i is linked to title 9000 + i. Titles 9001 and 9003 then get a reason to ask, and 9002
    // stays plain.
    for (int i = 1; i <= 3; ++i) {
        titulo(9000 + i, QStringLiteral("1000.00"));
        item({.id = i, .importacao = 801, .titulo = 9000 + i});
    }
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = DATA_EMISSAO WHERE SEQUENCIAL_TITULO_PAGAR = 9003"));
    abre();
    // Read from the stored items, not from the grid, in the order 1, 2, 3.
    const auto confirmados = [this] {
        QList<int> r;
        for (int i = 1; i <= 3; ++i)
            r << estado(i).atualizado;
        return r;
    };
    // Expects a single question that names 9001 and 9003 with their reasons and leaves 9002 out.
    // Clear mensagens.mostradas before using it again, since it counts the messages shown.
    const auto perguntouPelosDois = [this] {
        ASSERT_EQ(mensagens.mostradas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mensagens.mostradas[0].botoes, Botoes::SimNaoPadraoNao);
        const QString &t = mensagens.textos()[0];
        EXPECT_TRUE(t.contains(U("título 9001: o título já tem cheque solicitado"))) << t.toStdString();
        EXPECT_TRUE(t.contains(U("título 9003: o título já está liquidado"))) << t.toStdString();
        EXPECT_FALSE(t.contains(U("título 9002")));
    };

    mensagens.responde(Resposta::Nao);
    janela->b_SelecionarTodosEtqOV->click();
    perguntouPelosDois();
    // No holds back only the two asked about; 9002 is confirmed all the same.
    EXPECT_EQ(confirmados(), (QList<int>{0, 1, 0}));

    mensagens.mostradas.clear();
    mensagens.responde(Resposta::Sim);
    // Inverting 0, 1, 0 ticks items 1 and 3 and unticks item 2, so the question is again about the
    // same two.
    janela->b_InverterSelecaoEtqOV->click();
    perguntouPelosDois();
    EXPECT_EQ(confirmados(), (QList<int>{1, 0, 1}));
    EXPECT_GT(idModalidade(9001), 0);
    // Unticking takes the modality away again, so idModalidade is back to 0.
    EXPECT_EQ(idModalidade(9002), 0);
}

// A boleto ticked while pending ("Marcar todas" ticks those too) is handed over as it gets its
// title, by the similar-title search or by "Vincular Títulos": the hand-over finds the stored link
// and the occurrence of the difference stays with it. A hand-over the server refuses leaves no
// occurrence and no link behind.
TEST_P(JanelaDDA, BoletoMarcadoPendenteEntregueAoVincularSemOcorrenciaSolta)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    cabecalho(801, 1, 237, dia(0));
    // Ticked but without a title: the state in which the later linking also has to do the
    // hand-over.
    item({.id = 1, .importacao = 801, .valorDoc = QStringLiteral("980.00"), .atualizado = 1});
    titulo(9001, QStringLiteral("1000.00"));   // similar: 20.00 more
    item({.id = 2, .importacao = 801, .vencimento = dia(5), .atualizado = 1});
    titulo(9002, QStringLiteral("1000.00"), 1, 900, dia(5));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (9002, 9002, ?, 100, 100)"),
            {dia(-1)});   // open 900.00: the boleto of 1,000.00 is asked about
    abre();
    // Counts every occurrence of the title, whatever its text, so a stray one would show too.
    const auto ocorrencias = [this](int titulo) {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                        {titulo});
    };

    // F3: the similar title chosen
    vaiParaLinha(linhaDoItem(1));
    instalaGanchoModal([&](QDialog *d) {
        auto *p = qobject_cast<TF_PesquisaTitulosComSimilaridade *>(d);
        if (!p)
            return int(QDialog::Rejected);
        QTimer::singleShot(0, p, [p] {
            QApplication::setActiveWindow(p);
            // No search is typed first: the dialog opens with its lists filled, and 9001 is among
            // the similar titles.
            p->confirma(p->grd_Similares);
        });
        return p->exec();
    });
    grade().pressionaBotao(coluna("CHAVE_TIT"));
    // A difference of value alone is not asked about; it is recorded as an occurrence.
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9001);
    EXPECT_EQ(estado(1).atualizado, 1);
    EXPECT_EQ(ocorrencias(9001), 1);
    // The item must point to that very occurrence, not merely have one stored for its title.
    EXPECT_EQ(estado(1).ocorrencia,
              valor(QStringLiteral("SELECT ID_HISTORICO_OCORRENCIA FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 9001")));
    EXPECT_GT(idModalidade(9001), 0);

    // "Vincular Títulos": asked about the title paid in part, then linked and handed over
    mensagens.responde(Resposta::Sim);   // link the pending?
    mensagens.responde(Resposta::Sim);   // pay a title paid in part?
    janela->btnVincular->click();
    // The question about linking, the question about the part payment and the success message. It
    // is an ASSERT because the lines below read messages 1 and 2 by position.
    ASSERT_EQ(mensagens.textos().size(), 3) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mensagens.textos()[1].contains(U("título 9002: o título já foi pago em parte: em aberto 900,00")));
    EXPECT_EQ(mensagens.textos()[2], U("Títulos Vinculados com Sucesso!"));
    EXPECT_EQ(estado(2).titulo.toLongLong(), 9002);
    EXPECT_EQ(estado(2).atualizado, 1);
    // 900.00 open against a boleto of 1000.00 is a difference, so this link leaves an occurrence
    // as well.
    EXPECT_EQ(ocorrencias(9002), 1);
    EXPECT_GT(idModalidade(9002), 0);

    // a hand-over refused by the server (the title's DDA payment already in a batch)
    item({.id = 3, .importacao = 801, .titulo = 9003, .valorDoc = QStringLiteral("980.00")});
    titulo(9003, QStringLiteral("1000.00"));
    // Builds the refusal: modality 77 of title 9003 comes from a DDA item, and the rows below put
    // that modality into payment batch 5. The boleto's 980.00 against the title's 1000.00 would
    // call for an occurrence, so finding none afterwards means something.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                           "VALOR, ID_IMPORTACAO_DDA_ITEM) VALUES (77, 9003, 1000, 2)"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA) VALUES (5, 1)"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO, "
                           "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (6, 5, 9003, 77)"));
    // Item 3 was stored after the window had listed, so it needs a new search before it has a row.
    janela->B_Localiza->click();
    mensagens.mostradas.clear();
    grade().alternaMarcacao(linhaDoItem(3), coluna("ATUALIZADO"));
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("KALVE-20003"))) << mensagens.textos()[0].toStdString();
    // the routine's sentence alone; the driver's lines around it wait under the details
    EXPECT_FALSE(mensagens.textos()[0].contains(QLatin1Char('\n'))) << mensagens.textos()[0].toStdString();
    EXPECT_TRUE(mensagens.mostradas[0].detalhes.contains(mensagens.textos()[0]));
    // The refusal has to undo the whole hand-over: the tick, the link to the occurrence, the
    // occurrence itself and the transaction, which must not stay open on the shared connection.
    EXPECT_EQ(estado(3).atualizado, 0);
    EXPECT_TRUE(estado(3).ocorrencia.isNull());
    EXPECT_EQ(ocorrencias(9003), 0);
    EXPECT_FALSE(conn().InTransaction());
}

// Needs no rows: the sizes and captions checked here belong to the window and its columns.
TEST_P(JanelaDDA, CabeNaTelaComOBoletoAMarcaEAChaveEAsLegendasInteiras)
{
    abre();
    const QRect tela = janela->screen()->availableGeometry();
    // as large as the screen allows, no larger than its controls need
    EXPECT_LE(janela->width(), qMax(tela.width(), janela->minimumSizeHint().width()));
    EXPECT_LE(janela->height(), qMax(tela.height(), janela->minimumSizeHint().height()));
    // on a screen of 1600 pixels the boleto's band, the check box and the key are in view together
    int largura = 0;
    // Adds up the visible columns from the first to the key, the key included; hidden ones take no
    // room.
    for (int c = 0; c <= coluna("CHAVE_TIT"); ++c)
        if (!grade().visao()->isColumnHidden(c))
            largura += grade().visao()->horizontalHeader()->sectionSize(c);
    // The limit is 1540 pixels, 60 less than the screen's width.
    EXPECT_LE(largura, 1600 - 60);
    const QFontMetrics fm = grade().visao()->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grade().quantidadeColunas(); ++c) {
        if (grade().visao()->isColumnHidden(c))
            continue;
        // A caption may be broken over several lines, so each line is measured alone, in the
        // header's own font, against the column's width.
        for (const QString &l : grade().legendaExibida(c).split(QLatin1Char('\n')))
            EXPECT_LE(fm.horizontalAdvance(l), grade().visao()->horizontalHeader()->sectionSize(c))
                << grade().coluna(c).legenda.toStdString();
    }
    EXPECT_EQ(grade().legendaExibida(coluna("VALOR_DOC")), QStringLiteral("Valor\nDocumento"));
}

// Gives the TEST_P tests above their parameter; without an instantiation GoogleTest would run none
// of them.
KALVE_NOS_DOIS_BANCOS(JanelaDDA);

} // namespace
} // namespace kalve::test
