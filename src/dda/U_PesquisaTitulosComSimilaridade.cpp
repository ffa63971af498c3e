/*
 * Shows two lists of titles, each fed by a statement the caller puts in its query before the
 * dialog appears, and hands back the key of the chosen row in Result. Each showing runs FormShow,
 * which remembers the caller's statements, reopens both lists in key order and notes their column
 * types. A search rebuilds both statements from the remembered texts, so a new search replaces the
 * last one instead of piling up on it. confirma and cancela set Result just before they close the
 * dialog.
 */
#include "U_PesquisaTitulosComSimilaridade.h"

#include "db/Query.h"
#include "framework/Controles.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/pesquisa/SqlPesquisa.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

// Must stay equal to the context written in the QT_TRANSLATE_NOOP entries below, or tr_ finds no
// translation for them.
const char *const kContexto = "TF_PesquisaTitulosComSimilaridade";
QString tr_(const char *s) { return QCoreApplication::translate(kContexto, s); }

// QT_TRANSLATE_NOOP only marks a text for translation and yields it unchanged. The combo keeps
// these source words as item data, and B_LocalizaClick passes that data to Predicado, so the
// search does not depend on the user's language.
const char *const kOperadores[] = {QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Iniciado"),
                                   QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Finalizado"),
                                   QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Contendo"),
                                   "=", "<", "<=", ">", ">=", "<>"};

// The columns of the caller's statements; a caption is the column's name in the user's language.
const char *const kColunas[] = {QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Chave Título"),
                                QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "N° Titulo"),
                                QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Valor"),
                                QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Valor Aberto"),
                                QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Razão Social Fornecedor"),
                                QT_TRANSLATE_NOOP("TF_PesquisaTitulosComSimilaridade", "Nome Fantasia Fornecedor")};

// Builds the columns anew at each call because the captions are translated here; retraduz calls it
// again after a language change.
QList<ColunaGrade> colunasDosTitulos()
{
    // Widths go by position with kColunas: a column added there needs a width here and a higher
    // loop limit.
    const int larguras[] = {90, 100, 110, 110, 240, 240};
    QList<ColunaGrade> r;
    for (int i = 0; i < 6; ++i) {
        ColunaGrade c;
        // campo keeps the untranslated name, which is the field's name in the result; only legenda
        // follows the language.
        c.campo = QString::fromUtf8(kColunas[i]);
        c.legenda = tr_(kColunas[i]);
        c.largura = larguras[i];
        // Positions 2 and 3 are the two amounts, "Valor" and "Valor Aberto".
        if (i == 2 || i == 3) {
            c.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
            c.formato = QStringLiteral(",0.00;-,0.00");
        }
        r << c;
    }
    return r;
}

// What a column of the result holds, from the statement as the caller gave it.
QHash<QString, db::TipoCampo> tiposDasColunas(db::Query &q)
{
    // Keyed by field name, so a column is found by the name that ComboBox1 keeps as item data. The
    // query has to be open with the caller's columns when this runs.
    QHash<QString, db::TipoCampo> r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName, q.Fields(i).DataType);
    return r;
}

} // namespace

TF_PesquisaTitulosComSimilaridade::TF_PesquisaTitulosComSimilaridade(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaTitulosComSimilaridade"));
    resize(900, 560);
    B_Sair->setProperty("tag", 1);
    b_detalhe->setProperty("tag", 2);
    B_Localiza->setProperty("tag", 3);
    Divisor1->setProperty("tag", 0);
    Divisor1->hide();
    b_imprime->hide();
    b_grafico->hide();

    Q_Correspondentes = new db::Query(Data_Base(), this);
    Q_Correspondentes->Name = QStringLiteral("Q_Correspondentes");
    Q_Similares = new db::Query(Data_Base(), this);
    Q_Similares->Name = QStringLiteral("Q_Similares");

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    Panel1 = new QWidget(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *busca = new QHBoxLayout(Panel1);
    busca->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const char *op : kOperadores)
        ComboBox2->addItem(tr_(op), QString::fromUtf8(op));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RadioMaiuscula);
    grupo->addButton(RadioMinuscula);
    // Choosing upper or lower case sends the focus back to the search box, so the user can go on
    // typing.
    connect(grupo, &QButtonGroup::buttonClicked, this, [this] { Word_Search->setFocus(); });
    busca->addWidget(ComboBox1, 2);
    busca->addWidget(ComboBox2, 1);
    busca->addWidget(Word_Search, 3);
    busca->addWidget(RadioMaiuscula);
    busca->addWidget(RadioMinuscula);
    layout->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Vertical, corpo());
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Builds one titled box with its grid and stores both in the members passed by reference. The
    // two lists differ only in names and query.
    auto grade = [this](QGroupBox *&caixa, Grade *&g, const char *nomeCaixa, const char *nomeGrade, db::Query *q) {
        caixa = new QGroupBox(Splitter1);
        caixa->setObjectName(QString::fromLatin1(nomeCaixa));
        auto *l = new QVBoxLayout(caixa);
        g = new Grade(caixa);
        g->setObjectName(QString::fromLatin1(nomeGrade));
        g->setColunas(colunasDosTitulos());
        g->setDataset(q);
        l->addWidget(g);
        // g is a reference parameter that ends with this call, so the double-click handler
        // captures a plain copy of the pointer.
        Grade *gg = g;
        connect(g->visao(), &QAbstractItemView::doubleClicked, this,
                [this, gg](const QModelIndex &) { guarda(this, [&] { confirma(gg); }); });
    };
    grade(GroupBox1, grd_Correspondente, "GroupBox1", "grd_Correspondente", Q_Correspondentes);
    grade(GroupBox2, grd_Similares, "GroupBox2", "grd_Similares", Q_Similares);
    layout->addWidget(Splitter1, 1);

    // B_Sair is the OK of this dialog and b_detalhe its Cancel.
    disconnect(B_Sair, &QToolButton::clicked, nullptr, nullptr);
    // A null grid tells confirma to work out from the focus which list is meant; a double click
    // names its grid instead.
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { confirma(nullptr); });
    conecta(b_detalhe, &QToolButton::clicked, this, [this](bool) { cancela(); });
    // Esc leaves without a choice: with B_Sair turned into OK it would otherwise confirm a title.
    disconnect(Sair1, &QAction::triggered, nullptr, nullptr);
    // Goes through the button's click, so Esc and Cancel share one path into cancela.
    connect(Sair1, &QAction::triggered, b_detalhe, [this] { b_detalhe->click(); });
    retraduz();
}

TF_PesquisaTitulosComSimilaridade::~TF_PesquisaTitulosComSimilaridade() = default;

void TF_PesquisaTitulosComSimilaridade::retraduz()
{
    TF_Consult_Form5::retraduz();
    // The controls start as null, so a call that comes before the constructor has built them must
    // stop here.
    if (!Word_Search)
        return;
    setWindowTitle(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "Pesquisa"));
    B_Sair->setText(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "&OK"));
    b_detalhe->setText(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "&Cancela"));
    B_Localiza->setText(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "&Localizar"));
    RadioMaiuscula->setText(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "&Maiúsculas"));
    RadioMinuscula->setText(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", "Mi&núsculas"));
    GroupBox1->setTitle(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", " Correspondentes "));
    GroupBox2->setTitle(QCoreApplication::translate("TF_PesquisaTitulosComSimilaridade", " Similares "));
    // Each text is translated again from the item data, not from the text shown, so switching
    // languages repeatedly still starts from the source word.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, tr_(ComboBox2->itemData(i).toString().toUtf8().constData()));
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemText(i, tr_(ComboBox1->itemData(i).toString().toUtf8().constData()));
    for (Grade *g : {grd_Correspondente, grd_Similares})
        g->setColunas(colunasDosTitulos());
    // Widths follow the new captions: a hint of 70 gives 78, a hint of 40 gives the minimum of 60.
    for (QToolButton *b : {B_Sair, b_detalhe, B_Localiza})
        b->resize(qMax(b->sizeHint().width() + 8, 60), 26);
}

void TF_PesquisaTitulosComSimilaridade::showEvent(QShowEvent *ev)
{
    TF_Consult_Form5::showEvent(ev);
    // Runs at every showing, not just the first, because the caller may have put new statements in
    // the queries since.
    guarda(this, [this] { FormShow(); });
}

void TF_PesquisaTitulosComSimilaridade::FormShow()
{
    OrganizaBotoes(ToolBar1);
    // A statement the dialog itself wrapped on an earlier showing is not the caller's.
    if (Q_Correspondentes->SQL != m_aplicadoCorrespondentes)
        SQL_Correspondentes_Original = Q_Correspondentes->SQL;
    // Each list is tested on its own, since the caller may replace just one statement. On a second
    // showing with nothing changed, SQL still equals the wrapped text and the remembered original
    // stays; taking it over would nest the wrapper and keep an old search condition.
    if (Q_Similares->SQL != m_aplicadoSimilares)
        SQL_Similares_Original = Q_Similares->SQL;
    B_Localiza->show();
    Panel1->show();
    ComboBox1->clear();
    // The combo is cleared and refilled at each showing. ROWID is left out of the columns offered,
    // and the item data holds the real field name beside the translated caption.
    for (const QString &campo : Q_Correspondentes->FieldNames())
        if (campo.toUpper() != QLatin1String("ROWID"))
            ComboBox1->addItem(tr_(campo.toUtf8().constData()), campo);
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // Found by item data, so the default operator is selected in any language.
    ComboBox2->setCurrentIndex(ComboBox2->findData(QStringLiteral("Contendo")));
    // the grids list the titles by key, whatever order the server gives
    reabre(*Q_Correspondentes, SQL_Correspondentes_Original, QString(), {});
    reabre(*Q_Similares, SQL_Similares_Original, QString(), {});
    // Taken while both lists are open without a search condition. B_LocalizaClick needs the types
    // later to write the comparison and bind its value.
    m_tiposCorrespondentes = tiposDasColunas(*Q_Correspondentes);
    m_tiposSimilares = tiposDasColunas(*Q_Similares);
    Word_Search->setFocus();
    Word_Search->selectAll();
}

// Pairs the comparison text with the value to bind. The leading space lets the text follow a
// column name directly, and the parameter name must match the one reabre looks up.
TF_PesquisaTitulosComSimilaridade::Condicao TF_PesquisaTitulosComSimilaridade::Predicado(const QString &operador,
                                                                                           const QString &valor)
{
    const pesquisa::PredicadoBusca p = pesquisa::predicado(operador, valor, QStringLiteral("PESQUISA_VALOR"));
    return {QLatin1Char(' ') + p.texto, p.valor};
}

// Wraps the caller's statement in an outer SELECT that sorts by key. A condition goes inside the
// parentheses, right after the caller's text, and starts with AND, so that text must end where a
// WHERE clause can be continued. With no condition ligaValor is not called, which is why callers
// may pass an empty function.
void TF_PesquisaTitulosComSimilaridade::reabre(db::Query &q, const QStringList &original, const QString &condicao,
                                               const std::function<void(db::Parametro &)> &ligaValor)
{
    q.Close();
    QStringList sql;
    sql << QStringLiteral("SELECT * FROM (") << original;
    if (!condicao.isEmpty())
        sql << condicao;
    sql << QStringLiteral(") TITULOS ORDER BY \"Chave Título\"");
    // The same text goes to the query and to the matching m_aplicado member; FormShow compares the
    // two to recognise its own wrapper.
    q.SQL = sql;
    (&q == Q_Correspondentes ? m_aplicadoCorrespondentes : m_aplicadoSimilares) = sql;
    if (!condicao.isEmpty())
        ligaValor(q.ParamByName(QStringLiteral("PESQUISA_VALOR")));
    // Opened last: the parameter exists only once the new SQL is set, and it needs its value
    // before the statement runs.
    q.Open();
}

void TF_PesquisaTitulosComSimilaridade::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    const QString texto = Word_Search->text().trimmed();
    // A blank search, or no column to search in, brings back both full lists.
    if (texto.isEmpty() || ComboBox1->currentIndex() < 0) {
        reabre(*Q_Correspondentes, SQL_Correspondentes_Original, QString(), {});
        reabre(*Q_Similares, SQL_Similares_Original, QString(), {});
        return;
    }
    const QString valor = RadioMaiuscula->isChecked() ? texto.toUpper() : texto.toLower();
    const QString operador = ComboBox2->currentData().toString();
    const Condicao c = Predicado(operador, valor);
    const bool like = pesquisa::ehLike(operador);
    // Column names come from the result's own columns; the user's text is only ever a bound value,
    // typed as the column (a number compared as a number, searched with LIKE as its text).
    const QString campo = ComboBox1->currentData().toString();
    // Narrows one list, starting from the caller's original statement. Each list uses its own type
    // for the column, and a column missing from the type map is treated as text.
    auto estreita = [&](db::Query &q, const QStringList &original, const QHash<QString, db::TipoCampo> &tipos) {
        const db::TipoCampo tipo = tipos.value(campo, db::TipoCampo::Texto);
        const QString linha = QStringLiteral(" AND ") + pesquisa::colunaNaBusca(pesquisa::entreAspas(campo), tipo, like) + c.texto;
        reabre(q, original, linha, [&](db::Parametro &p) { pesquisa::ligaValorBusca(p, c.valor, tipo, like); });
    };
    estreita(*Q_Correspondentes, SQL_Correspondentes_Original, m_tiposCorrespondentes);
    estreita(*Q_Similares, SQL_Similares_Original, m_tiposSimilares);
}

bool TF_PesquisaTitulosComSimilaridade::trataEnter(QWidget *foco)
{
    // Enter in the search box searches, as in the lookup dialogs, and the box keeps the focus
    // for the next word.
    if (foco == Word_Search) {
        B_LocalizaClick();
        Word_Search->setFocus();
        return true;
    }
    return TF_Consult_Form5::trataEnter(foco);
}

// Takes the key from the current row of one list and closes with Accepted. origem is the
// double-clicked grid, or null when OK was pressed.
void TF_PesquisaTitulosComSimilaridade::confirma(Grade *origem)
{
    Grade *g = origem;
    if (!g) {
        // The focus may sit on a child of the grid, hence the ancestor test. Any focus outside the
        // first grid, the search box included, selects the second list.
        QWidget *foco = focusWidget();
        g = (foco && (foco == grd_Correspondente || grd_Correspondente->isAncestorOf(foco))) ? grd_Correspondente
                                                                                           : grd_Similares;
    }
    db::Query *q = g->dataset();
    if (q && q->Active() && !q->IsEmpty())
        Result = q->FieldByName(QStringLiteral("Chave Título")).Value();
    else
        Result = 0;   // the caller's title check refuses it with its own message
    done(QDialog::Accepted);
}

void TF_PesquisaTitulosComSimilaridade::cancela()
{
    // A null Result, unlike the 0 that confirma gives for an empty list, marks that nothing was
    // chosen.
    Result = QVariant();
    done(QDialog::Rejected);
}

} // namespace kalve
