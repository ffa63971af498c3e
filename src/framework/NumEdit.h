#pragma once
// Numeric edit box with a fixed number of decimals: page number of the preview, day of the month of
// the installment generator, bank code of the boleto configuration copy.
#include "db/Decimal.h"

#include <QLineEdit>

namespace kalve {

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxDecimals = Decimal::Casas;

    explicit TNumEdit(QWidget *parent = nullptr);

    // The value is kept in the text (so that typing is the only source of truth) and read from it
    // rounded half-up to Decimals places.
    Decimal Value() const;
    void setValue(Decimal valor);

    int Decimals() const { return m_decimais; }
    void setDecimals(int decimais);   // 0 .. MaxDecimals

    // Thousands separators while the box does not have the focus.
    bool ShowSeparator() const { return m_mostraSeparador; }
    void setShowSeparator(bool mostra);

    // Both 0: no range. Checked when the focus leaves the box.
    Decimal MinValue() const { return m_minimo; }
    void setMinValue(Decimal v) { m_minimo = v; }
    Decimal MaxValue() const { return m_maximo; }
    void setMaxValue(Decimal v) { m_maximo = v; }

    // Alignment is QLineEdit::alignment(); it starts right-aligned.

    // How the box reads a text: the digits and the first decimal separator, a leading '-' for a
    // negative value, empty or digitless text 0; integer parts past 12 digits saturate.
    static Decimal valorDoTexto(QStringView texto, QChar separadorDecimal, int decimais);

signals:
    // The value left in the box is outside MinValue .. MaxValue; without a receiver the box beeps.
    void OnOutOfRange();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    // Every refused key and an unhandled out-of-range end here (QApplication::beep).
    virtual void bipe();

private:
    QString textoDoValor(Decimal valor, bool comMilhar) const;
    void reescreve(Decimal valor);
    bool foraDaFaixa(Decimal valor) const;
    void recusa(QKeyEvent *e);
    void trocaSinal();
    void digitaSeparador(QKeyEvent *e);
    void digitaDigito(QKeyEvent *e, QChar digito);

    int m_decimais = 2;
    bool m_mostraSeparador = true;
    Decimal m_minimo;
    Decimal m_maximo;
    QChar m_separador;        // decimal separator of the box's locale
    QChar m_milhar;           // its group separator
    bool m_selecionaNoClique = false;
};

} // namespace kalve
