// The title holder over the demo ERP on both servers: who may read which title, the derived
// columns the title window shows, and what the update statements write back.
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Decimal.h"
#include "db/Transacao.h"
#include "shared/Rotinas.h"
#include "support/BancoTeste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }
Decimal D(const char *s) { return *Decimal::parse(QString::fromLatin1(s)); }

// Titles of the demo (server/Demo.cpp): 1 settled, 2 of company 2, 4 overdue, 16 in euros,
// 22 of a species closed to the demo user, 31 paid to a favoured party, 43 seen and approved,
// 48 (of company 3) awaiting the bank's return.
class TituloPagar : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        hoje = DataServidor(conn()).date();
        lista = std::make_unique<TF_Titulo_Pagar>(conn());
    }

    void TearDown() override
    {
        lista.reset();
        BancoDemoComSqlTeste::TearDown();
    }



    db::Campo &campo(const char *nome) { return lista->Q_TituloPagar.FieldByName(QLatin1String(nome)); }
    QString texto(const char *nome) { return campo(nome).AsString(); }
    Decimal quantia(const char *nome) { return campo(nome).AsDecimal().arredondado(2); }

    QDate hoje;
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// Without the viewing right, or without an employee row at all, a user reads only the titles it
// created; the species must be released to the user and both companies permitted, whatever the key.
TEST_P(TituloPagar, PermissoesDecidemQuemLeOTitulo)
{
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET USUARIO_CRIACAO = 'OUTRO' WHERE SEQUENCIAL_TITULO_PAGAR = 31"));
    const struct {
        const char *funcionario;   // the demo user's employee row: "sem" none, else VISUALIZAR_TITULO_PAGAR
        qint64 chave;
        bool lido;
    } casos[] = {
        {"1", 31, true},   {"1", 34, true},   {"0", 31, false}, {"0", 34, true},
        {"sem", 31, false}, {"sem", 34, true}, {"1", 22, false}, {"sem", 22, false},
    };
    for (const auto &c : casos) {
        if (QByteArray(c.funcionario) == "sem")
            executa(QStringLiteral("DELETE FROM KALVE_RH.FUNCIONARIO"));
        else
            executa(QStringLiteral("UPDATE KALVE_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = ?"), {QString::fromLatin1(c.funcionario).toInt()});
        EXPECT_EQ(lista->abre(1, c.chave), c.lido) << c.funcionario << " " << c.chave;
        EXPECT_EQ(lista->abre(0, c.chave), c.lido) << c.funcionario << " " << c.chave;
        EXPECT_EQ(lista->Q_TituloPagar.RecordCount(), c.lido ? 1 : 0);
    }

    // the contract species released: read with its key; a company taken away: not read again
    executa(QStringLiteral("INSERT INTO KALVE_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (5, 'KALVE')"));
    EXPECT_TRUE(lista->abre(0, 22));
    EXPECT_EQ(texto("CODIGO_ESPECIE"), QStringLiteral("CT"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET CODIGO_EMPRESA_LOCAL = 3 WHERE SEQUENCIAL_TITULO_PAGAR = 22"));
    EXPECT_TRUE(lista->abre(0, 22));
    executa(QStringLiteral("DELETE FROM KALVE.EMPRESA_USUARIO WHERE CODIGO_EMPRESA = 3"));
    EXPECT_FALSE(lista->abre(0, 22));   // the local company is no longer permitted
    EXPECT_FALSE(lista->abre(0, 3));    // nor is company 3
    EXPECT_FALSE(lista->abre(0, 999999));
}

// Every opening starts from the designed text: the blocks of the opening before are switched off.
// Company 0 reads the title whatever its permitted company; another company does not.
TEST_P(TituloPagar, CadaAberturaPartedoTextoProjetado)
{
    EXPECT_FALSE(lista->sql_titulo_pagar.contains(QStringLiteral("(I)*/")));
    EXPECT_EQ(lista->v_origem, QStringLiteral("O"));
    EXPECT_FALSE(lista->vCapitalGiro);
    EXPECT_EQ(lista->MainTable, &lista->Q_TituloPagar);

    ASSERT_TRUE(lista->abre(2, 2));
    const QString comEmpresa = lista->Q_TituloPagar.Text();
    EXPECT_TRUE(comEmpresa.contains(QStringLiteral("/*CRITERIO-E(I)*/")));
    EXPECT_TRUE(comEmpresa.contains(QStringLiteral("/*CRITERIO-01(I)*/")));
    EXPECT_TRUE(comEmpresa.contains(QStringLiteral("/*CRITERIO-U2(I)*/")));
    EXPECT_FALSE(comEmpresa.contains(QStringLiteral("/*CRITERIO-U(I)*/")));   // the demo user sees everyone's titles

    ASSERT_TRUE(lista->abre(0, 2));
    EXPECT_FALSE(lista->Q_TituloPagar.Text().contains(QStringLiteral("/*CRITERIO-E(I)*/")));
    EXPECT_EQ(lista->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
    EXPECT_FALSE(lista->abre(1, 2));
    ASSERT_TRUE(lista->abre(2, 2));
    EXPECT_EQ(lista->Q_TituloPagar.Text(), comEmpresa);
    ASSERT_TRUE(lista->abre(2, 2));
    EXPECT_EQ(lista->Q_TituloPagar.Text(), comEmpresa);

    // the parameters come back as columns; amounts and rates get the window's formats
    EXPECT_EQ(campo("P_CHAVE").AsInteger(), 2);
    EXPECT_EQ(campo("P_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(texto("P_ABERTO") + texto("P_LIQUIDADO") + texto("P_VENCIDO"), QStringLiteral("SSS"));
    EXPECT_EQ(texto("P_HOJE"), hoje.toString(Qt::ISODate));
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("KALVE"));
    EXPECT_EQ(campo("VALOR_ATUALIZADO").DisplayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(campo("COTACAO_HOJE").DisplayFormat, QStringLiteral(",0.0000"));
    EXPECT_EQ(lista->alteraTituloPagar(), 0);   // no current company on the session
    executa(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));
    EXPECT_EQ(TF_Titulo_Pagar(conn()).alteraTituloPagar(), 1);
}

// A foreign-currency title in national currency at the rate of the query's date, and the rate as
// "Cotação Dia" text: rounded to three places alike on both servers, halves included.
TEST_P(TituloPagar, TituloEmMoedaEstrangeiraPelaCotacaoDoDia)
{
    const QString data = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    const struct {
        const char *taxa;
        const char *cotacao;
        const char *valorTitulo;   // 5800.00 at the rate
    } casos[] = {
        {"5.412500", "5,413", "31392.50"},
        {"5.412345", "5,412", "31391.60"},
        {"0.000500", "0,001", "2.90"},
        {"1234.500000", "1234,500", "7160100.00"},
        {"5.000000", "5,000", "29000.00"},
    };
    for (const auto &c : casos) {
        executa(QStringLiteral("UPDATE KALVE_FIN.COTACAO_INDICE SET VALOR = ? WHERE CODIGO_INDICE = 3 AND DATA = ?"),
                {QString::fromLatin1(c.taxa), hoje.toString(Qt::ISODate)});
        ASSERT_TRUE(lista->abre(1, 16));
        EXPECT_EQ(texto("COTACAO_DIA"), data + QStringLiteral(" - ") + QLatin1String(c.cotacao)) << c.taxa;
        EXPECT_EQ(quantia("VALOR_TITULO"), D(c.valorTitulo)) << c.taxa;
        EXPECT_EQ(campo("COTACAO_HOJE").AsDecimal(), D(c.taxa)) << c.taxa;
        EXPECT_EQ(campo("VALOR_CAMBIO").AsDecimal(), D(c.taxa)) << c.taxa;
        EXPECT_EQ(quantia("VALOR_TOTAL"), D("5800.00"));
        EXPECT_EQ(quantia("VALOR_ATUALIZADO"), D(c.valorTitulo)) << c.taxa;   // nothing settled yet
        EXPECT_EQ(quantia("VALOR_ATUALIZADO_DOLAR"), D("5800.00"));
    }
    EXPECT_TRUE(MostraCotacaoDia(conn(), campo("CODIGO_INDICE").Value()));
    EXPECT_FALSE(MostraCotacaoDia(conn(), 2));   // the first foreign currency
    EXPECT_FALSE(MostraCotacaoDia(conn(), 1));
    EXPECT_FALSE(MostraCotacaoDia(conn(), QVariant()));

    // part of it paid: the rest in euros and in reais
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO) VALUES (9001, 16, ?, 800.00, 800.00, 0)"),
            {hoje.toString(Qt::ISODate)});
    ASSERT_TRUE(lista->abre(1, 16));
    EXPECT_EQ(quantia("VALOR_LIQUIDO_DOLAR"), D("800.00"));
    EXPECT_EQ(quantia("VALOR_ATUALIZADO_DOLAR"), D("5000.00"));
    EXPECT_EQ(quantia("VALOR_ATUALIZADO"), D("25000.00"));
    EXPECT_EQ(quantia("VALOR_ABERTO"), D("5000.00"));

    // a contract title converts at its exchange contract's rate
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'T' WHERE SEQUENCIAL_TITULO_PAGAR = 16"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_CAMBIO) "
                           "VALUES (1, 16, ?, 6.100000), (2, 16, ?, 6.200000)"),
            {hoje.addDays(-5).toString(Qt::ISODate), hoje.addDays(-2).toString(Qt::ISODate)});
    ASSERT_TRUE(lista->abre(1, 16));
    EXPECT_EQ(campo("VALOR_CAMBIO").AsDecimal(), D("6.2"));   // the latest
    EXPECT_EQ(quantia("VALOR_TITULO"), D("35960.00"));
    EXPECT_EQ(campo("CONTRATO_CAMBIO").AsInteger(), 2);
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 16"));
    ASSERT_TRUE(lista->abre(1, 16));
    EXPECT_EQ(lista->Q_TituloPagar.RecordCount(), 1);
    EXPECT_EQ(campo("VALOR_CAMBIO").AsDecimal(), D("6.1"));   // the one the title names
}

// The texts the window shows beside the stored columns.
TEST_P(TituloPagar, ColunasDerivadasDoTitulo)
{
    // two modality descriptions: "DIVERSAS"; one: that one; none: nothing
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                           "VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (9001, 4, 100, '01', 'CREDITO EM CONTA'), "
                           "(9002, 4, 200, '03', 'DOC'), (9003, 7, 100, '01', 'CREDITO EM CONTA'), (9004, 7, 50, '01', 'CREDITO EM CONTA')"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET TIPO_DESCONTO = 'P' WHERE SEQUENCIAL_TITULO_PAGAR = 4"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET TIPO_DESCONTO = 'V' WHERE SEQUENCIAL_TITULO_PAGAR = 7"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET TIPO_DESCONTO = NULL, DATA_REDIRECIONAMENTO = ? "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = 10"),
            {hoje.toString(Qt::ISODate) + QStringLiteral(" 07:08:09")});
    const QString antes = hoje.addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    const QString ontem = hoje.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    const struct {
        qint64 chave;
        const char *coluna;
        QVariant esperado;
    } casos[] = {
        {4, "DESCRICAO_MODALIDADE_PAGAMENTO", QStringLiteral("DIVERSAS")},
        {7, "DESCRICAO_MODALIDADE_PAGAMENTO", QStringLiteral("CREDITO EM CONTA")},
        {10, "DESCRICAO_MODALIDADE_PAGAMENTO", QVariant()},
        {4, "DESC_TIPO_DESCONTO", QStringLiteral("%")},
        {7, "DESC_TIPO_DESCONTO", QStringLiteral("$")},
        {10, "DESC_TIPO_DESCONTO", QVariant()},
        {10, "DATA_HORA_REDIRECIONAMENTO", hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 07:08:09")},
        {4, "DATA_HORA_REDIRECIONAMENTO", QVariant()},
        {4, "SITUACAO", QStringLiteral("Pendente")},
        {43, "SITUACAO", QStringLiteral("Aprovado")},
        {43, "USUARIO_VISTO", QStringLiteral("KALVE")},
        {43, "DATA_VISTO", antes + QStringLiteral(" 09:30:00")},
        {43, "USUARIO_APROVACAO", QStringLiteral("DIRETORIA")},
        {43, "DATA_APROVACAO", ontem + QStringLiteral(" 14:15:20")},
        {43, "EXISTE_VISTO", 1},
        {43, "EXISTE_APROVACAO", 1},
        {4, "EXISTE_APROVACAO", 0},
        {48, "RETORNO", 1},
        {4, "RETORNO", 0},
        {4, "CONTRATO_CAMBIO", 0},
        {1, "CODIGO_BANCO_PAGAMENTO", QStringLiteral("237")},
        {1, "CODIGO_AGENCIA_PAGAMENTO", QStringLiteral("3390")},
        {1, "NUMERO_CONTA_PAGAMENTO", QStringLiteral("45871")},
        {1, "DOCUMENTO_PAGAMENTO", QStringLiteral("000001")},
        {10, "CODIGO_BANCO_PAGAMENTO", QVariant()},   // no payment
        {4, "CODIGO_BANCO_PAGAMENTO", QStringLiteral("237")},   // its late charges, from the Bradesco account
        {31, "RAZAO_FAVORECIDO", QStringLiteral("DISTRIBUIDORA ALVORADA LTDA - FILIAL CAMPINAS")},
        {31, "BANCO_FAV", QStringLiteral("237-BANCO BRADESCO S.A.")},
        {31, "CODIGO_AGENCIA_FAV", QStringLiteral("3390-5")},
        {31, "CONTA_CORRENTE_FAV", QStringLiteral("778899-1")},
        {31, "CGC_FAVORECIDO", U("11.222.333/0002-62")},
        {31, "CODIGO_BANCO_FAVORECIDO_CCE", 237},
        {31, "FAVORECIDO", QStringLiteral("DISTRIBUIDORA ALVORADA LTDA")},
        {4, "BANCO_FAV", QVariant()},
        {4, "RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("METALURGICA SAO JORGE S.A.")},
        {4, "CODIGO_CLIENTE_FORNECEDOR", 104},
        {4, "RAZAO_SOCIAL_EMPRESA", QStringLiteral("KALVE ALIMENTOS LTDA")},
        {4, "DESCRICAO_INDICE", QStringLiteral("Real")},
        {4, "CIFRA", QStringLiteral("R$")},
        {4, "NOME_BANCO", QStringLiteral("BANCO SANTANDER (BRASIL) S.A.")},
    };
    for (const auto &c : casos) {
        ASSERT_TRUE(lista->abre(0, c.chave)) << c.chave;
        const db::Campo &f = campo(c.coluna);
        EXPECT_EQ(f.IsNull(), c.esperado.isNull()) << c.chave << " " << c.coluna << ": " << f.AsString().toStdString();
        if (!c.esperado.isNull())
            EXPECT_EQ(f.AsString(), c.esperado.toString()) << c.chave << " " << c.coluna;
    }

    // a title owed to a customer names the customer; payments from two accounts differ
    executa(QStringLiteral("INSERT INTO KALVE_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA) "
                           "VALUES (77, 'CLIENTE DEVOLUCAO LTDA', '12.121.212/0001-00', 'J')"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET CODIGO_CLIENTE = 77 WHERE SEQUENCIAL_TITULO_PAGAR = 1"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.MOVIMENTO_BANCARIO (ID_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO) "
                           "VALUES (9002, 2, '000002')"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO, ID_MOVIMENTO_BANCARIO) VALUES (9002, 1, ?, 0, 0, 0, 9002)"),
            {hoje.toString(Qt::ISODate)});
    ASSERT_TRUE(lista->abre(0, 1));
    EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("CLIENTE DEVOLUCAO LTDA"));
    EXPECT_EQ(texto("CGC_FORNECEDOR"), QStringLiteral("12.121.212/0001-00"));
    EXPECT_EQ(campo("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 77);
    EXPECT_EQ(texto("NOME_FANTASIA_FORNECEDOR"), QStringLiteral("ALVORADA"));   // still the supplier's
    EXPECT_EQ(texto("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(texto("CODIGO_AGENCIA_PAGAMENTO"), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(texto("NUMERO_CONTA_PAGAMENTO"), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(texto("DOCUMENTO_PAGAMENTO"), QStringLiteral("DIVERSOS"));
}

// The state as the system reads it, and the remark read whole: the title is written back as read,
// so a remark cut on reading would be cut on the server by any save.
TEST_P(TituloPagar, EstadoDoTituloNaDataDaConsulta)
{
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET OBSERVACAO = ? WHERE SEQUENCIAL_TITULO_PAGAR = 31"),
            {QString(300, QLatin1Char('x'))});
    const struct {
        qint64 chave;
        const char *estado;
        bool retorno;
    } casos[] = {{1, "liquidado", false}, {4, "vencido", false}, {31, "aberto", false}, {48, "aberto", true}};
    for (const auto &c : casos) {
        ASSERT_TRUE(lista->abre(0, c.chave));
        const EstadoTitulo e = EstadoDoTitulo(lista->Q_TituloPagar);
        EXPECT_EQ(e.codigo(), QLatin1String(c.estado)) << c.chave;
        EXPECT_EQ(e.aguardandoRetorno, c.retorno) << c.chave;
    }
    EXPECT_EQ(texto("OBSERVACAO"), QString());
    ASSERT_TRUE(lista->abre(1, 31));
    EXPECT_EQ(texto("OBSERVACAO").size(), 300);

    const QDate d(2026, 3, 10);
    EXPECT_EQ(EstadoDoTitulo(QDate(), d.addDays(-1), false, d).situacao, SituacaoTitulo::Vencido);
    EXPECT_EQ(EstadoDoTitulo(QDate(), d, false, d).situacao, SituacaoTitulo::Aberto);
    EXPECT_EQ(EstadoDoTitulo(QDate(), QDate(), true, d).situacao, SituacaoTitulo::Aberto);
    EXPECT_EQ(EstadoDoTitulo(d.addDays(5), d.addDays(-30), true, d).situacao, SituacaoTitulo::Liquidado);
    EXPECT_FALSE(EstadoDoTitulo(d.addDays(5), d.addDays(-30), true, d).aguardandoRetorno);
}

// The statements write the stored columns only: a change to a derived, read-only or insert-only
// column stays in the dataset. Empty amounts are written as 0 where the window counted them so, an
// empty bank number as ".", and the fine and daily interest rounded to cents.
TEST_P(TituloPagar, AtualizacaoGravaSoAsColunasGuardadas)
{
    const auto servidor = [&](qint64 chave, const char *coluna) {
        return valor(QStringLiteral("SELECT %1 FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?").arg(QLatin1String(coluna)),
                     {chave});
    };
    const auto aplica = [&] {
        db::Transacao t(conn());
        lista->Q_TituloPagar.ApplyUpdates();
        t.confirma();
        lista->Q_TituloPagar.CommitUpdates();
    };
    const QVariant baixa = servidor(1, "DATA_BAIXA");
    ASSERT_TRUE(lista->abre(1, 1));
    db::Query &q = lista->Q_TituloPagar;
    q.Edit();
    const struct {
        const char *coluna;
        QVariant novo;
    } escritas[] = {
        {"NUMERO_TITULO_BANCO", QStringLiteral("")},
        {"MULTA", QVariant::fromValue(D("30.865"))},
        {"MORA_DIARIA", QVariant::fromValue(D("1.005"))},
        {"JUROS_MULTA", QVariant()},
        {"JUROS_MORA", QVariant()},
        {"VALOR_JUROS", QVariant()},
        {"DESCONTO_DIARIO", QVariant()},
        {"ABATIMENTO", QVariant()},
        {"DESPESAS", QVariant()},
        {"VALOR_FECHAMENTO_CAMBIO", QVariant()},
        {"VALOR_DOCUMENTO", QVariant()},
        {"DATA_VENCIMENTO", hoje.addDays(3)},
        {"OBSERVACAO", QStringLiteral("REVISTO")},
        // not the statements' to write
        {"CODIGO_CLIENTE", 77},
        {"SEQUENCIAL_NOTA_ENTRADA", 999},
        {"CODIGO_USUARIO", 55},
        {"SITUACAO_APROVACAO", QStringLiteral("R")},
        {"DATA_BAIXA", QVariant()},
        {"VALOR_PAGO", QVariant::fromValue(D("1.00"))},
        {"PEDIDO_CHEQUE", 1},
        {"JUSTIFICATIVA", QStringLiteral("NAO")},
        {"RAZAO_SOCIAL_FORNECEDOR", QStringLiteral("OUTRO NOME")},
        {"SITUACAO", QStringLiteral("Aprovado")},
    };
    for (const auto &e : escritas)
        campo(e.coluna).setValue(e.novo);
    q.Post();
    aplica();

    const struct {
        const char *coluna;
        QVariant esperado;
    } guardados[] = {
        {"NUMERO_TITULO_BANCO", QStringLiteral(".")},
        {"MULTA", QStringLiteral("30.87")},
        {"MORA_DIARIA", QStringLiteral("1.01")},
        {"JUROS_MULTA", QStringLiteral("0")},
        {"JUROS_MORA", QStringLiteral("0")},
        {"VALOR_JUROS", QStringLiteral("0")},
        {"DESCONTO_DIARIO", QStringLiteral("0")},
        {"ABATIMENTO", QStringLiteral("0")},
        {"DESPESAS", QStringLiteral("0")},
        {"VALOR_FECHAMENTO_CAMBIO", QStringLiteral("0")},   // 0 when changed
        {"VALOR_DOCUMENTO", QVariant()},                    // as it is when changed
        {"DATA_VENCIMENTO", hoje.addDays(3).toString(Qt::ISODate)},
        {"OBSERVACAO", QStringLiteral("REVISTO")},
        {"CODIGO_CLIENTE", QVariant()},
        {"SEQUENCIAL_NOTA_ENTRADA", QVariant()},
        {"CODIGO_USUARIO", QStringLiteral("1")},
        {"SITUACAO_APROVACAO", QStringLiteral("N")},
        {"DATA_BAIXA", baixa},
        {"VALOR_PAGO", QStringLiteral("200")},
        {"PEDIDO_CHEQUE", QStringLiteral("0")},
        {"JUSTIFICATIVA", QVariant()},
    };
    const auto confere = [&](qint64 chave, const char *coluna, const QVariant &esperado) {
        const QVariant v = servidor(chave, coluna);
        EXPECT_EQ(v.isNull(), esperado.isNull()) << chave << " " << coluna << ": " << v.toString().toStdString();
        if (esperado.isNull() || v.isNull())
            return;
        if (esperado.typeId() == QMetaType::QString && Decimal::parse(esperado.toString()))
            EXPECT_EQ(Decimal::deDouble(v.toDouble()).arredondado(6), *Decimal::parse(esperado.toString())) << chave << " " << coluna;
        else
            EXPECT_EQ(v.toString().left(10), esperado.toString().left(10)) << chave << " " << coluna;
    };
    for (const auto &g : guardados)
        confere(1, g.coluna, g.esperado);

    // a new title: the key, the invoice and the user's id once; the empty document value as 0, the
    // empty exchange rate as it is; the approval state and the settlement stay the server's
    const qint64 chave = ProximoSequencial(conn(), QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR"));
    q.Append();
    const struct {
        const char *coluna;
        QVariant novo;
    } novos[] = {
        {"SEQUENCIAL_TITULO_PAGAR", chave},
        {"CODIGO_EMPRESA", 1},
        {"CODIGO_EMPRESA_LOCAL", 1},
        {"SEQUENCIAL_ESPECIE_TITULO", 1},
        {"CODIGO_FORNECEDOR", 101},
        {"NUMERO_TITULO", QStringLiteral("NOVO-1")},
        {"VALOR", QVariant::fromValue(D("10.005"))},
        {"CODIGO_INDICE", 1},
        {"SEQUENCIAL_NOTA_ENTRADA", 7},
        {"CODIGO_USUARIO", 9},
        {"USUARIO_CRIACAO", QStringLiteral("KALVE")},
        {"SITUACAO_APROVACAO", QStringLiteral("A")},
        {"DATA_BAIXA", hoje},
    };
    for (const auto &n : novos)
        campo(n.coluna).setValue(n.novo);
    q.Post();
    aplica();
    const struct {
        const char *coluna;
        QVariant esperado;
    } inseridos[] = {
        {"NUMERO_TITULO", QStringLiteral("NOVO-1")},
        {"NUMERO_TITULO_BANCO", QStringLiteral(".")},
        {"VALOR", QStringLiteral("10.01")},
        {"SEQUENCIAL_NOTA_ENTRADA", QStringLiteral("7")},
        {"CODIGO_USUARIO", QStringLiteral("9")},
        {"VALOR_DOCUMENTO", QStringLiteral("0")},
        {"VALOR_FECHAMENTO_CAMBIO", QVariant()},
        {"MULTA", QStringLiteral("0")},
        {"SITUACAO_APROVACAO", QStringLiteral("N")},
        {"DATA_BAIXA", QVariant()},
    };
    for (const auto &i : inseridos)
        confere(chave, i.coluna, i.esperado);

    q.Delete();
    aplica();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave}).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR")).toInt(), 200);
}

KALVE_NOS_DOIS_BANCOS(TituloPagar);

} // namespace
} // namespace kalve::test
