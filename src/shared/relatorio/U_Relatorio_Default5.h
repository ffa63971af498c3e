#pragma once
// Page frame of the printed lists: A4 with 10 mm margins; page header with the company logo and
// the title; page footer with the product line, the issue date and time and the page number.
// Printed even when there is nothing to list.
//
// Sizes are in report units of 1/96 inch (a screen pixel of the original designs), so that a
// grid column of 100 pixels is 100 units wide on paper.
#include "Relatorio.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace kalve {

// Draws in report units on a device of any resolution.
class PincelRelatorio {
public:
    PincelRelatorio(QPainter &p, double pixelsPorUnidade, QStringList *textos = nullptr)
        : m_p(p), m_escala(pixelsPorUnidade), m_textos(textos) {}
    QPainter &painter() { return m_p; }
    QRectF paraDispositivo(const QRectF &unidades) const;
    // Text clipped to its box, as the original labels that are not auto-sized; without recorta
    // it runs past the box, as an auto-sized label grows.
    void texto(const QRectF &caixa, const QString &t, Qt::Alignment alinhamento, const QFont &fonte,
               bool recorta = true, const QColor &cor = Qt::black);
    void linha(double x1, double y1, double x2, double y2, double espessura = 1);
    void imagem(const QRectF &caixa, const QImage &img);

private:
    QPainter &m_p;
    double m_escala;
    QStringList *m_textos;   // every text drawn, in order (what a reader of the page sees)
};

class TF_Relatorio_Default5 : public Relatorio {
public:
    static constexpr double UnidadesPorPolegada = 96;
    static constexpr double MargemMm = 10;
    static double mmParaUnidades(double mm) { return mm / 25.4 * UnidadesPorPolegada; }

    TF_Relatorio_Default5();
    ~TF_Relatorio_Default5() override;

    // A report lives for one printing, so its default texts take the language active when it is made.
    QString ReportTitle = QCoreApplication::translate("TF_Relatorio_Default5", "Visualização");
    QString tituloDocumento() const override { return ReportTitle; }

    // QRLabel1, the title on the page header.
    void setTitulo(const QString &t) { m_titulo = t; }
    QString titulo() const { return m_titulo; }

    // QRLabel4, the product line on the page footer.
    QString linhaProduto = QCoreApplication::translate("TF_Relatorio_Default5", "KALVE ERP - Integração DDA");
    // QRLabel5, the caption before the issue date on the page footer.
    QString rotuloEmissao = QCoreApplication::translate("TF_Relatorio_Default5", "Emissão:");

    // The company logo (QRImage1): read once per report, the first time a page is drawn. A
    // failure or no bytes leave the picture out.
    std::function<QByteArray()> carregaLogo;
    bool logoAtivo = true;
    bool logoCarregado() const { return m_logoCarregado; }

    QPageLayout::Orientation orientacao() const { return m_orientacao; }
    void setOrientacao(QPageLayout::Orientation o) { m_orientacao = o; }
    // Footer elements right of the product line move this far (landscape listings).
    double deslocamentoRodape = 0;

    // Issue date printed on the footer; by default the moment each printing starts.
    void setDataEmissao(const QDateTime &dt) { m_dataEmissao = dt; }

    // Width and height inside the margins, in units, for the current orientation.
    double larguraBanda() const;
    double alturaUtil() const;
    int quantidadePaginas() const;

    void desenha(QPagedPaintDevice *dispositivo) override;

    // The texts the last printing drew, page by page, in drawing order: what a reader of the pages
    // finds on them, without reading the device back.
    const std::vector<QStringList> &textosDesenhados() const { return m_textos; }

    // Positions of the footer elements (units from the left margin), for tests and derived frames.
    struct ElementosRodape {
        double emissao, dataEmissao, pagina, numeroPagina;
    };
    ElementosRodape elementosRodape() const;

protected:
    QFont fontePadrao() const { return QFont(QStringLiteral("Arial"), 10); }

    // Page header: its height and whether the line under it is drawn (QRShape2). A derived report
    // may draw more on it after the frame's logo, title and line.
    virtual double alturaCabecalhoPagina() const { return 52; }
    virtual QRectF caixaTitulo() const;
    virtual void desenhaCabecalhoPagina(PincelRelatorio &p);
    bool linhaSobCabecalho = true;
    static constexpr double AlturaRodape = 22;

    // Column header and detail bands of a derived list; the frame alone has none.
    virtual double alturaCabecalhoColunas() const { return 0; }
    virtual double alturaDetalhe() const { return 17; }
    virtual int quantidadeDetalhes() const { return 0; }
    virtual void desenhaCabecalhoColunas(PincelRelatorio &, double /*y*/) {}
    virtual void desenhaDetalhe(PincelRelatorio &, int /*detalhe*/, double /*y*/) {}
    // Summary band, once after the last detail (on a page of its own when the last page has no
    // room left for it); none by default.
    virtual double alturaSumario() const { return 0; }
    virtual void desenhaSumario(PincelRelatorio &, double /*y*/) {}

private:
    int detalhesPorPagina() const;
    // Whether the summary goes on a page after the last one with details.
    bool sumarioEmPaginaPropria() const;
    void carregaLogoUmaVez();
    void desenhaRodapePagina(PincelRelatorio &p, int pagina, const QDateTime &emissao);

    QString m_titulo = QCoreApplication::translate("TF_Relatorio_Default5", "Título do Relatório");
    QPageLayout::Orientation m_orientacao = QPageLayout::Portrait;
    std::optional<QDateTime> m_dataEmissao;
    QImage m_logo;
    bool m_logoCarregado = false;
    std::vector<QStringList> m_textos;
};

} // namespace kalve
