/*
 * Shows the program's messages, questions and file choices as modal Qt dialogs, each built on the
 * stack and parented to the active window. Plain messages and errors with details share one path,
 * which sets icon, title and buttons from the arguments and maps the button pressed to a Resposta.
 * The file dialogs turn a "|"-separated filter into Qt's form and give back a path, or nothing
 * when cancelled.
 */
#include "MensagensQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace kalve {

QString filtroQt(const QString &filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        r << partes[i];
    return r.join(QStringLiteral(";;"));
}

Resposta MensagensQt::mostra(TipoMensagem tipo, const QString &texto, Botoes botoes)
{
    return mostraComDetalhes(tipo, texto, botoes, {});
}

void MensagensQt::erroComDetalhes(const QString &texto, const QString &detalhes)
{
    mostraComDetalhes(TipoMensagem::Erro, texto, Botoes::Ok, detalhes);
}

Resposta MensagensQt::mostraComDetalhes(TipoMensagem tipo, const QString &texto, Botoes botoes, const QString &detalhes)
{
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setText(texto);
    // behind the box's own "Mostrar detalhes..." button
    if (!detalhes.isEmpty())
        caixa.setDetailedText(detalhes);
    switch (tipo) {
    case TipoMensagem::Erro:
        caixa.setIcon(QMessageBox::Critical);
        caixa.setWindowTitle(QCoreApplication::translate("MensagensQt", "Erro"));
        break;
    case TipoMensagem::Aviso:
        caixa.setIcon(QMessageBox::Warning);
        caixa.setWindowTitle(QCoreApplication::translate("MensagensQt", "Aviso"));
        break;
    case TipoMensagem::Informacao:
        caixa.setIcon(QMessageBox::Information);
        caixa.setWindowTitle(QCoreApplication::translate("MensagensQt", "Informação"));
        break;
    case TipoMensagem::Confirmacao:
        caixa.setIcon(QMessageBox::Question);
        caixa.setWindowTitle(QCoreApplication::translate("MensagensQt", "Confirmação"));
        break;
    }
    switch (botoes) {
    case Botoes::Ok: caixa.setStandardButtons(QMessageBox::Ok); break;
    case Botoes::SimNao: caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Botoes::SimNaoPadraoNao:
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caixa.setDefaultButton(QMessageBox::No);
        break;
    case Botoes::SimNaoCancelar:
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A short text makes a box too narrow for its caption, which the title bar then cuts.
    if (auto *grade = qobject_cast<QGridLayout *>(caixa.layout())) {
        const int largura = caixa.fontMetrics().horizontalAdvance(caixa.windowTitle()) + 160;
        // The spacer goes in a new row below the last and spans every column, so its width holds
        // for the whole box without stretching one column.
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    switch (caixa.exec()) {
    case QMessageBox::Yes: return Resposta::Sim;
    case QMessageBox::No: return Resposta::Nao;
    case QMessageBox::Cancel: return Resposta::Cancelar;
    // A box with only Ok counts any way of closing it as Ok; for a question, a result not matched
    // above becomes Cancelar, never Sim.
    default: return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Cancelar;
    }
}

std::optional<QString> MensagensQt::abreArquivo(const QString &titulo, const QString &filtro, const QString &ext)
{
    QFileDialog d(QApplication::activeWindow(), titulo, QString(), filtroQt(filtro));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setDefaultSuffix(ext);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> MensagensQt::salvaArquivo(const QString &titulo, const QString &filtro, const QString &ext)
{
    QFileDialog d(QApplication::activeWindow(), titulo, QString(), filtroQt(filtro));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Qt appends ext to a name typed without a suffix, so the returned path can differ from what
    // was typed.
    d.setDefaultSuffix(ext);
    // the library asks about overwriting itself, in its own words
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    // May name a file that already exists, since the dialog no longer asks.
    return d.selectedFiles().first();
}

} // namespace kalve
