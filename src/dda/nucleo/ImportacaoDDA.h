#pragma once
// Import of the banks' DDA return files into KALVE_FIN.IMPORTACAO_DDA and IMPORTACAO_DDA_ITEM:
// one header per file, one item per boleto, each item linked at once to the open payable title of
// its supplier group with the same face value and original due date.
//
// The importers need no window: the DDA window, the command-line tool and the tests hand them a
// context with the file, the chosen company, the connection and the message service.
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Erros.h"
#include "shared/Mensagens.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kalve::dda {

// feito of total done in the named stage ("Lendo arquivo", "Gravando boletos"); called every ~1 %
// (at most every 500 steps), at the start and at the end of each stage.
using ProgressoImportacao = std::function<void(qint64 feito, qint64 total, const QString &etapa)>;

// From this many distinct CNPJ roots in a file on, the suppliers and the open titles in use are
// read in one pass instead of one search per root. The links are the same either way.
inline constexpr qint64 RaizesParaLeituraUnica = 64;

struct ContextoImportacaoDDA {
    QString arquivo;
    qint64 empresa = 0;   // company chosen in the window; 0 = all
    db::Connection &conn;
    Mensagens &mensagens;
    ProgressoImportacao progresso;   // may be empty
    qint64 raizesParaLeituraUnica = RaizesParaLeituraUnica;
};

struct ResultadoImportacaoDDA {
    qint64 idImportacao = 0;
    qint64 itensGravados = 0;
    qint64 itensVinculados = 0;   // items stored with a payable title
};

// A field of the file that does not convert (number, amount, special due date). The text names the
// line, the positions and the column.
class ErroConversaoDDA : public Exception {
public:
    using Exception::Exception;
};

// Each ends normally after "Importação do Arquivo Concluída.", or with EAbort after a message of its
// own (nothing changed), or with another exception (everything it stored rolled back).
ResultadoImportacaoDDA ImportaBradescoCNAB500(const ContextoImportacaoDDA &ctx);
ResultadoImportacaoDDA ImportaBradescoCNAB240(const ContextoImportacaoDDA &ctx);
ResultadoImportacaoDDA ImportaSantanderCNAB240(const ContextoImportacaoDDA &ctx);

// ---------------------------------------------------------------- the linking rule, item by item
// The importers apply this rule through caches that last one import; these run it as plain
// statements, one item at a time.

// Suppliers whose CGC (rank 1) or CGC_MATRIZ (rank 2), reduced to digits, begins with the CNPJ
// root; in rank order, lowest code first within a rank, each code once. Empty for a blank root.
std::vector<qint64> FornecedoresDaRaiz(db::Connection &conn, const QString &raiz);

struct TituloEncontrado {
    qint64 sequencial = 0;
    qint64 fornecedor = 0;
};

// The open title (DATA_BAIXA empty) of a supplier in temporary key list `lista` with VALOR equal to
// valorDoc and, when vencimento is valid, DATA_VENCIMENTO_ORIGINAL equal to it, of local company
// `empresa` (any when 0): the one with the earliest DATA_VENCIMENTO (empty last), then the lowest key.
std::optional<TituloEncontrado> BuscaTituloDDA(db::Connection &conn, int lista, qint64 empresa, Decimal valorDoc,
                                               const QDate &vencimento);

} // namespace kalve::dda
