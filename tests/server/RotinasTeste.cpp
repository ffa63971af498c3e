// The routines of the server contract give the same results on both backends.
#include "AuxiliarServidor.h"
#include "support/BancoTeste.h"

#include <QDate>
#include <QFileInfo>
#include <QDir>
#include <QThread>
#include <QDateTime>
#include <map>

namespace kalve::test {
namespace {

// Adds nothing to the base fixture, so each test inserts the rows it needs. Several expectations
// rely on starting with empty tables and unused sequences, such as a first key of 1. Most tests
// are tables of cases run through one select, with the same expected values whichever backend is
// connected.
class Rotinas : public BancoTeste {};

TEST_P(Rotinas, SoNumeroGuardaSoOsDigitos)
{
    struct Caso {
        QVariant entrada;
        QVariant esperado;
    };
    // A text without digits gives an empty text while NULL stays NULL, and leading zeros survive
    // because the result is text: '007' remains '007'.
    const Caso casos[] = {
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678000195")},
        {QStringLiteral(" 1a2-b3 "), QStringLiteral("123")},
        {QStringLiteral("sem dígitos"), QStringLiteral("")},
        {QStringLiteral("007"), QStringLiteral("007")},
        {QVariant(), QVariant()},
    };
    for (const Caso &c : casos) {
        const QVariant r = valor(conn(), QStringLiteral("SELECT SO_NUMERO(CAST(? AS VARCHAR(100))) FROM DUAL"), {c.entrada});
        // NULL is compared apart from the text because toString() gives an empty string for a null
        // value, which would hide the difference between NULL and ''.
        EXPECT_EQ(r.isNull(), c.esperado.isNull()) << s(c.entrada.toString());
        EXPECT_EQ(s(r.toString()), s(c.esperado.toString())) << s(c.entrada.toString());
    }
}

// The root is the first eight characters left after punctuation is dropped and letters are
// upper-cased. A shorter input is returned as it is, so '1234567' is not padded to eight.
TEST_P(Rotinas, RaizCnpjGuardaLetrasEDigitosEmMaiusculas)
{
    struct Caso {
        QVariant entrada;
        QVariant esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("12.ABC.345/01DE-35"), QStringLiteral("12ABC345")},
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678")},
        {QStringLiteral("12.abc.345/01de-35"), QStringLiteral("12ABC345")},
        {QStringLiteral("ÀÉ-1.iz"), QStringLiteral("1IZ")},   // only ASCII letters, whatever the locale
        {QStringLiteral("1234567"), QStringLiteral("1234567")},
        {QStringLiteral(" ./- "), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("")},
        {QVariant(), QVariant()},
    };
    for (const Caso &c : casos) {
        const QVariant r = valor(conn(), QStringLiteral("SELECT RAIZ_CNPJ(CAST(? AS VARCHAR(100))) FROM DUAL"), {c.entrada});
        EXPECT_EQ(r.isNull(), c.esperado.isNull()) << s(c.entrada.toString());
        EXPECT_EQ(s(r.toString()), s(c.esperado.toString())) << s(c.entrada.toString());
    }
    // Pure on both servers, so an index may be built on it.
    QSqlQuery ddl(conn().database());
    // SQLite wants the schema in front of the index name and a bare table name, PostgreSQL the
    // reverse. Both refuse an index on a function not declared free of side effects and dependent
    // only on its arguments, so creating it is itself the check.
    EXPECT_TRUE(ddl.exec(conn().isSQLite()
                             ? QStringLiteral("CREATE INDEX KALVE_MAT.IX_FORNECEDOR_RAIZ ON FORNECEDOR (RAIZ_CNPJ(CGC))")
                             : QStringLiteral("CREATE INDEX IX_FORNECEDOR_RAIZ ON KALVE_MAT.FORNECEDOR (RAIZ_CNPJ(CGC))")))
        << s(ddl.lastError().text());
    // The rows go in after the index exists, so each insert evaluates the function for it.
    // Suppliers 1 and 2 share the root 12ABC345 with and without punctuation, and 3 has another,
    // hence the count of 2.
    const QString ins = QStringLiteral("INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) VALUES (?, 'F', ?)");
    executa(conn(), ins, {1, QStringLiteral("12.ABC.345/01DE-35")});
    executa(conn(), ins, {2, QStringLiteral("12ABC345000106")});
    executa(conn(), ins, {3, QStringLiteral("12.345.678/0001-95")});
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR WHERE RAIZ_CNPJ(CGC) = '12ABC345'")).toInt(), 2);
}

TEST_P(Rotinas, FormataCnpjECpfCompletamComZeros)
{
    struct Caso {
        const char *funcao;
        QVariant entrada;
        QVariant esperado;
    };
    // The input is reduced to digits and then brought to 14 for a CNPJ or 11 for a CPF. '191' is
    // filled with zeros on the left, the 15 digits of '012345678000195' lose their leading zero,
    // and a text with no digits gives NULL instead of a row of zeros.
    const Caso casos[] = {
        {"FORMATA_CNPJ", QStringLiteral("12345678000195"), QStringLiteral("12.345.678/0001-95")},
        {"FORMATA_CNPJ", QStringLiteral("12.345.678/0001-95"), QStringLiteral("12.345.678/0001-95")},
        {"FORMATA_CNPJ", QStringLiteral("191"), QStringLiteral("00.000.000/0001-91")},
        {"FORMATA_CNPJ", QStringLiteral("012345678000195"), QStringLiteral("12.345.678/0001-95")},
        {"FORMATA_CNPJ", QStringLiteral("--"), QVariant()},
        {"FORMATA_CNPJ", QVariant(), QVariant()},
        {"FORMATA_CPF", QStringLiteral("12345678909"), QStringLiteral("123.456.789-09")},
        {"FORMATA_CPF", QStringLiteral("5678909"), QStringLiteral("000.056.789-09")},
        {"FORMATA_CPF", QVariant(), QVariant()},
    };
    for (const Caso &c : casos) {
        // A function name cannot be bound as a parameter, so it is put into the text from the
        // fixed table above; the value itself is still bound.
        const QVariant r = valor(conn(), QStringLiteral("SELECT %1(CAST(? AS VARCHAR(30))) FROM DUAL").arg(QLatin1String(c.funcao)),
                                 {c.entrada});
        EXPECT_EQ(r.isNull(), c.esperado.isNull()) << c.funcao << " " << s(c.entrada.toString());
        EXPECT_EQ(s(r.toString()), s(c.esperado.toString())) << c.funcao << " " << s(c.entrada.toString());
    }
}

// Passes a raw error through the server's translation. The text is bound because it may hold
// quotes and line breaks, and cast to give the parameter a definite type on PostgreSQL.
QString mensagem(db::Connection &c, const QString &bruto)
{
    return valor(c, QStringLiteral("SELECT MENSAGEM_ERRO(CAST(? AS VARCHAR(4000))) FROM DUAL"), {bruto}).toString();
}

TEST_P(Rotinas, MensagemErroTraduzTextosDosDoisServidores)
{
    struct Caso {
        const char *bruto;
        const char *esperado;
    };
    // An application error is recognised by its KALVE number and keeps its own text, line breaks
    // included, without prefix, context or trailing code. Known server errors map to fixed
    // sentences, and the rest keep their first meaningful line behind a general prefix. PostgreSQL
    // tells a parent that still has dependents from a missing parent, whereas SQLite has one text
    // for both, so its sentence must cover either case.
    const Caso casos[] = {
        // application errors: the message alone
        {"ERROR:  KALVE-20001: Título não encontrado!\nCONTEXT:  PL/pgSQL function kalve.x(bigint) line 5 at RAISE\n(P0001)",
         "Título não encontrado!"},
        {"KALVE-20010: Sequence KALVE_FIN.SQ_X não existe!", "Sequence KALVE_FIN.SQ_X não existe!"},
        {"ERRO:  KALVE-20003: Linha um\nlinha dois\nCONTEXTO:  função PL/pgSQL", "Linha um\nlinha dois"},
        {"KALVE-20002: Texto com código final (P0001)", "Texto com código final"},
        // raw texts of PostgreSQL
        {"ERROR:  duplicate key value violates unique constraint \"empresa_pkey\"\nDETAIL:  Key (codigo_empresa)=(1) already exists.\n(23505)",
         "Registro duplicado: já existe um registro com esta chave."},
        {"ERROR:  null value in column \"razao_social\" of relation \"empresa\" violates not-null constraint",
         "Campo obrigatório não informado."},
        {"ERROR:  update or delete on table \"titulo_pagar\" violates foreign key constraint \"x\" on table \"pagamento_titulo\"",
         "O registro não pode ser excluído ou alterado porque outros registros dependem dele."},
        {"ERROR:  insert or update on table \"pagamento_titulo\" violates foreign key constraint \"x\"",
         "Registro relacionado não encontrado ou com dependentes (chave estrangeira)."},
        {"ERROR:  new row for relation \"t\" violates check constraint \"c\"", "Valor não permitido para o campo (regra de validação)."},
        {"ERROR:  value too long for type character varying(2)", "Texto maior que o tamanho permitido para o campo."},
        {"ERROR:  numeric field overflow\nDETAIL:  A field with precision 15, scale 2 must round to an absolute value less than 10^13.",
         "Valor numérico fora do limite permitido para o campo."},
        {"ERROR:  division by zero", "Divisão por zero."},
        {"ERROR:  date/time field value out of range: \"2024-02-30\"", "Data ou hora inválida."},
        {"ERROR:  invalid input syntax for type date: \"amanhã\"", "Data ou hora inválida."},
        {"ERROR:  invalid input syntax for type numeric: \"1,5x\"", "Número inválido."},
        {"ERROR:  relation \"kalve_fin.nao_existe\" does not exist\nLINE 1: SELECT * FROM kalve_fin.nao_existe",
         "Tabela ou visão não encontrada no banco de dados."},
        {"ERROR:  column \"nada\" does not exist", "Coluna não encontrada no banco de dados."},
        {"ERROR:  function kalve.nada(integer) does not exist\nHINT:  No function matches the given name.",
         "Função ou procedimento não encontrado no banco de dados."},
        {"ERROR:  syntax error at or near \"FORM\"", "Erro de sintaxe no comando SQL."},
        {"ERROR:  deadlock detected", "O registro está em uso por outro usuário. Tente novamente."},
        {"ERROR:  canceling statement due to lock timeout", "O registro está em uso por outro usuário. Tente novamente."},
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
         "A conexão com o banco de dados foi perdida."},
        {"ERROR:  current transaction is aborted, commands ignored until end of transaction block\n(25P02)",
         "A operação foi interrompida por um erro anterior. Desfaça-a e tente novamente."},
        {"ERRO:  duplicar valor da chave viola a restrição de unicidade \"empresa_pkey\"",
         "Registro duplicado: já existe um registro com esta chave."},
        // raw texts of SQLite
        {"UNIQUE constraint failed: TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR", "Registro duplicado: já existe um registro com esta chave."},
        {"NOT NULL constraint failed: EMPRESA.RAZAO_SOCIAL", "Campo obrigatório não informado."},
        {"FOREIGN KEY constraint failed", "Registro relacionado não encontrado ou com dependentes (chave estrangeira)."},
        {"CHECK constraint failed: valor_positivo", "Valor não permitido para o campo (regra de validação)."},
        {"no such table: KALVE_FIN.NAO_EXISTE", "Tabela ou visão não encontrada no banco de dados."},
        {"no such column: NADA", "Coluna não encontrada no banco de dados."},
        {"no such function: NADA", "Função ou procedimento não encontrado no banco de dados."},
        {"near \"FORM\": syntax error", "Erro de sintaxe no comando SQL."},
        {"database is locked", "O registro está em uso por outro usuário. Tente novamente."},
        {"integer overflow", "Valor numérico fora do limite permitido para o campo."},
        // anything else: the first meaningful line
        {"\n  ERROR:  could not serialize access (40001)\nDETAIL: x", "Erro no banco de dados: could not serialize access"},
        {"Algo inesperado aconteceu", "Erro no banco de dados: Algo inesperado aconteceu"},
        {"", "Erro no banco de dados."},
    };
    // The raw texts contain accented letters in UTF-8, so fromUtf8 is needed for them to reach the
    // server intact.
    for (const Caso &c : casos)
        EXPECT_EQ(s(mensagem(conn(), QString::fromUtf8(c.bruto))), c.esperado) << c.bruto;
    // NULL stays NULL, whereas the empty text in the last case gives the general sentence.
    EXPECT_TRUE(valor(conn(), QStringLiteral("SELECT MENSAGEM_ERRO(NULL) FROM DUAL")).isNull());
}

TEST_P(Rotinas, MensagemErroReconheceOsErrosReaisDoServidor)
{
    // The texts as the client receives them from this very server.
    const QString sequencia = erroDe(conn(), QStringLiteral("SELECT PROXIMO_VALOR('kalve_fin.sq_nao_existe') FROM DUAL"));
    // An empty text would mean the call did not fail, and translating it would prove nothing, so
    // the test stops here.
    ASSERT_FALSE(sequencia.isEmpty());
    // The sequence was asked for in lower case and is named in upper case, so the message carries
    // the normalised name.
    EXPECT_EQ(s(mensagem(conn(), sequencia)), "Sequence KALVE_FIN.SQ_NAO_EXISTE não existe!");

    // This row only exists for the next insert to collide with on the key.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')"));
    const QString duplicado = erroDe(conn(), QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'B')"));
    EXPECT_EQ(s(mensagem(conn(), duplicado)), "Registro duplicado: já existe um registro com esta chave.") << s(duplicado);

    // RAZAO_SOCIAL is left out, which makes it NULL and breaks the not-null rule; the key 2 is
    // free, so no other rule can fail first.
    const QString nulo = erroDe(conn(), QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (2)"));
    EXPECT_EQ(s(mensagem(conn(), nulo)), "Campo obrigatório não informado.") << s(nulo);

    // Title 999 does not exist. On an insert both servers must end in this same sentence, even
    // though PostgreSQL's raw text is more specific than SQLite's.
    const QString estrangeira = erroDe(conn(), QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO "
                                                               "(ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA) VALUES (1, 999, '2024-01-01')"));
    EXPECT_EQ(s(mensagem(conn(), estrangeira)), "Registro relacionado não encontrado ou com dependentes (chave estrangeira).")
        << s(estrangeira);

    const QString tabela = erroDe(conn(), QStringLiteral("SELECT * FROM KALVE_FIN.NAO_EXISTE"));
    EXPECT_EQ(s(mensagem(conn(), tabela)), "Tabela ou visão não encontrada no banco de dados.") << s(tabela);
}

TEST_P(Rotinas, EmpresaAtualEhDaSessao)
{
    // A new session has no company, and reading it gives NULL instead of an error.
    EXPECT_TRUE(valor(conn(), QStringLiteral("SELECT GET_EMPRESA() FROM DUAL")).isNull());
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT SET_EMPRESA(?) FROM DUAL"), {5}).toInt(), 5);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT GET_EMPRESA() FROM DUAL")).toInt(), 5);

    // The second session is opened after the first has chosen company 5 and must still see none.
    auto outra = outraSessao(conn(), QStringLiteral("outra_empresa"));
    EXPECT_TRUE(valor(*outra, QStringLiteral("SELECT GET_EMPRESA() FROM DUAL")).isNull());
    valor(*outra, QStringLiteral("SELECT SET_EMPRESA(7) FROM DUAL"));
    EXPECT_EQ(valor(*outra, QStringLiteral("SELECT GET_EMPRESA() FROM DUAL")).toInt(), 7);
    // The other session's choice of 7 must not reach this one, which shows that the value is kept
    // per session and not in a shared row.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT GET_EMPRESA() FROM DUAL")).toInt(), 5);
    EXPECT_NE(valor(conn(), QStringLiteral("SELECT SESSAO_ID() FROM DUAL")).toLongLong(),
              valor(*outra, QStringLiteral("SELECT SESSAO_ID() FROM DUAL")).toLongLong());
    // Only the call itself and its 0 are checked; no setting is read back.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT SET_NLS_PARAMETERS() FROM DUAL")).toInt(), 0);
}

TEST_P(Rotinas, ProximoValorAvancaEFalhaParaSequenciaDesconhecida)
{
    const qint64 primeiro = valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR') FROM DUAL")).toLongLong();
    // The exact value 1 holds only on an unused sequence, so nothing may draw from it earlier in
    // this test.
    EXPECT_EQ(primeiro, 1);
    // The name is accepted in any case and with surrounding spaces: it must reach the same
    // sequence and so give 2, not a fresh 1.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR(?) FROM DUAL"), {QStringLiteral("  kalve_fin.sq_titulo_pagar ")})
                  .toLongLong(),
              2);
    // Unlike the current company, a sequence is shared between sessions: the other one continues
    // with 3.
    auto outra = outraSessao(conn(), QStringLiteral("outra_sequencia"));
    EXPECT_EQ(valor(*outra, QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR') FROM DUAL")).toLongLong(), 3);
    // Each sequence counts on its own, so this one still starts at 1.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_IMPORTACAO_DDA') FROM DUAL")).toLongLong(), 1);

    // An unknown sequence, a name without its schema, a name followed by other text and an empty
    // name must all raise an error instead of returning a key.
    for (const char *nome : {"KALVE_FIN.SQ_NAO_EXISTE", "SQ_TITULO_PAGAR", "KALVE_FIN.SQ_TITULO_PAGAR; DROP TABLE X", ""})
        EXPECT_FALSE(erroDe(conn(), QStringLiteral("SELECT PROXIMO_VALOR(?) FROM DUAL"), {QString::fromLatin1(nome)}).isEmpty())
            << nome;

    // A key drawn by the server itself when the statement leaves it out.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.CONFIG_BOLETO (CODIGO_BANCO, TIPO, NOME_CAMPO) VALUES (237, 0, 'CAMPO_LIVRE')"));
    // The insert above gave no key, so the 1 comes from the server.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT SEQUENCIAL_CONFIG_BOLETO FROM KALVE_FIN.CONFIG_BOLETO")).toLongLong(), 1);
}

// The routines keep statements prepared between calls; a session that used them still closes and
// lets go of the database (SQLite: its files; PostgreSQL: its server session).
TEST_P(Rotinas, SessaoQueUsouAsRotinasFechaDeVerdade)
{
    // Counts what currently holds the database open. On PostgreSQL that is the server's list of
    // sessions on this database; on SQLite it is this process's open descriptors, read from
    // Linux's /proc.
    const auto emUso = [this] {
        if (conn().isPostgreSQL())
            return valor(conn(), QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()")).toInt();
        // The folder is matched and not one file name, so that journals and other database files
        // kept beside the main one are counted too.
        const QString pasta = QFileInfo(conn().database().databaseName()).absolutePath();
        int n = 0;
        // The entries are symbolic links to whatever each descriptor has open. QDir::System keeps
        // those whose target is not an ordinary file from being filtered out, and the comparison
        // adds 1 for each target under the folder.
        for (const QFileInfo &f : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            n += f.symLinkTarget().startsWith(pasta);
        return n;
    };
    // Taken before the second session opens, so the fixture's own connection is part of the figure
    // to return to.
    const int antes = emUso();
    {
        // The inner block decides when this session ends: it is closed when the variable goes out
        // of scope, before the count is taken again. Its two statements draw keys 1 and 2, then 3
        // and 4, hence the sums 3 and 7.
        auto outra = outraSessao(conn(), QStringLiteral("sessao_que_fecha"));
        // twice in one statement, and again in the next: the same prepared statements taken again
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(valor(*outra, QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR') + "
                                                   "PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR') FROM DUAL")).toLongLong(),
                      i == 0 ? 3 : 7);
        EXPECT_FALSE(valor(*outra, QStringLiteral("SELECT DATA_SERVIDOR() FROM DUAL")).isNull());
        // Without this check a count that never noticed the session would make the final
        // comparison pass for nothing.
        EXPECT_GT(emUso(), antes);
    }
    // a server process leaves its activity row a moment after the client goes
    int depois = emUso();
    // Waits at most 50 times 100 ms, about five seconds, and stops as soon as the count is back to
    // where it was.
    for (int i = 0; i < 50 && depois != antes; ++i) {
        QThread::msleep(100);
        depois = emUso();
    }
    EXPECT_EQ(depois, antes);
}

TEST_P(Rotinas, ListasTemporariasSaoPrivadasDaSessao)
{
    // Both sessions are open before any row is written, so each has to keep its own rows while the
    // other is active.
    auto outra = outraSessao(conn(), QStringLiteral("outra_lista"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)"), {10, QStringLiteral("101")});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)"), {10, QStringLiteral("102")});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.CLAUSULA_IN (CHAVE, CARACTER) VALUES (?, ?)"), {0, QStringLiteral("abc")});
    executa(*outra, QStringLiteral("INSERT INTO KALVE.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)"), {10, QStringLiteral("900")});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.KALVE_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', 1)"));

    // COALESCE turns the sum of an empty list into 0. The same statement gives 101 + 102 = 203 in
    // one session and 900 in the other, although both use key 10.
    const QString soma = QStringLiteral("SELECT COALESCE(SUM(NUMERO), 0) FROM KALVE.CLAUSULA_IN WHERE CHAVE = 10");
    EXPECT_EQ(valor(conn(), soma).toInt(), 203);
    EXPECT_EQ(valor(*outra, soma).toInt(), 900);
    EXPECT_EQ(valor(*outra, QStringLiteral("SELECT COUNT(*) FROM KALVE.KALVE_SESSION")).toInt(), 0);
    // The asterisks are ordinary characters in LIKE; only the percent sign stands for any text.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT C_VALUE FROM KALVE.KALVE_SESSION WHERE NAME LIKE '*BDE*%'")).toString(),
              QStringLiteral("3"));
    // The key list is used as a sub-select of numbers.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM DUAL WHERE 102 IN "
                                           "(SELECT NUMERO FROM KALVE.CLAUSULA_IN WHERE CHAVE = 10)")).toInt(), 1);

    // Clearing in one session leaves the other's rows alone; clearing one key leaves the others.
    executa(*outra, QStringLiteral("DELETE FROM KALVE.CLAUSULA_IN WHERE CHAVE = 10"));
    // The delete has no condition, so it would empty the first session's list too if the rows were
    // shared; the count of 1 below shows they are not.
    executa(*outra, QStringLiteral("DELETE FROM KALVE.KALVE_SESSION"));
    EXPECT_EQ(valor(conn(), soma).toInt(), 203);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE.KALVE_SESSION")).toInt(), 1);
    executa(conn(), QStringLiteral("DELETE FROM KALVE.CLAUSULA_IN WHERE CHAVE = ?"), {10});
    // The row that remains is the one with key 0, as only key 10 was cleared.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE.CLAUSULA_IN")).toInt(), 1);
    // The lists must accept updates as well as inserts and deletes, whatever each server uses
    // behind the name.
    executa(conn(), QStringLiteral("UPDATE KALVE.CLAUSULA_IN SET CARACTER = 'xyz' WHERE CHAVE = 0"));
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT CARACTER FROM KALVE.CLAUSULA_IN WHERE CHAVE = 0")).toString(),
              QStringLiteral("xyz"));
    executa(conn(), QStringLiteral("DELETE FROM KALVE.KALVE_SESSION WHERE NAME LIKE '*BDE*%'"));
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE.KALVE_SESSION")).toInt(), 0);
}

TEST_P(Rotinas, EmpresasPermitidasSaoAsDoUsuarioDaSessao)
{
    const QString usuario = valor(conn(), QStringLiteral("SELECT USUARIO() FROM DUAL")).toString();
    // The user name comes back in upper case, yet the rows below are stored both as given and in
    // lower case and must both be found, so matching ignores case.
    EXPECT_EQ(usuario, usuario.toUpper());
    EXPECT_FALSE(usuario.isEmpty());
    executa(conn(), QStringLiteral("INSERT INTO KALVE.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES (?, 1)"), {usuario});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES (?, 3)"), {usuario.toLower()});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO_USUARIO', 2)"));
    QSqlQuery q = executa(conn(), QStringLiteral("SELECT * FROM KALVE.EMPRESAS_PERMITIDAS ORDER BY 1"));
    QList<int> empresas;
    while (q.next())
        empresas << q.value(0).toInt();
    // Companies 1 and 3 belong to the session's user under two spellings; 2 belongs to somebody
    // else and must not appear.
    EXPECT_EQ(empresas, (QList<int>{1, 3}));
    // A single column lets the view stand directly inside an IN condition, where a second one
    // would be an error.
    EXPECT_EQ(q.record().count(), 1);
}

TEST_P(Rotinas, PermissoesDaTelaPeloUsuarioEPelaTelaAtual)
{
    const QString usuario = valor(conn(), QStringLiteral("SELECT USUARIO() FROM DUAL")).toString();
    const QString flags = QStringLiteral("SELECT GET_NO_INSERT(), GET_NO_UPDATE(), GET_NO_DELETE() FROM DUAL");
    // Reads the three flags as one text in the order insert, update, delete, with a dash for NULL,
    // so that an absent permission is not mistaken for 0.
    auto le = [&] {
        QSqlQuery q = executa(conn(), flags);
        q.next();
        QString r;
        for (int i = 0; i < 3; ++i)
            r += q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString();
        return r;
    };
    EXPECT_EQ(s(le()), "---");
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT SET_TELA(?) FROM DUAL"), {QStringLiteral("TF_BANCO")}).toString(),
              QStringLiteral("TF_BANCO"));
    // Choosing a screen does not create flags by itself: without a row for the user they remain
    // NULL.
    EXPECT_EQ(s(le()), "---");
    // The '*' row is the user's default for any screen. The row for 'OUTRO' names the current
    // screen and sets all three flags, so a look-up that ignored the user would give 111.
    executa(conn(), QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA VALUES (?, '*', 0, 1, 0)"), {usuario});
    executa(conn(), QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA VALUES ('OUTRO', 'TF_BANCO', 1, 1, 1)"));
    EXPECT_EQ(s(le()), "010");
    // A row for the screen itself replaces the default as a whole. Default 010 and screen 101 give
    // 101; combining them would give 111.
    executa(conn(), QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA VALUES (?, 'TF_BANCO', 1, 0, 1)"), {usuario});
    EXPECT_EQ(s(le()), "101");
    // This screen has no row of its own, so the flags fall back to the default 010 even though the
    // exact row for the previous screen still exists.
    valor(conn(), QStringLiteral("SELECT SET_TELA('TF_TITULO_PAGAR') FROM DUAL"));
    EXPECT_EQ(s(le()), "010");

    auto outra = outraSessao(conn(), QStringLiteral("outra_tela"));
    QSqlQuery q = executa(*outra, QStringLiteral("SELECT GET_NO_INSERT() FROM DUAL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);   // the '*' row: the other session has no screen of its own
}

TEST_P(Rotinas, DualTemUmaLinhaERelogioDoServidor)
{
    // DUAL must be found with its schema and without it, and hold exactly one row, since the
    // statements of these tests select from it to get a single result.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE.DUAL")).toInt(), 1);
    const QDate hoje = valor(conn(), QStringLiteral("SELECT DATA_SERVIDOR() FROM DUAL")).toDate();
    // One day of difference is allowed because server and client may be in different time zones or
    // the call may fall around midnight.
    EXPECT_LE(qAbs(hoje.daysTo(QDate::currentDate())), 1);
    const QVariant agora = valor(conn(), QStringLiteral("SELECT DATA_HORA_SERVIDOR() FROM DUAL"));
    // SQLite has no date type and hands the moment over as text in this fixed layout, so it is
    // parsed here; PostgreSQL's value converts directly.
    const QDateTime dh = conn().isSQLite() ? QDateTime::fromString(agora.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                           : agora.toDateTime();
    ASSERT_TRUE(dh.isValid()) << s(agora.toString());
    // The clock is given in whole seconds, without a fraction.
    EXPECT_EQ(dh.time().msec(), 0);
    EXPECT_LE(qAbs(dh.date().daysTo(QDate::currentDate())), 1);
}

// A title of 1,000.00 due on 2024-03-10 (extended to 2024-03-15), paid in part, one payment reversed.
void tituloComPagamentos(db::Connection &c)
{
    // DESCONTO is 2.50 of type 'P', a percentage, so it is worth 25.00 on this title. The late
    // charges are a fine of 20.00, a fixed interest of 5.00 and 0.33 a day.
    executa(c, QStringLiteral(
                   "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, "
                   "ABATIMENTO, MULTA, MORA_DIARIA, VALOR_JUROS, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, DESCONTO_DIARIO, "
                   "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO) VALUES (10, 1, 'NF-1', 1000.00, 0, 20.00, 0.33, 5.00, 2.50, 'P', "
                   "'2024-03-01', 1.10, '2024-03-10', '2024-03-15')"));
    const QString pag = QStringLiteral(
        "INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO) "
        "VALUES (?, 10, ?, ?, ?, ?)");
    // Gross and net differ on this payment alone, by 9.90. This lets a test tell VALOR_LIQUIDADO,
    // which adds the gross amounts, from VALOR_PAGO, which adds the net ones.
    executa(c, pag, {1, QStringLiteral("2024-03-05"), QStringLiteral("300.00"), QStringLiteral("290.10"), 0});
    executa(c, pag, {2, QStringLiteral("2024-03-20"), QStringLiteral("100.00"), QStringLiteral("100.00"), 0});
    // A reversal is stored with a positive amount and ESTORNO 1; the sign is applied when the
    // payments are added up.
    executa(c, pag, {3, QStringLiteral("2024-03-21"), QStringLiteral("100.00"), QStringLiteral("100.00"), 1});
}

TEST_P(Rotinas, ValoresDoTituloNaData)
{
    tituloComPagamentos(conn());
    struct Caso {
        const char *data;
        // All amounts are in cents, which keeps the comparisons exact.
        qint64 liquidado, pago, aberto, atualizado;
    };
    // Each row is the state at the end of its date, with payments of that same day included. On
    // 2024-03-20 the gross total is 300.00 + 100.00, which leaves 600.00 open, and the charges of
    // 28.30 bring it to 628.30. Charges start only after the extended due date, but their days are
    // then counted from the original one. A time of day in the text changes nothing.
    const Caso casos[] = {
        // before anything: discount 2.5 % (25.00) until 03-01 and 1.10 a day until 03-10 (9 days)
        {"2024-03-01", 0, 0, 100000, 100000 - 2500 - 990},
        // after the partial payment, daily discount for 5 days
        {"2024-03-05", 30000, 29010, 70000, 70000 - 550},
        // between original and extended due date: no charges yet
        {"2024-03-15", 30000, 29010, 70000, 70000},
        // late: fine 20.00 + fixed interest 5.00 + 0.33 a day since 03-10 (10 days)
        {"2024-03-20 14:30:00", 40000, 39010, 60000, 60000 + 2000 + 500 + 330},
        // the reversal gives the amount back
        {"2024-03-21", 30000, 29010, 70000, 70000 + 2000 + 500 + 363},
    };
    // The four routines are asked about the same date, so a case also shows that they agree: open
    // is the title's 1000.00 less what was settled, not less what was paid.
    for (const Caso &c : casos) {
        const QString d = QString::fromLatin1(c.data);
        EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_LIQUIDADO(10, ?) FROM DUAL"), {d})), c.liquidado) << c.data;
        EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_PAGO(10, ?) FROM DUAL"), {d})), c.pago) << c.data;
        EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(10, ?) FROM DUAL"), {d})), c.aberto) << c.data;
        EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ATUALIZADO(10, ?) FROM DUAL"), {d})), c.atualizado) << c.data;
    }
    // A date value works as well as its text; a missing title gives no amount.
    EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(10, ?) FROM DUAL"), {QDate(2024, 3, 5)})), 70000);
    // NULL keeps a missing title apart from one that is fully paid, which gives 0.
    for (const char *f : {"VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_LIQUIDADO", "VALOR_PAGO"})
        EXPECT_TRUE(valor(conn(), QStringLiteral("SELECT %1(999, '2024-03-05') FROM DUAL").arg(QLatin1String(f))).isNull()) << f;

    // Settlement closes the title from its date on; an abatement lowers the open amount.
    executa(conn(), QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = '2024-03-25', ABATIMENTO = 50.00"));
    // The day before settlement, the open amount is 1000.00 less the abatement of 50.00 and the
    // net effect of the three payments, 300.00, which makes 650.00.
    EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(10, '2024-03-24') FROM DUAL"))), 65000);
    // The settlement date itself already counts as closed, although the payments do not cover the
    // title.
    EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(10, '2024-03-25') FROM DUAL"))), 0);
    // With nothing open no fine or interest is added either, so a settled title stays at 0 however
    // late it is read.
    EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ATUALIZADO(10, '2024-03-26') FROM DUAL"))), 0);
    // The open amount can be selected per row, as the DDA list does.
    EXPECT_EQ(centavos(valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO) "
                                                    "FROM KALVE_FIN.TITULO_PAGAR T"))), 65000);
}

// Without a date no payment and no settlement is dated on or before it: the amounts are those of
// the title as entered, on both servers (PostgreSQL's comparisons with NULL give exactly this).
TEST_P(Rotinas, ValoresDoTituloSemData)
{
    tituloComPagamentos(conn());
    executa(conn(), QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = '2024-03-25', ABATIMENTO = 50.00"));
    struct Caso {
        const char *funcao;
        qint64 esperado;
    };
    // With no date, the title's 1000.00 less the abatement of 50.00 is left. The updated amount is
    // the same 950.00, so neither discounts nor late charges apply, and the two payment totals are
    // 0 instead of NULL.
    const Caso casos[] = {
        {"VALOR_ABERTO", 95000},
        {"VALOR_ATUALIZADO", 95000},
        {"VALOR_LIQUIDADO", 0},
        {"VALOR_PAGO", 0},
    };
    for (const Caso &c : casos) {
        // The cast gives the NULL a type, which PostgreSQL uses to choose the function to call.
        const QString sql = QStringLiteral("SELECT %1(10, CAST(NULL AS DATE)) FROM DUAL").arg(QLatin1String(c.funcao));
        const QVariant r = valor(conn(), sql);
        // The amount must exist before it is compared, because a NULL result converted to a number
        // could pass for the expected 0.
        ASSERT_FALSE(r.isNull()) << c.funcao;
        EXPECT_EQ(centavos(r), c.esperado) << c.funcao;
        // a date column that is empty on the row, as a list would pass it
        const QVariant porLinha = valor(conn(), QStringLiteral("SELECT %1(T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO) "
                                                               "FROM KALVE_FIN.TITULO_PAGAR T").arg(QLatin1String(c.funcao)));
        ASSERT_FALSE(porLinha.isNull()) << c.funcao;
        EXPECT_EQ(centavos(porLinha), c.esperado) << c.funcao;
        // still nothing for a title that does not exist
        EXPECT_TRUE(valor(conn(), QStringLiteral("SELECT %1(999, CAST(NULL AS DATE)) FROM DUAL").arg(QLatin1String(c.funcao))).isNull())
            << c.funcao;
    }
}

// The view that lists read the open amount from gives what VALOR_ABERTO gives at the server's date,
// for titles paid before and after that date, settled before and after it, overpaid or without
// an amount.
TEST_P(Rotinas, VisaoDoValorAbertoDaOMesmoQueARotina)
{
    tituloComPagamentos(conn());
    // The dates below are built from the server's clock and not from the client's, as the view
    // works with the server's date and the two could differ around midnight.
    const QDate hoje = valor(conn(), QStringLiteral("SELECT DATA_SERVIDOR() FROM DUAL")).toDate();
    ASSERT_TRUE(hoje.isValid());
    const QString ontem = hoje.addDays(-1).toString(Qt::ISODate), amanha = hoje.addDays(1).toString(Qt::ISODate);
    const QString titulo = QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                                          "NUMERO_TITULO, VALOR, ABATIMENTO, DATA_BAIXA) VALUES (?, 1, ?, ?, ?, ?)");
    // A null value with a type, used for the empty dates and for the missing amounts alike.
    const QVariant semData(QMetaType::fromType<QString>());
    // Only the 200.00 paid today counts against this title; the 100.00 dated tomorrow does not,
    // which leaves 300.00.
    executa(conn(), titulo, {11, QStringLiteral("PAGO-HOJE"), QStringLiteral("500.00"), 0, semData});
    executa(conn(), titulo, {12, QStringLiteral("BAIXADO-ONTEM"), QStringLiteral("800.00"), QStringLiteral("50.00"), ontem});
    // A settlement dated tomorrow has not taken effect, so 800.00 less 50.00 is still open, while
    // title 12, the same but settled yesterday, gives 0.
    executa(conn(), titulo, {13, QStringLiteral("BAIXA-AMANHA"), QStringLiteral("800.00"), QStringLiteral("50.00"), amanha});
    // The payment of 150.00 exceeds the 100.00 due, and the open amount must stop at 0 instead of
    // going to -50.00.
    executa(conn(), titulo, {14, QStringLiteral("PAGO-A-MAIS"), QStringLiteral("100.00"), 0, semData});
    // A title without an amount counts as 0 open, not as NULL.
    executa(conn(), titulo, {15, QStringLiteral("SEM-VALOR"), semData, semData, semData});
    const QString pag = QStringLiteral(
        "INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO) "
        "VALUES (?, ?, ?, ?, ?, 0)");
    executa(conn(), pag, {4, 11, hoje.toString(Qt::ISODate), QStringLiteral("200.00"), QStringLiteral("200.00")});
    executa(conn(), pag, {5, 11, amanha, QStringLiteral("100.00"), QStringLiteral("100.00")});
    executa(conn(), pag, {6, 14, ontem, QStringLiteral("150.00"), QStringLiteral("150.00")});

    // The view is read through a sub-select for each title and not through a join, so a title the
    // view left out would show as NULL and fail below instead of vanishing from the result.
    QSqlQuery q = executa(conn(), QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()), "
        "       (SELECT A.VALOR_ABERTO FROM KALVE_FIN.V_TITULO_PAGAR_ABERTO A "
        "         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) "
        "  FROM KALVE_FIN.TITULO_PAGAR T ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    // Title 10 gives 700.00, as its payments and its reversal are all dated in March 2024, before
    // the server's date. Both results are compared with these fixed figures, so an error shared by
    // routine and view is caught as well.
    const std::map<qint64, qint64> esperado{{10, 70000}, {11, 30000}, {12, 0}, {13, 75000}, {14, 0}, {15, 0}};
    std::map<qint64, qint64> rotina, visao;
    while (q.next()) {
        const qint64 chave = q.value(0).toLongLong();
        ASSERT_FALSE(q.value(1).isNull()) << chave;
        ASSERT_FALSE(q.value(2).isNull()) << chave;
        rotina[chave] = centavos(q.value(1));
        visao[chave] = centavos(q.value(2));
    }
    EXPECT_EQ(rotina, esperado);
    EXPECT_EQ(visao, esperado);
    // For a title that does not exist the view has no row, which valor() gives as null, matching
    // the routine.
    EXPECT_TRUE(valor(conn(), QStringLiteral("SELECT A.VALOR_ABERTO FROM KALVE_FIN.V_TITULO_PAGAR_ABERTO A "
                                             "WHERE A.SEQUENCIAL_TITULO_PAGAR = 999")).isNull());
}

TEST_P(Rotinas, CotacaoDoIndiceEhAUltimaAteAData)
{
    const QString ins = QStringLiteral("INSERT INTO KALVE_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, ?, ?)");
    executa(conn(), ins, {QStringLiteral("2024-01-02"), QStringLiteral("4.912300")});
    executa(conn(), ins, {QStringLiteral("2024-01-05"), QStringLiteral("4.950000")});
    struct Caso {
        const char *data;
        double esperado;   // 0: no rate
    };
    // A day without a rate takes the latest earlier one: 2024-01-04 gets the rate of 2024-01-02.
    // Before the first rate there is none. A time on 2024-01-05 still finds the rate of that day.
    const Caso casos[] = {{"2024-01-01", 0}, {"2024-01-02", 4.9123}, {"2024-01-04", 4.9123}, {"2024-01-05 08:00:00", 4.95}, {"2025-01-01", 4.95}};
    for (const Caso &c : casos) {
        const QVariant v = valor(conn(), QStringLiteral("SELECT VALOR_INDICE(2, ?) FROM DUAL"), {QString::fromLatin1(c.data)});
        // The 0 is this table's mark for a missing rate and not an expected value; the routine has
        // to return NULL there.
        if (c.esperado == 0)
            EXPECT_TRUE(v.isNull()) << c.data;
        else
            EXPECT_NEAR(v.toDouble(), c.esperado, 1e-9) << c.data;
    }
}

TEST_P(Rotinas, LiberacaoDeVencimento)
{
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.LIBERACAO_VENCIMENTO_PAGAR (ID_LIBERACAO_VENCIMENTO_PAGAR, CODIGO_EMPRESA, "
                                   "CODIGO_FORNECEDOR, NUMERO_TITULO, USUARIO_LIBERADO, DATA_VENCIMENTO) "
                                   "VALUES (1, 1, 101, 'NF-9', 'KALVE', '2024-05-10')"));
    // The arguments are company, supplier, title number, user and due date. The release is found
    // only if they match, though the user may come with spaces and in another case.
    const QString sql = QStringLiteral("SELECT LIBERACAOVENCIMENTOPAGAR(?, ?, ?, ?, ?) FROM DUAL");
    EXPECT_EQ(valor(conn(), sql, {1, 101, QStringLiteral("NF-9"), QStringLiteral(" kalve "), QStringLiteral("2024-05-10")}).toInt(), 1);
    // A release is for one exact due date; the next day is already refused, and so is the same
    // title number in company 2.
    EXPECT_EQ(valor(conn(), sql, {1, 101, QStringLiteral("NF-9"), QStringLiteral("KALVE"), QStringLiteral("2024-05-11")}).toInt(), 0);
    EXPECT_EQ(valor(conn(), sql, {2, 101, QStringLiteral("NF-9"), QStringLiteral("KALVE"), QStringLiteral("2024-05-10")}).toInt(), 0);
}

TEST_P(Rotinas, ContabilidadeNaoTemNadaAGravar)
{
    // The calls must exist on both servers and return 0; the test does not look at any table.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT GRAVA_INCONSISTENCIA() FROM DUAL")).toInt(), 0);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT ZERA_INCONSISTENCIA() FROM DUAL")).toInt(), 0);
}

TEST_P(Rotinas, ConsultasDasJanelasDoTitulo)
{
    // Entity 2 is inactive, which makes supplier 102 read as 'I' although its own situation is
    // 'A'. Supplier 103 has no entity and keeps its own 'B'.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'A', 1), (2, 'B', 0)"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) "
                                   "VALUES (101, 'ALVORADA LTDA', 1, 'A'), (102, 'BRISA LTDA', 2, 'A'), (103, 'CAMPO LTDA', NULL, 'B')"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE) VALUES (1, 'DP')"));
    // Title 2 has neither kind nor supplier, so its description must shrink to the bare number,
    // without stray separators.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, "
                                   "SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR) VALUES (1, 1, 'NF-7', 1, 101), (2, 1, 'X-1', NULL, NULL)"));
    // Occurrence 1 is listed for no user and is therefore open to everyone. Occurrence 2 is listed
    // only for another user and is refused.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (1, 'A'), (2, 'B'), (3, 'C')"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) "
                                   "VALUES (2, 'OUTRO'), (3, 'OUTRO')"));
    // Occurrence 3 is also listed for the current user. The name is stored in lower case to check
    // that matching ignores case, and comes from the server because it depends on the connection.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) "
                                   "SELECT 3, LOWER(USUARIO()) FROM DUAL"));
    // invoice 10 delivered order 1047 in two lines and 1021 in one; invoice 11 none
    executa(conn(), QStringLiteral("INSERT INTO KALVE_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, "
                                   "SEQUENCIAL_NOTA_ENTRADA, NUMERO_ORDEM_COMPRA) VALUES (1, 10, 1047), (2, 10, 1021), "
                                   "(3, 10, 1047), (4, 12, 999)"));
    struct Caso {
        const char *sql;
        QVariant esperado;
    };
    // ADD_MESES keeps the end of the month: the last day of February plus one month is 2024-03-31,
    // not the 29th, and 2024-01-31 plus one is 2024-02-29. Any time of day is dropped.
    // CONCATENA_ORDEM_COMPRA lists each order once and in ascending order, so 1047, 1021, 1047
    // becomes '1021, 1047'.
    const Caso casos[] = {
        {"SELECT DESCRICAO_TITULO(1) FROM DUAL", QStringLiteral("DP NF-7 - ALVORADA LTDA")},
        {"SELECT DESCRICAO_TITULO(2) FROM DUAL", QStringLiteral("X-1")},
        {"SELECT DESCRICAO_TITULO(3) FROM DUAL", QVariant()},
        {"SELECT SITUACAO_FORNECEDOR(101) FROM DUAL", QStringLiteral("A")},
        {"SELECT SITUACAO_FORNECEDOR(102) FROM DUAL", QStringLiteral("I")},
        {"SELECT SITUACAO_FORNECEDOR(103) FROM DUAL", QStringLiteral("B")},
        {"SELECT PERMISSAO_OCORRENCIA_PAGAR(1) FROM DUAL", 1},
        {"SELECT PERMISSAO_OCORRENCIA_PAGAR(2) FROM DUAL", 0},
        {"SELECT PERMISSAO_OCORRENCIA_PAGAR(3) FROM DUAL", 1},
        {"SELECT ADD_MESES('2024-01-31', 1) FROM DUAL", QStringLiteral("2024-02-29")},
        {"SELECT ADD_MESES('2024-02-29', 1) FROM DUAL", QStringLiteral("2024-03-31")},
        {"SELECT ADD_MESES('2024-01-15 10:00:00', 13) FROM DUAL", QStringLiteral("2025-02-15")},
        {"SELECT ADD_MESES('2024-03-31', -1) FROM DUAL", QStringLiteral("2024-02-29")},
        {"SELECT CONCATENA_ORDEM_COMPRA(10) FROM DUAL", QStringLiteral("1021, 1047")},
        {"SELECT CONCATENA_ORDEM_COMPRA(11) FROM DUAL", QVariant()},
    };
    for (const Caso &c : casos) {
        const QVariant v = valor(conn(), QString::fromLatin1(c.sql));
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << c.sql;
        // A date column arrives as a QDate from one server and as text from the other, so dates
        // are brought to the ISO form before they are compared.
        const QString texto = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
        EXPECT_EQ(s(texto), s(c.esperado.toString())) << c.sql;
    }
}

// An occurrence's complement as the DDA confirmation writes it ("20,00") or as a user types it:
// the same number, or the same NULL, from both servers, and never an error.
TEST_P(Rotinas, NumeroComplementoLeOsDoisSeparadoresENuncaFalha)
{
    struct Caso {
        QVariant texto;
        QVariant centavos;   // null: not a number
    };
    // With a comma present, points may only separate groups of three digits: '1.234,56' is
    // accepted and '12.34,5' is not. Without one, a single point is the decimal mark. Surrounding
    // blanks, tabs and line ends are ignored, but not blanks inside. The result has two decimals
    // and at most 13 digits before them, checked after rounding: '9999999999999,995' would round
    // up to a fourteenth digit and gives NULL.
    const Caso casos[] = {
        {QStringLiteral("20,00"), 2000},
        {QStringLiteral(" 20,00 "), 2000},
        {QStringLiteral("\t12,3\r\n"), 1230},
        {QStringLiteral("1.234,56"), 123456},
        {QStringLiteral("1.234.567,8"), 123456780},
        {QStringLiteral("-3.5"), -350},
        {QStringLiteral("+7"), 700},
        {QStringLiteral("1.234"), 123},   // without a comma the point is the decimal separator
        {QStringLiteral("0,125"), 13},    // half away from zero
        {QStringLiteral("0,1249999"), 12},
        {QStringLiteral("-0,005"), -1},
        {QStringLiteral("-0,004"), 0},
        {QStringLiteral(",5"), 50},
        {QStringLiteral("5,"), 500},
        {QStringLiteral(".5"), 50},
        {QStringLiteral("0001,50"), 150},
        {QStringLiteral("9999999999999,99"), Q_INT64_C(999999999999999)},
        {QVariant(), QVariant()},
        {QStringLiteral(""), QVariant()},
        {QStringLiteral("   "), QVariant()},
        {QStringLiteral("-"), QVariant()},
        {QStringLiteral(","), QVariant()},
        {QStringLiteral("1.2,5"), QVariant()},
        {QStringLiteral("12.34,5"), QVariant()},
        {QStringLiteral(".234,5"), QVariant()},
        {QStringLiteral("1.234,5.6"), QVariant()},
        {QStringLiteral("1,2,3"), QVariant()},
        {QStringLiteral("1.2.3"), QVariant()},
        {QStringLiteral("R$ 5,00"), QVariant()},
        {QStringLiteral("1 234,56"), QVariant()},
        {QStringLiteral("1e5"), QVariant()},
        {QStringLiteral("--5"), QVariant()},
        {QStringLiteral("5-"), QVariant()},
        {QStringLiteral("٣"), QVariant()},   // a digit, but not one an amount is written with
        {QStringLiteral("99999999999999"), QVariant()},
        {QStringLiteral("9999999999999,995"), QVariant()},
        {QStringLiteral("123456789012345678901234567890"), QVariant()},
    };
    for (const Caso &c : casos) {
        const QVariant r = valor(conn(), QStringLiteral("SELECT NUMERO_COMPLEMENTO(CAST(? AS VARCHAR(100))) FROM DUAL"), {c.texto});
        EXPECT_EQ(r.isNull(), c.centavos.isNull()) << s(c.texto.toString()) << " -> " << s(r.toString());
        // If only one side is NULL the line above has already reported it; converting that NULL to
        // a number here would add a second, misleading failure.
        if (!r.isNull() && !c.centavos.isNull())
            EXPECT_EQ(centavos(r), c.centavos.toLongLong()) << s(c.texto.toString());
    }
    // a complement that is not a number lets the rest of a statement run
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM DUAL WHERE NUMERO_COMPLEMENTO('abc') IS NULL")).toInt(), 1);
}

// Gives the suite its parameters; without an instantiation none of the TEST_P bodies above would
// run.
KALVE_NOS_DOIS_BANCOS(Rotinas);

} // namespace
} // namespace kalve::test
