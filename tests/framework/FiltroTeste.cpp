// The list filter dialog driven with the keyboard as a clerk drives it, and the list window that
// keeps its criteria between uses; the condition it builds is FiltroSQLTeste's.
#include "support/BancoTeste.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/janelas/C_EntryGrid5.h"
#include "framework/janelas/C_FiltroGlobal2.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace kalve;

namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

QString criterioComoTexto(const CriterioFiltro &c)
{
    return QStringList{c.conector, c.campo.toUpper(), c.operador, c.valor1, c.valor2}.join(QLatin1Char('|'));
}
QStringList comoTexto(const QList<CriterioFiltro> &l)
{
    QStringList r;
    for (const CriterioFiltro &c : l)
        r << criterioComoTexto(c);
    return r;
}

// The focused control gets the key, as the keyboard would deliver it.
void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    QTest::keyClick(foco, Qt::Key(k), m);
}
void digita(const QString &texto)
{
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    QTest::keyClicks(foco, texto);
}
// In the drop-down that has the focus, the choice at this position, with Home and Down only.
void escolhe(const QString &opcao)
{
    auto *c = qobject_cast<QComboBox *>(QApplication::focusWidget());
    ASSERT_TRUE(c) << "sem lista com o foco para " << opcao.toStdString();
    const int n = c->findText(opcao, Qt::MatchFixedString);
    ASSERT_GE(n, 0) << opcao.toStdString();
    tecla(Qt::Key_Home);
    for (int i = 0; i < n; ++i)
        tecla(Qt::Key_Down);
    EXPECT_EQ(c->currentText().toUpper(), opcao.toUpper());
}

// A dialog counts as active for Qt while its owner has the focus; the keys must go to the dialog.
bool ativa(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// 1 Carro 100 / 2 CASA 50,50 / 3 Casa azul 250 / 4 Casarão (no value) in group 1;
// 5 Casa outra in group 2, which the list's own parameter keeps out.
class FiltroDaLista : public test::BancoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_FILTRO (ID INTEGER, NOME VARCHAR(40), "
                                      "VALOR NUMERIC(15,2), DATA DATE, GRUPO INTEGER)"));
        executa(QStringLiteral("INSERT INTO KALVE.TESTE_FILTRO VALUES (1, 'Carro', 100, '2024-01-31', 1), "
                               "(2, 'CASA', 50.5, '2024-02-01', 1), (3, 'Casa azul', 250, '2024-02-29', 1), "
                               "(4, ?, NULL, '2024-03-01', 1), (5, 'Casa outra', 10, '2024-02-10', 2)"),
                {U("Casarão")});
        defineData_Base(&conn());
        janela = std::make_unique<TF_EntryGrid5>();
        janela->MainTable->SQL = sqlInicial();
        janela->MainTable->ParamByName(QStringLiteral("GRUPO")).setValue(1);
        // as the bank list: the button is gone, the menu item and its short-cut stay
        janela->B_Filtro->hide();
        janela->reposicionaBotoes();
        janela->resize(640, 360);   // the base alone has no size, and a window without one never shows
        ASSERT_TRUE(ativa(janela.get()));
        ASSERT_TRUE(janela->MainTable->Active());
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        janela.reset();
        defineData_Base(nullptr);
        BancoComSqlTeste::TearDown();
    }
    static QStringList sqlInicial()
    {
        return {QStringLiteral("SELECT T.ID, T.NOME, T.VALOR, T.DATA"),
                QStringLiteral("  FROM (SELECT * FROM KALVE.TESTE_FILTRO WHERE GRUPO = :GRUPO) T"),
                QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                QStringLiteral("ORDER BY T.ID DESC")};
    }
    QList<int> ids()
    {
        db::Query &q = *janela->MainTable;
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << int(q.Fields(0).AsInteger());
        return r;
    }

    // Ctrl+F on the list; acao runs inside the dialog, which it must close. False when no dialog opened.
    bool filtraComCtrlF(const std::function<void(TF_FiltroGlobal2 &)> &acao)
    {
        bool abriu = false;
        instalaGanchoModal([&](QDialog *d) {
            abriu = true;
            auto *f = qobject_cast<TF_FiltroGlobal2 *>(d);
            EXPECT_TRUE(f);
            EXPECT_TRUE(ativa(d));
            if (f)
                acao(*f);
            EXPECT_FALSE(d->isVisible()) << "o filtro ficou aberto";
            d->hide();
            dialogo = d;
            return d->result();
        });
        EXPECT_TRUE(ativa(janela.get()));
        QTest::keyClick(janela.get(), Qt::Key_F, Qt::ControlModifier);
        instalaGanchoModal({});
        return abriu;
    }

    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
    std::unique_ptr<TF_EntryGrid5> janela;
    QPointer<QDialog> dialogo;   // released once the filter ended
};

TEST_P(FiltroDaLista, ctrlFAbreOFiltroQueFiltraAListaEGuardaOsCriteriosParaAProximaVez)
{
    const QStringList umCriterio{QStringLiteral("E|NOME|CONTENDO|Casa|")};
    // typed from scratch: Insert, the field, the operator, the value, Enter
    ASSERT_TRUE(filtraComCtrlF([&](TF_FiltroGlobal2 &f) {
        EXPECT_EQ(f.objectName(), "F_FiltroGlobal2");
        EXPECT_EQ(f.windowTitle(), "Filtro");
        EXPECT_EQ(f.Label_Criterio->text(), U("Critério de Seleção"));
        QAbstractItemModel *m = f.DBCtrlGrid1->model();
        EXPECT_EQ((QStringList{m->headerData(1, Qt::Horizontal).toString(), m->headerData(2, Qt::Horizontal).toString(),
                               m->headerData(3, Qt::Horizontal).toString()}),
                  (QStringList{"Campo", "Operador", "Valor"}));
        EXPECT_EQ(m->rowCount(), 0);
        // as the statement spells them, on either server
        EXPECT_EQ(f.Q_Criterio->opcoes(ModeloCriterios::CAMPO), (QStringList{"ID", "NOME", "VALOR", "DATA"}));
        tecla(Qt::Key_Insert);
        ASSERT_EQ(m->rowCount(), 1);
        EXPECT_EQ(criterioComoTexto(f.Q_Criterio->criterios()[0]), "E|ID|IGUAL||");
        escolhe(janela->MainTable->Fields(1).FieldName);
        tecla(Qt::Key_Tab);
        escolhe(QStringLiteral("CONTENDO"));
        tecla(Qt::Key_Tab);
        digita(QStringLiteral("Casa"));
        tecla(Qt::Key_Return);
    }));
    EXPECT_TRUE(dialogo.isNull());
    EXPECT_EQ(ids(), (QList<int>{4, 3}));   // order and the list's own parameter kept
    EXPECT_EQ(janela->MainTable->SQL.last(), "ORDER BY T.ID DESC");
    EXPECT_EQ(comoTexto(janela->Q_Criterio_Filtro2), umCriterio);
    const QStringList sqlFiltrado = janela->MainTable->SQL;

    // the criteria come back; what Cancel leaves behind is forgotten
    ASSERT_TRUE(filtraComCtrlF([&](TF_FiltroGlobal2 &f) {
        EXPECT_EQ(comoTexto(f.Q_Criterio->criterios()), umCriterio);
        tecla(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(f.Q_Criterio->rowCount(), 0);
        tecla(Qt::Key_Escape);
    }));
    EXPECT_EQ(janela->MainTable->SQL, sqlFiltrado);
    EXPECT_EQ(ids(), (QList<int>{4, 3}));
    EXPECT_EQ(comoTexto(janela->Q_Criterio_Filtro2), umCriterio);

    // every criterion deleted and OK: the condition goes, the order stays
    ASSERT_TRUE(filtraComCtrlF([&](TF_FiltroGlobal2 &f) {
        tecla(Qt::Key_Delete, Qt::ControlModifier);
        f.B_OK->click();
    }));
    EXPECT_EQ(ids(), (QList<int>{4, 3, 2, 1}));
    QStringList semCondicao = sqlInicial();
    semCondicao.removeAll(QStringLiteral("/* Clausula WHERE */"));
    EXPECT_EQ(janela->MainTable->SQL, semCondicao);
    EXPECT_TRUE(janela->Q_Criterio_Filtro2.isEmpty());
    EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(" / ").toStdString();
}

TEST_P(FiltroDaLista, criterioRecusadoMostraOErroEDeixaListaECriteriosComoEstavam)
{
    ASSERT_TRUE(filtraComCtrlF([&](TF_FiltroGlobal2 &f) {
        tecla(Qt::Key_Insert);
        escolhe(janela->MainTable->Fields(1).FieldName);
        tecla(Qt::Key_Tab);
        escolhe(QStringLiteral("INICIADO"));
        tecla(Qt::Key_Tab);
        digita(QStringLiteral("Casa"));
        tecla(Qt::Key_O, Qt::AltModifier);
        // a mnemonic presses its button as a click would, drawn pressed for a moment first
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }));
    }));
    ASSERT_EQ(ids(), (QList<int>{4, 3}));
    const QStringList sqlAntes = janela->MainTable->SQL;
    const QStringList criteriosAntes = comoTexto(janela->Q_Criterio_Filtro2);

    const struct {
        int campo;   // position in the list's fields
        const char *operador, *valor, *mensagem;
    } casos[] = {
        {0, "IGUAL", "abc", "Erro no Critério de Seleção!"},
        {2, "DENTRO", "1,x", "Erro no Critério de Seleção!"},
        {3, "MAIOR", "31/02/2024", "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        msgs.mostradas.clear();
        ASSERT_TRUE(filtraComCtrlF([&](TF_FiltroGlobal2 &f) {
            tecla(Qt::Key_Insert);   // after the saved criterion
            ASSERT_EQ(f.Q_Criterio->rowCount(), 2);
            escolhe(janela->MainTable->Fields(c.campo).FieldName);
            tecla(Qt::Key_Tab);
            escolhe(QLatin1String(c.operador));
            tecla(Qt::Key_Tab);
            digita(QLatin1String(c.valor));
            tecla(Qt::Key_Return);
        }));
        EXPECT_EQ(msgs.textos(), QStringList{U(c.mensagem)});
        ASSERT_FALSE(msgs.mostradas.empty());
        EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(janela->MainTable->SQL, sqlAntes);
        EXPECT_TRUE(janela->MainTable->Active());
        EXPECT_EQ(ids(), (QList<int>{4, 3}));
        EXPECT_EQ(comoTexto(janela->Q_Criterio_Filtro2), criteriosAntes);
        EXPECT_TRUE(dialogo.isNull());
    }
}

KALVE_NOS_DOIS_BANCOS(FiltroDaLista);

// The row rules, in the dialog alone: what each operator does to the values typed before it.
TEST(FiltroLinhas, operadorEsvaziaEFechaOsValoresQueNaoUsa)
{
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
    TF_FiltroGlobal2 f;
    f.Q_Criterio->Campos = QStringList{"CODIGO", "NOME"};
    f.Q_Criterio->CampoDefault = QStringLiteral("CODIGO");
    ASSERT_TRUE(ativa(&f));
    QTableView *g = f.DBCtrlGrid1;
    ModeloCriterios &m = *f.Q_Criterio;

    // Insert adds after the current row, with the defaults; Ctrl+Del asks nothing, also while a
    // value is being typed
    tecla(Qt::Key_Insert);
    escolhe(QStringLiteral("NOME"));
    tecla(Qt::Key_Insert);
    tecla(Qt::Key_Insert);
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(comoTexto(m.criterios()), (QStringList{"E|NOME|IGUAL||", "E|CODIGO|IGUAL||", "E|CODIGO|IGUAL||"}));
    EXPECT_EQ(g->currentIndex().row(), 2);
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    digita(QStringLiteral("x"));
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(comoTexto(m.criterios()), QStringList{"E|NOME|IGUAL||"});
    EXPECT_TRUE(msgs.mostradas.empty());

    auto cursorSobre = [&](int coluna) {
        const QRect r = g->visualRect(m.index(0, coluna));
        QTest::mouseMove(g->viewport(), r.center());
        return g->viewport()->cursor().shape();
    };
    const struct {
        const char *operador;
        const char *valores;   // VALOR1|VALOR2 once the operator's cell is left
        bool abertos[2];
    } casos[] = {
        {"ENTRE", "1|9", {true, true}},    {"MAIOR", "1|", {true, false}}, {"DENTRO", "1|", {true, false}},
        {"CONTENDO", "1|", {true, false}}, {"NULO", "|", {false, false}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operador);
        // both values typed under ENTRE, then the operator chosen in its drop-down
        m.setData(m.index(0, ModeloCriterios::OPERADOR), QStringLiteral("ENTRE"));
        g->setFocus();
        g->setCurrentIndex(m.index(0, ModeloCriterios::VALOR1));
        digita(QStringLiteral("1"));
        tecla(Qt::Key_Tab);
        digita(QStringLiteral("9"));
        g->setCurrentIndex(m.index(0, ModeloCriterios::OPERADOR));
        escolhe(QLatin1String(c.operador));
        tecla(Qt::Key_Tab);
        const CriterioFiltro &linha = m.criterios()[0];
        EXPECT_EQ(linha.operador, QLatin1String(c.operador));
        EXPECT_EQ(linha.valor1 + QLatin1Char('|') + linha.valor2, QLatin1String(c.valores));
        // a closed value takes no typing and shows the "no" cursor
        EXPECT_EQ(g->currentIndex().column(), int(ModeloCriterios::VALOR1));
        digita(QStringLiteral("7"));
        tecla(Qt::Key_Tab);
        digita(QStringLiteral("8"));
        f.terminaEdicao();
        EXPECT_EQ(linha.valor1 == QLatin1String("7"), c.abertos[0]);
        EXPECT_EQ(linha.valor2 == QLatin1String("8"), c.abertos[1]);
        for (int v = 0; v < 2; ++v)
            EXPECT_EQ(cursorSobre(ModeloCriterios::VALOR1 + v), c.abertos[v] ? Qt::ArrowCursor : Qt::ForbiddenCursor)
                << "VALOR" << v + 1;
    }
}

} // namespace
