#pragma once
// The second and fifth lookup dialogs: the caller's statement wrapped in "SELECT * FROM (...)",
// with a condition on a column and an operator the user picks, and an order by a title click.
#include "C_PesquisaBase.h"
#include "SqlPesquisa.h"

#include "db/Campo.h"

#include <QHash>

class QComboBox;
class QRadioButton;

namespace kalve {

enum TEstiloPesquisa { pgSingle = 0, pgWordSearch = 1 };

using pesquisa::PredicadoBusca;

class PesquisaPorColuna : public PesquisaBase {
    Q_OBJECT
public:
    QComboBox *ComboBox1 = nullptr;   // the result's columns
    QComboBox *ComboBox2 = nullptr;   // the operators; item data is the operator as written here
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    // "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"; the value trimmed.
    PredicadoBusca Predicado(const QString &operador, const QString &valor) const;

    void DBGrid1TitleClick(int coluna) override;

protected:
    PesquisaPorColuna(const QStringList &operadores, QWidget *parent);

    bool abre(const QString &statement, int ResultField, QVariant &result, const QString &OrderField,
              TEstiloPesquisa Style, int DefaultOperator, int DefaultField);
    // Replaces the condition by one on the chosen column and reopens the query.
    void pesquisa();
    // The search button (on the tool bar) and the panel-menu entry that Enter runs.
    void defineBusca(QToolButton *botao, QAction *itemDoPainel);
    // Extra preparation of the column list after the defaults were selected.
    virtual void ajustaColunas() {}
    void retraduz() override;
    void showEvent(QShowEvent *ev) override;

    TEstiloPesquisa m_estilo = pgSingle;

private:
    QString nomeNoResultado(const QString &instrucao, const QString &nome);

    QStringList m_operadores;
    QToolButton *m_botao = nullptr;
    QAction *m_itemDoPainel = nullptr;
    QHash<QString, db::TipoCampo> m_tipos;   // column types as the unfiltered statement gave them
};

} // namespace kalve
