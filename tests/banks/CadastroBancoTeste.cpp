// The bank register driven through its real windows: a new bank and its defaults, a change of the
// code that takes the bank's accounts and layouts along, the default account among the bank's own
// accounts only, the cheque layout and the boleto procedure written on a stored row, the boleto
// layout page, and the list's sort and filter on its wrapped statement.
#include "banks/U_Banco.h"
#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoDetalhe.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoNomeProcedureBoleto.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "shared/FiltroSQL.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

const char *const kPosicoes[] = {
    "LINHA_VALOR",          "COLUNA_VALOR",         "LINHA_EXTENSO1",          "COLUNA_EXTENSO1",
    "LINHA_EXTENSO2",       "COLUNA_EXTENSO2",      "LINHA_NOMINAL",           "COLUNA_NOMINAL",
    "LINHA_DATA",           "COLUNA_DATA",          "LINHA_ANO",               "COLUNA_ANO",
    "QUANTIDADE_LINHAS",    "LARGURA",              "IMPRESSAO_OITAVOS",       "COLUNA_VALOR_CHEQUE2",
    "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2",
    "COLUNA_ANO_CHEQUE2",   "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3",
    "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3",
};

class CadastroBanco : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        instalaGanchoModal([this](QDialog *d) { return modal(d); });
        lista = std::make_unique<TF_Banco>();
        lista->show();
        ASSERT_TRUE(lista->MainTable->Active());
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        lista.reset();
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    // What the test does inside each kind of modal window, which it must close; a window without
    // an action is closed as it comes.
    template <class Janela>
    void quando(std::function<void(Janela &)> acao)
    {
        acoes[QString::fromLatin1(Janela::staticMetaObject.className())] = [acao](QDialog *d) {
            acao(*static_cast<Janela *>(d));
        };
    }
    int modal(QDialog *d)
    {
        const QString classe = QString::fromLatin1(d->metaObject()->className());
        abertas << classe.section(QStringLiteral("::"), -1);
        d->show();
        QApplication::setActiveWindow(d);
        const auto acao = acoes.find(classe);
        if (acao != acoes.end()) {
            acao->second(d);
            EXPECT_FALSE(d->isVisible()) << "ficou aberta: " << classe.toStdString();
        } else {
            d->close();
        }
        d->hide();
        return d->result();
    }

    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    void abreBanco(int codigo)
    {
        ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("CODIGO_BANCO"), codigo));
        lista->B_AlteraClick();
    }
    QList<int> codigosDaLista()
    {
        QList<int> r;
        for (int i = 0; i < lista->DBGrid1->quantidadeLinhas(); ++i)
            r << lista->DBGrid1->valor(i, QStringLiteral("CODIGO_BANCO")).toInt();
        return r;
    }
    // a criterion on a field as the list's dataset names it (PostgreSQL spells it in lower case)
    CriterioFiltro criterio(const char *campo, const char *operador, const char *valor1)
    {
        CriterioFiltro c;
        c.campo = lista->MainTable->FieldByName(QLatin1String(campo)).FieldName;
        c.operador = QLatin1String(operador);
        c.valor1 = QLatin1String(valor1);
        return c;
    }
    int linhasDe(const char *tabela, int banco)
    {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_BANCO = ?").arg(QLatin1String(tabela));
        return valor(sql, {banco}).toInt();
    }
    QVariant doBanco(const char *coluna, int banco)
    {
        return valor(QStringLiteral("SELECT %1 FROM KALVE_FIN.BANCO WHERE CODIGO_BANCO = ?").arg(QLatin1String(coluna)),
                     {banco});
    }
    bool temErro() const
    {
        return std::any_of(msgs.mostradas.begin(), msgs.mostradas.end(),
                           [](const auto &m) { return m.tipo == TipoMensagem::Erro; });
    }

    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
    std::map<QString, std::function<void(QDialog *)>> acoes;
    QStringList abertas;
    std::unique_ptr<TF_Banco> lista;
};

// A new bank typed with only its code and name is stored with every position 0, one cheque per
// form, its name in capitals, and shows in the list.
TEST_P(CadastroBanco, bancoNovoGravaPosicoesZeroEUmChequePorFolha)
{
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Banco Detalhe"));
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Inserindo);
        EXPECT_EQ(j.PageControl1->currentWidget(), j.TabSheet1);
        EXPECT_EQ(j.DBGrid1->quantidadeLinhas(), 0);
        digita(j.edtBanco, QStringLiteral("999"));
        digita(j.edtNome, QStringLiteral("banco de teste "));
        j.edtNome->insert(U("ação"));   // as pasted: the key events carry ASCII only
        EXPECT_EQ(j.edtNome->text(), U("BANCO DE TESTE AÇÃO"));
        digita(j.edtPaginaWeb, QStringLiteral("www.teste.com.br"));
        j.B_Grava->click();
    });
    lista->B_NovoClick();
    EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(doBanco("NOME", 999).toString(), U("BANCO DE TESTE AÇÃO"));
    EXPECT_EQ(doBanco("HOME_PAGE", 999).toString(), QStringLiteral("www.teste.com.br"));
    EXPECT_EQ(doBanco("QUANTIDADE_CHEQUES", 999).toInt(), 1);
    EXPECT_TRUE(doBanco("SEQUENCIAL_CONTA_CORRENTE", 999).isNull());
    for (const char *c : kPosicoes) {
        const QVariant v = doBanco(c, 999);
        EXPECT_FALSE(v.isNull()) << c;
        EXPECT_EQ(v.toInt(), 0) << c;
    }
    EXPECT_TRUE(codigosDaLista().contains(999));
}

// A new code is stored on the row found by the old one, and the bank's agencies (its accounts),
// boleto lines and barcode layouts follow it in the same transaction; a code that another bank
// has is refused by the server, leaves the window in edit and moves nothing.
TEST_P(CadastroBanco, trocaDeCodigoAtualizaPeloAntigoELevaContasELeiaute)
{
    const int linhas237 = linhasDe("KALVE_FIN.CONFIG_BOLETO", 237);
    const int linhas33 = linhasDe("KALVE_FIN.CONFIG_BOLETO", 33);
    ASSERT_GT(linhas237, 0);
    const struct Caso {
        int novo;
        bool grava;
    } casos[] = {{33, false}, {238, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.novo);
        msgs.mostradas.clear();
        quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
            EXPECT_EQ(j.DBGrid1->quantidadeLinhas(), linhas237);
            digita(j.edtBanco, QString::number(c.novo));
            j.edtNome->setFocus(Qt::OtherFocusReason);
            j.B_Grava->click();
            if (!c.grava) {
                EXPECT_TRUE(j.isVisible());
                EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
                EXPECT_EQ(j.edtBanco->text(), QString::number(c.novo));
                EXPECT_FALSE(conn().InTransaction());
                msgs.responde(Resposta::Nao);
                QTest::keyClick(&j, Qt::Key_Escape);
            }
        });
        abreBanco(237);
        EXPECT_EQ(temErro(), !c.grava) << msgs.textos().join(QLatin1Char('|')).toStdString();
        const int dono = c.grava ? c.novo : 237;
        EXPECT_EQ(doBanco("NOME", dono).toString(), QStringLiteral("BANCO BRADESCO S.A."));
        EXPECT_EQ(doBanco("SEQUENCIAL_CONTA_CORRENTE", dono).toInt(), 1);
        EXPECT_EQ(doBanco("NOME", 33).toString(), QStringLiteral("BANCO SANTANDER (BRASIL) S.A."));
        EXPECT_EQ(linhasDe("KALVE_FIN.BANCO", 237) + linhasDe("KALVE_FIN.BANCO", 238), 1);
        EXPECT_EQ(linhasDe("KALVE_FIN.CONFIG_BOLETO", dono), linhas237);
        EXPECT_EQ(linhasDe("KALVE_FIN.CONFIG_BOLETO", 33), linhas33);
        const QString agencia =
            QStringLiteral("SELECT CODIGO_BANCO FROM KALVE_FIN.AGENCIA WHERE SEQUENCIAL_AGENCIA = ?");
        EXPECT_EQ(valor(agencia, {1}).toInt(), dono);
        EXPECT_EQ(valor(agencia, {2}).toInt(), 33);
        EXPECT_EQ(linhasDe("KALVE_FIN.TIPO_CODBAR", dono), 1);
        EXPECT_EQ(linhasDe("KALVE_FIN.TIPO_CODBAR", 33), 1);
    }
    // the list shows the stored row under its new code, with its account as the list reads it
    lista->B_LocalizaClick();
    ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("CODIGO_BANCO"), 238));
    EXPECT_EQ(lista->MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), QStringLiteral("45871"));
    EXPECT_FALSE(codigosDaLista().contains(237));
    // opened again, the bank shows the lines that came along
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        EXPECT_EQ(j.DBGrid1->quantidadeLinhas(), linhas237);
        j.B_Sair->click();
    });
    lista->B_AlteraClick();
}

// The default account is one of the bank's own accounts: a number of another bank's account or
// of none leaves the stored account as it is and shows no name; the search offers the bank's
// accounts only.
TEST_P(CadastroBanco, contaPadraoSoEntreAsContasDoBanco)
{
    executa(QStringLiteral("INSERT INTO KALVE_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                           "CODIGO_EMPRESA, NUMERO_CONTA, NOME) VALUES (10, 1, 1, '777', 'BRADESCO - SEGUNDA')"));
    const struct Caso {
        const char *nome;
        const char *numero;
        int gravada;
        const char *nomeMostrado;
    } casos[] = {
        {"conta de outro banco", "13000457", 1, ""},
        {"conta inexistente", "99999", 1, ""},
        {"outra conta do banco", "777", 10, "BRADESCO - SEGUNDA"},
        {"a conta de volta", "45871", 1, "BRADESCO - KALVE ALIMENTOS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
            digita(j.edtConta, QLatin1String(c.numero));
            j.edtNome->setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(j.edtNomeConta->text(), U(c.nomeMostrado));
            j.B_Grava->click();
        });
        abreBanco(237);
        EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(doBanco("SEQUENCIAL_CONTA_CORRENTE", 237).toInt(), c.gravada);
    }

    // the search: the accounts of the bank as typed in the code box, and the chosen one
    QStringList oferecidas;
    quando<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &d) {
        db::Query &q = d.Query();
        for (q.First(); !q.Eof(); q.Next())
            oferecidas << q.Fields(1).AsString();
        ASSERT_TRUE(q.Locate(q.Fields(1).FieldName, QStringLiteral("777")));
        d.B_OK->click();
    });
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        j.b_contaClick();
        EXPECT_EQ(j.edtConta->text(), QStringLiteral("777"));
        EXPECT_EQ(j.edtNomeConta->text(), QStringLiteral("BRADESCO - SEGUNDA"));
        j.B_Grava->click();
    });
    abreBanco(237);
    oferecidas.sort();
    EXPECT_EQ(oferecidas, QStringList({QStringLiteral("45871"), QStringLiteral("777")}));
    EXPECT_EQ(doBanco("SEQUENCIAL_CONTA_CORRENTE", 237).toInt(), 10);
}

// "C&heque" on a new bank stores it first; each element's dialog writes its line and column into
// the record (also when cancelled), closing the cheque writes the form's boxes, and the bank's
// save stores it all. A save the server refuses opens no cheque and leaves the bank in edit.
TEST_P(CadastroBanco, chequeGravaOBancoAntesEPosicoesVaoParaORegistro)
{
    const struct Elemento {
        const char *botao, *dialogo, *legenda, *linha, *coluna;
        bool ok;
    } elementos[] = {
        {"B_Valor", "TF_BancoDetalheChequeValores", "Informe os valores...", "LINHA_VALOR", "COLUNA_VALOR", true},
        {"B_Extenso1", "TF_BancoDetalheChequeExtenso1", "Informe os Valores...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1",
         true},
        {"B_Extenso2", "TF_BancoDetalheChequeExtenso2", "Informe os Valores...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
         true},
        {"B_Nominal", "TF_BancoDetalheChequeNominal", "Informe o Valor...", "LINHA_NOMINAL", "COLUNA_NOMINAL", true},
        {"B_Data", "TF_BancoDetalheChequeData", "Informe os Valores...", "LINHA_DATA", "COLUNA_DATA", true},
        {"B_Ano", "TF_BancoDetalheChequeAno", "Informe os Valores...", "LINHA_ANO", "COLUNA_ANO", false},
    };
    int proximo = 0;
    const Elemento *atual = nullptr;
    auto posicao = [&](QDialog *d) {
        auto &p = *static_cast<TCF_BancoDetalheChequeValores *>(d);
        EXPECT_EQ(QString::fromLatin1(d->metaObject()->className()).section(QStringLiteral("::"), -1),
                  QLatin1String(atual->dialogo));
        EXPECT_EQ(p.windowTitle(), QLatin1String(atual->legenda));
        EXPECT_EQ(p.focusWidget(), p.SpinLinha);
        EXPECT_EQ(p.SpinLinha->value(), 0);
        ++proximo;
        p.SpinLinha->setValue(proximo);
        p.SpinColuna->selectAll();
        QTest::keyClicks(p.SpinColuna, QString::number(proximo * 10));
        (atual->ok ? p.B_Ok : p.B_Cancel)->click();
        EXPECT_EQ(p.result(), atual->ok ? QDialog::Accepted : QDialog::Rejected);
    };
    for (const Elemento &e : elementos)
        acoes[QStringLiteral("kalve::") + QLatin1String(e.dialogo)] = posicao;

    quando<TF_BancoDetalheCheque>([&](TF_BancoDetalheCheque &ch) {
        EXPECT_EQ(ch.windowTitle(), QStringLiteral("Cheque"));
        EXPECT_EQ(ch.B_Valor->text(), U("&R$ 1.234,78"));
        EXPECT_TRUE(ch.B_Extenso2->text().startsWith(U("&Oito Centavos) ***")));
        // the bank is on the server before its positions are edited
        EXPECT_EQ(linhasDe("KALVE_FIN.BANCO", 998), 1);
        for (const Elemento &e : elementos) {
            atual = &e;
            ch.findChild<QPushButton *>(QLatin1String(e.botao))->click();
        }
        digita(ch.edtQuantidadeLinhas, QStringLiteral("33"));
        digita(ch.edtLargura, QStringLiteral("175"));
        ch.B_Sair->click();
    });
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        digita(j.edtBanco, QStringLiteral("998"));
        digita(j.edtNome, QStringLiteral("CHEQUE"));
        j.B_Cheque->click();
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("LARGURA")).AsInteger(), 175);
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("QUANTIDADE_LINHAS")).AsInteger(), 33);
        // nothing of the layout is stored before the bank's save
        EXPECT_EQ(doBanco("LARGURA", 998).toInt(), 0);
        j.B_Grava->click();
    });
    lista->B_NovoClick();
    EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(proximo, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(doBanco(elementos[i].linha, 998).toInt(), i + 1) << elementos[i].linha;
        EXPECT_EQ(doBanco(elementos[i].coluna, 998).toInt(), (i + 1) * 10) << elementos[i].coluna;
    }
    EXPECT_EQ(doBanco("QUANTIDADE_LINHAS", 998).toInt(), 33);
    EXPECT_EQ(doBanco("LARGURA", 998).toInt(), 175);
    // saved twice (before the cheque window, then by "&Grava"): the second save keeps the defaults
    // the insert stored
    EXPECT_EQ(doBanco("QUANTIDADE_CHEQUES", 998).toInt(), 1);
    EXPECT_EQ(doBanco("IMPRESSAO_OITAVOS", 998).toInt(), 0);
    EXPECT_EQ(linhasDe("KALVE_FIN.BANCO", 998), 1);

    // a new bank with a code in use: the save fails, no cheque window, the bank stays in edit
    abertas.clear();
    msgs.mostradas.clear();
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        digita(j.edtBanco, QStringLiteral("1"));
        digita(j.edtNome, QStringLiteral("REPETIDO"));
        j.B_Cheque->click();
        EXPECT_TRUE(temErro());
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        EXPECT_FALSE(conn().InTransaction());
        msgs.responde(Resposta::Nao);
        j.B_Sair->click();
    });
    lista->B_NovoClick();
    EXPECT_FALSE(abertas.contains(QStringLiteral("TF_BancoDetalheCheque")))
        << abertas.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(doBanco("NOME", 1).toString(), QStringLiteral("BANCO DO BRASIL S.A."));
}

// "&Boleto" names the printing procedure: Ok posts it into the list's cache and leaves the bank in
// edit, so the bank's save stores it; Cancela stores nothing.
TEST_P(CadastroBanco, procedimentoDeBoletoVaiComAGravacaoDoBanco)
{
    enum Fecha { Ok, CancelaComMouse, Esc };
    const struct Caso {
        Fecha fecha;
        const char *gravado;
    } casos[] = {{CancelaComMouse, ""}, {Esc, ""}, {Ok, "KALVE_FIN.IMPRIME_BOLETO_BB"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.fecha));
        quando<TF_BancoNomeProcedureBoleto>([&](TF_BancoNomeProcedureBoleto &d) {
            EXPECT_EQ(d.windowTitle(), U("Impressão de Boletos"));
            digita(d.edtProcedure, QStringLiteral("KALVE_FIN.IMPRIME_BOLETO_BB"));
            if (c.fecha == Ok)
                d.B_Ok->click();
            else if (c.fecha == Esc)
                QTest::keyClick(d.edtProcedure, Qt::Key_Escape);
            else   // the click takes the focus first, so the box writes what it holds on leaving
                QTest::mouseClick(d.B_Cancel, Qt::LeftButton);
        });
        quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
            digita(j.edtPaginaWeb, QStringLiteral("bb.com.br"));
            j.B_Boleto->click();
            EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
            // the page typed before was saved by "&Boleto"
            EXPECT_EQ(doBanco("HOME_PAGE", 1).toString(), QStringLiteral("bb.com.br"));
            EXPECT_TRUE(doBanco("PROCEDURE_IMPRIME_BOLETO", 1).isNull());
            j.B_Grava->click();
        });
        abreBanco(1);
        EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(doBanco("PROCEDURE_IMPRIME_BOLETO", 1).toString(), QLatin1String(c.gravado));
    }
}

// The "Pagamento Eletrônico" page: the bank's lines; adding a line to a new bank stores the bank
// first and hands its code to the line window.
TEST_P(CadastroBanco, linhasDoBoletoDeBancoNovoGravamOBancoAntes)
{
    int codigoNaJanela = -1;
    int bancoNoServidor = -1;
    quando<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &l) {
        codigoNaJanela = l.CodigoBanco;
        bancoNoServidor = linhasDe("KALVE_FIN.BANCO", 997);
        l.close();   // a question about the empty line is answered No
    });
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        digita(j.edtBanco, QStringLiteral("997"));
        digita(j.edtNome, QStringLiteral("LINHAS"));
        j.SpeedButton2->click();
        EXPECT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        j.B_Sair->click();
    });
    lista->B_NovoClick();
    EXPECT_EQ(codigoNaJanela, 997);
    EXPECT_EQ(bancoNoServidor, 1);

    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        EXPECT_EQ(j.DBGrid1->quantidadeLinhas(), linhasDe("KALVE_FIN.CONFIG_BOLETO", 33));
        EXPECT_EQ(j.DBGrid1->colunas().size(), 6);
        EXPECT_EQ(j.DBGrid1->coluna(1).legenda, U("Descrição"));
        j.B_Sair->click();
    });
    abreBanco(33);
}

// A user who may not change banks: what is typed is never saved, not even through the line
// buttons (the double click on a line included), which save the bank first for everyone else.
TEST_P(CadastroBanco, semPermissaoDeAlterarNadaGrava)
{
    executa(QStringLiteral("DELETE FROM KALVE.PERMISSAO_TELA"), {});
    executa(QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA (USUARIO, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES (USUARIO(), '*', 0, 1, 0)"),
            {});
    bool linhaAberta = false;
    quando<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &l) {
        linhaAberta = true;
        l.close();
    });
    quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
        EXPECT_FALSE(j.SpeedButton3->isEnabled());
        // a value in the record however it got there: the close would discard it
        ASSERT_EQ(j.MainTable->State(), db::EstadoDataset::Editando);
        j.MainTable->FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("ALTERADO"));
        auto *visao = j.DBGrid1->findChild<QAbstractItemView *>();
        ASSERT_NE(visao, nullptr);
        const QModelIndex primeira = visao->model()->index(0, 0);
        emit visao->doubleClicked(primeira);
        j.SpeedButton2->click();
        j.B_Cheque->click();
        j.B_Sair->click();
    });
    abreBanco(33);
    EXPECT_FALSE(linhaAberta);
    EXPECT_EQ(doBanco("NOME", 33).toString(), QStringLiteral("BANCO SANTANDER (BRASIL) S.A."));
}

// A new bank is on the server before its line, cheque or procedure window opens, also for a user
// who may not change banks: no line is ever written for a bank that is not stored. A user who may
// not add banks is told why, and no window opens.
TEST_P(CadastroBanco, bancoNovoGravadoAntesDasJanelasMesmoSemPermissaoDeAlterar)
{
    const QString semIncluir = U("O banco novo precisa ser gravado antes, e você não tem permissão para incluir bancos!");
    const struct Caso {
        const char *nome;
        int noInsert, noUpdate;
        const char *botao, *janela;
        int codigo;
    } casos[] = {
        {"sem alterar: linha", 0, 1, "SpeedButton2", "TF_BancoConfigBoleto", 991},
        {"sem alterar: cheque", 0, 1, "B_Cheque", "TF_BancoDetalheCheque", 992},
        {"sem alterar: boleto", 0, 1, "B_Boleto", "TF_BancoNomeProcedureBoleto", 993},
        {"sem incluir: linha", 1, 0, "SpeedButton2", "TF_BancoConfigBoleto", 994},
        {"sem incluir: cheque", 1, 0, "B_Cheque", "TF_BancoDetalheCheque", 995},
        {"sem incluir: boleto", 1, 0, "B_Boleto", "TF_BancoNomeProcedureBoleto", 996},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("DELETE FROM KALVE.PERMISSAO_TELA"), {});
        executa(QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA (USUARIO, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                               "VALUES (USUARIO(), '*', ?, ?, 0)"),
                {c.noInsert, c.noUpdate});
        abertas.clear();
        msgs.mostradas.clear();
        int bancoAoAbrir = -1;
        const auto anota = [&](QDialog *d) {
            bancoAoAbrir = linhasDe("KALVE_FIN.BANCO", c.codigo);
            if (auto *linha = qobject_cast<TF_BancoConfigBoleto *>(d)) {
                digita(linha->edtCampo, QStringLiteral("VALOR_DOCUMENTO"));
                digita(linha->edtPosicao, QStringLiteral("10"));
                digita(linha->edtTamanho, QStringLiteral("10"));
                linha->B_Grava->click();
            } else {
                d->close();
            }
        };
        for (const char *j : {"TF_BancoConfigBoleto", "TF_BancoDetalheCheque", "TF_BancoNomeProcedureBoleto"})
            acoes[QStringLiteral("kalve::") + QLatin1String(j)] = anota;
        quando<TF_BancoDetalhe>([&](TF_BancoDetalhe &j) {
            ASSERT_EQ(j.MainTable->State(), db::EstadoDataset::Inserindo);
            digita(j.edtBanco, QString::number(c.codigo));
            digita(j.edtNome, QStringLiteral("SEM PERMISSAO"));
            j.findChild<QAbstractButton *>(QLatin1String(c.botao))->click();
            if (c.noInsert)
                msgs.responde(Resposta::Nao);   // the closing question over the new bank not saved
            j.B_Sair->click();
        });
        lista->B_NovoClick();   // as the detail's own "Novo" reaches a new bank without the list's button
        const bool abre = c.noInsert == 0;
        EXPECT_EQ(abertas.contains(QLatin1String(c.janela)), abre) << abertas.join(QLatin1Char(' ')).toStdString();
        if (abre) {
            EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(bancoAoAbrir, 1);
            EXPECT_EQ(doBanco("NOME", c.codigo).toString(), QStringLiteral("SEM PERMISSAO"));
        } else {
            ASSERT_FALSE(msgs.mostradas.empty());
            EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
            EXPECT_EQ(msgs.mostradas[0].texto, semIncluir);
            EXPECT_EQ(linhasDe("KALVE_FIN.BANCO", c.codigo), 0);
        }
    }
    EXPECT_EQ(linhasDe("KALVE_FIN.CONFIG_BOLETO", 991), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CONFIG_BOLETO C WHERE NOT EXISTS "
                                   "(SELECT 1 FROM KALVE_FIN.BANCO B WHERE B.CODIGO_BANCO = C.CODIGO_BANCO)"))
                  .toInt(),
              0);
}

// The list's statement is wrapped: a title click sorts it and the filter conditions it, on the
// columns as the list shows them (the joined account number too), each keeping the other.
TEST_P(CadastroBanco, ordenacaoEFiltroNaInstrucaoEmbrulhada)
{
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Banco"));
    EXPECT_TRUE(lista->B_Filtro->isHidden());
    EXPECT_EQ(codigosDaLista(), (QList<int>{1, 33, 104, 237, 341, 748, 756}));
    QHeaderView *titulos = lista->DBGrid1->visao()->horizontalHeader();
    auto clica = [&](int coluna) {
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
    };
    const struct Passo {
        const char *nome;
        std::function<void()> faz;
        QList<int> codigos;
    } passos[] = {
        {"titulo Nome", [&] { clica(1); }, {237, 756, 748, 1, 33, 104, 341}},
        {"titulo Home Page", [&] { clica(2); }, {1, 237, 104, 341, 33, 756, 748}},
        {"filtro no nome",
         [&] { AplicaFiltro(*lista->MainTable, {criterio("NOME", "CONTENDO", "COOPERATIVO")}); },
         {756, 748}},
        {"titulo Codigo com o filtro", [&] { clica(0); }, {748, 756}},
        {"filtro na conta da juncao",
         [&] { AplicaFiltro(*lista->MainTable, {criterio("NUMERO_CONTA", "IGUAL", "45871")}); },
         {237}},
        {"localiza reabre com o filtro", [&] { lista->B_LocalizaClick(); }, {237}},
        {"sem criterio", [&] { AplicaFiltro(*lista->MainTable, {}); }, {1, 33, 104, 237, 341, 748, 756}},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        p.faz();
        EXPECT_FALSE(temErro()) << msgs.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(codigosDaLista(), p.codigos) << lista->MainTable->Text().toStdString();
    }
}

KALVE_NOS_DOIS_BANCOS(CadastroBanco);

} // namespace
} // namespace kalve::test
