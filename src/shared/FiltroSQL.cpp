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
        const QString nome = QString(campo->first).replace(QLatin1Char('"'), QStringLiteral("\"\""));
        QString valor;
        if (c.operador == QLatin1String("DENTRO")) {
            QStringList itens;
            for (const QString &item : c.valor1.split(QLatin1Char(',')))
                itens << parametro(valorTipado(item.trimmed(), tipo));
            valor = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (c.operador != QLatin1String("NULO")) {
            QString v1 = c.valor1.trimmed();
            if (c.operador == QLatin1String("INICIADO"))
                v1 += QLatin1Char('%');
            else if (c.operador == QLatin1String("FINALIZADO"))
                v1.prepend(QLatin1Char('%'));
            else if (c.operador == QLatin1String("CONTENDO"))
                v1 = QLatin1Char('%') + v1 + QLatin1Char('%');
            // a pattern is text whatever the field holds
            const bool padrao = QLatin1String(op->sql) == QLatin1String("LIKE");
            valor = parametro(padrao ? QVariant(v1) : valorTipado(v1, tipo));
            if (c.operador == QLatin1String("ENTRE"))
                valor += QStringLiteral(" AND ") + parametro(valorTipado(c.valor2.trimmed(), tipo));
        }
        if (i == 0)
            linhas << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ");
        const QString conector = i == 0 ? QString() : (c.conector == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND"));
        QString linha = conector + QStringLiteral("  \"") + nome + QStringLiteral("\" ") + QLatin1String(op->sql);
        if (!valor.isEmpty())
            linha += QLatin1Char(' ') + valor;
        linhas << linha;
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
    } catch (const EDatabaseError &) {
        throw EFiltroInvalido(erroCriterio());
    }
    lista.Close();
    lista.SQL = f.sql;
    liga(lista);
    lista.Open();
}

} // namespace kalve
