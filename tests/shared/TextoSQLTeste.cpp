/*
 * Checks the functions that edit SQL text and those that decide whether a piece of text may be put
 * into a statement. Tables of cases feed the plain text functions through parameterised suites;
 * further tests apply the same edits to a query object and check that its lines and its parameters
 * follow the new text. Switching a block off and on is also checked as a round trip that must
 * restore the text exactly. Nothing is sent to a database, so the query hangs on a connection that
 * has none.
 */
#include "shared/TextoSQL.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>

using namespace kalve;

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A query whose text is edited but never sent: a connection without a database is enough.
struct QuerySemBanco {
    // Declared before q because q is constructed from it: members are built in order of
    // declaration and destroyed in reverse, so the connection outlives the query.
    db::Connection conn{QSqlDatabase(), db::Backend::SQLite, false};
    db::Query q{conn};
};

// ---------------------------------------------------------------- SubstituiTexto

struct CasoSubstitui {
    // The texts are UTF-8 literals and are converted with fromUtf8, which the row with "ação"
    // depends on.
    const char *texto, *busca, *substituto, *esperado;
};
// GoogleTest finds this overload through the namespace of the type; without it a failing case
// would be shown as raw bytes.
void PrintTo(const CasoSubstitui &c, std::ostream *os)
{
    *os << '"' << c.texto << "\" [" << c.busca << " -> " << c.substituto << ']';
}

class Substitui : public ::testing::TestWithParam<CasoSubstitui> {};

TEST_P(Substitui, textoResultante)
{
    const CasoSubstitui c = GetParam();
    EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.busca), QString::fromUtf8(c.substituto)),
              QString::fromUtf8(c.esperado));
}

// In "a:b::c" each of the three colons is doubled on its own, giving "a::b::::c". In "aaa" the
// first two letters become one "a" and the third is left over, giving "aa".
INSTANTIATE_TEST_SUITE_P(Tabela, Substitui, ::testing::Values(
    CasoSubstitui{"abcabc", "b", "X", "aXcaXc"},
    CasoSubstitui{"aBcb", "b", "X", "aBcX"},                       // case-sensitive
    CasoSubstitui{"aa", "a", "aa", "aaaa"},                        // the replacement is not searched again
    CasoSubstitui{"aaa", "aa", "a", "aa"},                         // left to right, no overlap
    CasoSubstitui{"abc", "", "X", "abc"},                          // empty search
    CasoSubstitui{"abc", "x", "Y", "abc"},
    CasoSubstitui{"a:b::c", ":", "::", "a::b::::c"},
    CasoSubstitui{"WHERE 1 = 1 /*FILTRO*/", "/*FILTRO*/", "AND X IS NULL", "WHERE 1 = 1 AND X IS NULL"},
    CasoSubstitui{"ação", "ç", "c", "acão"},
    CasoSubstitui{"remove", "move", "", "re"}));

TEST(SubstituiTextoSQL, cadaLinhaPorSi)
{
    QuerySemBanco b;
    // The marker stands in two of the three lines, and both must be replaced.
    b.q.SQL = QStringList{QStringLiteral("SELECT A"), QStringLiteral("FROM T /*FILTRO*/"),
                          QStringLiteral("WHERE B = 1 /*FILTRO*/ AND A")};
    SubstituiTextoSQL(b.q, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND C = :C"));
    EXPECT_EQ(b.q.SQL, (QStringList{QStringLiteral("SELECT A"), QStringLiteral("FROM T AND C = :C"),
                                    QStringLiteral("WHERE B = 1 AND C = :C AND A")}));
    // :C now occurs twice in the text but counts as a single parameter. ASSERT stops the test here
    // if the list did not follow the edit.
    ASSERT_EQ(b.q.ParamCount(), 1);

    // A search across a line break matches nothing: each line is searched alone.
    SubstituiTextoSQL(b.q, QStringLiteral("A\nFROM"), QStringLiteral("X"));
    EXPECT_EQ(b.q.SQL.size(), 3);
    EXPECT_EQ(b.q.SQL[0], QStringLiteral("SELECT A"));
}

// ---------------------------------------------------------------- AtivaBlocoSQL

struct CasoBloco {
    // Serves as the printed name of the case, since the texts are long and look alike.
    const char *descricao;
    const char *texto;
    // Block names without the (I), (F) or (R) that the markers add to them.
    QStringList nomes;
    // The state wanted after the call, not a toggle: asking for the state a block already has must
    // leave the text unchanged.
    bool ativo;
    const char *esperado;
};
void PrintTo(const CasoBloco &c, std::ostream *os) { *os << c.descricao; }

class Bloco : public ::testing::TestWithParam<CasoBloco> {};

TEST_P(Bloco, textoResultante)
{
    const CasoBloco c = GetParam();
    EXPECT_EQ(AtivaBlocoTexto(QString::fromUtf8(c.texto), c.nomes, c.ativo), QString::fromUtf8(c.esperado));
}

// Shared by the table and by the AtivaBloco tests further down.
const QStringList kE{QStringLiteral("CRITERIO-E")};

INSTANTIATE_TEST_SUITE_P(Tabela, Bloco, ::testing::Values(
    CasoBloco{"desliga",
              "WHERE 1 = 1 /*CRITERIO-E(I)*/AND CODIGO_EMPRESA = :EMPRESA/*CRITERIO-E(F)*/",
              kE, false,
              "WHERE 1 = 1 /*CRITERIO-E(R)AND CODIGO_EMPRESA = ::EMPRESACRITERIO-E(R)*/"},
    CasoBloco{"liga",
              "WHERE 1 = 1 /*CRITERIO-E(R)AND CODIGO_EMPRESA = ::EMPRESACRITERIO-E(R)*/",
              kE, true,
              "WHERE 1 = 1 /*CRITERIO-E(I)*/AND CODIGO_EMPRESA = :EMPRESA/*CRITERIO-E(F)*/"},
    CasoBloco{"desligar um bloco desligado nada muda",
              "A /*CRITERIO-E(R) AND X = ::X CRITERIO-E(R)*/ B",
              kE, false,
              "A /*CRITERIO-E(R) AND X = ::X CRITERIO-E(R)*/ B"},
    CasoBloco{"ligar um bloco ligado nada muda",
              "A /*CRITERIO-E(I)*/ AND X = :X /*CRITERIO-E(F)*/ B",
              kE, true,
              "A /*CRITERIO-E(I)*/ AND X = :X /*CRITERIO-E(F)*/ B"},
    CasoBloco{"nome ausente",
              "A = :A /*CRITERIO-U(I)*/ AND U = :U /*CRITERIO-U(F)*/",
              kE, false,
              "A = :A /*CRITERIO-U(I)*/ AND U = :U /*CRITERIO-U(F)*/"},
    CasoBloco{"os dois-pontos fora do bloco ficam",
              "A = :A /*B(I)*/ AND B = :B /*B(F)*/ AND C = :C",
              {QStringLiteral("B")}, false,
              "A = :A /*B(R) AND B = ::B B(R)*/ AND C = :C"},
    CasoBloco{"bloco em várias linhas",
              "SELECT *\nFROM T\nWHERE 1 = 1\n/*B(I)*/\nAND A = :A\nAND C = :C\n/*B(F)*/\nORDER BY 1",
              {QStringLiteral("B")}, false,
              "SELECT *\nFROM T\nWHERE 1 = 1\n/*B(R)\nAND A = ::A\nAND C = ::C\nB(R)*/\nORDER BY 1"},
    CasoBloco{"vários blocos do mesmo nome",
              "/*B(I)*/A = :A/*B(F)*/ AND K = :K /*B(I)*/C = :C/*B(F)*/",
              {QStringLiteral("B")}, false,
              "/*B(R)A = ::AB(R)*/ AND K = :K /*B(R)C = ::CB(R)*/"},
    CasoBloco{"vários nomes, na ordem da lista",
              "/*X(I)*/:X/*X(F)*/ /*Y(I)*/:Y/*Y(F)*/ /*Z(I)*/:Z/*Z(F)*/",
              (QStringList{QStringLiteral("X"), QStringLiteral("Z")}), false,
              "/*X(R)::XX(R)*/ /*Y(I)*/:Y/*Y(F)*/ /*Z(R)::ZZ(R)*/"},
    CasoBloco{"dois-pontos literal dentro do bloco",
              "/*B(I)*/ AND H = '10::30' /*B(F)*/",
              {QStringLiteral("B")}, false,
              "/*B(R) AND H = '10::::30' B(R)*/"},
    CasoBloco{"início sem fim nada muda",
              "A /*B(I)*/ AND B = :B",
              {QStringLiteral("B")}, false,
              "A /*B(I)*/ AND B = :B"},
    CasoBloco{"bloco vazio",
              "A /*B(I)*//*B(F)*/ C",
              {QStringLiteral("B")}, false,
              "A /*B(R)B(R)*/ C"},
    CasoBloco{"bloco vazio religado",
              "A /*B(R)B(R)*/ C",
              {QStringLiteral("B")}, true,
              "A /*B(I)*//*B(F)*/ C"},
    CasoBloco{"lista vazia",
              "A /*B(I)*/ :B /*B(F)*/",
              QStringList{}, false,
              "A /*B(I)*/ :B /*B(F)*/"}));

// Switching off and on again gives back the designed text, character for character.
TEST(AtivaBloco, desligarELigarRestauraOTexto)
{
    // The second text holds a colon pair that was there from the start: :A::B goes to ::A::::B and
    // must come back as it was, not as :A:B. The third has no block, so its :X must stay single in
    // every call.
    const QStringList textos{
        QStringLiteral("SELECT T.*\n  FROM KALVE_FIN.TITULO_PAGAR T\n WHERE 1 = 1\n"
                       "/*CRITERIO-E(I)*/\n   AND T.CODIGO_EMPRESA = :EMPRESA\n/*CRITERIO-E(F)*/\n"
                       "/*CRITERIO-U(I)*/   AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/\n ORDER BY 1"),
        QStringLiteral("/*CRITERIO-E(I)*/:A::B/*CRITERIO-E(F)*/ x /*CRITERIO-E(I)*/ :C /*CRITERIO-E(F)*/"),
        QStringLiteral("sem blocos :X"),
    };
    for (const QString &t : textos) {
        const QString desligado = AtivaBlocoTexto(t, kE, false);
        EXPECT_EQ(AtivaBlocoTexto(desligado, kE, true), t);
        // Idempotent both ways.
        EXPECT_EQ(AtivaBlocoTexto(desligado, kE, false), desligado);
        // The designed text is already on, so switching it on must not halve the colons it
        // contains.
        EXPECT_EQ(AtivaBlocoTexto(t, kE, true), t);
    }
}

// The parameters of a block that is off do not exist; the query's lines follow the text.
TEST(AtivaBloco, parametrosDoBlocoDesligadoNaoExistem)
{
    QuerySemBanco b;
    // The markers have lines of their own here, so the block covers indexes 2 to 4 and the edit
    // has to work across line boundaries.
    b.q.SQL = QStringList{QStringLiteral("SELECT RAZAO_SOCIAL FROM KALVE_FIS.EMPRESA"), QStringLiteral("WHERE 1 = 1"),
                          QStringLiteral("/*CRITERIO-E(I)*/"), QStringLiteral("AND CODIGO_EMPRESA = :EMPRESA"),
                          QStringLiteral("/*CRITERIO-E(F)*/"), QStringLiteral("AND RAZAO_SOCIAL <> :NOME")};
    const QStringList original = b.q.SQL;
    // Confirms that the parameter exists at first; otherwise its absence after switching off would
    // prove nothing.
    ASSERT_NE(b.q.FindParam(QStringLiteral("EMPRESA")), nullptr);

    AtivaBlocoSQL(b.q, kE, false);
    EXPECT_EQ(b.q.FindParam(QStringLiteral("EMPRESA")), nullptr);
    EXPECT_NE(b.q.FindParam(QStringLiteral("NOME")), nullptr);
    // The markers are rewritten in place, so the number of lines and their indexes hold.
    EXPECT_EQ(b.q.SQL.size(), original.size());
    EXPECT_EQ(b.q.SQL[2], QStringLiteral("/*CRITERIO-E(R)"));
    EXPECT_EQ(b.q.SQL[3], QStringLiteral("AND CODIGO_EMPRESA = ::EMPRESA"));
    EXPECT_EQ(b.q.SQL[4], QStringLiteral("CRITERIO-E(R)*/"));

    AtivaBlocoSQL(b.q, kE, true);
    EXPECT_EQ(b.q.SQL, original);
    EXPECT_NE(b.q.FindParam(QStringLiteral("EMPRESA")), nullptr);
}

// ---------------------------------------------------------------- pieces of SQL from the code

struct CasoTrecho {
    const char *texto;
    // The rules loosen from left to right: in the table, text that passes as a name also passes as
    // an expression, and what passes as an expression also passes as a condition.
    bool nome, expressao, condicao;   // nomeSQLValido, expressaoSQLValida, ... with literals
};
void PrintTo(const CasoTrecho &c, std::ostream *os) { *os << '"' << c.texto << '"'; }

class Trecho : public ::testing::TestWithParam<CasoTrecho> {};

TEST_P(Trecho, aceitoOuRecusado)
{
    const CasoTrecho c = GetParam();
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(nomeSQLValido(t), c.nome);
    EXPECT_EQ(expressaoSQLValida(t), c.expressao);
    // The second argument admits quoted literals, the one difference from the call above.
    EXPECT_EQ(expressaoSQLValida(t, true), c.condicao);
}

// A name is one identifier or two joined by a dot, so A.B.C fails as a name but passes as an
// expression. Parameter marks (:X, ?, $1) are refused because they would add parameters the caller
// does not bind, and parentheses must balance so that a piece cannot close one opened around it.
// In 'it''s' the doubled quote stays inside the literal, while 'aberto is never closed and fails.
// A semicolon is refused in plain text but accepted within a literal, where it is only data.
INSTANTIATE_TEST_SUITE_P(Tabela, Trecho, ::testing::Values(
    CasoTrecho{"NOME", true, true, true},
    CasoTrecho{"KALVE_FIN.Banco", true, true, true},
    CasoTrecho{"A.B.C", false, true, true},
    CasoTrecho{"_X1", true, true, true},
    CasoTrecho{"1X", false, true, true},
    CasoTrecho{"", false, false, false},
    CasoTrecho{"   ", false, false, false},
    CasoTrecho{"*", false, true, true},
    CasoTrecho{"NOME || ' - ' || CODIGO", false, false, true},
    CasoTrecho{"UPPER(NOME), CODIGO * 2", false, true, true},
    CasoTrecho{"COALESCE(A, 0) <> 1", false, true, true},
    CasoTrecho{"ATIVA = 'S'", false, false, true},
    CasoTrecho{"X = 'it''s'", false, false, true},
    CasoTrecho{"X = 'aberto", false, false, false},
    CasoTrecho{"\"Nome\"", false, false, false},
    CasoTrecho{"NOME; DROP TABLE T", false, false, false},
    CasoTrecho{"NOME -- x", false, false, false},
    CasoTrecho{"NOME /* x */", false, false, false},
    CasoTrecho{"A */ B", false, false, false},
    CasoTrecho{"A = :X", false, false, false},
    CasoTrecho{"A = ?", false, false, false},
    CasoTrecho{"A = $1", false, false, false},
    CasoTrecho{"(A", false, false, false},
    CasoTrecho{"A)", false, false, false},
    CasoTrecho{"A\nB", false, false, false},
    CasoTrecho{"NOMÉ", false, false, false},
    CasoTrecho{"X = ';'", false, false, true}));   // a literal may hold anything

} // namespace
