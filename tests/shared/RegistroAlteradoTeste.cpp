/*
 * Checks when RegistroAlterado reports a query's current record as changed, over browsing,
 * editing, inserting, posted and cancelled states. A table gives each case a step that moves an
 * open query into the state to judge, together with the expected answer. Every case gets its own
 * query over the single row inserted by SetUp, and its updates are cached, so no case affects the
 * next.
 */
#include "shared/RegistroAlterado.h"

#include "support/BancoTeste.h"
#include "db/Query.h"

#include <functional>

using namespace kalve;

namespace {

class RegistroAlteradoBanco : public kalve::test::BancoTeste {
protected:
    // CIDADE is stored as NULL for the case that writes an empty text over it, and LOGOTIPO holds
    // bytes so that the same bytes can be written back.
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        db::Query q(conn());
        q.setText(QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, LOGOTIPO) "
                                 "VALUES (1, 'Alfa', NULL, :L)"));
        q.ParamByName(QStringLiteral("L")).setValue(QByteArray("logo"));
        q.ExecSQL();
    }

    // Returns the query still closed, because the test must set CachedUpdates before opening it.
    std::unique_ptr<db::Query> consulta(const QString &condicao = QStringLiteral("1 = 1"))
    {
        auto q = std::make_unique<db::Query>(conn());
        q->setText(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, LOGOTIPO FROM KALVE_FIS.EMPRESA WHERE ") +
                   condicao);
        return q;
    }
};

// prepara receives the query already open and leaves it in the state to be judged.
struct Caso {
    const char *descricao;
    bool vazia;                              // the query finds no row
    std::function<void(db::Query &)> prepara;
    bool esperado;
};

TEST_P(RegistroAlteradoBanco, porEstadoECampo)
{
    // The explicit reference return matters: the cases must write to the query's own field.
    auto campo = [](db::Query &q, const char *nome) -> db::Campo & { return q.FieldByName(QString::fromLatin1(nome)); };
    const QList<Caso> casos{
        {"fechada", false, [](db::Query &q) { q.Close(); }, false},
        {"navegando", false, [](db::Query &) {}, false},
        {"vazia", true, [](db::Query &) {}, false},
        {"editando sem mudança", false, [](db::Query &q) { q.Edit(); }, false},
        {"editando, mesmo valor gravado", false,
         [&](db::Query &q) {
             // Being in edit mode and having assigned a field is not enough: the text equals the
             // stored one, so the record counts as unchanged.
             q.Edit();
             campo(q, "RAZAO_SOCIAL").setAsString(QStringLiteral("Alfa"));
         },
         false},
        {"editando, Null vira texto vazio", false,
         [&](db::Query &q) {
             // Null and empty text count as equal, so the record stays unchanged.
             q.Edit();
             campo(q, "CIDADE").setAsString(QString(""));
         },
         false},
        {"editando, texto mudado", false,
         [&](db::Query &q) {
             q.Edit();
             campo(q, "RAZAO_SOCIAL").setAsString(QStringLiteral("Beta"));
         },
         true},
        {"editando, número mudado", false,
         [&](db::Query &q) {
             q.Edit();
             campo(q, "CODIGO_EMPRESA").setAsInteger(2);
         },
         true},
        {"editando, objeto grande gravado", false,
         [&](db::Query &q) {
             q.Edit();
             campo(q, "LOGOTIPO").setValue(QByteArray("logo"));   // same bytes: the flag counts
         },
         true},
        {"inserindo, tudo Null", false, [](db::Query &q) { q.Insert(); }, false},
        {"inserindo, um campo", false,
         [&](db::Query &q) {
             // An insert with all fields Null is unchanged, and one filled field is enough to
             // change it.
             q.Insert();
             campo(q, "CIDADE").setAsString(QStringLiteral("Campinas"));
         },
         true},
        {"inserindo numa consulta vazia", true,
         [&](db::Query &q) {
             q.Append();
             campo(q, "CODIGO_EMPRESA").setAsInteger(9);
         },
         true},
        {"depois de Post", false,
         [&](db::Query &q) {
             q.Edit();
             campo(q, "RAZAO_SOCIAL").setAsString(QStringLiteral("Beta"));
             // The new text differs from the row in the database, but the record is no longer
             // being edited, so the answer is false.
             q.Post();
         },
         false},
        {"depois de Cancel", false,
         [&](db::Query &q) {
             q.Edit();
             campo(q, "RAZAO_SOCIAL").setAsString(QStringLiteral("Beta"));
             q.Cancel();
         },
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        auto q = consulta(c.vazia ? QStringLiteral("1 = 0") : QStringLiteral("1 = 1"));
        q->CachedUpdates = true;   // posts stay local
        q->Open();
        ASSERT_EQ(q->IsEmpty(), c.vazia);
        // If the column were not a blob, the case that writes the same bytes would be testing an
        // ordinary value comparison.
        ASSERT_TRUE(campo(*q, "LOGOTIPO").IsBlob());
        c.prepara(*q);
        EXPECT_EQ(RegistroAlterado(q.get()), c.esperado);
    }
    // A null query is accepted and counts as unchanged.
    EXPECT_FALSE(RegistroAlterado(nullptr));
}

KALVE_NOS_DOIS_BANCOS(RegistroAlteradoBanco);

} // namespace
