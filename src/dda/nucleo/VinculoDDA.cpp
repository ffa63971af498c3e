/*
 * Chooses a title for each pending item in memory, after reading suppliers and titles in bulk. The
 * CNPJ roots of the items select the supplier groups; those suppliers and the items' values then
 * drive the title statement, whose rows are indexed by supplier and cents. The last loop looks up
 * each item's group in that index and keeps the candidate that the search order puts first. The
 * steps depend on each other in that sequence, and nothing is written to the database.
 */
#include "VinculoDDA.h"

#include "db/Campo.h"
#include "db/Query.h"
#include "server/KalveServer.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace kalve {

namespace {

// Suppliers and values per title statement.
constexpr int kPorLeitura = 500;

// An open title read as a possible match. The two dates play different parts: `original` is
// compared with the item's due date, while `vencimento` only ranks the titles that passed.
struct Candidato {
    qint64 sequencial;
    std::optional<qint64> vencimento;   // DATA_VENCIMENTO as a Julian day
    std::optional<qint64> original;     // DATA_VENCIMENTO_ORIGINAL
};

bool antes(const Candidato &a, const Candidato &b)
{
    return VemAntesNaBusca(a.vencimento, a.sequencial, b.vencimento, b.sequencial);
}

// A null and a value that gives no valid date both become nullopt, so the title counts as undated
// instead of sorting by a meaningless day number.
std::optional<qint64> diaJuliano(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    const QDate d = db::converteParaTipo(v, db::TipoCampo::Data).toDate();
    if (!d.isValid())
        return std::nullopt;
    return d.toJulianDay();
}

} // namespace

// A strict order: a title never comes before itself, and distinct keys settle equal dates. For
// example, key 9 due on day 100 precedes key 5 due on day 120, which precedes key 1 without a
// date.
bool VemAntesNaBusca(std::optional<qint64> vencimentoA, qint64 chaveA, std::optional<qint64> vencimentoB, qint64 chaveB)
{
    if (vencimentoA.has_value() != vencimentoB.has_value())
        return vencimentoA.has_value();
    if (vencimentoA != vencimentoB)
        return *vencimentoA < *vencimentoB;
    return chaveA < chaveB;
}

QString RaizCnpjDaLista(const QString &cnpj)
{
    // A text that is not 14 characters long loses its first character, as in a 15-character CNPJ
    // with a leading zero: "012345678000195" and "12345678000195" both give "12345678".
    return (cnpj.size() == 14 ? cnpj.mid(0, 8) : cnpj.mid(1, 8)).toUpper();
}

QHash<qint64, qint64> TitulosParaVincular(db::Connection &conn, const QList<PendenteVinculo> &pendentes, qint64 empresa)
{
    QHash<qint64, qint64> escolhidos;
    if (pendentes.isEmpty())
        return escolhidos;

    // The groups by root, read once: the same comparison as the per-item search, with the
    // server's root computed here rather than by the server for every supplier.
    QSet<QString> raizes;
    for (const PendenteVinculo &p : pendentes)
        raizes.insert(RaizCnpjDaLista(p.cnpj));
    QHash<QString, std::vector<qint64>> grupos;
    {
        db::Query q(conn);
        q.SQL = QStringList{QStringLiteral("SELECT CODIGO_FORNECEDOR, CGC, CGC_MATRIZ FROM KALVE_MAT.FORNECEDOR")};
        q.Percorre([&](const QVariantList &v) {
            const qint64 codigo = v[0].toLongLong();
            // Column 1 is the supplier's own CNPJ and column 2 its head office's. When both have
            // the same root the supplier enters the group twice, which is harmless: the codes are
            // made unique before the reading, and a candidate seen again never beats itself.
            for (int i : {1, 2})
                if (!v[i].isNull()) {
                    const QString raiz = server::RaizCnpj(v[i].toString());
                    if (raizes.contains(raiz))
                        grupos[raiz].push_back(codigo);
                }
        });
    }
    // the item's own supplier, then those of its root
    const auto grupoDe = [&grupos](const PendenteVinculo &p) {
        // The item's own supplier counts even when its stored CNPJ has another root or none.
        // Position in the group gives no priority, since the candidates of the whole group compete
        // by date and key.
        std::vector<qint64> grupo;
        if (p.fornecedor != 0)
            grupo.push_back(p.fornecedor);
        const auto g = grupos.constFind(RaizCnpjDaLista(p.cnpj));
        if (g != grupos.constEnd())
            grupo.insert(grupo.end(), g->begin(), g->end());
        return grupo;
    };
    std::vector<qint64> emUso;
    for (const PendenteVinculo &p : pendentes) {
        const std::vector<qint64> grupo = grupoDe(p);
        emUso.insert(emUso.end(), grupo.begin(), grupo.end());
    }
    // Sorting is what lets std::unique remove every repetition. A supplier left in two chunks
    // would have its titles read and indexed twice.
    std::sort(emUso.begin(), emUso.end());
    emUso.erase(std::unique(emUso.begin(), emUso.end()), emUso.end());

    // Open titles of the suppliers in use with the face values sought, by supplier and value in
    // cents: both lists go in as parameters, so that only candidates leave the server.
    std::vector<Decimal> valores;
    {
        QSet<qint64> vistos;
        for (const PendenteVinculo &p : pendentes)
            if (!vistos.contains(p.valorDoc.centavos())) {
                vistos.insert(p.valorDoc.centavos());
                valores.push_back(p.valorDoc.arredondado(2));
            }
    }
    QHash<std::pair<qint64, qint64>, std::vector<Candidato>> porFornecedorEValor;
    {
        db::Query q(conn);
        q.SQL = QStringList{
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO, T.VALOR,"),
            QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL"),
            QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
            QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
            QStringLiteral("   AND (T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)"),
        };
        QStringList fornecedores, centavos;
        for (int i = 0; i < kPorLeitura; ++i) {
            fornecedores << QStringLiteral(":F%1").arg(i);
            centavos << QStringLiteral(":V%1").arg(i);
        }
        // The lists have a fixed number of placeholders, so the text stays the same whatever the
        // number of suppliers or values.
        q.SQL << QStringLiteral("   AND T.CODIGO_FORNECEDOR IN (%1)").arg(fornecedores.join(QStringLiteral(", ")))
              << QStringLiteral("   AND ROUND(T.VALOR, 2) IN (%1)").arg(centavos.join(QStringLiteral(", ")));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
        std::vector<db::Parametro *> pf, pv;
        for (int i = 0; i < kPorLeitura; ++i) {
            // These pointers refer to the query's own parameters, so they are taken only once the
            // SQL is complete; the text must not change while they are in use.
            pf.push_back(&q.ParamByName(fornecedores[i].mid(1)));
            pv.push_back(&q.ParamByName(centavos[i].mid(1)));
        }
        // each chunk runs the same prepared statement, the last one padded with a repeated value
        for (size_t f0 = 0; f0 < emUso.size(); f0 += kPorLeitura) {
            for (size_t i = 0; i < pf.size(); ++i)
                pf[i]->setAsInteger(emUso[std::min(f0 + i, emUso.size() - 1)]);
            for (size_t v0 = 0; v0 < valores.size(); v0 += kPorLeitura) {
                for (size_t i = 0; i < pv.size(); ++i)
                    pv[i]->setAsDecimal(valores[std::min(v0 + i, valores.size() - 1)]);
                q.Percorre([&](const QVariantList &v) {
                    if (v[3].isNull())
                        return;
                    const qint64 c = db::converteParaTipo(v[3], db::TipoCampo::Decimal).value<Decimal>().centavos();
                    porFornecedorEValor[{v[1].toLongLong(), c}].push_back(
                        Candidato{v[0].toLongLong(), diaJuliano(v[2]), diaJuliano(v[4])});
                });
            }
        }
    }
    for (const PendenteVinculo &p : pendentes) {
        const qint64 centavos = p.valorDoc.centavos();
        std::optional<qint64> vencimento;
        if (p.vencimento.isValid())
            vencimento = p.vencimento.toJulianDay();
        // Points into the index, which must not change from here on or the pointer could dangle.
        const Candidato *melhor = nullptr;
        for (qint64 fornecedor : grupoDe(p)) {
            const auto t = porFornecedorEValor.constFind({fornecedor, centavos});
            if (t == porFornecedorEValor.constEnd())
                continue;
            for (const Candidato &c : *t)
                if ((!vencimento || c.original == vencimento) && (!melhor || antes(c, *melhor)))
                    melhor = &c;
        }
        if (melhor)
            escolhidos.insert(p.item, melhor->sequencial);
    }
    return escolhidos;
}

} // namespace kalve
