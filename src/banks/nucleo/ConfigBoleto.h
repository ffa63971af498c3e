#pragma once
// A bank's boleto layout: the lines that say which title field sits at which position of the
// barcode (type 0) and of the digitable line (type 1).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace kalve {
class Mensagens;

namespace db {
class Connection;
class Query;
class UpdateSQL;
}

namespace bancos {

// TIPO of a line.
enum TipoConfigBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };
// "Código Barra" / "Linha Digitável", as the line window's radio group names them; the number
// itself for any other type.
QString descricaoTipoConfig(int tipo);

// The bank detail's list of lines (parameter CODIGO_BANCO), cached, applied through u.
void preparaConfigBoleto(db::Query &q, db::UpdateSQL &u);

// ---------------------------------------------------------------- the line's field

// The columns of KALVE_FIN.TITULO_PAGAR as the server catalogues them, one column COLUMN_NAME
// in upper case, whichever backend the session runs on.
QString sqlCamposTituloPagar(db::Connection &conn);
// The field-name search's statement for the lookup dialog: that column titled "Nome do Campo".
QString sqlPesquisaNomeCampo(db::Connection &conn);
// Whether the name, blanks around it dropped and in upper case, is a column of
// KALVE_FIN.TITULO_PAGAR. Empty text is not.
bool nomeCampoValido(db::Connection &conn, const QString &nome);

// The order of a new line: one more than the highest of any bank's lines, 1 on an empty table.
qint64 proximaOrdem(db::Connection &conn);

// ---------------------------------------------------------------- where the line's field lies
// The importers and the payment modality cut a field out of the code by these numbers; one that
// runs past the code would be read cut, so the window, the copy and the tool refuse it.

// The characters a code of the type has: a bar code's 44, a digitable line's 47; 0 for any other
// type, which nothing reads.
int tamanhoDoTipo(int tipo);
// Whether the field lies within its type's code: position and length at least 1 (an empty one is
// not), position + length - 1 at most the code's size. A line of another type is not judged.
bool linhaCabe(int tipo, const QVariant &posicao, const QVariant &tamanho);
// The refusal of a line of the type that does not fit, naming the code's size.
QString msgLinhaNaoCabe(int tipo);

// ---------------------------------------------------------------- one bank's lines

struct LinhaConfigBoleto {
    qint64 sequencial = 0;
    int tipo = 0;
    QVariant ordem;      // Null where the line has none
    QString campo;
    QVariant posicao, tamanho;
    QString descricao;
};

// The bank's lines as the bank detail lists them: by type, then order.
std::vector<LinhaConfigBoleto> linhasConfigBoleto(db::Connection &conn, qint64 banco);

// The bank's name; Null when there is no such bank.
QVariant nomeBancoCadastrado(db::Connection &conn, qint64 banco);

// ---------------------------------------------------------------- the copy

struct ResultadoCopiaConfig {
    enum Situacao {
        Copiada,
        MesmoBanco,           // refused: destination equals origin
        DestinoInexistente,   // refused: no such destination bank
        SemTipo,              // nothing ticked, or the origin has none of the ticked types
        LinhaNaoCabe,         // refused: a line to be copied does not fit its code
        Desistiu              // the user said No to a question
    };
    Situacao situacao = Desistiu;
    int linhasCopiadas = 0;
    bool copiada() const { return situacao == Copiada; }
};

// Copies the origin's lines of the ticked types onto the destination, asking through mensagens
// as the copy dialog does. A ticked type the origin has no lines of is asked about and, on Yes,
// unticked here (barra, linha come back as the dialog shows them). When a line to be copied does
// not fit its code, the copy is refused naming it, before any question about the destination. The
// destination's lines of the ticked types (of every type when both are) are replaced. The delete
// and the inserts are one transaction: a failure propagates and leaves the destination as it was.
// The new lines get their keys from the server; ID_TIPO_CODBAR is not copied.
ResultadoCopiaConfig copiaConfigBoleto(db::Connection &conn, qint64 origem, qint64 destino, bool &barra, bool &linha,
                                       Mensagens &mensagens);

} // namespace bancos
} // namespace kalve
