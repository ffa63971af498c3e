/*
 * Lets the user filter and sort the result of any statement by its own columns. abre wraps the
 * statement, opens it, records the column types, fills the lists and shows the dialog modally;
 * while it is shown, pesquisa replaces the condition and DBGrid1TitleClick the order. Both edit
 * the SQL lines held by the one shared query, so a new search keeps the chosen order and a title
 * click keeps the condition. A derived class must call defineBusca before abre, which uses the
 * button and the action unchecked.
 */
#include "C_PesquisaPorColuna.h"
#include "SqlPesquisa.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "shared/Sessao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

namespace kalve {

PesquisaPorColuna::PesquisaPorColuna(const QStringList &operadores, QWidget *parent)
    : PesquisaBase(parent), m_operadores(operadores)
{
    auto *g = new QGridLayout(Panel1);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox1->setMinimumContentsLength(14);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator is stored twice because retraduz overwrites the text only; the data stays as
    // the key that pesquisa passes on.
    for (const QString &op : m_operadores)
        ComboBox2->addItem(op, op);
    g->addWidget(ComboBox1, 0, 0);
    g->addWidget(ComboBox2, 0, 1);
    g->addWidget(Word_Search, 0, 2);
    g->setColumnStretch(2, 1);

    // The radio buttons get a parent of their own, which makes Qt treat them as one exclusive
    // group.
    auto *caixa = new QWidget(Panel1);
    caixa->setObjectName(QStringLiteral("Panel_Caixa"));
    auto *h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    RadioMaiuscula = new QRadioButton(caixa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(caixa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(caixa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    h->addWidget(RadioMaiuscula);
    h->addWidget(RadioMinuscula);
    h->addWidget(RadioIdentico);
    h->addStretch();
    g->addWidget(caixa, 1, 0, 1, 3);
}

void PesquisaPorColuna::defineBusca(QToolButton *botao, QAction *itemDoPainel)
{
    m_botao = botao;
    m_itemDoPainel = itemDoPainel;
    defineBotaoBusca(botao);
}

void PesquisaPorColuna::retraduz()
{
    PesquisaBase::retraduz();
    RadioMaiuscula->setText(QCoreApplication::translate("TF_PesquisaGlobal2", "&Maiúsculas"));
    RadioMinuscula->setText(QCoreApplication::translate("TF_PesquisaGlobal2", "Mi&núsculas"));
    RadioIdentico->setText(QCoreApplication::translate("TF_PesquisaGlobal2", "&Idêntico"));
    // Translates from the data and not from the text shown, so the language can change repeatedly.
    // A symbol such as "=" without a translation comes back as it is.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, QCoreApplication::translate("TF_PesquisaGlobal2",
                                                              ComboBox2->itemData(i).toString().toUtf8().constData()));
}

PredicadoBusca PesquisaPorColuna::Predicado(const QString &operador, const QString &valor) const
{
    PredicadoBusca p = pesquisa::predicado(operador, valor, pesquisa::parametroBusca);
    p.texto += QLatin1Char(' ');
    return p;
}

QString PesquisaPorColuna::nomeNoResultado(const QString &instrucao, const QString &nome)
{
    // PostgreSQL reports an unquoted alias in lower case; the order line must name the column
    // exactly as the result does, whatever case the caller wrote.
    db::Query q(Data_Base());
    // The false condition yields the column names without fetching rows. It can follow the markers
    // because they are plain SQL comments, and a separate query leaves the dialog's own untouched.
    q.SQL = pesquisa::montaInstrucao(instrucao);
    q.SQL << QStringLiteral("WHERE 1 = 0");
    try {
        q.Open();
    } catch (const Exception &) {
        return nome;   // the real opening reports the server's error
    }
    for (const QString &campo : q.FieldNames())
        if (campo.compare(nome, Qt::CaseInsensitive) == 0)
            return campo;
    return nome;
}

bool PesquisaPorColuna::abre(const QString &statement, int ResultField, QVariant &result, const QString &OrderField,
                             TEstiloPesquisa Style, int DefaultOperator, int DefaultField)
{
    db::Query &q = Query();
    // Closes the query on every way out, also when an opening throws. The chosen value is read
    // before this runs, while the row is still there.
    struct Fecha {
        db::Query &q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    setResult(QDialog::Rejected);
    result = QVariant();
    m_estilo = Style;

    q.Close();
    QString ordem;
    // The order line quotes the name, which makes its case count. If the caller asks for "Nome"
    // and the result has "nome", the line becomes ORDER BY "nome" NULLS LAST.
    if (!OrderField.trimmed().isEmpty())
        ordem = pesquisa::linhaOrdem(nomeNoResultado(statement, OrderField.trimmed()));
    q.SQL = pesquisa::montaInstrucao(statement, ordem);
    q.Open();
    m_tipos.clear();
    for (int i = 0; i < q.FieldCount(); ++i)
        m_tipos.insert(q.Fields(i).FieldName, q.Fields(i).DataType);

    const bool busca = Style == pgWordSearch;
    m_botao->setVisible(busca);
    reposicionaBotoes();
    Panel1->setVisible(busca);
    Pesquisar1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    m_itemDoPainel->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        ComboBox1->addItems(q.FieldNames());
        // Turns the 1-based position into an index: with five columns, 3 selects index 2, while 0
        // or 9 falls back to the first column.
        ComboBox1->setCurrentIndex(DefaultField >= 1 && DefaultField <= ComboBox1->count() ? DefaultField - 1 : 0);
        ComboBox2->setCurrentIndex(DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count() ? DefaultOperator - 1
                                                                                                 : 0);
        // Comes after the defaults, so the caller's positions refer to the full column list even
        // if a derived class removes entries.
        ajustaColunas();
    }

    // Searches and title clicks happen inside this call, so the value below is read from whatever
    // result the query holds at the end.
    const bool ok = mostraModal(this) == QDialog::Accepted;
    if (ok)
        result = valorDaColuna(ResultField);
    return ok;
}

void PesquisaPorColuna::showEvent(QShowEvent *ev)
{
    PesquisaBase::showEvent(ev);
    // Spontaneous events come from the window system, for instance when a minimized window
    // returns; the focus then stays where the user left it.
    if (ev->spontaneous())
        return;
    if (m_estilo == pgWordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void PesquisaPorColuna::pesquisa()
{
    const QString coluna = ComboBox1->currentText();
    if (coluna.isEmpty())
        return;
    // The data holds the untranslated operator, which is what the SQL functions compare with.
    const QString operador = ComboBox2->currentData().toString();
    // A column without a recorded type is searched as text.
    const db::TipoCampo tipo = m_tipos.value(coluna, db::TipoCampo::Texto);
    const bool texto = pesquisa::ehTexto(tipo);
    const bool like = pesquisa::ehLike(operador);

    // Upper and Lower take text on PostgreSQL, so a number or a date is searched by LIKE as
    // text and compared by the other operators as what it is; the case choice is for text.
    QString expressao = pesquisa::colunaNaBusca(pesquisa::entreAspas(coluna), tipo, like);
    QString valor = Word_Search->text();
    // Column and value change case together, otherwise they could not match. With "Contendo",
    // upper case and "silva " on NOME the condition is Upper("NOME") LIKE :kalve_busca with
    // %SILVA%; with "=" and 42 on an integer ID it is "ID" = :kalve_busca without any case
    // function.
    if (texto || like) {
        if (RadioMaiuscula->isChecked()) {
            expressao = QStringLiteral("Upper(%1)").arg(expressao);
            valor = valor.toUpper();
        } else if (RadioMinuscula->isChecked()) {
            expressao = QStringLiteral("Lower(%1)").arg(expressao);
            valor = valor.toLower();
        }
    }
    const PredicadoBusca p = Predicado(operador, valor);

    db::Query &q = Query();
    q.Close();
    QStringList sql = q.SQL;
    // Replaces the previous condition instead of adding to it, and leaves the order lines in
    // place.
    pesquisa::trocaCondicao(sql, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + p.texto);
    q.SQL = sql;
    // The wrapped statement gains this parameter with its first condition, so the value is bound
    // only after the new text is set.
    pesquisa::ligaValorBusca(q.ParamByName(pesquisa::parametroBusca), p.valor, tipo, like);
    q.Open();
}

void PesquisaPorColuna::DBGrid1TitleClick(int coluna)
{
    db::Query &q = Query();
    if (!q.Active() || coluna < 0 || coluna >= q.FieldCount())
        return;
    // Built before the query is closed, while its fields describe the result. Each click sorts
    // ascending; a second click on the same title does not reverse the order.
    const QString linha = pesquisa::linhaOrdem(q.Fields(coluna).FieldName);
    q.Close();
    QStringList sql = q.SQL;
    pesquisa::trocaOrdem(sql, linha);
    q.SQL = sql;
    q.Open();
}

} // namespace kalve
