#include "SqlPesquisa.h"

namespace kalve::pesquisa {

QString entreAspas(const QString &nome)
{
    QString n = nome;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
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
    if (ordemAntiga != colunaEntreAspas) {
        const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
        novo += QStringLiteral(" order by ") + colunaEntreAspas;
        novo += texto.contains(QStringLiteral(" order by ") + colunaEntreAspas + ascendente)
                    ? QStringLiteral(" DESC /* ORDER DESC */")
                    : ascendente;
    }
    return novo;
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
    if (o >= 0)
        linhas.remove(o, linhas.size() - o);
    linhas << marcaOrderBy << linhaOrdem;
}

} // namespace kalve::pesquisa
