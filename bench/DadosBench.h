#pragma once
// A large ERP for the benchmarks: one company, 20,000 suppliers and 200,000 open payable titles,
// computed from a fixed seed, and the boleto models that the return files are built from.
#include "dda/gerador/GeradorRetorno.h"
#include "db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace kalve::bench {

struct FornecedorBench {
    int codigo = 0;
    QString cgc;          // as registered: some formatted, some digits only
    QString cgcMatriz;    // empty for most
    QString cnpjBoleto;   // the 14 digits a boleto of this supplier carries
    bool pessoaFisica = false;
    int banco = 237;
};

struct TituloBench {
    int fornecedor = 0;   // index into the suppliers
    qint64 centavos = 0;
    QDate vencimentoOriginal;
    QDate vencimento;
    QDate emissao;
};

struct ContagemBench {
    qint64 fornecedores = 0;
    qint64 titulos = 0;
};

class DadosBench {
public:
    static constexpr int NumeroFornecedores = 20000;
    static constexpr int NumeroTitulos = 200000;
    static constexpr int CodigoEmpresa = 1;

    DadosBench();

    // Into a database whose schema exists and holds no rows; the caller owns the transaction.
    // linhasPorInsert 0: what is fastest on the backend.
    ContagemBench grava(db::Connection &conn, int linhasPorInsert = 0) const;

    // `quantidade` models; the i-th matches an open title exactly (supplier group, value, original
    // due date) when vinculavel(i), and matches none otherwise. A shorter list is a prefix of a longer.
    QList<gerador::ModeloBoleto> modelos(qint64 quantidade) const;
    static bool vinculavel(qint64 indice);   // about 70 % of the indices

    static QDate referencia();   // "today" of the data, and the date of the return files
    static QString cnpjEmpresa();   // 14 digits
    gerador::CabecalhoRetorno cabecalho(qint64 numeroRetorno) const;

    const std::vector<FornecedorBench> &fornecedores() const { return m_fornecedores; }
    const std::vector<TituloBench> &titulos() const { return m_titulos; }

private:
    std::vector<FornecedorBench> m_fornecedores;
    std::vector<TituloBench> m_titulos;
};

// CNPJ and CPF with their check digits, from the root and branch (CNPJ) or the 9-digit base (CPF).
QString cnpjBench(qint64 raiz, int filial);
QString cpfBench(qint64 base);
QString cnpjFormatado(const QString &digitos);
QString cpfFormatado(const QString &digitos);

// A small deterministic generator: the same numbers on every compiler and library.
class Sorteio {
public:
    explicit Sorteio(quint64 semente) : m_estado(semente) {}
    quint64 proximo();
    qint64 ate(qint64 n) { return qint64(proximo() % quint64(n)); }   // 0 .. n-1
    double fracao() { return double(proximo() >> 11) / double(1ULL << 53); }

private:
    quint64 m_estado;
};

} // namespace kalve::bench
