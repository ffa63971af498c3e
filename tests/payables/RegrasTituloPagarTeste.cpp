// The rules of the payable title: leaving its fields, the look-ups, the amount to pay today and
// what posting the title checks and writes, over a title dataset of the tests' own on both servers.
#include "payables/nucleo/RegrasTituloPagar.h"
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Erros.h"
#include "framework/pesquisa/SqlPesquisa.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "support/BancoTeste.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <memory>

// GoogleTest finds PrintTo through argument-dependent lookup, so this overload must stand in the
// global namespace, where QString is declared. Without it a failed comparison would print the
// string as a container of characters instead of as quoted text. The attribute keeps the compiler
// from warning if no assertion ends up calling it.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
namespace kalve {
// Placed in kalve and not beside the QString overload because lookup starts from the namespace of
// Decimal. Without it a mismatch of amounts would show the bytes of the object, which tell nothing
// about which value was wrong.
[[maybe_unused]] static void PrintTo(const Decimal &d, std::ostream *os) { *os << d.toString().toStdString(); }
}

namespace kalve::test {
namespace {

// Decodes a literal as UTF-8, which the accented messages and title numbers below depend on. Read
// as Latin-1, a letter such as "Ã" would arrive as two characters and match neither the rules'
// texts nor the cleaned numbers.
QString U(const char *s) { return QString::fromUtf8(s); }
// Builds an exact decimal from a literal written with a dot, such as D("0.33"). The result of
// parse is dereferenced at once, so the argument has to be a well-formed number.
Decimal D(const char *s) { return *Decimal::parse(QString::fromLatin1(s)); }
// Wraps the decimal in a QVariant that keeps its type. That type matters: confere chooses its
// comparison by the expected value, so V("20") is compared as a number, while a plain "20" would
// be compared as text.
QVariant V(const char *decimal) { return QVariant::fromValue(D(decimal)); }

// ---------------------------------------------------------------- pure rules

TEST(NumeroTitulo, SimbolosViramPontoVogaisAcentuadasPerdemOAcentoOResto_Fica)
{
    // Pairs of input and cleaned number. In "NF-ÇÃO 1º" the Ã loses its tilde and the º turns into
    // a dot, while the Ç stays, which gives "NF-ÇAO 1.". Length is kept: the eight symbols of the
    // second row give eight dots. An empty number stays empty.
    const struct {
        const char *numero;
        const char *limpo;
    } casos[] = {
        {"NF-ÇÃO 1º", "NF-ÇAO 1."},
        {"$@^`~ª´º", "........"},
        {"ÀÁÂÃÄ", "AAAAA"},
        {"ÈÉÊË", "EEEE"},
        {"ÌÍÎÏ", "IIII"},
        {"ÒÓÔÕÖ", "OOOOO"},
        {"ÙÚÛÜ", "UUUU"},
        {"àáâãä", "aaaaa"},
        {"èéêë", "eeee"},
        {"ìíîï", "iiii"},
        {"òóôõö", "ooooo"},
        {"ùúûü", "uuuu"},
        // the neighbours of every range, and what the table does not name
        {"¿ÅÆÇÐÑ×ØÝÞßåæçðñ÷øýÿ", "¿ÅÆÇÐÑ×ØÝÞßåæçðñ÷øýÿ"},
        {"123/2024 #A-b_c.d,e;%&*()!?'\"\\", "123/2024 #A-b_c.d,e;%&*()!?'\"\\"},
        {"", ""},
    };
    // Both sides go through U, so the comparison is made character by character on decoded text.
    // The raw input is added to the failure message because the loop has no other mark of the row.
    for (const auto &c : casos)
        EXPECT_EQ(NumeroTituloLimpo(U(c.numero)), U(c.limpo)) << c.numero;
}

TEST(ItensOrigem, PosicoesComESemAcademico)
{
    // The flag adds one item, "C", at position 5. Without it the codes run M, T, A, D, P, O, L
    // from 0 to 6; with it O moves from 5 to 6 and L from 6 to 7. A position kept as a plain
    // number is therefore right for one of the two settings only.
    const ItensOrigem sem(false), com(true);
    EXPECT_EQ(sem.codigos().join(QString()), QStringLiteral("MTADPOL"));
    EXPECT_EQ(com.codigos().join(QString()), QStringLiteral("MTADPCOL"));
    EXPECT_EQ(sem.Conversao(), 5);
    EXPECT_EQ(com.Conversao(), 6);
    EXPECT_EQ(sem.FolhaPagamento(), 6);
    EXPECT_EQ(com.FolhaPagamento(), 7);
    // Read from the class and not from an instance: "A" comes before the inserted item, so its
    // position is 2 in both lists.
    EXPECT_EQ(ItensOrigem::Adiantamento, 2);
    EXPECT_EQ(sem.codigo(sem.Conversao()), QStringLiteral("O"));
    EXPECT_EQ(com.codigo(com.Conversao()), QStringLiteral("O"));
    EXPECT_EQ(com.codigo(com.FolhaPagamento()), QStringLiteral("L"));
    EXPECT_EQ(com.indice(QStringLiteral("C")), 5);
    // A code that the list does not hold gives -1, which is no position. Code that passes the
    // result on to the view has to allow for it.
    EXPECT_EQ(sem.indice(QStringLiteral("C")), -1);
}

TEST(CalculaValorAtualizado, EncargosDescontosAbatimentoEFimDeSemana)
{
    // The weekend rows count from this Monday: two days back is Saturday the 13th, one day back
    // Sunday the 14th and three days back Friday the 12th. The assertion on the weekday stops the
    // test if the date is changed to one for which those offsets no longer fall on a weekend.
    const QDate segunda(2025, 12, 15);
    ASSERT_EQ(segunda.dayOfWeek(), Qt::Monday);
    // One calculation: the day of payment, what differs from the plain title that the loop
    // prepares, and the amount expected. The change is a function and not a set of columns, so a
    // row names just the values it is about and leaves the others at their defaults.
    struct Caso {
        const char *nome;
        QDate hoje;
        std::function<void(ValoresTitulo &)> ajusta;
        const char *esperado;
    };
    // Builds a change that sets nothing but the original due date. The date is captured by value,
    // because the returned function is stored in the table and runs long after this call has
    // ended.
    const auto vence = [](const QDate &d) { return [d](ValoresTitulo &t) { t.vencimentoOriginal = d; }; };
    // Charges: due on Friday and paid on Monday is 1000 + 20 + 3 × 1 = 1023. Due on Saturday or
    // Sunday and paid on that Monday costs nothing extra, but on Tuesday the days count from the
    // Saturday: 1000 + 20 + 3 × 0.33 = 1020.99. A discount without a limit date is not granted. A
    // daily discount of 1 paid ten days early takes off 10, and needs no limit date. A settled
    // title owes 0 even with a fine on it.
    const Caso casos[] = {
        {"segunda, vencido no sábado: sem encargos", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(-2), t.multa = D("20"), t.moraDiaria = D("1"); }, "1000.00"},
        {"segunda, vencido no domingo: sem encargos", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(-1), t.multa = D("20"), t.moraDiaria = D("1"); }, "1000.00"},
        {"segunda, vencido na sexta: multa e três dias", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(-3), t.multa = D("20"), t.moraDiaria = D("1"); }, "1023.00"},
        {"terça, vencido no sábado: o fim de semana conta", segunda.addDays(1),
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(-2), t.multa = D("20"), t.moraDiaria = D("0.33"); }, "1020.99"},
        {"no dia do vencimento: sem encargos", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda, t.multa = D("20"), t.moraDiaria = D("1"); }, "1000.00"},
        {"juros fixos contam sempre", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(10), t.valorJuros = D("15"); }, "1015.00"},
        {"desconto em valor até a data limite", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("50"), t.dataDesconto = segunda; }, "950.00"},
        {"desconto em valor depois da data limite", segunda,
         [&](ValoresTitulo &t) {
             // The limit date was yesterday, so the 50 no longer comes off. The row above has the
             // limit on the payment day itself and still gets 950: the limit day is included.
             t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("50"), t.dataDesconto = segunda.addDays(-1);
         },
         "1000.00"},
        {"desconto sem data limite", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("50"); }, "1000.00"},
        {"desconto percentual", segunda,
         [&](ValoresTitulo &t) {
             // With the type "%" the discount is a share of the value: 2.5% of 1000 is 25, which
             // leaves 975. The same 2.5 under "$" would take off two and a half.
             t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("2.5"), t.tipoDesconto = QStringLiteral("%"),
             t.dataDesconto = segunda.addDays(5);
         },
         "975.00"},
        {"desconto percentual arredondado a centavos", segunda,
         [&](ValoresTitulo &t) {
             // 3.33% of 999.99 is 33.299667, which has more places than money can hold. The
             // expected 966.69 is 999.99 less 33.30, so the result has to come out in whole cents.
             t.valor = D("999.99"), t.desconto = D("3.33"), t.tipoDesconto = QStringLiteral("%"), t.dataDesconto = segunda,
             t.vencimentoOriginal = segunda;
         },
         "966.69"},
        {"desconto diário até o vencimento original", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(10), t.descontoDiario = D("1"); }, "990.00"},
        {"desconto e desconto diário sem abatimento: os dois", segunda,
         [&](ValoresTitulo &t) {
             // With no abatement both discounts apply: 1000 less 10, less ten days at 1, gives
             // 980. The row after this one changes nothing but the abatement, so the two together
             // show what the abatement does to the daily discount.
             t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("10"), t.dataDesconto = segunda, t.descontoDiario = D("1");
         },
         "980.00"},
        {"desconto e desconto diário com abatimento 5: só o desconto", segunda,
         [&](ValoresTitulo &t) {
             // An abatement beside a granted discount shuts out the daily one: 1000 - 10 - 5 =
             // 985, where adding the daily 10 would give 975. The next row also expects 985, but
             // by another way: with no plain discount the daily one counts, 1000 - 10 - 5.
             t.vencimentoOriginal = segunda.addDays(10), t.desconto = D("10"), t.dataDesconto = segunda, t.descontoDiario = D("1"),
             t.abatimento = D("5");
         },
         "985.00"},
        {"abatimento sem desconto: só o desconto diário", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(10), t.descontoDiario = D("1"), t.abatimento = D("5"); },
         "985.00"},
        {"abatimento negativo não abate", segunda, [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda, t.abatimento = D("-5"); },
         "1000.00"},
        {"liquidado: nada a pagar", segunda,
         [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda.addDays(-30), t.multa = D("20"), t.dataBaixa = segunda.addDays(-1); },
         "0.00"},
        {"taxa do boleto somada", segunda, [&](ValoresTitulo &t) { t.vencimentoOriginal = segunda, t.taxaBoleto = D("3.50"); }, "1003.50"},
        {"sem vencimento original: a multa já corre", segunda, [&](ValoresTitulo &t) { t.multa = D("20"); }, "1020.00"},
        {"vencimento no próprio sábado, numa segunda-feira futura", segunda.addDays(7), vence(segunda.addDays(5)), "1000.00"},
    };
    // Works on a new title for each row, so no row sees what another one set. The value of 1000
    // and the type "$" are written before the row's change, which lets a row replace them, as the
    // percentage rows do.
    for (const Caso &c : casos) {
        ValoresTitulo t;
        t.valor = D("1000");
        t.tipoDesconto = QStringLiteral("$");
        c.ajusta(t);
        // The expected text is parsed and compared as a decimal, so the outcome is checked to the
        // cent and without binary fractions. The case name goes into the message, since all rows
        // fail on this same line.
        EXPECT_EQ(CalculaValorAtualizado(t, c.hoje), D(c.esperado)) << c.nome;
    }
}

// ---------------------------------------------------------------- the title over the database

// What the rules asked of the window, in order.
class VisaoFalsa : public VisaoTitulo {
public:
    // Fields that answer no when a rule asks whether they can take the focus; those not listed
    // answer yes. limpa leaves this set alone, so a name added by one case stays for the later
    // cases of the same test.
    QSet<QString> semFoco;
    // The calls as text, in the form "verb name value" with on and off written as 1 and 0. The
    // tables below spell their expectations the same way, so a change of format here has to be
    // made in those strings too.
    QStringList chamadas;
    // Fields that were asked to take the focus, kept apart from the other calls so that a case can
    // compare them exactly while checking the remaining calls loosely.
    QStringList focos;

    bool podeFocar(const QString &campo) const override { return !semFoco.contains(campo); }
    // Records the request in both lists without looking at semFoco. A rule that skips podeFocar
    // therefore leaves a trace here even for a field that refuses the focus.
    void foca(const QString &campo) override
    {
        focos << campo;
        chamadas << QStringLiteral("foca ") + campo;
    }
    void habilita(const QString &campo, bool on) override
    {
        chamadas << QStringLiteral("habilita %1 %2").arg(campo).arg(on ? 1 : 0);
    }
    void mostra(const QString &elemento, bool visivel) override
    {
        chamadas << QStringLiteral("mostra %1 %2").arg(elemento).arg(visivel ? 1 : 0);
    }
    void habilitaItemOrigem(int indice, bool on) override
    {
        chamadas << QStringLiteral("item %1 %2").arg(indice).arg(on ? 1 : 0);
    }
    void rotula(const QString &elemento, const QString &texto) override
    {
        chamadas << QStringLiteral("rotula %1 %2").arg(elemento, texto);
    }
    void mascara(const QString &campo, const QString &mascara) override
    {
        chamadas << QStringLiteral("mascara %1 %2").arg(campo, mascara);
    }
    void ajustaPaineisMoeda(bool estrangeira) override
    {
        chamadas << QStringLiteral("paineis %1").arg(estrangeira ? 1 : 0);
    }
    // Forgets the recorded calls but keeps semFoco. Cases use it to separate what opening and
    // editing the title asked of the view from what the rule under test asks.
    void limpa()
    {
        chamadas.clear();
        focos.clear();
    }
};

// The title dataset as the holder reads it, limited to the columns the rules use, with its modify
// statement.
const QString kSqlTitulo = QStringLiteral(R"(SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,
       T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_FORNECEDOR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL,
       T.DATA_VENCIMENTO, T.VALOR, T.CODIGO_INDICE, T.MULTA, T.JUROS_MULTA, T.MORA_DIARIA, T.JUROS_MORA, T.VALOR_JUROS,
       T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO, T.DESCONTO_DIARIO, T.ABATIMENTO, T.DESPESAS, T.TAXA_BOLETO, T.ORIGEM,
       T.ID_CONTRATO, T.DOCUMENTO, T.CODIGO_FAVORECIDO, T.ID_CONTA_CORRENTE_ENTIDADE, T.MODALIDADE_PAGAMENTO,
       T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.SITUACAO_APROVACAO, T.DATA_BAIXA,
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR,
       F.RAZAO_SOCIAL FAVORECIDO, I.DESCRICAO DESCRICAO_INDICE, CAST(NULL AS VARCHAR(40)) COTACAO_DIA,
       CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END DESC_TIPO_DESCONTO,
       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                                 WHEN 'R' THEN 'Não Aprovado' END SITUACAO,
       VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_ATUALIZADO,
       VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_LIQUIDO,
       (SELECT COUNT(*) FROM KALVE_FIN.CONTRATO_CAMBIO CC
         WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,
       FAV.RAZAO_SOCIAL RAZAO_FAVORECIDO, FAV.CGC CGC_FAVORECIDO, CAST(NULL AS VARCHAR(100)) BANCO_FAV,
       CAST(NULL AS VARCHAR(30)) CODIGO_AGENCIA_FAV, CAST(NULL AS VARCHAR(30)) CONTA_CORRENTE_FAV,
       CAST(NULL AS VARCHAR(1)) TIPO_PESSOA_FAVORECIDO_CCE, CAST(NULL AS INTEGER) CODIGO_BANCO_FAVORECIDO_CCE,
       CAST(NULL AS BIGINT) AGENCIA_FAVORECIDO_CCE, CAST(NULL AS VARCHAR(2)) DIGITO_AGENCIA_CCE,
       CAST(NULL AS BIGINT) CONTA_FAVORECIDO_CCE, CAST(NULL AS VARCHAR(2)) DIGITO_CONTA_FAVORECIDO_CCE
  FROM KALVE_FIN.TITULO_PAGAR T
  LEFT JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KALVE_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN KALVE_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KALVE_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN KALVE_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE)");

// Sent by the dataset for an edited title; the OLD_ parameter is the key as it was read, so the
// row is found by the value it had before the edit. SITUACAO_APROVACAO and DATA_BAIXA are not in
// the list, so saving a title does not write them. Columns such as CODIGO_ESPECIE and
// DESC_TIPO_DESCONTO are not there either: an edit of them reaches the table through the stored
// column that the rules derive from it.
const QString kModificaTitulo = QStringLiteral(R"(UPDATE KALVE_FIN.TITULO_PAGAR SET
       CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,
       NUMERO_TITULO = :NUMERO_TITULO, DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL,
       DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR = :VALOR, CODIGO_INDICE = :CODIGO_INDICE, MULTA = :MULTA,
       JUROS_MULTA = :JUROS_MULTA, MORA_DIARIA = :MORA_DIARIA, JUROS_MORA = :JUROS_MORA, VALOR_JUROS = :VALOR_JUROS,
       DESCONTO = :DESCONTO, TIPO_DESCONTO = :TIPO_DESCONTO, DATA_DESCONTO = :DATA_DESCONTO,
       DESCONTO_DIARIO = :DESCONTO_DIARIO, ABATIMENTO = :ABATIMENTO, DESPESAS = :DESPESAS, TAXA_BOLETO = :TAXA_BOLETO,
       ORIGEM = :ORIGEM, ID_CONTRATO = :ID_CONTRATO, DOCUMENTO = :DOCUMENTO, CODIGO_FAVORECIDO = :CODIGO_FAVORECIDO,
       ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE, MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO,
       DATA_FECHAMENTO_CAMBIO = :DATA_FECHAMENTO_CAMBIO, VALOR_FECHAMENTO_CAMBIO = :VALOR_FECHAMENTO_CAMBIO,
       ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO
 WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR)");

// Suppliers of the tests: 950 the title's, active; 951 inactive; 952 with an inactive entity;
// 953 blocked; 954 a company to be favoured (with an account of 950's entity for it); 955 a
// person without such an account.
const QString kNomeFornecedor = QStringLiteral("FORNECEDOR DE REGRAS DO TITULO A PAGAR LTDA");

// Holds one database, one scripted set of messages and one recording view for a test. The usual
// path is titulo to store a row, abre to read it and put the rules on it, an edit or a rule call,
// grava to save, and servidor to read back what was stored. SetUp has to have run first, because
// the dates in those rows are counted from hoje.
class RegrasTitulo : public BancoDemoComSqlTeste {
public:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        // A fatal assertion in the base class ends that function and not this one. Without the
        // check the inserts below would run on a connection that may not be there.
        if (HasFatalFailure())
            return;
        // The day is taken from the server, not from the machine that runs the test, since the
        // title query computes its amounts with the server's date. It is read once, so stored
        // rows, rules and expectations all count from the same day.
        hoje = DataServidor(conn()).date();
        // Company 4 exists but is not one of the user's, who has 1, 2 and 3. The cases of a
        // refused company use it, so their refusal does not come from a missing row.
        executa(QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'EMPRESA DE OUTRO USUARIO')"));
        const QString entidade =
            QStringLiteral("INSERT INTO KALVE_VEN.ENTIDADE (ID_ENTIDADE, NOME, CNPJ_CPF, TIPO_PESSOA, ATIVA) VALUES (?, ?, ?, ?, ?)");
        const QString fornecedor = QStringLiteral(
            "INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, TIPO_PESSOA, ID_ENTIDADE, SITUACAO) "
            "VALUES (?, ?, ?, ?, ?, ?)");
        // Two separate flags end up in two tables: situacao goes to the supplier and ativa to its
        // entity. Supplier 952 needs both, being active as a supplier while its entity is not, and
        // the rules answer that with a message of its own.
        const struct {
            int codigo;
            QString nome;
            const char *cgc, *pessoa, *situacao;
            int ativa;
        } fornecedores[] = {
            {950, kNomeFornecedor, "11.111.111/0001-91", "J", "A", 1},
            {951, QStringLiteral("FORNECEDOR INATIVO LTDA"), "22.222.222/0001-91", "J", "I", 1},
            {952, QStringLiteral("FORNECEDOR DE ENTIDADE INATIVA LTDA"), "33.333.333/0001-91", "J", "A", 0},
            {953, QStringLiteral("FORNECEDOR BLOQUEADO LTDA"), "44.444.444/0001-91", "J", "B", 1},
            {954, QStringLiteral("FAVORECIDO EMPRESA LTDA"), "55.555.555/0001-91", "J", "A", 1},
            {955, QStringLiteral("FAVORECIDA PESSOA FISICA"), "123.456.789-09", "F", "A", 1},
        };
        // The entity goes in first because the supplier row names it. Its key is 9000 plus the
        // supplier's code, so supplier 950 belongs to entity 9950 and 954 to 9954, the two numbers
        // that the account below is built on.
        for (const auto &f : fornecedores) {
            executa(entidade, {9000 + f.codigo, f.nome, QString::fromLatin1(f.cgc), QString::fromLatin1(f.pessoa), f.ativa});
            executa(fornecedor, {f.codigo, f.nome, QString::fromLatin1(f.cgc), QString::fromLatin1(f.pessoa), 9000 + f.codigo,
                                 QString::fromLatin1(f.situacao)});
        }
        // Account 900 is for entity 9954 and has 9950 as its proprietor. That pair is what makes
        // it the account for favoured 954 on a title of supplier 950; favoured 955 has no such row
        // and is left without an account.
        executa(QStringLiteral("INSERT INTO KALVE_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
                               "ID_ENTIDADE_PROPRIETARIO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_PESSOA, ATIVA) "
                               "VALUES (900, 9954, 9950, 237, 1234, '5', 98765, '0', 'J', 1)"));
        // DP is the one type here with a supplier of its own, 950, which contract 703 relies on.
        // XX is there to be refused: contract 702 has the right supplier and fails for its type
        // alone.
        for (const char *tipo : {"FO", "DP", "CG", "XX"})
            executa(QStringLiteral("INSERT INTO KALVE_FIN.TIPO_CONTRATO (CODIGO_TIPO_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR_TIT) "
                                   "VALUES (?, ?, ?)"),
                    {QString::fromLatin1(tipo), QStringLiteral("TIPO ") + QString::fromLatin1(tipo),
                     QString::fromLatin1(tipo) == QLatin1String("DP") ? QVariant(950) : QVariant()});
        // Company 1 and the value of 5000 are fixed in the statement; what varies is the key, the
        // type, the supplier and the dates. Contract 700 is the one that passes, 701 fails by its
        // supplier and 702 by its type, so each refusal has one cause.
        const QString contrato = QStringLiteral("INSERT INTO KALVE_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, CODIGO_TIPO_CONTRATO, "
                                                "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) VALUES (?, 1, ?, ?, ?, ?, 5000)");
        executa(contrato, {700, QStringLiteral("FO"), 950, dia(-30), dia(300)});
        executa(contrato, {701, QStringLiteral("FO"), 951, dia(-30), dia(300)});
        executa(contrato, {702, QStringLiteral("XX"), 950, dia(-30), dia(300)});
        executa(contrato, {703, QStringLiteral("DP"), QVariant(), dia(-30), dia(300)});   // the type's supplier: 950
        // enrolments of the tests: 5001 and 5003 in a course of company 3, 5002 in one of company 2
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.CURSO (ID_CURSO, CODIGO_EMPRESA, DESCRICAO) VALUES (901, 3, 'ZOOTECNIA')"));
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.CURSO (ID_CURSO, CODIGO_EMPRESA, DESCRICAO) VALUES (902, 2, 'LOGISTICA')"));
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.SERIE (ID_SERIE, ID_CURSO, DESCRICAO) VALUES (9011, 901, '1A SERIE')"));
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.SERIE (ID_SERIE, ID_CURSO, DESCRICAO) VALUES (9021, 902, '1A SERIE')"));
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.ALUNO (CODIGO_ALUNO, NOME) VALUES (901, 'MARIA DA SILVA')"));
        executa(QStringLiteral("INSERT INTO KALVE_ACAD.ALUNO (CODIGO_ALUNO, NOME) VALUES (902, 'ANA SOUZA')"));
        const QString matricula = QStringLiteral(
            "INSERT INTO KALVE_ACAD.MATRICULA (ID_MATRICULA, ID_SERIE, CODIGO_ALUNO, ANO, SITUACAO) VALUES (?, ?, ?, ?, 'ATIVA')");
        // The course decides the company of an enrolment: series 9011 leads to company 3 and 9021
        // to company 2. A title of company 3 may therefore carry 5001 or 5003 as its document, and
        // is refused with 5002.
        executa(matricula, {5001, 9011, 901, 2024});
        executa(matricula, {5002, 9021, 902, 2024});
        executa(matricula, {5003, 9011, 902, 2025});
        // Comes last, when all the rows are in place, and stays in force until TearDown lets go of
        // it. From here on the messages land in the scripted object that the tests inspect.
        m_instaladas = std::make_unique<MensagensInstaladas>(&mensagens);
    }

    void TearDown() override
    {
        // The order is the reverse of the building. The rules work on the dataset by reference and
        // so go before it; the dataset was made on the connection and goes before the base class
        // takes its own things down.
        regras.reset();
        q.reset();
        m_instaladas.reset();
        BancoDemoComSqlTeste::TearDown();
    }

    // A date counted from the server's day, as ISO text ready to be bound to an insert: dia(-10)
    // is ten days ago and dia(20) twenty days ahead.
    QString dia(int deslocamento) const { return hoje.addDays(deslocamento).toString(Qt::ISODate); }


    // A column of the stored title.
    QVariant servidor(qint64 chave, const QString &coluna)
    {
        // Uses a query of its own, so the answer is the row in the table and not the cached edits
        // in q. The column name is joined into the statement and has to be a real column of the
        // title table. When no row has the key the result is an invalid variant, which confere
        // treats as empty.
        db::Query s(conn());
        s.SQL = QStringList{QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KALVE_FIN.TITULO_PAGAR"),
                            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
        s.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        s.Open();
        return s.IsEmpty() ? QVariant() : s.Fields(0).Value();
    }

    // An open title of 950 in company 1: "NF-1", value 1000, issued ten days ago, due in twenty.
    void titulo(qint64 chave, const QVariantMap &ajustes = {})
    {
        // The default row has a value and a due date that many expectations are worked out from,
        // such as a fine of 20 at 2%. Changing a default here shifts the results of cases that do
        // not mention the column.
        QVariantMap c{{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave},
                      {QStringLiteral("CODIGO_EMPRESA"), 1},
                      {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 1},
                      {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), 1},
                      {QStringLiteral("CODIGO_FORNECEDOR"), 950},
                      {QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF-1")},
                      {QStringLiteral("DATA_EMISSAO"), dia(-10)},
                      {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), dia(20)},
                      {QStringLiteral("DATA_VENCIMENTO"), dia(20)},
                      {QStringLiteral("VALOR"), QStringLiteral("1000.00")},
                      {QStringLiteral("CODIGO_INDICE"), 1},
                      {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("V")},
                      {QStringLiteral("ORIGEM"), QStringLiteral("D")},
                      {QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("00")},
                      {QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("N")},
                      {QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("0")}};
        // An adjustment replaces the default of the same name or adds a further column. Passing an
        // empty variant stores NULL, which is how a case gets a title without a local company or a
        // payment mode.
        for (auto it = ajustes.begin(); it != ajustes.end(); ++it)
            c.insert(it.key(), it.value());
        // One mark for each column. The map is sorted by key, and keys() and values() walk it in
        // the same order, so the names in the statement and the bound values stay paired without
        // any further care.
        QStringList marcas(c.size(), QStringLiteral("?"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (%1) VALUES (%2)").arg(c.keys().join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                c.values());
    }

    void ocorrencia(qint64 chave, int tipo, const QString &complemento)
    {
        // The counter keeps the keys apart within one test: the first occurrence gets 90001, the
        // second 90002. The date is yesterday, and the message about a complement that is no
        // number quotes that same date.
        executa(QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
                               "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO) VALUES (?, ?, ?, ?, 'KALVE', ?)"),
                {++m_ocorrencias + 90000, tipo, chave, dia(-1), complemento});
    }

    // The title as the detail window works on it: read, the rules installed, in edit state.
    void abre(qint64 chave)
    {
        // The old rules refer to the dataset that the next line destroys, so they are dropped
        // first. This matters when a test opens several titles one after the other, as roda does.
        regras.reset();
        q = std::make_unique<db::Query>(conn());
        q->setText(kSqlTitulo);
        q->ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        // With cached updates a Post keeps the change in the dataset, and ApplyUpdates sends it
        // later through the modify statement. That split lets grava stop between the rules and the
        // write.
        q->CachedUpdates = true;
        m_atualizacao.ModifySQL = kModificaTitulo.split(QLatin1Char('\n'));
        q->UpdateObject = &m_atualizacao;
        q->Open();
        // Fails when the key was not stored. The assertion leaves this function only, so a caller
        // that goes on to use the rules has to look at HasFatalFailure, as roda does.
        ASSERT_EQ(q->RecordCount(), 1);
        q->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
        // The rules receive the open dataset, the connection, the messages, the day and the view.
        // They are installed before Edit because entering the edit state already runs one of them,
        // the one that reads the title again.
        regras = std::make_unique<RegrasTituloPagar>(*q, conn(), mensagens, hoje, visao);
        regras->instala();
        q->Edit();
        // Throws away what installing and editing asked of the view, so a test starts with empty
        // lists.
        visao.limpa();
    }

    // Shorthand for reaching a field of the open title. The reference belongs to the current
    // dataset and must not be kept across another abre, which replaces it.
    db::Campo &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }

    // The base window's save: post, apply, commit; a rule that stops leaves the title in edit state.
    bool grava()
    {
        // The transaction is opened before Post because the rules run there and their work has to
        // share the fate of the title. CommitUpdates comes after Commit, so the cached change is
        // taken as settled once the database has accepted it, and not before.
        conn().StartTransaction();
        try {
            q->Post();
            q->ApplyUpdates();
            conn().Commit();
            q->CommitUpdates();
            return true;
        } catch (const EAbort &) {
            // A rule that stops has already shown its message and throws EAbort, which is an
            // expected outcome here and becomes false. What was begun in the database is undone.
            conn().Rollback();
            return false;
        } catch (...) {
            // Anything else, such as an error from the database, is no outcome a case can expect.
            // The transaction is still closed, so that it does not hang over what follows, and the
            // exception goes on to fail the test.
            conn().Rollback();
            throw;
        }
    }

    // Reduces the recorded messages to kind and text, in the order shown, so that a whole sequence
    // can be compared with one equality.
    std::vector<std::pair<TipoMensagem, QString>> mostradas() const
    {
        std::vector<std::pair<TipoMensagem, QString>> r;
        for (const auto &m : mensagens.mostradas)
            r.emplace_back(m.tipo, m.texto);
        return r;
    }

    // Compares numbers as exact decimals, dates as dates, and the rest as text.
    static void confere(const QVariant &obtido, const QVariant &esperado, const std::string &onde)
    {
        // Text for the failure messages. A Decimal held in a variant is unpacked by hand, since
        // toString on the variant is not relied on to know the type.
        const auto texto = [](const QVariant &v) {
            return (v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>().toString() : v.toString()).toStdString();
        };
        // Invalid, null and an empty string all count as empty. An expectation of an empty variant
        // is thus met by a field that was cleared and by one that holds an empty text.
        const bool vazio = !obtido.isValid() || obtido.isNull() ||
                           (obtido.typeId() == QMetaType::QString && obtido.toString().isEmpty());
        if (!esperado.isValid() || esperado.isNull()) {
            EXPECT_TRUE(vazio) << onde << ": " << texto(obtido);
            return;
        }
        ASSERT_FALSE(vazio) << onde << " vazio; esperado " << texto(esperado);
        // The expected value picks the comparison and the obtained one is converted to it, so a
        // number that arrives as text or with trailing zeros can still equal V("20"). An int
        // literal such as 900 takes the integer branch. Types with no branch of their own are
        // compared as text, so an expected date has to be a QDate and not a string.
        if (esperado.userType() == qMetaTypeId<Decimal>())
            EXPECT_EQ(db::converteParaTipo(obtido, db::TipoCampo::Decimal).value<Decimal>(), esperado.value<Decimal>())
                << onde;
        else if (esperado.typeId() == QMetaType::QDate)
            EXPECT_EQ(db::converteParaTipo(obtido, db::TipoCampo::Data).toDate(), esperado.toDate()) << onde;
        else if (esperado.typeId() == QMetaType::Int)
            EXPECT_EQ(db::converteParaTipo(obtido, db::TipoCampo::Inteiro).toLongLong(), esperado.toLongLong()) << onde;
        else
            EXPECT_EQ(obtido.toString(), esperado.toString()) << onde;
    }

    // The one day that stored rows, rules and expectations share; set in SetUp from the server.
    QDate hoje;
    // Serves twice: handed directly to the rules and installed for code that shows messages
    // without being given the object.
    MensagensRoteirizadas mensagens;
    VisaoFalsa visao;
    // The open title. regras is declared after it because it refers to it, which also gives the
    // right order should the members be destroyed without TearDown.
    std::unique_ptr<db::Query> q;
    std::unique_ptr<RegrasTituloPagar> regras;

private:
    std::unique_ptr<MensagensInstaladas> m_instaladas;
    // The dataset keeps a pointer to this object, so it is a member and not a local of abre:
    // ApplyUpdates reads it long after abre has returned.
    db::UpdateSQL m_atualizacao;
    int m_ocorrencias = 0;
};

using Mensagem = std::pair<TipoMensagem, QString>;
// Three short forms of an expected message. The kind is part of the comparison, so the same words
// shown as an error and as information are two different results.
Mensagem erro(const char *t) { return {TipoMensagem::Erro, U(t)}; }
Mensagem aviso(const char *t) { return {TipoMensagem::Aviso, U(t)}; }
Mensagem informacao(const char *t) { return {TipoMensagem::Informacao, U(t)}; }

// One situation of the title: the stored row, what the test does before the rule, the rule (none:
// the save), and what must come out.
struct Caso {
    // Initialised by name in the tables, which requires the members to be given in the order of
    // this declaration. The defaults let a row leave out what it has nothing to say about. Moving
    // a member here breaks the rows that name it.
    const char *nome = "";
    // Laid over the defaults of titulo, so a value given here is in the database before the title
    // is opened, unlike one written in prepara, which is an edit.
    QVariantMap linha = {};                                    // columns of the stored title
    std::function<void(RegrasTitulo &, qint64)> prepara = {};  // rows of its own, edits of the title
    std::function<void(RegrasTituloPagar &)> regra = {};       // none: saving
    bool conclui = true;                                       // false: stops (silent abort; not saved)
    // Compared whole. A row that leaves it empty demands that no message was shown.
    std::vector<Mensagem> mensagens = {};
    // Also compared whole, so an empty list demands that no field was asked to take the focus.
    QStringList focos = {};
    QStringList chamadas = {};                                 // among the view's calls, in this order
    // Read from the open dataset, and so shows edits and looked-up columns that have not been
    // saved or have no place in the title table.
    QVariantMap campos = {};                                   // the title's fields afterwards
    // Read through a separate query. For a save that was stopped it holds the old value: the row
    // that writes 2000 and is refused still expects 1000 here.
    QVariantMap gravado = {};                                  // stored columns afterwards
};

// Adds the table runner to the fixture. It is a suite of its own for GoogleTest, and so has to be
// registered for the databases separately at the end.
class RegrasTituloCasos : public RegrasTitulo {
protected:
    // Runs the rows in order on one fixture, giving each a title with a key of its own: with a
    // first key of 9100 the third row works on 9102. Rows stored by one case stay for the
    // following ones, so what a case changes outside its own title is seen by the later ones.
    void roda(const Caso *casos, size_t n, qint64 primeiraChave)
    {
        for (size_t i = 0; i < n; ++i) {
            const Caso &c = casos[i];
            SCOPED_TRACE(c.nome);
            const qint64 chave = primeiraChave + qint64(i);
            titulo(chave, c.linha);
            abre(chave);
            // Without an open title there is nothing to test. A fatal failure from an earlier
            // row's checks is seen here as well and ends the run at this point, while ordinary
            // failures let the remaining rows go on.
            if (HasFatalFailure())
                return;
            // Messages are cleared before the preparation and view calls after it. A message
            // caused by the preparation would therefore count against the row, while the calls its
            // edits make on the view do not.
            mensagens.mostradas.clear();
            if (c.prepara)
                c.prepara(*this, chave);
            visao.limpa();
            bool concluiu = true;
            // A row with a rule calls just that rule and posts nothing; a row without one goes
            // through grava. In both cases the stop arrives as EAbort and ends as false, and other
            // exceptions leave the function.
            if (c.regra) {
                try {
                    c.regra(*regras);
                } catch (const EAbort &) {
                    concluiu = false;
                }
            } else {
                concluiu = grava();
            }
            EXPECT_EQ(concluiu, c.conclui);
            EXPECT_EQ(mostradas(), c.mensagens);
            EXPECT_EQ(visao.focos, c.focos);
            // The expected calls must appear in this order, with others allowed in between. The
            // search starts again after the last hit: looking for A and C in A, B, C finds A at 0,
            // moves to 1 and finds C at 2. An expected C before A would fail. A miss leaves the
            // position where it was, so the remaining calls are still checked.
            qsizetype de = 0;
            for (const QString &chamada : c.chamadas) {
                const qsizetype achou = visao.chamadas.indexOf(chamada, de);
                EXPECT_GE(achou, 0) << chamada.toStdString() << " em " << visao.chamadas.join(QStringLiteral("; ")).toStdString();
                if (achou >= 0)
                    de = achou + 1;
            }
            // A refused save must leave the title being edited, with the typed values kept, so
            // that they can be corrected and saved again.
            if (!c.regra && !c.conclui) {
                EXPECT_EQ(q->State(), db::EstadoDataset::Editando);
            }
            for (auto it = c.campos.begin(); it != c.campos.end(); ++it)
                confere(q->FieldByName(it.key()).Value(), it.value(), "campo " + it.key().toStdString());
            for (auto it = c.gravado.begin(); it != c.gravado.end(); ++it)
                confere(servidor(chave, it.key()), it.value(), "gravado " + it.key().toStdString());
            // Drops the edits that a rule-only or refused case leaves behind before the next row
            // opens its own title.
            q->Cancel();
        }
    }
};

// Writes fields of the title in edit state.
std::function<void(RegrasTitulo &, qint64)> escreve(std::vector<std::pair<const char *, QVariant>> valores)
{
    // The values are captured by copy because the function is kept in the table and runs later.
    // They are written in the order given, and an empty variant clears the field. The key is not
    // needed here, but the signature has to fit Caso::prepara.
    return [valores](RegrasTitulo &t, qint64) {
        for (const auto &[nome, valor] : valores)
            t.q->FieldByName(QLatin1String(nome)).setValue(valor);
    };
}

// One text for two kinds of message: saving shows it as an error and leaving the field shows it as
// information.
const char *const kEspecieNaoPermitida = "Espécie de título não permitida para o usuário! Por favor, verifique!";
// The blank at the end belongs to the text. Messages are compared character by character, so
// trimming it here would make the cases fail.
const char *const kEntidadeInativa =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
// Shown for a contract of another supplier and also for one whose type does not qualify, so
// contracts 701 and 702 expect the same words for different reasons.
const char *const kContratoDeOutro = "Este contrato não pertence a este fornecedor !";
const char *const kLimiteDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!";

TEST_P(RegrasTituloCasos, GravacaoRegraARegra)
{
    // The default title falls due in 20 days, beyond these 15, and yet most rows are saved: the
    // limit is applied to titles with cost lines. The row that adds one is stopped at 20 days, and
    // the next passes with 5.
    executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 15 WHERE CODIGO_EMPRESA = 1"));
    // The description is cut at 40 characters. "DP NF-1 - " takes 10 of them, so 30 of the
    // supplier's name remain and the result is "DP NF-1 - FORNECEDOR DE REGRAS DO TITULO".
    const QString favorecidoDoTitulo = (QStringLiteral("DP NF-1 - ") + kNomeFornecedor).left(40);
    // Gives the title one cost line over its whole value of 1000. The title's key doubles as the
    // key of the line, which is enough because a title gets one line at most.
    const auto custo = [](RegrasTitulo &t, qint64 chave) {
        t.executa(QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR) "
                                 "VALUES (?, ?, 1000)"),
                  {chave, chave});
    };
    // No row names a rule, so all of them go through grava. The first rule that refuses ends the
    // save: with company 4 and species CT both wrong, the company's message is the one shown. The
    // abatement is rebuilt from the occurrences and replaces what was stored, so 100 with no
    // occurrence becomes 0. On an approved title a new favoured supplier is refused, but going
    // from empty to 0 is no change and lets the save through.
    const Caso casos[] = {
        {.nome = "sem modalidade grava 00 e o favorecido pela descrição do servidor",
         .prepara = escreve({{"MODALIDADE_PAGAMENTO", QVariant()}}),
         .campos = {{QStringLiteral("FAVORECIDO"), favorecidoDoTitulo}, {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("V")}},
         .gravado = {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("00")},
                     {QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), QVariant()}}},
        {.nome = "sem fornecedor encontrado",
         .prepara = escreve({{"RAZAO_SOCIAL_FORNECEDOR", QVariant()}, {"VALOR", V("2000")}}),
         .conclui = false,
         .mensagens = {erro("Fornecedor inexistente ou inativo!")},
         .gravado = {{QStringLiteral("VALOR"), V("1000")}}},
        {.nome = "a espécie pelo código",
         .prepara = escreve({{"CODIGO_ESPECIE", QStringLiteral("NF")}}),
         .gravado = {{QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), 2}}},
        {.nome = "com linhas de custo, vencimento além dos dias do parâmetro",
         .prepara = custo,
         .conclui = false,
         .mensagens = {informacao("Data vencimento maior que 15 dias!")}},
        {.nome = "com linhas de custo, vencimento dentro dos dias do parâmetro",
         .prepara =
             [&](RegrasTitulo &t, qint64 chave) {
                 // The cost line is added here as well, so the row differs from the one above in
                 // the due date alone: five days ahead lies within the 15 allowed.
                 custo(t, chave);
                 t.q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(t.hoje.addDays(5));
             },
         .gravado = {{QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(5)}}},
        {.nome = "matrícula de um curso da empresa do título",
         .linha = {{QStringLiteral("CODIGO_EMPRESA"), 3}, {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 3}, {QStringLiteral("ORIGEM"), QStringLiteral("C")},
                   {QStringLiteral("DOCUMENTO"), QStringLiteral("5001")}}},
        {.nome = "matrícula de outra empresa",
         .linha = {{QStringLiteral("CODIGO_EMPRESA"), 3}, {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 3}, {QStringLiteral("ORIGEM"), QStringLiteral("C")},
                   {QStringLiteral("DOCUMENTO"), QStringLiteral("5002")}},
         .conclui = false,
         .mensagens = {erro("A matrícula informada não pertence a mesma empresa do título!")}},
        {.nome = "documento que não é matrícula",
         .linha = {{QStringLiteral("CODIGO_EMPRESA"), 3}, {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 3}, {QStringLiteral("ORIGEM"), QStringLiteral("C")},
                   {QStringLiteral("DOCUMENTO"), QStringLiteral("5001-A")}},
         .conclui = false,
         .mensagens = {erro("A matrícula informada não pertence a mesma empresa do título!")}},
        {.nome = "fornecedor inativo",
         .prepara = escreve({{"CODIGO_FORNECEDOR", 951}}),
         .conclui = false,
         .mensagens = {erro("ATENÇÃO: Este fornecedor está inativo !")}},
        {.nome = "fornecedor de entidade inativa",
         .prepara = escreve({{"CODIGO_FORNECEDOR", 952}}),
         .conclui = false,
         .mensagens = {erro(kEntidadeInativa)}},
        {.nome = "contrato sem contrato",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}},
         .conclui = false,
         .mensagens = {aviso("É necessário informar o contrato !")}},
        {.nome = "contrato de outro fornecedor",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}, {QStringLiteral("ID_CONTRATO"), 701}},
         .conclui = false,
         .mensagens = {aviso(kContratoDeOutro)}},
        {.nome = "contrato de outro tipo",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}, {QStringLiteral("ID_CONTRATO"), 702}},
         .conclui = false,
         .mensagens = {aviso(kContratoDeOutro)}},
        {.nome = "contrato do fornecedor",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}},
         .prepara = escreve({{"ID_CONTRATO", 700}}),
         .gravado = {{QStringLiteral("ID_CONTRATO"), 700}}},
        {.nome = "contrato de câmbio dispensa o contrato",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}, {QStringLiteral("ID_CONTRATO_CAMBIO"), 5}}},
        {.nome = "abatimento 100 sem ocorrência grava 0",
         .linha = {{QStringLiteral("ABATIMENTO"), QStringLiteral("100.00")}},
         .gravado = {{QStringLiteral("ABATIMENTO"), V("0")}}},
        {.nome = "complemento 20,00 dá 20",
         .prepara = [](RegrasTitulo &t, qint64 chave) { t.ocorrencia(chave, 3, QStringLiteral("20,00")); },
         .gravado = {{QStringLiteral("ABATIMENTO"), V("20")}}},
        {.nome = "complementos somados, só os de abatimento",
         .linha = {{QStringLiteral("ABATIMENTO"), QStringLiteral("7.00")}},
         .prepara =
             [](RegrasTitulo &t, qint64 chave) {
                 // Complements are written with a decimal comma and a dot for thousands, so
                 // "1.234,56" is 1234.56. The two of type 3 make 1254.56, and the 7.00 already
                 // stored is replaced and not added.
                 t.ocorrencia(chave, 3, QStringLiteral("20,00"));
                 t.ocorrencia(chave, 3, QStringLiteral("1.234,56"));
                 t.ocorrencia(chave, 1, QStringLiteral("500,00"));   // a DDA discount is no abatement
             },
         .gravado = {{QStringLiteral("ABATIMENTO"), V("1254.56")}}},
        {.nome = "complemento que não é número: avisa, fica de fora e grava",
         .prepara =
             [](RegrasTitulo &t, qint64 chave) {
                 // One bad complement does not stop the save. It is named in a message together
                 // with its date and left out, while the 20,00 beside it still counts, so the
                 // stored abatement is 20.
                 t.ocorrencia(chave, 3, QStringLiteral("abc"));
                 t.ocorrencia(chave, 3, QStringLiteral("20,00"));
             },
         .mensagens = {{TipoMensagem::Informacao,
                        U("A ocorrência \"ABATIMENTO\" de %1 tem o complemento \"abc\", que não é um valor: ela não entra "
                          "no abatimento do título.")
                            .arg(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")))}},
         .gravado = {{QStringLiteral("ABATIMENTO"), V("20")}}},
        {.nome = "empresa não permitida",
         .prepara = escreve({{"CODIGO_EMPRESA", 4}}),
         .conclui = false,
         .mensagens = {erro("Empresa não permitida para este usuário! ")}},
        {.nome = "local de cobrança não permitido",
         .prepara = escreve({{"CODIGO_EMPRESA_LOCAL", 4}}),
         .conclui = false,
         .mensagens = {erro("Local de Cobrança não permitido para este usuário! ")}},
        {.nome = "empresa e espécie recusadas: a empresa primeiro",
         .prepara = escreve({{"CODIGO_EMPRESA", 4}, {"CODIGO_ESPECIE", QStringLiteral("CT")}}),
         .conclui = false,
         .mensagens = {erro("Empresa não permitida para este usuário! ")}},
        {.nome = "desconto sem data limite",
         .prepara = escreve({{"DESCONTO", V("10")}}),
         .conclui = false,
         .mensagens = {erro("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                            "favor, verifique!")},
         .focos = {QStringLiteral("DATA_DESCONTO")}},
        {.nome = "desconto sem data limite, a data sem foco",
         .prepara =
             [](RegrasTitulo &t, qint64) {
                 // The rule asks podeFocar before moving the focus. With the field refusing, the
                 // message and the stop are the same as in the row above, but no focus is
                 // recorded. The name stays in semFoco for the rows that follow in this table.
                 t.visao.semFoco << QStringLiteral("DATA_DESCONTO");
                 t.q->FieldByName(QStringLiteral("DESCONTO")).setValue(V("10"));
             },
         .conclui = false,
         .mensagens = {erro("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                            "favor, verifique!")}},
        {.nome = "espécie não permitida ao usuário",
         .prepara = escreve({{"CODIGO_ESPECIE", QStringLiteral("CT")}}),
         .conclui = false,
         .mensagens = {erro(kEspecieNaoPermitida)},
         .focos = {QStringLiteral("CODIGO_ESPECIE")}},
        {.nome = "desconto percentual grava P",
         .prepara = escreve({{"DESCONTO", V("5")}, {"DATA_DESCONTO", QVariant(QDate::currentDate())},
                             {"DESC_TIPO_DESCONTO", QStringLiteral("%")}}),
         .gravado = {{QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")}, {QStringLiteral("DESCONTO"), V("5")}}},
        {.nome = "desconto em valor grava V",
         .linha = {{QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")}},
         .prepara = escreve({{"DESC_TIPO_DESCONTO", QStringLiteral("$")}}),
         .gravado = {{QStringLiteral("TIPO_DESCONTO"), QStringLiteral("V")}}},
        {.nome = "favorecido com conta do fornecedor",
         .prepara = escreve({{"CODIGO_FAVORECIDO", 954}}),
         .gravado = {{QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), 900}, {QStringLiteral("CODIGO_FAVORECIDO"), 954}}},
        {.nome = "favorecido sem conta",
         .linha = {{QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), 900}},
         .prepara = escreve({{"CODIGO_FAVORECIDO", 955}}),
         .gravado = {{QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), QVariant()}}},
        {.nome = "favorecido 0 tira a conta",
         .linha = {{QStringLiteral("CODIGO_FAVORECIDO"), 954}, {QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), 900}},
         .prepara = escreve({{"CODIGO_FAVORECIDO", 0}}),
         .gravado = {{QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), QVariant()}}},
        {.nome = "outro favorecido em título aprovado",
         .linha = {{QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("A")}},
         .prepara = escreve({{"CODIGO_FAVORECIDO", 954}}),
         .conclui = false,
         .mensagens = {erro("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                            "processo de aprovação!")},
         .gravado = {{QStringLiteral("CODIGO_FAVORECIDO"), QVariant()}}},
        {.nome = "favorecido de vazio para 0 em título aprovado",
         .linha = {{QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("A")}},
         .prepara = escreve({{"CODIGO_FAVORECIDO", 0}, {"VALOR", V("1500")}}),
         .gravado = {{QStringLiteral("VALOR"), V("1500")}}},
    };
    // Keys from 9100 upwards; the other table starts at 9300, clear of this range.
    roda(casos, std::size(casos), 9100);
}

TEST_P(RegrasTituloCasos, SaidaDosCampos)
{
    // Gives company 2 the billing company 3 for this user and adds nothing for company 3. The two
    // rows on incoming notes differ by this: for company 2 the local company is filled and closed,
    // for company 3 it is left as it was and opened.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, USUARIO, CODIGO_EMPRESA_LOCAL) "
                           "VALUES (2, 'kalve', 3)"));
    // Expected text of the day's rate: the date, a dash and the rate with a comma and three
    // places. The rate itself is 5.4, the same that CotacaoMoeda returns for currency 3.
    const QString cotacaoEuro = hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 5,400");
    const auto saiEmpresa = [](RegrasTituloPagar &r) { r.saiEmpresa(); };
    // Each row calls one leave rule on a title that is being edited, and nothing is saved. A
    // message does not imply a stop: a limit date after the due date is reported and cleared, yet
    // the rule completes. A refused company returns to its old value, while a refused species is
    // emptied. Fines and daily interest are rounded to cents: 2.5% of 1234.57 is 30.86425 and
    // gives 30.86, 0.033% is 0.4074 and gives 0.41, and 0.5% of 1 is 0.005 and gives 0.01.
    const Caso casos[] = {
        {.nome = "empresa não permitida volta ao que era",
         .prepara = escreve({{"CODIGO_EMPRESA", 4}}),
         .regra = saiEmpresa,
         .conclui = false,
         .mensagens = {erro("Empresa não permitida!")},
         .focos = {QStringLiteral("CODIGO_EMPRESA")},
         .campos = {{QStringLiteral("CODIGO_EMPRESA"), 1}}},
        {.nome = "empresa permitida traz o nome",
         .prepara = escreve({{"CODIGO_EMPRESA", 2}}),
         .regra = saiEmpresa,
         .campos = {{QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("KALVE TRANSPORTES E LOGISTICA S.A.")},
                    {QStringLiteral("CODIGO_EMPRESA_LOCAL"), 1}}},
        {.nome = "empresa de nota de entrada com local de cobrança do usuário",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("M")}, {QStringLiteral("CODIGO_EMPRESA_LOCAL"), QVariant()}},
         .prepara = escreve({{"CODIGO_EMPRESA", 2}}),
         .regra = saiEmpresa,
         .chamadas = {QStringLiteral("habilita CODIGO_EMPRESA_LOCAL 0")},
         .campos = {{QStringLiteral("CODIGO_EMPRESA_LOCAL"), 3}, {QStringLiteral("RAZAO_SOCIAL_LOCAL"), QStringLiteral("AGROPECUARIA KALVE LTDA")}}},
        {.nome = "empresa de nota de entrada sem local de cobrança do usuário",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("M")}},
         .prepara = escreve({{"CODIGO_EMPRESA", 3}}),
         .regra = saiEmpresa,
         .chamadas = {QStringLiteral("habilita CODIGO_EMPRESA_LOCAL 1")},
         .campos = {{QStringLiteral("CODIGO_EMPRESA_LOCAL"), 1}}},
        {.nome = "local não permitido",
         .prepara = escreve({{"CODIGO_EMPRESA_LOCAL", 4}}),
         .regra = [](RegrasTituloPagar &r) { r.saiLocal(); },
         .conclui = false,
         .mensagens = {erro("Empresa não permitida!")},
         .focos = {QStringLiteral("CODIGO_EMPRESA_LOCAL")},
         .campos = {{QStringLiteral("CODIGO_EMPRESA_LOCAL"), 1}}},
        {.nome = "local permitido traz o nome",
         .prepara = escreve({{"CODIGO_EMPRESA_LOCAL", 3}}),
         .regra = [](RegrasTituloPagar &r) { r.saiLocal(); },
         .campos = {{QStringLiteral("RAZAO_SOCIAL_LOCAL"), QStringLiteral("AGROPECUARIA KALVE LTDA")}}},
        {.nome = "espécie não permitida limpa e fica no campo",
         .prepara = escreve({{"CODIGO_ESPECIE", QStringLiteral("CT")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiEspecie(); },
         .conclui = false,
         .mensagens = {informacao(kEspecieNaoPermitida)},
         .focos = {QStringLiteral("CODIGO_ESPECIE")},
         .campos = {{QStringLiteral("CODIGO_ESPECIE"), QVariant()}, {QStringLiteral("DESCRICAO_ESPECIE_TITULO"), QVariant()}}},
        {.nome = "espécie permitida traz a descrição",
         .prepara = escreve({{"CODIGO_ESPECIE", QStringLiteral("NF")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiEspecie(); },
         .campos = {{QStringLiteral("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("NOTA FISCAL")}}},
        {.nome = "fornecedor bloqueado não é encontrado",
         .prepara = escreve({{"CODIGO_FORNECEDOR", 953}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFornecedor(); },
         .campos = {{QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QVariant()}}},
        {.nome = "fornecedor de entidade inativa",
         .prepara = escreve({{"CODIGO_FORNECEDOR", 952}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFornecedor(); },
         .conclui = false,
         .mensagens = {erro(kEntidadeInativa)},
         .focos = {QStringLiteral("CODIGO_FORNECEDOR")}},
        {.nome = "fornecedor ativo",
         .prepara = escreve({{"CODIGO_FORNECEDOR", 955}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFornecedor(); },
         .campos = {{QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("FAVORECIDA PESSOA FISICA")},
                    {QStringLiteral("CGC_FORNECEDOR"), QStringLiteral("123.456.789-09")},
                    {QStringLiteral("TIPO_PESSOA_FORNECEDOR"), QStringLiteral("F")}}},
        {.nome = "número sem acentos nem símbolos",
         .prepara = escreve({{"NUMERO_TITULO", U("NF-ÇÃO 1º")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiNumero(); },
         .campos = {{QStringLiteral("NUMERO_TITULO"), U("NF-ÇAO 1.")}}},
        {.nome = "vencimento original preenche o vencimento vazio",
         .prepara = escreve({{"DATA_VENCIMENTO", QVariant()}, {"DATA_VENCIMENTO_ORIGINAL", QVariant(QDate(2030, 1, 31))}}),
         .regra = [](RegrasTituloPagar &r) { r.saiVencimentoOriginal(); },
         .campos = {{QStringLiteral("DATA_VENCIMENTO"), QDate(2030, 1, 31)}}},
        {.nome = "vencimento original não mexe no vencimento que não pode ter o foco",
         .prepara =
             [](RegrasTitulo &t, qint64) {
                 // With the due date unable to take the focus, the empty field must stay empty.
                 // The name remains in semFoco afterwards, so the row that expects the due date to
                 // be filled has to come before this one. The next row still expects a focus on
                 // this field: saiVencimento asks for it whatever podeFocar would answer.
                 t.visao.semFoco << QStringLiteral("DATA_VENCIMENTO");
                 t.q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Clear();
             },
         .regra = [](RegrasTituloPagar &r) { r.saiVencimentoOriginal(); },
         .campos = {{QStringLiteral("DATA_VENCIMENTO"), QVariant()}}},
        {.nome = "vencimento vazio",
         .prepara = escreve({{"DATA_VENCIMENTO", QVariant()}}),
         .regra = [](RegrasTituloPagar &r) { r.saiVencimento(); },
         .conclui = false,
         .mensagens = {informacao("Atenção! Informe a data de vencimento! ")},
         .focos = {QStringLiteral("DATA_VENCIMENTO")}},
        {.nome = "vencimento antes da data limite do desconto",
         .prepara = escreve({{"DATA_DESCONTO", QVariant(QDate(2099, 1, 1))}}),
         .regra = [](RegrasTituloPagar &r) { r.saiVencimento(); },
         .mensagens = {informacao(kLimiteDesconto)},
         .focos = {QStringLiteral("DATA_DESCONTO")},
         .campos = {{QStringLiteral("DATA_DESCONTO"), QVariant()}}},
        {.nome = "data limite depois do vencimento",
         .prepara = escreve({{"DATA_DESCONTO", QVariant(QDate(2099, 1, 1))}, {"DESCONTO", V("10")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiDataDesconto(); },
         .mensagens = {informacao(kLimiteDesconto)},
         .focos = {QStringLiteral("DATA_DESCONTO")},
         .campos = {{QStringLiteral("DATA_DESCONTO"), QVariant()}, {QStringLiteral("VALOR_LIQUIDO"), V("1000")}}},
        {.nome = "data limite até o vencimento recalcula",
         .prepara = [](RegrasTitulo &t, qint64) {
             // The limit is today and the title is due in twenty days, so the date is accepted and
             // the amounts are worked out again. The discount of 10 lowers the net value to 990,
             // while the updated value stays at 1000.
             t.q->FieldByName(QStringLiteral("DATA_DESCONTO")).setValue(t.hoje);
             t.q->FieldByName(QStringLiteral("DESCONTO")).setValue(V("10"));
         },
         .regra = [](RegrasTituloPagar &r) { r.saiDataDesconto(); },
         .campos = {{QStringLiteral("VALOR_LIQUIDO"), V("990")}, {QStringLiteral("VALOR_ATUALIZADO"), V("1000")}}},
        {.nome = "desconto informado abre o tipo e a data e zera o diário",
         .prepara = escreve({{"DESCONTO", V("10")}, {"DESCONTO_DIARIO", V("2")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiDesconto(); },
         .focos = {QStringLiteral("DESC_TIPO_DESCONTO")},
         .chamadas = {QStringLiteral("habilita DATA_DESCONTO 1"), QStringLiteral("habilita DESC_TIPO_DESCONTO 1")},
         .campos = {{QStringLiteral("DESCONTO_DIARIO"), V("0")}}},
        {.nome = "desconto zerado fecha o tipo e a data",
         .linha = {{QStringLiteral("DATA_DESCONTO"), QStringLiteral("2030-01-01")}},
         .regra = [](RegrasTituloPagar &r) { r.saiDesconto(); },
         .focos = {QStringLiteral("DESCONTO_DIARIO")},
         .chamadas = {QStringLiteral("habilita DATA_DESCONTO 0"), QStringLiteral("habilita DESC_TIPO_DESCONTO 0")},
         .campos = {{QStringLiteral("DATA_DESCONTO"), QVariant()}}},
        {.nome = "tipo do desconto com desconto vai para a data",
         .prepara = escreve({{"DESCONTO", V("10")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiTipoDesconto(); },
         .focos = {QStringLiteral("DATA_DESCONTO")},
         .chamadas = {QStringLiteral("habilita DATA_DESCONTO 1")}},
        {.nome = "valor 1000 com 2% de multa dá multa 20",
         .prepara = escreve({{"JUROS_MULTA", V("2")}, {"JUROS_MORA", V("0.033")}, {"VALOR_JUROS", V("5")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiValor(); },
         .campos = {{QStringLiteral("MULTA"), V("20")}, {QStringLiteral("MORA_DIARIA"), V("0.33")},
                    {QStringLiteral("VALOR_JUROS"), V("0")}, {QStringLiteral("VALOR_LIQUIDO"), V("1000")},
                    {QStringLiteral("VALOR_ATUALIZADO"), V("1000")}}},
        {.nome = "multa e mora em centavos",
         .prepara = escreve({{"VALOR", V("1234.57")}, {"JUROS_MULTA", V("2.5")}, {"JUROS_MORA", V("0.033")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiValor(); },
         .campos = {{QStringLiteral("MULTA"), V("30.86")}, {QStringLiteral("MORA_DIARIA"), V("0.41")},
                    {QStringLiteral("VALOR_LIQUIDO"), V("1234.57")}}},
        {.nome = "meio centavo arredonda para cima",
         .prepara = escreve({{"VALOR", V("1")}, {"JUROS_MULTA", V("0.5")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiValor(); },
         .campos = {{QStringLiteral("MULTA"), V("0.01")}}},
        {.nome = "moeda vazia",
         .prepara = escreve({{"CODIGO_INDICE", QVariant()}}),
         .regra = [](RegrasTituloPagar &r) { r.saiMoeda(); },
         .mensagens = {aviso("Moeda Inválida")},
         .focos = {QStringLiteral("CODIGO_INDICE")},
         .chamadas = {QStringLiteral("mostra Cotacao 0")}},
        {.nome = "euro mostra a cotação do dia e o fechamento de câmbio",
         .prepara = escreve({{"CODIGO_INDICE", 3}}),
         .regra = [](RegrasTituloPagar &r) { r.saiMoeda(); },
         .chamadas = {QStringLiteral("mostra Cotacao 1"), QStringLiteral("mostra pnlFechamentoCambio 1"), QStringLiteral("paineis 1")},
         .campos = {{QStringLiteral("DESCRICAO_INDICE"), QStringLiteral("Euro")}, {QStringLiteral("COTACAO_DIA"), cotacaoEuro}}},
        {.nome = "dólar, a primeira estrangeira, sem cotação do dia",
         .prepara = escreve({{"CODIGO_INDICE", 2}}),
         .regra = [](RegrasTituloPagar &r) { r.saiMoeda(); },
         .chamadas = {QStringLiteral("mostra Cotacao 0"), QStringLiteral("mostra pnlFechamentoCambio 1"), QStringLiteral("paineis 1")},
         .campos = {{QStringLiteral("DESCRICAO_INDICE"), U("Dólar")}}},
        {.nome = "real limpa o fechamento de câmbio",
         .linha = {{QStringLiteral("DATA_FECHAMENTO_CAMBIO"), QStringLiteral("2025-01-02")},
                   {QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("5.25")}},
         .regra = [](RegrasTituloPagar &r) { r.saiMoeda(); },
         .chamadas = {QStringLiteral("mostra Cotacao 0"), QStringLiteral("mostra pnlFechamentoCambio 0"), QStringLiteral("paineis 0")},
         .campos = {{QStringLiteral("DATA_FECHAMENTO_CAMBIO"), QVariant()}, {QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), V("0")}}},
        {.nome = "contrato de outro fornecedor",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}},
         .prepara = escreve({{"ID_CONTRATO", 701}}),
         .regra = [](RegrasTituloPagar &r) { r.saiContrato(); },
         .conclui = false,
         .mensagens = {aviso(kContratoDeOutro)},
         .focos = {QStringLiteral("ID_CONTRATO")}},
        {.nome = "contrato sem fornecedor, do tipo do fornecedor",
         .linha = {{QStringLiteral("ORIGEM"), QStringLiteral("T")}},
         .prepara = escreve({{"ID_CONTRATO", 703}}),
         .regra = [](RegrasTituloPagar &r) { r.saiContrato(); }},
        {.nome = "contrato fora da origem contratos não é conferido",
         .prepara = escreve({{"ID_CONTRATO", 701}}),
         .regra = [](RegrasTituloPagar &r) { r.saiContrato(); }},
        {.nome = "favorecido inativo",
         .prepara = escreve({{"CODIGO_FAVORECIDO", 951}, {"RAZAO_FAVORECIDO", QStringLiteral("X")}, {"BANCO_FAV", QStringLiteral("X")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFavorecido(); },
         .conclui = false,
         .mensagens = {aviso("Favorecido inválido, ou não ativo no Sistema!")},
         .focos = {QStringLiteral("CODIGO_FAVORECIDO")},
         .campos = {{QStringLiteral("RAZAO_FAVORECIDO"), QVariant()}, {QStringLiteral("BANCO_FAV"), QVariant()}}},
        {.nome = "favorecido com a conta que o fornecedor tem para ele",
         .prepara = escreve({{"CODIGO_FAVORECIDO", 954}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFavorecido(); },
         .chamadas = {QStringLiteral("rotula lblCnpjFavorecido CNPJ"), QStringLiteral("mascara CGC_FAVORECIDO 99.999.999/9999-99;0;_")},
         .campos = {{QStringLiteral("RAZAO_FAVORECIDO"), QStringLiteral("FAVORECIDO EMPRESA LTDA")},
                    {QStringLiteral("CGC_FAVORECIDO"), QStringLiteral("55.555.555/0001-91")},
                    {QStringLiteral("BANCO_FAV"), QStringLiteral("237-BANCO BRADESCO S.A.")},
                    {QStringLiteral("CODIGO_AGENCIA_FAV"), QStringLiteral("1234-5")},
                    {QStringLiteral("CONTA_CORRENTE_FAV"), QStringLiteral("98765-0")},
                    {QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"), QStringLiteral("J")},
                    {QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE"), 237},
                    {QStringLiteral("AGENCIA_FAVORECIDO_CCE"), 1234},
                    {QStringLiteral("DIGITO_AGENCIA_CCE"), QStringLiteral("5")},
                    {QStringLiteral("CONTA_FAVORECIDO_CCE"), 98765},
                    {QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE"), QStringLiteral("0")}}},
        {.nome = "favorecida pessoa física sem conta",
         .prepara = escreve({{"CODIGO_FAVORECIDO", 955}}),
         .regra = [](RegrasTituloPagar &r) { r.saiFavorecido(); },
         .chamadas = {QStringLiteral("rotula lblCnpjFavorecido CPF"), QStringLiteral("mascara CGC_FAVORECIDO 999.999.999-99;0;_")},
         .campos = {{QStringLiteral("RAZAO_FAVORECIDO"), QStringLiteral("FAVORECIDA PESSOA FISICA")},
                    {QStringLiteral("BANCO_FAV"), QVariant()},
                    {QStringLiteral("CONTA_FAVORECIDO_CCE"), QVariant()}}},
        {.nome = "origem contratos sem câmbio vai para o contrato",
         .prepara = escreve({{"ORIGEM", QStringLiteral("T")}}),
         .regra = [](RegrasTituloPagar &r) { r.saiOrigem(); },
         .focos = {QStringLiteral("ID_CONTRATO")}},
        {.nome = "origem contratos com câmbio fica",
         .prepara =
             [](RegrasTitulo &t, qint64) {
                 // CONTRATO_CAMBIO is a count taken by the title query. Writing 1 into the field
                 // stands for a title with an exchange contract without storing one, and the rule
                 // then leaves the focus where it is.
                 t.q->FieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("T"));
                 t.q->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).setValue(1);
             },
         .regra = [](RegrasTituloPagar &r) { r.saiOrigem(); }},
    };
    roda(casos, std::size(casos), 9300);
}

// Shows that entering the edit state reads the title from the server again, so that edits start
// from the row as it is now and not as it was when the window opened.
TEST_P(RegrasTitulo, AntesDeEditarRelePorqueAprovacaoEVencimentoMudamFora)
{
    titulo(9501);
    abre(9501);
    // abre leaves the title being edited. It has to return to browse first, or the Edit below
    // would not be a new start and the rule would not run.
    q->Cancel();
    // Changes the row behind the dataset's back, as an approval made elsewhere would. The dataset
    // still holds "N" and the old due date at this point.
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A', DATA_VENCIMENTO = ? "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = 9501"),
            {dia(40)});
    visao.limpa();
    q->Edit();
    EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), QStringLiteral("A"));
    // The label is computed by the query from the status, so finding "Aprovado" shows that derived
    // columns are renewed together with the stored ones. The original due date was not touched and
    // keeps its 20 days.
    EXPECT_EQ(campo("SITUACAO").AsString(), QStringLiteral("Aprovado"));
    EXPECT_EQ(campo("DATA_VENCIMENTO").AsDate(), hoje.addDays(40));
    EXPECT_EQ(campo("DATA_VENCIMENTO_ORIGINAL").AsDate(), hoje.addDays(20));
    EXPECT_EQ(campo("VALOR_LIQUIDO").DisplayFormat, QStringLiteral("##,###,##0.00"));
    // The positions are those of the list without the academic item: 5 is O, 6 is L and 2 is A.
    // The list is compared whole, so editing may ask nothing else of the view.
    EXPECT_EQ(visao.chamadas, (QStringList{QStringLiteral("item 5 0"), QStringLiteral("item 6 0"), QStringLiteral("item 2 0")}));
    // what the server holds makes the record changed: closing asks
    EXPECT_TRUE(q->Modified());
}

// Saves titles under three settings and compares everything the view is asked afterwards. The
// setting and the title's own origin both change which items are closed.
TEST_P(RegrasTitulo, DepoisDeGravarFechaItensDaOrigemEAEmpresaComReplicacao)
{
    // With the academic item on, O and L move from 5 and 6 to 6 and 7. In the last row the title
    // itself has origin O, so its item 6 is not closed; the whole origin field is disabled
    // instead. Replication adds the closing of the company field, and its call comes first.
    const struct {
        const char *origem;
        int academico, replicacao;
        QStringList chamadas;
    } casos[] = {
        {"D", 0, 0, {QStringLiteral("item 5 0"), QStringLiteral("item 6 0"), QStringLiteral("item 2 0")}},
        {"D", 1, 1,
         {QStringLiteral("habilita CODIGO_EMPRESA 0"), QStringLiteral("item 6 0"), QStringLiteral("item 7 0"), QStringLiteral("item 2 0")}},
        {"O", 1, 0, {QStringLiteral("habilita ORIGEM 0"), QStringLiteral("item 7 0"), QStringLiteral("item 2 0")}},
    };
    // Raised before use, so the first title has the key 9601.
    qint64 chave = 9600;
    for (const auto &c : casos) {
        // Written before the title is opened, so that the rules are created and installed under
        // the setting of the row.
        executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET UTILIZA_ACADEMICO = ?, UTILIZA_REPLICACAO_DADOS = ?"),
                {c.academico, c.replicacao});
        titulo(++chave, {{QStringLiteral("ORIGEM"), QString::fromLatin1(c.origem)}});
        abre(chave);
        ASSERT_TRUE(grava());
        // An exact comparison: abre has cleared the list, so what is left comes from the save
        // alone.
        EXPECT_EQ(visao.chamadas, c.chamadas) << c.origem << c.academico << c.replicacao;
        EXPECT_EQ(q->State(), db::EstadoDataset::Navegando);
    }
}

// Runs the look-ups as the dialogs would and then feeds chosen values back. Statement, parameters
// and result column are checked together, since a wrong column number would still give a statement
// that runs.
TEST_P(RegrasTitulo, PesquisasDosCamposPelosDoisDialogos)
{
    // The title decides what the look-ups offer. Its company 3 limits the documents to enrolments
    // 5001 and 5003, and its supplier 950 limits the contracts to 700 and 703.
    titulo(9701, {{QStringLiteral("CODIGO_EMPRESA"), 3}});
    abre(9701);
    // resultado counts columns from 1. The species list lacks CT because that species is not
    // released to the user, and company 4 is missing for the same reason.
    const struct {
        RegrasTituloPagar::Pesquisa pesquisa;
        PesquisaTitulo::Dialogo dialogo;
        const char *campo;
        int resultado;
        QStringList valores;   // the result column (empty: only that it runs)
        bool ordenada;         // in the statement's order
    } casos[] = {
        {RegrasTituloPagar::Pesquisa::Empresa, PesquisaTitulo::Dialogo::Parametrizada, "CODIGO_EMPRESA", 1, {"1", "2", "3"}, false},
        {RegrasTituloPagar::Pesquisa::Local, PesquisaTitulo::Dialogo::Parametrizada, "CODIGO_EMPRESA_LOCAL", 1, {"1", "2", "3"}, false},
        {RegrasTituloPagar::Pesquisa::Especie, PesquisaTitulo::Dialogo::Simples, "CODIGO_ESPECIE", 2, {"BOL", "DP", "NF", "REC"}, true},
        {RegrasTituloPagar::Pesquisa::Moeda, PesquisaTitulo::Dialogo::Simples, "CODIGO_INDICE", 2, {"1", "2", "3"}, false},
        {RegrasTituloPagar::Pesquisa::Contrato, PesquisaTitulo::Dialogo::Parametrizada, "ID_CONTRATO", 2, {"700", "703"}, true},
        {RegrasTituloPagar::Pesquisa::Fornecedor, PesquisaTitulo::Dialogo::Parametrizada, "CODIGO_FORNECEDOR", 2, {}, false},
        {RegrasTituloPagar::Pesquisa::Documento, PesquisaTitulo::Dialogo::Parametrizada, "DOCUMENTO", 1, {"5003", "5001"}, true},
    };
    for (const auto &c : casos) {
        // The description is taken while the title is being edited, so its parameters come from
        // the values the fields hold now.
        const PesquisaTitulo p = regras->pesquisa(c.pesquisa);
        SCOPED_TRACE(p.texto().toStdString());
        EXPECT_EQ(p.dialogo, c.dialogo);
        EXPECT_EQ(p.campo, QLatin1String(c.campo));
        EXPECT_EQ(p.ResultField, c.resultado);
        // as the dialog runs it: the simple one as it is, the other wrapped with its markers
        db::Query d(conn());
        d.SQL = p.dialogo == PesquisaTitulo::Dialogo::Simples ? p.SQL : pesquisa::montaInstrucao(p.texto());
        // Binding comes after the text is set, because the parameters belong to the statement, and
        // before Open, which needs them.
        p.ligaParametros(d);
        d.Open();
        QStringList valores;
        // ResultField starts at 1 and Fields at 0, hence the subtraction. The values are read as
        // text so that numeric keys and codes can share one list.
        for (d.First(); !d.Eof(); d.Next())
            valores << d.Fields(p.ResultField - 1).AsString();
        // Sorted where the row does not check the order, so two servers may return the rows
        // differently. Where the order is part of the result, as with 5003 before 5001, the list
        // stays as it came.
        if (!c.ordenada)
            valores.sort();
        if (!c.valores.isEmpty()) {
            EXPECT_EQ(valores, c.valores);
        }
        // Tests membership and not the whole list, because the demo data has suppliers of its own.
        // Being listed is not the same as being accepted: 952 can be picked here, and leaving the
        // field then refuses it.
        if (c.pesquisa == RegrasTituloPagar::Pesquisa::Fornecedor) {
            EXPECT_TRUE(valores.contains(QStringLiteral("954")));
            EXPECT_TRUE(valores.contains(QStringLiteral("952")));   // its entity is listed even when inactive
            EXPECT_FALSE(valores.contains(QStringLiteral("951")));
            EXPECT_FALSE(valores.contains(QStringLiteral("953")));
        }
    }

    // the chosen value goes into the field and the field's leave rule runs
    regras->escolhe(RegrasTituloPagar::Pesquisa::Especie, QStringLiteral("NF"));
    // The code and the description are both checked: the code shows that the value was written,
    // and the description that saiEspecie ran after it.
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), QStringLiteral("NF"));
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").AsString(), QStringLiteral("NOTA FISCAL"));
    regras->escolhe(RegrasTituloPagar::Pesquisa::Contrato, 703);
    EXPECT_EQ(campo("ID_CONTRATO").AsInteger(), 703);
    regras->escolhe(RegrasTituloPagar::Pesquisa::Documento, qint64(5003));
    EXPECT_EQ(campo("DOCUMENTO").AsString(), QStringLiteral("5003"));
    // An empty variant means that the dialog was closed without a choice. The field keeps its 3
    // and no leave rule stops the call.
    regras->escolhe(RegrasTituloPagar::Pesquisa::Empresa, QVariant());   // cancelled
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 3);
    // A value picked in a dialog gets no easier treatment than a typed one: company 4 is refused
    // with EAbort and the field goes back to 3.
    EXPECT_THROW(regras->escolhe(RegrasTituloPagar::Pesquisa::Empresa, 4), EAbort);
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 3);
}

// A species released with the user typed in lower case and blanks around is the user's wherever
// species are checked: the title opens, and its leave rule, look-up and save accept it.
TEST_P(RegrasTitulo, EspecieLiberadaComOUsuarioEmOutraCaixa)
{
    // Existing releases of CT are removed first, so that the row inserted next is the one that can
    // let the species through. Otherwise a normally written release would hide a comparison that
    // minds case or blanks.
    executa(QStringLiteral("DELETE FROM KALVE_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = "
                           "(SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'CT')"));
    // The name is derived from the connected user, put in lower case and given a blank on each
    // side. The species is looked up by code because its key is not fixed in the test.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) "
                           "SELECT SEQUENCIAL_ESPECIE_TITULO, ' ' || LOWER(USUARIO()) || ' ' FROM KALVE_FIN.ESPECIE_TITULO "
                           "WHERE CODIGO_ESPECIE = 'CT'"));
    const QVariant ct = valor(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'CT'"));
    titulo(9703, {{QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), ct}});
    // The holder filters titles by released species as well, so opening this one already depends
    // on the comparison.
    TF_Titulo_Pagar lista(conn());
    EXPECT_TRUE(lista.abre(1, 9703));

    abre(9703);
    // The title is stored with CT, so it goes through NF first to make the second write a real
    // change of the field.
    campo("CODIGO_ESPECIE").setValue(QStringLiteral("NF"));
    campo("CODIGO_ESPECIE").setValue(QStringLiteral("CT"));
    regras->saiEspecie();
    // A refused species would have stopped the rule and emptied this field, so any text at all is
    // proof that it was accepted.
    EXPECT_FALSE(campo("DESCRICAO_ESPECIE_TITULO").AsString().isEmpty());
    const PesquisaTitulo p = regras->pesquisa(RegrasTituloPagar::Pesquisa::Especie);
    db::Query d(conn());
    d.SQL = p.SQL;
    d.Open();
    EXPECT_TRUE(d.Locate(QStringLiteral("Código"), QStringLiteral("CT")));
    d.Close();
    // Some other field is changed too, so that the save has a visible effect to look for in the
    // table. If it is refused, the messages shown are added to the failure.
    campo("VALOR").setValue(QStringLiteral("1234.56"));
    EXPECT_TRUE(grava()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    confere(servidor(9703, QStringLiteral("VALOR")), V("1234.56"), "gravado VALOR");
}

// Covers the helpers the window calls outside the leave rules: rate, symbol, permitted company and
// the handling of the exchange closing.
TEST_P(RegrasTitulo, AuxiliaresDaJanela)
{
    titulo(9801, {{QStringLiteral("CODIGO_INDICE"), 3}});
    abre(9801);
    EXPECT_EQ(regras->CotacaoMoeda(3), D("5.4"));
    // A currency without a rate gives 1 and not 0, so an amount multiplied by it keeps its value.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (9, 'SEM COTACAO', 'X$')"));
    EXPECT_EQ(regras->CotacaoMoeda(9), D("1"));
    EXPECT_EQ(regras->BuscaCifraMoeda(2), QStringLiteral("US$"));
    EXPECT_EQ(regras->BuscaCifraMoeda(99), QString());
    EXPECT_TRUE(regras->EmpresaPermitida(3));
    EXPECT_FALSE(regras->EmpresaPermitida(4));
    // A missing company counts as not permitted, so callers need no test for empty before asking.
    EXPECT_FALSE(regras->EmpresaPermitida(QVariant()));

    // a foreign title keeps its exchange closing; a title left in browse goes into edit when a
    // national currency must clear it
    q->Cancel();
    visao.limpa();
    regras->AjustaFechamentoCambio();
    EXPECT_EQ(visao.chamadas, QStringList{QStringLiteral("mostra pnlFechamentoCambio 1")});
    EXPECT_EQ(q->State(), db::EstadoDataset::Navegando);
    // The title's currency 3 now counts as the national one, though the title itself has not
    // changed. The rules were installed before this update, so the setting must be read at the
    // time of the call.
    executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET MOEDA_NACIONAL = 3"));
    regras->AjustaFechamentoCambio();
    EXPECT_EQ(q->State(), db::EstadoDataset::Editando);
    EXPECT_EQ(campo("VALOR_FECHAMENTO_CAMBIO").AsDecimal(), Decimal());
}

// Repeats the main path on the holder's own query instead of kSqlTitulo. A column that is missing
// or named differently there would pass the other tests and fail here.
TEST_P(RegrasTitulo, SobreOTituloDoDetentor)
{
    // the holder's title query carries every column the rules read and write, under their names
    titulo(9901, {{QStringLiteral("ABATIMENTO"), QStringLiteral("100.00")}, {QStringLiteral("MODALIDADE_PAGAMENTO"), QVariant()}});
    TF_Titulo_Pagar detentor(conn());
    ASSERT_TRUE(detentor.abre(1, 9901));
    db::Query &t = detentor.Q_TituloPagar;
    // A second set of rules, bound to the holder's dataset and sharing the fixture's messages and
    // view. It is declared after the holder, so it is destroyed before the dataset it refers to.
    RegrasTituloPagar r(t, conn(), mensagens, hoje, visao);
    r.instala();
    t.Edit();
    // The rates are percentages: 2% of 1000 gives the fine of 20, and 0.033% gives 0.33 for each
    // day.
    t.FieldByName(QStringLiteral("JUROS_MULTA")).setValue(V("2"));
    t.FieldByName(QStringLiteral("JUROS_MORA")).setValue(V("0.033"));
    r.saiValor();
    EXPECT_EQ(t.FieldByName(QStringLiteral("MULTA")).AsDecimal(), D("20"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("MORA_DIARIA")).AsDecimal(), D("0.33"));
    r.saiMoeda();
    r.saiOrigem();
    t.FieldByName(QStringLiteral("DESCONTO")).setValue(V("5"));
    t.FieldByName(QStringLiteral("DATA_DESCONTO")).setValue(hoje);
    // Written as the displayed "%"; the save has to turn it into the stored "P", which is checked
    // at the end.
    t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).setValue(QStringLiteral("%"));
    t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(954);
    r.saiFavorecido();
    EXPECT_EQ(t.FieldByName(QStringLiteral("BANCO_FAV")).AsString(), QStringLiteral("237-BANCO BRADESCO S.A."));

    // CT is not released to this user. The edits made so far are kept through the refusal, so the
    // second Post saves them without their being typed again.
    t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QStringLiteral("CT"));
    // Posts directly and not through grava, because grava works on q, while this title lives in
    // the holder. The sequence of transaction, Post, ApplyUpdates, Commit and CommitUpdates is the
    // same.
    conn().StartTransaction();
    EXPECT_THROW(t.Post(), EAbort);
    conn().Rollback();
    // Looks at the last entry because the list was not cleared, and earlier rules on this title
    // may have moved the focus too.
    EXPECT_EQ(visao.focos.value(visao.focos.size() - 1), QStringLiteral("CODIGO_ESPECIE"));
    t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QStringLiteral("NF"));
    conn().StartTransaction();
    t.Post();
    t.ApplyUpdates();
    conn().Commit();
    t.CommitUpdates();
    // Covers the whole test: the refused species is the only message, so neither the rule calls
    // before it nor the second save may show one.
    EXPECT_TRUE(mostradas() == (std::vector<Mensagem>{erro(kEspecieNaoPermitida)}));
    // Some of these values were worked out by leave rules and others arise in the save: the
    // abatement falls from 100 to 0 for want of occurrences, the empty payment mode becomes "00",
    // and NF and 954 are resolved to species 2 and account 900.
    confere(servidor(9901, QStringLiteral("MULTA")), V("20"), "MULTA");
    confere(servidor(9901, QStringLiteral("MORA_DIARIA")), V("0.33"), "MORA_DIARIA");
    confere(servidor(9901, QStringLiteral("ABATIMENTO")), V("0"), "ABATIMENTO");
    confere(servidor(9901, QStringLiteral("TIPO_DESCONTO")), QStringLiteral("P"), "TIPO_DESCONTO");
    confere(servidor(9901, QStringLiteral("MODALIDADE_PAGAMENTO")), QStringLiteral("00"), "MODALIDADE_PAGAMENTO");
    confere(servidor(9901, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")), 2, "SEQUENCIAL_ESPECIE_TITULO");
    confere(servidor(9901, QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")), 900, "ID_CONTA_CORRENTE_ENTIDADE");
}

// TEST_P bodies do not run until their suite is instantiated. The derived fixture is a suite of
// its own, so registering RegrasTitulo does not cover the two table tests and both lines are
// needed.
KALVE_NOS_DOIS_BANCOS(RegrasTituloCasos);
KALVE_NOS_DOIS_BANCOS(RegrasTitulo);

} // namespace
} // namespace kalve::test
