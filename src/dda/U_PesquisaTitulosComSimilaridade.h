#pragma once
// The user picks the title of a DDA item among the titles whose open amount matches the boleto's
// ("Correspondentes") and those within the configured margin ("Similares"). The caller writes
// both statements; the dialog only narrows them by a word search and returns the chosen key.
#include "framework/janelas/C_Global_Form5.h"

#include "db/Campo.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSplitter;

namespace kalve {

namespace db {
class Parametro;
class Query;
}
class Grade;

class TF_PesquisaTitulosComSimilaridade : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaTitulosComSimilaridade(QWidget *parent = nullptr);
    ~TF_PesquisaTitulosComSimilaridade() override;

    db::Query *Q_Correspondentes = nullptr;
    db::Query *Q_Similares = nullptr;
    Grade *grd_Correspondente = nullptr;
    Grade *grd_Similares = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;

    QStringList SQL_Correspondentes_Original;
    QStringList SQL_Similares_Original;
    QVariant Result;

    // The comparison of the chosen column with the value; the value itself is bound.
    struct Condicao {
        QString texto;      // e.g. " LIKE :PESQUISA_VALOR"
        QString valor;      // e.g. "%ABC%"
    };
    static Condicao Predicado(const QString &operador, const QString &valor);

    void FormShow();
    void B_LocalizaClick() override;
    void confirma(Grade *origem);
    void cancela();

protected:
    void showEvent(QShowEvent *ev) override;
    void retraduz() override;
    bool trataEnter(QWidget *foco) override;

private:
    void reabre(db::Query &q, const QStringList &original, const QString &condicao,
                const std::function<void(db::Parametro &)> &ligaValor);
    QStringList m_aplicadoCorrespondentes, m_aplicadoSimilares;
    // each list's column types as the caller's statement gave them
    QHash<QString, db::TipoCampo> m_tiposCorrespondentes, m_tiposSimilares;
};

} // namespace kalve
