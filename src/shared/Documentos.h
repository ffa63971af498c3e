#pragma once
// Check digits of the Brazilian taxpayer numbers: CPF (individuals, 11 digits) and CNPJ (companies,
// 14 characters, called CGC in the ERP). An empty number counts as valid, so that an optional field passes.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kalve {

// Blanks, '-' and '.' may separate the digits; a number of one repeated digit passes.
bool cpfValido(QStringView texto) noexcept;
// As cpfValido, with '/' also allowed between the characters. The first 12 may be capital letters
// (the alphanumeric CNPJ issued since July 2026); the two check digits are always digits.
bool cnpjValido(QStringView texto) noexcept;
// The same checks over 8-bit text (a line read from a file): any byte outside ASCII is a foreign
// character, exactly as the non-ASCII characters of the QStringView overloads.
bool cpfValido(QByteArrayView texto) noexcept;
bool cnpjValido(QByteArrayView texto) noexcept;

class TCheckCPF {
public:
    const QString &CPF() const { return m_cpf; }
    void setCPF(const QString &cpf);
    bool Valid() const { return m_valido; }

private:
    QString m_cpf;
    bool m_valido = true;
};

class TCheckCGC {
public:
    const QString &CGC() const { return m_cgc; }
    void setCGC(const QString &cgc);
    bool Valid() const { return m_valido; }

private:
    QString m_cgc;
    bool m_valido = true;
};

} // namespace kalve
