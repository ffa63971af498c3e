#include "Cenarios.h"

#include "DadosBench.h"
#include "Processo.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/ListaDDA.h"
#include "db/Erros.h"
#include "server/KalveServer.h"
#include "shared/Mensagens.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace kalve::bench {

namespace {

// Says yes to every question, as a user who goes through with each operation, and keeps the texts.
class MensagensSilenciosas : public Mensagens {
public:
    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override
    {
        if (tipo == TipoMensagem::Erro && primeiroErro.isEmpty())
            primeiroErro = texto;
        ultima = texto;
        ++quantidade;
        return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Sim;
    }
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }

    // An operation that gave up after its own message: the message is the reason.
    template<typename F>
    auto semAbandono(F &&f)
    {
        try {
            return f();
        } catch (const EAbort &) {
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

qint64 numero(db::Connection &conn, const QString &sql)
{
    QSqlQuery q(conn.database());
    if (!q.exec(sql) || !q.next())
        throw EDatabaseError(db::textoErro(q.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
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
    executa(conn, QStringLiteral("RESET client_min_messages"));
}

std::unique_ptr<db::Connection> abre(const ParametrosCenario &p)
{
    return server::abreBanco(p.endereco, QStringLiteral("Data_Base"));
}

// Times one phase and its own peak memory.
class Medicao {
public:
    Medicao() : m_picoDaFase(reiniciaPicoMemoria()) { m_relogio.start(); }
    void fim(QJsonObject &r)
    {
        r[QStringLiteral("segundos")] = m_relogio.nsecsElapsed() / 1e9;
        r[QStringLiteral("picoMB")] = picoMemoriaMB();
        r[QStringLiteral("picoDaFase")] = m_picoDaFase;
    }

private:
    bool m_picoDaFase;
    QElapsedTimer m_relogio;
};

QJsonObject erp(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    QElapsedTimer esquema;
    esquema.start();
    server::criaBanco(*conn);
    const double segundosEsquema = esquema.nsecsElapsed() / 1e9;

    const DadosBench dados;
    Medicao m;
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

QJsonObject importa(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA"));

    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    dda::ContextoImportacaoDDA ctx{p.arquivo, 0, *conn, mensagens, {}};
    dda::ResultadoImportacaoDDA res;
    Medicao m;
    res = mensagens.semAbandono([&] {
        if (p.leiaute == QLatin1String("bradesco500"))
            return dda::ImportaBradescoCNAB500(ctx);
        if (p.leiaute == QLatin1String("santander240"))
            return dda::ImportaSantanderCNAB240(ctx);
        return dda::ImportaBradescoCNAB240(ctx);
    });
    m.fim(r);

    r[QStringLiteral("linhas")] = double(res.itensGravados);
    r[QStringLiteral("vinculados")] = double(res.itensVinculados);
    r[QStringLiteral("arquivoMB")] = QFileInfo(p.arquivo).size() / 1048576.0;
    if (!mensagens.primeiroErro.isEmpty())
        r[QStringLiteral("erro")] = mensagens.primeiroErro;
    return r;
}

QJsonObject piso(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);

    QStringList colunas;
    std::vector<QVariantList> linhas;
    {
        QSqlQuery sel(conn->database());
        sel.setForwardOnly(true);
        if (!sel.exec(QStringLiteral("SELECT * FROM KALVE_FIN.IMPORTACAO_DDA_ITEM ORDER BY ID_IMPORTACAO_DDA_ITEM")))
            throw EDatabaseError(db::textoErro(sel.lastError()));
        const QSqlRecord registro = sel.record();
        for (int i = 0; i < registro.count(); ++i)
            colunas << registro.fieldName(i);
        while (sel.next()) {
            QVariantList v;
            v.reserve(colunas.size());
            for (int i = 0; i < colunas.size(); ++i)
                v << sel.value(i);
            linhas.push_back(std::move(v));
        }
    }
    if (linhas.empty())
        throw Exception(QStringLiteral("não há itens importados para regravar"));
    executa(*conn, conn->isPostgreSQL() ? QStringLiteral("TRUNCATE KALVE_FIN.IMPORTACAO_DDA_ITEM")
                                        : QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));

    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    Medicao m;
    conn->StartTransaction();
    {
        QSqlQuery ins(conn->database());
        if (!ins.prepare(QStringLiteral("INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (%1) VALUES (%2)")
                             .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))))
            throw EDatabaseError(db::textoErro(ins.lastError()));
        for (const QVariantList &v : linhas) {
            for (int i = 0; i < v.size(); ++i)
                ins.bindValue(i, v.at(i));
            if (!ins.exec())
                throw EDatabaseError(db::textoErro(ins.lastError()));
        }
    }
    conn->Commit();
    m.fim(r);

    const qint64 gravadas = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));
    r[QStringLiteral("linhas")] = double(gravadas);
    if (gravadas != qint64(linhas.size()))
        r[QStringLiteral("erro")] = QStringLiteral("%1 linhas regravadas, esperadas %2").arg(gravadas).arg(linhas.size());
    return r;
}

QJsonObject abreLista(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    estatisticas(*conn);
    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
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
    if (p.esperado > 0 && linhas != p.esperado)
        r[QStringLiteral("erro")] = QStringLiteral("a lista tem %1 linhas, esperadas %2").arg(linhas).arg(p.esperado);
    return r;
}

QJsonObject vincula(const ParametrosCenario &p)
{
    QJsonObject r;
    auto conn = abre(p);
    // Only linkable items stay, and the first `pendentes` of them lose their title: the button
    // then has exactly that many rows to work on, each with a title to find.
    executa(*conn, QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE SEQUENCIAL_TITULO_PAGAR IS NULL"));
    const qint64 ultimo = numero(*conn, QStringLiteral("SELECT MAX(ID_IMPORTACAO_DDA_ITEM) FROM (SELECT ID_IMPORTACAO_DDA_ITEM "
                                                       "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM ORDER BY ID_IMPORTACAO_DDA_ITEM "
                                                       "LIMIT %1) P")
                                                .arg(p.pendentes));
    executa(*conn, QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL "
                                  "WHERE ID_IMPORTACAO_DDA_ITEM <= %1")
                       .arg(ultimo));
    const qint64 pendentes = numero(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                          "WHERE SEQUENCIAL_TITULO_PAGAR IS NULL"));
    estatisticas(*conn);

    MensagensSilenciosas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    const QDate d = DadosBench::referencia();
    ListaIntegracaoDDA lista(*conn);
    lista.abre();
    lista.Localiza(0, d.addDays(-1), d.addDays(1));
    const qint64 linhasLista = lista.Q_IntegracaoDDA.RecordCount();

    Medicao m;
    mensagens.semAbandono([&] { return lista.btnVincularClick(); });
    m.fim(r);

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

} // namespace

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
    throw Exception(QStringLiteral("cenário desconhecido: ") + p.tipo);
}

} // namespace kalve::bench
