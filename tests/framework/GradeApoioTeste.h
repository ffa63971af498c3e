/*
 * Supplies a test fixture that creates an empty table, fills it on request and hands out an open
 * query over it. A test first inserts rows with insere or insereTres, then calls abre, and takes
 * matching column and band descriptions from the two static methods. These parts are tied by name
 * and position: columns refer to fields of the select by name and to bands by index, so a change
 * in one place has to be followed in the others. No grid is built here.
 */
#pragma once
// A small table, its dataset and a banded grid over it, for the grid, export and listing tests.
#include "support/BancoTeste.h"

#include "db/Query.h"
#include "framework/grade/Grade.h"

#include <QDate>
#include <memory>
#include <optional>

namespace kalve::test {

class GradeBanco : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_GRADE (ID INTEGER NOT NULL PRIMARY KEY, "
                                      "NOME VARCHAR(60), VALOR NUMERIC(15,2), VENCIMENTO DATE, "
                                      "ATUALIZADO INTEGER, CHAVE INTEGER)"));
    }

    // An invalid venc or an absent chave is stored as Null. The amount is text with a decimal
    // point and must parse, since the result is dereferenced directly.
    void insere(int id, const QString &nome, const char *valor, const QDate &venc, int atualizado,
                std::optional<int> chave = std::nullopt)
    {
        db::Query q(conn());
        q.setText(QStringLiteral("INSERT INTO KALVE.TESTE_GRADE (ID, NOME, VALOR, VENCIMENTO, ATUALIZADO, CHAVE) "
                                 "VALUES (:ID, :NOME, :VALOR, :VENC, :ATUALIZADO, :CHAVE)"));
        q.ParamByName("ID").setAsInteger(id);
        q.ParamByName("NOME").setAsString(nome);
        q.ParamByName("VALOR").setAsDecimal(*Decimal::parse(QString::fromLatin1(valor)));
        if (venc.isValid())
            q.ParamByName("VENC").setAsDate(venc);
        else {
            // A Null carries no value to take a type from, so the parameter's type is stated
            // before it is cleared.
            q.ParamByName("VENC").DataType = db::TipoCampo::Data;
            q.ParamByName("VENC").Clear();
        }
        q.ParamByName("ATUALIZADO").setAsInteger(atualizado);
        // Tests whether a key was given, not its value, so a key of 0 is stored as 0.
        if (chave)
            q.ParamByName("CHAVE").setAsInteger(*chave);
        else {
            q.ParamByName("CHAVE").DataType = db::TipoCampo::Inteiro;
            q.ParamByName("CHAVE").Clear();
        }
        q.ExecSQL();
    }

    // Alfa 1.234,56 / Beta 0,10 (ticked, key 77) / Gama -20,33 without due date.
    void insereTres()
    {
        insere(1, QStringLiteral("Alfa"), "1234.56", QDate(2024, 3, 5), 0);
        insere(2, QStringLiteral("Beta"), "0.10", QDate(2024, 12, 31), 1, 77);
        // The negative amount makes the total differ from a sum of absolute values: 1234.56 + 0.10
        // - 20.33 = 1214.33.
        insere(3, QStringLiteral("Gama"), "-20.33", QDate(), 0);
    }

    // filtro is a bare SQL condition without the WHERE, inserted as it stands. The caller owns the
    // returned query.
    std::unique_ptr<db::Query> abre(const QString &filtro = QString())
    {
        auto q = std::make_unique<db::Query>(conn());
        q->Name = QStringLiteral("Q_Teste");
        q->SQL << QStringLiteral("SELECT ID, NOME, VALOR, VENCIMENTO, ATUALIZADO, CHAVE")
               << QStringLiteral("  FROM KALVE.TESTE_GRADE");
        if (!filtro.isEmpty())
            q->SQL << QStringLiteral(" WHERE ") + filtro;
        q->SQL << QStringLiteral(" ORDER BY ID");
        q->Open();
        return q;
    }

    // Bands "Dados" (ID hidden, Nome, Valor, Vencimento) and "Título" (check box, Chave).
    static QList<ColunaGrade> colunasPadrao()
    {
        QList<ColunaGrade> c;
        // Returns a reference into the list, good only until the next append, which may move the
        // elements. Each column is therefore finished before col is called again.
        auto col = [&](const char *campo, const char *legenda, int largura, int banda) -> ColunaGrade & {
            ColunaGrade x;
            x.campo = QString::fromLatin1(campo);
            x.legenda = QString::fromUtf8(legenda);
            x.largura = largura;
            x.banda = banda;
            c << x;
            return c.last();
        };
        col("ID", "Id", 40, 0).visivel = false;
        col("NOME", "Nome", 120, 0).editavel = true;
        ColunaGrade &valor = col("VALOR", "Valor", 90, 0);
        valor.formato = QStringLiteral("##,###,##0.00");
        valor.rodape = TipoRodape::Soma;
        col("VENCIMENTO", "Vencimento", 80, 0);
        ColunaGrade &marca = col("ATUALIZADO", "", 24, 1);
        marca.tipo = TipoColuna::CaixaMarcacao;
        marca.editavel = true;
        ColunaGrade &chave = col("CHAVE", "Chave", 70, 1);
        chave.tipo = TipoColuna::Botao;
        chave.editavel = true;
        chave.nome = QStringLiteral("cxGridCHAVE");
        chave.rodape = TipoRodape::Contagem;
        return c;
    }

    // The position in this list is the number used as banda above: 0 for "Dados", 1 for "Título".
    static QList<BandaGrade> bandasPadrao()
    {
        return {{QStringLiteral("Dados"), QColor(0xDB, 0xDB, 0xB7)},
                {QStringLiteral("Título"), QColor(0xA7, 0xF3, 0xBA)}};
    }
};

} // namespace kalve::test
