#include "FiltroSQL.h"

#include "db/Decimal.h"
#include "db/Query.h"

#include <QCoreApplication>

namespace kalve {

namespace {

QString erroCriterio()
{
    return QCoreApplication::translate("TF_FiltroGlobal2", "Erro no Critério de Seleção!");
}

struct Operador {
    const char *nome;
    const char *sql;
};
const Operador kOperadores[] = {
    {"CONTENDO", "LIKE"},  {"DENTRO", "IN"},      {"DIFERENTE", "<>"},  {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},       {"INICIADO", "LIKE"}, {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="}, {"MENOR", "<"},        {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

// The last line holding the marker; a marker on the first line counts as absent, as it always did.
int ultimaLinhaCom(const QStringList &sql, const QString &marcador)
{
    for (int i = sql.size() - 1; i > 0; --i)
        if (sql[i].contains(marcador))
            return i;
    return -1;
}

// A typed value, checked by the field's type.
QVariant valorTipado(const QString &texto, db::TipoCampo tipo)
{
    switch (tipo) {
    case db::TipoCampo::Texto:
    case db::TipoCampo::Memo:
        return texto;
    case db::TipoCampo::Data:
    case db::TipoCampo::DataHora: {
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw EFiltroInvalido(
                QCoreApplication::translate("TF_FiltroGlobal2", "Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        return d;
    }
    case db::TipoCampo::Inteiro: {
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        if (!ok)
            throw EFiltroInvalido(erroCriterio());
        return n;
    }
    default: {
        // amounts as the clerk types them: a point or a comma before the decimals
        std::optional<Decimal> n = Decimal::parse(texto);
        if (!n)
            n = Decimal::parse(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
        if (!n)
            throw EFiltroInvalido(erroCriterio());
        return QVariant::fromValue(*n);
    }
    }
}

bool ehData(db::TipoCampo t) { return t == db::TipoCampo::Data || t == db::TipoCampo::DataHora; }
bool ehNumero(db::TipoCampo t)
{
    return t == db::TipoCampo::Inteiro || t == db::TipoCampo::Decimal || t == db::TipoCampo::Real;
}

// The text a pattern (CONTENDO, INICIADO, FINALIZADO) is compared with, the same on both servers:
// a date's day as the list shows it, DD/MM/AAAA (also for a date-time: its time of day is no part
// of it); a number as its plain text, a point before the decimals and no trailing zeros
// ("200.5", "100"): PostgreSQL writes a NUMERIC(15,2) with its scale ("100.00") and SQLite a REAL
// with ".0", and neither would compare a number with a text at all.
QString textoDoCampo(const QString &coluna, db::TipoCampo tipo)
{
    if (ehData(tipo)) {
        // ISO on both: SQLite stores it so, PostgreSQL's sessions run with DateStyle ISO
        const QString iso = QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(coluna);
        return QStringLiteral("SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4)").arg(iso);
    }
    if (ehNumero(tipo)) {
        const QString texto = QStringLiteral("CAST(%1 AS VARCHAR(40))").arg(coluna);
        return QStringLiteral("CASE WHEN %1 LIKE '%.%' THEN RTRIM(RTRIM(%1, '0'), '.') ELSE %1 END").arg(texto);
    }
    return coluna;
}

} // namespace

QStringList OperadoresFiltro()
{
    QStringList r;
    for (const Operador &o : kOperadores)
        r << QLatin1String(o.nome);
    return r;
}

FiltroMontado MontaFiltro(const QStringList &sql, const QList<CriterioFiltro> &criterios,
                          const QList<QPair<QString, db::TipoCampo>> &campos)
{
    QStringList linhas = sql;
    QStringList ordem;
    const int marcaOrdem = ultimaLinhaCom(linhas, QStringLiteral("/* Clausula ORDER BY */"));
    if (marcaOrdem >= 0) {
        ordem = linhas.mid(marcaOrdem);
        linhas = linhas.mid(0, marcaOrdem);
    }
    const int marcaWhere = ultimaLinhaCom(linhas, QStringLiteral("/* Clausula WHERE */"));
    if (marcaWhere >= 0)
        linhas = linhas.mid(0, marcaWhere);

    FiltroMontado r;
    auto parametro = [&](const QVariant &valor) {
        const QString nome = QStringLiteral("FILTRO_%1").arg(r.parametros.size() + 1);
        r.parametros.append({nome, valor});
        return QLatin1Char(':') + nome;
    };
    for (int i = 0; i < criterios.size(); ++i) {
        const CriterioFiltro &c = criterios[i];
        const auto campo = std::find_if(campos.begin(), campos.end(), [&](const auto &f) {
            return f.first.compare(c.campo.trimmed(), Qt::CaseInsensitive) == 0;
        });
        const auto op = std::find_if(std::begin(kOperadores), std::end(kOperadores),
                                     [&](const Operador &o) { return c.operador == QLatin1String(o.nome); });
        if (campo == campos.end() || op == std::end(kOperadores))
            throw EFiltroInvalido(erroCriterio());
        const db::TipoCampo tipo = campo->second;
        const QString coluna =
            QLatin1Char('"') + QString(campo->first).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        const bool padrao = QLatin1String(op->sql) == QLatin1String("LIKE");
        QString condicao;
        if (padrao) {
            QString v1 = c.valor1.trimmed();
            // the decimal comma the clerk types, in a number written with a point
            if (ehNumero(tipo))
                v1.replace(QLatin1Char(','), QLatin1Char('.'));
            if (c.operador == QLatin1String("INICIADO"))
                v1 += QLatin1Char('%');
            else if (c.operador == QLatin1String("FINALIZADO"))
                v1.prepend(QLatin1Char('%'));
            else
                v1 = QLatin1Char('%') + v1 + QLatin1Char('%');
            condicao = textoDoCampo(coluna, tipo) + QStringLiteral(" LIKE ") + parametro(v1);
        } else if (c.operador == QLatin1String("NULO")) {
            condicao = coluna + QStringLiteral(" IS NULL");
        } else if (ehData(tipo)) {
            // A day is the range [day, next day): a column that holds a time of day is still on
            // that day, on both servers, with the bound dates compared as the column's type.
            auto data = [&](const QString &texto) { return valorTipado(texto.trimmed(), tipo).toDate(); };
            // from the first day's start to the last day's end
            auto entre = [&](const QDate &de, const QDate &ate) {
                return QStringLiteral("%1 >= %2 AND %1 < %3").arg(coluna, parametro(de), parametro(ate.addDays(1)));
            };
            const QString &o = c.operador;
            if (o == QLatin1String("DENTRO")) {
                QStringList dias;
                for (const QString &item : c.valor1.split(QLatin1Char(','))) {
                    const QDate d = data(item);
                    dias << entre(d, d);
                }
                condicao = QLatin1Char('(') + dias.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            } else if (o == QLatin1String("ENTRE")) {
                condicao = QLatin1Char('(') + entre(data(c.valor1), data(c.valor2)) + QLatin1Char(')');
            } else if (o == QLatin1String("IGUAL")) {
                const QDate d = data(c.valor1);
                condicao = QLatin1Char('(') + entre(d, d) + QLatin1Char(')');
            } else if (o == QLatin1String("DIFERENTE")) {
                const QDate d = data(c.valor1);
                condicao = QStringLiteral("(%1 < %2 OR %1 >= %3)").arg(coluna, parametro(d), parametro(d.addDays(1)));
            } else {
                const QDate d = data(c.valor1);
                const bool depois = o == QLatin1String("MAIOR") || o == QLatin1String("MENOR IGUAL");
                const QString limite = parametro(depois ? d.addDays(1) : d);
                const bool acima = o == QLatin1String("MAIOR") || o == QLatin1String("MAIOR IGUAL");
                condicao = coluna + (acima ? QStringLiteral(" >= ") : QStringLiteral(" < ")) + limite;
            }
        } else if (c.operador == QLatin1String("DENTRO")) {
            QStringList itens;
            for (const QString &item : c.valor1.split(QLatin1Char(',')))
                itens << parametro(valorTipado(item.trimmed(), tipo));
            condicao = coluna + QStringLiteral(" IN (") + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else {
            condicao = coluna + QLatin1Char(' ') + QLatin1String(op->sql) + QLatin1Char(' ') +
                       parametro(valorTipado(c.valor1.trimmed(), tipo));
            if (c.operador == QLatin1String("ENTRE"))
                condicao += QStringLiteral(" AND ") + parametro(valorTipado(c.valor2.trimmed(), tipo));
        }
        if (i == 0)
            linhas << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ");
        const QString conector = i == 0 ? QString() : (c.conector == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND"));
        linhas << conector + QStringLiteral("  ") + condicao;
    }
    r.sqlTeste = linhas;
    r.sqlTeste << (criterios.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    r.sql = linhas + ordem;
    return r;
}

void AplicaFiltro(db::Query &lista, const QList<CriterioFiltro> &criterios)
{
    QList<QPair<QString, db::TipoCampo>> campos;
    for (int i = 0; i < lista.FieldCount(); ++i)
        campos.append({lista.Fields(i).FieldName, lista.Fields(i).DataType});
    QList<QVariant> valores;
    for (const db::Parametro &p : lista.Params())
        valores << p.Value();

    const FiltroMontado f = MontaFiltro(lista.SQL, criterios, campos);
    auto liga = [&](db::Query &q) {
        QList<db::Parametro> &params = q.Params();
        for (int i = 0; i < params.size() && i < valores.size(); ++i)
            params[i].setValue(valores[i]);
        for (const auto &[nome, valor] : f.parametros)
            q.ParamByName(nome).setValue(valor);
    };
    db::Query teste(lista.connection());
    teste.SQL = f.sqlTeste;
    liga(teste);
    try {
        teste.Open();
        teste.Close();
    } catch (const ESemConexao &) {
        throw;   // the criteria were never tried
    } catch (const EDatabaseError &) {
        throw EFiltroInvalido(erroCriterio());
    }
    lista.Close();
    lista.SQL = f.sql;
    liga(lista);
    lista.Open();
}

} // namespace kalve
