/*
 * Builds and edits the SQL text behind the lookup dialogs. ordenaPorColuna works on a free
 * statement and finds its clauses by searching the text. The other path keeps the statement as a
 * list of lines: montaInstrucao wraps it and places two marker comments, and trocaCondicao and
 * trocaOrdem later replace the lines at those markers. predicado supplies the condition's operator
 * and value, and ligaValorBusca binds that value with a type that suits the column.
 */
#include "SqlPesquisa.h"

#include "db/Decimal.h"
#include "db/Erros.h"
#include "db/Query.h"

namespace kalve::pesquisa {

QString entreAspas(const QString &nome)
{
    QString n = nome;
    // Doubling keeps a quote inside the name from ending the identifier: a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

PredicadoBusca predicado(const QString &operador, const QString &valor, const QString &parametro)
{
    // The value travels as a bound parameter rather than inside quotes in the text, so that
    // nothing the user types can change the statement.
    const QString v = valor.trimmed();
    const QString p = QLatin1Char(':') + parametro;
    // With " ana " the value is %ana%. An empty input gives %%, which matches every text that is
    // not Null.
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + p, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v};
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    if (!comparacoes.contains(operador))
        throw Exception(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
    return {operador + QLatin1Char(' ') + p, v};
}

bool ehLike(const QString &operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

bool ehTexto(db::TipoCampo t)
{
    // An unknown type counts as text, so it is searched without a cast.
    return t == db::TipoCampo::Texto || t == db::TipoCampo::Memo || t == db::TipoCampo::Desconhecido;
}

QString colunaNaBusca(const QString &colunaEntreAspas, db::TipoCampo tipo, bool like)
{
    if (!ehTexto(tipo) && like)
        return QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(colunaEntreAspas);
    return colunaEntreAspas;
}

void ligaValorBusca(db::Parametro &p, const QString &valor, db::TipoCampo tipo, bool like)
{
    // Bound as text first, so that each early return and a failed conversion below leave a usable
    // value.
    p.setAsString(valor);
    const bool numero = tipo == db::TipoCampo::Inteiro || tipo == db::TipoCampo::Decimal || tipo == db::TipoCampo::Real;
    const bool data = tipo == db::TipoCampo::Data || tipo == db::TipoCampo::DataHora;
    if (like || !(numero || data))
        return;
    try {
        // Integer and real columns also go through Decimal, so that a fraction can be compared
        // with an integer column.
        const QVariant v = db::converteParaTipo(valor, numero ? db::TipoCampo::Decimal : tipo);
        if (numero)
            p.setAsDecimal(v.value<Decimal>());
        else if (tipo == db::TipoCampo::Data)
            p.setAsDate(v.toDate());
        else
            p.setAsDateTime(v.toDateTime());
    } catch (const Exception &) {
        // not a number or a date: the text goes as typed
    }
}

QString ordenaPorColuna(const QString &texto, const QString &colunaEntreAspas)
{
    // Lowered one character at a time, so that positions in it are positions in the text.
    QString baixo = texto;
    for (QChar &c : baixo)
        c = c.toLower();
    const QString where = QStringLiteral("where");
    const QString orderBy = QStringLiteral("order by");
    const qsizetype pw = baixo.indexOf(where);
    const qsizetype po = baixo.indexOf(orderBy);

    QString base;
    if (pw >= 0)
        base = texto.left(pw);
    else if (po >= 0)
        base = texto.left(po);
    else
        base = texto;

    QString condicao;
    if (pw >= 0) {
        // The extra 1 skips the blank after the keyword. In "select * from t where a=1" the
        // keyword is at 16, so the condition starts at 22.
        const qsizetype inicio = pw + where.size() + 1;
        const qsizetype fim = po >= 0 ? po : texto.size();
        if (inicio < fim)
            condicao = texto.mid(inicio, fim - inicio);
    }
    QString ordemAntiga;
    if (po >= 0 && po + orderBy.size() + 1 < texto.size())
        ordemAntiga = texto.mid(po + orderBy.size() + 1);

    QString novo = base;
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    // Repeated clicks on "N" alternate: the first writes the ASC form, the next finds it and
    // writes DESC, and the one after finds no ASC form and starts again. A statement ending in
    // just order by "N" loses its order instead.
    if (ordemAntiga != colunaEntreAspas) {
        // Null where PostgreSQL puts it by default (last ascending, first descending) on SQLite too.
        const QString ascendente = QStringLiteral(" ASC NULLS LAST /* ORDER ASC */");
        novo += QStringLiteral(" order by ") + colunaEntreAspas;
        // Recognises only the exact text written here, comment included; an ascending order
        // spelled differently by the caller is first rewritten to this form.
        novo += texto.contains(QStringLiteral(" order by ") + colunaEntreAspas + ascendente)
                    ? QStringLiteral(" DESC NULLS FIRST /* ORDER DESC */")
                    : ascendente;
    }
    return novo;
}

QString linhaOrdem(const QString &coluna)
{
    // SQLite alone would put Null first.
    return QStringLiteral("ORDER BY ") + entreAspas(coluna) + QStringLiteral(" NULLS LAST");
}

QStringList montaInstrucao(const QString &instrucao, const QString &linhaOrdem)
{
    // PostgreSQL wants an alias on a sub-select in FROM; PESQ is ours.
    QStringList l{QStringLiteral("SELECT * FROM ("), instrucao, QStringLiteral(") PESQ"), marcaWhere, marcaOrderBy};
    if (!linhaOrdem.isEmpty())
        l << linhaOrdem;
    return l;
}

namespace {
qsizetype ultimaLinhaCom(const QStringList &linhas, const QString &marca)
{
    // Searches from the end because the wrapper's markers come after the caller's statement, which
    // might contain the same text.
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca))
            return i;
    return -1;
}
} // namespace

void trocaCondicao(QStringList &linhas, const QString &condicao)
{
    qsizetype w = ultimaLinhaCom(linhas, marcaWhere);
    const qsizetype o = ultimaLinhaCom(linhas, marcaOrderBy);
    if (w >= 0 && o > w)
        linhas.remove(w, o - w);
    else if (w < 0)
        w = o >= 0 ? o : linhas.size();
    linhas.insert(w, marcaWhere);
    linhas.insert(w + 1, condicao);
}

void trocaOrdem(QStringList &linhas, const QString &linhaOrdem)
{
    const qsizetype o = ultimaLinhaCom(linhas, marcaOrderBy);
    // Cuts from the marker to the end, so only one order line remains; the condition stands before
    // it and survives.
    if (o >= 0)
        linhas.remove(o, linhas.size() - o);
    linhas << marcaOrderBy << linhaOrdem;
}

} // namespace kalve::pesquisa
