#pragma once
// A report is anything that draws its pages into a paged device: a PDF writer, a printer, or
// the preview's printer.
#include <QString>

class QPagedPaintDevice;

namespace kalve {

class Relatorio {
public:
    virtual ~Relatorio() = default;

    // Sets the device's page layout and draws every page.
    virtual void desenha(QPagedPaintDevice *dispositivo) = 0;
    // Title of the document (PDF title, print job).
    virtual QString tituloDocumento() const = 0;

    // Writes the report to a PDF file; throws kalve::Exception when the file cannot be written.
    void imprimePdf(const QString &caminho);
};

} // namespace kalve
