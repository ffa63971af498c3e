/*
 * Finds, for boletos about to be confirmed, the reasons why each could pay its title a second
 * time, and words them for the user. It reads the distinct titles twice, once for the state of
 * each title and once for the items already confirmed on it, then walks the boletos in the order
 * given and files the reasons under the item id. The question functions only format that result
 * and read nothing from the database.
 */
#include "DuplicidadeDDA.h"

#include "ListaDDA.h"
#include "db/Query.h"
#include "shared/FormatoExibicao.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace kalve {

namespace {

// Also the fixed number of parameters in the IN list, so the statement text stays the same however
// many titles there are.
constexpr int kPorLeitura = 200;

// Runs the statement for every chunk of the titles (its IN list :T0..:Tn), the last chunk padded
// with a repeated title, so that one prepared statement serves them all.
void porTitulos(db::Query &q, const std::vector<qint64> &titulos, const std::function<void(const QVariantList &)> &linha)
{
    QStringList nomes;
    for (int i = 0; i < kPorLeitura; ++i)
        nomes << QStringLiteral(":T%1").arg(i);
    // Must come before the parameters are looked up: the names T0 to T199 are in the statement
    // only once the marker is replaced.
    q.SQL.replaceInStrings(QStringLiteral(":TITULOS"), nomes.join(QStringLiteral(", ")));
    std::vector<db::Parametro *> p;
    for (const QString &n : std::as_const(nomes))
        p.push_back(&q.ParamByName(n.mid(1)));
    // With 450 titles this runs three times, from 0, 200 and 400; the last run sets T0 to T49 to
    // the remaining titles and T50 to T199 to the last one again. An empty list runs nothing.
    for (size_t t0 = 0; t0 < titulos.size(); t0 += kPorLeitura) {
        for (size_t i = 0; i < p.size(); ++i)
            p[i]->setAsInteger(titulos[std::min(t0 + i, titulos.size() - 1)]);
        q.Percorre(linha);
    }
}

struct Titulo {
    bool chequePedido = false;
    bool liquidado = false;
    Decimal valor, aberto;
};

struct Confirmado {
    qint64 item = 0;
    QString boleto;
};

QString valorTexto(Decimal v) { return formataNumero(v, FormatoValorListaDDA); }

} // namespace

QHash<qint64, QStringList> MotivosPagamentoEmDobro(db::Connection &conn, const QList<EntregaPretendida> &entregas)
{
    QHash<qint64, QStringList> motivos;
    std::vector<qint64> titulos;
    for (const EntregaPretendida &e : entregas)
        titulos.push_back(e.titulo);
    // Several boletos may link to one title. Without repeats each title falls in a single chunk,
    // so its confirmed items arrive together and in item order.
    std::sort(titulos.begin(), titulos.end());
    titulos.erase(std::unique(titulos.begin(), titulos.end()), titulos.end());
    if (titulos.empty())
        return motivos;

    QHash<qint64, Titulo> dados;
    {
        db::Query q(conn);
        q.SQL = QStringList{
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.PEDIDO_CHEQUE, T.DATA_BAIXA, T.VALOR,"),
            QStringLiteral("       VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_ABERTO"),
            QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
            QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (:TITULOS)"),
        };
        const auto decimal = [](const QVariant &v) {
            return v.isNull() ? Decimal() : db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>().arredondado(2);
        };
        // Columns are taken by position, so these indices must change along with the SELECT list.
        // A null PEDIDO_CHEQUE converts to 0 and counts as no cheque.
        porTitulos(q, titulos, [&](const QVariantList &v) {
            dados.insert(v[0].toLongLong(), Titulo{v[1].toInt() == 1, !v[2].isNull(), decimal(v[3]), decimal(v[4])});
        });
    }
    QHash<qint64, QList<Confirmado>> confirmados;   // by title, as stored
    {
        db::Query q(conn);
        q.SQL = QStringList{
            QStringLiteral("SELECT I.SEQUENCIAL_TITULO_PAGAR, I.ID_IMPORTACAO_DDA_ITEM, I.NOSSO_NUMERO, I.SEU_NUMERO"),
            QStringLiteral("  FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I"),
            QStringLiteral(" WHERE I.ATUALIZADO = 1 AND I.SEQUENCIAL_TITULO_PAGAR IN (:TITULOS)"),
            QStringLiteral(" ORDER BY I.ID_IMPORTACAO_DDA_ITEM"),
        };
        QSet<qint64> vistos;   // the padding repeats a title
        porTitulos(q, titulos, [&](const QVariantList &v) {
            const qint64 item = v[1].toLongLong();
            if (!vistos.contains(item)) {
                vistos.insert(item);
                confirmados[v[0].toLongLong()] << Confirmado{item, BoletoDaEntrega(item, v[2].toString(), v[3].toString())};
            }
        });
    }

    for (const EntregaPretendida &e : entregas) {
        QStringList m;
        const auto t = dados.constFind(e.titulo);
        // A title the first statement did not return skips these checks, but the search for
        // another confirmed boleto below still runs.
        if (t != dados.constEnd()) {
            if (t->chequePedido)
                m << QCoreApplication::translate("TF_IntegracaoDDA", "o título já tem cheque solicitado");
            // A settled title gets only this reason, not the partial one too. For a title of
            // 500.00 with 200.00 open, a boleto of 500.00 is reported and one of 200.00 is not;
            // with the full 500.00 still open, even a larger boleto is not.
            if (t->liquidado)
                m << QCoreApplication::translate("TF_IntegracaoDDA", "o título já está liquidado");
            else if (t->aberto < t->valor && e.valorDoc > t->aberto)
                m << QCoreApplication::translate("TF_IntegracaoDDA", "o título já foi pago em parte: em aberto %1, o boleto paga %2")
                         .arg(valorTexto(t->aberto), valorTexto(e.valorDoc.arredondado(2)));
        }
        // A reference, creating an empty list for a title with none, so that the boleto appended
        // below is seen by later ones. If items 7 and 8 both go to title 45 and nothing is
        // confirmed there, 7 gets no reason from this check and 8 gets one naming 7.
        QList<Confirmado> &outros = confirmados[e.titulo];
        // The boleto's own item is passed over, so one already stored as confirmed does not count
        // against itself.
        const auto outro = std::find_if(outros.begin(), outros.end(), [&](const Confirmado &c) { return c.item != e.item; });
        if (outro != outros.end())
            m << QCoreApplication::translate("TF_IntegracaoDDA", "outro boleto já está confirmado para o título (%1)").arg(outro->boleto);
        if (!m.isEmpty())
            motivos.insert(e.item, m);
        // handed over too, it is one more confirmed on its title for the boletos after it
        if (std::none_of(outros.begin(), outros.end(), [&](const Confirmado &c) { return c.item == e.item; }))
            outros << Confirmado{e.item, e.boleto};
    }
    return motivos;
}

QString LinhaPagamentoEmDobro(const EntregaPretendida &e, const QStringList &motivos)
{
    return QCoreApplication::translate("TF_IntegracaoDDA", "%1, título %2: %3").arg(e.boleto).arg(e.titulo).arg(motivos.join(QStringLiteral("; ")));
}

QString PerguntaPagamentoEmDobro(const EntregaPretendida &e, const QStringList &motivos)
{
    return QCoreApplication::translate("TF_IntegracaoDDA", "Atenção! Confirmar este boleto pode pagar o título em duplicidade.") + QStringLiteral("\n\n") +
           LinhaPagamentoEmDobro(e, motivos) + QStringLiteral("\n\n") + QCoreApplication::translate("TF_IntegracaoDDA", "Deseja confirmar mesmo assim?");
}

QString PerguntaPagamentoEmDobro(const QList<EntregaPretendida> &entregas, const QHash<qint64, QStringList> &motivos)
{
    QStringList linhas;
    // Goes through the list rather than the hash, whose order is arbitrary, so the lines keep the
    // order of the boletos.
    for (const EntregaPretendida &e : entregas)
        if (motivos.contains(e.item))
            linhas << QStringLiteral("- ") + LinhaPagamentoEmDobro(e, motivos.value(e.item));
    return QCoreApplication::translate("TF_IntegracaoDDA", "Atenção! Confirmar estes boletos pode pagar os seus títulos em duplicidade:") + QStringLiteral("\n\n") +
           linhas.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           QCoreApplication::translate("TF_IntegracaoDDA", "Deseja confirmar também estes boletos? Sim confirma todos; Não confirma só os demais.");
}

QString BoletoDaEntrega(qint64 item, const QString &nossoNumero, const QString &seuNumero)
{
    // A number made only of blanks counts as missing and falls through to the next choice; the
    // item id is the last resort, so the text is not left without an identifier.
    if (!nossoNumero.trimmed().isEmpty())
        return QCoreApplication::translate("TF_IntegracaoDDA", "Nosso Número %1").arg(nossoNumero.trimmed());
    if (!seuNumero.trimmed().isEmpty())
        return QCoreApplication::translate("TF_IntegracaoDDA", "Seu Número %1").arg(seuNumero.trimmed());
    return QCoreApplication::translate("TF_IntegracaoDDA", "item %1").arg(item);
}

} // namespace kalve
