/*
 * Ties edit controls to the fields of one db::Query and carries values both ways. Signals of the
 * dataset lead through mostraTodos to mostra, which fills the controls. Typing only marks a
 * binding as pending and starts the edit; a choice (list item, check box, radio button, whole
 * date) is written at once. Pending text reaches its field when the focus leaves the control, seen
 * by the event filter, or when the dataset calls the updater registered in conectaDataset. While
 * m_mostrando is above zero, changes in the controls count as display, not as the user's.
 */
#include "FonteDados.h"

#include "db/Erros.h"
#include "framework/EditData.h"
#include "framework/Guarda.h"
#include "framework/NumEdit.h"
#include "shared/FormatoExibicao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>

namespace kalve {

// State of one bound control. The list holds it by unique_ptr, so a Ligacao* survives other
// bindings being added but not the removal of its own; code that has run handlers looks it up
// again through the control.
struct FonteDados::Ligacao {
    QPointer<QWidget> controle;
    const QMetaObject *classe = nullptr;   // the control's class while it is whole
    Tipo tipo = Tipo::Texto;
    QString campo;
    // Field values by position: item k of a combo or button k of a radio group stands for
    // valores[k]. For a check box, 0 is the checked value and 1 the unchecked one. Empty means
    // that the visible text is the value.
    QVariantList valores;
    // aoSair runs on leaving the control, changed or not; aoMudar only after a value from the
    // control was written to the field.
    std::function<void()> aoSair, aoMudar;
    bool pendente = false;   // typed and not yet written to the field
    QVariant valorAoDigitar; // the field's value when the typing began
    QList<QPointer<QRadioButton>> radios;
    std::vector<QMetaObject::Connection> conexoes;
};

namespace {

// The source of each bound control, for the window's ExecutaOnExit that knows only the focus.
QHash<const QObject *, FonteDados *> &fontes()
{
    // One table for all the sources. A control has one entry at most, since liga unbinds it from
    // its earlier source first.
    static QHash<const QObject *, FonteDados *> h;
    return h;
}

// Caption as the user reads it, for comparing with a field: "&Pago && baixado" gives "Pago &
// baixado". The doubled ampersand is parked as \x01 first, or removing the shortcut marks would
// take the literal one too.
QString semAtalho(QString legenda)
{
    legenda.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    legenda.remove(QLatin1Char('&'));
    legenda.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return legenda;
}

// A value of the field's type and a value the window listed (any type) are the same value.
bool iguais(const QVariant &doCampo, const QVariant &listado, db::TipoCampo tipo)
{
    QVariant b;
    try {
        b = db::converteParaTipo(listado, tipo);
    } catch (const std::exception &) {
        // A listed value that does not convert to the field's type is simply no match, so one
        // unusable entry does not stop the search through the others.
        return false;
    }
    // Null matches only null: an empty field does not select the item listed for 0.
    if (doCampo.isNull() || b.isNull())
        return doCampo.isNull() && b.isNull();
    if (doCampo.userType() == qMetaTypeId<Decimal>() && b.userType() == qMetaTypeId<Decimal>())
        return doCampo.value<Decimal>() == b.value<Decimal>();
    return doCampo == b;
}

} // namespace

// ---------------------------------------------------------------- suspension

SuspensaoEventos::SuspensaoEventos(FonteDados *fonte) : m_fonte(fonte)
{
    // A count rather than a flag, so that suspensions can nest: an inner one that ends does not
    // release an outer one.
    if (m_fonte)
        ++m_fonte->m_suspensoes;
}

// The moved-from object lets go of the source, so the count raised once is also lowered once.
SuspensaoEventos::SuspensaoEventos(SuspensaoEventos &&outra) noexcept : m_fonte(outra.m_fonte)
{
    outra.m_fonte = nullptr;
}

SuspensaoEventos::~SuspensaoEventos()
{
    if (m_fonte)
        --m_fonte->m_suspensoes;
}

// ---------------------------------------------------------------- binding

FonteDados::FonteDados(db::Query *ds, QObject *parent) : QObject(parent) { setDataSet(ds); }

// Unhooks the controls, which live on without a source. Text still pending is dropped, not
// written. The entries in fontes() have to go, or deControle would hand out a pointer to this
// destroyed object.
FonteDados::~FonteDados()
{
    if (m_ds)
        m_ds->removeAtualizador(this);
    for (auto &l : m_ligacoes) {
        for (const auto &c : l->conexoes)
            disconnect(c);
        fontes().remove(l->controle.data());
        if (l->controle)
            l->controle->removeEventFilter(this);
        for (const auto &r : std::as_const(l->radios))
            if (r)
                r->removeEventFilter(this);
    }
}

// Changes the dataset under the existing bindings. Pending text is discarded without being written
// to the old dataset, and a null ds leaves the controls showing no value.
void FonteDados::setDataSet(db::Query *ds)
{
    if (m_ds)
        m_ds->removeAtualizador(this);
    for (const auto &c : m_conexoesDataset)
        disconnect(c);
    m_conexoesDataset.clear();
    m_ds = ds;
    conectaDataset();
    mostraTodos(true);
}

void FonteDados::conectaDataset()
{
    if (!m_ds)
        return;
    // Lets the dataset pull in text that is typed but still only in the controls. No guarda here:
    // a value that cannot be converted throws out to whoever called the updater.
    m_ds->adicionaAtualizador(this, [this] { gravaPendentes(); });
    // Another record, or the edit ended: what was typed belongs to no record any more.
    auto outroRegistro = [this] { guarda(this, [this] { mostraTodos(true); }); };
    m_conexoesDataset.push_back(connect(m_ds, &db::Query::aberto, this, outroRegistro));
    m_conexoesDataset.push_back(connect(m_ds, &db::Query::fechado, this, outroRegistro));
    m_conexoesDataset.push_back(connect(m_ds, &db::Query::registroMudou, this, outroRegistro));
    // Entering edit state keeps pending text, since the first key typed is what starts the edit in
    // aoDigitar; any other state discards it.
    m_conexoesDataset.push_back(connect(m_ds, &db::Query::estadoMudou, this, [this] {
        guarda(this, [this] {
            mostraTodos(!(m_ds && m_ds->EmEdicao()));
        });
    }));
    m_conexoesDataset.push_back(
        connect(m_ds, &db::Query::dadosMudaram, this, [this] { guarda(this, [this] { mostraTodos(false); }); }));
}

// Binds a control and shows the field in it at once. The checks that throw come before the earlier
// binding is undone and before anything is registered, so a refused call leaves things as they
// were.
void FonteDados::liga(QWidget *controle, const QString &campo, const QVariantList &valores)
{
    if (!controle)
        throw Exception(QStringLiteral("Controle nulo ligado ao campo '%1'.").arg(campo));
    auto l = std::make_unique<Ligacao>();
    l->controle = controle;
    l->classe = controle->metaObject();
    l->campo = campo;
    l->valores = valores;
    // The order counts: EditData and TNumEdit are line edits as well and would be taken for plain
    // text if QLineEdit were tested first.
    if (qobject_cast<EditData *>(controle))
        l->tipo = Tipo::Data;
    else if (qobject_cast<TNumEdit *>(controle))
        l->tipo = Tipo::Numero;
    else if (qobject_cast<QLineEdit *>(controle))
        l->tipo = Tipo::Texto;
    else if (qobject_cast<QPlainTextEdit *>(controle))
        l->tipo = Tipo::Memo;
    else if (qobject_cast<QComboBox *>(controle))
        l->tipo = Tipo::Combo;
    else if (qobject_cast<QCheckBox *>(controle))
        l->tipo = Tipo::Marcacao;
    else if (qobject_cast<QGroupBox *>(controle))
        l->tipo = Tipo::Radio;
    else
        throw Exception(QStringLiteral("O controle '%1' (%2) não pode ser ligado ao campo '%3'.")
                            .arg(controle->objectName(), QString::fromLatin1(controle->metaObject()->className()), campo));
    if (l->tipo == Tipo::Radio) {
        for (QRadioButton *r : controle->findChildren<QRadioButton *>())
            l->radios << r;
        if (l->radios.isEmpty())
            throw Exception(QStringLiteral("O grupo '%1' ligado ao campo '%2' não tem botões de opção.")
                                .arg(controle->objectName(), campo));
    }
    // With fewer than two values the pair becomes 1 for checked and 0 for unchecked; a single
    // listed value is replaced too.
    if (l->tipo == Tipo::Marcacao && l->valores.size() < 2)
        l->valores = {1, 0};

    // Also covers binding again within this same source. The new binding starts without aoSair and
    // aoMudar, so the handlers have to be set after liga.
    if (FonteDados *anterior = fontes().value(controle))
        anterior->desliga(controle);

    // Every handler finds the binding again through the control: a handler may bind or unbind.
    const QPointer<QWidget> c = controle;
    auto digitou = [this, c] {
        if (Ligacao *x = ligacaoExata(c))
            guarda(c, [&] { aoDigitar(*x); });
    };
    auto escolheu = [this, c] {
        if (Ligacao *x = ligacaoExata(c))
            guarda(c, [&] { aoEscolher(*x); });
    };
    auto &cx = l->conexoes;
    // textEdited, activated and clicked report the user's action and stay silent on setText,
    // setCurrentIndex and setChecked. QPlainTextEdit has no such signal: its textChanged also
    // fires for setPlainText, and m_mostrando is what filters that out.
    switch (l->tipo) {
    case Tipo::Texto:
    case Tipo::Numero:
        cx.push_back(connect(static_cast<QLineEdit *>(controle), &QLineEdit::textEdited, this, digitou));
        break;
    case Tipo::Data:
        // the date edit reports a date typed whole before this sees the text
        cx.push_back(connect(static_cast<EditData *>(controle), &EditData::dateChanged, this, escolheu));
        cx.push_back(connect(static_cast<QLineEdit *>(controle), &QLineEdit::textEdited, this, digitou));
        break;
    case Tipo::Memo:
        cx.push_back(connect(static_cast<QPlainTextEdit *>(controle), &QPlainTextEdit::textChanged, this, digitou));
        break;
    case Tipo::Combo:
        cx.push_back(connect(static_cast<QComboBox *>(controle), &QComboBox::activated, this, escolheu));
        break;
    case Tipo::Marcacao:
        cx.push_back(connect(static_cast<QCheckBox *>(controle), &QCheckBox::clicked, this, escolheu));
        break;
    case Tipo::Radio:
        for (const auto &r : std::as_const(l->radios)) {
            cx.push_back(connect(r.data(), &QRadioButton::clicked, this, escolheu));
            // The focus goes to the buttons, not to the group box, so leaving the group can only
            // be noticed on them.
            r->installEventFilter(this);
        }
        break;
    }
    cx.push_back(connect(controle, &QObject::destroyed, this, [this](QObject *o) { esquece(o); }));
    controle->installEventFilter(this);
    fontes().insert(controle, this);
    m_ligacoes.push_back(std::move(l));
    mostra(*m_ligacoes.back());
}

// Takes only the bound control itself, not a button inside a group, and does nothing for one not
// bound here. Pending text is lost.
void FonteDados::desliga(QWidget *controle)
{
    Ligacao *l = ligacaoExata(controle);
    if (!l)
        return;
    for (const auto &c : l->conexoes)
        disconnect(c);
    controle->removeEventFilter(this);
    for (const auto &r : std::as_const(l->radios))
        if (r)
            r->removeEventFilter(this);
    // Destroys the binding l points to, so it has to come last.
    esquece(controle);
}

// The object may be halfway through its destructor: the pointer serves as an address to compare
// and is never dereferenced.
void FonteDados::esquece(QObject *controle)
{
    if (fontes().value(controle) == this)
        fontes().remove(controle);
    // QPointer is already null when destroyed is emitted, so comparing addresses would miss the
    // very control that is going; bindings with a null control are dropped for that reason.
    m_ligacoes.erase(std::remove_if(m_ligacoes.begin(), m_ligacoes.end(),
                                    [controle](const auto &l) { return l->controle.data() == controle || !l->controle; }),
                     m_ligacoes.end());
}

FonteDados::Ligacao *FonteDados::ligacaoExata(const QObject *controle) const
{
    if (!controle)
        return nullptr;
    for (const auto &l : m_ligacoes)
        if (l->controle.data() == controle)
            return l.get();
    return nullptr;
}

FonteDados::Ligacao *FonteDados::ligacao(QWidget *controle) const
{
    if (Ligacao *l = ligacaoExata(controle))
        return l;
    // a radio button of a bound group, the line edit of a combo box
    for (QWidget *p = controle ? controle->parentWidget() : nullptr; p; p = p->parentWidget()) {
        // The nearest bound ancestor settles the search. An inner widget of a bound memo gets
        // null, because only groups and combos answer for their children.
        if (Ligacao *l = ligacaoExata(p))
            return l->tipo == Tipo::Radio || l->tipo == Tipo::Combo ? l : nullptr;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// Finds the source from the widget that has the focus, which may be the line edit of a combo: the
// walk goes up to the first registered widget, no further than the window, and that source then
// confirms that it accepts the child.
FonteDados *FonteDados::deControle(QWidget *controle)
{
    for (QWidget *p = controle; p; p = p->parentWidget()) {
        if (FonteDados *f = fontes().value(p))
            return f->ligacao(controle) ? f : nullptr;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

QString FonteDados::campoDe(QWidget *controle) const
{
    const Ligacao *l = ligacao(controle);
    return l ? l->campo : QString();
}

void FonteDados::setAoSair(QWidget *controle, std::function<void()> h)
{
    // Ignored without notice when the control is not bound. Any button of a group reaches the one
    // handler of the whole group.
    if (Ligacao *l = ligacao(controle))
        l->aoSair = std::move(h);
}

void FonteDados::setAoMudar(QWidget *controle, std::function<void()> h)
{
    if (Ligacao *l = ligacao(controle))
        l->aoMudar = std::move(h);
}

std::function<void()> FonteDados::aoSair(QWidget *controle) const
{
    const Ligacao *l = ligacao(controle);
    return l ? l->aoSair : std::function<void()>();
}

std::function<void()> FonteDados::aoMudar(QWidget *controle) const
{
    const Ligacao *l = ligacao(controle);
    return l ? l->aoMudar : std::function<void()>();
}

// ---------------------------------------------------------------- showing

db::Campo *FonteDados::campo(const Ligacao &l) const
{
    // Null without an open dataset. Code that dereferences the result first goes through
    // podeGravar, which tests for it.
    return m_ds && m_ds->Active() ? m_ds->FindField(l.campo) : nullptr;
}

bool FonteDados::podeGravar(const Ligacao &l) const
{
    const db::Campo *c = campo(l);
    if (!c || c->ReadOnly)
        return false;
    // A dataset that is only navigating counts as writable because the callers start the edit
    // themselves; with no record there is nothing to edit.
    return m_ds->EmEdicao() || (m_ds->State() == db::EstadoDataset::Navegando && !m_ds->IsEmpty());
}

void FonteDados::mostraTodos(bool descartaDigitado)
{
    // Works on a copy of the controls: showing a value can run code that binds or unbinds, which
    // would invalidate an iteration over m_ligacoes.
    std::vector<QPointer<QWidget>> controles;
    for (const auto &l : m_ligacoes)
        controles.push_back(l->controle);
    // Example with descartaDigitado false: the field held 10 when typing began and the box now
    // reads 25. If the field is still 10, the 25 stays; if code has set it to 40, the box shows 40
    // and the typing is dropped.
    for (const auto &c : controles)
        if (Ligacao *l = ligacaoExata(c))
            if (descartaDigitado || !l->pendente || campoMudouAoDigitar(*l))
                mostra(*l);
}

void FonteDados::mostraRegistro() { mostraTodos(true); }

// A field given a value by code (a look-up's choice) replaces what was typed into its control.
bool FonteDados::campoMudouAoDigitar(const Ligacao &l) const
{
    const db::Campo *c = campo(l);
    return c && !iguais(c->Value(), l.valorAoDigitar, c->DataType);
}

// Puts the field's value into the control and clears the pending mark, so calling it on a pending
// binding throws the typed text away.
void FonteDados::mostra(Ligacao &l)
{
    QWidget *w = l.controle;
    if (!w)
        return;
    // The setters below may emit the same signals as the user's changes; aoDigitar and aoEscolher
    // return at once while this is above zero. The scope guard lowers it on each way out,
    // exceptions included.
    ++m_mostrando;
    const auto fim = qScopeGuard([this] { --m_mostrando; });
    l.pendente = false;
    // Without a field v is null. The branches below read c->DisplayFormat only once v is known not
    // to be null, so c is valid there.
    const db::Campo *c = campo(l);
    const QVariant v = c ? c->Value() : QVariant();
    const db::TipoCampo tipo = c ? c->DataType : db::TipoCampo::Texto;
    // While the user is in the control it shows the value to be typed over; otherwise as formatted.
    const bool emEdicao = w->hasFocus();
    switch (l.tipo) {
    case Tipo::Texto: {
        auto *e = static_cast<QLineEdit *>(w);
        const QString t = v.isNull() ? QString()
                          : emEdicao ? db::valorComoTexto(v, tipo)
                                     : formataValor(v, tipo, c->DisplayFormat);
        // setText would move the caret and clear the undo history even for an equal text.
        if (e->text() != t)
            e->setText(t);
        e->setModified(false);
        break;
    }
    case Tipo::Numero: {
        auto *e = static_cast<TNumEdit *>(w);
        std::optional<Decimal> d;
        // Three outcomes: null leaves the box empty rather than 0, a value that is no number is
        // shown as its plain text, and a number goes through DisplayFormat or, with the focus or
        // without a format, through the box's own decimals.
        if (!v.isNull()) {
            try {
                d = db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>();
            } catch (const std::exception &) {
            }
        }
        if (v.isNull())
            e->setText(QString());
        else if (!d)
            e->setText(db::valorComoTexto(v, tipo));
        else if (!emEdicao && !c->DisplayFormat.isEmpty())
            e->setText(formataValor(v, tipo, c->DisplayFormat));
        else
            e->setValue(*d);
        e->setModified(false);
        break;
    }
    case Tipo::Data: {
        auto *e = static_cast<EditData *>(w);
        QDate d;
        if (!v.isNull())
            d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        e->setDate(d);
        e->setModified(false);
        break;
    }
    case Tipo::Memo: {
        auto *e = static_cast<QPlainTextEdit *>(w);
        const QString t = db::valorComoTexto(v, tipo);
        if (e->toPlainText() != t)
            e->setPlainText(t);
        break;
    }
    case Tipo::Combo: {
        auto *e = static_cast<QComboBox *>(w);
        int i = -1;
        // With listed values the first equal one gives the index; otherwise the item whose text is
        // the field's value. No match leaves the combo without a current item.
        if (!l.valores.isEmpty()) {
            for (int k = 0; k < l.valores.size() && i < 0; ++k)
                if (iguais(v, l.valores[k], tipo))
                    i = k;
        } else if (!v.isNull()) {
            i = e->findText(db::valorComoTexto(v, tipo));
        }
        e->setCurrentIndex(i);
        // An editable combo can still show a value that is not among its items, but only when the
        // text is the value; a listed code would mean nothing to the user.
        if (i < 0 && e->isEditable())
            e->setEditText(l.valores.isEmpty() ? db::valorComoTexto(v, tipo) : QString());
        break;
    }
    case Tipo::Radio: {
        int i = -1;
        // A destroyed button is skipped but keeps its place, so that k still pairs the remaining
        // buttons with their values.
        for (int k = 0; k < l.radios.size() && i < 0; ++k) {
            if (!l.radios[k])
                continue;
            if (l.valores.isEmpty() ? !v.isNull() && semAtalho(l.radios[k]->text()) == db::valorComoTexto(v, tipo)
                                    : iguais(v, l.valores.value(k), tipo))
                i = k;
        }
        for (int k = 0; k < l.radios.size(); ++k) {
            QRadioButton *r = l.radios[k];
            if (!r)
                continue;
            if (k == i) {
                r->setChecked(true);
            } else if (r->isChecked()) {
                // an exclusive button cannot be unchecked by itself: no item may be the value
                const bool exclusivo = r->autoExclusive();
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(exclusivo);
            }
        }
        break;
    }
    case Tipo::Marcacao:
        // Only the first value checks the box: with the pair 1 and 0, null and 7 both show it
        // unchecked.
        static_cast<QCheckBox *>(w)->setChecked(iguais(v, l.valores.value(0), tipo));
        break;
    }
}

// ---------------------------------------------------------------- the user's changes

void FonteDados::aoDigitar(Ligacao &l)
{
    if (m_mostrando)
        return;
    if (l.tipo == Tipo::Data) {
        // a date typed whole was written already by its change of date
        auto *e = static_cast<EditData *>(l.controle.data());
        const db::Campo *c = campo(l);
        const QDate d = EditData::dataDoTexto(e->text());
        if (d.isValid() && d == e->date() && c && c->AsDate() == d)
            return;
    }
    // A read-only field or a dataset without a record takes no typing: the control goes back to
    // the field's value.
    if (!podeGravar(l)) {
        if (l.tipo == Tipo::Memo)   // a memo is still inside its own change: shown again afterwards
            QMetaObject::invokeMethod(this, [this, c = l.controle] {
                if (Ligacao *x = ligacaoExata(c))
                    mostra(*x);
            }, Qt::QueuedConnection);
        else
            mostra(l);
        return;
    }
    // Taken at the first key only. Later keys must not move this reference, or campoMudouAoDigitar
    // would miss a change made by code in between.
    if (!l.pendente)
        if (const db::Campo *c = campo(l))
            l.valorAoDigitar = c->Value();
    // Marked first, so that the display of the edit starting leaves the typed text alone.
    l.pendente = true;
    if (m_ds->State() == db::EstadoDataset::Navegando) {
        const QPointer<QWidget> c = l.controle;
        try {
            // If the edit cannot start, the typed text gives way to the field's value before the
            // error goes on to the guarda around the handler.
            m_ds->Edit();
        } catch (...) {
            if (Ligacao *x = ligacaoExata(c))
                mostra(*x);
            throw;
        }
    }
}

void FonteDados::aoEscolher(Ligacao &l)
{
    if (m_mostrando)
        return;
    const QVariant v = valorEscolhido(l);
    const db::Campo *c = campo(l);
    // Choosing the value already in the field starts no edit and does not run aoMudar. The order
    // of the test matters too: c is only dereferenced after podeGravar has found the field.
    if (!podeGravar(l) || iguais(c->Value(), v, c->DataType)) {
        l.pendente = false;
        mostra(l);
        return;
    }
    const QPointer<QWidget> controle = l.controle;
    try {
        if (m_ds->State() == db::EstadoDataset::Navegando)
            m_ds->Edit();
        escreve(l, v);
    } catch (...) {
        if (Ligacao *x = ligacaoExata(controle))
            mostra(*x);
        throw;
    }
    if (Ligacao *x = ligacaoExata(controle))
        executa(x->aoMudar);
}

// Turns the typed text into the value to store, with empty text as null, and throws when it cannot
// be read. It writes nothing to the field, so a failure leaves the record as it was.
QVariant FonteDados::valorDigitado(const Ligacao &l, const db::Campo &c) const
{
    switch (l.tipo) {
    case Tipo::Numero: {
        auto *e = static_cast<TNumEdit *>(l.controle.data());
        // Tested on the text because TNumEdit reads an empty box as 0, and a cleared number has to
        // be stored as null.
        if (e->text().trimmed().isEmpty())
            return {};
        return QVariant::fromValue(e->Value());
    }
    case Tipo::Data: {
        auto *e = static_cast<EditData *>(l.controle.data());
        e->encerraDigitacao();   // the keys of the run read as the date they were typed for
        if (EditData::textoVazio(e->text()))
            return {};
        const QDate d = EditData::dataDoTexto(e->text());
        if (!d.isValid())
            throw EConvertError(EditData::mensagemDataInvalida(e->text()));
        return d;
    }
    case Tipo::Memo: {
        const QString t = static_cast<QPlainTextEdit *>(l.controle.data())->toPlainText();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    // Plain line edits. Choice controls are not connected to aoDigitar and so have no typed text
    // to read here. Text fields keep their spaces as typed; for other types they are trimmed
    // before the conversion.
    default: {
        const QString t = static_cast<QLineEdit *>(l.controle.data())->text();
        if (t.isEmpty())
            return {};
        if (c.DataType == db::TipoCampo::Texto || c.DataType == db::TipoCampo::Memo)
            return t;
        // the field's own conversion, with its message, before anything is written
        return db::converteParaTipo(t.trimmed(), c.DataType);
    }
    }
}

// The value the control now stands for, null when nothing is chosen. An item or button beyond the
// end of the listed values gives null as well.
QVariant FonteDados::valorEscolhido(const Ligacao &l) const
{
    switch (l.tipo) {
    case Tipo::Combo: {
        auto *e = static_cast<QComboBox *>(l.controle.data());
        const int i = e->currentIndex();
        if (i < 0)
            return {};
        if (!l.valores.isEmpty())
            return l.valores.value(i);
        const QString t = e->itemText(i);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Tipo::Radio:
        for (int k = 0; k < l.radios.size(); ++k)
            if (l.radios[k] && l.radios[k]->isChecked())
                return l.valores.isEmpty() ? QVariant(semAtalho(l.radios[k]->text())) : l.valores.value(k);
        return {};
    case Tipo::Marcacao:
        return static_cast<QCheckBox *>(l.controle.data())->isChecked() ? l.valores.value(0) : l.valores.value(1);
    case Tipo::Data: {
        const QDate d = static_cast<EditData *>(l.controle.data())->date();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        return {};
    }
}

void FonteDados::escreve(Ligacao &l, const QVariant &valor)
{
    db::Campo *c = campo(l);
    // no longer pending, so that the display that follows the write shows the field's value
    l.pendente = false;
    try {
        c->setValue(valor);
    } catch (...) {
        // The field did not take the value: the text counts as typed again, so a later
        // gravaControle will retry it.
        l.pendente = true;
        throw;
    }
}

void FonteDados::executa(const std::function<void()> &h)
{
    // Handlers met during a suspension are skipped, not kept for later.
    if (h && !eventosSuspensos()) {
        const std::function<void()> copia = h;   // the handler may replace itself
        copia();
    }
}

// Writes the typed text to the field; without pending text it does nothing, so tabbing through a
// form changes no record. Exceptions go to the caller.
void FonteDados::gravaControle(QWidget *controle)
{
    Ligacao *l = ligacao(controle);
    if (!l || !l->pendente)
        return;
    if (!podeGravar(*l)) {
        mostra(*l);
        return;
    }
    // Converted before Edit is called, so that a value that cannot be read does not start an edit.
    const QVariant v = valorDigitado(*l, *campo(*l));
    const QPointer<QWidget> c = l->controle;
    if (m_ds->State() == db::EstadoDataset::Navegando)
        m_ds->Edit();
    // The signals of the edit starting may have run code that unbound the control, which would
    // leave l dangling.
    if (!(l = ligacaoExata(c)))
        return;
    escreve(*l, v);
    if ((l = ligacaoExata(c)))
        executa(l->aoMudar);
}

void FonteDados::gravaPendentes()
{
    // Collected first because aoMudar may bind or unbind. The first control that fails throws and
    // ends the round, with the remaining ones still pending. One already written by an earlier
    // handler is passed over by gravaControle.
    std::vector<QPointer<QWidget>> pendentes;
    for (const auto &l : m_ligacoes)
        if (l->pendente)
            pendentes.push_back(l->controle);
    for (const auto &c : pendentes)
        if (c)
            gravaControle(c);
}

// ---------------------------------------------------------------- focus

bool FonteDados::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() != QEvent::FocusIn && ev->type() != QEvent::FocusOut)
        return false;
    auto *w = qobject_cast<QWidget *>(obj);
    Ligacao *l = w ? ligacao(w) : nullptr;
    if (!l)
        return false;
    // A control being destroyed loses the focus as a bare widget: nothing of it is left to show.
    if (l->controle->metaObject() != l->classe || w->metaObject() == &QWidget::staticMetaObject)
        return false;
    // Another window or a popup (a drop-down, the calendar, a menu) taking the focus for a while
    // is not the user leaving the control.
    const Qt::FocusReason r = static_cast<QFocusEvent *>(ev)->reason();
    if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason)
        return false;
    if (ev->type() == QEvent::FocusIn) {
        // The control already has the focus at this point, so mostra replaces the formatted text
        // by the one to edit. This runs before the control's own focusInEvent, so a number box
        // then selects the new text.
        if (!l->pendente && (l->tipo == Tipo::Texto || l->tipo == Tipo::Numero))
            guarda(w, [&] { mostra(*l); });
        return false;
    }
    return saindo(*l, w, ev);
}

// Handles the whole leave, in the order write, control's own event, display, aoSair. It returns
// true once it has delivered the event itself or held it back, so that Qt does not deliver it a
// second time. Calling event() directly bypasses the event filters and so does not come back here.
bool FonteDados::saindo(Ligacao &l, QWidget *receptor, QEvent *ev)
{
    // At FocusOut Qt has already set the new focus widget, so this is the one receiving the focus,
    // or null.
    QWidget *recebe = QApplication::focusWidget();
    if (l.tipo == Tipo::Radio && recebe && l.controle && l.controle->isAncestorOf(recebe))
        return false;   // another button of the same group
    const QPointer<QWidget> controle = l.controle;
    const QPointer<QWidget> saiu = receptor;
    if (!guarda(controle, [&] { gravaControle(controle); })) {
        // The text stays for the user to correct, and so does the focus; the control's own leave
        // (a date edit would put its last date back) does not run.
        if (saiu && QApplication::focusWidget() != saiu)
            saiu->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The write may have run an aoMudar that destroyed the widget; true keeps Qt from delivering
    // the event to it.
    if (!saiu)
        return true;
    // The control's own leave first (a number box rewrites its text in its own way), then the
    // field as it shows without the focus, then the window's handler. Delivered here rather than
    // after this filter, so that the handler sees the control as the user will.
    static_cast<QObject *>(saiu.data())->event(ev);
    if (Ligacao *x = ligacaoExata(controle))
        guarda(controle, [&] { mostra(*x); });
    // The handler is captured by value, so it stays alive even if it unbinds its own control while
    // running.
    if (Ligacao *x = ligacaoExata(controle))
        guarda(controle, [this, h = x->aoSair] { executa(h); });
    return true;
}

} // namespace kalve
