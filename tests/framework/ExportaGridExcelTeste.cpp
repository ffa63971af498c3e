/*
 * Exports a small grid to a spreadsheet and checks the outcome in the file itself, by unpacking
 * parts of the package and searching their XML. Each test first scripts in msgs the file name to
 * be chosen, and the answer to the overwrite question where one is expected, then calls
 * ExportaGridExcel and compares the recorded texts. Refusals and write errors are expected as
 * exceptions, with no message shown.
 */
#include "GradeApoioTeste.h"

#include "db/Erros.h"
#include "framework/grade/ExportaGridExcel.h"
#include "shared/Mensagens.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace kalve;

namespace {

const QString Concluida = QStringLiteral("Exportação do grid concluída.");
const QString JaExiste = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
const QString NaoSuportada = QStringLiteral("Extensão de arquivo não suportada!");

// One part of the spreadsheet package, as text.
QString parte(const QString &arquivo, const QString &nome)
{
    // With -p unzip writes the part to standard output, so nothing is unpacked into the test's
    // folder.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, nome});
    // A missing unzip, a timeout or a missing part yields a marker text instead of XML, so the
    // searches for expected values fail rather than the helper stopping the test.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QStringLiteral("<unzip falhou: %1>").arg(QString::fromLocal8Bit(unzip.readAllStandardError()));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class ExportaGridExcelTeste : public test::GradeBanco {
protected:
    void SetUp() override
    {
        test::GradeBanco::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // looked for here before the database is used.
        if (HasFatalFailure())
            return;
        insereTres();
        q = abre();
        grade = std::make_unique<Grade>();
        grade->setColunas(colunasPadrao());
        grade->setBandas(bandasPadrao());
        grade->setDataset(q.get());
        grade->resize(300, 120);   // far fewer rows fit than the export writes
    }
    void TearDown() override
    {
        // The grid was given a bare pointer to the query, so it goes first, and the query goes
        // before the base class tears down.
        grade.reset();
        q.reset();
        test::GradeBanco::TearDown();
    }

    QString caminho(const QString &nome) const { return dir.filePath(nome); }

    // Each test has its own folder, deleted with the fixture, so files of one test cannot trigger
    // the overwrite question in another.
    QTemporaryDir dir;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
    std::unique_ptr<db::Query> q;
    std::unique_ptr<Grade> grade;
};

TEST_P(ExportaGridExcelTeste, gravaTodasAsLinhasComLegendasEFormatos)
{
    const QString arquivo = caminho(QStringLiteral("planilha.xlsx"));
    msgs.escolheArquivo(caminho(QStringLiteral("planilha")));   // typed without extension
    ExportaGridExcel(*grade);
    EXPECT_EQ(msgs.titulosDeArquivo, QStringList{QStringLiteral("Exportar dados do grid")});
    EXPECT_EQ(msgs.textos(), QStringList{Concluida});
    ASSERT_TRUE(QFile::exists(arquivo));

    const QString folha = parte(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString textos = parte(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QString estilos = parte(arquivo, QStringLiteral("xl/styles.xml"));
    for (const char *legenda : {"Nome", "Valor", "Vencimento", "Chave", "Alfa", "Beta", "Gama"})
        EXPECT_TRUE(textos.contains(QStringLiteral("<t>%1</t>").arg(QString::fromUtf8(legenda)))) << legenda;
    EXPECT_FALSE(textos.contains(QStringLiteral("<t>Id</t>"))) << "hidden columns are not exported";
    // numbers as numbers, dates as date serials, the footer sum on the last row
    for (const char *valor : {"<v>1234.56</v>", "<v>0.1</v>", "<v>-20.33</v>", "<v>45356</v>", "<v>77</v>",
                              "<v>1214.33</v>"})
        EXPECT_TRUE(folha.contains(QString::fromLatin1(valor))) << valor;
    // Row 1 has the captions, rows 2 to 4 the data and row 5 the footer, whose 1214.33 is 1234.56
    // + 0.1 - 20.33.
    EXPECT_TRUE(folha.contains(QStringLiteral("<row r=\"5\""))) << "header, three rows and the footer";
    EXPECT_FALSE(folha.contains(QStringLiteral("<row r=\"6\"")));
    // The cells hold bare values such as 0.1; the two decimals and the day-first dates come from
    // these formats in the styles part.
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // caught.
    QStringList sobras = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(sobras, QStringList{QStringLiteral("planilha.xlsx")}) << "no temporary file is left";
}

TEST_P(ExportaGridExcelTeste, arquivoExistentePedeConfirmacao)
{
    // The upper-case extension must count as supported and stay as typed, or the existing file
    // would not be found and no question asked.
    const QString arquivo = caminho(QStringLiteral("existe.XLSX"));
    {
        // The inner block closes the file, so its content is on disk before the export looks at
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    msgs.escolheArquivo(arquivo);
    msgs.responde(Resposta::Nao);
    ExportaGridExcel(*grade);
    EXPECT_EQ(msgs.textos(), QStringList{JaExiste});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    // Closed before the second export, since an open handle can keep a file from being replaced on
    // some platforms.
    f.close();

    // Recorded messages add up, so the first question would otherwise appear again in the next
    // comparison.
    msgs.mostradas.clear();
    msgs.escolheArquivo(arquivo);
    msgs.responde(Resposta::Sim);
    ExportaGridExcel(*grade);
    EXPECT_EQ(msgs.textos(), (QStringList{JaExiste, Concluida}));
    EXPECT_TRUE(parte(arquivo, QStringLiteral("xl/sharedStrings.xml")).contains(QStringLiteral("<t>Alfa</t>")));
}

TEST_P(ExportaGridExcelTeste, recusasECancelamento)
{
    struct Caso {
        const char *nome;
        // Empty stands for a file dialog that was cancelled, which must end without exception,
        // message or file.
        std::optional<QString> escolhido;
        bool falha;
        // Name that must not exist afterwards, or null when there is none to look for.
        const char *naoCriado;
    };
    const Caso casos[] = {
        {"cancelado", std::nullopt, false, nullptr},
        {"formato antigo", caminho(QStringLiteral("planilha.xls")), true, "planilha.xls"},
        {"outra extensão", caminho(QStringLiteral("planilha.csv")), true, "planilha.csv"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        msgs.mostradas.clear();
        msgs.escolheArquivo(c.escolhido);
        if (c.falha) {
            // Caught by hand rather than with EXPECT_THROW, so that the text of the exception can
            // be compared.
            try {
                ExportaGridExcel(*grade);
                ADD_FAILURE() << "should have failed";
            } catch (const Exception &e) {
                EXPECT_EQ(e.mensagem(), NaoSuportada);
            }
        } else {
            EXPECT_NO_THROW(ExportaGridExcel(*grade));
        }
        // Holds for all three cases: a refusal travels only in the exception, and showing it is
        // left to the caller.
        EXPECT_TRUE(msgs.mostradas.empty());
        if (c.naoCriado)
            EXPECT_FALSE(QFile::exists(caminho(QString::fromUtf8(c.naoCriado))));
    }
}

TEST_P(ExportaGridExcelTeste, falhaDeGravacaoTemMensagemClara)
{
    // The folder nao/existe is never created, so the extension is accepted but the file cannot be
    // written.
    msgs.escolheArquivo(caminho(QStringLiteral("nao/existe/planilha.xlsx")));
    try {
        ExportaGridExcel(*grade);
        ADD_FAILURE() << "should have failed";
    } catch (const Exception &e) {
        // Only the start is compared, which leaves the rest of the text free to vary.
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << e.what();
    }
    EXPECT_TRUE(msgs.mostradas.empty());
}

// A TEST_P suite runs nothing until it is instantiated with its parameters.
KALVE_NOS_DOIS_BANCOS(ExportaGridExcelTeste);

} // namespace
