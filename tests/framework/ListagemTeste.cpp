/*
 * Prints reports built from a Grade to PDF files and reads them back with the external tools
 * pdftotext, pdfinfo and pdfimages. A test builds a grid over a query, hands it to CriaRelatorio,
 * and checks the computed columns and orientation before imprime produces the file and le turns it
 * into a Pdf summary. The grid is never shown, as the report needs only its columns and dataset.
 * The column positions, the page breaks and the reading of the logo are checked this way.
 */
#include "GradeApoioTeste.h"

#include "db/Erros.h"
#include "framework/relatorio/U_Listagem5.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kalve;

namespace {

// A program that does not start, runs past 30 seconds or exits with an error gives a marker text,
// which then appears in the failing test's output.
QString executa(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 falhou>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Pdf {
    QString texto;
    int paginas = 0;
    bool paisagem = false;
    int imagens = 0;
};

// If a tool fails, its marker matches no pattern, so the page count is 0 and paisagem false; for
// pdfimages the one marker line gives 1 - 2 = -1 images. A failed tool therefore cannot pass for a
// document without pictures.
Pdf le(const QString &arquivo)
{
    Pdf r;
    // -layout keeps the columns side by side in the text, and the final dash sends it to standard
    // output.
    r.texto = executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    const QString info = executa(QStringLiteral("pdfinfo"), {arquivo});
    r.paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    // Width greater than height means landscape: a page of 842 x 595 gives true. pdfinfo describes
    // the first page here.
    r.paisagem = m.captured(1).toDouble() > m.captured(2).toDouble();
    const QStringList linhas =
        executa(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.imagens = int(linhas.size()) - 2;   // two heading lines
    return r;
}

ColunaGrade coluna(const char *campo, const char *legenda, int largura)
{
    ColunaGrade c;
    c.campo = QString::fromLatin1(campo);
    // Captions contain accented letters such as in "Código", so they are read as UTF-8; field
    // names are plain ASCII.
    c.legenda = QString::fromUtf8(legenda);
    c.largura = largura;
    return c;
}

class ListagemTeste : public test::GradeBanco {
protected:
    void TearDown() override
    {
        // The grid points to the query, so it is released first, and both before the base class
        // tears down.
        grade.reset();
        q.reset();
        test::GradeBanco::TearDown();
    }

    // The returned grid belongs to the fixture and lasts until the next call or TearDown, so a
    // report must be created from it before then.
    Grade &gradeSobre(const QString &filtro, const QList<ColunaGrade> &colunas)
    {
        q = abre(filtro);
        grade = std::make_unique<Grade>();
        grade->setColunas(colunas);
        grade->setDataset(q.get());
        return *grade;
    }

    Pdf imprime(TF_Listagem5 &r)
    {
        // The counter gives each print its own file, so a print that fails cannot be mistaken for
        // the previous one.
        const QString arquivo = dir.filePath(QStringLiteral("listagem%1.pdf").arg(++impressoes));
        // A fixed issue date makes the printed "05/03/2024 14:30:00" predictable.
        r.setDataEmissao(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
        r.imprimePdf(arquivo);
        return le(arquivo);
    }

    // 200 + 200 + 300 end past a portrait band (718 units); the 400 wide one passes even a
    // landscape band (1047) and is left out; the narrow last one fits after the third.
    static QList<ColunaGrade> colunasLargas()
    {
        QList<ColunaGrade> c{coluna("NOME", "Nome", 200), coluna("VALOR", "Valor", 200),
                             coluna("VENCIMENTO", "Vencimento", 300), coluna("CHAVE", "Chave Larga", 400),
                             coluna("ID", "Código", 100), coluna("ATUALIZADO", "Oculta", 50)};
        // These indexes follow the order of the list above: 1 is VALOR and 5 is ATUALIZADO, hidden
        // to show that a hidden column is not printed.
        c[1].formato = QStringLiteral("##,###,##0.00");
        c[5].visivel = false;
        return c;
    }

    QTemporaryDir dir;
    int impressoes = 0;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<Grade> grade;
};

// Columns start at 1 with a gap of 10: 1 + 200 + 10 = 211, 211 + 200 + 10 = 421 and 421 + 300 + 10
// = 731. The third ends at 721, past 718, which turns the page. The 400 wide one would end at
// 1131, past 1047; it is dropped without using space, so Código takes 731.
TEST_P(ListagemTeste, gradeLargaSaiEmPaisagemSemAColunaQueNaoCabe)
{
    insereTres();
    TF_Listagem5 r;
    r.CriaRelatorio(gradeSobre(QString(), colunasLargas()));
    r.setTitulo(QStringLiteral("Listagem Teste"));

    ASSERT_EQ(r.colunas().size(), 4u);
    struct Esperada {
        const char *legenda;
        double esquerda, largura;
        Qt::Alignment alinhamento;
    };
    const Esperada esperadas[] = {{"Nome", 1, 200, Qt::AlignLeft},
                                  {"Valor", 211, 200, Qt::AlignRight},
                                  {"Vencimento", 421, 300, Qt::AlignLeft},
                                  {"Código", 731, 100, Qt::AlignRight}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.colunas()[i].legenda, QString::fromUtf8(esperadas[i].legenda));
        EXPECT_DOUBLE_EQ(r.colunas()[i].esquerda, esperadas[i].esquerda) << i;
        EXPECT_DOUBLE_EQ(r.colunas()[i].largura, esperadas[i].largura) << i;
        EXPECT_EQ(r.colunas()[i].alinhamento, esperadas[i].alinhamento) << i;
    }
    EXPECT_EQ(r.orientacao(), QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(r.deslocamentoRodape, 328);

    const Pdf pdf = imprime(r);
    EXPECT_TRUE(pdf.paisagem);
    EXPECT_EQ(pdf.paginas, 1);
    for (const char *t : {"Listagem Teste", "Nome", "Valor", "Vencimento", "Código", "Alfa", "1.234,56", "05/03/2024",
                          "Beta", "0,10", "31/12/2024", "Gama", "-20,33", "KALVE ERP - Integração DDA", "Emissão:",
                          "05/03/2024 14:30:00", "Página:"})
        EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t << "\n" << pdf.texto.toStdString();
    // 77 is a value of the dropped column, so its data must disappear along with its heading.
    for (const char *t : {"Chave Larga", "77", "Oculta"})
        EXPECT_FALSE(pdf.texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(pdf.imagens, 0) << "no logo, no picture";
}

// The second column ends at 211 + 200 = 411, well inside 718, so the page stays upright and the
// footer is not shifted.
TEST_P(ListagemTeste, gradeEstreitaFicaEmRetrato)
{
    insereTres();
    TF_Listagem5 r;
    r.CriaRelatorio(gradeSobre(QString(), {coluna("NOME", "Nome", 200), coluna("VALOR", "Valor", 200)}));
    EXPECT_EQ(r.orientacao(), QPageLayout::Portrait);
    EXPECT_DOUBLE_EQ(r.deslocamentoRodape, 0);
    ASSERT_EQ(r.colunas().size(), 2u);
    EXPECT_DOUBLE_EQ(r.colunas()[1].esquerda, 211);
    const Pdf pdf = imprime(r);
    EXPECT_FALSE(pdf.paisagem);
    EXPECT_TRUE(pdf.texto.contains(QStringLiteral("Alfa")));
    EXPECT_TRUE(pdf.texto.contains(QStringLiteral("Título do Relatório"))) << "the frame's title until the caller sets one";
}

TEST_P(ListagemTeste, datasetVazioImprimeTitulosESemLinhas)
{
    insereTres();
    TF_Listagem5 r;
    // The false filter opens the query with its fields but no records, so the columns can still be
    // laid out.
    r.CriaRelatorio(gradeSobre(QStringLiteral("1 = 0"), colunasLargas()));
    const Pdf pdf = imprime(r);
    EXPECT_EQ(pdf.paginas, 1);
    for (const char *t : {"Nome", "Valor", "Vencimento", "Código", "Emissão:", "Página:"})
        EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t;
    for (const char *t : {"Alfa", "Beta", "Gama"})
        EXPECT_FALSE(pdf.texto.contains(QString::fromUtf8(t))) << t;
}

TEST_P(ListagemTeste, muitasLinhasEmVariasPaginasNaOrdemDaGrade)
{
    // One transaction covers the 120 inserts, committed before the grid's query reads them.
    conn().StartTransaction();
    // Zero padding makes text order equal to numeric order and keeps each label unique: "Item 1"
    // would also be found inside "Item 10".
    for (int i = 1; i <= 120; ++i)
        insere(i, QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')), "1.00", QDate(2024, 1, 1), 0);
    conn().Commit();
    TF_Listagem5 r;
    r.CriaRelatorio(gradeSobre(QString(), {coluna("NOME", "Nome", 200)}));
    const Pdf pdf = imprime(r);
    EXPECT_GT(pdf.paginas, 1);
    EXPECT_EQ(pdf.paginas, r.quantidadePaginas());
    EXPECT_EQ(pdf.texto.count(QStringLiteral("Página:")), pdf.paginas);
    EXPECT_EQ(pdf.texto.count(QStringLiteral("Nome")), pdf.paginas) << "column headings on every page";
    // indexOf gives -1 for a missing label, so starting at -1 makes even a missing first item
    // fail; each later one must lie beyond its predecessor.
    int anterior = -1;
    for (int i = 1; i <= 120; ++i) {
        const int pos = int(pdf.texto.indexOf(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0'))));
        ASSERT_GT(pos, anterior) << i;
        anterior = pos;
    }
}

TEST_P(ListagemTeste, logotipoLidoUmaVezEFalhaSemErro)
{
    insereTres();
    // RGB32 has no alpha channel; transparency could be stored as a separate mask, which pdfimages
    // would list as another image.
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");

    struct Caso {
        const char *nome;
        std::function<QByteArray()> logo;
        int imagens;
    };
    int leituras = 0;
    // Missing, undecodable and unreadable logos must all print a report without a picture. The
    // explicit return type is needed where the lambda only throws, as it would otherwise be
    // deduced as void.
    const Caso casos[] = {
        {"com logo", [&] { ++leituras; return png; }, 1},
        {"sem logo", [&] { ++leituras; return QByteArray(); }, 0},
        {"bytes inválidos", [&] { ++leituras; return QByteArray("nada"); }, 0},
        {"falha ao ler", [&]() -> QByteArray { ++leituras; throw Exception(QStringLiteral("sem registro")); }, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        leituras = 0;
        TF_Listagem5 r;
        r.carregaLogo = c.logo;
        r.CriaRelatorio(gradeSobre(QString(), {coluna("NOME", "Nome", 200)}));
        EXPECT_EQ(imprime(r).imagens, c.imagens);
        // The second print must give the same picture count without calling carregaLogo again, and
        // that holds for the failed readings too.
        EXPECT_EQ(imprime(r).imagens, c.imagens);
        EXPECT_EQ(leituras, 1) << "the logo is read once per report";
    }
}

TEST_P(ListagemTeste, gradeSemDatasetNaoCriaColunas)
{
    // A local grid is used because gradeSobre always attaches a dataset. It is declared before the
    // report, so it outlives it.
    Grade g;
    g.setColunas({coluna("NOME", "Nome", 200)});
    TF_Listagem5 r;
    r.CriaRelatorio(g);
    // Without a dataset the configured column is ignored, yet printing still yields one page with
    // its footer.
    EXPECT_TRUE(r.colunas().empty());
    const Pdf pdf = imprime(r);
    EXPECT_EQ(pdf.paginas, 1);
    EXPECT_TRUE(pdf.texto.contains(QStringLiteral("Página:")));
}

KALVE_NOS_DOIS_BANCOS(ListagemTeste);

} // namespace
