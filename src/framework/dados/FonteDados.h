#pragma once
// The data-aware controls of the detail windows: one mapper between the controls of a window and
// the fields of the current record of a dataset (the original's data source).
//
// A control shows its field's value for the current record: Null as empty, amounts and dates with
// the field's DisplayFormat while the control does not have the focus. What the user types puts a
// dataset in browse state into edit first and reaches the field when the control is left (line
// edits, memos) or at once (a combo's item, a radio button, a check box, a date picked or typed
// whole); empty text is written as Null. Nothing is written, and the control shows the field again,
// when there is no record to write to (dataset closed, or empty and not inserting) or the field is
// read-only. Text that is no value of the field keeps the control's text and focus and is reported
// in Portuguese. The controls follow the dataset: another record, a post, a cancel, a field written
// by code.
#include "db/Query.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kalve {

class FonteDados;

// While it lives, the change and leave handlers of its source do not run; suspensions nest.
class SuspensaoEventos {
public:
    explicit SuspensaoEventos(FonteDados *fonte);
    SuspensaoEventos(SuspensaoEventos &&outra) noexcept;
    SuspensaoEventos(const SuspensaoEventos &) = delete;
    SuspensaoEventos &operator=(const SuspensaoEventos &) = delete;
    SuspensaoEventos &operator=(SuspensaoEventos &&) = delete;
    ~SuspensaoEventos();

private:
    QPointer<FonteDados> m_fonte;
};

class FonteDados : public QObject {
    Q_OBJECT
public:
    explicit FonteDados(db::Query *ds = nullptr, QObject *parent = nullptr);
    ~FonteDados() override;

    db::Query *DataSet() const { return m_ds; }
    // Every bound control follows the new dataset and shows its current record.
    void setDataSet(db::Query *ds);

    // Binds a control to a field (a control bound before is bound again). Kinds:
    //   QLineEdit, TNumEdit, EditData    the value as text, a number, a date
    //   QPlainTextEdit                   a memo
    //   QComboBox                        valores: the stored value of each item, in item order;
    //                                    without them the item's text is stored
    //   QGroupBox of QRadioButtons       the i-th radio button (in child order) stores valores[i];
    //                                    without valores, its caption
    //   QCheckBox                        valores = {checked, unchecked}; without them {1, 0}
    // Throws for a control of another kind.
    void liga(QWidget *controle, const QString &campo, const QVariantList &valores = {});
    void desliga(QWidget *controle);
    // The field of a control, or of the bound control that holds it (a radio button); empty when
    // the control is not bound here.
    QString campoDe(QWidget *controle) const;

    // OnExit: runs when the control loses the focus to another control of the window, after its
    // text was written to the field.
    void setAoSair(QWidget *controle, std::function<void()> h);
    // OnChange: runs after a change of the user's was written to the field.
    void setAoMudar(QWidget *controle, std::function<void()> h);
    std::function<void()> aoSair(QWidget *controle) const;
    std::function<void()> aoMudar(QWidget *controle) const;

    [[nodiscard]] SuspensaoEventos suspendeEventos() { return SuspensaoEventos(this); }
    bool eventosSuspensos() const { return m_suspensoes > 0; }

    // Writes what the user typed into the control and has not written yet (then its change
    // handler runs); throws when the text is no value of the field, and the text stays.
    void gravaControle(QWidget *controle);
    // The same for every bound control; the dataset runs it before every post.
    void gravaPendentes();
    // Shows the current record again in every control, dropping what was typed and not written.
    void mostraRegistro();

    // The source a control (or the bound control holding it) is bound to, or nullptr.
    static FonteDados *deControle(QWidget *controle);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    friend class SuspensaoEventos;
    enum class Tipo { Texto, Numero, Data, Memo, Combo, Radio, Marcacao };
    struct Ligacao;

    Ligacao *ligacao(QWidget *controle) const;   // the control or the bound control holding it
    Ligacao *ligacaoExata(const QObject *controle) const;
    db::Campo *campo(const Ligacao &l) const;
    bool podeGravar(const Ligacao &l) const;
    void mostra(Ligacao &l);
    void mostraTodos(bool descartaDigitado);
    bool campoMudouAoDigitar(const Ligacao &l) const;
    void aoDigitar(Ligacao &l);
    void aoEscolher(Ligacao &l);
    QVariant valorDigitado(const Ligacao &l, const db::Campo &c) const;
    QVariant valorEscolhido(const Ligacao &l) const;
    void escreve(Ligacao &l, const QVariant &valor);
    void executa(const std::function<void()> &h);
    bool saindo(Ligacao &l, QWidget *receptor, QEvent *ev);
    void conectaDataset();
    void esquece(QObject *controle);

    QPointer<db::Query> m_ds;
    std::vector<std::unique_ptr<Ligacao>> m_ligacoes;
    std::vector<QMetaObject::Connection> m_conexoesDataset;
    int m_suspensoes = 0;
    int m_mostrando = 0;
};

} // namespace kalve
