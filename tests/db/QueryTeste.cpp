/*
 * Exercises a dataset class against a database: typed reads, bound parameters, navigation, record
 * events and cached edits. The main fixture fills a table with four rows; the tests then look at
 * it in two ways, through the dataset under test and through a separate query that rereads the
 * names, which tells a local edit from a stored one. Saving follows one order: Edit or Append,
 * Post into a local log, ApplyUpdates inside a transaction, Commit, and then CommitUpdates to
 * forget the log. A small second fixture checks the field types of an application table.
 */
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"

#include <functional>

using namespace kalve;
using namespace kalve::db;

namespace {

// Each test starts from the same rows with IDs 1 to 4, and many expectations below are derived
// from the values SetUp gives them.
class QueryBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the statements below would still run on a connection that may not be ready.
        if (HasFatalFailure())
            return;
        // The constraints are part of the tests: the primary key refuses the repeated ID in
        // comandoRecusadoTrazOTextoDoServidor, and the CHECK refuses the negative VALOR in
        // falhaAoAplicarDesfazNoServidorEMantemAsEdicoes.
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_ITEM (ID INTEGER NOT NULL PRIMARY KEY, "
                                      "NOME VARCHAR(30) NOT NULL, VALOR NUMERIC(15,2), VENCIMENTO DATE, "
                                      "CRIADO TIMESTAMP, CHECK (VALOR >= 0))"));
        Query ins(conn());
        ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_ITEM (ID, NOME, VALOR, VENCIMENTO, CRIADO) "
                                   "VALUES (:ID, :NOME, :VALOR, :VENC, :CRIADO)"));
        const char *nomes[] = {"Alfa", "Beta", "O'Brien", "Delta"};
        // Values follow from the index. For i = 2 the row is ID 3, O'Brien, 300.25, due
        // 2026-12-12, created at 08:30:02.
        for (int i = 0; i < 4; ++i) {
            ins.ParamByName("ID").setAsInteger(i + 1);
            ins.ParamByName("NOME").setAsString(QString::fromUtf8(nomes[i]));
            ins.ParamByName("VALOR").setAsDecimal(*Decimal::parse(QStringLiteral("%1.25").arg(100 * (i + 1))));
            ins.ParamByName("VENC").setAsDate(QDate(2026, 12, 10 + i));
            ins.ParamByName("CRIADO").setAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 30, i)));
            ins.ExecSQL();
        }
    }

    // Returns the dataset already open on its first row. With an UpdateSQL it caches edits and
    // applies them through that object, which the caller owns; the tests declare it before the
    // dataset so that it is destroyed after it.
    std::unique_ptr<Query> itens(UpdateSQL *upd = nullptr)
    {
        auto q = std::make_unique<Query>(conn());
        q->Name = QStringLiteral("Q_Itens");
        // ORDER BY ID makes the record number equal to the ID while the rows are as SetUp wrote
        // them, and the navigation checks rely on that.
        q->SQL << QStringLiteral("SELECT ID, NOME, VALOR, VENCIMENTO, CRIADO")
               << QStringLiteral("  FROM KALVE.TESTE_ITEM")
               << QStringLiteral(" /* Clausula WHERE */")
               << QStringLiteral(" ORDER BY ID");
        if (upd) {
            q->CachedUpdates = true;
            q->UpdateObject = upd;
        }
        q->Open();
        return q;
    }

    // Reads through a query of its own, so edits waiting in another dataset's log don't show. It
    // shares the connection, however, and would see what an open transaction has already written.
    QStringList nomesNoServidor()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT NOME FROM KALVE.TESTE_ITEM ORDER BY ID"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }

    // Parameters named after a column take the current value, while OLD_ID takes the key as it was
    // read, so an edit may change the ID and still find its row. CRIADO is in none of the
    // statements: a change to it would not reach the table, and an inserted row leaves it Null.
    UpdateSQL upd()
    {
        UpdateSQL u;
        u.ModifySQL << QStringLiteral("UPDATE KALVE.TESTE_ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR,")
                    << QStringLiteral("       VENCIMENTO = :VENCIMENTO")
                    << QStringLiteral(" WHERE ID = :OLD_ID");
        u.InsertSQL << QStringLiteral("INSERT INTO KALVE.TESTE_ITEM (ID, NOME, VALOR, VENCIMENTO)")
                    << QStringLiteral("VALUES (:ID, :NOME, :VALOR, :VENCIMENTO)");
        u.DeleteSQL << QStringLiteral("DELETE FROM KALVE.TESTE_ITEM WHERE ID = :OLD_ID");
        return u;
    }
};

TEST_P(QueryBanco, tiposVoltamComoForamGravados)
{
    auto q = itens();
    ASSERT_EQ(q->RecordCount(), 4);
    // The lower-case name also shows that fields are found whatever the case.
    EXPECT_EQ(q->FieldByName("id").DataType, TipoCampo::Inteiro);
    EXPECT_EQ(q->FieldByName("VALOR").DataType, TipoCampo::Decimal);
    EXPECT_EQ(q->FieldByName("VENCIMENTO").DataType, TipoCampo::Data);
    EXPECT_EQ(q->FieldByName("CRIADO").DataType, TipoCampo::DataHora);
    // Record numbers start at 1, so this is the row written with i = 2.
    q->setRecNo(3);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "O'Brien");
    EXPECT_EQ(q->FieldByName("VALOR").AsDecimal().toString(2), "300.25");
    EXPECT_EQ(q->FieldByName("VENCIMENTO").AsDate(), QDate(2026, 12, 12));
    EXPECT_EQ(q->FieldByName("CRIADO").AsDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 30, 2)));
    EXPECT_EQ(q->FieldByName("VENCIMENTO").AsString(), "12/12/2026");
}

TEST_P(QueryBanco, parametrosLigadosNuncaMudamOComando)
{
    // Three names follow a colon, but the one in the line comment and the one inside quotes are
    // plain text, so the count is 1. No row is called ':NOME', so the OR adds nothing to the
    // result.
    Query q(conn());
    q.SQL << QStringLiteral("SELECT ID FROM KALVE.TESTE_ITEM") << QStringLiteral("WHERE NOME = :NOME -- :NAO_E_PARAMETRO")
          << QStringLiteral("   OR NOME = ':NOME'");
    ASSERT_EQ(q.ParamCount(), 1);
    q.ParamByName("nome").setAsString(QStringLiteral("O'Brien"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
    q.Close();
    // Spliced into the command, this text would close the quote and add a condition true for every
    // row. Bound, it is just a name that no row has, hence the empty result.
    q.ParamByName("NOME").setAsString(QStringLiteral("x' OR '1'='1"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    // changing the text keeps the values of parameters that keep their name
    q.SQL[0] = QStringLiteral("SELECT ID, NOME FROM KALVE.TESTE_ITEM");
    EXPECT_EQ(q.ParamByName("NOME").Value().toString(), "x' OR '1'='1");
}

TEST_P(QueryBanco, parametroSemValorOuInexistenteFalhaClaro)
{
    Query q(conn());
    q.setText(QStringLiteral("SELECT ID FROM KALVE.TESTE_ITEM WHERE ID = :ID"));
    // A parameter that was never given a value is an error and is not taken as Null; Null has to
    // be asked for with Clear().
    EXPECT_THROW(q.Open(), Exception);
    EXPECT_THROW(q.ParamByName("OUTRO"), Exception);
}

TEST_P(QueryBanco, comandoRecusadoTrazOTextoDoServidor)
{
    Query q(conn());
    q.setText(QStringLiteral("INSERT INTO KALVE.TESTE_ITEM (ID, NOME) VALUES (1, 'repetido')"));
    try {
        q.ExecSQL();
        FAIL() << "esperava erro de chave duplicada";
    } catch (const EDatabaseError &e) {
        const QString t = e.mensagem();
        // The two backends word a repeated key differently, SQLite with UNIQUE and PostgreSQL with
        // "duplicate key", so either word in any case will do.
        EXPECT_TRUE(t.contains("UNIQUE", Qt::CaseInsensitive) || t.contains("duplicate", Qt::CaseInsensitive))
            << t.toStdString();
    }
    // the connection stays usable
    EXPECT_EQ(nomesNoServidor().size(), 4);
}

TEST_P(QueryBanco, navegacaoLocateEBookmark)
{
    auto q = itens();
    // Collects the ID of the row reached by each move. The handler is set after Open, so the
    // opening itself is not in the list.
    std::vector<int> rolagens;
    q->AfterScroll = [&](Query &d) { rolagens.push_back(int(d.FieldByName("ID").AsInteger())); };
    EXPECT_TRUE(q->Bof());
    q->Last();
    // Last sets Eof at once. Arriving at the last row by Next does not, or the loop in
    // nomesNoServidor would miss that row.
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->RecNo(), 4);
    q->Next();
    EXPECT_EQ(q->RecNo(), 4);
    const auto marca = q->GetBookmark();
    // The two options make the search ignore case and accept the start of a value, which is how
    // o'b finds O'Brien. The same search without them fails below and leaves the cursor where it
    // was.
    EXPECT_TRUE(q->Locate("NOME", QStringLiteral("o'b"), {true, true}));
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 3);
    EXPECT_FALSE(q->Locate("NOME", QStringLiteral("o'b")));
    // Several fields must match together, and the values need not have the field's type: the text
    // 200.25 matches the decimal of row 2.
    EXPECT_TRUE(q->Locate(QStringList{"VALOR", "VENCIMENTO"}, QVariantList{"200.25", QDate(2026, 12, 11)}));
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_TRUE(q->GotoBookmark(marca));
    EXPECT_EQ(q->RecNo(), 4);
    // Last, the two successful searches and the bookmark give 4, 3, 2, 4. The Next at the end and
    // the failed search did not move, so they fire nothing.
    EXPECT_EQ(rolagens, (std::vector<int>{4, 3, 2, 4}));
}

TEST_P(QueryBanco, eventosDoCicloDoRegistroEValoresAntigos)
{
    auto u = upd();
    auto q = itens(&u);
    QStringList eventos;
    q->BeforeEdit = [&](Query &) { eventos << "BeforeEdit"; };
    q->AfterEdit = [&](Query &) { eventos << "AfterEdit"; };
    // Abort leaves the handler by throwing EAbort, which stops Post before the record is stored
    // and reaches the caller of Post.
    q->BeforePost = [&](Query &d) {
        eventos << "BeforePost";
        if (d.FieldByName("NOME").AsString().isEmpty())
            Abort();
    };
    q->AfterPost = [&](Query &) { eventos << "AfterPost"; };
    // The new record already accepts values here, so this is the place for defaults. They are set
    // before AfterInsert fires.
    q->OnNewRecord = [&](Query &d) {
        eventos << "OnNewRecord";
        d.FieldByName("VALOR").setAsDecimal(Decimal(7));
    };
    q->AfterInsert = [&](Query &) { eventos << "AfterInsert"; };

    EXPECT_THROW(q->FieldByName("NOME").setAsString("x"), Exception);   // not editing
    q->Edit();
    q->FieldByName("NOME").setAsString(QString());
    EXPECT_THROW(q->Post(), EAbort);   // the handler refused: still editing
    EXPECT_EQ(q->State(), EstadoDataset::Editando);
    q->FieldByName("NOME").setAsString("Alfa 2");
    q->Post();
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "Alfa 2");
    // Post does not renew the old value. It stays as read until CommitUpdates, because the update
    // statement needs it to find the row.
    EXPECT_EQ(q->FieldByName("NOME").OldValue().toString(), "Alfa");
    q->Append();
    EXPECT_EQ(q->FieldByName("VALOR").AsDecimal(), Decimal(7));
    EXPECT_TRUE(q->FieldByName("NOME").OldValue().isNull());
    q->Cancel();
    EXPECT_EQ(q->RecordCount(), 4);
    // BeforePost appears twice, once for the refused Post and once for the accepted one, with a
    // single AfterPost. Cancel fires none of the events recorded here.
    EXPECT_EQ(eventos, (QStringList{"BeforeEdit", "AfterEdit", "BeforePost", "BeforePost", "AfterPost",
                                    "OnNewRecord", "AfterInsert"}));
}

// Moving off a record being edited ends the edit by itself. What decides between posting and
// cancelling is whether a value differs from the one before the edit, not whether a field was
// written to.
TEST_P(QueryBanco, sairDeUmRegistroSemMudancaCancelaEmVezDePostar)
{
    auto u = upd();
    auto q = itens(&u);
    int postados = 0;
    q->BeforePost = [&](Query &) { ++postados; };
    q->OnNewRecord = [](Query &d) { d.FieldByName("VALOR").setAsDecimal(Decimal(7)); };
    const struct {
        const char *caso;
        std::function<void()> muda;
        bool posta;
    } casos[] = {
        {"só posto em edição", [] {}, false},
        {"o mesmo valor escrito de novo", [&] { q->FieldByName("NOME").setAsString(q->FieldByName("NOME").AsString()); }, false},
        {"mudado e desfeito", [&] {
             const QString antes = q->FieldByName("NOME").AsString();
             q->FieldByName("NOME").setAsString("outro");
             q->FieldByName("NOME").setAsString(antes);
         }, false},
        {"um valor mudado", [&] { q->FieldByName("VALOR").setAsDecimal(Decimal(1)); }, true},
        {"um Nulo onde havia valor", [&] { q->FieldByName("VENCIMENTO").Clear(); }, true},
    };
    // Each case edits row 1 and leaves it with Next. The move to row 2 happens whether the edit
    // was posted or dropped, and CancelUpdates puts row 1 back for the next case.
    for (const auto &c : casos) {
        postados = 0;
        q->First();
        q->Edit();
        c.muda();
        q->Next();
        EXPECT_EQ(postados, c.posta ? 1 : 0) << c.caso;
        EXPECT_EQ(q->State(), EstadoDataset::Navegando) << c.caso;
        EXPECT_EQ(q->RecNo(), 2) << c.caso;
        EXPECT_EQ(q->UpdatesPending(), c.posta) << c.caso;
        q->CancelUpdates();
    }

    // a new record with only its defaults is no record; one the user typed into is
    postados = 0;
    // VALOR is 7 here, but it came from OnNewRecord, so leaving the record discards it and the
    // count stays at 4.
    q->Append();
    q->First();
    EXPECT_EQ(postados, 0);
    EXPECT_EQ(q->RecordCount(), 4);
    q->Append();
    q->FieldByName("ID").setAsInteger(9);
    q->FieldByName("NOME").setAsString("Novo");
    q->First();
    EXPECT_EQ(postados, 1);
    EXPECT_EQ(q->RecordCount(), 5);
}

TEST_P(QueryBanco, atualizacoesEmCacheAplicadasNaTransacao)
{
    auto u = upd();
    auto q = itens(&u);
    q->Edit();
    q->FieldByName("NOME").setAsString("Alfa*");
    // The update is sent with ID = 10 and OLD_ID = 1.
    q->FieldByName("ID").setAsInteger(10);   // the key itself changes; the old key finds the row
    q->Post();
    q->Last();
    q->Delete();
    q->Append();
    q->FieldByName("ID").setAsInteger(5);
    q->FieldByName("NOME").setAsString("Epsilon");
    q->FieldByName("VALOR").setAsDecimal(*Decimal::parse("0.10"));
    q->Post();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(nomesNoServidor(), (QStringList{"Alfa", "Beta", "O'Brien", "Delta"}));   // nothing sent yet

    conn().StartTransaction();
    q->ApplyUpdates();
    conn().Commit();
    // Comes after Commit on purpose: once the log is forgotten, a transaction that failed to
    // commit could not be applied again.
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    // In ID order: 2 Beta, 3 O'Brien, 5 Epsilon and 10 Alfa*. Delta, ID 4, was deleted.
    EXPECT_EQ(nomesNoServidor(), (QStringList{"Beta", "O'Brien", "Epsilon", "Alfa*"}));
    // The appended record is still the current one. Its old value was Null until CommitUpdates
    // made the saved values the new starting point.
    EXPECT_EQ(q->FieldByName("NOME").OldValue().toString(), "Epsilon");
}

TEST_P(QueryBanco, falhaAoAplicarDesfazNoServidorEMantemAsEdicoes)
{
    auto u = upd();
    auto q = itens(&u);
    q->Edit();
    q->FieldByName("NOME").setAsString("Alfa alterado");
    q->Post();
    q->Next();
    q->Edit();
    // Post takes the value because it only writes to the local log; the CHECK is judged when
    // ApplyUpdates runs the statement.
    q->FieldByName("VALOR").setAsDecimal(Decimal(-1));   // the server's check refuses it
    q->Post();

    conn().StartTransaction();
    EXPECT_THROW(q->ApplyUpdates(), EDatabaseError);
    // The failed apply leaves the transaction open, so the caller must end it. The rollback also
    // removes row 1's valid change if it had already been written.
    conn().Rollback();
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(nomesNoServidor(), (QStringList{"Alfa", "Beta", "O'Brien", "Delta"}));
    EXPECT_TRUE(q->UpdatesPending());
    q->First();
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "Alfa alterado");

    // the user corrects the value and saves again
    q->Next();
    q->Edit();
    q->FieldByName("VALOR").setAsDecimal(Decimal(1));
    q->Post();
    conn().StartTransaction();
    // Sends row 1's change again along with the corrected row 2, since neither left the log after
    // the failure.
    q->ApplyUpdates();
    conn().Commit();
    q->CommitUpdates();
    EXPECT_EQ(nomesNoServidor(), (QStringList{"Alfa alterado", "Beta", "O'Brien", "Delta"}));
}

TEST_P(QueryBanco, cancelarAtualizacoesRestauraAsLinhasLidas)
{
    auto u = upd();
    auto q = itens(&u);
    q->Edit();
    q->FieldByName("NOME").setAsString("mudou");
    q->Post();
    q->Next();
    q->Delete();
    q->Append();
    q->FieldByName("ID").setAsInteger(9);
    q->FieldByName("NOME").setAsString("novo");
    q->Post();
    // Four rows less the deleted one plus the new one. The count is the same after CancelUpdates,
    // which is why the names are compared as well.
    EXPECT_EQ(q->RecordCount(), 4);
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    QStringList nomes;
    for (q->First(); !q->Eof(); q->Next())
        nomes << q->FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, (QStringList{"Alfa", "Beta", "O'Brien", "Delta"}));
}

TEST_P(QueryBanco, transacaoSoComecaQuandoNenhumaCorre)
{
    conn().StartTransaction();
    // The refused second start does not disturb the running transaction: the rollback below still
    // brings back the four deleted rows.
    EXPECT_THROW(conn().StartTransaction(), Exception);
    Query q(conn());
    q.setText(QStringLiteral("DELETE FROM KALVE.TESTE_ITEM"));
    EXPECT_EQ(q.ExecSQL(), 4);
    conn().Rollback();
    EXPECT_EQ(nomesNoServidor().size(), 4);
}

// Bound texts travel unchanged whatever they hold: every character from 1 to 255, quotes,
// backslashes, placeholders and SQL of every backend's dialect, characters beyond Latin-1.
TEST_P(QueryBanco, textoLigadoVoltaIgualComQualquerCaractere)
{
    conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_TEXTO (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(4000))"));
    QStringList textos;
    QString todos;
    // Starts at 1 because NUL is refused, as the next test shows. The counter has 16 bits since an
    // 8-bit one would wrap from 255 to 0 and never end the loop.
    for (char16_t c = 1; c <= 255; ++c) {
        textos << QString(QChar(c));
        todos += QChar(c);
    }
    textos << todos << QStringLiteral("''") << QStringLiteral("\\'") << QStringLiteral("'\\") << QStringLiteral("\\\\")
           << QStringLiteral("$1") << QStringLiteral("$1::text, $2") << QStringLiteral("? ?") << QStringLiteral(":X")
           << QStringLiteral("::X") << QStringLiteral("'; DROP TABLE KALVE.TESTE_ITEM; --")
           << QStringLiteral("E'\\x41'") << QStringLiteral("\\x00\\000\\u0000") << QStringLiteral("/* :X */ -- :Y")
           << QStringLiteral("$$ $q$ ' $$") << QStringLiteral("ção €😀 漢字") << QStringLiteral("  espaços  ")
           << QStringLiteral("\r\n\t");

    Query ins(conn());
    ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_TEXTO (ID, TEXTO) VALUES (:ID, :TEXTO)"));
    // One transaction for all the inserts, so that they are not committed one by one.
    conn().StartTransaction();
    for (int i = 0; i < textos.size(); ++i) {
        ins.ParamByName("ID").setAsInteger(i);
        ins.ParamByName("TEXTO").setAsString(textos[i]);
        ins.ExecSQL();
    }
    conn().Commit();

    // read back, and found again by the same text bound in a condition
    Query le(conn());
    // TEXTO is bound once and used in two places. Each row thus checks three things: the text as
    // stored, the text as echoed by the server without passing through a column, and its equality
    // in a condition. The CAST gives the echoed parameter a definite type.
    le.setText(QStringLiteral("SELECT TEXTO, CAST(:TEXTO AS VARCHAR(4000)) ECO FROM KALVE.TESTE_TEXTO "
                              "WHERE ID = :ID AND TEXTO = :TEXTO"));
    for (int i = 0; i < textos.size(); ++i) {
        // Failure messages show code points, as many of these texts hold control characters or
        // blanks. The 60 characters kept cover about the first eight.
        QString codigos;
        for (QChar c : textos[i])
            codigos += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        le.Close();
        le.ParamByName("ID").setAsInteger(i);
        le.ParamByName("TEXTO").setAsString(textos[i]);
        le.Open();
        ASSERT_EQ(le.RecordCount(), 1) << codigos.left(60).toStdString();
        // Compared inside EXPECT_TRUE, so a failure does not print the raw texts.
        EXPECT_TRUE(le.Fields(0).AsString() == textos[i]) << codigos.left(60).toStdString();
        EXPECT_TRUE(le.Fields(1).AsString() == textos[i]) << codigos.left(60).toStdString();
    }
    // The texts containing DROP TABLE were stored as data, and the table they mention still has
    // its rows.
    EXPECT_EQ(nomesNoServidor().size(), 4);
}

// A NUL cannot travel inside a text to PostgreSQL; it is refused on both backends alike, before
// the statement runs, naming the parameter and without copying the value's control characters.
TEST_P(QueryBanco, textoComCaractereNuloRecusadoAntesDeExecutar)
{
    // Besides the NUL it carries U+0001 and an escape sequence, so the check on the message below
    // has control characters to look for.
    const QString comNulo = QStringLiteral("ab") + QChar(0) + QStringLiteral("\x01\x1b[31mcd");
    auto u = upd();
    auto itensEmCache = itens(&u);
    // The name expected in the message is the parameter's, not the column's: NOME_NOVO in the
    // first case, and in the second the NOME of the update statement, which the dataset fills from
    // the field.
    const struct {
        const char *caso;
        const char *parametro;
        std::function<void()> executa;
    } casos[] = {
        {"parâmetro do comando", "NOME_NOVO",
         [&] {
             Query ins(conn());
             ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_ITEM (ID, NOME) VALUES (9, :NOME_NOVO)"));
             ins.ParamByName("NOME_NOVO").setAsString(comNulo);
             ins.ExecSQL();
         }},
        {"atualização em cache", "NOME",
         [&] {
             itensEmCache->Edit();
             itensEmCache->FieldByName("NOME").setAsString(comNulo);
             itensEmCache->Post();
             itensEmCache->ApplyUpdates();
         }},
    };
    for (const auto &c : casos) {
        conn().StartTransaction();
        try {
            c.executa();
            // ADD_FAILURE lets the function go on, so the rollback below still runs; FAIL would
            // return with the transaction open.
            ADD_FAILURE() << c.caso << ": o texto com NUL foi aceito";
        } catch (const EConvertError &e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("'%1'").arg(QLatin1String(c.parametro)))) << c.caso << ": " << e.what();
            for (QChar ch : e.mensagem())
                EXPECT_GE(ch.unicode(), 0x20) << c.caso;
        }
        conn().Rollback();
        EXPECT_EQ(nomesNoServidor(), (QStringList{"Alfa", "Beta", "O'Brien", "Delta"})) << c.caso;
    }
    // A refusal while applying keeps the edit in the log, just as a refusal by the server does.
    EXPECT_TRUE(itensEmCache->UpdatesPending());
}

// GoogleTest runs a TEST_P body only for a fixture that has been instantiated, so a new fixture
// needs a line like this one too.
KALVE_NOS_DOIS_BANCOS(QueryBanco);

} // namespace

namespace {

// Creates no table: its test reads KALVE_FIN.TITULO_PAGAR, which the database prepared by the base
// fixture must already contain.
class TiposDoServidor : public test::BancoTeste {};

// The windows format and compare by field type, so a column must read with the same type on
// both backends.
TEST_P(TiposDoServidor, colunasDoERPTemOMesmoTipoNosDoisBancos)
{
    Query q(conn());
    q.setText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_VENCIMENTO, DATA_CRIACAO, NUMERO_TITULO "
                             "FROM KALVE_FIN.TITULO_PAGAR"));
    q.Open();
    // Only the types are checked, not values or a row count, so the test does not depend on which
    // rows the table holds.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").DataType, TipoCampo::Inteiro);
    EXPECT_EQ(q.FieldByName("VALOR").DataType, TipoCampo::Decimal);
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").DataType, TipoCampo::Data);
    EXPECT_EQ(q.FieldByName("DATA_CRIACAO").DataType, TipoCampo::DataHora);
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO").DataType, TipoCampo::Texto);
}

KALVE_NOS_DOIS_BANCOS(TiposDoServidor);

} // namespace
