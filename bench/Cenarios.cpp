/*
 * Runs the one benchmark scenario that the parameters name and returns its figures as JSON. Each
 * scenario opens a connection, brings the tables into a known state, starts a Medicao just before
 * the operation under test and stops it right after; counts and checks come later, so they cost no
 * measured time. The scenarios build on each other's rows: the import needs the suppliers and
 * titles of the load, and rewriting, linking and confirming need the items an import left. Where
 * ERP code may ask the user something, a silent message object answers and keeps the texts, which
 * later become the error or the reason for giving up.
 */
#include "Cenarios.h"

#include "DadosBench.h"
#include "Processo.h"
#include "RegravacaoNativa.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/ListaDDA.h"
#include "db/Erros.h"
#include "server/KalveServer.h"
#include "shared/Mensagens.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace kalve::bench {

namespace {

// Says yes to every question, as a user who goes through with each operation, and keeps the texts.
class MensagensSilenciosas : public Mensagens {
public:
    // A box with only an Ok button gets Ok, every other set of buttons gets Sim, so no operation
    // waits for a person.
    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override
    {
        // Only the first error is kept for the result; later ones still reach `ultima` and the
        // count.
        if (tipo == TipoMensagem::Erro && primeiroErro.isEmpty())
            primeiroErro = texto;
        ultima = texto;
        ++quantidade;
        return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Sim;
    }
    // An empty optional reads as a cancelled dialog. The import does not need one, since its path
    // comes from the parameters.
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }

    // An operation that gave up after its own message: the message is the reason.
    template<typename F>
    auto semAbandono(F &&f)
    {
        // The result of the callable passes through unchanged, and so does any exception other
        // than EAbort.
        try {
            return f();
        } catch (const EAbort &) {
            // The abort itself is silent, so the last text shown is put in its place; without this
            // the caller would learn that the operation stopped but not why.
            throw Exception(QStringLiteral("operação recusada: ") + ultima.trimmed());
        }
    }

    QString primeiroErro;
    QString ultima;
    int quantidade = 0;
};

void executa(db::Connection &conn, const QString &sql)
{
    QSqlQuery q(conn.database());
    if (!q.exec(sql))
        throw EDatabaseError(db::textoErro(q.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
}

// Reads the first column of the first row. A query that returns no row throws just as a failed one
// does.
qint64 numero(db::Connection &conn, const QString &sql)
{
    QSqlQuery q(conn.database());
    if (!q.exec(sql) || !q.next())
        throw EDatabaseError(db::textoErro(q.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
    // SQL NULL becomes 0 here, which is what MAX over no rows ends up as.
    return q.value(0).toLongLong();
}

// PostgreSQL plans by statistics that autovacuum gathers on its own schedule; gathering them in
// the setup makes two runs plan alike. SQLite has none unless someone runs ANALYZE, and the ERP
// does not.
void estatisticas(db::Connection &conn)
{
    if (!conn.isPostgreSQL())
        return;
    // The shared catalogs are the superuser's; their warnings say nothing about the ERP.
    executa(conn, QStringLiteral("SET client_min_messages = error"));
    executa(conn, QStringLiteral("ANALYZE"));
    // Back to the session's default, so the measured operation does not run with its warnings
    // hidden.
    executa(conn, QStringLiteral("RESET client_min_messages"));
}

// The scenario is the sole owner of the connection and must keep it alive as long as the lists and
// contexts that refer to it.
std::unique_ptr<db::Connection> abre(const ParametrosCenario &p)
{
    return server::abreBanco(p.endereco, QStringLiteral("Data_Base"));
}

// Times one phase and its own peak memory.
class Medicao {
public:
    // The peak is reset first and the clock started last, so the reset is not part of the time.
    // Create the object directly before the operation: anything placed between the two is measured
    // as well.
    Medicao() : m_picoDaFase(reiniciaPicoMemoria()) { m_relogio.start(); }
    void fim(QJsonObject &r)
    {
        // The clock is read before the memory figures, which keeps their cost out. For example,
        // 1,500,000,000 ns is stored as 1.5.
        r[QStringLiteral("segundos")] = m_relogio.nsecsElapsed() / 1e9;
        r[QStringLiteral("picoMB")] = picoMemoriaMB();
        r[QStringLiteral("picoDaFase")] = m_picoDaFase;
    }

private:
    bool m_picoDaFase;
    QElapsedTimer m_relogio;
};

// Creates the schema and loads the whole data set. Only the load goes into `segundos`; schema
// creation and ANALYZE have clocks of their own and appear in `obs`.
QJsonObject erp(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    QElapsedTimer esquema;
    esquema.start();
    server::criaBanco(*conn);
    const double segundosEsquema = esquema.nsecsElapsed() / 1e9;

    // Drawn before the measurement starts, so the time covers writing the rows and not inventing
    // them.
    const DadosBench dados;
    Medicao m;
    // One transaction around the load: without it SQLite would commit after each INSERT, and the
    // commits would dominate the time. The final commit is measured too.
    conn->StartTransaction();
    const ContagemBench c = dados.grava(*conn, p.linhasPorInsert);
    conn->Commit();
    m.fim(r);

    QElapsedTimer analise;
    analise.start();
    estatisticas(*conn);
    r[QStringLiteral("linhas")] = double(c.fornecedores + c.titulos);
    r[QStringLiteral("obs")] = QStringLiteral("%1 fornecedores, %2 títulos; esquema %3 s%4")
                                   .arg(c.fornecedores)
                                   .arg(c.titulos)
                                   .arg(segundosEsquema, 0, 'f', 2)
                                   .arg(conn->isPostgreSQL()
                                            ? QStringLiteral(", ANALYZE %1 s").arg(analise.nsecsElapsed() / 1e9, 0, 'f', 2)
                                            : QString());
    return r;
}

// Times the import of one return file into empty item tables, with the ERP's own import routines.
QJsonObject importa(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA"));

    MensagensSilenciosas mensagens;
    // Declared after `mensagens` and therefore destroyed before it, so the installation never
    // outlasts the object it points to. Keep this order.
    MensagensInstaladas instaladas(&mensagens);
    dda::ContextoImportacaoDDA ctx{p.arquivo, 0, *conn, mensagens, {}};
    dda::ResultadoImportacaoDDA res;
    Medicao m;
    res = mensagens.semAbandono([&] {
        if (p.leiaute == QLatin1String("bradesco500"))
            return dda::ImportaBradescoCNAB500(ctx);
        if (p.leiaute == QLatin1String("santander240"))
            return dda::ImportaSantanderCNAB240(ctx);
        // The default: any layout name other than the two above is read as Bradesco CNAB 240.
        return dda::ImportaBradescoCNAB240(ctx);
    });
    m.fim(r);

    r[QStringLiteral("linhas")] = double(res.itensGravados);
    r[QStringLiteral("vinculados")] = double(res.itensVinculados);
    // Bytes to binary megabytes: 5,242,880 bytes give 5.0.
    r[QStringLiteral("arquivoMB")] = QFileInfo(p.arquivo).size() / 1048576.0;
    if (!mensagens.primeiroErro.isEmpty())
        r[QStringLiteral("erro")] = mensagens.primeiroErro;
    return r;
}

// Writes the already imported items again through the driver's fastest path, with no ERP logic.
// The result is a lower bound to compare the import with.
QJsonObject piso(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);

    // Has to be built while the table still holds its rows, because the table is emptied below and
    // the same rows are then written back from this object.
    RegravacaoNativa itens(*conn, QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM"), QStringLiteral("ID_IMPORTACAO_DDA_ITEM"));
    // Checked before anything is deleted; an import must have run on this database.
    if (itens.linhas() == 0)
        throw Exception(QStringLiteral("não há itens importados para regravar"));
    // SQLite has no TRUNCATE. Emptying the table stays outside the measurement.
    executa(*conn, conn->isPostgreSQL() ? QStringLiteral("TRUNCATE KALVE_FIN.IMPORTACAO_DDA_ITEM")
                                        : QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));

    Medicao m;
    const qint64 aceitas = itens.grava();
    m.fim(r);

    const qint64 gravadas = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));
    r[QStringLiteral("linhas")] = double(gravadas);
    r[QStringLiteral("obs")] = conn->isPostgreSQL() ? QStringLiteral("COPY FROM STDIN") : QStringLiteral("INSERT preparado, API C");
    // Two independent counts, the rows found in the table and those the writer says were accepted,
    // must both match the rows read. With 10,000 read and 9,999 in the table, `erro` is set but
    // the time is still reported.
    if (gravadas != itens.linhas() || aceitas != itens.linhas())
        r[QStringLiteral("erro")] = QStringLiteral("%1 linhas regravadas (%2 aceitas), esperadas %3")
                                        .arg(gravadas)
                                        .arg(aceitas)
                                        .arg(itens.linhas());
    return r;
}

// Times what a user waits for when opening the window and searching: building the list, opening it
// and locating the items.
QJsonObject abreLista(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    estatisticas(*conn);
    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    // The files carry this date, so one day on either side, 2024-06-02 to 2024-06-04, takes them
    // in.
    const QDate d = DadosBench::referencia();

    Medicao m;
    ListaIntegracaoDDA lista(*conn);
    mensagens.semAbandono([&] {
        lista.abre();
        return lista.Localiza(0, d.addDays(-1), d.addDays(1));
    });
    m.fim(r);

    const qint64 linhas = lista.Q_IntegracaoDDA.RecordCount();
    r[QStringLiteral("linhas")] = double(linhas);
    // An expected count of 0 switches the check off.
    if (p.esperado > 0 && linhas != p.esperado)
        r[QStringLiteral("erro")] = QStringLiteral("a lista tem %1 linhas, esperadas %2").arg(linhas).arg(p.esperado);
    return r;
}

// Only the items that found a title stay (about 7,000 of the 10,000); the ID of the n-th of them.
qint64 soVinculaveis(db::Connection &conn, int n)
{
    // The unlinked items are gone for good, so a scenario that needs them cannot run on this
    // database afterwards.
    executa(conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE SEQUENCIAL_TITULO_PAGAR IS NULL"));
    // The inner query takes the n lowest IDs and MAX picks the highest of them. With fewer than n
    // items it is the last ID there is, and with none it is 0.
    return numero(conn, QStringLiteral("SELECT MAX(ID_IMPORTACAO_DDA_ITEM) FROM (SELECT ID_IMPORTACAO_DDA_ITEM "
                                       "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM ORDER BY ID_IMPORTACAO_DDA_ITEM "
                                       "LIMIT %1) P")
                             .arg(n));
}

// The list of every company around the files' date, as the window shows it after a search.
void abreListaDoDia(ListaIntegracaoDDA &lista)
{
    const QDate d = DadosBench::referencia();
    lista.abre();
    lista.Localiza(0, d.addDays(-1), d.addDays(1));
}

QJsonObject vincula(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    // The first `pendentes` linkable items lose their title: the button then has exactly that many
    // rows to work on, each with a title to find.
    const qint64 ultimo = soVinculaveis(*conn, p.pendentes);
    executa(*conn, QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL "
                                  "WHERE ID_IMPORTACAO_DDA_ITEM <= %1")
                       .arg(ultimo));
    // All items left had a title before the UPDATE, so those without one now are exactly the ones
    // just cleared. The count is lower than asked for when too few were linkable.
    const qint64 pendentes = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                          "WHERE SEQUENCIAL_TITULO_PAGAR IS NULL"));
    estatisticas(*conn);

    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA lista(*conn);
    // Loaded after the UPDATE, so that the list shows the cleared items, and before the clock
    // starts, so that only the button is timed.
    abreListaDoDia(lista);
    const qint64 linhasLista = lista.Q_IntegracaoDDA.RecordCount();

    Medicao m;
    mensagens.semAbandono([&] { return lista.btnVincularClick(); });
    m.fim(r);

    // Limited to the cleared range; the items beyond it kept their titles and would inflate the
    // count. If 990 of 1,000 find a title again, `linhas` is 1000 and `vinculados` 990.
    const qint64 vinculados = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                           "WHERE ID_IMPORTACAO_DDA_ITEM <= %1 "
                                                           "AND SEQUENCIAL_TITULO_PAGAR IS NOT NULL")
                                                  .arg(ultimo));
    r[QStringLiteral("linhas")] = double(pendentes);
    r[QStringLiteral("vinculados")] = double(vinculados);
    r[QStringLiteral("obs")] = QStringLiteral("lista de %1 linhas").arg(linhasLista);
    if (!mensagens.primeiroErro.isEmpty())
        r[QStringLiteral("erro")] = mensagens.primeiroErro;
    return r;
}

QJsonObject confirma(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    // The list of link's scenario, where only the first `pendentes` items keep their title and none
    // is confirmed yet: the confirmation has exactly those rows to tick and titles to hand over.
    const qint64 ultimo = soVinculaveis(*conn, p.pendentes);
    executa(*conn, QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL "
                                  "WHERE ID_IMPORTACAO_DDA_ITEM > %1")
                       .arg(ultimo));
    // Every item starts unconfirmed, so the count after the operation owes nothing to an earlier
    // run.
    executa(*conn, QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = 0"));
    // A hand-over left from before would pass the check below without the confirmation's help.
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_IMPORTACAO_DDA_ITEM IS NOT NULL"));
    // Taken before the operation and compared at the end, to tell a setup that had too few
    // linkable items from a confirmation that went wrong.
    const qint64 vinculados = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                           "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL"));
    estatisticas(*conn);

    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA lista(*conn);
    abreListaDoDia(lista);
    const qint64 linhasLista = lista.Q_IntegracaoDDA.RecordCount();

    Medicao m;
    const int alterados = mensagens.semAbandono([&] { return lista.confirmaVinculados(false); });
    m.fim(r);

    const qint64 confirmados = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ATUALIZADO = 1"));
    // Confirmed items for which no row was handed over to the payment table; a complete
    // confirmation leaves none.
    const qint64 semModalidade = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I "
                                                              "WHERE I.ATUALIZADO = 1 AND NOT EXISTS (SELECT 1 "
                                                              "FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M "
                                                              "WHERE M.ID_IMPORTACAO_DDA_ITEM = I.ID_IMPORTACAO_DDA_ITEM)"));
    r[QStringLiteral("linhas")] = double(alterados);
    r[QStringLiteral("obs")] = QStringLiteral("lista de %1 linhas; %2 confirmados, %3 sem modalidade")
                                   .arg(linhasLista)
                                   .arg(confirmados)
                                   .arg(semModalidade);
    // Only one reason is reported, the earliest in the chain of causes: a message from the ERP,
    // then a bad setup, then a wrong outcome. With 1,000 asked for and 600 linkable, the setup is
    // named, although the confirmed count is off as well.
    if (!mensagens.primeiroErro.isEmpty())
        r[QStringLiteral("erro")] = mensagens.primeiroErro;
    else if (vinculados != p.pendentes)
        r[QStringLiteral("erro")] = QStringLiteral("%1 itens vinculados antes da confirmação, esperados %2").arg(vinculados).arg(p.pendentes);
    else if (confirmados != p.pendentes || semModalidade > 0)
        r[QStringLiteral("erro")] = QStringLiteral("%1 itens confirmados (esperados %2), %3 sem modalidade")
                                        .arg(confirmados)
                                        .arg(p.pendentes)
                                        .arg(semModalidade);
    return r;
}

} // namespace

// The names are compared exactly, case included. Exceptions from a scenario go on to the caller,
// which then gets no JSON.
QJsonObject executaCenario(const ParametrosCenario &p)
{
    if (p.tipo == QLatin1String("erp"))
        return erp(p);
    if (p.tipo == QLatin1String("import"))
        return importa(p);
    if (p.tipo == QLatin1String("floor"))
        return piso(p);
    if (p.tipo == QLatin1String("open-list"))
        return abreLista(p);
    if (p.tipo == QLatin1String("link"))
        return vincula(p);
    if (p.tipo == QLatin1String("confirm"))
        return confirma(p);
    throw Exception(QStringLiteral("cenário desconhecido: ") + p.tipo);
}

} // namespace kalve::bench
