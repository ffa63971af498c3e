/*
 * Checks the shared database routines against a live connection, conn(), which the fixture's base
 * class supplies. The usual path is to insert rows through the small helpers at the top, call one
 * routine, and compare what comes back; the current company is state of the session, so its tests
 * set it between calls and depend on that order. A second connection without a database shows what
 * a routine decides before it sends anything. The parameterised tests run once their suite is
 * instantiated near the end; the workstation name tests after that need no database.
 */
#include "shared/Rotinas.h"

#include "support/BancoTeste.h"
#include "db/Erros.h"
#include "db/Query.h"

#include <QSqlDatabase>
#include <QSysInfo>
#include <functional>

using namespace kalve;

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The text is set before the values because the parameters come from the text. Each map key must
// therefore name a parameter of the statement, without its colon; an empty map runs the statement
// as it stands.
void executa(db::Connection &c, const QString &sql, const QVariantMap &valores = {})
{
    db::Query q(c);
    q.setText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).setValue(it.value());
    q.ExecSQL();
}

// Gives the first column of the first row. A result without rows gives an invalid QVariant, which
// toInt() would turn into 0.
QVariant valor(db::Connection &c, const QString &sql, const QVariantMap &valores = {})
{
    db::Query q(c);
    q.setText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).setValue(it.value());
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// SET_EMPRESA is a function called for its side effect, so it goes through valor(), which opens a
// SELECT, and the result is dropped. The company stays set for later calls on the same connection.
void defineEmpresa(db::Connection &c, int empresa)
{
    valor(c, QStringLiteral("SELECT SET_EMPRESA(:E) X"), {{QStringLiteral("E"), empresa}});
}

// UF is fixed at 'SP', which the look-up tests rely on: a condition UF = 'SP' keeps the row and UF
// = 'RJ' rejects it. CIDADE is left out so that buscaRegistro can read a Null column, and an
// omitted logo is stored as Null.
void insereEmpresa(db::Connection &c, int codigo, const QString &razao, const QVariant &logo = {})
{
    executa(c,
            QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, LOGOTIPO) "
                           "VALUES (:C, :R, 'SP', :L)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("R"), razao}, {QStringLiteral("L"), logo}});
}

// Turns the outcome of f into text so that a test can compare the exact message. When nothing is
// thrown the marker text comes back, which makes the comparison fail readably; an exception of
// another family passes through to the test.
QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.mensagem();
    }
    return QStringLiteral("<nenhum erro>");
}

// GoogleTest builds a new fixture object for each test and parameter, so semBanco is not shared
// between tests.
class RotinasServidor : public kalve::test::BancoTeste {
protected:
    // A connection without a database: any statement sent through it fails.
    db::Connection semBanco{QSqlDatabase(), db::Backend::SQLite, false};
};

// ---------------------------------------------------------------- server facts

TEST_P(RotinasServidor, dataServidorEmHoraLocal)
{
    const QDateTime d = DataServidor(conn());
    ASSERT_TRUE(d.isValid());
    // The time spec alone would not reveal a wrong conversion. UTC digits stamped as local time in
    // a zone three hours away are 10800 seconds off, beyond the 3600 allowed below; on a machine
    // set to UTC the two readings coincide.
    EXPECT_EQ(d.timeSpec(), Qt::LocalTime);
    // The server is this machine: its clock, read as local time, is ours (a zone error is hours).
    EXPECT_LT(qAbs(d.secsTo(QDateTime::currentDateTime())), 3600);
}

TEST_P(RotinasServidor, usuarioBancoEmMaiusculas)
{
    const QString u = UsuarioBanco(conn());
    EXPECT_FALSE(u.isEmpty());
    EXPECT_EQ(u, u.toUpper());
    // SQLite has no database users, so a fixed name is expected there. On another back end the
    // name depends on the login, and only its presence and its case can be checked.
    if (conn().isSQLite()) {
        EXPECT_EQ(u, QStringLiteral("KALVE"));
    }
}

TEST_P(RotinasServidor, empresaAtualDaSessao)
{
    // This has to come before defineEmpresa: a session that has not chosen a company must give
    // Null, not 0.
    EXPECT_TRUE(EmpresaAtual(conn()).isNull());
    defineEmpresa(conn(), 7);
    const QVariant e = EmpresaAtual(conn());
    // The type is checked apart from the number, since toInt() would also accept a 64-bit value or
    // the text "7".
    EXPECT_EQ(e.typeId(), QMetaType::Int);
    EXPECT_EQ(e.toInt(), 7);
}

TEST_P(RotinasServidor, nomeEmpresa)
{
    // The accented letters matter: SQLite's built-in UPPER changes ASCII letters only and would
    // leave "INDúSTRIA".
    insereEmpresa(conn(), 1, QStringLiteral("Kalve Indústria e Comércio Ltda"));
    EXPECT_EQ(NomeEmpresa(conn(), 1), QStringLiteral("KALVE INDÚSTRIA E COMÉRCIO LTDA"));
    // An unknown positive code gives empty text, unlike 0, which stands for all companies.
    // QString() compares equal to any empty string, so null and empty are not told apart here.
    EXPECT_EQ(NomeEmpresa(conn(), 99), QString());
    EXPECT_EQ(NomeEmpresa(conn(), 0), QStringLiteral("<Todas>"));

    // Codes of 0 or less never reach the server.
    EXPECT_EQ(NomeEmpresa(semBanco, 0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(semBanco, -1), QStringLiteral("<Todas>"));
    // A positive code does reach the server. This shows that the two calls above succeed because
    // they send nothing, and not because a database error is swallowed.
    EXPECT_THROW(NomeEmpresa(semBanco, 1), EDatabaseError);
}

TEST_P(RotinasServidor, logotipoDaEmpresaAtual)
{
    // The length is given because the bytes include a zero. Without it the constructor would stop
    // there and keep 8 of the 11 bytes, and the test would no longer show that binary data
    // survives the round trip.
    const QByteArray logo = QByteArray("\x89PNG\r\n\x1a\n\x00\x01\xff", 11);
    insereEmpresa(conn(), 1, QStringLiteral("Com logo"), logo);
    insereEmpresa(conn(), 2, QStringLiteral("Sem logo"));

    // Must run while the session still has no company; the calls to defineEmpresa below change
    // what the same routine reads.
    EXPECT_FALSE(LogotipoEmpresa(conn()).has_value());   // no current company
    defineEmpresa(conn(), 1);
    const auto lido = LogotipoEmpresa(conn());
    // The optional is dereferenced next, so an empty one has to stop the test here.
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(*lido, logo);
    defineEmpresa(conn(), 2);
    EXPECT_FALSE(LogotipoEmpresa(conn()).has_value());   // Null logo
    defineEmpresa(conn(), 3);
    EXPECT_FALSE(LogotipoEmpresa(conn()).has_value());   // no such company
    EXPECT_FALSE(LogotipoEmpresa(semBanco).has_value());  // any failure
}

// ---------------------------------------------------------------- look-ups

TEST_P(RotinasServidor, buscaValor)
{
    insereEmpresa(conn(), 1, QStringLiteral("Alfa"));
    insereEmpresa(conn(), 2, QStringLiteral("Beta"));
    const QString tabela = QStringLiteral("KALVE_FIS.EMPRESA");
    const QString razao = QStringLiteral("RAZAO_SOCIAL");
    const QString codigo = QStringLiteral("CODIGO_EMPRESA");

    // One call of BuscaValor and its result. An empty condicao means that the key alone selects
    // the row.
    struct Caso {
        QString expressao, colunaChave;
        QVariant chave;
        QString condicao;
        QVariant esperado;   // invalid: Null
    };
    // The key and the condition must both hold: code 1 exists, yet with UF = 'RJ' the answer is
    // Null. The last key would match every row if it were pasted into the text; bound as a value
    // it is just a name that no company has.
    const QList<Caso> casos{
        {razao, codigo, 1, {}, QStringLiteral("Alfa")},
        {razao, codigo, QStringLiteral("2"), {}, QStringLiteral("Beta")},          // key bound as text
        {razao, codigo, qlonglong(2), {}, QStringLiteral("Beta")},
        {razao, codigo, 99, {}, {}},                                              // no row: Null
        {razao, codigo, QVariant(), {}, {}},
        {razao, codigo, QString(), {}, {}},                                       // empty text is Null
        {razao, codigo, 1, QStringLiteral("UF = 'SP'"), QStringLiteral("Alfa")},
        {razao, codigo, 1, QStringLiteral("UF = 'RJ'"), {}},
        {QStringLiteral("UPPER(RAZAO_SOCIAL)"), codigo, 2, {}, QStringLiteral("BETA")},
        {codigo, razao, QStringLiteral("Beta"), {}, qlonglong(2)},
        {codigo, razao, QStringLiteral("x' OR 'a' = 'a"), {}, {}},                // the key is a value
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.expressao + QStringLiteral(" by ") + c.colunaChave + QStringLiteral(" = ") +
                      c.chave.toString() + QStringLiteral(" / ") + c.condicao)
                         .toStdString());
        const QVariant v = BuscaValor(conn(), tabela, c.expressao, c.colunaChave, c.chave, c.condicao);
        // An invalid expected value stands for Null, and the routine gives the same Null for a
        // missing row as for a Null key.
        if (!c.esperado.isValid()) {
            EXPECT_TRUE(v.isNull());
        } else {
            EXPECT_FALSE(v.isNull());
            // Compared as text so that the number type a back end returns does not matter:
            // qlonglong(2) and int 2 both read "2".
            EXPECT_EQ(v.toString(), c.esperado.toString());
        }
    }
}

TEST_P(RotinasServidor, textoDaBusca)
{
    // The key appears only as the parameter :1, so its value never becomes part of the statement.
    EXPECT_EQ(SQLBuscaValor(QStringLiteral("KALVE_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("codigo_banco")),
              QStringList{QStringLiteral("SELECT Nome FROM KALVE_FIN.Banco WHERE codigo_banco = :1")});
    // The parentheses keep the key in force when a condition contains OR. With A = 1 OR B = 2 and
    // no parentheses, AND would bind first and rows with B = 2 would match whatever their key.
    EXPECT_EQ(SQLBuscaValor(QStringLiteral("KALVE_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("codigo_banco"),
                            QStringLiteral("ATIVO = 1")),
              (QStringList{QStringLiteral("SELECT Nome FROM KALVE_FIN.Banco WHERE codigo_banco = :1"),
                           QStringLiteral("AND (ATIVO = 1)")}));
}

// SQL spliced from the caller's code is checked before anything is sent.
TEST_P(RotinasServidor, buscaRecusaTrechosSuspeitos)
{
    struct Caso {
        QString tabela, expressao, colunaChave, condicao;
    };
    const QString t = QStringLiteral("KALVE_FIS.EMPRESA"), e = QStringLiteral("RAZAO_SOCIAL"),
                  k = QStringLiteral("CODIGO_EMPRESA");
    // Each row spoils one or more of the four pieces: the table, the expression, the key column or
    // the condition. A quoted literal such as 'x' is refused in the expression, while a condition
    // may hold one if it is closed, as UF = 'SP' in buscaValor shows; the last row leaves it open.
    const QList<Caso> casos{
        {QStringLiteral("KALVE_FIS.EMPRESA; DELETE FROM KALVE_FIS.EMPRESA"), e, k, {}},
        {QStringLiteral("KALVE_FIS.EMPRESA E"), e, k, {}},
        {QStringLiteral("\"KALVE_FIS\".EMPRESA"), e, k, {}},
        {t, QStringLiteral("RAZAO_SOCIAL -- x"), k, {}},
        {t, QStringLiteral("'x'"), k, {}},
        {t, e, QStringLiteral("CODIGO_EMPRESA = 1 OR 1"), QStringLiteral("1 = 1 /* x */")},
        {t, e, k, QStringLiteral("UF = :UF")},
        {t, e, k, QStringLiteral("UF = 'SP'); DELETE FROM KALVE_FIS.EMPRESA; --")},
        {t, e, k, QStringLiteral("UF = 'SP"), },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.tabela + QLatin1Char('|') + c.expressao + QLatin1Char('|') + c.colunaChave +
                      QLatin1Char('|') + c.condicao)
                         .toStdString());
        // On a connection without a database: a database error would mean the text was sent.
        EXPECT_THROW(BuscaValor(semBanco, c.tabela, c.expressao, c.colunaChave, 1, c.condicao), Exception);
        // The first matching handler runs, so EDatabaseError has to be listed before Exception. A
        // refusal falls through to the last handler, which is empty because that is the expected
        // outcome.
        try {
            BuscaRegistro(semBanco, c.tabela, c.expressao, c.colunaChave, 1, c.condicao);
            ADD_FAILURE() << "aceito";
        } catch (const EDatabaseError &) {
            ADD_FAILURE() << "enviado ao servidor";
        } catch (const Exception &) {
        }
    }
    EXPECT_THROW(ValorConfiguracao(semBanco, QStringLiteral("MASCARA_CNPJ; DROP TABLE X")), Exception);
    // The same column without the extra text passes the check and fails only at the database, so
    // the refusal above is due to the text and not to the connection.
    EXPECT_THROW(ValorConfiguracao(semBanco, QStringLiteral("MASCARA_CNPJ")), EDatabaseError);
}

TEST_P(RotinasServidor, buscaRegistro)
{
    insereEmpresa(conn(), 1, QStringLiteral("Alfa"));
    // The result holds one parameter per selected column, in the order of the list, hence index 0
    // for CODIGO_EMPRESA below.
    const auto r = BuscaRegistro(conn(), QStringLiteral("KALVE_FIS.EMPRESA"),
                                 QStringLiteral("CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE"),
                                 QStringLiteral("CODIGO_EMPRESA"), 1);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->Count(), 3);
    EXPECT_EQ(r->Params[0].Name, QStringLiteral("CODIGO_EMPRESA"));
    EXPECT_EQ(r->Params[0].DataType, db::TipoCampo::Inteiro);
    // Values are held as text whatever the column type: the integer 1 reads "1", and DataType
    // keeps the type needed to interpret it.
    EXPECT_EQ(r->Params[0].Value, QStringLiteral("1"));
    // Names are matched without regard to case.
    EXPECT_EQ(r->ParamByName(QStringLiteral("razao_social")).Value, QStringLiteral("Alfa"));
    EXPECT_EQ(r->ParamByName(QStringLiteral("RAZAO_SOCIAL")).DataType, db::TipoCampo::Texto);
    EXPECT_EQ(r->ParamByName(QStringLiteral("CIDADE")).Value, QString());   // Null
    // UF is a column of the table but was not selected. FindParam answers with a null pointer, for
    // callers that can do without the column; ParamByName throws.
    EXPECT_EQ(r->FindParam(QStringLiteral("UF")), nullptr);
    EXPECT_THROW(r->ParamByName(QStringLiteral("UF")), Exception);

    EXPECT_FALSE(BuscaRegistro(conn(), QStringLiteral("KALVE_FIS.EMPRESA"), QStringLiteral("*"),
                               QStringLiteral("CODIGO_EMPRESA"), 2)
                     .has_value());
    // Company 1 exists, but the extra condition rejects it, and that counts as no record, just
    // like the unknown code 2 above.
    EXPECT_FALSE(BuscaRegistro(conn(), QStringLiteral("KALVE_FIS.EMPRESA"), QStringLiteral("*"),
                               QStringLiteral("CODIGO_EMPRESA"), 1, QStringLiteral("UF = 'RJ'"))
                     .has_value());
}

TEST_P(RotinasServidor, valorConfiguracao)
{
    // Read before the INSERT below: a missing configuration row gives Null and does not throw.
    EXPECT_TRUE(ValorConfiguracao(conn(), QStringLiteral("MASCARA_CNPJ")).isNull());   // no row
    executa(conn(), QStringLiteral("INSERT INTO KALVE.CONFIG_KALVE (ID_CONFIG_KALVE, MOEDA_NACIONAL, MASCARA_CNPJ) "
                                   "VALUES (1, 3, '99.999.999/9999-99')"));
    EXPECT_EQ(ValorConfiguracao(conn(), QStringLiteral("MASCARA_CNPJ")).toString(), QStringLiteral("99.999.999/9999-99"));
    EXPECT_EQ(ValorConfiguracao(conn(), QStringLiteral("MOEDA_NACIONAL")).toInt(), 3);
    // The row exists now, but the INSERT did not fill this column, so Null can mean either an
    // unset value or no row.
    EXPECT_TRUE(ValorConfiguracao(conn(), QStringLiteral("MASCARA_CPF")).isNull());
}

TEST_P(RotinasServidor, entidadeAtiva)
{
    executa(conn(), QStringLiteral("INSERT INTO KALVE_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (5, 'A', 1)"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (6, 'B', 0)"));
    EXPECT_EQ(EntidadeAtiva(conn(), 5), 1);
    EXPECT_EQ(EntidadeAtiva(conn(), 6), 0);
    // An entity that does not exist gives 0 like an inactive one, so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(EntidadeAtiva(conn(), 7), 0);
}

TEST_P(RotinasServidor, liberacaoVencimentoPagar)
{
    executa(conn(),
            QStringLiteral("INSERT INTO KALVE_FIN.LIBERACAO_VENCIMENTO_PAGAR (ID_LIBERACAO_VENCIMENTO_PAGAR, "
                           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, USUARIO_LIBERADO, DATA_VENCIMENTO) "
                           "VALUES (1, 1, 10, 'NF-123', 'MARIA', :D)"),
            {{QStringLiteral("D"), QDate(2026, 3, 10)}});
    // The row was stored from a QDate while the routine takes a QDateTime, so midnight of the same
    // day has to match it. The calls after the first change one argument each, the user and then
    // the day, to show that both take part in the search.
    const QDateTime venc(QDate(2026, 3, 10), QTime(0, 0));
    EXPECT_EQ(LiberacaoVencimentoPagar(conn(), 1, 10, QStringLiteral("NF-123"), QStringLiteral("MARIA"), venc), 1);
    EXPECT_EQ(LiberacaoVencimentoPagar(conn(), 1, 10, QStringLiteral("NF-123"), QStringLiteral("JOAO"), venc), 0);
    EXPECT_EQ(LiberacaoVencimentoPagar(conn(), 1, 10, QStringLiteral("NF-123"), QStringLiteral("MARIA"),
                                       venc.addDays(1)),
              0);
}

// ---------------------------------------------------------------- sequences

TEST_P(RotinasServidor, proximoSequencial)
{
    // Only the step between values is checked, because the starting number depends on the state of
    // the sequence.
    const qint64 a = ProximoSequencial(conn(), QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR"));
    // Blanks around the name are dropped, so this draws from the same sequence and gives the next
    // number.
    const qint64 b = ProximoSequencial(conn(), QStringLiteral("  KALVE_FIN.SQ_TITULO_PAGAR "));
    EXPECT_EQ(b, a + 1);

    // The message carries the trimmed name. SQ_TITULO_PAGAR is refused without its schema although
    // the sequence exists in KALVE_FIN, and an empty name leaves two spaces in the text.
    const QList<QPair<QString, QString>> falhas{
        {QStringLiteral("KALVE_FIN.SQ_NAO_EXISTE"), QStringLiteral("Sequence KALVE_FIN.SQ_NAO_EXISTE não existe!")},
        {QStringLiteral(" KALVE_FIN.SQ_NAO_EXISTE  "), QStringLiteral("Sequence KALVE_FIN.SQ_NAO_EXISTE não existe!")},
        {QStringLiteral("SQ_TITULO_PAGAR"), QStringLiteral("Sequence SQ_TITULO_PAGAR não existe!")},
        {QStringLiteral("KALVE_FIN.SQ_X'); --"), QStringLiteral("Sequence KALVE_FIN.SQ_X'); -- não existe!")},
        {QString(), QStringLiteral("Sequence  não existe!")},
    };
    for (const auto &[nome, mensagem] : falhas)
        EXPECT_EQ(mensagemDe([&] { ProximoSequencial(conn(), nome); }), mensagem) << nome.toStdString();
    // The sequence that exists was not disturbed by the failures.
    EXPECT_EQ(ProximoSequencial(conn(), QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR")), b + 1);
    // A connection failure is reported with the same words, even for a sequence that exists, so
    // the message alone does not prove that the name is wrong.
    EXPECT_EQ(mensagemDe([&] { ProximoSequencial(semBanco, QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR")); }),
              QStringLiteral("Sequence KALVE_FIN.SQ_TITULO_PAGAR não existe!"));
}

// ---------------------------------------------------------------- temporary key lists

struct LinhaClausula {
    QString numero, data, caracter;   // as text; empty where Null
};

// Reads back the rows stored under one key, as text, so that expected rows can be written as plain
// strings. The ordering makes the result independent of the order of insertion.
QList<LinhaClausula> lista(db::Connection &c, int chave)
{
    db::Query q(c);
    q.setText(QStringLiteral("SELECT NUMERO, DATA, CARACTER FROM KALVE.CLAUSULA_IN WHERE CHAVE = :CHAVE "
                             "ORDER BY NUMERO, DATA, CARACTER"));
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.Open();
    QList<LinhaClausula> r;
    for (q.First(); !q.Eof(); q.Next()) {
        const db::Campo &n = q.FieldByName(QStringLiteral("NUMERO"));
        // Null is tested first so that an unused column reads as empty and not as a number.
        // AsDecimal keeps the digits exact: 2.5 gives "2.5".
        r << LinhaClausula{n.IsNull() ? QString() : n.AsDecimal().toString(),
                           q.FieldByName(QStringLiteral("DATA")).IsNull()
                               ? QString()
                               : q.FieldByName(QStringLiteral("DATA")).AsDate().toString(Qt::ISODate),
                           q.FieldByName(QStringLiteral("CARACTER")).AsString()};
    }
    return r;
}

// The type of the value picks the column: numbers go to NUMERO, dates to DATA, and text and bytes
// to CARACTER. The other two columns must stay empty.
TEST_P(RotinasServidor, insereClausulaInPorTipo)
{
    struct Caso {
        const char *descricao;
        QVariant valor;
        LinhaClausula esperado;
    };
    // Several values sit where a careless conversion would show: 4000000000 squeezed into a 32-bit
    // int would become -294967296, and 200 in a signed byte -56. A QDateTime loses its time, so
    // 13:45 on 1 February is stored as 2026-02-01.
    const QList<Caso> casos{
        {"int", QVariant(int(42)), {QStringLiteral("42"), {}, {}}},
        {"short", QVariant::fromValue<short>(-7), {QStringLiteral("-7"), {}, {}}},
        {"uchar", QVariant::fromValue<uchar>(200), {QStringLiteral("200"), {}, {}}},
        {"uint", QVariant::fromValue<uint>(4000000000u), {QStringLiteral("4000000000"), {}, {}}},
        {"double", QVariant(2.5), {QStringLiteral("2.5"), {}, {}}},
        {"float", QVariant::fromValue<float>(0.25f), {QStringLiteral("0.25"), {}, {}}},
        {"Decimal", QVariant::fromValue(Decimal::deCentavos(123456)), {QStringLiteral("1234.56"), {}, {}}},
        {"QDate", QVariant(QDate(2026, 1, 31)), {{}, QStringLiteral("2026-01-31"), {}}},
        {"QDateTime", QVariant(QDateTime(QDate(2026, 2, 1), QTime(13, 45))), {{}, QStringLiteral("2026-02-01"), {}}},
        {"QString", QVariant(QStringLiteral("Ação 'x'")), {{}, {}, QStringLiteral("Ação 'x'")}},
        {"QByteArray", QVariant(QByteArray("ABC")), {{}, {}, QStringLiteral("ABC")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // Clearing the key first leaves exactly one row per case, which the size check below
        // depends on.
        LimpaClausulaIn(conn(), 10);
        InsereClausulaIn(conn(), 10, c.valor);
        const QList<LinhaClausula> l = lista(conn(), 10);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].numero, c.esperado.numero);
        EXPECT_EQ(l[0].data, c.esperado.data);
        EXPECT_EQ(l[0].caracter, c.esperado.caracter);
    }
}

TEST_P(RotinasServidor, insereClausulaInRecusaOutrosTipos)
{
    LimpaClausulaIn(conn(), 10);
    // One accepted row goes in first, so the final count of 1 shows both that nothing refused was
    // added and that nothing stored was lost.
    InsereClausulaIn(conn(), 10, 1);
    // Acceptance goes by type, not by size: 5 is refused as qlonglong or ushort, though int, short
    // and uchar are accepted. An accepted type is not enough either, as the int without a value
    // and the invalid QDate show.
    const QList<QPair<const char *, QVariant>> invalidos{
        {"qlonglong", QVariant(qlonglong(5))},
        {"qulonglong", QVariant(qulonglong(5))},
        {"ushort", QVariant::fromValue<ushort>(5)},
        {"bool", QVariant(true)},
        {"QChar", QVariant(QChar(u'x'))},
        {"vazio", QVariant()},
        {"int Null", QVariant(QMetaType::fromType<int>())},
        {"data inválida", QVariant(QDate())},
        {"lista", QVariant(QStringList{QStringLiteral("a")})},
    };
    for (const auto &[descricao, v] : invalidos) {
        SCOPED_TRACE(descricao);
        EXPECT_EQ(mensagemDe([&] { InsereClausulaIn(conn(), 10, v); }), QStringLiteral("Tipo de dado inválido!"));
        // Refused before anything is sent.
        EXPECT_EQ(mensagemDe([&] { InsereClausulaIn(semBanco, 10, v); }), QStringLiteral("Tipo de dado inválido!"));
    }
    EXPECT_EQ(lista(conn(), 10).size(), 1);
}

TEST_P(RotinasServidor, limpaClausulaInSoDaChave)
{
    // Key 10 receives 1, 2, 3 and key 0 receives 100, 200, 300, interleaved. Key 0 is an ordinary
    // key here, not a wildcard.
    for (int i = 1; i <= 3; ++i) {
        InsereClausulaIn(conn(), 10, i);
        InsereClausulaIn(conn(), 0, i * 100);
    }
    EXPECT_EQ(lista(conn(), 10).size(), 3);
    LimpaClausulaIn(conn(), 10);
    EXPECT_TRUE(lista(conn(), 10).isEmpty());
    EXPECT_EQ(lista(conn(), 0).size(), 3);

    // The list is what a statement reads in place of an IN list.
    insereEmpresa(conn(), 100, QStringLiteral("Cem"));
    insereEmpresa(conn(), 200, QStringLiteral("Duzentos"));
    insereEmpresa(conn(), 400, QStringLiteral("Quatrocentos"));
    // The list under key 0 holds 100, 200 and 300. Companies 100 and 200 are in it, 400 is not,
    // and 300 has no company, hence 2.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA IN "
                                           "(SELECT NUMERO FROM KALVE.CLAUSULA_IN WHERE CHAVE = 0)"))
                  .toInt(),
              2);
}

// ---------------------------------------------------------------- queries

TEST_P(RotinasServidor, abreConsulta)
{
    insereEmpresa(conn(), 1, QStringLiteral("Alfa"));
    std::unique_ptr<db::Query> q;
    // The query is created inside the caller's pointer and the reference returned is to that same
    // object, so it is valid only as long as q keeps it.
    db::Query &aberta = AbreConsulta(conn(), q, QStringLiteral("SELECT RAZAO_SOCIAL FROM KALVE_FIS.EMPRESA"));
    ASSERT_TRUE(q);
    EXPECT_EQ(&aberta, q.get());
    EXPECT_TRUE(q->Active());
    // No call to First is needed: an opened query already stands on its first row.
    EXPECT_EQ(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Alfa"));

    // A failing statement still leaves the query in the caller's hands.
    std::unique_ptr<db::Query> ruim;
    EXPECT_THROW(AbreConsulta(conn(), ruim, QStringLiteral("SELECT X FROM KALVE.NAO_EXISTE")), EDatabaseError);
    ASSERT_TRUE(ruim);
    EXPECT_FALSE(ruim->Active());
}

// The condition block of a designed query switched off and on against the server.
TEST_P(RotinasServidor, blocoDesligadoAbreSemOParametro)
{
    insereEmpresa(conn(), 1, QStringLiteral("Alfa"));
    insereEmpresa(conn(), 2, QStringLiteral("Beta"));
    db::Query q(conn());
    q.SQL = QStringList{QStringLiteral("SELECT RAZAO_SOCIAL"), QStringLiteral("  FROM KALVE_FIS.EMPRESA"),
                        QStringLiteral(" WHERE 1 = 1"), QStringLiteral("/*CRITERIO-E(I)*/"),
                        QStringLiteral("   AND CODIGO_EMPRESA = :EMPRESA"), QStringLiteral("/*CRITERIO-E(F)*/"),
                        QStringLiteral(" ORDER BY CODIGO_EMPRESA")};
    // A separate copy of the lines, taken before any switching, to compare with the restored text.
    const QStringList desenhado = q.SQL;
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(2);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("Beta"));

    // Switching off turns the markers and what lies between them into one SQL comment and doubles
    // the colon of :EMPRESA, so neither the server nor the parameter list sees the condition.
    // WHERE 1 = 1 keeps the remaining statement valid, and both companies come back.
    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-E")}, false);
    EXPECT_FALSE(q.Active());   // a new text is run by the next Open
    EXPECT_EQ(q.FindParam(QStringLiteral("EMPRESA")), nullptr);
    EXPECT_EQ(q.ParamCount(), 0);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);

    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-E")}, true);
    EXPECT_EQ(q.SQL, desenhado);
    // The parameter vanished with the block, so it needs a value again. Using 1 this time would
    // expose a leftover 2, which would give Beta.
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("Alfa"));
}

TEST_P(RotinasServidor, substituiTextoSQLNaConsulta)
{
    insereEmpresa(conn(), 1, QStringLiteral("Alfa"));
    insereEmpresa(conn(), 2, QStringLiteral("Beta"));
    db::Query q(conn());
    // Until it is replaced, the marker is an ordinary SQL comment, so the query can run without a
    // filter.
    q.SQL = QStringList{QStringLiteral("SELECT RAZAO_SOCIAL FROM KALVE_FIS.EMPRESA"), QStringLiteral("WHERE 1 = 1 /*FILTRO*/")};
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // The replacement brings the parameter :E with it, so ParamByName can be called only after
    // this line.
    SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND CODIGO_EMPRESA = :E"));
    q.ParamByName(QStringLiteral("E")).setAsInteger(1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

// TEST_P bodies do not run until their suite is instantiated, which is left to this macro.
KALVE_NOS_DOIS_BANCOS(RotinasServidor);

// ---------------------------------------------------------------- workstation name

TEST(NomeEstacao, clientNameOuComputador)
{
    // Lower case on purpose, so that the results show that the fallback name is converted to upper
    // case too.
    const QString computador = QStringLiteral("estacao-07");
    struct Caso {
        QString clientName, esperado;
    };
    // Blanks are trimmed only for the checks: " Console " is refused like "Console", and " ABC  "
    // counts as 3 characters, too few, while "abcd" passes with 4. An accepted name keeps its
    // blanks, so " caixa-01 " gives " CAIXA-01 ".
    const QList<Caso> casos{
        {QString(), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("   "), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("Console"), QStringLiteral("ESTACAO-07")},
        {QStringLiteral(" Console "), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("ABC"), QStringLiteral("ESTACAO-07")},
        {QStringLiteral(" ABC  "), QStringLiteral("ESTACAO-07")},     // short once trimmed
        {QStringLiteral("CAIXA?01"), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("CAIXA01\u00ff"), QStringLiteral("ESTACAO-07")},
        {QStringLiteral("console"), QStringLiteral("CONSOLE")},         // only the exact word
        {QStringLiteral("abcd"), QStringLiteral("ABCD")},
        {QStringLiteral(" caixa-01 "), QStringLiteral(" CAIXA-01 ")},  // as read
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NomeEstacao(c.clientName, computador), c.esperado) << c.clientName.toStdString();
}

TEST(NomeEstacao, doAmbiente)
{
    const QByteArray anterior = qgetenv("ClientName");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so whether
    // it was set has to be remembered separately.
    const bool havia = qEnvironmentVariableIsSet("ClientName");
    // The expected fallback is the host name up to the first dot, cut to 15 characters, in upper
    // case: "estacao-07.rede" would give "ESTACAO-07".
    const QString maquina = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper();

    qputenv("ClientName", "terminal-remoto");
    EXPECT_EQ(NomeEstacao(), QStringLiteral("TERMINAL-REMOTO"));
    qputenv("ClientName", "Console");
    EXPECT_EQ(NomeEstacao(), maquina);
    qunsetenv("ClientName");
    EXPECT_EQ(NomeEstacao(), maquina);

    // The environment belongs to the whole process, so later tests would see a changed value. If
    // the variable was not set before, the qunsetenv above has already restored that state. The
    // checks are EXPECT and not ASSERT so that a failure still reaches this point.
    if (havia)
        qputenv("ClientName", anterior);
}

} // namespace
