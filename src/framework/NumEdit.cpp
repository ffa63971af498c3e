#include "NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPalette>

#include <algorithm>

namespace kalve {

namespace {

constexpr QChar Menos = QLatin1Char('-');
constexpr int MaxDigitosInteiros = 12;   // keeps every value and its rounding inside Decimal's range

QChar primeiroCaractere(const QString &s, QChar padrao)
{
    return s.isEmpty() ? padrao : s.front();
}

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_separador = primeiroCaractere(locale().decimalPoint(), QLatin1Char(','));
    m_milhar = primeiroCaractere(locale().groupSeparator(), QLatin1Char('.'));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // a disabled box is grey as a whole, not only its text
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Window));
    setPalette(p);
    reescreve(Decimal());
}

Decimal TNumEdit::valorDoTexto(QStringView texto, QChar separadorDecimal, int decimais)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    const bool negativo = i < texto.size() && texto[i] == Menos;
    QString inteiro;
    QString fracao;
    bool viuSeparador = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (ehDigito(c)) {
            if (viuSeparador)
                fracao += c;
            else if (!(inteiro.isEmpty() && c == QLatin1Char('0')))
                inteiro += c;
        } else if (c == separadorDecimal && !viuSeparador) {
            viuSeparador = true;
        }
    }
    if (inteiro.size() > MaxDigitosInteiros) {
        inteiro = QString(MaxDigitosInteiros, QLatin1Char('9'));
        fracao.clear();
    }
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    const auto v = Decimal::parse(fracao.isEmpty() ? inteiro : inteiro + QLatin1Char('.') + fracao);
    Decimal valor = v ? v->arredondado(std::clamp(decimais, 0, MaxDecimals)) : Decimal();
    return negativo ? -valor : valor;
}

Decimal TNumEdit::Value() const
{
    return valorDoTexto(text(), m_separador, m_decimais);
}

void TNumEdit::setValue(Decimal valor)
{
    reescreve(valor);
}

void TNumEdit::setDecimals(int decimais)
{
    decimais = std::clamp(decimais, 0, MaxDecimals);
    if (decimais == m_decimais)
        return;
    // read with the old count, so that a longer fraction is not cut before it can be shown
    const Decimal v = valorDoTexto(text(), m_separador, MaxDecimals);
    m_decimais = decimais;
    reescreve(v);
}

void TNumEdit::setShowSeparator(bool mostra)
{
    if (mostra == m_mostraSeparador)
        return;
    const Decimal v = Value();
    m_mostraSeparador = mostra;
    reescreve(v);
}

QString TNumEdit::textoDoValor(Decimal valor, bool comMilhar) const
{
    QString s = valor.toString(m_decimais, m_separador);
    if (comMilhar) {
        const qsizetype inicio = s.startsWith(Menos) ? 1 : 0;
        qsizetype fim = s.indexOf(m_separador);
        if (fim < 0)
            fim = s.size();
        for (qsizetype p = fim - 3; p > inicio; p -= 3)
            s.insert(p, m_milhar);
    }
    return s;
}

void TNumEdit::reescreve(Decimal valor)
{
    setText(textoDoValor(valor.arredondado(m_decimais), !hasFocus() && m_mostraSeparador));
}

bool TNumEdit::foraDaFaixa(Decimal valor) const
{
    if (m_minimo.isZero() && m_maximo.isZero())
        return false;
    return valor > m_maximo || valor < m_minimo;
}

void TNumEdit::bipe()
{
    QApplication::beep();
}

void TNumEdit::recusa(QKeyEvent *e)
{
    bipe();
    e->accept();
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    if (isReadOnly() || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) ||
        e->matches(QKeySequence::Paste) || e->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    // keys that move the caret, delete, or belong to the window (default button, Escape)
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Insert:
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString t = e->text();
    const bool controleLetra = (e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
    if (t.isEmpty() && !controleLetra) {   // modifiers, function keys and Ctrl+arrows type nothing
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (t.size() != 1)
        return recusa(e);
    const QChar c = t.front();
    if (ehDigito(c))
        return digitaDigito(e, c);
    if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == m_separador)
        return digitaSeparador(e);
    if (c == Menos) {
        if (hasSelectedText() && selectedText().size() == text().size()) {
            // the whole text is about to be replaced: the minus starts a new negative number
            insert(QString(Menos));
            e->accept();
            return;
        }
        trocaSinal();
        e->accept();
        return;
    }
    recusa(e);
}

void TNumEdit::digitaDigito(QKeyEvent *e, QChar digito)
{
    const QString txt = text();
    if (!hasSelectedText()) {
        const int pos = cursorPosition();
        if (pos == 0 && txt.startsWith(Menos))
            return recusa(e);
        const qsizetype sep = txt.indexOf(m_separador);
        if (m_decimais > 0 && sep >= 0 && txt.size() - sep - 1 >= m_decimais && pos > sep) {
            if (pos == txt.size())
                return recusa(e);
            // decimals complete: the digit typed in the middle pushes the last one out
            setSelection(int(txt.size()) - 1, 1);
            del();
            setCursorPosition(pos);
            insert(QString(digito));
            e->accept();
            return;
        }
    }
    insert(QString(digito));
    e->accept();
}

void TNumEdit::digitaSeparador(QKeyEvent *e)
{
    if (m_decimais == 0)
        return recusa(e);
    const QString txt = text();
    const qsizetype sep = txt.indexOf(m_separador);
    if (sep >= 0) {
        setCursorPosition(int(sep) + 1);
        e->accept();
        return;
    }
    // a separator in front of the minus sign would make the text unreadable as a number
    if (!hasSelectedText() && cursorPosition() == 0 && txt.startsWith(Menos))
        return recusa(e);
    insert(QString(m_separador));
    e->accept();
}

void TNumEdit::trocaSinal()
{
    int pos = cursorPosition();
    if (text().startsWith(Menos)) {
        setSelection(0, 1);
        del();
        pos = std::max(0, pos - 1);
    } else {
        setCursorPosition(0);
        insert(QString(Menos));
        ++pos;
    }
    setCursorPosition(pos);
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    // coming back from another window or a popup is not entering the box again
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
        return;
    reescreve(Value());
    selectAll();
    m_selecionaNoClique = r == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
    // the press that gave the focus would otherwise place the caret and drop the selection
    if (m_selecionaNoClique) {
        m_selecionaNoClique = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    m_selecionaNoClique = false;
    const Qt::FocusReason r = e->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    const Decimal v = Value();
    // a box being hidden or disabled loses the focus without the user leaving it
    if (foraDaFaixa(v) && isVisible() && isEnabled()) {
        static const QMetaMethod sinal = QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange);
        if (isSignalConnected(sinal))
            emit OnOutOfRange();
        else
            bipe();
        // taken back before the base class sees the focus leave, so no editingFinished
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return;
    }
    QLineEdit::focusOutEvent(e);
    reescreve(v);
}

void TNumEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::LocaleChange) {
        const Decimal v = Value();
        m_separador = primeiroCaractere(locale().decimalPoint(), QLatin1Char(','));
        m_milhar = primeiroCaractere(locale().groupSeparator(), QLatin1Char('.'));
        reescreve(v);
    }
}

} // namespace kalve
