#include "EditData.h"

#include "shared/Mensagens.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace kalve {

namespace {
const QString kFormato = QStringLiteral("dd/MM/yyyy");
const QString kVazio = QStringLiteral("__/__/____");
const QChar kBranco = QLatin1Char('_');
const QChar kBarra = QLatin1Char('/');

QLocale &localeDoCalendario()
{
    static QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

bool ehSeparador(QChar c) { return c == kBarra || c == QLatin1Char('.') || c == QLatin1Char('-'); }
bool posicaoSeparador(int p) { return p == 2 || p == 5; }

// The box in its "dd/mm/yyyy" shape, digits or blanks in the slots.
bool ehModelo(const QString &t)
{
    if (t.size() != kVazio.size())
        return false;
    for (int i = 0; i < t.size(); ++i)
        if (posicaoSeparador(i) ? t[i] != kBarra : !(t[i].isDigit() || t[i] == kBranco))
            return false;
    return true;
}

QString comBrancos(QString t, int de, int ate)
{
    for (int i = qMax(0, de); i < qMin(ate, int(t.size())); ++i)
        if (!posicaoSeparador(i))
            t[i] = kBranco;
    return t;
}

struct Sobrescrita {
    QString texto;
    int cursor = 0;
    bool anomalia = false;   // a key that cannot be read as what it was typed for
};

// The keys written over the box from where the run began, as a masked edit writes them.
Sobrescrita sobrescreve(QString texto, int pos, const QString &teclas)
{
    Sobrescrita r;
    bool pulou = false;   // a separator was just stepped over: a "/" typed now is that one
    int naParte = 0;      // digits of this run in the day, month or year being typed
    for (QChar c : teclas) {
        if (c.isDigit()) {
            if (posicaoSeparador(pos)) {
                ++pos;
                naParte = 0;
            }
            if (pos >= texto.size()) {
                r.anomalia = true;
                continue;
            }
            texto[pos++] = c;
            ++naParte;
            pulou = posicaoSeparador(pos);
            if (pulou) {
                ++pos;
                naParte = 0;
            }
            continue;
        }
        if (std::exchange(pulou, false))
            continue;
        if (posicaoSeparador(pos)) {
            ++pos;
            naParte = 0;
            continue;
        }
        const int parte = pos < 2 ? 0 : pos < 5 ? 3 : 6;
        if (parte < 6 && naParte == 1 && pos == parte + 1) {   // one digit: its leading zero
            texto[parte + 1] = texto[parte];
            texto[parte] = QLatin1Char('0');
            pos = parte + 3;
            naParte = 0;
            continue;
        }
        r.anomalia = true;
    }
    r.texto = texto;
    r.cursor = pos;
    return r;
}

// What a run means by itself, apart from the box it was typed over.
struct Leitura {
    enum { Sobrescrita, Data, Literal } tipo = Sobrescrita;
    QString texto;        // Data: the box's text
    int cursor = 0;
    bool completa = false;   // Data with its four-digit year: nothing more can follow
};

Leitura leRun(const QString &teclas, bool doInicio, bool fim)
{
    Leitura r;
    const int separadores = int(teclas.count(kBarra));
    auto dois = [](const QString &p) { return p.size() == 1 ? QLatin1Char('0') + p : p; };
    if (separadores == 0) {
        // Eight digits are a whole date from anywhere; six or seven from the start of the box are
        // one being typed (ddmmyy when it ends there).
        const int n = int(teclas.size());
        if (n > 8 || (fim && doInicio && n == 7)) {
            r.tipo = Leitura::Literal;
        } else if (n == 8 || (doInicio && n >= 6)) {
            QString ano = teclas.mid(4);
            if (fim && ano.size() == 2)
                ano = QStringLiteral("20") + ano;
            r.tipo = Leitura::Data;
            r.texto = teclas.left(2) + kBarra + teclas.mid(2, 2) + kBarra + ano;
            r.cursor = int(r.texto.size());
            r.texto += QString(4 - ano.size(), kBranco);
            r.completa = ano.size() == 4;
        }
        return r;
    }
    if (separadores == 1)
        return r;
    const QStringList partes = teclas.split(kBarra);
    if (separadores > 2 || partes[0].isEmpty() || partes[0].size() > 2 || partes[1].isEmpty() ||
        partes[1].size() > 2 || partes[2].size() > 4) {
        r.tipo = Leitura::Literal;
        return r;
    }
    // Two separators: a whole date being typed. The year shows as far as it was typed.
    QString ano = partes[2];
    if (fim && ano.size() == 2)
        ano = QStringLiteral("20") + ano;
    r.tipo = Leitura::Data;
    r.texto = dois(partes[0]) + kBarra + dois(partes[1]) + kBarra + ano;
    r.cursor = int(r.texto.size());
    r.texto += QString(4 - ano.size(), kBranco);
    r.completa = ano.size() == 4;
    return r;
}

} // namespace

// The small down arrow of a drop-down, whatever the icon theme.
static QIcon iconeAbrir(const QColor &cor)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter t(&p);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(Qt::NoPen);
    t.setBrush(cor);
    t.drawPolygon(QPolygonF{QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)});
    return QIcon(p);
}

void EditData::defineLocaleCalendario(const QLocale &locale) { localeDoCalendario() = locale; }
QLocale EditData::localeCalendario() { return localeDoCalendario(); }

EditData::EditData(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    // the whole date always shows, however crowded the row it stands in
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 40);
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    QAction *botao = addAction(iconeAbrir(palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
    botao->setObjectName(QStringLiteral("abreCalendario"));
    connect(botao, &QAction::triggered, this, &EditData::abreCalendario);

    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("popupCalendario"));
    auto *l = new QVBoxLayout(m_popup);
    l->setContentsMargins(1, 1, 1, 1);
    m_calendario = new QCalendarWidget(m_popup);
    m_calendario->setObjectName(QStringLiteral("calendario"));
    m_calendario->setGridVisible(true);
    l->addWidget(m_calendario);
    auto escolhe = [this](QDate d) {
        m_popup->hide();
        setDate(d);
        setFocus(Qt::PopupFocusReason);
    };
    connect(m_calendario, &QCalendarWidget::clicked, this, escolhe);
    connect(m_calendario, &QCalendarWidget::activated, this, escolhe);
    mostraData();
}

QDate EditData::dataDoTexto(const QString &texto)
{
    const QStringList partes = texto.split(kBarra);
    if (partes.size() != 3)
        return {};
    int numeros[3];
    for (int i = 0; i < 3; ++i) {
        QString p = partes[i];
        const bool temBrancos = p.contains(kBranco) || p.contains(QLatin1Char(' '));
        p.remove(kBranco).remove(QLatin1Char(' '));
        for (QChar c : std::as_const(p))
            if (!c.isDigit())
                return {};
        // A year of two digits is one typed so; a year with blanks is one left half typed.
        const bool tamanhoOk = i < 2 ? (p.size() == 1 || p.size() == 2) : (p.size() == 4 || (p.size() == 2 && !temBrancos));
        if (!tamanhoOk)
            return {};
        numeros[i] = p.toInt();
        if (i == 2 && p.size() == 2)
            numeros[i] += 2000;
    }
    return QDate(numeros[2], numeros[1], numeros[0]);
}

bool EditData::textoVazio(const QString &texto)
{
    for (QChar c : texto)
        if (c.isDigit())
            return false;
    return true;
}

QString EditData::mensagemDataInvalida(const QString &texto)
{
    return QCoreApplication::translate("Conversao", "'%1' não é uma data válida.").arg(texto);
}

void EditData::setDate(const QDate &data)
{
    const QDate nova = data.isValid() ? data : QDate();
    if (m_avisandoRun && nova == m_data)   // the date a run just gave, shown back while it is typed
        return;
    m_run = {};
    const bool mudou = nova != m_data;
    m_data = nova;
    mostraData();
    if (mudou)
        emit dateChanged(m_data);
}

void EditData::mostraData()
{
    const QString t = m_data.isValid() ? m_data.toString(kFormato) : kVazio;
    if (text() != t)
        setText(t);
}

void EditData::avisaMudanca(const QDate &d)
{
    if (d == m_data)
        return;
    m_data = d;
    emit dateChanged(m_data);
}

void EditData::escreveTexto(const QString &texto, int cursor)
{
    if (text() != texto)
        setText(texto);
    setCursorPosition(qBound(0, cursor, int(texto.size())));
    setModified(true);
}

// ---------------------------------------------------------------- typing

void EditData::mostraRun(bool fim)
{
    const Leitura l = leRun(m_run.teclas, m_run.inicio == 0, fim);
    QDate inteira;
    if (l.tipo == Leitura::Data) {
        escreveTexto(l.texto, l.cursor);
        if (l.completa)
            inteira = dataDoTexto(l.texto);
    } else {
        const Sobrescrita s = sobrescreve(m_run.inicial, m_run.inicio, m_run.teclas);
        if (l.tipo == Leitura::Literal || s.anomalia)
            escreveTexto(m_run.teclas, int(m_run.teclas.size()));
        else
            escreveTexto(s.texto, s.cursor);
    }
    // A whole date typed takes effect at once, and only while the box shows it: a key more that
    // undoes it gives the date back that the box had before the run.
    Digitacao run = m_run;
    QDate alvo = m_data;
    if (inteira.isValid()) {
        if (!run.antes)
            run.antes = m_data;
        alvo = inteira;
    } else if (run.antes) {
        alvo = *std::exchange(run.antes, std::nullopt);
    }
    const QScopedValueRollback<bool> avisando(m_avisandoRun, true);
    avisaMudanca(alvo);
    m_run = run;
}

void EditData::terminaRun()
{
    if (!m_run.ativa)
        return;
    mostraRun(true);
    m_run = {};
}

void EditData::encerraDigitacao() { terminaRun(); }

void EditData::digita(const QString &texto)
{
    QString teclas;
    for (QChar c : texto) {
        if (c.isDigit())
            teclas += c;
        else if (ehSeparador(c))
            teclas += kBarra;
    }
    if (teclas.isEmpty())
        return;
    if (!m_run.ativa) {
        if (!ehModelo(text()) && (text().isEmpty() || selectedText() == text())) {
            setText(kVazio);
            setCursorPosition(0);
        }
        if (!ehModelo(text())) {
            // a refused text shown as it was typed is corrected as plain text, and read on leaving
            insert(teclas);
            emit textEdited(text());
            return;
        }
        m_run.ativa = true;
        m_run.inicial = text();
        m_run.inicio = cursorPosition();
        if (hasSelectedText()) {
            m_run.inicio = selectionStart();
            m_run.inicial = comBrancos(m_run.inicial, selectionStart(), selectionEnd());
        }
        if (textoVazio(m_run.inicial))   // an empty box is typed from its start, wherever the click
            m_run.inicio = 0;
    }
    m_run.teclas += teclas;
    mostraRun(false);
    emit textEdited(text());
}

void EditData::apagaAnterior()
{
    if (m_run.ativa && !hasSelectedText() && !m_run.teclas.isEmpty()) {
        m_run.teclas.chop(1);   // the last key untyped
        mostraRun(false);
        emit textEdited(text());
        return;
    }
    apaga(true);
}

void EditData::apagaSelecaoOuSeguinte() { apaga(false); }

// Blanks the selection, or the digit before (Backspace) or after (Delete) the cursor, stepping
// over a separator; the cursor ends where the blank begins or after it.
void EditData::apaga(bool anterior)
{
    terminaRun();
    QString t = text();
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        t = comBrancos(t, selectionStart(), selectionEnd());
    } else if (anterior) {
        if (pos == 0)
            return;
        --pos;
        if (posicaoSeparador(pos))
            --pos;
        t[pos] = kBranco;
    } else {
        if (posicaoSeparador(pos))
            ++pos;
        if (pos >= t.size())
            return;
        t[pos++] = kBranco;
    }
    escreveTexto(t, pos);
    emit textEdited(text());
}

void EditData::cola()
{
    if (isReadOnly())
        return;
    terminaRun();
    digita(QGuiApplication::clipboard()->text());
    terminaRun();   // what is pasted is whole
}

bool EditData::confirmaDigitacao()
{
    terminaRun();
    if (textoVazio(text())) {
        if (text() != kVazio)
            setText(kVazio);
        avisaMudanca(QDate());
        return true;
    }
    const QDate d = dataDoTexto(text());
    if (!d.isValid())
        return false;
    avisaMudanca(d);
    mostraData();
    return true;
}

void EditData::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier) ||
        (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier)) {
        abreCalendario();
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool modelo = ehModelo(text());
    if (e == QKeySequence::Paste) {
        cola();
        return;
    }
    if (e == QKeySequence::Undo || e == QKeySequence::Redo)
        return;
    if (modelo && e == QKeySequence::Cut) {
        copy();
        apagaSelecaoOuSeguinte();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!modelo)
            QLineEdit::keyPressEvent(e);
        else if (e->key() == Qt::Key_Backspace)
            apagaAnterior();
        else
            apagaSelecaoOuSeguinte();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!confirmaDigitacao()) {
            Mensagens::atual().erro(mensagemDataInvalida(text()));
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        digita(t);
        return;
    }
    terminaRun();
    QLineEdit::keyPressEvent(e);
}

void EditData::inputMethodEvent(QInputMethodEvent *e)
{
    if (!isReadOnly() && !e->commitString().isEmpty())
        digita(e->commitString());
    e->accept();
}

void EditData::mousePressEvent(QMouseEvent *e)
{
    terminaRun();
    QLineEdit::mousePressEvent(e);
}

void EditData::focusInEvent(QFocusEvent *e)
{
    m_run = {};
    QLineEdit::focusInEvent(e);
}

void EditData::focusOutEvent(QFocusEvent *e)
{
    const Qt::FocusReason r = e->reason();
    if (r == Qt::PopupFocusReason) {   // the calendar or a menu, for a while
        QLineEdit::focusOutEvent(e);
        return;
    }
    terminaRun();
    if (r != Qt::ActiveWindowFocusReason && !confirmaDigitacao()) {
        // Refused: the text stays for the clerk to correct, and so does the focus. Said once the
        // focus has settled, and only while the box is still on screen.
        QPointer<EditData> eu = this;
        QTimer::singleShot(0, this, [eu] {
            if (!eu || !eu->isVisible() || eu->confirmaDigitacao())
                return;
            eu->setFocus(Qt::OtherFocusReason);
            Mensagens::atual().erro(mensagemDataInvalida(eu->text()));
            if (eu)
                eu->setFocus(Qt::OtherFocusReason);
        });
    }
    QLineEdit::focusOutEvent(e);
}

void EditData::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    // The edits of the menu go through the same rules as the keys.
    for (QAction *a : menu->actions()) {
        const QString nome = a->objectName();
        if (nome == QLatin1String("edit-undo") || nome == QLatin1String("edit-redo")) {
            a->setVisible(false);
        } else if (nome == QLatin1String("edit-paste")) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &EditData::cola);
        } else if ((nome == QLatin1String("edit-cut") || nome == QLatin1String("edit-delete")) && ehModelo(text())) {
            const bool recorta = nome == QLatin1String("edit-cut");
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this, recorta] {
                if (recorta)
                    copy();
                apagaSelecaoOuSeguinte();
            });
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

void EditData::abreCalendario()
{
    if (isReadOnly() || !isEnabled())
        return;
    terminaRun();
    const QDate d = dataDoTexto(text());
    m_calendario->setLocale(localeDoCalendario());
    m_calendario->setFirstDayOfWeek(localeDoCalendario().firstDayOfWeek());
    m_calendario->setSelectedDate(d.isValid() ? d : (m_data.isValid() ? m_data : QDate::currentDate()));
    m_popup->adjustSize();
    QPoint p = mapToGlobal(QPoint(0, height()));
    if (QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        if (p.y() + m_popup->height() > area.bottom())
            p.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        p.setX(qBound(area.left(), p.x(), area.right() - m_popup->width()));
    }
    m_popup->move(p);
    m_popup->show();
    m_calendario->setFocus(Qt::PopupFocusReason);
}

} // namespace kalve
