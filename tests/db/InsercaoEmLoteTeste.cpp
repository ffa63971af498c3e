#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/InsercaoEmLote.h"
#include "db/Query.h"

using namespace kalve;
using namespace kalve::db;

namespace {

const QString Sequencia = QStringLiteral("PROXIMO_VALOR('KALVE_FIN.SQ_IMPORTACAO_DDA_ITEM')");

class InsercaoEmLoteBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_LOTE (ID BIGINT NOT NULL PRIMARY KEY, SEQ BIGINT, "
                                      "NOME VARCHAR(40), VALOR NUMERIC(15,2), DIA DATE, OBS TEXT, CHECK (VALOR >= 0))"));
    }

    std::unique_ptr<InsercaoEmLote> lote(int linhasPorLote)
    {
        return std::make_unique<InsercaoEmLote>(conn(), QStringLiteral("KALVE.TESTE_LOTE"),
                                                QStringList{"ID", "SEQ", "NOME", "VALOR", "DIA"},
                                                QStringList{"?", Sequencia, "?", "?", "?"}, linhasPorLote);
    }

    // Rows as text, in key order: what a dataset reads back.
    QStringList linhas(const QString &colunas = QStringLiteral("ID, SEQ, NOME, VALOR, DIA"))
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT %1 FROM KALVE.TESTE_LOTE ORDER BY ID").arg(colunas));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) {
                Campo &c = q.Fields(i);
                const QString nome = c.FieldName.toUpper();
                l << (c.IsNull()                 ? QStringLiteral("<nulo>")
                      : nome == QLatin1String("VALOR") ? c.AsDecimal().toString(2)
                      : nome == QLatin1String("DIA")   ? c.AsDate().toString(Qt::ISODate)
                                                      : c.AsString());
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    qint64 proximaChave()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_IMPORTACAO_DDA_ITEM') SEQUENCIAL"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

// Full blocks, a shorter last block, and every kind of value, read back through the ordinary
// query path exactly as the query path would have stored them.
TEST_P(InsercaoEmLoteBanco, blocosGravamOsValoresComoAConsulta)
{
    auto l = lote(3);
    EXPECT_EQ(l->parametrosPorLinha(), 4);
    const QStringList nomes{QStringLiteral("Alfa"), QStringLiteral("O'Brien; DROP TABLE X --"), QStringLiteral("Ação ñ €"),
                            QString(), QStringLiteral("$1 ? :NOME")};
    conn().StartTransaction();
    for (int i = 0; i < 8; ++i) {
        l->inteiro(0, i + 1);
        if (i == 3)
            l->nulo(1);   // unset values are Null too
        else
            l->texto(1, nomes[i % nomes.size()]);
        if (i != 5)
            l->decimal(2, Decimal::deCentavos(100050 + i));
        l->data(3, i == 6 ? QDate() : QDate(2026, 12, 1 + i));
        l->fimDaLinha();
    }
    l->descarrega();
    conn().Commit();

    const QStringList r = linhas();
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r[0].section('|', 2), "Alfa|1000.50|2026-12-01");
    EXPECT_EQ(r[1].section('|', 2), "O'Brien; DROP TABLE X --|1000.51|2026-12-02");
    EXPECT_EQ(r[2].section('|', 2), "Ação ñ €|1000.52|2026-12-03");
    EXPECT_EQ(r[3].section('|', 2), "<nulo>|1000.53|2026-12-04");
    EXPECT_EQ(r[4].section('|', 2), "$1 ? :NOME|1000.54|2026-12-05");
    EXPECT_EQ(r[5].section('|', 2), "Alfa|<nulo>|2026-12-06");
    EXPECT_EQ(r[6].section('|', 2), "O'Brien; DROP TABLE X --|1000.56|<nulo>");
    // the expression column runs once per row, in row order
    qint64 anterior = 0;
    for (const QString &linha : r) {
        const qint64 seq = linha.section('|', 1, 1).toLongLong();
        EXPECT_GT(seq, anterior) << linha.toStdString();
        anterior = seq;
    }
}

// The characters that COPY's text format escapes, its Null marker as a text, an empty text apart
// from Null, four-byte UTF-8, ISO 8859-1 bytes, amounts of 13 digits and dates: the same values
// back, rows written a block at a time and one at a time into an open COPY; the keys reserved for
// the rows are exactly theirs, in row order.
TEST_P(InsercaoEmLoteBanco, valoresDificeisVoltamIguaisEmBlocoEContinuo)
{
    struct Caso {
        QString texto;   // OBS; a null QString: Null
        QByteArray latin1;   // when not empty, OBS as ISO 8859-1 bytes instead
        const char *valor;
        QDate dia;
    };
    const std::vector<Caso> casos{
        {QStringLiteral("tab\there"), {}, "9999999999999.99", QDate(2024, 2, 29)},
        {QStringLiteral("linha\nquebrada\r\nfim\r"), {}, "0.01", QDate(1900, 1, 1)},
        {QStringLiteral("barra \\ e \\\\ e \\t"), {}, "0.00", QDate(9999, 12, 31)},
        {QStringLiteral("\\N"), {}, "1234567890123.45", {}},
        {QStringLiteral(""), {}, "10.10", QDate(2026, 12, 15)},
        {QString(), {}, "7.00", QDate(2026, 12, 15)},
        {QStringLiteral("aspas ' \" ; -- $1 ?"), {}, "9223372036854.78", QDate(2000, 1, 1)},
        {QStringLiteral("Ação € \U0001F600 日本"), {}, "1.50", QDate(2026, 1, 31)},
        {{}, QByteArray("A\xC7\xDA" "CAR\tD'AVILA\xA0\xFF"), "2.00", QDate(2026, 3, 1)},
    };
    const auto esperado = [](const Caso &c) {
        return !c.latin1.isEmpty() ? QString::fromLatin1(c.latin1) : c.texto.isNull() ? QStringLiteral("<nulo>") : c.texto;
    };
    for (const bool continuo : {false, true}) {
        SCOPED_TRACE(continuo ? "contínuo" : "em blocos");
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_LOTE"));
        InsercaoEmLote l(conn(), QStringLiteral("KALVE.TESTE_LOTE"), {"ID", "SEQ", "VALOR", "DIA", "OBS"},
                         {"?", Sequencia, "?", "?", "?"}, 4);
        conn().StartTransaction();
        if (continuo) {
            l.reserva(qint64(casos.size()));
            l.modoContinuo();
        }
        for (size_t i = 0; i < casos.size(); ++i) {
            const Caso &c = casos[i];
            l.inteiro(0, qint64(i) + 1);
            l.decimal(1, *Decimal::parse(QString::fromLatin1(c.valor)));
            l.data(2, c.dia);
            if (!c.latin1.isEmpty())
                l.latin1(3, c.latin1);
            else if (!c.texto.isNull())
                l.texto(3, c.texto);
            l.fimDaLinha();
        }
        l.descarrega();
        const qint64 seguinte = proximaChave();
        conn().Commit();

        const QStringList r = linhas(QStringLiteral("ID, SEQ, VALOR, DIA, OBS"));
        ASSERT_EQ(r.size(), qsizetype(casos.size()));
        qint64 anterior = 0;
        for (size_t i = 0; i < casos.size(); ++i) {
            const Caso &c = casos[i];
            const QString &linha = r[qsizetype(i)];
            EXPECT_EQ(linha.section('|', 2, 2), QString::fromLatin1(c.valor)) << i;
            EXPECT_EQ(linha.section('|', 3, 3), c.dia.isValid() ? c.dia.toString(Qt::ISODate) : QStringLiteral("<nulo>")) << i;
            EXPECT_EQ(linha.section('|', 4), esperado(c)) << i;
            const qint64 seq = linha.section('|', 1, 1).toLongLong();
            EXPECT_GT(seq, anterior) << i;
            anterior = seq;
        }
        if (continuo) {
            EXPECT_EQ(seguinte, anterior + 1);   // the reservation was the rows' keys, no more
        }
    }
}

// A block the server refuses reports the server's text; the caller's rollback removes the blocks
// written before it.
TEST_P(InsercaoEmLoteBanco, blocoRecusadoNaoGravaNada)
{
    auto l = lote(2);
    conn().StartTransaction();
    for (int i = 0; i < 2; ++i) {
        l->inteiro(0, i + 1);
        l->decimal(2, Decimal(1));
        l->fimDaLinha();
    }
    l->inteiro(0, 3);
    l->decimal(2, Decimal(-1));   // breaks the CHECK
    l->fimDaLinha();
    try {
        l->descarrega();
        FAIL() << "a linha recusada passou";
    } catch (const EDatabaseError &e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).trimmed().isEmpty());
        // reported as an INSERT reports it, without the COPY's context line quoting the raw row
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("CONTEXT"))) << e.what();
    }
    conn().Rollback();
    EXPECT_TRUE(linhas().isEmpty());

    // the object is usable again after a failed block
    l->inteiro(0, 9);
    l->fimDaLinha();
    l->descarrega();
    EXPECT_EQ(linhas(), QStringList{linhas().value(0)});
    EXPECT_TRUE(linhas().value(0).startsWith(QStringLiteral("9|")));
}

// Rows that went into an open COPY are judged when it ends: a refused row shows at the latest at
// descarrega(), nothing of the transaction stays, and the object writes again afterwards with keys
// that no later row of the sequence repeats.
TEST_P(InsercaoEmLoteBanco, linhaRecusadaNoModoContinuoApareceAteODescarrega)
{
    auto l = lote(0);
    conn().StartTransaction();
    l->reserva(10);   // more than the rows: the keys left over go back with the rollback on SQLite
    l->modoContinuo();
    bool recusada = false;
    try {
        for (int i = 1; i <= 5; ++i) {
            l->inteiro(0, i);
            l->decimal(2, Decimal(i == 4 ? -1 : 1));
            l->fimDaLinha();
        }
        l->descarrega();
    } catch (const EDatabaseError &) {
        recusada = true;
    }
    EXPECT_TRUE(recusada);
    conn().Rollback();
    EXPECT_TRUE(linhas().isEmpty());

    conn().StartTransaction();
    l->inteiro(0, 9);
    l->decimal(2, Decimal(2));
    l->fimDaLinha();
    l->descarrega();
    const qint64 depois = proximaChave();
    conn().Commit();
    const QStringList r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("9|")));
    EXPECT_LT(r[0].section('|', 1, 1).toLongLong(), depois);
}

// NUMERIC(15,2) holds 13 integer digits; both ways of writing store its extremes exactly, also
// past what 64 bits of millionths hold.
TEST_P(InsercaoEmLoteBanco, valoresNoLimiteDaColunaGravamExatos)
{
    const QStringList valores{QStringLiteral("9999999999999.99"), QStringLiteral("9223372036854.78"),
                              QStringLiteral("9223372036854.77"), QStringLiteral("0.01")};
    auto l = lote(0);
    conn().StartTransaction();
    for (int i = 0; i < valores.size(); ++i) {
        l->inteiro(0, i + 1);
        l->decimal(2, *Decimal::parse(valores[i]));
        l->fimDaLinha();
    }
    l->descarrega();
    Query ins(conn());
    ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_LOTE (ID, VALOR) VALUES (:ID, :VALOR)"));
    for (int i = 0; i < valores.size(); ++i) {
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(100 + i);
        ins.ParamByName(QStringLiteral("VALOR")).setAsDecimal(*Decimal::parse(valores[i]));
        ins.ExecSQL();
    }
    conn().Commit();
    const QStringList r = linhas();
    ASSERT_EQ(r.size(), 2 * valores.size());
    for (int i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i].section('|', 3, 3), valores[i % valores.size()]) << r[i].toStdString();
}

TEST_P(InsercaoEmLoteBanco, indiceForaDasColunasOuNuloNoTextoFalhamClaro)
{
    auto l = lote(0);
    EXPECT_GE(l->linhasPorLote(), 1);
    EXPECT_THROW(l->inteiro(4, 1), Exception);
    EXPECT_THROW(InsercaoEmLote(conn(), QStringLiteral("KALVE.TESTE_LOTE"), {"ID"}, {"?", "?"}), Exception);
    EXPECT_THROW(l->texto(1, QString::fromUtf8("antes\0depois", 12)), EConvertError);
    EXPECT_THROW(l->latin1(1, QByteArrayView("antes\0depois", 12)), EConvertError);
}

// The bulk reader gives what the query path gives, type by type, Null apart from empty, with its
// integer parameters; a reader left halfway leaves the connection usable.
TEST_P(InsercaoEmLoteBanco, leituraEmLoteLeComoAConsulta)
{
    Query ins(conn());
    ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_LOTE (ID, SEQ, NOME, VALOR, DIA, OBS) "
                               "VALUES (:ID, :SEQ, :NOME, :VALOR, :DIA, :OBS)"));
    struct Linha {
        qint64 id;
        std::optional<qint64> seq;
        QString nome, obs;
        const char *valor;   // nullptr: Null
        QDate dia;
    };
    const std::vector<Linha> linhasGravadas{
        {1, -9223372036854775807LL, QStringLiteral("Ação"), QStringLiteral("tab\tlinha\nbarra\\ \\N fim\r"),
         "9999999999999.99", QDate(2024, 2, 29)},
        {2, std::nullopt, QString(), QStringLiteral(""), nullptr, {}},
        {3, 0, QStringLiteral("\\N"), QStringLiteral("\U0001F600"), "0.05", QDate(1999, 12, 31)},
    };
    for (const Linha &l : linhasGravadas) {
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(l.id);
        if (l.seq)
            ins.ParamByName(QStringLiteral("SEQ")).setAsInteger(*l.seq);
        else
            ins.ParamByName(QStringLiteral("SEQ")).Clear();
        if (l.nome.isNull())
            ins.ParamByName(QStringLiteral("NOME")).Clear();
        else
            ins.ParamByName(QStringLiteral("NOME")).setAsString(l.nome);
        if (l.valor)
            ins.ParamByName(QStringLiteral("VALOR")).setAsDecimal(*Decimal::parse(QString::fromLatin1(l.valor)));
        else
            ins.ParamByName(QStringLiteral("VALOR")).Clear();
        if (l.dia.isValid())
            ins.ParamByName(QStringLiteral("DIA")).setAsDate(l.dia);
        else
            ins.ParamByName(QStringLiteral("DIA")).Clear();
        ins.ParamByName(QStringLiteral("OBS")).setAsString(l.obs);
        ins.ExecSQL();
    }
    // what the query path reads is the reference
    const QStringList consulta = linhas(QStringLiteral("ID, SEQ, NOME, VALOR, DIA, OBS"));

    LeituraEmLote l(conn(), QStringLiteral("SELECT ID, SEQ, NOME, VALOR, DIA, OBS FROM KALVE.TESTE_LOTE "
                                           "WHERE ID >= ? AND ID <= ? ORDER BY ID"),
                    {1, 3});
    QStringList lidas;
    while (l.proxima()) {
        QStringList v{QString::number(l.inteiro(0)), l.nulo(1) ? QStringLiteral("<nulo>") : QString::number(l.inteiro(1)),
                      l.nulo(2) ? QStringLiteral("<nulo>") : QString::fromUtf8(l.texto(2)),
                      l.nulo(3) ? QStringLiteral("<nulo>") : l.decimal(3).toString(2),
                      l.nulo(4) ? QStringLiteral("<nulo>") : l.data(4).toString(Qt::ISODate),
                      l.nulo(5) ? QStringLiteral("<nulo>") : QString::fromUtf8(l.texto(5))};
        lidas << v.join(QLatin1Char('|'));
    }
    EXPECT_EQ(lidas, consulta);
    EXPECT_EQ(lidas.value(0).section('|', 5), linhasGravadas[0].obs);

    {
        LeituraEmLote metade(conn(), QStringLiteral("SELECT ID FROM KALVE.TESTE_LOTE ORDER BY ID"));
        ASSERT_TRUE(metade.proxima());
    }
    EXPECT_EQ(linhas().size(), 3);
}

// A whole file's text as one value, not copied: the bytes stored are the bytes given, on the
// PostgreSQL side sent in many pieces of COPY (with the characters it escapes across their seams),
// inside a transaction or not; a NUL is refused before anything is written.
TEST_P(InsercaoEmLoteBanco, textoLongoGravadoComoFoiDado)
{
    QString texto;
    for (int i = 0; i < 20000; ++i)
        texto += QStringLiteral("%1 AÇÚCAR \\ tab\t€ \U0001F600\r\n").arg(i, 6, 10, QLatin1Char('0'));
    const QByteArray utf8 = texto.toUtf8();
    ASSERT_GT(utf8.size(), 500000);   // many pieces; TOASTed and compressed on PostgreSQL
    for (const bool transacao : {true, false}) {
        SCOPED_TRACE(transacao ? "em transação" : "sem transação");
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_LOTE"));
        InsercaoEmLote l(conn(), QStringLiteral("KALVE.TESTE_LOTE"), {"ID", "OBS", "DIA"}, {"?", "?", "?"});
        if (transacao)
            conn().StartTransaction();
        l.inteiro(0, 1);
        l.textoLongo(1, utf8);
        l.data(2, QDate(2026, 12, 15));   // a value after the long one stays in its column
        l.fimDaLinha();
        l.inteiro(0, 2);
        l.textoLongo(1, QByteArrayView(""));
        l.fimDaLinha();
        l.descarrega();
        if (transacao)
            conn().Commit();
        EXPECT_EQ(linhas(QStringLiteral("OBS, DIA")),
                  (QStringList{texto + QStringLiteral("|2026-12-15"), QStringLiteral("|<nulo>")}));
    }
    InsercaoEmLote l(conn(), QStringLiteral("KALVE.TESTE_LOTE"), {"ID", "OBS"}, {"?", "?"});
    l.inteiro(0, 3);
    EXPECT_THROW(l.textoLongo(1, QByteArrayView("a\0b", 3)), EConvertError);
}

KALVE_NOS_DOIS_BANCOS(InsercaoEmLoteBanco);

} // namespace
