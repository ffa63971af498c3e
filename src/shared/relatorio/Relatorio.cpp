/*
 * Writes a report as a PDF by handing desenha a 300 dpi writer, after a trial opening of the file.
 */
#include "Relatorio.h"

#include "db/Erros.h"

#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

namespace kalve {

void Relatorio::imprimePdf(const QString &caminho)
{
    {
        // QPdfWriter reports no open failure of its own
        QFile teste(caminho);
        if (!teste.open(QIODevice::WriteOnly))
            throw Exception(QCoreApplication::translate("Relatorio", "Não foi possível gravar o arquivo \"%1\": %2")
                                .arg(caminho, teste.errorString()));
    }
    // The trial file is closed by the end of its block before the writer opens the same path.
    QPdfWriter pdf(caminho);
    pdf.setResolution(300);
    pdf.setTitle(tituloDocumento());
    pdf.setCreator(QStringLiteral("KALVE ERP"));
    desenha(&pdf);
}

} // namespace kalve
