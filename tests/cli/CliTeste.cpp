// kalve-dda run as a user runs it: a separate process on the test's database.
#include "support/BancoTeste.h"

#include "dda/gerador/GeradorRetorno.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/RetornoDemo.h"
#include "db/Query.h"
#include "shared/Documentos.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"

#include <QFile>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace kalve;

namespace {

struct Execucao {
    int saida = -1;
    QString out, err;
};

Execucao roda(const QStringList &args, const QByteArray &entrada = {})
{
    QProcess p;
    p.setProgram(QStringLiteral(KALVE_CLI));
    p.setArguments(args);
    p.start();
    if (!entrada.isEmpty())
        p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Texts meant for developers, which nothing shown to the user carries: C++ and Qt names, SQL,
// the servers' own words for a lock.
void semTextoInterno(const Execucao &e, const QStringList &tambem = {})
{
    const QStringList internos = QStringList{QStringLiteral("std::"), QStringLiteral("QSql"), QStringLiteral("QDir"),
                                             QStringLiteral("SELECT"), QStringLiteral("DELETE"), QStringLiteral("PRAGMA"),
                                             QStringLiteral("ATTACH"), QStringLiteral("locked"), QStringLiteral("lock timeout")} +
                                 tambem;
    for (const QString &t : internos)
        EXPECT_FALSE(e.err.contains(t) || e.out.contains(t)) << t.toStdString() << " em: " << e.err.toStdString();
}

// Every stored item, in file order, without the keys and stamps that differ between databases.
QStringList itens(db::Connection &c)
{
    db::Query q(c);
    q.setText(QStringLiteral("SELECT I.*, D.CODIGO_EMPRESA, D.CODIGO_BANCO, D.NUMERO_RETORNO_BANCO, D.DATA_ARQUIVO, D.ARQUIVO "
                             "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I JOIN KALVE_FIN.IMPORTACAO_DDA D "
                             "ON D.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA ORDER BY I.ID_IMPORTACAO_DDA_ITEM"));
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QString nome = q.Fields(i).FieldName.toUpper();
            if (nome == QLatin1String("ID_IMPORTACAO_DDA") || nome == QLatin1String("ID_IMPORTACAO_DDA_ITEM"))
                continue;
            l << nome + QLatin1Char('=') + (q.Fields(i).IsNull() ? QStringLiteral("<nulo>") : q.Fields(i).AsString());
        }
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

qint64 conta(db::Connection &c, const QString &tabela)
{
    db::Query q(c);
    q.setText(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
}

class Cli : public test::BancoDemoTeste {
protected:
    QStringList banco() { return {QStringLiteral("--database"), test::enderecoDoBanco(conn())}; }

    QString retornoDemo()
    {
        const QString p = m_dir.filePath(QString::fromLatin1(dda::NomeRetornoDemo));
        dda::gravaRetornoDemo(conn(), p);
        return p;
    }

    QString hoje() { return DataServidor(conn()).date().toString(QStringLiteral("dd/MM/yyyy")); }

    QTemporaryDir m_dir;
};

// The tool stores what the window's importer stores: the same file into two fresh demo databases,
// one through kalve-dda, one through the importer in-process.
TEST_P(Cli, importaComoAJanela)
{
    const QString arquivo = retornoDemo();
    const Execucao e = roda(banco() << QStringLiteral("import") << arquivo << QStringLiteral("--empresa") << QStringLiteral("1"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("12 boleto(s) gravado(s), 10 vinculado(s)"))) << e.out.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("Importação do Arquivo Concluída."))) << e.err.toStdString();

    auto outro = test::novoBanco(GetParam(), true, QStringLiteral("kalve_janela"));
    MensagensRoteirizadas m;
    MensagensInstaladas instaladas(&m);
    dda::ImportaBradescoCNAB240(dda::ContextoImportacaoDDA{arquivo, 1, *outro, m, {}});
    const QStringList pelaFerramenta = itens(conn());
    ASSERT_EQ(pelaFerramenta.size(), 12);
    EXPECT_EQ(pelaFerramenta, itens(*outro));
}

// Refusals answer 1 with the window's message and leave nothing; an error answers 2, also
// leaving nothing; the question about a file imported before is answered by --sobrepor.
TEST_P(Cli, recusasEErrosNaoDeixamImportacaoParcial)
{
    const QString arquivo = retornoDemo();
    const QStringList importa = banco() << QStringLiteral("import") << arquivo << QStringLiteral("--empresa");

    Execucao e = roda(QStringList(importa) << QStringLiteral("2"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_FALSE(e.err.trimmed().isEmpty());
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 0);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray texto = f.readAll();
    f.close();
    const QString ruim = m_dir.filePath(QStringLiteral("ruim.ret"));
    QFile g(ruim);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(texto.left(texto.indexOf('\n') + 1) + "curta\r\n");
    g.close();
    e = roda(banco() << QStringLiteral("import") << ruim << QStringLiteral("--empresa") << QStringLiteral("1"));
    EXPECT_EQ(e.saida, 1);
    EXPECT_TRUE(e.err.contains(QStringLiteral("Estrutura do arquivo inválida!"))) << e.err.toStdString();

    // an amount that does not convert, on the last boleto: an error once the header is written
    QList<QByteArray> linhas = texto.split('\n');
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].size() > 14 && linhas[i].at(13) == 'G') {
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
    EXPECT_EQ(e.saida, 2) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(QStringLiteral("VALOR_DOC"))) << e.err.toStdString();
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 0);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), 0);

    ASSERT_EQ(roda(QStringList(importa) << QStringLiteral("1")).saida, 0);
    e = roda(QStringList(importa) << QStringLiteral("1"));
    EXPECT_EQ(e.saida, 1);   // asked, answered No
    e = roda(QStringList(importa) << QStringLiteral("1") << QStringLiteral("--sobrepor"));
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 1);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), 12);
}

// link runs "Vincular Títulos" over the period; list shows the window's columns and formats.
TEST_P(Cli, vinculaELista)
{
    ASSERT_EQ(roda(banco() << QStringLiteral("import") << retornoDemo() << QStringLiteral("--empresa") << QStringLiteral("1")).saida, 0);
    // three linked items lose their title, as if they had come in before their titles
    {
        db::Query q(conn());
        q.setText(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL WHERE ID_IMPORTACAO_DDA_ITEM IN "
                                 "(SELECT ID_IMPORTACAO_DDA_ITEM FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR IS NOT NULL ORDER BY ID_IMPORTACAO_DDA_ITEM LIMIT 3)"));
        q.ExecSQL();
    }
    const QStringList periodo{QStringLiteral("--empresa"), QStringLiteral("1"), QStringLiteral("--de"), hoje(),
                              QStringLiteral("--ate"), hoje()};
    Execucao e = roda(banco() << QStringLiteral("link") << periodo);
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(QStringLiteral("3 boleto(s) vinculado(s); 2 continuam pendentes."))) << e.out.toStdString();

    e = roda(banco() << QStringLiteral("list") << periodo << QStringLiteral("--json"));
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QJsonObject raiz = QJsonDocument::fromJson(e.out.toUtf8()).object();
    const QJsonArray linhas = raiz.value(QStringLiteral("linhas")).toArray();
    ASSERT_EQ(linhas.size(), 12);
    int pendentes = 0;
    Decimal soma;
    for (const QJsonValue &v : linhas) {
        const QJsonObject l = v.toObject();
        pendentes += l.value(QStringLiteral("CHAVE_TIT")).isNull();
        EXPECT_TRUE(l.value(QStringLiteral("ATUALIZADO")).isBool());
        EXPECT_TRUE(QDate::fromString(l.value(QStringLiteral("DATA_VENCIMENTO")).toString(), QStringLiteral("dd/MM/yyyy")).isValid());
        QString valor = l.value(QStringLiteral("VALOR_DOC")).toString();   // "1.234,56"
        EXPECT_TRUE(valor.contains(QLatin1Char(','))) << valor.toStdString();
        soma += *Decimal::parse(valor.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
    }
    EXPECT_EQ(pendentes, 2);
    QString total = raiz.value(QStringLiteral("totais")).toObject().value(QStringLiteral("VALOR_DOC")).toString();
    EXPECT_EQ(*Decimal::parse(total.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'))), soma);

    e = roda(banco() << QStringLiteral("list") << periodo);
    ASSERT_EQ(e.saida, 0) << e.err.toStdString();
    const QStringList texto = e.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(texto.size(), 12 + 4);   // caption, rule, rows, rule, totals
    EXPECT_TRUE(texto.first().contains(QStringLiteral("Valor Documento")));
    EXPECT_TRUE(texto.last().startsWith(QStringLiteral("Total (12)")));
}

// Another station holding the database past the wait: the command gives up with the user's
// message and leaves nothing of Qt's on the terminal.
TEST_P(Cli, bancoOcupadoPorOutraEstacaoDitoEmPortugues)
{
    QString endereco = test::enderecoDoBanco(conn());
    if (conn().isSQLite()) {
        conn().executa(QStringLiteral("BEGIN EXCLUSIVE"));   // the command then waits its full 30 s
    } else {
        conn().StartTransaction();
        conn().executa(QStringLiteral("LOCK TABLE KALVE.CLAUSULA_IN_DADOS IN ACCESS EXCLUSIVE MODE"));
        endereco += QStringLiteral(" options='-c lock_timeout=300'");
    }
    const Execucao e = roda({QStringLiteral("--database"), endereco, QStringLiteral("resumo")});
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
    db::Query emp(conn());
    emp.setText(QStringLiteral("SELECT SO_NUMERO(CGC) FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    emp.Open();
    gerador::CabecalhoRetorno c;
    c.cnpjEmpresa = emp.Fields(0).AsString();
    c.numeroRetorno = 4242;
    emp.Close();
    const QList<gerador::ModeloBoleto> modelos{{QStringLiteral("11222333000181"), 50000, QDate(2026, 12, 20)}};
    const QString arquivo = m_dir.filePath(QStringLiteral("simultaneo.ret"));
    const qint64 boletos = 20000;
    gerador::geraRetorno(arquivo, gerador::LeiauteRetorno::BradescoCNAB240, c, boletos,
                         [&](qint64 i) { return gerador::boletoSintetico(i, modelos); });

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
    std::sort(saidas.begin(), saidas.end());
    EXPECT_EQ(saidas, (std::vector<int>{0, 1}));
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA")), 1);
    EXPECT_EQ(conta(conn(), QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM")), boletos);
}

KALVE_NOS_DOIS_BANCOS(Cli);

// An address the user got wrong is refused in the user's words, with no part of it repeated.
TEST(CliEndereco, enderecoRuimRecusadoSemTextoInterno)
{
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
    EXPECT_TRUE(e.err.contains(QStringLiteral("2 linha(s)"))) << e.err.toStdString();

    QByteArray muitas;
    for (int i = 0; i < 300000; ++i)
        muitas += i % 2 ? "cpf\t11144477735\n" : "cpf\t11144477736\n";
    const Execucao m = roda({QStringLiteral("check")}, muitas);
    EXPECT_EQ(m.saida, 0);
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
        entrada += QByteArray(c.linha) + '\n';
        esperado += QLatin1String(c.valido ? "valid\n" : "invalid\n");
        const QByteArray linha(c.linha);
        if (linha.startsWith("cnpj\t")) {
            TCheckCGC chk;
            chk.setCGC(QString::fromLatin1(linha.mid(5)));
            EXPECT_EQ(chk.Valid(), c.valido) << c.linha;
        }
    }
    const Execucao e = roda({QStringLiteral("check")}, entrada);
    EXPECT_EQ(e.saida, 0) << e.err.toStdString();
    EXPECT_EQ(e.out, esperado);
}

TEST(CliAjuda, cadaComandoTemAjudaEIdioma)
{
    for (const char *c : {"init", "seed-demo", "resumo", "import", "list", "link", "check"}) {
        const Execucao e = roda({QString::fromLatin1(c), QStringLiteral("--help")});
        EXPECT_EQ(e.saida, 0) << c;
        EXPECT_TRUE(e.out.contains(QStringLiteral("kalve-dda ") + QString::fromLatin1(c))) << c;
    }
    const Execucao en = roda({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("list"),
                              QStringLiteral("--empresa"), QStringLiteral("x")});
    EXPECT_EQ(en.saida, 2);
    EXPECT_TRUE(en.err.contains(QStringLiteral("Invalid company: x"))) << en.err.toStdString();
    const Execucao desconhecido = roda({QStringLiteral("apaga-tudo")});
    EXPECT_EQ(desconhecido.saida, 2);
    EXPECT_TRUE(desconhecido.err.contains(QStringLiteral("Comando desconhecido: apaga-tudo")));
}

} // namespace
