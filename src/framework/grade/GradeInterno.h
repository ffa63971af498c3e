#pragma once
// Pieces of the Grade that nobody else uses.
#include <QAbstractItemDelegate>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kalve {

class Grade;

class VisaoGrade : public QTableView {
    Q_OBJECT
public:
    explicit VisaoGrade(Grade *grade);

    // A key typed on a cell that is not being edited never moves to another row: the view's own
    // search by first letters would let a key typed in the key column land in another row's cell.
    void keyboardSearch(const QString &) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Grade *m_grade;
};

// Line edit with one button. Enter does not commit unless asked (the validation of the
// original runs when the cell is left, not on Enter); F3 presses the button.
class EditorBotao : public QWidget {
    Q_OBJECT
public:
    EditorBotao(bool confirmaNoEnter, QWidget *pai);
    QLineEdit *texto() const { return m_texto; }
    QToolButton *botao() const { return m_botao; }
    bool fechando = false;

signals:
    void confirma(QAbstractItemDelegate::EndEditHint dica);
    void cancela();
    void botaoPressionado();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *m_texto;
    QToolButton *m_botao;
    bool m_confirmaNoEnter;
};

class DelegadoGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoGrade(Grade *grade);

    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;

protected:
    bool editorEvent(QEvent *e, QAbstractItemModel *modelo, const QStyleOptionViewItem &opcao,
                     const QModelIndex &indice) override;

private:
    Grade *m_grade;
};

class CabecalhoBandas : public QWidget {
    Q_OBJECT
public:
    explicit CabecalhoBandas(Grade *grade);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Grade *m_grade;
};

class RodapeGrade : public QWidget {
    Q_OBJECT
public:
    explicit RodapeGrade(Grade *grade);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Grade *m_grade;
};

// Colours and fonts of the shared grid style sheet.
namespace estilo {
inline constexpr QRgb linhaImpar = 0xFFFFFF;
inline constexpr QRgb linhaPar = 0xF1F0ED;
inline constexpr QRgb cabecalho = 0xDEDEBC;
inline constexpr QRgb rodape = 0xD4D0C8;
inline constexpr QRgb selecao = 0x0A246A;
inline constexpr QRgb cabecalhoBanda = 0xD4D0C8;
} // namespace estilo

} // namespace kalve
