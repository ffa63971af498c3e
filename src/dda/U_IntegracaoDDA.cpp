/*
 * Window over a ListaIntegracaoDDA, which holds the queries and the rules; the code here builds
 * the widgets, passes clicks on to the list and shows what comes back. The constructor creates the
 * list before the grid, since the grid reads one of the list's queries, and the destructor parts
 * them again. Showing the window fills the filter and runs the first search. Searching goes
 * through localiza, whose result (rows or none) decides which buttons are enabled. Importing and
 * linking titles end in a new search, while a title's detail window or a chosen key touches only
 * the current row.
 */
#include "U_IntegracaoDDA.h"

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "db/Erros.h"
#include "framework/EditData.h"
#include "framework/Guarda.h"
#include "framework/grade/ExportaGridExcel.h"
#include "framework/grade/Grade.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

QString tr_(const char *s) { return QCoreApplication::translate("TF_IntegracaoDDA", s); }

// One colour per band, in the order of BandasListaDDA. The values carry no alpha byte, which does
// no harm: QColor built from a QRgb ignores alpha and is opaque.
const QRgb kCoresBandas[] = {0xDBDBB7, 0xA7F3BA, 0xFFDCB9, 0xB4D9FE};

} // namespace

TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoDDA"));
    // The boleto's columns and the title's key and check box are the clerk's daily view: as large
    // as the screen allows, never larger, with room for the frame and the title bar.
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 720);
    // On an available area of 1920 x 1040 the caps win and the window is 1720 x 820; on 1280 x 720
    // the screen wins and it is 1256 x 640.
    resize(qMin(tela.width() - 24, 1720), qMin(tela.height() - 80, 820));
    // The 40 pixels taken off the free height leave room for the title bar. With 1040 available
    // and a height of 820, the window starts (1040 - 820 - 40) / 2 = 90 below the top; qMax keeps
    // it from starting above the area on a very low screen.
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + qMax(0, (tela.height() - height() - 40) / 2));
    // Has to exist before montaGrade, which hands the grid a pointer to the list's query, and
    // before any handler connected below can run.
    m_lista = std::make_unique<ListaIntegracaoDDA>(Data_Base());

    btnVincular = adicionaBotao(QStringLiteral("btnVincular"), QString(), QString(), 5);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *filtro = new QHBoxLayout;
    m_rotuloEmpresa = new QLabel(corpo());
    Cmb_Empresa = new QComboBox(corpo());
    Cmb_Empresa->setObjectName(QStringLiteral("Cmb_Empresa"));
    Cmb_Empresa->setMinimumWidth(320);
    m_rotuloPeriodo = new QLabel(corpo());
    AdtInicialInstrucao = new EditData(corpo());
    AdtInicialInstrucao->setObjectName(QStringLiteral("AdtInicialInstrucao"));
    m_rotuloA = new QLabel(corpo());
    m_rotuloA->setObjectName(QStringLiteral("lbl_A"));
    AdtFinalInstrucao = new EditData(corpo());
    AdtFinalInstrucao->setObjectName(QStringLiteral("AdtFinalInstrucao"));
    m_rotuloLayout = new QLabel(corpo());
    lbl_Layout = new QLabel(corpo());
    lbl_Layout->setObjectName(QStringLiteral("lbl_Layout"));
    QFont negrito = lbl_Layout->font();
    negrito.setBold(true);
    lbl_Layout->setFont(negrito);
    // The name is plain Latin-1, but the text must be read as UTF-8 because three of the buttons
    // show symbols outside Latin-1.
    auto pequeno = [this](const char *nome, const char *texto) {
        auto *b = new QToolButton(corpo());
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setAutoRaise(true);
        return b;
    };
    b_SelecionarTodosEtqOV = pequeno("b_SelecionarTodosEtqOV", "☑");
    b_DesmarcarTodosEtqOv = pequeno("b_DesmarcarTodosEtqOv", "☐");
    b_InverterSelecaoEtqOV = pequeno("b_InverterSelecaoEtqOV", "⇄");
    btnExportaExcel = pequeno("btnExportaExcel", "XLSX");
    filtro->addWidget(m_rotuloEmpresa);
    filtro->addWidget(Cmb_Empresa);
    filtro->addSpacing(12);
    filtro->addWidget(m_rotuloPeriodo);
    filtro->addWidget(AdtInicialInstrucao);
    filtro->addWidget(m_rotuloA);
    filtro->addWidget(AdtFinalInstrucao);
    filtro->addSpacing(12);
    filtro->addWidget(m_rotuloLayout);
    filtro->addWidget(lbl_Layout);
    filtro->addStretch();
    for (QToolButton *b : {b_SelecionarTodosEtqOV, b_DesmarcarTodosEtqOv, b_InverterSelecaoEtqOV, btnExportaExcel})
        filtro->addWidget(b);
    layout->addLayout(filtro);

    cxGridDDA = new Grade(corpo());
    cxGridDDA->setObjectName(QStringLiteral("cxGridDDA"));
    layout->addWidget(cxGridDDA, 1);
    montaGrade();

    // The actions are created without text, and retraduz fills them by position, so the order here
    // (search, title, import) must match the one there.
    PopupMenu4 = criaMenu(QStringLiteral("PopupMenu4"));
    auto *localizar = PopupMenu4->addAction(QString());
    localizar->setObjectName(QStringLiteral("Localizar1"));
    connect(localizar, &QAction::triggered, B_Localiza, [this] { B_Localiza->click(); });
    auto *titulo = PopupMenu4->addAction(QString());
    titulo->setObjectName(QStringLiteral("Titulo1"));
    // Goes through the button's click() and not straight to the handler: click() does nothing on a
    // disabled button, so with no rows this menu entry has no effect either.
    connect(titulo, &QAction::triggered, b_detalhe, [this] { b_detalhe->click(); });
    auto *importar = PopupMenu4->addAction(QString());
    importar->setObjectName(QStringLiteral("Importar1"));
    connect(importar, &QAction::triggered, b_imprime, [this] { b_imprime->click(); });
    cxGridDDA->visao()->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport, not of the widget,
    // so the viewport has to do the mapping to the screen; otherwise the menu would be off by the
    // size of the headers.
    connect(cxGridDDA->visao(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu4->popup(cxGridDDA->visao()->viewport()->mapToGlobal(p)); });

    conecta(b_detalhe, &QToolButton::clicked, this, [this](bool) { b_detalheClick(); });
    conecta(b_imprime, &QToolButton::clicked, this, [this](bool) { b_imprimeClick(); });
    conecta(btnVincular, &QToolButton::clicked, this, [this](bool) { btnVincularClick(); });
    conecta(btnExportaExcel, &QToolButton::clicked, this, [this](bool) { btnExportaExcelClick(); });
    // The three selection buttons pass the ids of the rows as the grid lists them, so the list
    // works on what the grid shows and in that order, not on the order of the query.
    conecta(b_SelecionarTodosEtqOV, &QToolButton::clicked, this,
            [this](bool) { m_lista->marcaTodos(itensNaOrdem()); });
    conecta(b_DesmarcarTodosEtqOv, &QToolButton::clicked, this,
            [this](bool) { m_lista->desmarcaTodos(itensNaOrdem()); });
    conecta(b_InverterSelecaoEtqOV, &QToolButton::clicked, this,
            [this](bool) { m_lista->inverteSelecao(itensNaOrdem()); });
    // Keeps the list's company in step with the box when the clerk changes it. FormShow blocks
    // this signal while it fills the box.
    conecta(Cmb_Empresa, &QComboBox::currentIndexChanged, this,
            [this](int) { m_lista->setEmpresaEscolhida(empresaEscolhida()); });
    conecta(cxGridDDA, &Grade::marcacaoAlterada, this, [this](int) { m_lista->confirmaItem(); });
    conecta(cxGridDDA, &Grade::botaoClicado, this, [this](int) { cxGridCHAVE_TITPropertiesButtonClick(); });
    // Only hands the typed key to the list for checking; the value itself is not changed here.
    cxGridDDA->aoValidar = [this](int, QVariant &valor) { m_lista->validaChave(valor.toString()); };
    // Comes last because it writes to the labels, buttons, menu and columns created above, most of
    // which have no text until now.
    retraduz();
}

TF_IntegracaoDDA::~TF_IntegracaoDDA()
{
    // Members are destroyed before the base class deletes the child widgets, so without this the
    // grid would outlive m_lista and keep a pointer to a query that is gone.
    cxGridDDA->setDataset(nullptr);
}

// Turns the column table of the list into grid columns. Columns are read-only unless enabled here
// by field name, which is done for the check box and the title's key.
void TF_IntegracaoDDA::montaGrade()
{
    QList<BandaGrade> bandas;
    for (int i = 0; i < 4; ++i)
        bandas << BandaGrade{tr_(BandasListaDDA[i]), QColor(kCoresBandas[i])};
    QList<ColunaGrade> colunas;
    for (const ColunaListaDDA &d : colunasListaDDA()) {
        ColunaGrade c;
        c.campo = QString::fromLatin1(d.campo);
        c.nome = QStringLiteral("cxGrid") + c.campo;
        c.legenda = *d.legenda ? tr_(d.legenda) : QString();
        c.largura = d.largura;
        c.banda = d.banda;
        // Summed columns use the same format in the cells and in the footer, so the total reads
        // like the values above it.
        if (d.soma) {
            c.rodape = TipoRodape::Soma;
            c.formato = FormatoValorListaDDA;
            c.formatoRodape = FormatoValorListaDDA;
        }
        // Hidden but not left out: itensNaOrdem reads each row's id from this column.
        if (c.campo == QLatin1String("ID_IMPORTACAO_DDA_ITEM"))
            c.visivel = false;
        if (c.campo == QLatin1String("ATUALIZADO")) {
            c.tipo = TipoColuna::CaixaMarcacao;
            c.editavel = true;
        }
        if (c.campo == QLatin1String("CHAVE_TIT")) {
            c.tipo = TipoColuna::Botao;
            c.editavel = true;
        }
        colunas << c;
    }
    cxGridDDA->setBandas(bandas);
    cxGridDDA->setColunas(colunas);
    cxGridDDA->setDataset(&m_lista->Q_IntegracaoDDA);
}

// Sets the texts again in the current language. It can run at any time after construction, so it
// changes captions only and leaves the data and the filter alone.
void TF_IntegracaoDDA::retraduz()
{
    TF_Consult_Form5::retraduz();
    // Before the constructor has made this button only the base class's texts can be set; what
    // follows uses widgets created after it.
    if (!btnVincular)
        return;
    // Once the parameters are open the title is the one FormShow took from the list, so it is
    // kept; until then the default caption is used.
    setWindowTitle(m_lista && m_lista->Q_Parametros.Active() ? windowTitle() : QCoreApplication::translate("TF_IntegracaoDDA", "Integração DDA"));
    b_detalhe->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Título"));
    b_detalhe->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Exibir Detalhes do Titulo a Pagar selecionado"));
    b_imprime->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Importar"));
    b_imprime->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Importar Arquivo DDA"));
    btnVincular->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Vincular Títulos"));
    btnVincular->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Vincula os Títulos Pendentes"));
    // Done after the texts are set, since the size hint depends on them. A hint of 45 gives the
    // minimum of 60, one of 80 gives 88. The new widths then need reposicionaBotoes to lay the
    // buttons out again.
    for (QToolButton *b : {B_Sair, B_Localiza, b_detalhe, b_imprime, btnVincular})
        b->resize(qMax(b->sizeHint().width() + 8, 60), 26);
    reposicionaBotoes();
    m_rotuloEmpresa->setText(QCoreApplication::translate("TF_IntegracaoDDA", "Empresa"));
    m_rotuloPeriodo->setText(QCoreApplication::translate("TF_IntegracaoDDA", "Período"));
    //: between the first and the last date of the period
    m_rotuloA->setText(QCoreApplication::translate("TF_IntegracaoDDA", "a"));
    m_rotuloLayout->setText(QCoreApplication::translate("TF_IntegracaoDDA", "Layout"));
    b_SelecionarTodosEtqOV->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Marcar todas"));
    b_DesmarcarTodosEtqOv->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Desmarcar todas"));
    b_InverterSelecaoEtqOV->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Inverter"));
    btnExportaExcel->setToolTip(QCoreApplication::translate("TF_IntegracaoDDA", "Exportar"));
    const QList<QAction *> itens = PopupMenu4 ? PopupMenu4->actions() : QList<QAction *>();
    if (itens.size() == 3) {
        itens[0]->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Localizar"));
        itens[1]->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Título"));
        itens[2]->setText(QCoreApplication::translate("TF_IntegracaoDDA", "&Importar"));
    }
    // Works on a copy of the grid's columns and sets it back, so everything but the captions stays
    // as it was.
    QList<ColunaGrade> colunas = cxGridDDA->colunas();
    int i = 0;
    for (const ColunaListaDDA &d : colunasListaDDA()) {
        if (i < colunas.size() && *d.legenda && colunas[i].campo != QLatin1String("ID_IMPORTACAO_DDA_ITEM"))
            colunas[i].legenda = tr_(d.legenda);
        // Counts skipped columns too: the captions are matched purely by position, relying on
        // montaGrade having built the columns from the same table in the same order.
        ++i;
    }
    QList<BandaGrade> bandas = cxGridDDA->bandas();
    for (int b = 0; b < bandas.size() && b < 4; ++b)
        bandas[b].legenda = tr_(BandasListaDDA[b]);
    cxGridDDA->setBandas(bandas);
    cxGridDDA->setColunas(colunas);
}

// Every show event runs FormShow, so showing the window again reopens the list and sets the filter
// back to its opening values.
void TF_IntegracaoDDA::showEvent(QShowEvent *ev)
{
    TF_Consult_Form5::showEvent(ev);
    guarda(this, [this] { FormShow(); });
}

void TF_IntegracaoDDA::FormShow()
{
    const AberturaIntegracaoDDA a = m_lista->abre();
    setWindowTitle(a.Caption);
    // Adding the first item to an empty box selects it, and clearing changes the selection too.
    // Unblocked, each of these would tell the list that the clerk had picked another company.
    Cmb_Empresa->blockSignals(true);
    Cmb_Empresa->clear();
    db::Query &e = m_lista->Q_Empresa;
    for (e.First(); !e.Eof(); e.Next())
        Cmb_Empresa->addItem(e.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                             e.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // findData gives -1 for a company that is not in the box, so an unknown company and no company
    // both leave the box without a selection.
    Cmb_Empresa->setCurrentIndex(a.empresa ? Cmb_Empresa->findData(*a.empresa) : -1);
    Cmb_Empresa->blockSignals(false);
    AdtInicialInstrucao->setDate(a.dataInicial);
    AdtFinalInstrucao->setDate(a.dataFinal);
    lbl_Layout->setText(m_lista->layout());
    // Must come after the company and the dates are set, because the search reads them from the
    // widgets.
    B_LocalizaClick();
    if (!a.aviso.isEmpty())
        // once the window is on screen, as the message's owner
        QTimer::singleShot(0, this, [this, aviso = a.aviso] { guarda(this, [&] { Mensagens::atual().aviso(aviso); }); });
}

// No selection is passed on as an empty optional, never as company 0.
std::optional<qint64> TF_IntegracaoDDA::empresaEscolhida() const
{
    if (Cmb_Empresa->currentIndex() < 0)
        return std::nullopt;
    return Cmb_Empresa->currentData().toLongLong();
}

// These two buttons act on rows, so they are off when the search found none; import stays
// available.
void TF_IntegracaoDDA::ajustaBotoes(bool temLinhas)
{
    b_detalhe->setEnabled(temLinhas);
    btnVincular->setEnabled(temLinhas);
}

// The search itself is in localiza so that btnVincularClick can repeat it and get the result
// without going through this handler.
void TF_IntegracaoDDA::B_LocalizaClick() { ajustaBotoes(localiza()); }

bool TF_IntegracaoDDA::localiza()
{
    // a button takes no focus: what is being typed in a box counts as if the box had been left
    for (EditData *periodo : {AdtInicialInstrucao, AdtFinalInstrucao})
        if (!periodo->confirmaDigitacao()) {
            // The first date that can't be read gets the focus and the message, and Abort() comes
            // before the query is touched, so the rows of the last search stay.
            periodo->setFocus();
            Mensagens::atual().erro(EditData::mensagemDataInvalida(periodo->text()));
            Abort();
        }
    // Named with its class so that the base version runs; an unqualified call would come back to
    // this window's own handler and from there to localiza again.
    TF_Consult_Form5::B_LocalizaClick();
    return m_lista->Localiza(empresaEscolhida(), AdtInicialInstrucao->date(), AdtFinalInstrucao->date());
}

QList<qint64> TF_IntegracaoDDA::itensNaOrdem() const
{
    QList<qint64> r;
    for (int linha : cxGridDDA->linhasNaOrdem())
        r << cxGridDDA->valor(linha, QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).toLongLong();
    return r;
}

void TF_IntegracaoDDA::b_detalheClick()
{
    const std::optional<TituloDaLinha> t = m_lista->tituloDaLinha();
    if (!t)
        return;
    abreTituloParaConsulta(this, t->empresa, t->chave);
    // what the title window saved shows at once, with the grid where the clerk left it
    QScrollBar *rolagem = cxGridDDA->visao()->horizontalScrollBar();
    // Read before the row is read again and written back after it, so a jump of the grid to its
    // first columns doesn't remain.
    const int posicao = rolagem->value();
    m_lista->releLinhaAtual();
    rolagem->setValue(posicao);
}

namespace {

// The importer's messages (a refused file, the overwrite question, the end) come while the
// progress is on screen: the progress steps aside so that the message is never under it, and
// comes back if the import goes on.
class MensagensSobreProgresso : public Mensagens {
public:
    // Keeps references only, so both the base messages and the progress dialog must outlive this
    // object; b_imprimeClick declares the dialog first for that reason.
    MensagensSobreProgresso(Mensagens &base, QProgressDialog &progresso) : m_base(base), m_progresso(progresso) {}
    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override
    {
        // reset also stops the timer that would show the progress over the message box
        afastado = m_progresso.isVisible();
        // Hides the dialog as well, since a QProgressDialog closes on reset by default; that is
        // why its visibility is noted first.
        m_progresso.reset();
        return m_base.mostra(tipo, texto, botoes);
    }
    void erroComDetalhes(const QString &texto, const QString &detalhes) override
    {
        afastado = m_progresso.isVisible();
        m_progresso.reset();
        m_base.erroComDetalhes(texto, detalhes);
    }
    std::optional<QString> abreArquivo(const QString &t, const QString &f, const QString &e) override
    {
        return m_base.abreArquivo(t, f, e);
    }
    std::optional<QString> salvaArquivo(const QString &t, const QString &f, const QString &e) override
    {
        return m_base.salvaArquivo(t, f, e);
    }

    bool afastado = false;   // hidden for a message; shown again by the next step of the import

private:
    Mensagens &m_base;
    QProgressDialog &m_progresso;
};

} // namespace

// Asks for a file, lets the list pick the importer for it, runs that importer under a progress
// dialog and searches again. Cancelling the file choice ends it with nothing changed.
void TF_IntegracaoDDA::b_imprimeClick()
{
    const auto arquivo = Mensagens::atual().abreArquivo(
        QCoreApplication::translate("TF_IntegracaoDDA", "Selecione o arquivo a ser importado"),
        QCoreApplication::translate("TF_IntegracaoDDA", "Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|"
                                                        "Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*"),
        QStringLiteral("ret"));
    if (!arquivo)
        return;
    const DespachoImportacao d = m_lista->preparaImportacao(*arquivo);
    // With no importer for the file the block is skipped and only the search runs. The block also
    // bounds the dialog's life: it is destroyed before the search.
    if (d.importador != ImportadorDDA::Nenhum) {
        QProgressDialog progresso(this);
        progresso.setWindowTitle(QCoreApplication::translate("TF_IntegracaoDDA", "Importar Arquivo DDA"));
        progresso.setCancelButton(nullptr);
        // An import that is expected to end within 400 ms shows no progress, which avoids a dialog
        // that only flashes.
        progresso.setMinimumDuration(400);
        // Being modal also makes setValue process events, which keeps the dialog painted while the
        // importer runs; the clerk can't use this window meanwhile.
        progresso.setWindowModality(Qt::WindowModal);
        // preparaImportacao has made sure that a company is chosen
        MensagensSobreProgresso mensagens(Mensagens::atual(), progresso);
        dda::ContextoImportacaoDDA ctx{*arquivo, *m_lista->empresaEscolhida(), Data_Base(), mensagens,
                                       [&progresso, &mensagens](qint64 feito, qint64 total, const QString &etapa) {
                                           // The exchange comes first so the flag is cleared at
                                           // every step. After a message, step 3 of 10 shows the
                                           // dialog again; step 10 of 10 clears the flag but
                                           // leaves it hidden, as there is nothing left to wait
                                           // for.
                                           if (std::exchange(mensagens.afastado, false) && feito < total)
                                               progresso.show();
                                           progresso.setLabelText(etapa);
                                           // The dialog counts in int, so larger totals are capped
                                           // and don't wrap to a negative number: 3,000,000,000
                                           // becomes 2,147,483,647. The maximum is set before the
                                           // value so that the value is measured against this
                                           // step's total.
                                           progresso.setMaximum(int(qMin<qint64>(total, INT_MAX)));
                                           progresso.setValue(int(qMin<qint64>(feito, INT_MAX)));
                                       }};
        // Paints the window at once, as the importer is called directly below and the event loop
        // gets no turn before it.
        repaint();
        switch (d.importador) {
        case ImportadorDDA::BradescoCNAB500: dda::ImportaBradescoCNAB500(ctx); break;
        case ImportadorDDA::BradescoCNAB240: dda::ImportaBradescoCNAB240(ctx); break;
        case ImportadorDDA::SantanderCNAB240: dda::ImportaSantanderCNAB240(ctx); break;
        case ImportadorDDA::Nenhum: break;
        }
    }
    B_LocalizaClick();
}

// The list gets localiza as a callback, so it decides when to search again; what it returns sets
// the buttons as after any search.
void TF_IntegracaoDDA::btnVincularClick() { ajustaBotoes(m_lista->btnVincularClick([this] { return localiza(); })); }

void TF_IntegracaoDDA::btnExportaExcelClick()
{
    if (m_lista->temLinhas())
        ExportaGridExcel(*cxGridDDA);
}

// Lets the clerk choose a title for the current row. The list supplies the statements and says
// which window to use: the one with matching and similar titles, or the general search.
void TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesButtonClick()
{
    const CandidatosTitulo c = m_lista->sqlCandidatos();
    QVariant escolhida;
    if (c.similaridade) {
        TF_PesquisaTitulosComSimilaridade dialogo(this);
        dialogo.Q_Correspondentes->SQL = c.correspondentes.SQL;
        // Parameters are found from the statement's text, so the SQL has to be assigned before the
        // values are bound. The same holds for the other queries here.
        c.correspondentes.ligaParametros(*dialogo.Q_Correspondentes);
        dialogo.Q_Similares->SQL = c.similares.SQL;
        c.similares.ligaParametros(*dialogo.Q_Similares);
        dialogo.Q_Correspondentes->Open();
        dialogo.Q_Similares->Open();
        mostraModal(&dialogo);
        escolhida = dialogo.Result;
    } else {
        TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5();
        pesquisa->Query().SQL = c.generica.SQL;
        c.generica.ligaParametros(pesquisa->Query());
        pesquisa->Open(c.generica.texto(), c.ResultField, escolhida, c.OrderField, pgWordSearch, c.DefaultOperator,
                       c.DefaultField);
    }
    // Runs for both windows and also when nothing was picked; the list is given the value as it
    // stands and decides what to do with it.
    m_lista->escolheChave(escolhida);
}

} // namespace kalve
