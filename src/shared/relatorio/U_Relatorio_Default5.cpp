/*
 * Lays out and draws the page frame that derived lists fill through virtual heights, counts and
 * bands. desenha sets the layout, starts the painter and loads the logo, then draws page by page:
 * header, column header, that page's details, the summary on the last page, and the footer. The
 * page count and the drawing loop both rest on detalhesPorPagina, so they must keep using the same
 * heights. PincelRelatorio turns units into device pixels and records the texts drawn.
 */
#include "U_Relatorio_Default5.h"

#include "db/Erros.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace kalve {

QRectF PincelRelatorio::paraDispositivo(const QRectF &u) const
{
    // At 300 dpi the scale is 300 / 96 = 3.125, so a box 100 units wide covers 312.5 device
    // pixels.
    return QRectF(u.x() * m_escala, u.y() * m_escala, u.width() * m_escala, u.height() * m_escala);
}

void PincelRelatorio::texto(const QRectF &caixa, const QString &t, Qt::Alignment alinhamento, const QFont &fonte,
                            bool recorta, const QColor &cor)
{
    if (t.isEmpty())
        return;
    // Recorded before drawing and in full, even when the box clips part of the text on paper.
    if (m_textos)
        m_textos->append(t);
    const QRectF r = paraDispositivo(caixa);
    // The saved state keeps this text's font, colour and clip from reaching whatever is drawn
    // next.
    m_p.save();
    m_p.setFont(fonte);
    m_p.setPen(cor);
    if (recorta)
        m_p.setClipRect(r);
    m_p.drawText(r, int(alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine | (recorta ? 0 : Qt::TextDontClip), t);
    m_p.restore();
}

void PincelRelatorio::linha(double x1, double y1, double x2, double y2, double espessura)
{
    m_p.save();
    m_p.setPen(QPen(Qt::black, espessura * m_escala));
    m_p.drawLine(QPointF(x1 * m_escala, y1 * m_escala), QPointF(x2 * m_escala, y2 * m_escala));
    m_p.restore();
}

void PincelRelatorio::imagem(const QRectF &caixa, const QImage &img)
{
    m_p.drawImage(paraDispositivo(caixa), img);
}

TF_Relatorio_Default5::TF_Relatorio_Default5() = default;
TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

double TF_Relatorio_Default5::larguraBanda() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Landscape swaps the sides of the sheet. Portrait leaves 210 - 20 = 190 mm, about 718 units.
    const double papel = m_orientacao == QPageLayout::Portrait ? a4.width() : a4.height();
    return mmParaUnidades(papel - 2 * MargemMm);
}

double TF_Relatorio_Default5::alturaUtil() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double papel = m_orientacao == QPageLayout::Portrait ? a4.height() : a4.width();
    return mmParaUnidades(papel - 2 * MargemMm);
}

int TF_Relatorio_Default5::detalhesPorPagina() const
{
    const double livre = alturaUtil() - alturaCabecalhoPagina() - alturaCabecalhoColunas() - AlturaRodape;
    // A portrait page with the default heights leaves about 1046.9 - 52 - 0 - 22 = 972.9 units,
    // which hold 57 details of 17. The minimum of 1 keeps the page count from dividing by zero;
    // alturaDetalhe must be above 0.
    return qMax(1, int(std::floor(livre / alturaDetalhe())));
}

int TF_Relatorio_Default5::quantidadePaginas() const
{
    const int n = quantidadeDetalhes();
    const int porPagina = detalhesPorPagina();
    // Rounds up: 58 details at 57 a page give (58 + 56) / 57 = 2 pages. An empty list still gets
    // one.
    const int paginas = n <= 0 ? 1 : (n + porPagina - 1) / porPagina;
    return paginas + (sumarioEmPaginaPropria() ? 1 : 0);
}

bool TF_Relatorio_Default5::sumarioEmPaginaPropria() const
{
    if (alturaSumario() <= 0)
        return false;
    const int n = quantidadeDetalhes();
    const int porPagina = detalhesPorPagina();
    // Counts from n - 1 so that a full last page gives porPagina and not 0: 114 details at 57 a
    // page leave 114 - 57 = 57.
    const int naUltima = n <= 0 ? 0 : n - (n - 1) / porPagina * porPagina;
    const double livre = alturaUtil() - alturaCabecalhoPagina() - alturaCabecalhoColunas() - AlturaRodape
                         - naUltima * alturaDetalhe();
    // With 57 details of 17 units, some 3.9 of the 972.9 units remain, so a summary 20 high moves
    // to a further page.
    return livre < alturaSumario();
}

TF_Relatorio_Default5::ElementosRodape TF_Relatorio_Default5::elementosRodape() const
{
    return {350 + deslocamentoRodape, 412 + deslocamentoRodape, 590 + deslocamentoRodape, 640 + deslocamentoRodape};
}

QRectF TF_Relatorio_Default5::caixaTitulo() const { return QRectF(0, 8, larguraBanda(), 26); }

void TF_Relatorio_Default5::carregaLogoUmaVez()
{
    // While the logo is switched off nothing is marked as loaded, so switching it on later still
    // reads it.
    if (m_logoCarregado || !logoAtivo)
        return;
    // Set before the read, so that a failing carregaLogo is not called again by a later printing.
    m_logoCarregado = true;
    try {
        const QByteArray bytes = carregaLogo ? carregaLogo() : QByteArray();
        m_logo = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    } catch (...) {
        // a company without a usable logo prints without a picture
        m_logo = QImage();
    }
}

void TF_Relatorio_Default5::desenhaCabecalhoPagina(PincelRelatorio &p)
{
    // The picture is stretched to fill this box, whatever its own proportions.
    if (logoAtivo && !m_logo.isNull())
        p.imagem(QRectF(0, 0, 120, 45), m_logo);
    QFont fonteTitulo(QStringLiteral("Arial"), 14);
    p.texto(caixaTitulo(), m_titulo, Qt::AlignRight, fonteTitulo, false);
    if (linhaSobCabecalho)
        p.linha(0, alturaCabecalhoPagina() - 3, larguraBanda(), alturaCabecalhoPagina() - 3, 1.5);
}

void TF_Relatorio_Default5::desenhaRodapePagina(PincelRelatorio &p, int pagina, const QDateTime &emissao)
{
    // Measured up from the bottom margin; detalhesPorPagina reserves the same height, so details
    // stop above the footer.
    const double y = alturaUtil() - AlturaRodape;
    const QFont f = fontePadrao();
    const ElementosRodape e = elementosRodape();
    p.texto(QRectF(0, y, e.emissao - 10, AlturaRodape), linhaProduto, Qt::AlignLeft, f, false);
    p.texto(QRectF(e.emissao, y, e.dataEmissao - e.emissao, AlturaRodape), rotuloEmissao, Qt::AlignLeft, f, false);
    p.texto(QRectF(e.dataEmissao, y, e.pagina - e.dataEmissao, AlturaRodape),
            emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Qt::AlignLeft, f, false);
    p.texto(QRectF(e.pagina, y, e.numeroPagina - e.pagina, AlturaRodape),
            QCoreApplication::translate("TF_Relatorio_Default5", "Página:"), Qt::AlignLeft, f, false);
    p.texto(QRectF(e.numeroPagina, y, 60, AlturaRodape), QString::number(pagina), Qt::AlignLeft, f, false);
}

void TF_Relatorio_Default5::desenha(QPagedPaintDevice *dispositivo)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), m_orientacao,
                             QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter);
    // The layout goes in before the painter begins, so that the first page already has it.
    dispositivo->setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(dispositivo))
        throw Exception(QCoreApplication::translate("TF_Relatorio_Default5", "Não foi possível iniciar a impressão do relatório."));
    carregaLogoUmaVez();
    // Taken once, so that the pages of one printing all show the same time.
    const QDateTime emissao = m_dataEmissao.value_or(QDateTime::currentDateTime());
    const int paginas = quantidadePaginas();
    const int porPagina = detalhesPorPagina();
    const int total = quantidadeDetalhes();
    // Drops the texts of the previous printing and sizes the list up front; each page's brush
    // holds a pointer into it, so it must not be resized inside the loop.
    m_textos.assign(size_t(paginas), QStringList());
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        // The device is already on its first page when painting begins; asking for one there would
        // leave a blank sheet.
        if (pagina > 1)
            dispositivo->newPage();
        PincelRelatorio p(painter, dispositivo->logicalDpiX() / UnidadesPorPolegada, &m_textos[size_t(pagina - 1)]);
        desenhaCabecalhoPagina(p);
        double y = alturaCabecalhoPagina();
        if (alturaCabecalhoColunas() > 0) {
            desenhaCabecalhoColunas(p, y);
            y += alturaCabecalhoColunas();
        }
        // With 57 details a page, page 2 starts at index 57. On a page added for the summary this
        // is at or past total, so no detail is drawn and the summary falls right under the
        // headers.
        const int primeiro = (pagina - 1) * porPagina;
        for (int d = primeiro; d < total && d < primeiro + porPagina; ++d) {
            desenhaDetalhe(p, d, y);
            y += alturaDetalhe();
        }
        if (pagina == paginas && alturaSumario() > 0)
            desenhaSumario(p, y);
        desenhaRodapePagina(p, pagina, emissao);
    }
    painter.end();
}

} // namespace kalve
