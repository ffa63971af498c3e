/*
 * Shows an exception to the user in a frameless modal window. Translate receives the exception and
 * picks the path: texts already worded for the user go straight to mostra, other database errors
 * go through TranslateTexto, which asks the server for a sentence. A message containing CTB_ONLINE
 * leaves that path and may open the window of inconsistencies instead. Both paths to a text end in
 * mostra, which resets the details panel before opening the dialog, so one instance can serve one
 * error after another. sMensagemTecnica keeps the technical text for the clipboard.
 */
#include "U_Erro.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace kalve {

// Widgets sit at fixed coordinates within 479 x 208, without a layout. retraduz comes last because
// it writes captions into widgets and menu actions that must already exist.
TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setModal(true);

    Image1 = new QLabel(this);   // the background is painted by the window itself
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(24, 16, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(96, 20, 360, 132);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: navy; }"));
    QFont f = Memo1->font();
    f.setPointSize(10);
    Memo1->setFont(f);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont fb = SpeedButton1->font();
    fb.setBold(true);
    SpeedButton1->setFont(fb);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; }"));
    SpeedButton1->setGeometry(200, 166, 80, 28);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    B_Detalhes = new QToolButton(this);
    B_Detalhes->setObjectName(QStringLiteral("B_Detalhes"));
    B_Detalhes->setAutoRaise(true);
    B_Detalhes->setCheckable(true);
    B_Detalhes->setCursor(Qt::PointingHandCursor);
    B_Detalhes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Detalhes->setArrowType(Qt::RightArrow);
    B_Detalhes->setStyleSheet(QStringLiteral("QToolButton { color: navy; }"));
    B_Detalhes->setGeometry(16, 168, 140, 24);
    connect(B_Detalhes, &QToolButton::toggled, this, [this](bool sim) { mostraDetalhes(sim); });

    MemoDetalhes = new QPlainTextEdit(this);
    MemoDetalhes->setObjectName(QStringLiteral("MemoDetalhes"));
    // Begins at y 206, at the lower edge of the closed window (208), and ends at 346, inside the
    // height of 360 that mostraDetalhes opens.
    MemoDetalhes->setGeometry(16, 206, 447, 140);
    MemoDetalhes->setReadOnly(true);
    MemoDetalhes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoDetalhes->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Both captions stay empty until retraduz, which finds the actions by position: copy has to
    // remain at 0 and close at 1.
    auto *copiar = PopupMenu1->addAction(QString());
    copiar->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(copiar, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    auto *fechar = PopupMenu1->addAction(QString());
    fechar->setObjectName(QStringLiteral("Fechar1"));
    fechar->setShortcut(QKeySequence(Qt::Key_Return));
    fechar->setShortcutContext(Qt::WindowShortcut);
    // Added to the dialog as well as to the menu, so that Return closes the window without the
    // menu being open.
    addAction(fechar);
    connect(fechar, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    retraduz();
}

void TF_Erro::retraduz()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    B_Detalhes->setText(tr("&Detalhes"));
    PopupMenu1->actions().at(0)->setText(tr("Copiar informações técnicas"));
    PopupMenu1->actions().at(1)->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *ev)
{
    if (ev->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(ev);
}

void TF_Erro::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Spans the current height, so the gradient fits the window both at 208 and at 360.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xF4, 0xF7, 0xFC));
    g.setColorAt(1, QColor(0xD6, 0xE0, 0xF0));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x0A, 0x24, 0x6A));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle; 479 x 208
    // is reduced to 478 x 207 to keep them visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(0, 0, width(), 6), QColor(0x0A, 0x24, 0x6A));
}

void TF_Erro::Translate(QObject *, const std::exception &e)
{
    // An exception from outside the library's Exception class has only what(), read as UTF-8, and
    // no details.
    const auto *k = dynamic_cast<const Exception *>(&e);
    const QString mensagem = k ? k->mensagem() : QString::fromUtf8(e.what());
    const QString detalhes = k ? k->detalhes() : QString();
    // The server's translation knows only the server's errors and calls anything else a database
    // error; the library's own messages (a typing error, a refused file) are already worded for the
    // user, in the user's language.
    // A busy database is said in the user's words already; the server may be the one that is busy.
    // So is a lost connection, with no server to ask anyway.
    if (!dynamic_cast<const EDatabaseError *>(&e) || dynamic_cast<const EBancoOcupado *>(&e) ||
        dynamic_cast<const ESemConexao *>(&e)) {
        // The clipboard text needs a technical part even when the exception brings no details; the
        // message itself then fills it.
        sMensagemTecnica = detalhes.isEmpty() ? mensagem : detalhes;
        mostra(mensagem, detalhes);
        return;
    }
    TranslateTexto(mensagem);
}

void TF_Erro::mostra(const QString &texto, const QString &detalhes)
{
    Memo1->setPlainText(texto);
    MemoDetalhes->setPlainText(detalhes);
    B_Detalhes->setVisible(!detalhes.isEmpty());
    B_Detalhes->setChecked(false);
    // setChecked emits toggled only when the state changes. With the button already unchecked
    // nothing would fire, so the panel and the height are reset by a direct call.
    mostraDetalhes(false);
    mostraModal(this);
}

void TF_Erro::mostraDetalhes(bool sim)
{
    MemoDetalhes->setVisible(sim);
    B_Detalhes->setArrowType(sim ? Qt::DownArrow : Qt::RightArrow);
    setFixedSize(479, sim ? 360 : 208);
}

// Turns a raw database message into a sentence. MENSAGEM_ERRO is asked first; a failed query, a
// blank answer or the server's generic prefix leads to mensagemErroBanco() instead.
void TF_Erro::TranslateTexto(const QString &mensagem)
{
    if (mensagem.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive)) {
        trataContabilizacao();
        return;
    }
    // Stored before the query, so the raw message can be copied whatever the server answers.
    sMensagemTecnica = mensagem;
    QString texto;
    try {
        db::Query q(Data_Base());
        q.SQL << QStringLiteral("select MENSAGEM_ERRO(:1) mensagem");
        q.ParamByName(QStringLiteral("1")).setAsString(mensagem);
        q.Open();
        texto = q.FieldByName(QStringLiteral("mensagem")).AsString();
    } catch (const std::exception &) {
        // no server to ask (connection lost, routine missing)
    }
    // What the server's table and routines word is the message; its fallback only repeats the
    // raw text, which is no sentence for the user.
    if (texto.trimmed().isEmpty() || texto.startsWith(QLatin1String("Erro no banco de dados")))
        texto = mensagemErroBanco();
    // When the sentence equals the raw message, details would only repeat it; the empty string
    // makes mostra hide the button.
    mostra(texto, texto == mensagem ? QString() : mensagem);
}

// GRAVA_INCONSISTENCIA runs before the window reads the table. With no rows nothing is shown. Once
// the window stage is reached, the reset and the delete follow on success and on failure alike, so
// that old rows do not turn up with the next error.
void TF_Erro::trataContabilizacao()
{
    auto executa = [](const QString &bloco) {
        db::Query q(Data_Base());
        q.SQL << bloco;
        q.ExecSQL();
    };
    executa(QStringLiteral("SELECT GRAVA_INCONSISTENCIA()"));
    TF_ProcessarContabilizacaoInconsistencia *janela = nullptr;
    try {
        janela = new TF_ProcessarContabilizacaoInconsistencia(QApplication::activeWindow());
        janela->Q_Inconsistencia->Close();
        janela->Q_Inconsistencia->Open();
        if (!janela->Q_Inconsistencia->IsEmpty())
            mostraModal(janela);
    } catch (...) {
        // Still null if the window's constructor threw, and deleting null does nothing. After the
        // cleanup the exception goes on to the caller.
        delete janela;
        executa(QStringLiteral("SELECT ZERA_INCONSISTENCIA()"));
        executa(QStringLiteral("DELETE FROM KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        throw;
    }
    // The cleanup below stands outside the try, so a failure in it does not lead into the catch
    // and run it again.
    delete janela;
    executa(QStringLiteral("SELECT ZERA_INCONSISTENCIA()"));
    executa(QStringLiteral("DELETE FROM KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO"));
}

void TF_Erro::SpeedButton1Click() { accept(); }

QString TF_Erro::textoTecnico() const
{
    // Reads the first section back from Memo1, so it matches what is on screen; the second comes
    // from sMensagemTecnica.
    return QStringLiteral("****** Mensagem Exibida ******\n") + Memo1->toPlainText() +
           QStringLiteral("\n\n****** Mensagem Técnica ******\n") + sMensagemTecnica;
}

void TF_Erro::Copiarinformaestcnicas1Click() { QApplication::clipboard()->setText(textoTecnico()); }

} // namespace kalve
