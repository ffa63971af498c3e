// Cost allocation of a payable title: the page "Distribuição Financeira" of the title window with
// its totals and its line dialog, who may change the lines, the checks before a line is posted,
// the delete warning, and the lines an entry-invoice title takes from its invoice.
#include "payables/PaginaCusto.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/nucleo/CustoTituloPagar.h"
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

// The demo with cost data of the tests' own: budget accounts T.100 (objects 901 to 904 of
// company 1), T.200 (a revenue group) and T.300 (object 904 only); objects 901 to 903 and the
// inactive 905 are the demo user's, 904 is not; accounting accounts T.9 (parent of the others, no
// objects), T.9.1 (901, 902), T.9.2 (901), T.9.3 (904, 905) and T.9.4 (no cost centres).
class CustoTitulo : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        executa(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));
        for (const char *sql : {
                 "INSERT INTO KALVE_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (901, 'OBRA NORTE', 1), "
                 "(902, 'OBRA SUL', 1), (903, 'OBRA LESTE', 1), (904, 'DE OUTRO', 1), (905, 'PARADA', 0)",
                 "INSERT INTO KALVE_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_FUNCIONARIO, CODIGO_OBJETO_CUSTO) VALUES (1, 901), "
                 "(1, 902), (1, 903), (1, 905)",
                 "INSERT INTO KALVE_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, TIPO_GRUPO, TIPO_EMPENHO_FINANCEIRO, ATIVO) VALUES "
                 "('T.100', 'MATERIAL DE OBRA', 'D', 1, 1), ('T.200', 'RECEITA DE OBRA', 'R', 1, 1), "
                 "('T.300', 'DE OUTRO USUARIO', 'D', 1, 1)",
                 "INSERT INTO KALVE_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL) "
                 "VALUES ('T.100', 1, 901, 9101), ('T.100', 1, 902, 9101), ('T.100', 1, 903, 9101), ('T.100', 1, 904, 9101), "
                 "('T.200', 1, 901, 9101), "
                 "('T.300', 1, 904, NULL)",
                 "INSERT INTO KALVE_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, CONTA_PAI, "
                 "POSSUI_CENTRO_CUSTO, TIPO_EMPENHO_FINANCEIRO, TIPO_GRUPO, ATIVA) VALUES "
                 "(9100, 1, 'T.9', 'DESPESAS DE OBRA', NULL, 1, 1, 'D', 1), (9101, 1, 'T.9.1', 'MATERIAIS', 'T.9', 1, 1, 'D', 1), "
                 "(9102, 1, 'T.9.2', 'SERVICOS', 'T.9', 1, 1, 'D', 1), (9103, 1, 'T.9.3', 'DE OUTRO', 'T.9', 1, 1, 'D', 1), "
                 "(9104, 1, 'T.9.4', 'SEM CENTRO', 'T.9', 0, 1, 'D', 1)",
                 "INSERT INTO KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES "
                 "(9101, 901), (9101, 902), (9102, 901), (9103, 904), (9103, 905)",
                 "INSERT INTO KALVE_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (901, 'H901', 'OBRA')",
             })
            executa(QString::fromUtf8(sql));
        chave = valor(QStringLiteral(
                          "SELECT MIN(T.SEQUENCIAL_TITULO_PAGAR) FROM KALVE_FIN.TITULO_PAGAR T\n"
                          " WHERE T.CODIGO_EMPRESA = 1 AND T.DATA_BAIXA IS NULL AND T.ORIGEM = 'D'\n"
                          "   AND T.CODIGO_INDICE = 1 AND T.PEDIDO_CHEQUE = 0 AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL\n"
                          "   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.CUSTO_TITULO_PAGAR C\n"
                          "                    WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                          "   AND T.SEQUENCIAL_ESPECIE_TITULO IN (SELECT SEQUENCIAL_ESPECIE_TITULO\n"
                          "         FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = USUARIO())"))
                    .toLongLong();
        ASSERT_GT(chave, 0);
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR = 1000 WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    void linhaDeCusto(qint64 id, qint64 titulo, const char *v, const char *empenho, const QVariant &objeto,
                      const QVariant &origem = {})
    {
        executa(QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, "
                               "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM) VALUES (?, ?, ?, ?, ?, ?)"),
                {id, titulo, QString::fromLatin1(v), QString::fromLatin1(empenho), objeto, origem});
    }
    int linhasNoServidor(qint64 titulo)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {titulo})
            .toInt();
    }
    // A forecast title, pending: the page's three buttons are enabled in the consultation.
    void previsao() { executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'P', SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave}); }

    // An entry-invoice title of company 1 issued `dias` days from the configuration's date, with an
    // invoice of 2,000.00 whose cost lines are 1,500.00 on T.100/901 and 500.00 on T.100/902.
    qint64 tituloDeNota(int dias)
    {
        const qint64 t = chave;
        executa(QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL, "
                               "DATA_ENTRADA, ORIGEM) SELECT 9001, 1, 2000, DATA_EMISSAO, 'M' FROM KALVE_FIN.TITULO_PAGAR "
                               "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {t});
        executa(QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, "
                               "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 9001, 1500, 'T.100', 901), "
                               "(2, 9001, 500, 'T.100', 902)"));
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 9001 "
                               "WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {t});
        const QDate emissao = valor(QStringLiteral("SELECT DATA_EMISSAO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {t})
                                  .toDate();
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET DATA_SISTEMA_CUSTO_NE = ?"), {emissao.addDays(-dias)});
        return t;
    }
    // The title's stored lines as "value in cents/account/object", by object.
    QStringList linhasDoTitulo(qint64 titulo)
    {
        QSqlQuery q(conn().database());
        q.prepare(QStringLiteral("SELECT VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO FROM KALVE_FIN.CUSTO_TITULO_PAGAR "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR = ? ORDER BY CODIGO_OBJETO_CUSTO"));
        q.addBindValue(titulo);
        EXPECT_TRUE(q.exec());
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1/%2/%3").arg(qRound64(q.value(0).toDouble() * 100)).arg(q.value(1).toString(), q.value(2).toString());
        return r;
    }

    // Opens the title as the DDA window does and runs acao inside it; dialogo runs inside the line
    // dialog whenever that opens. Both must close their window.
    void consulta(const std::function<void(TF_Titulo_Pagar_Detalhe &, PaginaCusto &)> &acao,
                  const std::function<void(TF_Titulo_Pagar_Detalhe_Custo &)> &dialogo = {})
    {
        bool abriu = false;
        instalaGanchoModal([&](QDialog *d) {
            if (auto *c = qobject_cast<TF_Titulo_Pagar_Detalhe_Custo *>(d)) {
                ++dialogosAbertos;
                d->show();
                QApplication::setActiveWindow(d);
                if (dialogo)
                    dialogo(*c);
                EXPECT_FALSE(d->isVisible()) << "o diálogo ficou aberto";
                d->hide();
                return d->result();
            }
            auto *janela = qobject_cast<TF_Titulo_Pagar_Detalhe *>(d);
            if (!janela)
                return int(QDialog::Rejected);
            abriu = true;
            d->show();
            QApplication::setActiveWindow(d);
            auto *pagina = dynamic_cast<PaginaCusto *>(janela->pagina(janela->TabSheet2));
            EXPECT_TRUE(pagina);
            if (pagina)
                acao(*janela, *pagina);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
            d->hide();
            return d->result();
        });
        abreTituloParaConsulta(nullptr, 1, chave);
        instalaGanchoModal({});
        EXPECT_TRUE(abriu);
    }
    static void selecionaCusto(TF_Titulo_Pagar_Detalhe &j) { j.PageControl1->setCurrentWidget(j.TabSheet2); }

    qint64 chave = 0;
    int dialogosAbertos = 0;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
};

// A title of 1,000.00 with lines of 600.00 and 300.00 shows 900.00 distributed and 100.00 to
// distribute, and a new line proposes the 100.00; a title without lines shows its value to
// distribute. A new line saved through the dialog (after "Cadastre um empenho válido!" for an empty
// account) leaves nothing to distribute.
TEST_P(CustoTitulo, totaisENovaLinhaPropoeOQueFalta)
{
    consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
        selecionaCusto(j);
        EXPECT_EQ(p.edtDistribuido->text(), QString());
        EXPECT_EQ(p.edtADistribuir->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 0);
    });

    previsao();
    linhaDeCusto(801, chave, "600.00", "T.100", 901);
    linhaDeCusto(802, chave, "300.00", "T.100", 902);
    msgs.responde(Resposta::Ok);   // "Cadastre um empenho válido!"
    consulta(
        [&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
            selecionaCusto(j);
            EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 2);
            EXPECT_EQ(p.grdCusto->textoCelula(0, 0), QStringLiteral("600,00"));
            EXPECT_EQ(p.grdCusto->textoCelula(0, 1), QStringLiteral("(901) OBRA NORTE"));
            EXPECT_EQ(p.grdCusto->textoCelula(0, 2), QStringLiteral("(T.100) MATERIAL DE OBRA"));
            EXPECT_EQ(p.edtDistribuido->text(), QStringLiteral("900,00"));
            EXPECT_EQ(p.edtADistribuir->text(), QStringLiteral("100,00"));
            for (QToolButton *b : {p.B_AdicionaCusto, p.B_ModificaCusto, p.B_ExcluiCusto})
                EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
            p.B_AdicionaCusto->click();
            EXPECT_EQ(p.edtDistribuido->text(), QStringLiteral("1.000,00"));
            EXPECT_EQ(p.edtADistribuir->text(), QStringLiteral("0,00"));
            EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 3);
        },
        [&](TF_Titulo_Pagar_Detalhe_Custo &d) {
            EXPECT_EQ(d.windowTitle(), U("Distribuição Financeira"));
            EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("VALOR")).AsDecimal(), Decimal(100));
            EXPECT_EQ(d.edtADistribuir->text(), QStringLiteral("100,00"));
            EXPECT_TRUE(d.pnlHistorico->isVisible()) << "the demo's accounting parameter shows the history";
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.edtEmpenho->hasFocus());
            QTest::keyClicks(d.edtEmpenho, QStringLiteral("T.100"));
            d.edtObjetoCusto->setFocus();
            EXPECT_EQ(d.edtDescricaoEmpenho->text(), QStringLiteral("(T.100) MATERIAL DE OBRA"));
            QTest::keyClicks(d.edtObjetoCusto, QStringLiteral("903"));
            d.edmObservacao->setFocus();
            d.B_Grava->click();
        });
    EXPECT_EQ(msgs.textos().mid(0, 1), QStringList{U("Cadastre um empenho válido!")});
    EXPECT_EQ(dialogosAbertos, 1);
    EXPECT_EQ(linhasDoTitulo(chave), (QStringList{QStringLiteral("60000/T.100/901"), QStringLiteral("30000/T.100/902"),
                                                  QStringLiteral("10000/T.100/903")}));
}

// The first "A&diciona" on a title in browse state only puts the title into edit: no dialog opens.
TEST_P(CustoTitulo, adicionaComTituloEmNavegacaoSoPoeEmEdicao)
{
    previsao();
    consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
        selecionaCusto(j);
        j.MainTable->Cancel();
        ASSERT_EQ(j.MainTable->State(), db::EstadoDataset::Navegando);
        p.B_AdicionaCusto->click();
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        EXPECT_EQ(dialogosAbertos, 0);
        // a screenshot for whoever looks at the page
        if (!qEnvironmentVariableIsEmpty("KALVE_TELA"))
            j.grab().save(qEnvironmentVariable("KALVE_TELA"));
    });
}

// The page shows what the configuration's chart names: the allocation table and "Conta Contábil"
// under the unified chart, "Empenho" without the table otherwise.
TEST_P(CustoTitulo, planoUnificadoMostraTabelaEContaContabil)
{
    executa(QStringLiteral("INSERT INTO KALVE_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (7, 'RATEIO OBRAS')"));
    for (int unificado : {0, 1}) {
        SCOPED_TRACE(unificado);
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET PLANO_CONTAS_UNIFICADO = ?"), {unificado});
        consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
            selecionaCusto(j);
            EXPECT_EQ(p.gbTabela->isVisible(), unificado == 1);
            EXPECT_EQ(p.grdCusto->legendaExibida(2), unificado ? U("Conta Contábil") : U("Empenho"));
            if (unificado) {
                p.edtTabela->setReadOnly(false);
                p.edtTabela->setFocus();
                QTest::keyClicks(p.edtTabela, QStringLiteral("7"));
                QTest::keyClick(p.edtTabela, Qt::Key_Return);
                EXPECT_EQ(p.edtDescricaoTabela->text(), QStringLiteral("RATEIO OBRAS"));
            }
        });
    }
}

// An invoice title issued on or after the configuration's date takes its invoice's lines when
// the page is selected, in proportion to its value; one issued before takes none.
TEST_P(CustoTitulo, paginaDoTituloDeNotaGeraSuasLinhasDesdeAData)
{
    for (int dias : {0, -1}) {
        SCOPED_TRACE(dias);
        executa(QStringLiteral("DELETE FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
        executa(QStringLiteral("DELETE FROM KALVE_MAT.NOTA_ENTRADA_CUSTO"));
        executa(QStringLiteral("DELETE FROM KALVE_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
        const qint64 t = tituloDeNota(dias);
        const bool gera = dias >= 0;
        consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
            EXPECT_EQ(linhasNoServidor(t), 0);
            selecionaCusto(j);
            EXPECT_FALSE(conn().InTransaction());
            EXPECT_EQ(p.grdCusto->quantidadeLinhas(), gera ? 2 : 0);
            EXPECT_EQ(p.edtADistribuir->text(), gera ? QStringLiteral("0,00") : QStringLiteral("1.000,00"));
        });
        const QStringList esperadas = gera ? QStringList{QStringLiteral("75000/T.100/901"), QStringLiteral("25000/T.100/902")}
                                           : QStringList();
        EXPECT_EQ(linhasDoTitulo(t), esperadas);
    }
}

// The demo's titles as the DDA window opens them: 4 with part of its value to distribute, 31 with
// all of it distributed, 7 taking its invoice's lines when the page is selected.
TEST_P(CustoTitulo, titulosDaDemonstracao)
{
    const struct Caso {
        qint64 chave;
        int linhas;
        bool faltaAlgo;
    } casos[] = {{4, 2, true}, {31, 2, false}, {7, 2, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        chave = c.chave;
        consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
            selecionaCusto(j);
            EXPECT_EQ(p.grdCusto->quantidadeLinhas(), c.linhas);
            EXPECT_EQ(p.edtADistribuir->text() != QStringLiteral("0,00"), c.faltaAlgo) << p.edtADistribuir->text().toStdString();
        });
    }
    EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(QLatin1Char('|')).toStdString();
}

// Saving an invoice title that has no lines yet generates them after the save's commit, from the
// value stored; the save's transaction never holds the generation's.
TEST_P(CustoTitulo, gravarTituloDeNotaGeraAsLinhasDepoisDoCommit)
{
    const qint64 t = tituloDeNota(0);
    msgs.responde(Resposta::Sim);
    consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &) {
        j.MainTable->FieldByName(QStringLiteral("VALOR")).setAsDecimal(Decimal(400));
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_FALSE(j.isVisible());
        EXPECT_FALSE(conn().InTransaction());
    });
    EXPECT_EQ(linhasDoTitulo(t), (QStringList{QStringLiteral("30000/T.100/901"), QStringLiteral("10000/T.100/902")}));
}

// A user without PERMITE_EXCLUIR_DISTRIB_FIN who double-clicks a line is told so and no dialog
// opens; with the right, the double click does what "M&odifica" does, and nothing while it is
// disabled.
TEST_P(CustoTitulo, duploCliquePedePermissaoDeAlterar)
{
    linhaDeCusto(801, chave, "600.00", "T.100", 901);
    const struct Caso {
        int permite;
        bool previsao;
        int dialogos;
        QStringList mensagens;
    } casos[] = {
        {0, true, 0, {U("Usuário não possui permissão para alterar a Distribuição Financeira !")}},
        {1, false, 0, {}},
        {1, true, 1, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.permite * 10 + c.previsao);
        executa(QStringLiteral("UPDATE KALVE_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = ? WHERE CODIGO_FUNCIONARIO = 1"), {c.permite});
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {c.previsao ? QStringLiteral("P") : QStringLiteral("D"), chave});
        msgs.mostradas.clear();
        dialogosAbertos = 0;
        consulta(
            [&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
                selecionaCusto(j);
                EXPECT_EQ(p.B_ModificaCusto->isEnabled(), c.previsao);
                QTableView *v = p.grdCusto->visao();
                ASSERT_TRUE(v->isEnabled());
                const QRect r = v->visualRect(v->model()->index(0, 1));
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
                QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
            },
            [&](TF_Titulo_Pagar_Detalhe_Custo &d) {
                EXPECT_EQ(d.edtEmpenho->text(), QStringLiteral("T.100"));
                d.B_Sair->click();
            });
        EXPECT_EQ(dialogosAbertos, c.dialogos);
        QStringList avisos;
        for (const auto &m : msgs.mostradas)
            if (m.tipo == TipoMensagem::Informacao)
                avisos << m.texto;
        EXPECT_EQ(avisos, c.mensagens);
    }
}

// Deleting a line asks, deletes and says what is left to distribute: the amount while lines
// remain, the title's whole value once none does. An invoice title with its own allocation keeps
// its lines.
TEST_P(CustoTitulo, excluirAvisaOQueFaltaDistribuir)
{
    previsao();
    linhaDeCusto(801, chave, "600.00", "T.100", 901);
    linhaDeCusto(802, chave, "300.00", "T.100", 902);
    for (int i = 0; i < 2; ++i) {
        msgs.responde(Resposta::Sim);
        msgs.responde(Resposta::Ok);
    }
    consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
        selecionaCusto(j);
        p.B_ExcluiCusto->click();
        EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 1);
        p.B_ExcluiCusto->click();
        EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 0);
    });
    EXPECT_EQ(msgs.textos(), (QStringList{U("Deseja excluir registro?"),
                                          U("Atenção! Faltam 700,00 a serem distribuídos na apuração dos custos!!!"),
                                          U("Deseja excluir registro?"),
                                          U("Atenção! Faltam 1.000,00 a serem distribuídos na apuração dos custos!!!")}));
    EXPECT_EQ(linhasNoServidor(chave), 0);

    // the invoice's title: refused, and the line stays
    const qint64 t = tituloDeNota(0);
    msgs.mostradas.clear();
    msgs.responde(Resposta::Sim);
    consulta([&](TF_Titulo_Pagar_Detalhe &j, PaginaCusto &p) {
        selecionaCusto(j);
        ASSERT_EQ(p.grdCusto->quantidadeLinhas(), 2);
        p.B_ExcluiCusto->setEnabled(true);
        p.B_ExcluiCusto->click();
        EXPECT_EQ(p.grdCusto->quantidadeLinhas(), 2);
    });
    EXPECT_TRUE(msgs.textos().contains(U("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                                         "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!")))
        << msgs.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhasNoServidor(t), 2);
}

// ---------------------------------------------------------------- the rules without the window

class CustoSemJanela : public CustoTitulo {
protected:
    // The title read as the DDA window reads it, and its cost rules.
    struct Titulo {
        TF_Titulo_Pagar lista;
        VisaoCusto visao;
        std::unique_ptr<CustoTituloPagar> custo;
        Titulo(db::Connection &conn, qint64 chave, Mensagens &m) : lista(conn)
        {
            EXPECT_TRUE(lista.abre(1, chave));
            custo = std::make_unique<CustoTituloPagar>(lista.Q_TituloPagar, conn, m, visao);
            custo->leConfiguracao();
            custo->abreLinhas();
        }
    };
};

// The approval workflow asks ALTERAR_DISTRIBUICAO for an approved or seen title not of a forecast;
// PERMITE_EXCLUIR_DISTRIB_FIN is asked always. The action is named in the message.
TEST_P(CustoSemJanela, permissaoDeDistribuicao)
{
    const QString sem = U("Usuário não possui permissão para %1 a Distribuição Financeira !");
    const QString aprovados = U("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !");
    const struct Caso {
        int permite, aprovacao;
        const char *situacao, *origem;
        int alterar, acao;
        QString mensagem;
    } casos[] = {
        {0, 0, "N", "D", 1, CustoTituloPagar::Adicionar, sem.arg(QStringLiteral("adicionar"))},
        {0, 1, "A", "D", 1, CustoTituloPagar::Excluir, sem.arg(QStringLiteral("excluir"))},
        {1, 0, "A", "D", 0, CustoTituloPagar::Alterar, {}},
        {1, 1, "A", "D", 0, CustoTituloPagar::Alterar, aprovados.arg(QStringLiteral("alterar"))},
        {1, 1, "V", "D", 0, CustoTituloPagar::Adicionar, aprovados.arg(QStringLiteral("adicionar"))},
        {1, 1, "A", "P", 0, CustoTituloPagar::Alterar, {}},
        {1, 1, "N", "D", 0, CustoTituloPagar::Alterar, {}},
        {1, 1, "A", "D", 1, CustoTituloPagar::Excluir, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString() + " " + c.situacao + c.origem);
        executa(QStringLiteral("UPDATE KALVE_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = ?, ALTERAR_DISTRIBUICAO = ? "
                               "WHERE CODIGO_FUNCIONARIO = 1"),
                {c.permite, c.alterar});
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET APROVACAO_PAGAMENTO = ?"), {c.aprovacao});
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = ?, ORIGEM = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {QLatin1String(c.situacao), QLatin1String(c.origem), chave});
        msgs.mostradas.clear();
        Titulo t(conn(), chave, msgs);
        bool permitido = false;
        try {
            permitido = t.custo->PermissaoDistribuicao(c.acao);
        } catch (const EAbort &) {
        }
        EXPECT_EQ(permitido, c.mensagem.isEmpty());
        EXPECT_EQ(msgs.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
}

// Each check before a line is posted, in its order, with its message and its kind; a line that
// passes them is posted with the history's key, and without an object on an account without cost
// centres.
TEST_P(CustoSemJanela, antesDeGravarRecusaComAMensagem)
{
    enum Tipo { Aviso, Erro, Info, Passa };
    const struct Caso {
        int unificado;
        const char *metodo;
        const char *conta;
        QVariant objeto;
        const char *antes;
        Tipo tipo;
        const char *mensagem;
    } casos[] = {
        {0, "METODO_A", "T.300", 904, nullptr, Aviso, "Empenho Inexistente ou não permitido para o usuário!"},
        {0, "METODO_A", "T.100", 904, nullptr, Aviso, "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {0, "METODO_A", "T.100", QVariant(), nullptr, Aviso, "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {0, "METODO_C", "T.100", 904, nullptr, Aviso, "Objeto Custo não cadastrado ou não permitido para o usuário!"},
        {0, "METODO_A", "T.200", 901, nullptr, Erro,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {0, "METODO_A", "T.100", 901,
         "INSERT INTO KALVE_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) "
         "SELECT 1, 'T.100', 9999 FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1",
         Info, "O prazo de vencimento deve ser maior que 9999 dias!"},
        {0, "METODO_A", "T.100", 901,
         "INSERT INTO KALVE_FIN.LIBERACAO_VENCIMENTO_PAGAR (ID_LIBERACAO_VENCIMENTO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
         "NUMERO_TITULO, USUARIO_LIBERADO, DATA_VENCIMENTO) SELECT 901, 1, CODIGO_FORNECEDOR, NUMERO_TITULO, USUARIO(), "
         "DATA_VENCIMENTO FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1",
         Passa, nullptr},
        {1, "METODO_A", "T.9.3", 904, nullptr, Aviso, "Conta Contábil Inexistente ou não permitida para o usuário!"},
        {1, "METODO_A", "T.9.1", 903, nullptr, Aviso,
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de "
         "Contas Unificado, aba Objeto Custo!"},
        {1, "METODO_C", "T.9.1", 903, nullptr, Aviso, "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
        {1, "METODO_A", "T.9.2", 902, nullptr, Erro,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {1, "METODO_A", "T.9", QVariant(), nullptr, Erro,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "},
        {1, "METODO_A", "T.9.4", 901, nullptr, Passa, nullptr},
    };
    // the minimum period's case stays for the release's, which passes it
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.conta) + " " + c.objeto.toString().toStdString() + " " + c.metodo);
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET PLANO_CONTAS_UNIFICADO = ?, CALCULO_FATURAMENTO = ?"),
                {c.unificado, QLatin1String(c.metodo)});
        if (c.antes)
            executa(QString::fromUtf8(c.antes).arg(chave));
        msgs.mostradas.clear();
        Titulo t(conn(), chave, msgs);
        db::Query &q = t.custo->Q_Custo_Titulo_Pagar;
        q.Insert();
        q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(QLatin1String(c.conta));
        q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(c.objeto);
        q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).setAsString(QStringLiteral("H901"));
        bool postou = false;
        try {
            q.Post();
            postou = true;
        } catch (const EAbort &) {
        }
        EXPECT_EQ(postou, c.tipo == Passa);
        if (c.tipo == Passa) {
            EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(q.FieldByName(QStringLiteral("ID_HISTORICO")).AsInteger(), 901);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull(), QLatin1String(c.conta) == QLatin1String("T.9.4"));
            q.CancelUpdates();
            continue;
        }
        q.Cancel();
        ASSERT_EQ(msgs.mostradas.size(), 1u) << msgs.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.mostradas[0].texto, U(c.mensagem));
        const TipoMensagem tipo = c.tipo == Erro ? TipoMensagem::Erro : c.tipo == Info ? TipoMensagem::Informacao : TipoMensagem::Aviso;
        EXPECT_EQ(int(msgs.mostradas[0].tipo), int(tipo));
    }
    // an invoice title with its own allocation takes no new line
    const qint64 n = tituloDeNota(0);
    executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET PLANO_CONTAS_UNIFICADO = 0, CALCULO_FATURAMENTO = 'METODO_A'"));
    executa(QStringLiteral("DELETE FROM KALVE_FIN.PARAMETROS_EMPENHO"));
    msgs.mostradas.clear();
    Titulo t(conn(), n, msgs);
    db::Query &q = t.custo->Q_Custo_Titulo_Pagar;
    q.Insert();
    q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(QStringLiteral("T.100"));
    q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(901);
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(msgs.textos(), QStringList{U("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados "
                                           "de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!")});
    q.Cancel();
}

KALVE_NOS_DOIS_BANCOS(CustoTitulo);
KALVE_NOS_DOIS_BANCOS(CustoSemJanela);

} // namespace
} // namespace kalve::test
