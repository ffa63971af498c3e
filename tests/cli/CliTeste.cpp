// kalve-dda run as a user runs it: a separate process on the test's database.
#include "support/BancoTeste.h"

#include "dda/gerador/GeradorRetorno.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/RetornoDemo.h"
#include "host/Hospedeiro.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "server/KalveServer.h"
#include "shared/Documentos.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace kalve;

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Result of one finished process: its exit status and everything it wrote on its two channels,
// already decoded as UTF-8. The tests lean on the split between out and err, because the tool puts
// a command's result on the first and messages, questions and errors on the second.
struct Execucao {
    // The starting value of -1 is none of the statuses the tests expect: 0 for success, 1 for a
    // refusal and 2 for an error.
    int saida = -1;
    QString out, err;
};

// Runs a program to its end and blocks meanwhile. It asserts nothing itself, so the caller decides
// which exit status is right. The input bytes are passed as they are, which lets the check tests
// choose their own line ends.
Execucao rodaPrograma(const QString &programa, const QStringList &args, const QByteArray &entrada = {})
{
    QProcess p;
    p.setProgram(programa);
    p.setArguments(args);
    // start() returns before the program has done anything. Input written after it is held by
    // QProcess and sent while waitForFinished runs, which also collects the output. That is why
    // hundreds of thousands of lines can go in and come out without the two processes blocking
    // each other on a full pipe.
    p.start();
    if (!entrada.isEmpty())
        p.write(entrada);
    // Closing comes after the write and takes effect once the pending input is sent. A command
    // that reads standard input up to its end, as check does, would otherwise keep waiting for
    // more lines.
    p.closeWriteChannel();
    // The limit is 120000 ms, two minutes. It must stay well above the longest wait a test
    // provokes, which is the 30 s a command spends on a locked SQLite database.
    if (!p.waitForFinished(120000))
        p.kill();
    // An exit code means something only after a normal exit, so a process ended by a crash is
    // reported as -1 and cannot pass for a refusal or an error of the tool.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Runs the command line tool itself. KALVE_CLI comes from the build and must be a string literal,
// since QStringLiteral accepts nothing else.
Execucao roda(const QStringList &args, const QByteArray &entrada = {})
{
    return rodaPrograma(QStringLiteral(KALVE_CLI), args, entrada);
}

// Texts meant for developers, which nothing shown to the user carries: C++ and Qt names, SQL,
// the servers' own words for a lock.
void semTextoInterno(const Execucao &e, const QStringList &tambem = {})
{
    // The search is case sensitive. SQL words are listed in capitals and the servers' lock words
    // in small letters, so a new entry has to be spelled as the text would appear. Callers add
    // terms that matter to their own case through the second parameter.
    const QStringList internos = QStringList{QStringLiteral("std::"), QStringLiteral("QSql"), QStringLiteral("QDir"),
                                             QStringLiteral("SELECT"), QStringLiteral("DELETE"), QStringLiteral("PRAGMA"),
                                             QStringLiteral("ATTACH"), QStringLiteral("locked"), QStringLiteral("lock timeout")} +
                                 tambem;
    // Both channels are searched, and the check does not stop at the first hit, so one run reports
    // all the terms that leaked. The failure message names the term, because the line reported is
    // this one and not the caller's.
    for (const QString &t : internos)
        EXPECT_FALSE(e.err.contains(t) || e.out.contains(t)) << t.toStdString() << " em: " << e.err.toStdString();
}

// Every stored item, in file order, without the keys and stamps that differ between databases.
QStringList itens(db::Connection &c)
{
    db::Query q(c);
    // The item's columns come from I.*, so a column added to that table joins the comparison by
    // itself. The columns of the import are listed one by one, because that table also holds a key
    // and an import stamp that differ between two databases. Ordering by the item key gives file
    // order as long as items are stored in the order they are read.
    q.setText(QStringLiteral("SELECT I.*, D.CODIGO_EMPRESA, D.CODIGO_BANCO, D.NUMERO_RETORNO_BANCO, D.DATA_ARQUIVO, D.ARQUIVO "
                             "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I JOIN KALVE_FIN.IMPORTACAO_DDA D "
                             "ON D.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA ORDER BY I.ID_IMPORTACAO_DDA_ITEM"));
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            // The case of column names depends on the database: PostgreSQL folds unquoted names to
            // small letters. Upper case makes the exclusion below and the texts compared the same
            // on both.
            const QString nome = q.Fields(i).FieldName.toUpper();
            if (nome == QLatin1String("ID_IMPORTACAO_DDA") || nome == QLatin1String("ID_IMPORTACAO_DDA_ITEM"))
                continue;
            // Null and the empty string must stay apart. A Null gives NOSSO_NUMERO=<nulo> and an
            // empty text gives NOSSO_NUMERO= with nothing after it, so an importer that stored one
            // for the other would be caught.
            l << nome + QLatin1Char('=') + (q.Fields(i).IsNull() ? QStringLiteral("<nulo>") : q.Fields(i).AsString());
        }
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

// Counts rows of whatever follows FROM. The text is appended as it stands, so callers also pass a
// join or a table with its WHERE clause, as the hand-over counts do.
qint64 conta(db::Connection &c, const QString &tabela)
{
    db::Query q(c);
    q.setText(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
}

// First column of the first row, or an invalid QVariant when the query returns no row. Both that
// and a Null, such as MIN over no rows, turn into 0 with toLongLong, so a caller that needs a real
// key has to check it is greater than 0.
QVariant valor(db::Connection &c, const QString &sql)
{
    db::Query q(c);
    q.setText(sql);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Output that is not a JSON object gives an empty object rather than a failure here. The values
// read from it are then Undefined, which equals neither a number nor Null, so the comparisons in
// the tests are what fails.
QJsonObject json(const Execucao &e) { return QJsonDocument::fromJson(e.out.toUtf8()).object(); }

// Fixture for commands that need a database. The test keeps its own connection open while the
// tool, in another process, opens the same database by address. What the test reads afterwards is
// therefore what the tool committed, and a lock or transaction the test leaves open would hold up
// the tool.
class Cli : public test::BancoDemoTeste {
protected:
    // Returns a new list at each call, so appending to it with << changes nothing that another
    // command uses. Lists kept in a const variable, such as importa or confirma, are copied with
    // QStringList(...) first for the same reason.
    QStringList banco() { return {QStringLiteral("--database"), test::enderecoDoBanco(conn())}; }

    // Writes the demo return file into the test's folder and gives its path. The path is the same
    // at each call, so a second call within a test writes over the first file.
    QString retornoDemo()
    {
        const QString p = m_dir.filePath(QString::fromLatin1(dda::NomeRetornoDemo));
        dda::gravaRetornoDemo(conn(), p);
        return p;
    }

    // The day is taken from the database server, not from the test machine, so the period asked
    // for agrees with the server's dates when the two clocks differ. The format is the one --de
    // and --ate accept; an ISO date is refused there.
    QString hoje() { return DataServidor(conn()).date().toString(QStringLiteral("dd/MM/yyyy")); }
    // Company 1 and a period of one day, today at both ends. Both limits are the same date, so the
    // tests also depend on the period including its ends.
    QStringList periodo()
    {
        return {QStringLiteral("--empresa"), QStringLiteral("1"), QStringLiteral("--de"), hoje(), QStringLiteral("--ate"), hoje()};
    }
    // Imports the demo file through the tool, which leaves 12 items, 10 of them linked to a title
    // and 2 pending. Later counts in the tests build on these numbers. ASSERT_EQ needs a function
    // returning void and ends just this helper, so after a failed import the test itself still
    // goes on.
    void importaDemo()
    {
        const Execucao e = roda(banco() << QStringLiteral("import") << retornoDemo() << QStringLiteral("--empresa") << QStringLiteral("1"));
        ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    }

    // The test's database as a newer program would leave it.
    void marcaVersaoMaisNova()
    {
        // The newer version is one more row, the current number plus 1, beside the rows already
        // there. Commands refuse the database from then on, so a test calls this after its other
        // work on it. The connection already open is not affected and can still be read.
        db::Query q(conn());
        q.setText(QStringLiteral("INSERT INTO KALVE.VERSAO_ESQUEMA (VERSAO, DATA_HORA) VALUES (:versao, DATA_HORA_SERVIDOR())"));
        q.ParamByName(QStringLiteral("versao")).setAsInteger(server::versaoEsquemaAtual() + 1);
        q.ExecSQL();
    }

    // Created anew with each fixture object and removed with it, so files of one test do not reach
    // another even when they share a name.
    QTemporaryDir m_dir;
};

// The refusal of a database of a newer version, as kalve-dda and kalve-host say it.
QString recusaMaisNovo()
{
    // The first number is the database's version and the second the program's: if the program is
    // at version 7, the text says 8 and then 7. The prefix Erro: belongs to the terminal text; the
    // window's message goes without it.
    return QStringLiteral("Erro: O banco de dados está na versão %1 do esquema, mais nova que a versão %2 deste programa, que "
                          "por isso não o abre. Use um programa atualizado.")
        .arg(server::versaoEsquemaAtual() + 1)
        .arg(server::versaoEsquemaAtual());
}

// The tool stores what the window's importer stores: the same file into two fresh demo databases,
// one through kalve-dda, one through the importer in-process.
TEST_P(Cli, importaComoAJanela)
{
    // The file is written once and given to both importers. Generating it twice would let a
    // difference between the files pass for a difference between the importers.
    const QString arquivo = retornoDemo();
    const Execucao e = roda(banco() << QStringLiteral("import") << arquivo << QStringLiteral("--empresa") << QStringLiteral("1"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("12 boleto(s) gravado(s), 10 vinculado(s)"))) << e.out.toStdString();
    // The counts are the command's result and go to standard output, while the importer's closing
    // message goes to standard error. A script reading the output therefore does not have to skip
    // messages.
    EXPECT_TRUE(e.err.contains(QStringLiteral("Importação do Arquivo Concluída."))) << e.err.toStdString();

    auto outro = test::novoBanco(GetParam(), true, QStringLiteral("kalve_janela"));
    // The scripted messages stand in for the window, so the importer can speak and ask without
    // anybody there. The object that installs them is declared second and so destroyed first,
    // while the messages it points to still exist.
    MensagensRoteirizadas m;
    MensagensInstaladas instaladas(&m);
    // The in-process import gets the same file and the same company, 1, as the command line above;
    // just the database and the receiver of the messages differ.
    dda::ImportaBradescoCNAB240(dda::ContextoImportacaoDDA{arquivo, 1, *outro, m, {}});
    const QStringList pelaFerramenta = itens(conn());
    // The size is checked before the comparison, as two empty lists would be equal too and prove
    // nothing.
    ASSERT_EQ(pelaFerramenta.size(), 12);
    EXPECT_EQ(pelaFerramenta, itens(*outro));
}

// Refusals answer 1 with the window's message and leave nothing; an error answers 2, also
// leaving nothing; the question about a file imported before is answered by --sobrepor.
TEST_P(Cli, recusasEErrosNaoDeixamImportacaoParcial)
{
    const QString arquivo = retornoDemo();
    // The list stops right after --empresa, so each use has to append the company first and then
    // its options. Company 2 gives the refusal below and company 1 the regular imports.
    const QStringList importa = banco() << QStringLiteral("import") << arquivo << QStringLiteral("--empresa");

    // The demo file belongs to company 1. Asking for company 2 is a refusal, not an error, hence
    // status 1, and --json does not change that: no partial object is printed.
    Execucao e = roda(QStringList(importa) << QStringLiteral("2") << QStringLiteral("--json"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_FALSE(e.err.trimmed().isEmpty());
    EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();   // a program reading it finds no result
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 0);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray texto = f.readAll();
    f.close();
    const QString ruim = m_dir.filePath(QStringLiteral("ruim.ret"));
    QFile g(ruim);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The first line of the valid file is kept together with its line end, and a line far too
    // short follows. The header is thus still good, and what gets refused is the structure of the
    // second line.
    g.write(texto.left(texto.indexOf('\n') + 1) + "curta\r\n");
    g.close();
    e = roda(banco() << QStringLiteral("import") << ruim << QStringLiteral("--empresa") << QStringLiteral("1"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_TRUE(e.err.contains(QStringLiteral("Estrutura do arquivo inválida!"))) << e.err.toStdString();

    // an amount that does not convert, on the last boleto: an error once the header is written
    QList<QByteArray> linhas = texto.split('\n');
    // The search runs from the end, so it finds the last boleto. Index 13 is column 14, where G
    // marks the boleto's segment, and the size test protects the access on short lines, such as
    // the empty piece split leaves after the last line end.
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].size() > 14 && linhas[i].at(13) == 'G') {
            // Index 115 is column 116, the first of the amount. Three characters replace three, so
            // the line keeps its length and passes the structure check; what fails is the
            // conversion, at a point where earlier boletos have been handled and there is
            // something to take back.
            linhas[i].replace(115, 3, "X1Y");   // inside VALOR_DOC (116-130)
            break;
        }
    const QByteArray quebrado = linhas.join('\n');
    const QString conversao = m_dir.filePath(QStringLiteral("conversao.ret"));
    QFile h(conversao);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write(quebrado);
    h.close();
    e = roda(banco() << QStringLiteral("import") << conversao << QStringLiteral("--empresa") << QStringLiteral("1"));
    // Status 2 marks an error, as against the refusals above with 1. The message has to name the
    // field, because that is what lets a user find the bad amount in the file.
    EXPECT_EQ(e.saida, 2) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("VALOR_DOC"))) << e.err.toStdString();
    // These counts also cover the file with the short line: no import has succeeded so far, so a
    // row left by one of the three failed attempts would show here.
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 0);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), 0);

    // The first import that succeeds. The cases after it depend on it, since the question about a
    // repeated file comes up only when the file is already stored.
    ASSERT_EQ(roda(QStringList(importa) << QStringLiteral("1")).saida, 0);
    e = roda(QStringList(importa) << QStringLiteral("1"));
    EXPECT_EQ(e.saida, 1);   // asked, answered No
    // With --sobrepor the question is answered Yes. The key reported must be that of the one
    // import in the table, and the counts of 1 and 12 below show that the new import replaced the
    // old one instead of standing beside it.
    e = roda(QStringList(importa) << QStringLiteral("1") << QStringLiteral("--sobrepor") << QStringLiteral("--json"));
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(json(e).value(QStringLiteral("gravados")), QJsonValue(12)) << e.out.toStdString();
    EXPECT_EQ(json(e).value(QStringLiteral("vinculados")), QJsonValue(10));
    EXPECT_EQ(json(e).value(QStringLiteral("importacao")),
              QJsonValue(valor(conn(), QStringLiteral("SELECT ID_IMPORTACAO_DDA FROM KALVE_FIN.IMPORTACAO_DDA")).toLongLong()));
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 1);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), 12);

    // a layout line of a boleto's bank past the bar code: refused, naming the bank and the field,
    // and the import that --sobrepor would replace stays
    const QStringList guardados = itens(conn());
    // The amount starts at position 10, so a length of 99 would end at 10 + 99 - 1 = 108, far past
    // the 44 positions of the bar code. The snapshot of the items was taken just before, to show
    // that the refused replacement did not remove the stored import.
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET TAMANHO = 99 "
                                  "WHERE CODIGO_BANCO = 237 AND TIPO = 0 AND NOME_CAMPO = 'VALOR_DOCUMENTO'"));
    e = roda(QStringList(importa) << QStringLiteral("1") << QStringLiteral("--sobrepor"));
    EXPECT_EQ(e.saida, 1) << e.err.toStdString();
    EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("Boleto mal configurado, Banco: 237, Campo: VALOR_DOCUMENTO (posição 10, "
                                              "tamanho 99)! O campo deve ficar entre as posições 1 e 44 do código de barras.")))
        << e.err.toStdString();
    EXPECT_FALSE(e.err.contains(QStringLiteral("Importação do Arquivo Concluída."))) << e.err.toStdString();
    EXPECT_EQ(itens(conn()), guardados);
}

// link runs "Vincular Títulos" over the period; list shows the window's columns and formats.
TEST_P(Cli, vinculaELista)
{
    importaDemo();
    // three linked items lose their title, as if they had come in before their titles
    {
        db::Query q(conn());
        // The ordered subquery picks the same three items on each run. Of the 10 linked ones 7
        // keep their title, and the pending ones go from 2 to 5. Linking must then find the three
        // titles again and leave the original 2, which is what the output below says.
        q.setText(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL WHERE ID_IMPORTACAO_DDA_ITEM IN "
                                 "(SELECT ID_IMPORTACAO_DDA_ITEM FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL ORDER BY ID_IMPORTACAO_DDA_ITEM LIMIT 3)"));
        q.ExecSQL();
    }
    Execucao e = roda(banco() << QStringLiteral("link") << periodo());
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("3 boleto(s) vinculado(s); 2 continuam pendentes."))) << e.out.toStdString();

    // A second run finds nothing more to link and still ends with status 0. Pending boletos
    // without a matching title are a normal result here, not a refusal.
    e = roda(banco() << QStringLiteral("link") << periodo() << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(json(e), (QJsonObject{{QStringLiteral("vinculados"), 0}, {QStringLiteral("pendentes"), 2}}));

    e = roda(banco() << QStringLiteral("list") << periodo() << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QJsonObject raiz = json(e);
    const QJsonArray linhas = raiz.value(QStringLiteral("linhas")).toArray();
    ASSERT_EQ(linhas.size(), 12);
    int pendentes = 0;
    Decimal soma;
    for (const QJsonValue &v : linhas) {
        const QJsonObject l = v.toObject();
        // isNull is true for a Null but not for a missing key, so a row that left out CHAVE_TIT
        // would not be counted and the expected 2 would not be reached.
        pendentes += l.value(QStringLiteral("CHAVE_TIT")).isNull();
        soma += *Decimal::parse(l.value(QStringLiteral("VALOR_DOC")).toString());
    }
    EXPECT_EQ(pendentes, 2);
    // The total is parsed into an optional, and an empty optional differs from the sum. A total
    // that is missing or not a decimal number therefore fails here as well.
    EXPECT_EQ(Decimal::parse(raiz.value(QStringLiteral("totais")).toObject().value(QStringLiteral("VALOR_DOC")).toString()), soma);

    e = roda(banco() << QStringLiteral("list") << periodo());
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QStringList texto = e.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty lines are dropped first, so the count is the 12 rows plus caption, two rules and
    // totals, 16 in all.
    ASSERT_EQ(texto.size(), 12 + 4);   // caption, rule, rows, rule, totals
    EXPECT_TRUE(texto.first().contains(QStringLiteral("Valor Documento")));
    EXPECT_TRUE(texto.last().startsWith(QStringLiteral("Total (12)")));
}

// --json gives programs typed values: exact amounts as decimal text with a dot, ISO dates and
// date-times, numeric columns as numbers, the check box as a boolean, Null as null; a code kept
// as text keeps its leading zeros. Every cell agrees with its column's declared type.
TEST_P(Cli, jsonTipado)
{
    importaDemo();
    // Two rows serve as samples: itemA is the first linked boleto, which gets a value in nearly
    // all columns, and itemB the first pending one, whose title columns must come out as null.
    const qint64 itemA = valor(conn(), QStringLiteral("SELECT MIN(ID_IMPORTACAO_DDA_ITEM) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                      "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL")).toLongLong();
    const qint64 titulo = valor(conn(), QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                       "WHERE ID_IMPORTACAO_DDA_ITEM = %1").arg(itemA)).toLongLong();
    const qint64 itemB = valor(conn(), QStringLiteral("SELECT MIN(ID_IMPORTACAO_DDA_ITEM) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                      "WHERE SEQUENCIAL_TITULO_PAGAR IS NULL")).toLongLong();
    // A key of 0 means the query found nothing, and the updates below would then change no row
    // without saying so.
    ASSERT_GT(itemA, 0);
    ASSERT_GT(itemB, 0);
    // The values are picked for what a careless conversion would lose: the final zero of
    // 1234567.10, and the leading zeros of the branch 00123 and of the CNPJ. The two columns set
    // to NULL must appear as null, not as an empty text.
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET VALOR_DOC = 1234567.10, DATA_VENCIMENTO = '2026-10-19', "
                                  "ATUALIZADO = 1, AGENCIA_FORNECEDOR = '00123', DIGITO_AGENCIA_FORNECEDOR = NULL, "
                                  "CNPJ_FORNECEDOR = '01234567000195', NOSSO_NUMERO = NULL WHERE ID_IMPORTACAO_DDA_ITEM = %1")
                       .arg(itemA));
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = 0 WHERE ID_IMPORTACAO_DDA_ITEM = %1").arg(itemB));
    // the title already sent to the bank: its modality, the PAGFOR file and the bank's answer
    conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                  "VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (900001, %1, 1234567.10, '31', 'MANUAL')")
                       .arg(titulo));
    // DATA carries a time and DATA_PAGAMENTO does not, so the list has one column of type datahora
    // and one of type data to show. The key 900001 comes back as the number in REMESSA.
    conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, CODIGO_BANCO, "
                                  "DATA, DATA_PAGAMENTO) VALUES (900001, 1, 237, '2026-10-19 14:03:00', '2026-10-20')"));
    // The stored answer is the letter O, while the list gives OK for it. The row refers to the
    // item's title and to the modality and payment inserted above, so those have to exist first.
    conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO, "
                                  "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO) "
                                  "VALUES (900001, 900001, %1, 900001, 1234567.10, 'O')")
                       .arg(titulo));

    const Execucao e = roda(banco() << QStringLiteral("list") << periodo() << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QJsonObject raiz = json(e);
    // The period went in as dd/MM/yyyy and must come back as an ISO date, like the other dates of
    // the JSON.
    const QString hojeIso = DataServidor(conn()).date().toString(Qt::ISODate);
    EXPECT_EQ(raiz.value(QStringLiteral("empresa")), QJsonValue(1));
    EXPECT_EQ(raiz.value(QStringLiteral("de")), QJsonValue(hojeIso));
    EXPECT_EQ(raiz.value(QStringLiteral("ate")), QJsonValue(hojeIso));

    // Maps each column name to the type the tool declares for it. The loop over the rows looks
    // types up here, so the check on VALOR_DOC also makes sure the map was filled from the output.
    QHash<QString, QString> tipos;
    for (const QJsonValue &c : raiz.value(QStringLiteral("colunas")).toArray())
        tipos.insert(c[QStringLiteral("campo")].toString(), c[QStringLiteral("tipo")].toString());
    EXPECT_EQ(tipos.value(QStringLiteral("VALOR_DOC")), QStringLiteral("valor"));
    // The anchors make the whole text count. For valor, 1234567.10 fits, while 1234567.1,
    // 1.234.567,10 and 1234567 do not. A datahora needs the T and the seconds.
    const QHash<QString, QRegularExpression> formas{
        {QStringLiteral("valor"), QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d$"))},
        {QStringLiteral("data"), QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"))},
        {QStringLiteral("datahora"), QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))},
    };
    const QJsonArray linhas = raiz.value(QStringLiteral("linhas")).toArray();
    ASSERT_EQ(linhas.size(), 12);
    QJsonObject a, b;
    Decimal soma;
    for (const QJsonValue &v : linhas) {
        const QJsonObject l = v.toObject();
        // Equal sizes mean that a row carries its empty columns too, as null, instead of leaving
        // them out.
        EXPECT_EQ(l.size(), tipos.size());
        for (auto it = l.begin(); it != l.end(); ++it) {
            const QString tipo = tipos.value(it.key());
            const std::string onde = it.key().toStdString() + " (" + tipo.toStdString() + ")";
            // The order of the branches is the rule. A boolean is tested before null, so the check
            // box may not be null while other types may. For inteiro, 3 passes and 3.5 does not,
            // because toInteger gives 0 for it. A column that was not declared has an empty type
            // and falls through to the last branch, where it fails.
            bool certo = false;
            if (tipo == QLatin1String("booleano"))
                certo = it->isBool();
            else if (it->isNull())
                certo = true;
            else if (tipo == QLatin1String("inteiro"))
                certo = it->isDouble() && it->toDouble() == double(it->toInteger());
            else if (formas.contains(tipo))
                certo = it->isString() && formas.value(tipo).match(it->toString()).hasMatch();
            else
                certo = tipo == QLatin1String("texto") && it->isString();
            EXPECT_TRUE(certo) << onde << ": " << QJsonDocument(QJsonArray{QJsonValue(it.value())}).toJson(QJsonDocument::Compact).toStdString();
        }
        soma += *Decimal::parse(l.value(QStringLiteral("VALOR_DOC")).toString());
        if (l.value(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).toInteger() == itemA)
            a = l;
        if (l.value(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).toInteger() == itemB)
            b = l;
    }
    // The total has to be the exact sum of the rows' texts with two decimals. Adding in Decimal
    // keeps the cents, which a double would not guarantee at 1234567.10 and above.
    EXPECT_EQ(raiz.value(QStringLiteral("totais"))[QStringLiteral("VALOR_DOC")], QJsonValue(soma.toString(2)));
    // Both samples must have been found among the rows; the table below holds references to them
    // and reads their columns.
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());

    const struct {
        const QJsonObject &linha;
        const char *campo;
        QJsonValue esperado;
    } casos[] = {
        {a, "VALOR_DOC", QStringLiteral("1234567.10")},
        {a, "VALOR_MODALIDADE", QStringLiteral("1234567.10")},
        {a, "DATA_VENCIMENTO", QStringLiteral("2026-10-19")},
        {a, "DATA", QStringLiteral("2026-10-19T14:03:00")},
        {a, "DATA_PAGAMENTO", QStringLiteral("2026-10-20")},
        {a, "CHAVE_TIT", titulo},
        {a, "ID_IMPORTACAO_DDA_ITEM", itemA},
        {a, "REMESSA", 900001},
        {a, "ATUALIZADO", true},
        {a, "AGENCIA_FORNECEDOR", QStringLiteral("00123")},
        {a, "CNPJ_FORNECEDOR", QStringLiteral("01234567000195")},
        {a, "NOSSO_NUMERO", QJsonValue::Null},
        {a, "RETORNO", QStringLiteral("OK")},
        {b, "ATUALIZADO", false},
        {b, "CHAVE_TIT", QJsonValue::Null},
        {b, "VALOR_TIT", QJsonValue::Null},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.linha.value(QLatin1String(c.campo)), c.esperado)
            << c.campo << ": " << QJsonDocument(QJsonObject{{QStringLiteral("v"), c.linha.value(QLatin1String(c.campo))}}).toJson().toStdString();
    // The open amount depends on the day, so the expected value is asked of the database's own
    // function instead of being written into the test.
    db::Query aberto(conn());
    aberto.setText(QStringLiteral("SELECT VALOR_ABERTO(%1, DATA_SERVIDOR()) FROM KALVE.DUAL").arg(titulo));
    aberto.Open();
    EXPECT_EQ(a.value(QStringLiteral("VALOR_ABERTO_TIT")), QJsonValue(aberto.Fields(0).AsDecimal().toString(2)));

    // resumo: counts as numbers, the open amount exact
    const Execucao r = roda(banco() << QStringLiteral("resumo") << QStringLiteral("--json"));
    ASSERT_EQ(r.saida, 0) << r.err.toStdString();
    const QJsonObject resumo = json(r);
    EXPECT_EQ(resumo.value(QStringLiteral("boletos")), QJsonValue(12));
    // Indexing a JSON value that lacks the key or position gives Undefined and does not crash, so
    // a changed shape shows up as a failed comparison.
    EXPECT_EQ(resumo.value(QStringLiteral("empresas"))[0][QStringLiteral("CODIGO_EMPRESA")], QJsonValue(1));
    EXPECT_EQ(resumo.value(QStringLiteral("parametros_dda"))[QStringLiteral("TIPO_BANCO")], QJsonValue(QStringLiteral("BR")));
    db::Query total(conn());
    total.setText(QStringLiteral("SELECT SUM(VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR())) FROM KALVE_FIN.TITULO_PAGAR "
                                 "WHERE DATA_BAIXA IS NULL"));
    total.Open();
    EXPECT_EQ(resumo.value(QStringLiteral("valor_aberto_hoje")), QJsonValue(total.Fields(0).AsDecimal().toString(2)));
}

// confirm ticks every linked boleto through the window's post steps, and --desfaz unticks them:
// the stored check box follows, and with similarity on the title's hand-over row to the
// payment side appears and disappears. A row already ticked and the unlinked rows are left alone.
TEST_P(Cli, confirmaEDesfazOsVinculados)
{
    importaDemo();
    const QString item = QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM");
    // Counts items that meet a condition, which makes the checks below read as rules about the
    // table.
    const auto n = [&](const QString &onde) {
        return valor(conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(item, onde)).toLongLong();
    };
    // A hand-over row counts only if both its item and its title agree with the boleto's link. A
    // row that pointed to the right boleto but to another title would be missed by this join and
    // lower the count.
    const QString entregues = QStringLiteral("KALVE_FIN.TITULO_PAGAR_MODALIDADE M JOIN KALVE_FIN.IMPORTACAO_DDA_ITEM I "
                                             "ON I.ID_IMPORTACAO_DDA_ITEM = M.ID_IMPORTACAO_DDA_ITEM "
                                             "AND I.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR");
    // Occurrences that were there before the test are the baseline. New ones are measured as a
    // difference, and after the undo the number has to be back at this value.
    const qint64 ocorrencias = conta(conn(), QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA"));
    // This linked item is ticked straight in the table, without the steps the command runs. It
    // stands for a row confirmed earlier: confirm must leave it alone, so it gets no hand-over row
    // and explains why 9 and not 10 are expected further down.
    const qint64 jaMarcado = valor(conn(), QStringLiteral("SELECT MIN(ID_IMPORTACAO_DDA_ITEM) FROM %1 "
                                                          "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL").arg(item)).toLongLong();
    conn().executa(QStringLiteral("UPDATE %1 SET ATUALIZADO = 1 WHERE ID_IMPORTACAO_DDA_ITEM = %2").arg(item).arg(jaMarcado));
    ASSERT_EQ(n(QStringLiteral("SEQUENCIAL_TITULO_PAGAR IS NOT NULL")), 10);

    // The round with similarity comes first and the one without it second. Each round ends undone
    // and with the same row ticked again, so both start from the same state.
    for (const int similaridade : {1, 0}) {
        SCOPED_TRACE(similaridade);
        conn().executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET UTILIZA_SIMILARIDADE = %1").arg(similaridade));
        const QStringList confirma = banco() << QStringLiteral("confirm") << periodo();

        Execucao e;
        if (similaridade) {
            // the boletos that may pay their titles twice are left out, each said with its reason
            e = roda(confirma);
            EXPECT_EQ(e.saida, 1) << e.err.toStdString();
            // The numbers add up as follows: 10 are linked, 1 was ticked before and 3 are held
            // back, so 6 are confirmed now and 7 are ticked in all. Boletos left out make the
            // status 1, although the other six are stored.
            EXPECT_EQ(e.out, QStringLiteral("6 boleto(s) confirmado(s); dos 10 vinculado(s), 7 confirmado(s) e 3 sem confirmação.\n"));
            const QStringList fora = e.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(fora.size(), 3) << e.err.toStdString();
            EXPECT_TRUE(fora[0].startsWith(QStringLiteral("Não confirmado: ")) && fora[0].endsWith(
                QStringLiteral(", título 10: o título já tem cheque solicitado"))) << fora[0].toStdString();
            // The title has 1.462,21 still open and the boleto pays 2.088,87, which is 626,66 too
            // much. The line shows both amounts in the format a Brazilian user reads.
            EXPECT_TRUE(fora[1].contains(QStringLiteral(", título 22: o título já foi pago em parte: em aberto 1.462,21, o boleto paga 2.088,87")))
                << fora[1].toStdString();
            EXPECT_TRUE(fora[2].contains(QStringLiteral(", título 43: o título já foi pago em parte:"))) << fora[2].toStdString();
            EXPECT_EQ(n(QStringLiteral("ATUALIZADO = 1")), 7);
            // The option confirms the three that were held back. The other seven are already
            // ticked and are not counted again, hence 3 confirmed and a total of 10.
            e = roda(QStringList(confirma) << QStringLiteral("--mesmo-assim"));
            ASSERT_EQ(e.saida, 0) << e.err.toStdString();
            EXPECT_EQ(e.out, QStringLiteral("3 boleto(s) confirmado(s); dos 10 vinculado(s), 10 confirmado(s) e 0 sem confirmação.\n"));
        } else {
            // Without similarity nothing is held back, so a single run confirms the 9 that were
            // not ticked yet and ends with status 0.
            e = roda(confirma);
            ASSERT_EQ(e.saida, 0) << e.err.toStdString();
            EXPECT_EQ(e.out, QStringLiteral("9 boleto(s) confirmado(s); dos 10 vinculado(s), 10 confirmado(s) e 0 sem confirmação.\n"));
        }
        EXPECT_EQ(e.err, QString());
        EXPECT_EQ(n(QStringLiteral("ATUALIZADO = 1")), 10);
        EXPECT_EQ(n(QStringLiteral("ATUALIZADO = 1 AND SEQUENCIAL_TITULO_PAGAR IS NULL")), 0);
        EXPECT_EQ(conta(conn(), entregues), similaridade ? 9 : 0);   // not for the row left alone
        // an amount that differs from the title's open amount leaves an occurrence, only with similarity
        const qint64 novas = conta(conn(), QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA")) - ocorrencias;
        // The number of new occurrences equals the number of items that carry one, so an
        // occurrence that no boleto refers to would be noticed.
        EXPECT_EQ(novas, n(QStringLiteral("ID_HISTORICO_OCORRENCIA IS NOT NULL")));
        EXPECT_EQ(novas > 0, similaridade == 1);

        // Confirming again changes nothing and is still a success. Without this, a repeated
        // command could hand titles over a second time.
        e = roda(QStringList(confirma) << QStringLiteral("--json"));
        ASSERT_EQ(e.saida, 0) << e.err.toStdString();
        EXPECT_EQ(json(e).value(QStringLiteral("alterados")), QJsonValue(0));

        // The undo covers all 10 linked boletos, including the one ticked directly in the table,
        // which has no hand-over row to remove. The object is compared whole, so an extra or a
        // missing key fails as well.
        e = roda(QStringList(confirma) << QStringLiteral("--desfaz") << QStringLiteral("--json"));
        ASSERT_EQ(e.saida, 0) << e.err.toStdString();
        EXPECT_EQ(json(e), (QJsonObject{{QStringLiteral("desfaz"), true},
                                        {QStringLiteral("alterados"), 10},
                                        {QStringLiteral("vinculados"), 10},
                                        {QStringLiteral("confirmados"), 0},
                                        {QStringLiteral("nao_confirmados"), 10}}));
        EXPECT_EQ(n(QStringLiteral("ATUALIZADO = 1")), 0);
        EXPECT_EQ(conta(conn(), entregues), 0);
        // The undo has to delete the occurrences themselves and also clear the items' references
        // to them, which the next check covers.
        EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA")), ocorrencias);
        EXPECT_EQ(n(QStringLiteral("ID_HISTORICO_OCORRENCIA IS NOT NULL")), 0);

        e = roda(QStringList(confirma) << QStringLiteral("--desfaz"));
        EXPECT_EQ(e.out, QStringLiteral("0 confirmação(ões) desfeita(s); dos 10 vinculado(s), 0 confirmado(s) e 10 sem confirmação.\n"));
        // The undo also cleared the row that was ticked beforehand. It is ticked again so the
        // second round meets the same 10 linked and 1 confirmed as the first.
        conn().executa(QStringLiteral("UPDATE %1 SET ATUALIZADO = 1 WHERE ID_IMPORTACAO_DDA_ITEM = %2").arg(item).arg(jaMarcado));
    }
}

// Two stations confirm (then undo) the same list at the same moment: each boleto ends handed
// over once with at most one occurrence, and then with neither.
TEST_P(Cli, confirmarAoMesmoTempoEmDuasEstacoesEntregaUmaVez)
{
    importaDemo();
    // Hand-over rows and occurrences come with similarity switched on, as the previous test shows,
    // so without it there would be nothing to duplicate here.
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET UTILIZA_SIMILARIDADE = 1"));
    const qint64 ocorrenciasAntes = conta(conn(), QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA"));
    // Runs the same command in two processes. Both are started before either is waited for,
    // otherwise they would run one after the other. Both must end with 0: the station that comes
    // second finds the work done and does not report a conflict.
    const auto simultaneos = [&](const QStringList &args) {
        QProcess a, b;
        for (QProcess *p : {&a, &b}) {
            p->setProgram(QStringLiteral(KALVE_CLI));
            p->setArguments(args);
            p->start();
        }
        for (QProcess *p : {&a, &b}) {
            ASSERT_TRUE(p->waitForFinished(120000));
            const Execucao e{p->exitCode(), QString::fromUtf8(p->readAllStandardOutput()),
                             QString::fromUtf8(p->readAllStandardError())};
            EXPECT_EQ(e.saida, 0) << e.err.toStdString();
            semTextoInterno(e, {QStringLiteral("KALVE-")});
        }
    };
    const QString entregues = QStringLiteral("KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_IMPORTACAO_DDA_ITEM IS NOT NULL");
    // Largest number of hand-over rows that one boleto has. COALESCE turns the Null of an empty
    // table into 0. Together with a total of 10, a maximum of 1 means that ten boletos have
    // exactly one row each.
    const auto entregasPorBoleto = [&] {
        return valor(conn(), QStringLiteral("SELECT COALESCE(MAX(N), 0) FROM (SELECT COUNT(*) N FROM %1 "
                                            "GROUP BY ID_IMPORTACAO_DDA_ITEM) X").arg(entregues))
            .toLongLong();
    };
    const QString ocorrencias = QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA WHERE OBSERVACAO = 'INTEGRAÇÃO DDA'");
    // With --mesmo-assim none of the ten is held back, so a status other than 0 can only come from
    // the two processes meeting.
    const QStringList confirma = banco() << QStringLiteral("confirm") << periodo() << QStringLiteral("--mesmo-assim");

    simultaneos(confirma);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ATUALIZADO = 1")).toLongLong(), 10);
    EXPECT_EQ(conta(conn(), entregues), 10);
    EXPECT_EQ(entregasPorBoleto(), 1);
    // every occurrence belongs to one boleto, and no boleto has two
    EXPECT_EQ(conta(conn(), ocorrencias),
              valor(conn(), QStringLiteral("SELECT COUNT(DISTINCT ID_HISTORICO_OCORRENCIA) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"))
                  .toLongLong());

    // The same list with --desfaz added, again from both stations at once. Neither may fail
    // because the other has already removed the rows it was about to remove.
    simultaneos(QStringList(confirma) << QStringLiteral("--desfaz"));
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ATUALIZADO = 1")).toLongLong(), 0);
    EXPECT_EQ(conta(conn(), entregues), 0);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.HISTORICO_OCORRENCIA")), ocorrenciasAntes);
}

// Importing the file again over confirmed boletos says, before the answer, what goes with them.
TEST_P(Cli, sobreporDizOQueSeDesfaz)
{
    importaDemo();
    Execucao e = roda(banco() << QStringLiteral("confirm") << periodo() << QStringLiteral("--mesmo-assim"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    e = roda(banco() << QStringLiteral("import") << retornoDemo() << QStringLiteral("--empresa") << QStringLiteral("1")
                     << QStringLiteral("--sobrepor"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    // The test looks at the start of the text: the question, the number of confirmed boletos and
    // the answer come before any other message. The answer in brackets is Sim because --sobrepor
    // was given.
    EXPECT_TRUE(e.err.startsWith(QStringLiteral("Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as "
                                                "informações? \n10 boletos confirmados serão desfeitos. [Sim]\n")))
        << e.err.toStdString();
    // The replacement stores new items, and these come in without a tick, even for boletos that
    // were confirmed before.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ATUALIZADO = 1")).toInt(), 0);
}

// A boleto ticked while it was pending is handed over as "link" gives it its title; one that may
// pay its title twice stays pending, said on standard error, unless --mesmo-assim.
TEST_P(Cli, vinculaBoletoMarcadoPendenteEEntrega)
{
    importaDemo();
    const auto umValor = [&](const QString &sql) { return valor(conn(), sql).toLongLong(); };
    // The titles 10, 22 and 43 are the ones whose boletos are held back, so they are avoided here.
    // The condition also drops pending items, since a Null title makes NOT IN unknown, so the
    // boleto found is linked and free to confirm.
    const qint64 livre = umValor(QStringLiteral("SELECT MIN(ID_IMPORTACAO_DDA_ITEM) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                "WHERE SEQUENCIAL_TITULO_PAGAR NOT IN (10, 22, 43)"));
    const qint64 tituloLivre = umValor(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                      "WHERE ID_IMPORTACAO_DDA_ITEM = %1").arg(livre));
    // The counterpart: the boleto of title 10, for which a cheque has been requested, so paying
    // the boleto as well could pay the title twice.
    const qint64 doCheque = umValor(QStringLiteral("SELECT ID_IMPORTACAO_DDA_ITEM FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                   "WHERE SEQUENCIAL_TITULO_PAGAR = 10"));
    // Both boletos lose their title and are ticked directly in the table. That is the state of a
    // boleto confirmed while pending: marked, but with nothing handed over yet.
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL, ATUALIZADO = 1 "
                                  "WHERE ID_IMPORTACAO_DDA_ITEM IN (%1, %2)").arg(livre).arg(doCheque));
    // Puts a boleto's state into one text: its title or a dash, the tick, and the number of its
    // hand-over rows. For example, 10 1 1 is linked to title 10, ticked and handed over once, and
    // - 1 0 is ticked but still pending. The item key replaces both places marked %1.
    const auto estado = [&](qint64 item) {
        return valor(conn(), QStringLiteral("SELECT COALESCE(CAST(SEQUENCIAL_TITULO_PAGAR AS VARCHAR(20)), '-') || ' ' || "
                                            "CAST(ATUALIZADO AS VARCHAR(2)) || ' ' || (SELECT COUNT(*) FROM "
                                            "KALVE_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.ID_IMPORTACAO_DDA_ITEM = %1) "
                                            "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA_ITEM = %1").arg(item))
            .toString();
    };

    Execucao e = roda(banco() << QStringLiteral("link") << periodo());
    EXPECT_EQ(e.saida, 1) << e.err.toStdString();
    const QString seuNumero = valor(conn(), QStringLiteral("SELECT SEU_NUMERO FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                                          "WHERE ID_IMPORTACAO_DDA_ITEM = %1").arg(doCheque)).toString();
    // The refusal must be the last line on standard error, but other messages may come before it.
    // The boleto is named by its Seu Número, the number a user can recognise, and not by its
    // internal key.
    EXPECT_TRUE(e.err.endsWith(QStringLiteral("\nNão vinculado: Seu Número %1, título 10: o título já tem cheque solicitado\n")
                                   .arg(seuNumero)))
        << e.err.toStdString();
    EXPECT_EQ(estado(livre), QStringLiteral("%1 1 1").arg(tituloLivre));   // linked, confirmed, handed over
    EXPECT_EQ(estado(doCheque), QStringLiteral("- 1 0"));

    // The same command with the option now links the boleto that was left out, and since it was
    // already ticked, the hand-over follows in the same run.
    e = roda(banco() << QStringLiteral("link") << periodo() << QStringLiteral("--mesmo-assim"));
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(estado(doCheque), QStringLiteral("10 1 1"));
    semTextoInterno(e, {QStringLiteral("KALVE-")});
}

// Another station holding the database past the wait: the command gives up with the user's
// message and leaves nothing of Qt's on the terminal.
TEST_P(Cli, bancoOcupadoPorOutraEstacaoDitoEmPortugues)
{
    QString endereco = test::enderecoDoBanco(conn());
    if (conn().isSQLite()) {
        conn().executa(QStringLiteral("BEGIN EXCLUSIVE"));   // the command then waits its full 30 s
    } else {
        // On PostgreSQL the test holds a table inside an open transaction. ACCESS EXCLUSIVE
        // conflicts with plain reads too, so a command that needs the table has to wait.
        conn().StartTransaction();
        conn().executa(QStringLiteral("LOCK TABLE KALVE.CLAUSULA_IN_DADOS IN ACCESS EXCLUSIVE MODE"));
        // The limit of 300 ms travels in the address and so applies to the tool's session alone.
        // The test does not have to sit through a long wait as it does on SQLite.
        endereco += QStringLiteral(" options='-c lock_timeout=300'");
    }
    const Execucao e = roda({QStringLiteral("--database"), endereco, QStringLiteral("resumo")});
    // The lock is released the way it was taken, by SQL on one database and through the
    // connection's own transaction on the other, and before the checks, so the database is free
    // again whatever they find.
    if (conn().isSQLite())
        conn().executa(QStringLiteral("ROLLBACK"));
    else
        conn().Rollback();
    EXPECT_EQ(e.saida, 2);
    EXPECT_TRUE(e.err.contains(QStringLiteral("O banco de dados está ocupado com outra operação"))) << e.err.toStdString();
    semTextoInterno(e);
}

// Two stations import one file at the same moment: one import is stored; the other finds it,
// is answered No (no --sobrepor) and stores nothing.
TEST_P(Cli, mesmoArquivoImportadoDuasVezesAoMesmoTempoFicaUmaVez)
{
    // The file's header must carry the company's CNPJ as digits only, or the import would be
    // refused for the wrong company before the two processes could compete.
    db::Query emp(conn());
    emp.setText(QStringLiteral("SELECT SO_NUMERO(CGC) FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    emp.Open();
    gerador::CabecalhoRetorno c;
    c.cnpjEmpresa = emp.Fields(0).AsString();
    c.numeroRetorno = 4242;
    // Closes the reading query before the two processes start writing to the same database.
    emp.Close();
    const QList<gerador::ModeloBoleto> modelos{{QStringLiteral("11222333000181"), 50000, QDate(2026, 12, 20)}};
    const QString arquivo = m_dir.filePath(QStringLiteral("simultaneo.ret"));
    // With 20000 boletos an import takes long enough for the other to begin before it ends. The
    // count is also what the item table must hold afterwards; twice that number would mean both
    // were stored.
    const qint64 boletos = 20000;
    gerador::geraRetorno(arquivo, gerador::LeiauteRetorno::BradescoCNAB240, c, boletos,
                         [&](qint64 i) { return gerador::boletoSintetico(i, modelos); });

    // There is no --sobrepor here, so the process that finds the file already stored answers No
    // and ends with 1 instead of replacing it.
    const QStringList args = banco() << QStringLiteral("import") << arquivo << QStringLiteral("--empresa") << QStringLiteral("1");
    QProcess a, b;
    for (QProcess *p : {&a, &b}) {
        p->setProgram(QStringLiteral(KALVE_CLI));
        p->setArguments(args);
        p->start();
    }
    std::vector<int> saidas;
    for (QProcess *p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(180000));
        saidas.push_back(p->exitCode());
        semTextoInterno({p->exitCode(), QString::fromUtf8(p->readAllStandardOutput()),
                         QString::fromUtf8(p->readAllStandardError())});
    }
    // Either process may win, so the statuses are sorted before the comparison: one 0 and one 1,
    // in whichever order they ended.
    std::sort(saidas.begin(), saidas.end());
    EXPECT_EQ(saidas, (std::vector<int>{0, 1}));
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 1);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), boletos);
}

// A database of the first release in the tool's hands: the first command upgrades it and says so
// on standard error (its own output stays the command's), a file then imports, and the same file is
// refused again, by the question and by the key the upgrade added.
TEST_P(Cli, bancoDaPrimeiraVersaoAtualizadoPeloPrimeiroComandoImporta)
{
    // A separate database at schema version 1, with its own address. The fixture's connection is
    // used in this test just to ask which kind of database is running.
    const QString endereco = test::novoBancoVersao1(GetParam());
    const QStringList antigo{QStringLiteral("--database"), endereco};
    Execucao e = roda(QStringList(antigo) << QStringLiteral("resumo") << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    // The first command already reports the current version and its JSON can still be parsed, so
    // the notice about the upgrade did not mix with the output.
    EXPECT_EQ(json(e).value(QStringLiteral("versao_esquema")), QJsonValue(server::versaoEsquemaAtual())) << e.out.toStdString();
    const QString aviso = QStringLiteral("Banco de dados atualizado da versão 1 para a versão %1 do esquema")
                              .arg(server::versaoEsquemaAtual());
    EXPECT_TRUE(e.err.startsWith(aviso)) << e.err.toStdString();
    if (conn().isSQLite()) {
        // mid(7) drops the seven characters of the prefix sqlite: and leaves the data folder, so
        // sqlite:/tmp/a becomes /tmp/a. The notice gives the place of the copies for SQLite, where
        // the database consists of files.
        EXPECT_TRUE(e.err.contains(QStringLiteral("; os arquivos anteriores estão copiados em %1/copia-")
                                       .arg(QDir::toNativeSeparators(endereco.mid(7)))))
            << e.err.toStdString();
    }
    semTextoInterno(e, {QStringLiteral("NOTICE")});

    const QString arquivo = m_dir.filePath(QString::fromLatin1(dda::NomeRetornoDemo));
    {
        // Loads the demo data and writes the return file from this database. The braces close the
        // connection before the tool opens the database again.
        auto c = server::abreBanco(endereco, QStringLiteral("kalve_antigo"));
        server::carregaDemo(*c);
        dda::gravaRetornoDemo(*c, arquivo);
    }
    const QStringList importa = QStringList(antigo) << QStringLiteral("import") << arquivo << QStringLiteral("--empresa")
                                                    << QStringLiteral("1");
    e = roda(importa);
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("12 boleto(s) gravado(s), 10 vinculado(s)"))) << e.out.toStdString();
    // The upgrade happens once. A second notice would mean that the new version had not been
    // recorded.
    EXPECT_FALSE(e.err.contains(aviso)) << e.err.toStdString();
    EXPECT_EQ(roda(importa).saida, 1);

    auto c = server::abreBanco(endereco, QStringLiteral("kalve_antigo"));
    db::Query copia(*c);
    // Copies the stored import with a key 1000 higher and everything else in the list unchanged.
    // The primary key is then no obstacle, and what stops the row is the uniqueness over the
    // file's own data.
    copia.setText(QStringLiteral(
        "INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_CONVENIO_BANCO, "
        "CODIGO_COMUNICACAO, NUMERO_RETORNO_BANCO, DATA_ARQUIVO, DATA_IMPORTACAO) "
        "SELECT ID_IMPORTACAO_DDA + 1000, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_CONVENIO_BANCO, CODIGO_COMUNICACAO, "
        "NUMERO_RETORNO_BANCO, DATA_ARQUIVO, DATA_IMPORTACAO FROM KALVE_FIN.IMPORTACAO_DDA"));
    // The database itself refuses the duplicate, so the rule holds even for a writer that does not
    // ask the question first.
    EXPECT_THROW(copia.ExecSQL(), EDatabaseError);
    EXPECT_EQ(conta(*c, QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 1);
}

// init on a database that exists: an older one is upgraded (that is its result), a current one is
// there already; a newer one is refused by init as by every command. resumo shows the version.
TEST_P(Cli, initAtualizaOBancoAntigoEOMaisNovoERecusado)
{
    const int atual = server::versaoEsquemaAtual();
    const QStringList antigo{QStringLiteral("--database"), test::novoBancoVersao1(GetParam())};
    // For init the upgrade is the result, so the same text that other commands put on standard
    // error appears here on standard output, and standard error stays empty.
    Execucao e = roda(QStringList(antigo) << QStringLiteral("init"));
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.startsWith(QStringLiteral("Banco de dados atualizado da versão 1 para a versão %1 do esquema").arg(atual)))
        << e.out.toStdString();
    EXPECT_EQ(e.err.toStdString(), "");
    // Repeating init finds the database current. That is a refusal with status 1, not an error,
    // and it names the version.
    e = roda(QStringList(antigo) << QStringLiteral("init"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_EQ(e.err.trimmed(), QStringLiteral("O banco já está criado, na versão %1 do esquema.").arg(atual));
    e = roda(QStringList(antigo) << QStringLiteral("resumo"));
    EXPECT_TRUE(e.out.contains(QStringLiteral("\nVersão do esquema: %1\n").arg(atual))) << e.out.toStdString();

    // This marks the fixture's database. The one upgraded above is another, so the two halves of
    // the test do not affect each other.
    marcaVersaoMaisNova();
    // the refusal comes from the server module, in the language the tool was asked for
    const struct {
        const char *argumentos;
        const char *esperado;
    } casos[] = {
        {"init", nullptr},
        {"resumo", nullptr},
        {"--language es resumo", "Error: La base de datos está en la versión %1 del esquema, más nueva que la versión %2 de "
                                 "este programa, que por eso no la abre. Use un programa actualizado."},
        {"--language en import x.ret --empresa 1", "Error: The database is at schema version %1, newer than this program's "
                                                   "version %2, which therefore does not open it. Use an updated program."},
    };
    for (const auto &caso : casos) {
        // Splitting at spaces is enough because none of these arguments contains one. The file
        // x.ret does not exist, yet the message is about the version, so the database is checked
        // before the file is opened.
        e = roda(banco() << QString::fromLatin1(caso.argumentos).split(QLatin1Char(' ')));
        EXPECT_EQ(e.saida, 2) << caso.argumentos;
        // A nullptr stands for the Portuguese text that the helper builds. The other texts are
        // filled in the same order, first the database's version and then the program's.
        EXPECT_EQ(e.err.trimmed(), caso.esperado ? QString::fromUtf8(caso.esperado).arg(atual + 1).arg(atual) : recusaMaisNovo())
            << caso.argumentos;
        EXPECT_TRUE(e.out.isEmpty()) << caso.argumentos;
    }
}

// The host opens its session before it loads the library: an older database is upgraded there and
// the upgrade said on standard error; a newer one is refused and nothing goes further. A copy of
// the host beside a library that cannot load ends just after the opening, without a window.
TEST_P(Cli, hospedeiroAtualizaAoAbrirERecusaOMaisNovo)
{
    const int atual = server::versaoEsquemaAtual();
    const QString endereco = test::novoBancoVersao1(GetParam());
    // The host is copied into the test's folder because it looks for its library beside itself.
    // There it finds the one the test supplies instead of the built one.
    const QString programa = m_dir.filePath(QStringLiteral("kalve-host"));
    const QString semBiblioteca = m_dir.filePath(QStringLiteral("libkalve_dda.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALVE_HOST), programa));
    {
        // Creates an empty file. It exists, so the host does try to load it, but it is not a
        // library, and the run ends at that point with an error.
        QFile vazia(semBiblioteca);
        ASSERT_TRUE(vazia.open(QIODevice::WriteOnly));
    }
    const auto host = [&](const QString &banco) { return rodaPrograma(programa, {QStringLiteral("--database"), banco}); };
    Execucao e = host(endereco);
    EXPECT_EQ(e.saida, 2) << e.err.toStdString();
    // (Qt may add a line of its own about the runtime folder)
    const qsizetype aviso = e.err.indexOf(QStringLiteral("Banco de dados atualizado da versão 1 para a versão %1 do esquema").arg(atual));
    // The load failure serves as a marker in the output. The upgrade notice must stand before it,
    // which shows that the session was opened before the library was loaded.
    const qsizetype carga = e.err.indexOf(QStringLiteral("Não foi possível carregar ") + semBiblioteca);
    EXPECT_GE(aviso, 0) << e.err.toStdString();
    EXPECT_GT(carga, aviso) << e.err.toStdString();
    {
        // Opens the database again with a callback that reports upgrades. It must not be called,
        // because the host had already stored the upgrade even though it ended with status 2
        // afterwards.
        bool atualizou = false;
        server::OpcoesSessao opcoes;
        opcoes.aoAtualizar = [&atualizou](const server::AtualizacaoEsquema &) { atualizou = true; };
        auto c = server::abreBanco(endereco, QStringLiteral("kalve_depois_do_host"), opcoes);
        EXPECT_FALSE(atualizou);
        EXPECT_EQ(server::versaoEsquema(*c), atual);
    }

    // the refusal is shown in a window too (nobody reads the terminal of a host started from a
    // menu): run in this process, where the window is scripted
    marcaVersaoMaisNova();
    MensagensRoteirizadas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    // Runs the host's own function in this process, with the useless library named on the command
    // line. The refusal must come first, so the library is not even tried.
    EXPECT_EQ(executaHospedeiro({QStringLiteral("kalve-host"), QStringLiteral("--database"), test::enderecoDoBanco(conn()),
                                 QStringLiteral("--plugin"), semBiblioteca}),
              2);
    // Exactly one message: the refusal ends the run, and no second window about the library
    // follows it. The size is asserted because the next lines read the first entry.
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(QStringLiteral("Erro: ") + mensagens.mostradas[0].texto, recusaMaisNovo());
}

// GoogleTest expands the parameters when the program starts running its tests, so the tests of
// this fixture defined further down belong to the suite too.
KALVE_NOS_DOIS_BANCOS(Cli);

// PostgreSQL lets a role create schemas only with the CREATE privilege on the database, and change
// the system's objects only as their owner; SQLite has no roles. init run by a role without the
// privilege says so, naming the role, the database and what it needs, and creates nothing; the same
// role opening an older database another role created is told who can upgrade it.
class CliPermissao : public test::BancoTeste {};

TEST_P(CliPermissao, papelSemPrivilegioDeCriarEsquemasOuvePortuguesComOQueFalta)
{
    // Roles and databases are shared by the whole PostgreSQL server, so the process number in
    // their names keeps two test runs on one server apart.
    const QString sufixo = QString::number(QCoreApplication::applicationPid());
    const QString papel = QStringLiteral("kalve_sem_criar_") + sufixo, vazio = QStringLiteral("kalve_vazio_") + sufixo;
    const QString antigo = test::novoBancoVersao1(GetParam());
    // Takes the database name out of the address. From host=/tmp dbname=abc user=x the first cut
    // leaves abc user=x, and the second keeps what stands before the first space, abc.
    const QString bancoAntigo = antigo.section(QStringLiteral("dbname="), 1).section(QLatin1Char(' '), 0, 0);
    // Creating and dropping roles and databases needs a superuser. The session is opened on the
    // postgres database because PostgreSQL does not drop a database from a session connected to
    // it.
    auto adm = server::abreBanco(test::enderecoPostgres(QStringLiteral("postgres"), QStringLiteral("postgres")),
                                 QStringLiteral("kalve_superusuario"));
    // the role goes last, with the databases that grant it something
    const auto limpa = [&](const QStringList &bancos) {
        for (const QString &b : bancos)
            adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(b));
        adm->executa(QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel));
    };
    // Removes what an interrupted run with the same process number may have left; the CREATE
    // statements below would fail on names already in use.
    limpa({vazio});
    adm->executa(QStringLiteral("CREATE ROLE %1 LOGIN").arg(papel));
    // The database belongs to another role. In PostgreSQL the right to create schemas is not given
    // to everybody by default, so the new role can connect but lacks exactly the privilege the
    // message is about.
    adm->executa(QStringLiteral("CREATE DATABASE %1 OWNER kalve").arg(vazio));
    {
        // a user of the system, as the ERP grants its rights: the schemas and their tables (granted
        // as the old program left them; opening the database here would upgrade it)
        QSqlDatabase dono = test::sessaoCrua(antigo, QStringLiteral("kalve_dono"));
        // The role gets full use of the tables in these schemas but owns none of them. It can
        // therefore read the version and start working, and fails just where the upgrade has to
        // change the objects themselves.
        for (const char *esquema : {"KALVE", "KALVE_FIN", "KALVE_MAT", "KALVE_FIS", "KALVE_GER", "KALVE_RH", "KALVE_VEN"}) {
            QSqlQuery q(dono);
            EXPECT_TRUE(q.exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2; GRANT ALL ON ALL TABLES IN SCHEMA %1 TO %2")
                                   .arg(QLatin1String(esquema), papel)))
                << q.lastError().text().toStdString();
        }
        dono.close();
    }
    // The connection is removed after the block, once the last object using it is gone. Qt warns
    // about a connection still in use if it is removed earlier.
    QSqlDatabase::removeDatabase(QStringLiteral("kalve_dono"));

    // refused in the user's words, none of the server's
    const auto recusado = [&](const QString &banco, const char *comando, const QString &esperado) {
        const Execucao e = roda({QStringLiteral("--database"), test::enderecoPostgres(banco, papel), QString::fromLatin1(comando)});
        EXPECT_EQ(e.saida, 2) << comando << ": " << e.err.toStdString();
        EXPECT_EQ(e.err.trimmed(), esperado) << comando;
        // The two extra terms are the server's own wording and its code for a missing privilege.
        // The message must explain the case without either of them.
        semTextoInterno(e, {QStringLiteral("permission denied"), QStringLiteral("42501")});
    };
    recusado(vazio, "init",
             QStringLiteral("Erro: O usuário %1 não pode criar os esquemas do sistema no banco de dados %2: falta-lhe o "
                            "privilégio CREATE nesse banco. Peça a quem administra o PostgreSQL que o conceda (GRANT CREATE "
                            "ON DATABASE %2 TO %1) ou que crie os esquemas com um superusuário ou com o dono do banco. Nada "
                            "foi criado.")
                 .arg(papel, vazio));
    {
        // Opened as the owner, who would see any schema left behind. It confirms the closing
        // statement of the message, that nothing was created.
        auto c = server::abreBanco(test::enderecoPostgres(vazio, QStringLiteral("kalve")), QStringLiteral("kalve_vazio"));
        EXPECT_FALSE(server::bancoCriado(*c));
    }
    // The number fills %1 first, and the two names given together then fill %2 and %3. The old
    // database is reached through resumo, so the upgrade fails as part of opening and not because
    // the user asked for it.
    recusado(bancoAntigo, "resumo",
             QStringLiteral("Erro: Não foi possível atualizar o banco de dados da versão 1 para a versão %1 do esquema; nada "
                            "foi alterado. O usuário %2 não tem permissão para alterar o esquema do banco de dados %3. "
                            "Abra-o uma vez com o dono dos esquemas do sistema (quem o criou, com o privilégio CREATE nesse "
                            "banco) ou com um superusuário.")
                 .arg(server::versaoEsquemaAtual())
                 .arg(papel, bancoAntigo));

    // what the message asks for is what it takes
    adm->executa(QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2").arg(vazio, papel));
    // The same role and the same command as the first refusal, with the granted privilege as the
    // one difference. Success here shows that the advice in the message is complete.
    const Execucao e = roda({QStringLiteral("--database"), test::enderecoPostgres(vazio, papel), QStringLiteral("init")});
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    limpa({vazio, bancoAntigo});
}

// The suite runs on PostgreSQL alone, since roles and privileges do not exist in SQLite and the
// test's statements would have no meaning there.
INSTANTIATE_TEST_SUITE_P(Bancos, CliPermissao, ::testing::Values(db::Backend::PostgreSQL), test::nomeParametro);

// An address the user got wrong is refused in the user's words, with no part of it repeated.
TEST(CliEndereco, enderecoRuimRecusadoSemTextoInterno)
{
    // The second and third addresses carry a value that looks like a password, once without a key
    // and once behind a misspelled key. Parameters are counted from 1, so the user is pointed to
    // the place in the address without seeing its content again.
    const struct {
        const char *endereco, *esperado;
    } casos[] = {
        {"sqlite:", "Informe a pasta de dados do banco SQLite"},
        {"postgres:S3gr3d0", "o 1º parâmetro não tem a forma chave=valor"},
        {"postgres:host=/tmp passwrod=S3gr3d0", "o 2º parâmetro não é um parâmetro de conexão conhecido"},
    };
    for (const auto &c : casos) {
        const Execucao e = roda({QStringLiteral("--database"), QString::fromUtf8(c.endereco), QStringLiteral("resumo")});
        EXPECT_EQ(e.saida, 2) << c.endereco;
        EXPECT_TRUE(e.err.contains(QString::fromUtf8(c.esperado))) << c.endereco << ": " << e.err.toStdString();
        semTextoInterno(e, {QStringLiteral("S3gr3d0"), QStringLiteral("passwrod")});
    }
}

// check: one verdict per line, in order, whatever the line ends; unknown kinds are invalid and
// make the exit status 1.
TEST(CliCheck, umVeredictoPorLinha)
{
    // Eight lines give eight verdicts. Among them are a line ending in CR LF, an empty value, an
    // unknown kind, a line without a tab and a last line without an end. Each has to produce its
    // own verdict, or a program matching verdicts to lines by position would be off from there on.
    const QByteArray entrada = "cpf\t111.444.777-35\r\n"
                               "cpf\t111.444.777-36\n"
                               "cnpj\t11.222.333/0001-81\n"
                               "boleto_barcode\tABCDE\n"
                               "boleto_line\t\n"
                               "outro\t123\n"
                               "sem tabulacao\n"
                               "cnpj\t11222333000181";   // no final line end
    const Execucao e = roda({QStringLiteral("check")}, entrada);
    EXPECT_EQ(e.saida, 1);
    EXPECT_EQ(e.out, QStringLiteral("valid\ninvalid\nvalid\ninvalid\ninvalid\ninvalid\ninvalid\nvalid\n"));
    // The two lines counted are the one with the kind outro and the one without a tab. The other
    // invalid lines are of known kinds and are ordinary verdicts, which do not affect the status.
    EXPECT_TRUE(e.err.contains(QStringLiteral("2 linha(s)"))) << e.err.toStdString();

    // Odd values of i give a good number and even ones a bad one, so 300000 lines contain 150000
    // of each. The volume also tests that input and output flow at the same time.
    QByteArray muitas;
    for (int i = 0; i < 300000; ++i)
        muitas += i % 2 ? "cpf\t11144477735\n" : "cpf\t11144477736\n";
    const Execucao m = roda({QStringLiteral("check")}, muitas);
    EXPECT_EQ(m.saida, 0);
    // The count is made on the longer word, because valid is also contained in invalid and
    // counting it would give 300000.
    EXPECT_EQ(m.out.count(QStringLiteral("invalid")), 150000);
    EXPECT_EQ(m.out.count(QLatin1Char('\n')), 300000);
}

// check cnpj gives the verdicts of the registration windows, alphanumeric numbers included.
TEST(CliCheck, cnpjAlfanumericoComoNoCadastro)
{
    struct Caso {
        const char *linha;
        bool valido;
    };
    // The cases pair good numbers with near misses: a wrong check digit, small letters, and a
    // letter in the place of a check digit. Letters are accepted in a cnpj but not in a cpf.
    const Caso casos[] = {
        {"cnpj\t12.ABC.345/01DE-35", true},
        {"cnpj\t12ABC34501DE35", true},
        {"cnpj\tAB.CDE.FGH/IJKL-80", true},
        {"cnpj\t12.345.678/ABCD-06", true},
        {"cnpj\t12.ABC.345/01DE-36", false},
        {"cnpj\t12.abc.345/01de-35", false},
        {"cnpj\t12ABC34501DE3E", false},
        {"cnpj\t11.222.333/0001-81", true},
        {"cnpj\t11.222.333/0001-80", false},
        {"cpf\t12A.456.789-80", false},
    };
    QByteArray entrada;
    QString esperado;
    for (const Caso &c : casos) {
        // The input and the expected output are built in the same loop, so a case added to the
        // table needs no change elsewhere.
        entrada += QByteArray(c.linha) + '\n';
        esperado += QLatin1String(c.valido ? "valid\n" : "invalid\n");
        const QByteArray linha(c.linha);
        // The cnpj lines also go through the class behind the windows, and mid(5) skips the kind
        // and the tab, five characters. Both must agree with the table, so a difference between
        // the tool and the windows cannot go unnoticed. The cpf line is left to the tool.
        if (linha.startsWith("cnpj\t")) {
            TCheckCGC chk;
            chk.setCGC(QString::fromLatin1(linha.mid(5)));
            EXPECT_EQ(chk.Valid(), c.valido) << c.linha;
        }
    }
    const Execucao e = roda({QStringLiteral("check")}, entrada);
    // Invalid numbers alone leave the status at 0, because the command did its work; the verdicts
    // are in the output.
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(e.out, esperado);
}

// The period commands refuse a bad company or date before they touch the database (which here
// does not exist), with exit status 2 and nothing on standard output, --json or not.
TEST(CliOpcoes, empresaEPeriodoRecusadosAntesDoBanco)
{
    // Three kinds of bad date: a day that does not exist, an ISO date where dd/MM/yyyy is
    // expected, and an option left out, which is reported as an empty value. In the first two the
    // other date is good, so the message has to name the right option.
    const struct {
        QStringList args;
        const char *mensagem;
    } casos[] = {
        {{QStringLiteral("--de"), QStringLiteral("31/02/2026"), QStringLiteral("--ate"), QStringLiteral("01/03/2026")},
         "Data inválida em --de: \"31/02/2026\""},
        {{QStringLiteral("--de"), QStringLiteral("01/03/2026"), QStringLiteral("--ate"), QStringLiteral("2026-03-02")},
         "Data inválida em --ate: \"2026-03-02\""},
        {{QStringLiteral("--de"), QStringLiteral("01/03/2026")}, "Data inválida em --ate: \"\""},
    };
    // Had a command opened the database first, its error would be about this folder and the
    // expected text about the date would be missing.
    const QString semBanco = QStringLiteral("sqlite:/nao/existe/kalve");
    for (const char *comando : {"list", "link", "confirm"}) {
        for (const auto &c : casos) {
            const QStringList args = QStringList{QStringLiteral("--database"), semBanco, QString::fromLatin1(comando),
                                                 QStringLiteral("--empresa"), QStringLiteral("1"), QStringLiteral("--json")} +
                                     c.args;
            const Execucao e = roda(args);
            EXPECT_EQ(e.saida, 2) << comando << " " << c.mensagem;
            EXPECT_TRUE(e.err.contains(QString::fromUtf8(c.mensagem))) << comando << ": " << e.err.toStdString();
            EXPECT_TRUE(e.out.isEmpty()) << comando;
        }
        // Here the period is good and the company is missing, which has a message of its own.
        const Execucao semEmpresa = roda({QStringLiteral("--database"), semBanco, QString::fromLatin1(comando), QStringLiteral("--de"),
                                          QStringLiteral("01/03/2026"), QStringLiteral("--ate"), QStringLiteral("01/03/2026")});
        EXPECT_EQ(semEmpresa.saida, 2) << comando;
        EXPECT_TRUE(semEmpresa.err.contains(QStringLiteral("Informe a empresa"))) << comando;
    }
    // an option another command has is unknown here: a usage error too
    const Execucao desfazNaLista = roda({QStringLiteral("list"), QStringLiteral("--desfaz")});
    EXPECT_EQ(desfazNaLista.saida, 2);
    EXPECT_TRUE(desfazNaLista.err.contains(QStringLiteral("desfaz"))) << desfazNaLista.err.toStdString();
}

// titulo shows the title as the title window's header does, through the same holder and the same
// permission blocks: typed JSON, the settled title, and a title the user may not see, which ends
// like the window's "&Título" (its message, nothing on standard output, exit status 1). It only
// reads: the title rows stay as they were.
TEST_P(Cli, tituloComoOCabecalhoDaJanela)
{
    importaDemo();
    // the demo's boletos link to the titles that show each state
    QList<qint64> vinculados;
    {
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL ORDER BY 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            vinculados << q.Fields(0).AsInteger();
    }
    // The keys the test relies on are checked against the demo data, so a change in that data is
    // reported here and not as a puzzling difference later.
    for (const qint64 chave : {10, 16, 22, 28, 34, 40, 43})
        EXPECT_TRUE(vinculados.contains(chave)) << chave;

    // Flattens the whole title table, in key order, into one list of texts. Taken before and after
    // the commands, the two lists differ if a single column of a single title was changed.
    const auto titulos = [&] {
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT * FROM KALVE_FIN.TITULO_PAGAR ORDER BY SEQUENCIAL_TITULO_PAGAR"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                r << q.Fields(i).AsString();
        return r;
    };
    const QStringList antes = titulos();
    const QStringList titulo = banco() << QStringLiteral("titulo");

    // in euros: every column typed, "Cotação Dia" shown, amounts exact
    Execucao e = roda(QStringList(titulo) << QStringLiteral("16") << QStringLiteral("--empresa") << QStringLiteral("1")
                                          << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    QJsonObject t = json(e);
    // Amounts use a dot and exactly two decimals, and dates are ISO. The same patterns are used
    // again further down for the modality and the portfolio amount.
    const QRegularExpression quantia(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    const QRegularExpression data(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
    for (const char *c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
        EXPECT_TRUE(quantia.match(t.value(QLatin1String(c)).toString()).hasMatch()) << c;
    for (const char *c : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        EXPECT_TRUE(data.match(t.value(QLatin1String(c)).toString()).hasMatch()) << c;
    for (const char *c : {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_FORNECEDOR", "CODIGO_INDICE"})
        EXPECT_TRUE(t.value(QLatin1String(c)).isDouble()) << c;
    const QString hojeTexto = hoje();
    // Title 16 is in a foreign currency. VALOR and VALOR_ABERTO stay in euros, 5800.00, and the
    // conversion appears just in VALOR_ATUALIZADO, which is checked separately because it changes
    // with the rate.
    const struct {
        const char *campo;
        QJsonValue esperado;
    } casos[] = {
        {"SEQUENCIAL_TITULO_PAGAR", 16},
        {"CODIGO_EMPRESA", 1},
        {"RAZAO_SOCIAL_EMPRESA", QStringLiteral("KALVE ALIMENTOS LTDA")},
        {"CODIGO_INDICE", 3},
        {"CIFRA", QStringLiteral("€")},
        {"VALOR", QStringLiteral("5800.00")},
        {"VALOR_ABERTO", QStringLiteral("5800.00")},
        {"ORIGEM", QStringLiteral("D")},
        {"DESCRICAO_ORIGEM", QStringLiteral("Outras Despesas")},
        {"SITUACAO", QStringLiteral("Pendente")},
        {"AGUARDANDO_RETORNO", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(t.value(QLatin1String(c.campo)), c.esperado) << c.campo;
    EXPECT_TRUE(t.value(QStringLiteral("COTACAO_DIA")).toString().startsWith(hojeTexto + QStringLiteral(" - ")))
        << t.value(QStringLiteral("COTACAO_DIA")).toString().toStdString();
    // The rate is read for index 3, the title's CODIGO_INDICE, and for the server's day, so the
    // test does not depend on a fixed quotation.
    db::Query taxa(conn());
    taxa.setText(QStringLiteral("SELECT VALOR_INDICE(3, DATA_SERVIDOR()) FROM KALVE.DUAL"));
    taxa.Open();
    // Rounding comes after the multiplication. With a rate of 6.1234, for example, 5800 x 6.1234
    // gives 35515.72; rounding the rate first to 6.12 would give 35496.00.
    EXPECT_EQ(t.value(QStringLiteral("VALOR_ATUALIZADO")).toString(), (Decimal(5800) * taxa.Fields(0).AsDecimal()).arredondado(2).toString(2));

    // settled; a national currency shows no "Cotação Dia"; awaiting the bank's return
    e = roda(QStringList(titulo) << QStringLiteral("1") << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    t = json(e);
    EXPECT_EQ(t.value(QStringLiteral("ESTADO")), QJsonValue(QStringLiteral("liquidado")));
    EXPECT_EQ(t.value(QStringLiteral("VALOR_ABERTO")), QJsonValue(QStringLiteral("0.00")));
    // The comparison is with an explicit Null, so the key has to be present without a value. A key
    // left out would read as Undefined and fail.
    EXPECT_EQ(t.value(QStringLiteral("COTACAO_DIA")), QJsonValue(QJsonValue::Null));
    e = roda(QStringList(titulo) << QStringLiteral("48") << QStringLiteral("--json"));
    EXPECT_EQ(json(e).value(QStringLiteral("ESTADO")), QJsonValue(QStringLiteral("aberto")));
    EXPECT_EQ(json(e).value(QStringLiteral("AGUARDANDO_RETORNO")), QJsonValue(true));
    // its modality, with the supplier's account where the row has none, and the stored portfolio amount
    const QJsonArray modalidades = json(e).value(QStringLiteral("modalidades")).toArray();
    ASSERT_EQ(modalidades.size(), 1);
    EXPECT_EQ(modalidades[0].toObject().value(QStringLiteral("id_titulo_pagar_modalidade")), QJsonValue(460));
    EXPECT_EQ(modalidades[0].toObject().value(QStringLiteral("modalidade_pagamento")), QJsonValue(QStringLiteral("31")));
    EXPECT_TRUE(quantia.match(modalidades[0].toObject().value(QStringLiteral("valor")).toString()).hasMatch());
    EXPECT_FALSE(modalidades[0].toObject().value(QStringLiteral("codigo_banco_fornecedor")).isNull());
    EXPECT_TRUE(quantia.match(json(e).value(QStringLiteral("valor_carteira")).toString()).hasMatch());
    e = roda(QStringList(titulo) << QStringLiteral("4") << QStringLiteral("--json"));
    EXPECT_EQ(json(e).value(QStringLiteral("ESTADO")), QJsonValue(QStringLiteral("vencido")));

    e = roda(QStringList(titulo) << QStringLiteral("1"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    // The multiline option lets ^ and $ match at each line, so the label and its value have to
    // fill a whole line. Without it the pattern would be held against the entire output.
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^Chave: +1$"), QRegularExpression::MultilineOption))) << e.out.toStdString();
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^Situação: +Liquidado$"), QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^Valor: +R\\$ 200,00$"), QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_FALSE(e.out.contains(QStringLiteral("Cotação Dia")));
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^Valor Carteira: "), QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_TRUE(e.err.isEmpty()) << e.err.toStdString();

    // hidden by its species, of another company, missing, no key: the window's message; not a key: usage
    const struct {
        QStringList args;
        int saida;
    } recusas[] = {
        {{QStringLiteral("22")}, 1},
        {{QStringLiteral("22"), QStringLiteral("--json")}, 1},
        {{QStringLiteral("16"), QStringLiteral("--empresa"), QStringLiteral("2")}, 1},
        {{QStringLiteral("999999")}, 1},
        {{QStringLiteral("0")}, 1},
        {{QStringLiteral("abc")}, 2},
        {{}, 2},
    };
    // The cases with status 1 share one message, whether the title is hidden, of another company
    // or missing, so the user does not learn that a title exists which he may not see. For the
    // usage errors the status and the empty output are checked, not the wording.
    for (const auto &r : recusas) {
        e = roda(QStringList(titulo) << r.args);
        EXPECT_EQ(e.saida, r.saida) << r.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
        if (r.saida == 1)
            EXPECT_EQ(e.err, QStringLiteral("Título não identificado! Por favor, verifique!\n")) << r.args.join(QLatin1Char(' ')).toStdString();
        semTextoInterno(e);
    }
    EXPECT_EQ(titulos(), antes);
}

// titulo also shows the cost allocation as the page "Distribuição Financeira" does, with its
// totals and lines, and generates nothing: the demo's invoice title 7, whose page takes its
// invoice's lines, still has none.
TEST_P(Cli, tituloMostraADistribuicaoFinanceira)
{
    const QStringList titulo = banco() << QStringLiteral("titulo");
    // Runs titulo for one key and returns its cost allocation. If the object is missing the result
    // is empty, and the helper below then turns the amounts into -1.
    const auto custo = [&](const char *chave) {
        const Execucao e = roda(QStringList(titulo) << QLatin1String(chave) << QStringLiteral("--json"));
        EXPECT_EQ(e.saida, 0) << e.err.toStdString();
        return json(e).value(QStringLiteral("custo")).toObject();
    };
    // A missing amount becomes -1 and not 0, so it cannot satisfy the sums below. With all three
    // missing the second check would compare -2 with -1 and fail.
    const auto quantia = [](const QJsonObject &o, const char *campo) {
        return Decimal::parse(o.value(QLatin1String(campo)).toString()).value_or(Decimal(-1));
    };
    // The three titles cover the three states: 4 is partly distributed over two lines, 31 is fully
    // distributed over two lines, and 7 has no line and the whole amount left to distribute.
    for (const char *chave : {"4", "31", "7"}) {
        SCOPED_TRACE(chave);
        const QJsonObject c = custo(chave);
        const QJsonArray linhas = c.value(QStringLiteral("linhas")).toArray();
        Decimal soma;
        for (const QJsonValue &l : linhas)
            soma += Decimal::parse(l.toObject().value(QStringLiteral("valor")).toString()).value_or(Decimal());
        EXPECT_EQ(quantia(c, "distribuido"), soma);
        // What is distributed and what remains must add up to the title's amount. For title 31
        // that is 1600,00 with 0,00 remaining, as the text output further down shows.
        EXPECT_EQ(quantia(c, "distribuido") + quantia(c, "a_distribuir"), quantia(c, "valor_titulo"));
        EXPECT_EQ(linhas.size(), QLatin1String(chave) == QLatin1String("7") ? 0 : 2);
        EXPECT_EQ(quantia(c, "a_distribuir") > Decimal(), QLatin1String(chave) != QLatin1String("31"));
    }
    const QJsonObject primeira = custo("4").value(QStringLiteral("linhas")).toArray().at(0).toObject();
    EXPECT_EQ(primeira.value(QStringLiteral("codigo_empenho")), QJsonValue(QStringLiteral("3.1.01")));
    EXPECT_EQ(primeira.value(QStringLiteral("codigo_objeto_custo")), QJsonValue(20));
    EXPECT_EQ(primeira.value(QStringLiteral("descricao_objeto_custo")), QJsonValue(QString::fromUtf8("(20) PRODUÇÃO")));
    // Looks in the table itself, after title 7 has been shown, because the JSON with no lines does
    // not prove that nothing was stored.
    db::Query linhasDoSete(conn());
    linhasDoSete.setText(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 7"));
    linhasDoSete.Open();
    EXPECT_EQ(linhasDoSete.Fields(0).AsInteger(), 0);
    linhasDoSete.Close();
    const Execucao e = roda(QStringList(titulo) << QStringLiteral("31"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    for (const char *linha : {"^Distribuição Financeira$", "^  Distribuído: +1\\.600,00$", "^  A Distribuir: +0,00$",
                              "^ +960,00  \\(3\\.1\\.02\\) SERVIÇOS DE TERCEIROS  \\(10\\) ADMINISTRAÇÃO$"})
        EXPECT_TRUE(e.out.contains(QRegularExpression(QString::fromUtf8(linha), QRegularExpression::MultilineOption)))
            << linha << "\n" << e.out.toStdString();
}

// A bank's boleto layout: the list as the bank detail reads it, typed; the copy dialog's copy with
// its questions answered by --sobrepor (default No) and its refusals as exit status 1.
TEST_P(Cli, configBoletoListaECopia)
{
    // Reads a bank's layout lines straight from the table as texts made of type, field, position,
    // length and description. A type of 9 means both types. The order number and ID_TIPO_CODBAR
    // are selected but left out of the text, so they play no part in the comparisons.
    const auto linhas = [&](int banco, int tipo) {
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, ID_TIPO_CODBAR FROM "
                                 "KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = :B AND (TIPO = :T OR :T2 = 9) ORDER BY TIPO, ORDEM"));
        // The type is bound twice under two names, once for the comparison with the column and
        // once for the test against 9.
        q.ParamByName(QStringLiteral("B")).setAsInteger(banco);
        q.ParamByName(QStringLiteral("T")).setAsInteger(tipo);
        q.ParamByName(QStringLiteral("T2")).setAsInteger(tipo);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1|%2|%3|%4|%5").arg(q.Fields(0).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                                                    q.Fields(4).AsString(), q.Fields(5).AsString());
        return r;
    };
    const QStringList cmd = banco() << QStringLiteral("config-boleto");

    Execucao e = roda(QStringList(cmd) << QStringLiteral("237") << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QJsonObject lista = json(e);
    EXPECT_EQ(lista.value(QStringLiteral("banco")), QJsonValue(237));
    EXPECT_EQ(lista.value(QStringLiteral("nome")), QJsonValue(QStringLiteral("BANCO BRADESCO S.A.")));
    const QJsonArray a = lista.value(QStringLiteral("linhas")).toArray();
    // The JSON rows are put into the same form as the texts read from the table, so a single
    // comparison covers both content and order.
    QStringList lidas;
    for (const QJsonValue &v : a) {
        const QJsonObject l = v.toObject();
        for (const char *c : {"SEQUENCIAL_CONFIG_BOLETO", "ORDEM", "TIPO", "POSICAO", "TAMANHO"})
            EXPECT_TRUE(l.value(QLatin1String(c)).isDouble()) << c;
        EXPECT_EQ(l.value(QStringLiteral("DESCRICAO_TIPO")).toString(),
                  l.value(QStringLiteral("TIPO")).toInt() == 0 ? QStringLiteral("Código Barra") : QStringLiteral("Linha Digitável"));
        lidas << QStringLiteral("%1|%2|%3|%4|%5").arg(l.value(QStringLiteral("TIPO")).toInt()).arg(l.value(QStringLiteral("NOME_CAMPO")).toString())
                     .arg(l.value(QStringLiteral("POSICAO")).toInt()).arg(l.value(QStringLiteral("TAMANHO")).toInt())
                     .arg(l.value(QStringLiteral("DESCRICAO")).toString());
    }
    EXPECT_EQ(lidas, linhas(237, 9));
    EXPECT_EQ(lidas.size(), 10);
    e = roda(QStringList(cmd) << QStringLiteral("237"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.startsWith(QStringLiteral("Banco 237 - BANCO BRADESCO S.A.\n"))) << e.out.toStdString();
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^ *Ordem  Tipo +Campo +Posição  Tamanho  Descrição$"),
                                                  QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^ *\\d+  Linha Digitável +FATOR_VENCIMENTO +34 +4  FATOR DE VENCIMENTO$"),
                                                  QRegularExpression::MultilineOption)))
        << e.out.toStdString();

    // refused: nothing changes, the reason on standard error, nothing on standard output
    const QStringList antes = linhas(33, 9) + linhas(104, 9) + linhas(237, 9);
    // Status 1 stands for a refusal by the rules of the copy, and 2 for arguments that make no
    // sense. Among the latter is --tipo without --copiar-para, since a type has a meaning only for
    // a copy.
    const struct {
        QStringList args;
        int saida;
        const char *erro;
    } recusas[] = {
        {{QStringLiteral("237"), QStringLiteral("--copiar-para"), QStringLiteral("237")}, 1,
         "Não é permitido fazer a copia para o mesmo banco!\n"},
        {{QStringLiteral("237"), QStringLiteral("--copiar-para"), QStringLiteral("33"), QStringLiteral("--json")}, 1,
         "O Banco Destino já possui configurações! Deseja regravá-las? [Não]\n"},
        {{QStringLiteral("999")}, 1, "Banco não cadastrado: 999\n"},
        {{QStringLiteral("237"), QStringLiteral("--copiar-para"), QStringLiteral("999")}, 1, "Banco Destino não cadastrado!\n"},
        {{QStringLiteral("237"), QStringLiteral("--copiar-para"), QStringLiteral("33"), QStringLiteral("--tipo"), QStringLiteral("todos")},
         2, "Tipo inválido em --tipo: \"todos\""},
        {{QStringLiteral("237"), QStringLiteral("--tipo"), QStringLiteral("linha")}, 2, "--copiar-para"},
        {{QStringLiteral("x")}, 2, "Banco inválido: x"},
    };
    for (const auto &r : recusas) {
        e = roda(QStringList(cmd) << r.args);
        EXPECT_EQ(e.saida, r.saida) << r.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
        // A refusal must consist of exactly the expected text. For a usage error it is enough that
        // the text is contained, as more may be printed around it.
        if (r.saida == 1) {
            EXPECT_EQ(e.err, QString::fromUtf8(r.erro)) << r.args.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_TRUE(e.err.contains(QString::fromUtf8(r.erro))) << e.err.toStdString();
        }
        semTextoInterno(e);
    }
    EXPECT_EQ(linhas(33, 9) + linhas(104, 9) + linhas(237, 9), antes);

    // the origin lacks digitable-line lines: No by default, --tipo barra asks nothing of it
    e = roda(QStringList(cmd) << QStringLiteral("104") << QStringLiteral("--copiar-para") << QStringLiteral("1"));
    // The question about the missing lines of the origin is answered No by default, just like the
    // one about overwriting, so nothing is copied without an explicit option.
    EXPECT_EQ(e.saida, 1);
    EXPECT_TRUE(e.err.startsWith(QStringLiteral("O Banco Origem não possui configurações para Linha Digitável! Deseja continuar "
                                                "mesmo assim? [Não]")))
        << e.err.toStdString();

    // only the digitable line, overwriting: 33's barcode lines stay, its line lines become 237's
    const QStringList barra33 = linhas(33, 0);
    e = roda(QStringList(cmd) << QStringLiteral("237") << QStringLiteral("--copiar-para") << QStringLiteral("33")
                              << QStringLiteral("--tipo") << QStringLiteral("linha") << QStringLiteral("--sobrepor")
                              << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    // Six lines were copied, the ones of the digitable line out of the ten that bank 237 has. The
    // two booleans repeat which types the copy covered.
    EXPECT_EQ(json(e), (QJsonObject{{QStringLiteral("origem"), 237}, {QStringLiteral("destino"), 33},
                                    {QStringLiteral("codigo_barra"), false}, {QStringLiteral("linha_digitavel"), true},
                                    {QStringLiteral("copiadas"), 6}}));
    EXPECT_EQ(e.err, QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las? [Sim]\nCopia Efetuada!\n"));
    // The lines of the other type must survive. A copy that cleared the whole destination before
    // writing would pass the next check but fail this one.
    EXPECT_EQ(linhas(33, 0), barra33);
    EXPECT_EQ(linhas(33, 1), linhas(237, 1));
    // The text form used for comparing does not include ID_TIPO_CODBAR, so the copied lines are
    // checked for it here: it has to be Null in all six.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 33 AND TIPO = 1 "
                                           "AND ID_TIPO_CODBAR IS NULL")).toInt(),
              6);
    // and a plain copy onto a bank without lines, said on standard output
    conn().executa(QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 748"));
    e = roda(QStringList(cmd) << QStringLiteral("341") << QStringLiteral("--copiar-para") << QStringLiteral("748"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(e.out, QStringLiteral("10 linha(s) copiada(s) do banco 341 para o banco 748.\n"));
    EXPECT_EQ(linhas(748, 9), linhas(341, 9));

    // a line past its code is never copied: the copy is refused naming it, before the question
    // that --sobrepor answers; a copy of the other type goes on
    conn().executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET POSICAO = 40, TAMANHO = 9 "
                                  "WHERE CODIGO_BANCO = 341 AND TIPO = 1 AND NOME_CAMPO = 'VALOR_DOCUMENTO'"));
    // The refusal names the line by its order number, which is read from the table because the
    // test does not fix it.
    const QString ordem = valor(conn(), QStringLiteral("SELECT ORDEM FROM KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 341 "
                                                       "AND TIPO = 1 AND NOME_CAMPO = 'VALOR_DOCUMENTO'"))
                              .toString();
    const QStringList em748 = linhas(748, 9);
    e = roda(QStringList(cmd) << QStringLiteral("341") << QStringLiteral("--copiar-para") << QStringLiteral("748")
                              << QStringLiteral("--sobrepor"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
    // Position 40 with length 9 ends at 40 + 9 - 1 = 48, one past the 47 places of the digitable
    // line. The text is compared whole, so it also shows that the question about overwriting was
    // not asked before the refusal.
    EXPECT_EQ(e.err, QStringLiteral("Cópia não efetuada! Linha do Banco Origem: Ordem %1, Campo VALOR_DOCUMENTO, Posição 40, "
                                    "Tamanho 9. O campo não cabe na Linha Digitável! Posição e Tamanho devem ser ao menos 1, "
                                    "e Posição + Tamanho - 1 no máximo 47.\n")
                         .arg(ordem));
    EXPECT_EQ(linhas(748, 9), em748);
    // The bad line belongs to the digitable line. With --tipo barra it is not part of the copy and
    // does not stand in the way.
    e = roda(QStringList(cmd) << QStringLiteral("341") << QStringLiteral("--copiar-para") << QStringLiteral("748")
                              << QStringLiteral("--tipo") << QStringLiteral("barra") << QStringLiteral("--sobrepor"));
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
}

// historico lists a title's payment history as the page "Histórico Pagamento" does (the reversed
// payment twice, its reversing movement marked), with the summary per currency; --json gives
// typed rows and the summary; --pdf writes the listing of "Im&prime". Nothing is written to the
// database.
TEST_P(Cli, historicoListaResumeEGravaAListagem)
{
    // Snapshot of the four tables that hold titles, payments, bank movements and reversals. They
    // are read in the order of their first column, so two snapshots of unchanged data are equal.
    const auto fotografia = [&] {
        QStringList r;
        for (const char *tabela : {"KALVE_FIN.TITULO_PAGAR", "KALVE_FIN.PAGAMENTO_TITULO", "KALVE_FIN.MOVIMENTO_BANCARIO",
                                   "KALVE_FIN.ESTORNO_PAGAMENTO"}) {
            db::Query q(conn());
            q.setText(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela)));
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                for (int i = 0; i < q.FieldCount(); ++i)
                    r << q.Fields(i).AsString();
        }
        return r;
    };
    const QStringList antes = fotografia();
    const QStringList historico = banco() << QStringLiteral("historico");

    Execucao e = roda(QStringList(historico) << QStringLiteral("43"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.startsWith(QStringLiteral("Histórico Pagamento: 43 - 20014-1/3 - "))) << e.out.toStdString();
    const QStringList linhas = e.out.split(QLatin1Char('\n'));
    // Gives the first output line that contains the text, or an empty string if there is none; the
    // checks on its beginning then fail without a special case.
    const auto linha = [&](const QString &contendo) {
        for (const QString &l : linhas)
            if (l.contains(contendo))
                return l;
        return QString();
    };
    // The marks stand in the first columns: the payment that was reversed has an asterisk in the
    // fourth, and the reversing movement an E in the first. The position counts, so the whole
    // beginning of the line is compared.
    EXPECT_TRUE(linha(QStringLiteral("(TED) 004301")).startsWith(QStringLiteral("   *"))) << e.out.toStdString();
    EXPECT_TRUE(linha(QStringLiteral("(EST) 004302")).startsWith(QStringLiteral("E "))) << e.out.toStdString();
    EXPECT_TRUE(linha(QStringLiteral("(EST) 004302")).contains(QStringLiteral("100,00")));
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^Moeda Nacional \\(R\\$\\)$"), QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_TRUE(e.out.contains(QRegularExpression(QStringLiteral("^  Liquidado \\(US\\$\\): +0,00$"), QRegularExpression::MultilineOption)))
        << e.out.toStdString();
    EXPECT_TRUE(e.err.isEmpty()) << e.err.toStdString();

    e = roda(QStringList(historico) << QStringLiteral("43") << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    QJsonObject j = json(e);
    EXPECT_EQ(j.value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")), QJsonValue(43));
    const QJsonArray rows = j.value(QStringLiteral("linhas")).toArray();
    ASSERT_EQ(rows.size(), 3);
    // The title has three rows. The payment and its reversal are told apart by ESTORNO, 0 and 1,
    // while the amount of the reversal stays positive, 100.00.
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("ESTORNO")), QJsonValue(0));
    EXPECT_EQ(rows[2].toObject().value(QStringLiteral("ESTORNO")), QJsonValue(1));
    EXPECT_EQ(rows[2].toObject().value(QStringLiteral("VALOR_LIQUIDO")), QJsonValue(QStringLiteral("100.00")));
    EXPECT_EQ(rows[2].toObject().value(QStringLiteral("CODIGO_BANCO")), QJsonValue(237));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$")).match(rows[0].toObject().value(QStringLiteral("DATA")).toString()).hasMatch());
    const QJsonObject resumo = j.value(QStringLiteral("resumo")).toObject();
    EXPECT_EQ(resumo.value(QStringLiteral("liquidado1")).toObject().value(QStringLiteral("legenda")), QJsonValue(QStringLiteral("Liquidado (US$) ")));
    // Both keys must be there with the value null: the summary keeps its shape when there is no
    // second currency, and a reader need not test whether a key exists.
    EXPECT_EQ(resumo.value(QStringLiteral("liquidado2")), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(resumo.value(QStringLiteral("moeda_titulo")), QJsonValue(QJsonValue::Null));
    const QString emAberto = resumo.value(QStringLiteral("em_aberto")).toString();
    const QVariant aberto = valor(conn(), QStringLiteral("SELECT VALOR_ABERTO(43, DATA_SERVIDOR()) FROM DUAL"));
    // The value comes through a QVariant whose type depends on the database, so it is converted to
    // Decimal and rounded to cents before it is compared with the text in the JSON.
    EXPECT_EQ(emAberto, db::converteParaTipo(aberto, db::TipoCampo::Decimal).value<Decimal>().arredondado(2).toString(2));

    // in euros: the quotation and the title's own currency
    e = roda(QStringList(historico) << QStringLiteral("16") << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QJsonObject moeda = json(e).value(QStringLiteral("resumo")).toObject().value(QStringLiteral("moeda_titulo")).toObject();
    EXPECT_EQ(moeda.value(QStringLiteral("legenda")), QJsonValue(QString::fromUtf8("€ (€) ")));
    EXPECT_EQ(moeda.value(QStringLiteral("valor")), QJsonValue(QStringLiteral("5800.00")));

    // the listing, drawn without a display
    const QString pdf = m_dir.filePath(QStringLiteral("historico-43.pdf"));
    e = roda(QStringList(historico) << QStringLiteral("43") << QStringLiteral("--pdf") << pdf);
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    // The size tells a drawn listing from a file that was merely created. What is in it is checked
    // below, on the text taken out of the PDF.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // An external program turns the PDF back into text. It must be installed where the tests run,
    // and the message below names the package, as a missing program would otherwise look like a
    // fault of the listing.
    const Execucao texto = rodaPrograma(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_EQ(texto.saida, 0) << "pdftotext (poppler-utils, which scripts/prepara installs)";
    for (const char *t : {"Histórico Pagamento", "N° Título:", "20014-1/3", "(EST) 004302", "Em Aberto", "Emissão :",
                          "Liquidado (US$)"})
        EXPECT_TRUE(texto.out.contains(QString::fromUtf8(t))) << t << "\n" << texto.out.toStdString();
    // The PDF shows the same open amount as the JSON but in Brazilian format, so 1234.50 appears
    // as 1.234,50.
    EXPECT_TRUE(texto.out.contains(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(emAberto.toDouble(), 'f', 2)))
        << emAberto.toStdString() << "\n" << texto.out.toStdString();

    // nothing to print, a title nobody may see, no key: the window's messages and exit statuses
    const QString semPagamentos = valor(conn(), QStringLiteral(
        "SELECT MIN(T.SEQUENCIAL_TITULO_PAGAR) FROM KALVE_FIN.TITULO_PAGAR T WHERE T.CODIGO_EMPRESA = 1 "
        "AND T.SEQUENCIAL_ESPECIE_TITULO <> 5 AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.PAGAMENTO_TITULO P "
        "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AND NOT EXISTS (SELECT 1 FROM "
        "KALVE_FIN.ESTORNO_PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)")).toString();
    // A title without payments cannot be printed: status 1, the window's message, and no file left
    // behind. The same title without --pdf is an ordinary empty list with status 0, as the next
    // command shows.
    e = roda(QStringList(historico) << semPagamentos << QStringLiteral("--pdf") << m_dir.filePath(QStringLiteral("vazio.pdf")));
    EXPECT_EQ(e.saida, 1);
    EXPECT_EQ(e.err, QString::fromUtf8("Não há Dados para Imprimir! \n"));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("vazio.pdf"))));
    e = roda(QStringList(historico) << semPagamentos);
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("Nenhum pagamento."))) << e.out.toStdString();
    // The second case asks for a PDF of a title that does not exist and must give the message
    // about the title, not the one about empty data. The last one combines --json and --pdf, which
    // exclude each other, hence a usage error.
    const struct {
        QStringList args;
        int saida;
    } recusas[] = {
        {{QStringLiteral("22")}, 1},
        {{QStringLiteral("999999"), QStringLiteral("--pdf"), pdf}, 1},
        {{QStringLiteral("abc")}, 2},
        {{}, 2},
        {{QStringLiteral("43"), QStringLiteral("--json"), QStringLiteral("--pdf"), pdf}, 2},
    };
    for (const auto &r : recusas) {
        e = roda(QStringList(historico) << r.args);
        EXPECT_EQ(e.saida, r.saida) << r.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
        if (r.saida == 1)
            EXPECT_EQ(e.err, QStringLiteral("Título não identificado! Por favor, verifique!\n")) << r.args.join(QLatin1Char(' ')).toStdString();
        semTextoInterno(e);
    }
    // Taken after the listings, the PDF and the refusals, this one comparison shows that none of
    // them wrote to the four tables.
    EXPECT_EQ(fotografia(), antes);
}

TEST(CliAjuda, cadaComandoTemAjudaEIdioma)
{
    // Help must work without a database, and no address is passed here. A new command has to be
    // added to this list by hand, and to the exceptions below if it has no JSON output.
    for (const char *c : {"init", "seed-demo", "resumo", "import", "list", "link", "confirm", "titulo", "historico", "config-boleto",
                          "check"}) {
        const Execucao e = roda({QString::fromLatin1(c), QStringLiteral("--help")});
        EXPECT_EQ(e.saida, 0) << c;
        EXPECT_TRUE(e.out.contains(QStringLiteral("kalve-dda ") + QString::fromLatin1(c))) << c;
        // every command with a result says the shape of its JSON
        const bool comJson = QByteArray(c) != "init" && QByteArray(c) != "seed-demo" && QByteArray(c) != "check";
        // The comparison works both ways: a command with JSON output must describe it, and init,
        // seed-demo and check must not mention the option.
        EXPECT_EQ(e.out.contains(QStringLiteral("Com --json")), comJson) << c;
    }
    EXPECT_TRUE(roda({QStringLiteral("list"), QStringLiteral("--help")}).out.contains(QStringLiteral("\"2026-10-19T14:03:00\"")));
    // The language option stands before the command. The company x is refused while the arguments
    // are read, so the translated message appears without a database being opened.
    const Execucao en = roda({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("list"),
                              QStringLiteral("--empresa"), QStringLiteral("x")});
    EXPECT_EQ(en.saida, 2);
    EXPECT_TRUE(en.err.contains(QStringLiteral("Invalid company: x"))) << en.err.toStdString();
    const Execucao desconhecido = roda({QStringLiteral("apaga-tudo")});
    EXPECT_EQ(desconhecido.saida, 2);
    EXPECT_TRUE(desconhecido.err.contains(QStringLiteral("Comando desconhecido: apaga-tudo")));
}

} // namespace
