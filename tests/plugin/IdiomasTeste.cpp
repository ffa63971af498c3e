/*
 * Checks that the interface follows the active language, numbered 1 for Portuguese, 2 for Spanish
 * and 3 for English, both in windows already open and in those created later. The Idiomas fixture
 * gives the windows a SQLite database and a dispatcher; its tests change the language, have the
 * change delivered and then read labels, lists, grid headings and error messages. Portuguese is
 * the source text, so returning to it means taking the translators out. The last part needs
 * neither windows nor a database: it parses the translation sources and compares each entry with
 * its source text, and the two languages with each other.
 */
#include "support/BancoTeste.h"

#include "banks/U_BancoDetalheCheque.h"
#include "dda/U_IntegracaoDDA.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "dda/nucleo/ListaDDA.h"
#include "framework/EditData.h"
#include "framework/grade/ExportaGridExcel.h"
#include "framework/grade/Grade.h"
#include "framework/janelas/C_EntryGrid5.h"
#include "framework/janelas/C_Global_Form5.h"
#include "framework/relatorio/U_Preview.h"
#include "payables/nucleo/U_Titulo_Pagar.h"
#include "plugin/U_Datamodule_Library.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <string_view>

using namespace kalve;

namespace {

// Failures then show the texts, not their bytes.
std::string u8(const QString &s) { return s.toStdString(); }

// The library's windows over a test database (list windows create their data set at once),
// with a language dispatcher of their own.
class Idiomas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Data_Base() is asked for only when one is set. The previous one is kept so that TearDown
        // can put it back for the tests that follow.
        m_anterior = temData_Base() ? &Data_Base() : nullptr;
        m_banco = test::novoBanco(db::Backend::SQLite);
        // The global gets a plain pointer and the fixture keeps the ownership. TearDown therefore
        // points the global elsewhere before it destroys the connection.
        defineData_Base(m_banco.get());
        despachante = std::make_unique<DespachanteIdiomas>();
    }
    void TearDown() override
    {
        despachante.reset();   // takes its translators out: the next test starts in Portuguese
        defineData_Base(m_anterior);
        m_banco.reset();
    }

    // Qt posts the language change to the windows; deliver it before looking at them.
    void idioma(int n)
    {
        despachante->setActiveLanguage(n);
        // Without this call the posted events would wait for an event loop, which these tests do
        // not run, and the open windows would still show the old texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    std::unique_ptr<DespachanteIdiomas> despachante;

private:
    std::unique_ptr<db::Connection> m_banco;
    db::Connection *m_anterior = nullptr;
};

TEST_F(Idiomas, arquivosCompiladosEstaoEmbutidosComOsTextosDados)
{
    struct Caso {
        const char *contexto, *fonte, *es, *en;
    } casos[] = {
        {"TF_EntryGrid5", "&Novo", "&Nuevo", "&New"},
        {"TF_EntryGrid5", "&Altera", "&Edita", "&Edit"},
        {"TF_EntryGrid5", "&Exclui", "&Borra", "&Delete"},
        {"TF_EntryGrid5", "&Localiza", "En&contra", "&Find"},
        {"TF_EntryGrid5", "Listagem ", "Listado ", "Report "},
    };
    for (const char *sufixo : {"es", "en"}) {
        const QString arquivo = QStringLiteral(":/i18n/kalve_%1.qm").arg(QLatin1String(sufixo));
        ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
        // This translator is loaded but not installed, so the texts come from the one file under
        // test, whatever language the dispatcher has active.
        QTranslator t;
        ASSERT_TRUE(t.load(arquivo)) << arquivo.toStdString();
        // The suffix is compared through a string_view because comparing two char pointers would
        // compare addresses, not texts.
        for (const Caso &c : casos)
            EXPECT_EQ(u8(t.translate(c.contexto, c.fonte)), std::string(std::string_view(sufixo) == "es" ? c.es : c.en))
                << sufixo << " " << c.fonte;
    }
}

TEST_F(Idiomas, janelasAbertasTrocamDeIdiomaEVoltamAoPortugues)
{
    TF_Consult_Form5 consulta;
    consulta.show();
    TF_EntryGrid5 lista;   // never shown: a window that is only created follows the language too
    ASSERT_EQ(despachante->ActiveLanguage(), 1);
    EXPECT_EQ(u8(consulta.B_Localiza->text()), "&Localizar");
    EXPECT_EQ(u8(lista.B_Novo->text()), "&Novo");

    idioma(2);
    EXPECT_EQ(despachante->ActiveLanguage(), 2);
    // Translations are looked up by context, so similar buttons may differ: here "&Localizar"
    // becomes "En&contrar", while the list's "&Localiza" becomes "En&contra".
    EXPECT_EQ(u8(consulta.B_Localiza->text()), "En&contrar");
    EXPECT_EQ(u8(consulta.B_Localiza->toolTip()), "Encuentra un registro");
    EXPECT_EQ(u8(consulta.B_Sair->text()), "&Salir");
    EXPECT_EQ(u8(lista.B_Novo->text()), "&Nuevo");
    // The menu action carries the same text as the B_Novo button but is a separate object, so it
    // has to be retranslated too.
    EXPECT_EQ(u8(lista.Novo1->text()), "&Nuevo");
    EXPECT_EQ(u8(lista.B_Altera->text()), "&Edita");
    EXPECT_EQ(u8(lista.B_Exclui->text()), "&Borra");
    EXPECT_EQ(u8(lista.B_Localiza->text()), "En&contra");

    idioma(3);
    EXPECT_EQ(despachante->ActiveLanguage(), 3);
    EXPECT_EQ(u8(consulta.B_Localiza->text()), "&Find");
    EXPECT_EQ(u8(lista.B_Novo->text()), "&New");
    EXPECT_EQ(u8(lista.Novo1->text()), "&New");
    EXPECT_EQ(u8(lista.B_Exclui->text()), "&Delete");

    idioma(1);
    EXPECT_EQ(despachante->ActiveLanguage(), 1);
    EXPECT_EQ(u8(consulta.B_Localiza->text()), "&Localizar");
    EXPECT_EQ(u8(consulta.B_Sair->text()), "&Sair");
    EXPECT_EQ(u8(lista.B_Novo->text()), "&Novo");
    EXPECT_EQ(u8(lista.Novo1->text()), "&Novo");
    EXPECT_EQ(u8(lista.B_Altera->text()), "&Altera");
}

TEST_F(Idiomas, janelaCriadaDepoisComecaNoIdiomaAtivo)
{
    // The language is set before the windows exist, so no change event reaches them: their texts
    // must come out translated from construction.
    idioma(3);
    TF_EntryGrid5 lista;
    EXPECT_EQ(u8(lista.B_Novo->text()), "&New");
    EXPECT_EQ(u8(lista.B_Altera->text()), "&Edit");
    EXPECT_EQ(u8(lista.B_Localiza->text()), "&Find");
    TF_Consult_Form5 consulta;
    EXPECT_EQ(u8(consulta.B_Localiza->text()), "&Find");
    TF_Preview preview;
    EXPECT_EQ(u8(preview.windowTitle()), "Preview");
}

TEST_F(Idiomas, numeroDeIdiomaInvalidoSelecionaPortugues)
{
    TF_EntryGrid5 lista;
    for (int invalido : {0, 4, -1}) {
        // Each round starts from Spanish, so the fallback has to change something visible.
        // Starting from Portuguese, a dispatcher that ignored the number would pass as well.
        idioma(2);
        ASSERT_EQ(u8(lista.B_Novo->text()), "&Nuevo");
        idioma(invalido);
        EXPECT_EQ(despachante->ActiveLanguage(), 1) << invalido;
        EXPECT_EQ(u8(lista.B_Novo->text()), "&Novo") << invalido;
    }
}

TEST_F(Idiomas, previewRetraduzTextosDicasEZoom)
{
    TF_Preview preview;
    // A function, not a stored text, so that each check reads the zoom list as it is after the
    // latest change.
    auto zoom0 = [&] { return preview.AdrockComboBox1->itemText(0); };
    EXPECT_EQ(u8(zoom0()), "Largura da Página");

    idioma(2);
    EXPECT_EQ(u8(preview.windowTitle()), "Vista Previa");
    EXPECT_EQ(u8(preview.B_Sair->text()), "&Salir");
    EXPECT_EQ(u8(preview.B_Proxima->toolTip()), "Página siguiente");
    EXPECT_EQ(u8(zoom0()), "Ancho de la Página");
    EXPECT_EQ(u8(preview.Sair1->text()), "Salir");

    idioma(3);
    EXPECT_EQ(u8(preview.B_Imprime->text()), "&Print");
    EXPECT_EQ(u8(zoom0()), "Page Width");
    EXPECT_EQ(u8(preview.AdrockComboBox1->itemText(1)), "Whole Page");
    // The percentages are the same in all languages. Together with the count of 9 this shows that
    // retranslating changes the entries in place or refills the list, and does not append a second
    // set.
    EXPECT_EQ(u8(preview.AdrockComboBox1->itemText(3)), "10%");
    EXPECT_EQ(preview.AdrockComboBox1->count(), 9);

    idioma(1);
    EXPECT_EQ(u8(preview.windowTitle()), "Visualização");
    EXPECT_EQ(u8(preview.B_Sair->toolTip()), "Fechar a janela");
    EXPECT_EQ(u8(zoom0()), "Largura da Página");
    EXPECT_EQ(u8(preview.IrParaPagina1->text()), "Ir para página ...");
}

TEST_F(Idiomas, janelaDDAEPesquisaDeSimilaresFalamNoIdiomaAtivo)
{
    TF_IntegracaoDDA dda;
    TF_PesquisaTitulosComSimilaridade similares;
    // Joining the entries with a bar lets one comparison cover the texts, their order and their
    // number.
    auto itens = [](QComboBox *c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r.join(QLatin1Char('|'));
    };
    auto legendas = [](Grade *g) {
        QStringList r;
        for (const ColunaGrade &c : g->colunas())
            r << c.legenda;
        return r.join(QLatin1Char('|'));
    };
    idioma(3);
    EXPECT_EQ(u8(dda.findChild<QLabel *>(QStringLiteral("lbl_A"))->text()), "to");
    EXPECT_EQ(u8(itens(similares.ComboBox2)), "Starting|Ending|Containing|=|<|<=|>|>=|<>");
    EXPECT_EQ(u8(legendas(similares.grd_Similares)),
              "Title Key|Title No.|Amount|Open Amount|Supplier Company Name|Supplier Trade Name");
    EXPECT_EQ(u8(similares.GroupBox1->title()), " Matching ");
    // what the search runs stays the same
    EXPECT_EQ(u8(similares.ComboBox2->itemData(2).toString()), "Contendo");
    EXPECT_EQ(u8(similares.grd_Similares->coluna(0).campo), "Chave Título");

    idioma(1);
    EXPECT_EQ(u8(dda.findChild<QLabel *>(QStringLiteral("lbl_A"))->text()), "a");
    EXPECT_EQ(u8(itens(similares.ComboBox2)), "Iniciado|Finalizado|Contendo|=|<|<=|>|>=|<>");
}

// What the program writes into its lists and dialogs follows the language too: the boleto's
// modality in the DDA list, the title's approval state, the import dialog's file types, the
// calendar of a date box.
TEST_F(Idiomas, textosDaListaDoTituloDoArquivoEDoCalendarioNoIdiomaAtivo)
{
    // One import with one item is enough: modality '01' is the code whose description the list
    // must show in each language.
    Data_Base().executa(QStringLiteral("INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, "
                                       "NUMERO_RETORNO_BANCO, DATA_ARQUIVO) VALUES (1, 1, 237, 1, '2026-11-15')"));
    Data_Base().executa(QStringLiteral("INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, "
                                       "MODALIDADE_PAGAMENTO, VALOR_DOC, ATUALIZADO) VALUES (1, 1, '01', 10, 0)"));
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas(&msgs);
    const struct {
        int idioma;
        const char *modalidade, *situacao, *filtro, *janeiro;
    } casos[] = {
        {3, "Current account credit", "Pending", "Text files (*.ret)", "January"},
        {2, "Crédito en c/c", "Pendiente", "Archivos de texto (*.ret)", "enero"},
        {1, "Crédito em c/c", "Pendente", "Arquivos Texto (*.ret)", "janeiro"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        idioma(c.idioma);
        // The list and the window are created anew in each round, after the language has been set,
        // so nothing worded in the previous language is carried over.
        ListaIntegracaoDDA lista(Data_Base());
        // Both ends of the period are the file's own date, so the row is found because the limits
        // are inclusive.
        ASSERT_TRUE(lista.Localiza(0, QDate(2026, 11, 15), QDate(2026, 11, 15)));
        EXPECT_EQ(u8(lista.Q_IntegracaoDDA.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString()), c.modalidade);
        EXPECT_EQ(u8(TextoSituacaoAprovacao(QStringLiteral("N"))), c.situacao);
        TF_IntegracaoDDA dda;
        // The recorded filters add up over the rounds. Emptying them makes entry 0 the one of the
        // current language.
        msgs.filtrosDeArquivo.clear();
        dda.b_imprime->click();   // the file dialog, answered with no file
        ASSERT_EQ(msgs.filtrosDeArquivo.size(), 1);
        // The beginning alone is compared, so further filters may follow the one for text files.
        EXPECT_TRUE(msgs.filtrosDeArquivo[0].startsWith(QString::fromUtf8(c.filtro))) << u8(msgs.filtrosDeArquivo[0]);
        // The capital letter follows the locale: English writes month names with one, Spanish and
        // Portuguese do not.
        EXPECT_EQ(u8(EditData::localeCalendario().monthName(1)), c.janeiro);
    }
}

// The drawn cheque's fixed labels show their whole text in each language, inside the drawing and
// clear of the element that follows them on the line.
TEST_F(Idiomas, rotulosDoChequeInteirosEmCadaIdioma)
{
    // Declared before the window, which receives it in its constructor, so that it also outlives
    // it.
    db::Query banco(Data_Base());   // no record: the labels do not depend on one
    TF_BancoDetalheCheque cheque(banco);
    // Each label is paired with the element that follows it on the line, or with null where there
    // is none to keep clear of.
    const std::pair<QLabel *, QWidget *> rotulos[] = {
        {cheque.L_Pague, cheque.B_Extenso1}, {cheque.L_Nominal, cheque.B_Nominal}, {cheque.L_Assinatura, nullptr}};
    for (int i : {1, 2, 3}) {
        idioma(i);
        for (const auto &[rotulo, seguinte] : rotulos) {
            SCOPED_TRACE(std::to_string(i) + " " + u8(rotulo->text()));
            // Compares the width of the text in the label's own font with the room inside the
            // label. A wider text would be cut off when drawn.
            EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->contentsRect().width());
            // geometry() is relative to the parent widget, so this check and the ones below mean
            // something as long as these elements lie directly on Panel1.
            EXPECT_TRUE(cheque.Panel1->rect().contains(rotulo->geometry()));
            if (seguinte) {
                EXPECT_FALSE(rotulo->geometry().intersects(seguinte->geometry()));
                EXPECT_TRUE(cheque.Panel1->rect().contains(seguinte->geometry()));
            }
        }
    }
    EXPECT_EQ(u8(cheque.L_Nominal->text()), "To the order of");   // the last language was the one shown
}

TEST_F(Idiomas, exportacaoFalaNoIdiomaAtivo)
{
    QTemporaryDir dir;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas(&msgs);
    Grade grade;
    idioma(2);
    // The scripted answer stands for the user's choice in the file dialog. The .txt extension is
    // what makes the export fail, so the empty grid does not matter.
    msgs.escolheArquivo(dir.filePath(QStringLiteral("dados.txt")));
    try {
        // No button handler is involved here, so the exception reaches the test itself. If none
        // comes, the next line records the failure and the test still goes on to the Portuguese
        // part.
        ExportaGridExcel(grade);
        ADD_FAILURE() << "an unsupported extension must fail";
    } catch (const Exception &e) {
        EXPECT_EQ(u8(e.mensagem()), "¡Extensión de archivo no soportada!");
    }
    // The joined text equals one title, so the dialog was opened exactly once and in Spanish.
    EXPECT_EQ(u8(msgs.titulosDeArquivo.join(QLatin1Char('|'))), "Exportar datos de la grilla");

    idioma(1);
    msgs.escolheArquivo(dir.filePath(QStringLiteral("dados.txt")));
    try {
        ExportaGridExcel(grade);
        ADD_FAILURE() << "an unsupported extension must fail";
    } catch (const Exception &e) {
        EXPECT_EQ(u8(e.mensagem()), "Extensão de arquivo não suportada!");
    }
}

// One entry of a translation source file.
struct Entrada {
    // `tipo` is the type attribute of the translation: empty for a finished entry, otherwise
    // "unfinished", "vanished" or "obsolete".
    QString contexto, fonte, traducao, tipo;
};

// The text of a source or translation element: lupdate writes a control character (a carriage
// return) as <byte value="xd"/> inside it.
QString textoDoElemento(QXmlStreamReader &x)
{
    QString r;
    // Expects the reader on the element's start tag and leaves it on the matching end tag. The end
    // tags of inner byte elements are passed over, since the text goes on after them. For
    // value="xd" the leading x is dropped and "d" is read as hexadecimal 13, the carriage return.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isCharacters())
            r += x.text();
        else if (x.isStartElement() && x.name() == QLatin1String("byte"))
            r += QChar(x.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (x.isEndElement() && x.name() != QLatin1String("byte"))
            break;
    }
    return r;
}

// Writes to `erro` only on failure, so the caller must pass an empty string and look at it before
// using the result: after a syntax error the entries read up to that point are still returned.
std::vector<Entrada> leTs(const QString &arquivo, QString *erro)
{
    std::vector<Entrada> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = f.errorString();
        return r;
    }
    QXmlStreamReader x(&f);
    // Kept from one message to the next, because the name stands once at the head of a context and
    // applies to all the messages below it.
    QString contexto;
    Entrada atual;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("name"))
                contexto = x.readElementText();
            else if (x.name() == QLatin1String("message"))
                atual = Entrada{contexto, {}, {}, {}};
            else if (x.name() == QLatin1String("source"))
                atual.fonte = textoDoElemento(x);
            else if (x.name() == QLatin1String("translation")) {
                // The attribute is taken before the text, because reading the text moves the
                // reader past the start tag that carries it.
                atual.tipo = x.attributes().value(QLatin1String("type")).toString();
                atual.traducao = textoDoElemento(x);
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("message")) {
            // The entry is stored at the end tag of the message, when its source and translation
            // have both been read.
            r.push_back(atual);
        }
    }
    if (x.hasError())
        *erro = x.errorString();
    return r;
}

int mnemonicos(const QString &s)
{
    // A doubled && is a literal ampersand, not a shortcut, and is removed before counting:
    // "&Salvar && Sair" gives 1. The work is done on a copy because remove() changes the string it
    // is called on.
    return int(QString(s).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

TEST(ArquivosDeTraducao, todaEntradaEstaTraduzidaPreservandoAtalhosMarcadoresEEspacos)
{
    // The files are found from the path of this source at compile time, two directories up, so the
    // source tree has to be present when the test runs.
    const QDir raiz(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../..")));
    // Index 0 holds the Spanish keys and index 1 the English ones, following the order of the file
    // names in the loop. Changing that order would swap the failure messages at the end.
    QSet<QString> chaves[2];
    int i = 0;
    for (const char *nome : {"i18n/kalve_es.ts", "i18n/kalve_en.ts"}) {
        const QString arquivo = raiz.filePath(QLatin1String(nome));
        QString erro;
        const std::vector<Entrada> entradas = leTs(arquivo, &erro);
        // With a read error the list may be incomplete, and comparing it would only add misleading
        // failures, so the whole test stops here.
        ASSERT_TRUE(erro.isEmpty()) << nome << ": " << erro.toStdString();
        ASSERT_GT(entradas.size(), 50u) << nome;   // the files were found and read
        static const QRegularExpression marcador(QStringLiteral("%\\d"));
        for (const Entrada &e : entradas) {
            if (e.tipo == QLatin1String("vanished") || e.tipo == QLatin1String("obsolete"))
                continue;   // not compiled; kept only for reuse
            const std::string onde = std::string(nome) + ": " + e.contexto.toStdString() + " | " + e.fonte.toStdString();
            // The separator keeps context and source apart in the key: without it "ab" with "c"
            // and "a" with "bc" would count as the same text.
            chaves[i].insert(e.contexto + QLatin1Char('\x1f') + e.fonte);
            EXPECT_NE(u8(e.tipo), "unfinished") << onde;
            EXPECT_FALSE(e.traducao.isEmpty()) << onde;
            // The counts are compared, not the letters: "&Localiza" may become "En&contra", but a
            // label with a shortcut must not lose it or gain a second one.
            EXPECT_EQ(mnemonicos(e.traducao), mnemonicos(e.fonte)) << onde << " -> " << e.traducao.toStdString();
            QStringList marcasFonte, marcasTraducao;
            for (const auto &m : marcador.globalMatch(e.fonte))
                marcasFonte << m.captured();
            for (const auto &m : marcador.globalMatch(e.traducao))
                marcasTraducao << m.captured();
            // Sorting allows a translation to place the markers in another order: "%2 de %1"
            // matches a source with "%1" before "%2". A missing, extra or different marker still
            // fails.
            marcasFonte.sort();
            marcasTraducao.sort();
            EXPECT_EQ(u8(marcasTraducao.join(QLatin1Char(' '))), u8(marcasFonte.join(QLatin1Char(' ')))) << onde;
            // pieces of a message joined in code keep their blanks where they meet
            EXPECT_EQ(e.traducao.startsWith(QLatin1Char(' ')), e.fonte.startsWith(QLatin1Char(' '))) << onde;
            // For example "Listagem " must become "Report " with its final blank, or the text
            // appended to it would run into the word.
            EXPECT_EQ(e.traducao.endsWith(QLatin1Char(' ')), e.fonte.endsWith(QLatin1Char(' '))) << onde;
        }
        ++i;
    }
    // both languages translate the same texts
    for (const QString &k : chaves[0] - chaves[1])
        ADD_FAILURE() << "only in Spanish: " << u8(k);
    // The difference is taken in both directions, since each one finds only the texts that the
    // other language lacks.
    for (const QString &k : chaves[1] - chaves[0])
        ADD_FAILURE() << "only in English: " << u8(k);
}

} // namespace
