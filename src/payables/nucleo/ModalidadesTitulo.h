#pragma once
// The payment modalities of a payable title: how its amount goes out through the banks'
// electronic payment files. The rows as the title window reads them (with the supplier's account
// standing in for what a row leaves empty), their totals, the portfolio amount (VALOR_CARTEIRA:
// what is still to be paid and not yet assigned to a modality) and the defaults of a new row.
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Query.h"

#include <QVariant>
#include <optional>

namespace kalve {

// What the reading of the modalities decides, apart from any window.
struct CarteiraTitulo {
    Decimal aPagar;            // the amount to pay today less what was settled outside modalities
    Decimal atribuido;         // assigned to modalities and not rejected by the bank
    bool podeAdicionar = false;           // some amount is still unassigned
    std::optional<Decimal> valorCarteira; // what VALOR_CARTEIRA should hold; empty: as stored
    bool favorecidoEditavel = false;      // the favoured party is chosen on the title only without modalities
};

// aPagarHoje: the title's amount to pay today; baixadoSemModalidade: its payments outside any
// modality (reversals subtracted); lancado/rejeitado: the modality totals of the title.
CarteiraTitulo CalculaCarteira(Decimal aPagarHoje, Decimal baixadoSemModalidade, bool liquidado, bool temModalidades,
                               Decimal lancado, Decimal rejeitado);

class ModalidadesTitulo {
public:
    // titulo: the title dataset of the title window (SEQUENCIAL_TITULO_PAGAR, VALOR_CARTEIRA,
    // VALOR_ATUALIZADO, CODIGO_FORNECEDOR, DATA_BAIXA, ...).
    ModalidadesTitulo(db::Query &titulo, db::Connection &conn);
    ModalidadesTitulo(const ModalidadesTitulo &) = delete;
    ModalidadesTitulo &operator=(const ModalidadesTitulo &) = delete;

    // The rows with the supplier's fallbacks, bank names and totals, in key order; cached updates
    // through Upd_Titulo_Modalidade. A new row gets the defaults of a new modality.
    db::Query Q_Titulo_Modalidade;
    db::UpdateSQL Upd_Titulo_Modalidade;
    // Per row: VALOR_TOTAL (assigned and not rejected) and VALOR_MODALIDADE_BAIXADA (of rows
    // already paid).
    db::Query Q_Total_Modalidade;

    // Reads both for the title on the current row of the title dataset.
    void abre();
    bool temModalidades() const;
    Decimal lancado() const;     // VALOR_TOTAL_LANCADO of the first row; 0 without rows
    Decimal rejeitado() const;   // VALOR_TOTAL_REJEITADO of the first row; 0 without rows

    CarteiraTitulo calcula(Decimal aPagarHoje, Decimal baixadoSemModalidade) const;

    enum class Gravacao { SemMudanca, SemPermissao, Gravado, NoRegistro, AlteradoEmOutraEstacao };
    // Brings the title's VALOR_CARTEIRA to `valor`. Nothing is written when it already holds it
    // (to the cent) or when the user may not change titles. A title being edited takes the value
    // in its record and stores it with the user's own save; otherwise only that column is written,
    // in a transaction of its own, and only while the server still holds the amount that was read
    // (another station's newer amount is kept); the record then shows the stored amount without
    // counting as changed.
    Gravacao gravaValorCarteira(Decimal valor, bool podeAtualizar);

    // Whether the title belongs to an entry invoice that was closed: its modalities are the
    // invoice's, not to be added to or removed.
    bool notaEntradaFechada();

private:
    void defaultsNovaLinha(db::Query &linha);
    QVariant chave() const;

    db::Query &m_titulo;
    db::Connection &m_conn;
};

} // namespace kalve
