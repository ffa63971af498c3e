// The title window's read-only pages on the demo titles, opened as the DDA window opens them:
// which pages show for which title, what they list once selected (and not before), the invoice
// page's caption and " &Anexos", the conversion's title in bold navy, the favoured party's mask.
#include "payables/PaginasInformativas.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/grade/ModeloGrade.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

// The cells of a grid as it shows them, a row a line.
QStringList celulas(Grade *g)
{
    QStringList r;
    for (int l = 0; l < g->quantidadeLinhas(); ++l) {
        QStringList c;
        for (int i = 0; i < g->quantidadeColunas(); ++i)
            c << g->textoCelula(l, i);
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

class PaginasInformativas : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        executa(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    // The title's window, as "&Título" opens it, with `acao` run inside; Escape closes it after.
    // Any other modal window opened meanwhile goes to `outraJanela`.
    void consulta(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        bool abriu = false;
        instalaGanchoModal([&](QDialog *d) {
            auto *janela = qobject_cast<TF_Titulo_Pagar_Detalhe *>(d);
            if (!janela)
                return outraJanela ? outraJanela(d) : int(QDialog::Rejected);
            abriu = true;
            d->show();
            QApplication::setActiveWindow(d);
            acao(*janela);
            QTest::keyClick(d, Qt::Key_Escape);
            d->hide();
            return d->result();
        });
        abreTituloParaConsulta(nullptr, 1, chave);
        instalaGanchoModal({});
        EXPECT_TRUE(abriu) << chave;
    }

    static bool visivel(TF_Titulo_Pagar_Detalhe &j, QWidget *aba) { return j.PageControl1->isTabVisible(j.PageControl1->indexOf(aba)); }
    template <typename P>
    static P &pagina(TF_Titulo_Pagar_Detalhe &j, QWidget *aba)
    {
        auto *p = dynamic_cast<P *>(j.pagina(aba));
        EXPECT_NE(p, nullptr);
        return *p;
    }

    std::function<int(QDialog *)> outraJanela;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
};

// Which information pages each demo title shows: the invoice page for invoice, contract and
// advance titles, captioned "Compensação" for the advance; the conversion only with one; the
// titles paid with an advance and the cancelled electronic payments only when there are some.
TEST_P(PaginasInformativas, cadaTituloMostraAsSuasPaginas)
{
    const struct {
        qint64 chave;
        const char *legenda;   // of the invoice page; empty: hidden
        bool conversao, adiantamentos, pagFor;
    } casos[] = {
        {4, "", false, false, false},
        {7, "Nota Entrada", false, false, false},
        {10, "", true, false, false},
        {28, "Compensação", false, false, false},
        {40, "", false, true, true},
        {49, "", true, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        consulta(c.chave, [&](TF_Titulo_Pagar_Detalhe &j) {
            EXPECT_EQ(visivel(j, j.TabSheet6), *c.legenda != 0);
            if (*c.legenda) {
                EXPECT_EQ(j.PageControl1->tabText(j.PageControl1->indexOf(j.TabSheet6)), U(c.legenda));
            }
            EXPECT_EQ(visivel(j, j.tbs_Conversao), c.conversao);
            EXPECT_EQ(visivel(j, j.tabTitulosAdiantamento), c.adiantamentos);
            EXPECT_EQ(visivel(j, j.TabSheet7), c.pagFor);
            EXPECT_TRUE(visivel(j, j.tbHistoricoCancelamentoBaixa));
            // nothing read before a page is shown
            EXPECT_FALSE(pagina<PaginaNotaEntrada>(j, j.TabSheet6).dados().Q_NotaEntrada.Active());
            EXPECT_FALSE(pagina<PaginaConversao>(j, j.tbs_Conversao).dados().Q_ConversaoOrigem.Active());
        });
    }
}

// An invoice title lists its own invoice with the orders it delivered and the cattle settlement's
// invoice; " &Anexos" opens the attachments of the invoice on the current row. The advance shows
// its totals and the title settled with it; without invoices the button stays disabled.
TEST_P(PaginasInformativas, notasEntradaECompensacao)
{
    executa(QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
                           "NOME_ARQUIVO) VALUES (1, 2801, 'GTA', 'gta.pdf')"));
    QStringList anexos;
    outraJanela = [&](QDialog *d) {
        if (auto *g = d->findChild<Grade *>(QStringLiteral("grdAnexos")))
            anexos = celulas(g);
        return int(QDialog::Rejected);
    };
    consulta(7, [&](TF_Titulo_Pagar_Detalhe &j) {
        auto &p = pagina<PaginaNotaEntrada>(j, j.TabSheet6);
        j.PageControl1->setCurrentWidget(j.TabSheet6);
        EXPECT_FALSE(p.pnlTotaisCompensacao->isVisible());
        EXPECT_FALSE(p.gbTipoBaixa->isVisible());
        const QStringList linhas = celulas(p.grdNotaEntrada);
        ASSERT_EQ(linhas.size(), 2) << linhas.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("|45010, 45022"))) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("92801|NFP|1|"))) << linhas[1].toStdString();
        EXPECT_TRUE(linhas[1].contains(U("|210 - GADO BOVINO|18.500,00|18.500,00|5.000,00|2807 - "))) << linhas[1].toStdString();
        EXPECT_TRUE(p.grdNotaEntrada->visao()->isEnabled());
        ASSERT_TRUE(p.btnAnexos->isEnabled());
        EXPECT_EQ(p.btnAnexos->text(), QStringLiteral(" &Anexos"));
        p.grdNotaEntrada->visao()->selectRow(1);
        QTest::mouseClick(p.btnAnexos, Qt::LeftButton);
    });
    EXPECT_EQ(anexos, QStringList{QStringLiteral("GTA|gta.pdf")});

    const QString totais = valor(QStringLiteral("SELECT CAST(ROUND(VALOR * 100, 0) AS BIGINT) FROM KALVE_FIN.TITULO_PAGAR "
                                                "WHERE SEQUENCIAL_TITULO_PAGAR = 28")).toString();
    consulta(28, [&](TF_Titulo_Pagar_Detalhe &j) {
        auto &p = pagina<PaginaNotaEntrada>(j, j.TabSheet6);
        j.PageControl1->setCurrentWidget(j.TabSheet6);
        EXPECT_TRUE(p.pnlTotaisCompensacao->isVisible());
        EXPECT_TRUE(p.gbTipoBaixa->isVisible());
        EXPECT_EQ(p.gbNotaEntrada->height(), 132);
        EXPECT_EQ(p.grdNotaEntrada->quantidadeLinhas(), 1);
        EXPECT_TRUE(p.btnAnexos->isEnabled());
        // the value, compensated (its due date and title 40), reimbursed and the balance add up
        Decimal soma[4];
        const char *campos[] = {"edtVALOR_ADIANTAMENTO", "edtT_COMPENSADO", "edtT_RESARCIDO", "edtSALDO"};
        for (int i = 0; i < 4; ++i) {
            auto *e = p.pnlTotaisCompensacao->findChild<QLineEdit *>(QLatin1String(campos[i]));
            ASSERT_NE(e, nullptr);
            soma[i] = *Decimal::parse(e->text().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        }
        EXPECT_EQ(soma[0], Decimal::deCentavos(totais.toLongLong()));
        EXPECT_GT(soma[1], Decimal(0));
        EXPECT_GT(soma[2], Decimal(0));
        EXPECT_EQ(soma[0] - soma[1] - soma[2], soma[3]);
        const QStringList baixas = celulas(p.grdTipoBaixa);
        ASSERT_EQ(baixas.size(), 1);
        EXPECT_TRUE(baixas[0].startsWith(QStringLiteral("40|"))) << baixas[0].toStdString();
    });

    executa(QStringLiteral("DELETE FROM KALVE_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 28"));
    consulta(28, [&](TF_Titulo_Pagar_Detalhe &j) {
        auto &p = pagina<PaginaNotaEntrada>(j, j.TabSheet6);
        j.PageControl1->setCurrentWidget(j.TabSheet6);
        EXPECT_EQ(p.grdNotaEntrada->quantidadeLinhas(), 0);
        EXPECT_FALSE(p.btnAnexos->isEnabled());
    });
}

// The conversion's header and both grids; the title on screen is bold navy in either grid.
TEST_P(PaginasInformativas, conversaoDestacaOTituloMostrado)
{
    for (qint64 chave : {10, 49}) {
        SCOPED_TRACE(chave);
        consulta(chave, [&](TF_Titulo_Pagar_Detalhe &j) {
            auto &p = pagina<PaginaConversao>(j, j.tbs_Conversao);
            j.PageControl1->setCurrentWidget(j.tbs_Conversao);
            EXPECT_EQ(p.edtNumeroConversao->text(), QStringLiteral("2800"));
            EXPECT_FALSE(p.edtValorConversao->text().isEmpty());
            ASSERT_EQ(p.grdConversaoOrigem->quantidadeLinhas(), 2);
            ASSERT_EQ(p.grdConversaoDestino->quantidadeLinhas(), 1);
            for (Grade *g : {p.grdConversaoOrigem, p.grdConversaoDestino})
                for (int l = 0; l < g->quantidadeLinhas(); ++l) {
                    const bool mostrado = g->valor(l, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toLongLong() == chave;
                    const QModelIndex i = g->modelo()->index(l, 0);
                    EXPECT_EQ(i.data(Qt::FontRole).value<QFont>().bold(), mostrado) << l;
                    EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>(), mostrado ? QColor(Qt::darkBlue) : QColor()) << l;
                }
            EXPECT_EQ(p.grdConversaoOrigem->textoCelula(0, 0), QStringLiteral("10"));
            EXPECT_EQ(p.grdConversaoOrigem->textoCelula(1, 0), QStringLiteral("13"));
            EXPECT_EQ(p.grdConversaoDestino->textoCelula(0, 0), QStringLiteral("49"));
        });
    }
}

// Title 40: the advance that paid it, its cancelled electronic payment and cancelled settlement.
TEST_P(PaginasInformativas, adiantamentosECancelamentosDoTitulo)
{
    consulta(40, [&](TF_Titulo_Pagar_Detalhe &j) {
        const std::pair<QWidget *, const char *> paginas[] = {
            {j.tabTitulosAdiantamento, "28|"},
            {j.TabSheet7, "40|2800|"},
            {j.tbHistoricoCancelamentoBaixa, ""},
        };
        for (const auto &[aba, inicio] : paginas) {
            auto &p = pagina<PaginaListaInformativa>(j, aba);
            EXPECT_FALSE(p.dados().Q.Active());
            j.PageControl1->setCurrentWidget(aba);
            const QStringList linhas = celulas(p.grade);
            ASSERT_EQ(linhas.size(), 1) << aba->objectName().toStdString();
            EXPECT_TRUE(linhas[0].startsWith(QLatin1String(inicio))) << linhas[0].toStdString();
            EXPECT_TRUE(p.grade->visao()->isEnabled());
        }
        EXPECT_EQ(pagina<PaginaListaInformativa>(j, j.TabSheet7).grade->textoCelula(0, 4), QStringLiteral("Rejeitado"));
        EXPECT_EQ(pagina<PaginaListaInformativa>(j, j.tbHistoricoCancelamentoBaixa).grade->textoCelula(0, 1), QStringLiteral("KALVE"));
    });
}

// Each selection of "Favorecido" captions the tax number by the kind of the favoured party's
// account and masks it with the configured mask of that kind.
TEST_P(PaginasInformativas, favorecidoComAMascaraDoTipoDePessoa)
{
    const QString cnpj = valor(QStringLiteral("SELECT CGC FROM KALVE_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 102")).toString();
    ASSERT_EQ(cnpj.size(), 18) << cnpj.toStdString();   // registered formatted
    const QString digitos = QString(cnpj).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const struct {
        const char *tipo;
        QString cgc;   // as registered
        const char *rotulo, *mascara;
        bool confereTexto;
    } casos[] = {
        {"J", cnpj, "CNPJ", "00.000.000/0000-00;_", true},
        {"J", digitos, "CNPJ", "00.000.000/0000-00;_", true},
        {"F", cnpj, "CPF", "000.000.000-00;_", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo + (QLatin1Char(' ') + c.cgc).toStdString());
        executa(QStringLiteral("UPDATE KALVE_FIN.CONTA_CORRENTE_ENTIDADE SET TIPO_PESSOA = ? WHERE ID_CONTA_CORRENTE_ENTIDADE = 100"),
                {QLatin1String(c.tipo)});
        executa(QStringLiteral("UPDATE KALVE_MAT.FORNECEDOR SET CGC = ? WHERE CODIGO_FORNECEDOR = 102"), {c.cgc});
        consulta(31, [&](TF_Titulo_Pagar_Detalhe &j) {
            j.PageControl1->setCurrentWidget(j.tbFavorecido);
            EXPECT_EQ(j.lblCnpjFavorecido->text(), QLatin1String(c.rotulo));
            EXPECT_EQ(j.edtCnpjFavorecido->inputMask(), QLatin1String(c.mascara));
            if (c.confereTexto) {
                EXPECT_EQ(j.edtCnpjFavorecido->displayText(), cnpj);
            }
            // away and back: the rule runs again
            j.lblCnpjFavorecido->clear();
            j.PageControl1->setCurrentWidget(j.TabSheet1);
            j.PageControl1->setCurrentWidget(j.tbFavorecido);
            EXPECT_EQ(j.lblCnpjFavorecido->text(), QLatin1String(c.rotulo));
        });
    }
}

KALVE_NOS_DOIS_BANCOS(PaginasInformativas);

} // namespace
} // namespace kalve::test
