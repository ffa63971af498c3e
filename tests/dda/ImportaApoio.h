/*
 * Carries an import test from a written file to checks on the stored rows. After the base SetUp,
 * the scripted messages are installed and the tables seeded; arquivo then writes a file and
 * returns its path, importa runs the importer of the chosen layout on it, and the returned
 * idImportacao is the key for cabecalho, itens and arquivoGravado. Rows pass through leLinha into
 * text maps, which confere compares column by column. The connection and the messages are shared
 * by the steps of a test, so one with several imports also sees what the earlier ones left.
 */
#pragma once
// What the import tests share: a small ERP of their own (companies, suppliers in groups by CNPJ
// root, open and settled titles, boleto configurations), files written from the generator, the
// importers run with scripted messages, and the stored rows read back as text.
#include "dda/GeradorRetorno.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "db/Query.h"
#include "shared/Mensagens.h"
#include "support/BancoTeste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kalve::test::importacao {

// UTF-8 text, so that accented names compare equal to plain string literals and gtest can print
// them.
inline std::string s(const QString &t) { return t.toStdString(); }

// The due date most fixture titles and boletos share.
inline const QDate DiaBase(2024, 4, 10);

// A stored row: column -> value as text ("<nulo>" for Null); amounts with 2 places, dates ISO.
using Linha = std::map<std::string, std::string>;
// Keeps Null apart from an empty text column, which reads as "".
const std::string Nulo = "<nulo>";

// The order of the branches matters. Null goes first, and VALOR_ comes before the numeric types,
// or 493.33 would pass through AsInteger and lose its cents. DATA_IMPORTACAO is kept out of the
// date branch and falls through to the type checks.
inline Linha leLinha(db::Query &q)
{
    Linha r;
    for (int i = 0; i < q.FieldCount(); ++i) {
        db::Campo &c = q.Fields(i);
        // Upper case for the prefix checks and for the map key, so the tests do not depend on the
        // case in which a database reports its columns.
        const QString nome = c.FieldName.toUpper();
        std::string v;
        if (c.IsNull())
            v = Nulo;
        else if (nome.startsWith(QLatin1String("DATA_")) && nome != QLatin1String("DATA_IMPORTACAO"))
            v = s(c.AsDate().toString(Qt::ISODate));
        else if (nome.startsWith(QLatin1String("VALOR_")))
            v = s(c.AsDecimal().toString(2));
        else if (c.DataType == db::TipoCampo::Inteiro || c.DataType == db::TipoCampo::Real ||
                 c.DataType == db::TipoCampo::Decimal)
            v = std::to_string(c.AsInteger());
        else
            v = s(c.AsString());
        r[s(nome)] = v;
    }
    return r;
}

// Checks just the columns listed and ignores the rest of the row. A wrong value lets the
// comparison go on; a missing column ends it, but ASSERT leaves only this function, so the calling
// test continues.
inline void confere(const Linha &atual, const std::vector<std::pair<std::string, std::string>> &esperado,
                    const std::string &onde = {})
{
    for (const auto &[coluna, valor] : esperado) {
        const auto it = atual.find(coluna);
        ASSERT_NE(it, atual.end()) << onde << " sem a coluna " << coluna;
        EXPECT_EQ(it->second, valor) << onde << " coluna " << coluna;
    }
}

class ImportaTeste : public BancoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoComSqlTeste::SetUp();
        // A fatal failure in the base SetUp returns only from there; without this exit the seeding
        // would go on after it.
        if (HasFatalFailure())
            return;
        m_instaladas = std::make_unique<MensagensInstaladas>(&m_msgs);
        // A fixture whose comDemo() is true does not get the rows of cadastra, so its tests cannot
        // count on titles 100 to 108.
        if (!comDemo())
            cadastra();
    }

    void TearDown() override
    {
        // The guard points at m_msgs and goes before the base is taken down. gtest calls TearDown
        // even after a failed SetUp; reset on an empty pointer does nothing.
        m_instaladas.reset();
        BancoComSqlTeste::TearDown();
    }


    // Two companies; suppliers 10 (head office) and 11 (branch) of root 11222333, 5 found only
    // through its CGC_MATRIZ, 20 of another root; titles of 500.00 due on DiaBase in every way the
    // search must tell apart; FEBRABAN barcode lines for 237, 33 and 341, only the amount for 104.
    void cadastra()
    {
        executa(QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'EMPRESA UM LTDA', '12.345.678/0001-95')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (2, 'EMPRESA DOIS S.A.', '98.765.432/0001-98')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (3, 'EMPRESA SEM CNPJ', NULL)"));
        // CNPJs are stored with and without punctuation: supplier 11 has 11.222.333/0001-81 as
        // CGC_MATRIZ and supplier 5 has 11222333000181, so a search by root must read both as
        // 11222333.
        const QString fornecedor = QStringLiteral(
            "INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ) VALUES (?, ?, ?, ?)");
        executa(fornecedor, {10, QStringLiteral("ALVORADA MATRIZ"), QStringLiteral("11.222.333/0001-81"), QVariant()});
        executa(fornecedor, {11, QStringLiteral("ALVORADA FILIAL"), QStringLiteral("11.222.333/0002-62"),
                             QStringLiteral("11.222.333/0001-81")});
        executa(fornecedor, {5, QStringLiteral("PRIMAVERA"), QStringLiteral("66.777.888/0001-11"), QStringLiteral("11222333000181")});
        executa(fornecedor, {20, QStringLiteral("OUTRO GRUPO"), QStringLiteral("55.666.777/0001-00"), QVariant()});

        // The offsets become dates in the insert: 101 gets original 2024-04-10 and current
        // 2024-04-12, and 107 gets 2024-03-11 for both. 999 is a marker that binds Null and is not
        // added to a date.
        struct T {
            int chave, fornecedor, empresa;
            const char *valor;
            int original, atual;   // days from DiaBase; atual 999: no current due date
            bool baixado;
        };
        const T titulos[] = {
            {101, 10, 1, "500.00", 0, 2, false},    // the hit for company 1
            {100, 11, 1, "500.00", 0, 5, false},    // same group, later current due date
            {108, 10, 1, "500.00", 0, 999, false},  // no current due date: last
            {102, 5, 1, "500.00", 0, 1, true},      // settled
            {103, 10, 2, "500.00", 0, 0, false},    // another local company: the hit for company 0
            {104, 20, 1, "500.00", 0, -10, false},  // another group
            {105, 5, 1, "777.77", 0, 0, false},     // through CGC_MATRIZ only
            {106, 10, 1, "500.01", 0, -5, false},   // another value
            {107, 11, 1, "500.00", -30, -30, false} // the hit of a boleto without due date
        };
        for (const T &t : titulos)
            executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                                   "CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t.chave, t.empresa, t.empresa, t.fornecedor, QStringLiteral("T-%1").arg(t.chave),
                     QString::fromLatin1(t.valor), dia(DiaBase.addDays(t.original)),
                     t.atual == 999 ? QVariant() : dia(DiaBase.addDays(t.atual)),
                     t.baixado ? dia(DiaBase) : QVariant()});

        const QString config = QStringLiteral("INSERT INTO KALVE_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, TIPO, "
                                              "ORDEM, NOME_CAMPO, POSICAO, TAMANHO, ID_TIPO_CODBAR) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        int chave = 0;
        // A braced list is evaluated left to right, so ORDEM repeats the key just incremented: 237
        // takes 1 to 5, 33 takes 6 to 10, 341 takes 11 to 15 and 104 takes 16. The TIPO 0 fields
        // of these three banks lie end to end: 5, 6-9, 10-19 and 20-44.
        for (const auto &[banco, tipo] : {std::pair{237, 7}, std::pair{33, 8}, std::pair{341, 9}}) {
            executa(config, {++chave, banco, 0, chave, QStringLiteral("DIGITO_CODIGO_BARRA"), 5, 1, tipo});
            executa(config, {++chave, banco, 0, chave, QStringLiteral("FATOR_VENCIMENTO"), 6, 4, tipo});
            executa(config, {++chave, banco, 0, chave, QStringLiteral("VALOR_DOCUMENTO"), 10, 10, tipo});
            executa(config, {++chave, banco, 0, chave, QStringLiteral("CAMPO_LIVRE"), 20, 25, tipo});
            // digitable-line rows do not count
            executa(config, {++chave, banco, 1, chave, QStringLiteral("VALOR_DOCUMENTO"), 38, 10, 99});
        }
        executa(config, {++chave, 104, 0, chave, QStringLiteral("VALOR_DOCUMENTO"), 10, 10, 10});
    }

    // Binds dates as ISO text, the same form in which leLinha gives DATA_ columns back.
    static QVariant dia(const QDate &d) { return d.toString(Qt::ISODate); }

    QString caminho(const QString &nome = QStringLiteral("retorno.ret")) { return m_dir.filePath(nome); }

    QString arquivo(LeiauteRetorno leiaute, const CabecalhoRetorno &c, const QList<BoletoRetorno> &boletos)
    {
        // The counter gives arquivo1.ret, arquivo2.ret and so on, so a second file in a test does
        // not overwrite the first. The overload below shares it.
        const QString p = caminho(QStringLiteral("arquivo%1.ret").arg(++m_arquivos));
        gravaArquivo(p, linhasRetorno(leiaute, c, boletos));
        return p;
    }

    QString arquivo(const QStringList &linhas, const QString &fim = QStringLiteral("\r\n"), bool fimNoFinal = true)
    {
        const QString p = caminho(QStringLiteral("arquivo%1.ret").arg(++m_arquivos));
        gravaArquivo(p, linhas, fim, fimNoFinal);
        return p;
    }

    // Exceptions from the importer pass straight through to the test, which is how conversion
    // errors are checked.
    dda::ResultadoImportacaoDDA importa(LeiauteRetorno leiaute, const QString &arquivo, qint64 empresa = 1,
                                        dda::ProgressoImportacao progresso = {})
    {
        dda::ContextoImportacaoDDA ctx{arquivo, empresa, conn(), m_msgs, std::move(progresso)};
        ctx.raizesParaLeituraUnica = m_raizesParaLeituraUnica;
        switch (leiaute) {
        case LeiauteRetorno::BradescoCNAB500:
            return dda::ImportaBradescoCNAB500(ctx);
        case LeiauteRetorno::BradescoCNAB240:
            return dda::ImportaBradescoCNAB240(ctx);
        case LeiauteRetorno::SantanderCNAB240:
            return dda::ImportaSantanderCNAB240(ctx);
        }
        // Reached only by a value outside the cases above, and gives an empty result.
        return {};
    }

    // Everything the import may write, summed up: refusals and errors must leave it as it was.
    std::string estado()
    {
        db::Query q(conn());
        // COALESCE turns the sum over an empty table into 0 instead of Null. The key sums reveal a
        // row swapped for another while the count stays equal: keys 1 and 2 against 1 and 3 both
        // count 2, but sum to 3 and 4.
        q.SQL = QStringList{
            QStringLiteral("SELECT (SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA) CABECALHOS,"),
            QStringLiteral("       (SELECT COALESCE(SUM(ID_IMPORTACAO_DDA), 0) FROM KALVE_FIN.IMPORTACAO_DDA) IDS,"),
            QStringLiteral("       (SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM) ITENS,"),
            QStringLiteral("       (SELECT COALESCE(SUM(ID_IMPORTACAO_DDA_ITEM), 0) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM) IDS_ITENS")};
        q.Open();
        return "cabecalhos=" + std::to_string(q.Fields(0).AsInteger()) + " ids=" + std::to_string(q.Fields(1).AsInteger()) +
               " itens=" + std::to_string(q.Fields(2).AsInteger()) + " ids_itens=" + std::to_string(q.Fields(3).AsInteger());
    }

    Linha cabecalho(qint64 id)
    {
        db::Query q(conn());
        q.SQL = QStringList{QStringLiteral("SELECT * FROM KALVE_FIN.IMPORTACAO_DDA WHERE ID_IMPORTACAO_DDA = :ID")};
        q.ParamByName(QStringLiteral("ID")).setAsInteger(id);
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1);
        // An unknown id fails the count check and returns an empty map, so confere then reports a
        // missing column.
        return q.IsEmpty() ? Linha{} : leLinha(q);
    }

    // The items of an import in file order.
    std::vector<Linha> itens(qint64 id)
    {
        db::Query q(conn());
        q.SQL = QStringList{QStringLiteral("SELECT * FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = :ID"),
                            QStringLiteral(" ORDER BY ID_IMPORTACAO_DDA_ITEM")};
        q.ParamByName(QStringLiteral("ID")).setAsInteger(id);
        q.Open();
        std::vector<Linha> r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(leLinha(q));
        return r;
    }

    QString arquivoGravado(qint64 id)
    {
        db::Query q(conn());
        q.SQL = QStringList{QStringLiteral("SELECT ARQUIVO FROM KALVE_FIN.IMPORTACAO_DDA WHERE ID_IMPORTACAO_DDA = :ID")};
        q.ParamByName(QStringLiteral("ID")).setAsInteger(id);
        q.Open();
        return q.Fields(0).AsString();
    }

    QStringList textos() const { return m_msgs.textos(); }

    // Declared before the guard that points at it, so that it is destroyed after the guard.
    MensagensRoteirizadas m_msgs;
    std::unique_ptr<MensagensInstaladas> m_instaladas;
    // Removed with its files when the fixture is destroyed. gtest builds a new fixture for each
    // test, so m_arquivos starts at 0 again.
    QTemporaryDir m_dir;
    int m_arquivos = 0;
    // importa copies this into the context on every call, so a test can change it between imports.
    qint64 m_raizesParaLeituraUnica = dda::RaizesParaLeituraUnica;
};

} // namespace kalve::test::importacao
