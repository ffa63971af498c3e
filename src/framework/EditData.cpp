#include "EditData.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace kalve {

namespace {
const QString kFormato = QStringLiteral("dd/MM/yyyy");

// The small down arrow of a drop-down, whatever the icon theme.
QIcon iconeAbrir(const QColor &cor)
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
} // namespace

EditData::EditData(QWidget *parent) : QLineEdit(parent)
{
    // Digits are typed over the blanks and the separators are stepped over, also when "/" is typed.
    setInputMask(QStringLiteral("99/99/9999;_"));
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
    connect(this, &QLineEdit::textEdited, this, &EditData::aoMudarTexto);
    mostraData();
}

QDate EditData::dataDoTexto(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char('/'));
    if (partes.size() != 3)
        return {};
    int numeros[3];
    for (int i = 0; i < 3; ++i) {
        QString p = partes[i];
        p.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
        bool ok = false;
        numeros[i] = p.toInt(&ok);
        if (!ok)
            return {};
        if (i == 2 && p.size() <= 2)
            numeros[i] += 2000;
    }
    return QDate(numeros[2], numeros[1], numeros[0]);
}

void EditData::setDate(const QDate &data)
{
    const QDate nova = data.isValid() ? data : QDate();
    const bool mudou = nova != m_data;
    m_data = nova;
    mostraData();
    if (mudou)
        emit dateChanged(m_data);
}

void EditData::mostraData()
{
    setText(m_data.isValid() ? m_data.toString(kFormato) : QString());
}

void EditData::aoMudarTexto(const QString &texto)
{
    // A date typed whole takes effect at once; anything else waits for the focus to leave.
    if (texto.size() != kFormato.size())   // blanks are left out of the text
        return;
    const QDate d = dataDoTexto(texto);
    if (d.isValid() && d != m_data) {
        m_data = d;
        emit dateChanged(m_data);
    }
}

void EditData::focusOutEvent(QFocusEvent *e)
{
    QString semBrancos = text();
    semBrancos.remove(QRegularExpression(QStringLiteral("[_/ ]")));
    if (semBrancos.isEmpty()) {
        setDate(QDate());
    } else {
        const QDate d = dataDoTexto(text());
        // a text that is no date gives the last date back, as a date edit does
        setDate(d.isValid() ? d : m_data);
    }
    QLineEdit::focusOutEvent(e);
}

void EditData::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier) ||
        (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier)) {
        abreCalendario();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void EditData::abreCalendario()
{
    if (isReadOnly() || !isEnabled())
        return;
    const QDate d = dataDoTexto(text());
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
