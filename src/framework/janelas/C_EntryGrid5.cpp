/*
 * Provides the base windows that list a dataset and offer new, change, delete, filter and print,
 * together with the SQL rewriting behind a title click. In TF_EntryGrid5, showing the window reads
 * the permissions and opens MainTable, whose events then keep buttons and menu items in step with
 * the rows. TF_EntryGrid2 only builds its controls and datasets and connects the exit button. Both
 * take their menu and texts from the same helpers, which rely on the two classes using the same
 * member names.
 */
#include "C_EntryGrid5.h"
#include "C_FiltroGlobal2.h"

#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/relatorio/U_Listagem5.h"
#include "framework/relatorio/U_Preview.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <memory>

namespace kalve {

// Treats the statement as lines with marker comments and replaces the sort at its end. For the
// lines SELECT, WHERE marker, ORDER BY marker, ORDER BY "A" and the field NOME, the marker is
// found at index 2, the first two lines are kept, and a new marker and ORDER BY "NOME" NULLS LAST
// follow. Repeated clicks therefore replace the sort instead of adding to it.
QStringList ordenaPorColuna(QStringList sql, const QString &campo, bool comoJanelaDetalhe)
{
    // The name becomes a quoted SQL identifier, so its letter case must match the column's on
    // PostgreSQL. A quote inside it is doubled: a"b turns into "a""b".
    const QString f = QLatin1Char('"') + QString(campo).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                      QLatin1Char('"');
    int marcaOrdem = -1;
    // Searched from the end, so when several lines hold the marker, the last one decides where the
    // text is cut.
    for (int i = int(sql.size()) - 1; i >= 0; --i)
        if (sql[i].contains(QLatin1String("/* Clausula ORDER BY */"))) {
            marcaOrdem = i;
            break;
        }
    if (marcaOrdem > 0)
        sql = sql.mid(0, marcaOrdem);
    // Tested after the cut, so a WHERE marker that stood behind the sort no longer counts.
    const bool semOndeNoTexto = !sql.join(QLatin1Char('\n')).contains(QLatin1String("/* Clausula WHERE */"));
    // List windows add the WHERE marker when the text has none. Detail windows look only at the
    // sort: they add it when no ORDER BY marker was found, so a second click does not add another.
    if (comoJanelaDetalhe ? marcaOrdem < 0 : semOndeNoTexto)
        sql << QStringLiteral("/* Clausula WHERE */");
    // Empty values last on both backends, as PostgreSQL sorts them (SQLite would put them first).
    sql << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY ") + f + QStringLiteral(" NULLS LAST");
    return sql;
}


namespace {

// One row of the text table. The two strings are untranslated source texts, looked up at each call
// of aplicaTextos, so a later call can give another language.
struct ItemDeLista {
    QToolButton *botao;
    QAction *item;   // may be null: a button the menu does not repeat
    const char *legenda, *dica;
};

// The texts of both list bases come from one table of the TF_EntryGrid5 translations.
void aplicaTextos(JanelaBase &janela, std::initializer_list<ItemDeLista> itens)
{
    for (const ItemDeLista &x : itens) {
        if (!x.botao)
            continue;   // a button this base does not have
        const QString legenda = QCoreApplication::translate("TF_EntryGrid5", x.legenda);
        x.botao->setText(legenda);
        x.botao->setToolTip(QCoreApplication::translate("TF_EntryGrid5", x.dica));
        // Resized after setText, because the size hint depends on the new text; the positions
        // follow once all the buttons have their widths.
        x.botao->resize(qMax(x.botao->sizeHint().width() + 8, 60), 26);
        if (x.item)
            x.item->setText(legenda);
    }
    janela.reposicionaBotoes();
}

// The buttons both list bases share, and TF_EntryGrid5's own "Localiza" (null on TF_EntryGrid2).
template <class Janela>
void aplicaTextosDeLista(Janela &j, QToolButton *localiza)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and returns it unchanged. Its context
    // must stay the one that aplicaTextos passes to translate, or the lookup finds nothing and the
    // source text is shown. A null second entry means that the menu has no such item.
    aplicaTextos(j, {{j.B_Novo, j.Novo1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Novo"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Cria um novo registro")},
                     {j.B_Altera, j.Altera1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Altera"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Altera o registro corrente")},
                     {j.B_Exclui, j.Exclui1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Exclui"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Exclui o registro corrente")},
                     {localiza, nullptr, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Localiza"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Localiza um registro")},
                     {j.B_Pesquisa_Principal, nullptr, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Pesquisa"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Localiza um registro")},
                     {j.B_Filtro, j.Filtro1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Filtro"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Filtra os dados")},
                     {j.B_Print, j.Imprime1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Imprime"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Imprime relatório de conferência")},
                     {j.B_Sair, j.Sair1, QT_TRANSLATE_NOOP("TF_EntryGrid5", "&Sair"),
                      QT_TRANSLATE_NOOP("TF_EntryGrid5", "Fechar a janela")}});
}

// Both list bases repeat six of their buttons in the same context menu, with the same short-cuts.
QMenu *criaMenuDeLista(JanelaBase &j, QToolButton *novo, QToolButton *altera, QToolButton *exclui, QToolButton *filtro,
                       QToolButton *imprime, QToolButton *sair, QAction *itens[6])
{
    // The order of itens is a contract with both constructors, which read it by index: Novo,
    // Altera, Exclui, Filtro, Imprime, Sair. Adding or moving an entry means changing the array
    // size and the indexes there too.
    QMenu *menu = j.criaMenu(QStringLiteral("PopupMenu1"));
    itens[0] = j.adicionaItemMenu(menu, QStringLiteral("Novo1"), QString(), QKeySequence(Qt::Key_Insert), novo);
    itens[1] = j.adicionaItemMenu(menu, QStringLiteral("Altera1"), QString(), QKeySequence(Qt::ALT | Qt::Key_Return), altera);
    itens[2] = j.adicionaItemMenu(menu, QStringLiteral("Exclui1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete), exclui);
    itens[3] = j.adicionaItemMenu(menu, QStringLiteral("Filtro1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F), filtro);
    itens[4] = j.adicionaItemMenu(menu, QStringLiteral("Imprime1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P), imprime);
    itens[5] = j.adicionaItemMenu(menu, QStringLiteral("Sair1"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4), sair);
    return menu;
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent) : JanelaBase(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    modoEnter = ModoEnter::MemoAvanca;
    B_Novo = adicionaBotao(QStringLiteral("B_Novo"), QString(), QString(), 0);
    B_Altera = adicionaBotao(QStringLiteral("B_Altera"), QString(), QString(), 1);
    B_Exclui = adicionaBotao(QStringLiteral("B_Exclui"), QString(), QString(), 2);
    B_Localiza = adicionaBotao(QStringLiteral("B_Localiza"), QString(), QString(), 3);
    B_Pesquisa_Principal = adicionaBotao(QStringLiteral("B_Pesquisa_Principal"), QString(), QString(), 4);
    B_Filtro = adicionaBotao(QStringLiteral("B_Filtro"), QString(), QString(), 5);
    B_Print = adicionaBotao(QStringLiteral("B_Print"), QString(), QString(), 6);
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), QString(), QString(), 7);
    B_Pesquisa_Principal->hide();
    // Places the row of buttons again now that one of them is hidden.
    reposicionaBotoes();

    QAction *itens[6];
    PopupMenu1 = criaMenuDeLista(*this, B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, B_Sair, itens);
    Novo1 = itens[0];
    Altera1 = itens[1];
    Exclui1 = itens[2];
    Filtro1 = itens[3];
    Imprime1 = itens[4];
    Sair1 = itens[5];
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    conecta(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    conecta(B_Altera, &QToolButton::clicked, this, [this](bool) { B_AlteraClick(); });
    conecta(B_Exclui, &QToolButton::clicked, this, [this](bool) { B_ExcluiClick(); });
    conecta(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    conecta(B_Filtro, &QToolButton::clicked, this, [this](bool) { B_FiltroClick(); });
    conecta(B_Print, &QToolButton::clicked, this, [this](bool) { B_PrintClick(); });
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    MainTable = new db::Query(Data_Base(), this);
    MainTable->Name = QStringLiteral("MainTable");
    // The detail windows depend on this: they send changes with ApplyUpdates inside a transaction,
    // and their closing question is skipped for a dataset without cached updates.
    MainTable->CachedUpdates = true;
    MainTable->UpdateObject = &UPD_MainTable;
    // One handler serves three events, since opening, posting and deleting can each change whether
    // there is a record to act on.
    auto ajusta = [this](db::Query &) { Ativa_Desativa_Botoes(); };
    MainTable->AfterOpen = ajusta;
    MainTable->AfterPost = ajusta;
    MainTable->AfterDelete = ajusta;
    // Comes last because it writes to the buttons and menu items created above. The qualified name
    // makes plain that a derived window's retraduz is not reached from a constructor.
    TF_EntryGrid5::retraduz();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // FormDestroy
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid5::retraduz()
{
    aplicaTextosDeLista(*this, B_Localiza);
}

void TF_EntryGrid5::showEvent(QShowEvent *ev)
{
    JanelaBase::showEvent(ev);
    guarda(this, [this] { FormShow(); });
}

void TF_EntryGrid5::FormShow()
{
    // Lets the window handle its waiting events, such as painting, before Open holds the thread.
    QCoreApplication::processEvents();
    // Read before Open, because AfterOpen already runs Ativa_Desativa_Botoes, which uses these
    // flags.
    const Permissoes p = lePermissoes(MainTable->connection());
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // Active is tested first, so IsEmpty is asked only of an open dataset. Closed or empty,
    // Altera, Exclui and Print go off, while Novo depends on the insert permission alone.
    const bool temRegistro = MainTable->Active() && !MainTable->IsEmpty();
    // a button that the derived window hid is left as it is
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(temRegistro);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(temRegistro && !NO_Delete);
    if (!B_Print->isHidden())
        B_Print->setEnabled(temRegistro);
    // The items copy the buttons' final state, so this must come after the buttons are set. For a
    // hidden button that is the state the derived window left.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

void TF_EntryGrid5::CliqueTitulo(QString campo)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        MainTable->Close();
        MainTable->SQL = ordenaPorColuna(MainTable->SQL, campo);
        // Opening again fires AfterOpen, which brings the buttons up to date with the reordered
        // rows.
        MainTable->Open();
    } catch (...) {
        // Override cursors are stacked, so the failure path needs its own restore before the
        // exception goes on.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TF_EntryGrid5::B_FiltroClick()
{
    // one dialog per use, released whatever happens in it
    auto dialogo = std::make_unique<TF_FiltroGlobal2>(this);
    // The dialog starts from the criteria last accepted. They are taken back only when Filtro
    // returns true; otherwise the stored ones stay as they were.
    dialogo->Q_Criterio->defineCriterios(Q_Criterio_Filtro2);
    if (dialogo->Filtro(*MainTable))
        Q_Criterio_Filtro2 = dialogo->Q_Criterio->criterios();
}

void TF_EntryGrid5::B_PrintClick()
{
    // Grid is the derived window's to set; without one there is nothing to list and the click does
    // nothing.
    if (!Grid)
        return;
    // Declared before the preview, so it outlives it: locals are destroyed in reverse order. The
    // title puts "Listagem " before the window's own, as in "Listagem Clientes".
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(*Grid);
    listagem.setTitulo(QCoreApplication::translate("TF_EntryGrid5", "Listagem ") + windowTitle());
    TF_Preview preview(this);
    preview.Execute(listagem);
}

TF_EntryGrid2::TF_EntryGrid2(QWidget *parent) : JanelaBase(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    B_Novo = adicionaBotao(QStringLiteral("B_Novo"), QString(), QString(), 0);
    B_Altera = adicionaBotao(QStringLiteral("B_Altera"), QString(), QString(), 1);
    B_Exclui = adicionaBotao(QStringLiteral("B_Exclui"), QString(), QString(), 2);
    // Without a "Localiza" button, the positions from here on are one lower than in TF_EntryGrid5.
    B_Pesquisa_Principal = adicionaBotao(QStringLiteral("B_Pesquisa_Principal"), QString(), QString(), 3);
    B_Filtro = adicionaBotao(QStringLiteral("B_Filtro"), QString(), QString(), 4);
    B_Print = adicionaBotao(QStringLiteral("B_Print"), QString(), QString(), 5);
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), QString(), QString(), 6);
    QAction *itens[6];
    PopupMenu1 = criaMenuDeLista(*this, B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, B_Sair, itens);
    Novo1 = itens[0];
    Altera1 = itens[1];
    Exclui1 = itens[2];
    Filtro1 = itens[3];
    Imprime1 = itens[4];
    Sair1 = itens[5];
    // Only the exit button gets its action here; the clicks of the others are left to the derived
    // window.
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { close(); });
    // No events are attached to this dataset and it is not opened here, so enabling the buttons
    // and opening it are up to the derived window.
    MainTable = new db::Query(Data_Base(), this);
    MainTable->Name = QStringLiteral("MainTable");
    MainTable->CachedUpdates = true;
    MainTableFiltro = new db::Query(Data_Base(), this);
    MainTableFiltro->Name = QStringLiteral("MainTableFiltro");
    TF_EntryGrid2::retraduz();
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::retraduz()
{
    // The null stands for the missing "Localiza" button; aplicaTextos skips that row.
    aplicaTextosDeLista(*this, nullptr);
}

} // namespace kalve
