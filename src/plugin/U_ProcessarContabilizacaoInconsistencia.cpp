/*
 * Lists accounting inconsistencies in a grid and prints them as an A4 report. The constructor
 * prepares Q_Inconsistencia without opening it; the code that creates the window does that, and
 * grid and report then share this one dataset and its cursor. Company name and period are fetched
 * once, in FormCreate, and copied before each print into the fields the page heading reads.
 * B_ImprimeClick chooses a printer or a PDF file, and imprime draws the same pages on either, in
 * millimetres scaled to the device.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(900, 480);
    B_Imprime = adicionaBotao(QStringLiteral("B_Imprime"), QString(), QString(), 1);
    conecta(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });

    Q_Inconsistencia = new db::Query(Data_Base(), this);
    Q_Inconsistencia->Name = QStringLiteral("Q_Inconsistencia");
    // I.* brings the whole DESCRICAO_ERRO, which the report prints; the grid shows DESCRICAO, cut
    // at 250 characters.
    Q_Inconsistencia->SQL << QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO")
                          << QStringLiteral("  FROM KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO I")
                          << QStringLiteral(" ORDER BY I.DATA NULLS LAST, I.ESPECIE NULLS LAST");

    cxGrid = new Grade(corpo());
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    auto coluna = [](const char *campo, int largura) {
        ColunaGrade c;
        c.campo = QString::fromLatin1(campo);
        c.largura = largura;
        return c;
    };
    // The order is fixed by retraduz, which assigns captions by index; a column moved or added
    // here needs the same change in its list of titles.
    QList<ColunaGrade> cols{coluna("CODIGO_EMPRESA", 70), coluna("DATA", 90),        coluna("CHAVE", 90),
                            coluna("ESPECIE", 70),        coluna("DOCUMENTO", 110), coluna("DESCRICAO", 420)};
    cols[0].rodape = TipoRodape::Contagem;
    cols[0].formatoRodape = QStringLiteral("Total:,0");
    cxGrid->setColunas(cols);
    cxGrid->setDataset(Q_Inconsistencia);
    cxGrid->visao()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(cxGrid);
    // Needs the columns set above, since it fills in their captions. FormCreate then reads from
    // Data_Base, so the session must be open when the window is built.
    retraduz();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retraduz()
{
    TF_Single_Form5::retraduz();
    // Without the button the window's own widgets are not built yet. Below this check cxGrid is
    // used untested, so nothing may call this method between the creation of the two.
    if (!B_Imprime)
        return;
    auto t = [](const char *s) { return QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", s); };
    setWindowTitle(QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Inconsistências Contábeis"));
    B_Imprime->setText(QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "&Imprime"));
    B_Imprime->setToolTip(QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Imprimir o relatório"));
    // Works on a copy of the column list; the new captions reach the grid only through setColunas
    // at the end.
    QList<ColunaGrade> cols = cxGrid->colunas();
    // QT_TRANSLATE_NOOP only marks the texts for extraction. t() looks them up at run time, in the
    // language then active.
    const char *titulos[] = {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição")};
    for (int i = 0; i < cols.size() && i < 6; ++i)
        cols[i].legenda = t(titulos[i]);
    cxGrid->setColunas(cols);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    db::Connection &c = Data_Base();
    sEmpresaContabil = NomeEmpresa(c, EmpresaAtual(c).toInt());
    // The period is a single day by the server's clock, written as a range: on 5 March 2024 it
    // reads "05/03/2024 a 05/03/2024".
    const QString hoje = DataServidor(c).date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa = sEmpresaContabil;
    pplbPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Printed at once, without a preview; with no printer on the workstation, into a PDF file.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter impressora(QPrinter::HighResolution);
        imprime(&impressora);
        return;
    }
    const auto arquivo = Mensagens::atual().salvaArquivo(tr("Salvar relatório"), QStringLiteral("PDF (*.pdf)|*.pdf"),
                                                         QStringLiteral("pdf"));
    // No file was chosen, so nothing is printed.
    if (!arquivo)
        return;
    QPdfWriter pdf(*arquivo);
    imprime(&pdf);
}

void TF_ProcessarContabilizacaoInconsistencia::imprime(QPagedPaintDevice *destino)
{
    // Must precede the first page, whose heading prints pplbEmpresa and pplbPeriodo.
    RelatorioBeforePrint();
    // Page size and margins are set before the painter starts, because the viewport measured below
    // depends on them.
    destino->setPageSize(QPageSize(QPageSize::A4));
    destino->setPageOrientation(QPageLayout::Portrait);
    destino->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    QPainter p(destino);
    const QRect area = p.viewport();
    // Device units per millimetre: A4 is 210 mm wide and the side margins take 2 x 6.35 = 12.7,
    // leaving 197.3. At 1200 dpi that is about 9321 units, so mm is about 47.2.
    const double mm = area.width() / (210.0 - 12.7);
    auto t = [](const char *s) { return QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", s); };
    // Taken once, so that all pages carry the same time; it comes from the workstation's clock,
    // unlike the period.
    const QString emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QFont normal(QStringLiteral("Arial"), 8);
    QFont negrito(normal);
    negrito.setBold(true);
    QFont titulo(QStringLiteral("Arial"), 12);
    titulo.setBold(true);
    const double colunas[] = {0, 18, 40, 62, 80, 108};   // mm from the left margin
    const char *cabecalhos[] = {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição")};
    // The printable height is 297 - 6.35 - 19.05 = 271.6 mm, which puts the footer line at about
    // 265.6 mm.
    const int rodape = int(area.height() - 6 * mm);
    int pagina = 0;
    int y = 0;
    // Draws heading, column titles and footer, and leaves y at about 10 + 5 + 7 + 2 + 4 = 28 mm,
    // the baseline of the first row. It must end with the normal font, because the rows are
    // measured and drawn with the font it leaves set.
    auto novaPagina = [&] {
        // The painter already starts on a first page; asking for one here would leave a blank
        // sheet in front.
        if (pagina > 0)
            destino->newPage();
        ++pagina;
        y = 0;
        p.setFont(titulo);
        p.drawText(QRect(0, y, area.width(), int(8 * mm)), Qt::AlignHCenter | Qt::AlignVCenter,
                   QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Relação Inconsistências Contabilização"));
        y += int(10 * mm);
        p.setFont(negrito);
        p.drawText(QPoint(0, y), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Empresa:"));
        p.setFont(normal);
        p.drawText(QPoint(int(18 * mm), y), pplbEmpresa);
        y += int(5 * mm);
        p.setFont(negrito);
        p.drawText(QPoint(0, y), QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Período:"));
        p.setFont(normal);
        p.drawText(QPoint(int(18 * mm), y), pplbPeriodo);
        y += int(7 * mm);
        p.setFont(negrito);
        for (int i = 0; i < 6; ++i)
            p.drawText(QPoint(int(colunas[i] * mm), y), t(cabecalhos[i]));
        y += int(2 * mm);
        p.drawLine(0, y, area.width(), y);
        y += int(4 * mm);
        p.setFont(normal);
        // footer
        p.drawLine(0, rodape, area.width(), rodape);
        p.drawText(QPoint(0, rodape + int(4 * mm)), QStringLiteral("KALVE ERP - Integração DDA"));
        // Ends 30 mm short of the right margin, leaving room for the page number on the same line.
        p.drawText(QRect(0, rodape + int(1 * mm), area.width() - int(30 * mm), int(5 * mm)), Qt::AlignRight,
                   QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Emissão:") + QLatin1Char(' ') + emissao);
        p.drawText(QRect(0, rodape + int(1 * mm), area.width(), int(5 * mm)), Qt::AlignRight,
                   QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia", "Pag.:") + QLatin1Char(' ') + QString::number(pagina));
    };
    novaPagina();
    db::Query &q = *Q_Inconsistencia;
    // With the query closed, the report is one page with heading and footer only.
    if (q.Active()) {
        // The loop moves the cursor the grid also uses; the bookmark returns it to the user's row
        // afterwards.
        const auto marca = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next()) {
            // drawText places text at a point by its baseline but in a rectangle by its top, so
            // the rectangle begins 3 mm higher to line up with the other columns. The generous
            // height leaves wrapping to the width alone, about 89 mm.
            const QRect descricao(int(colunas[5] * mm), y - int(3 * mm), area.width() - int(colunas[5] * mm), 10000);
            const QRect medida = p.boundingRect(descricao, Qt::TextWordWrap,
                                                q.FieldByName(QStringLiteral("DESCRICAO_ERRO")).AsString());
            // Rows are kept whole. The limit is about 263.6 mm: at y = 260 a description 6 mm high
            // would reach 266, so it moves to a new page.
            if (y + medida.height() > rodape - int(2 * mm)) {
                novaPagina();
            }
            const char *campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO"};
            for (int i = 0; i < 5; ++i)
                p.drawText(QPoint(int(colunas[i] * mm), y), q.FieldByName(QString::fromLatin1(campos[i])).AsString());
            // Built again because novaPagina may have changed y; the measured height still holds,
            // as width and font are the same.
            const QRect onde(int(colunas[5] * mm), y - int(3 * mm), area.width() - int(colunas[5] * mm),
                             medida.height());
            p.drawText(onde, Qt::TextWordWrap, q.FieldByName(QStringLiteral("DESCRICAO_ERRO")).AsString());
            // At least 5 mm per row, otherwise the text plus 1 mm: a height of 3 mm advances 5,
            // one of 12 mm advances 13.
            y += qMax(int(5 * mm), medida.height() + int(1 * mm));
        }
        q.GotoBookmark(marca);
    }
    p.end();
}

} // namespace kalve
