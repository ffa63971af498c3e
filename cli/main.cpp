// kalve-dda: the DDA integration without a window.
#include "Comandos.h"
#include "Verificacao.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <memory>

using namespace kalve;
using namespace kalve::cli;

namespace {

// Looks up at run time the texts that the table below only marks with QT_TRANSLATE_NOOP, under the
// same context. It gives the Portuguese source text when no translation is installed, so it has to
// run after instalaIdioma.
QString traduz(const char *texto) { return QCoreApplication::translate("kalve-dda", texto); }

// One row of the command table. The strings are literals, so rows and pointers to them stay valid
// for the whole run.
struct Comando {
    const char *nome;
    // What follows the name in the help; empty for a command without arguments or options of its
    // own worth showing.
    const char *uso;
    const char *descricao;
    // Null has a second effect: main defines --json only for commands that have this text, so a
    // null here makes the option an unknown one.
    const char *json;   // the shape of --json, for the command's help
};

// The order here is the order of the general help. A new command needs more than a row: main
// chooses its options and positional arguments by comparing the name, and the list of names for
// the run without a command is written out there by hand.
const Comando kComandos[] = {
    {"init", "",
     QT_TRANSLATE_NOOP("kalve-dda", "cria os esquemas e as rotinas do servidor num banco vazio; num banco de versão "
                                    "anterior, atualiza-o (saída 0: criado ou atualizado; 1: já estava na versão "
                                    "deste programa; 2: erro)"),
     nullptr},
    {"seed-demo", "[--se-vazio]",
     QT_TRANSLATE_NOOP("kalve-dda", "carrega o ERP de demonstração (cria o banco se preciso) e grava na pasta de "
                                    "dados um arquivo de retorno de exemplo"),
     nullptr},
    {"resumo", "[--json]", QT_TRANSLATE_NOOP("kalve-dda", "mostra um resumo do banco"),
     QT_TRANSLATE_NOOP("kalve-dda", "Com --json, um objeto: {\"banco\": \"SQLite\", \"versao_esquema\": 8, \"empresas\": [{\"CODIGO_EMPRESA\": 1, "
                                    "\"CNPJ\": \"...\", \"RAZAO_SOCIAL\": \"...\"}],\n\"fornecedores\": 40, "
                                    "\"titulos_abertos\": 25, \"valor_aberto_hoje\": \"81234.56\", \"titulos_liquidados\": 5,\n"
                                    "\"parametros_dda\": {\"TIPO_BANCO\": \"BR\", \"LAYOUT\": \"CNAB240\", "
                                    "\"UTILIZA_SIMILARIDADE\": 1, \"MARGEM_VALOR\": \"5\", ...} (null sem parâmetros),\n"
                                    "\"importacoes\": 1, \"boletos\": 12}. Valores em texto decimal com ponto.")},
    {"import", "ARQUIVO --empresa N [--sobrepor] [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "importa um arquivo de retorno DDA (saída 0: gravado; 1: recusado; 2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda", "Com --json, uma linha: {\"importacao\": 7, \"gravados\": 12, \"vinculados\": 10}.")},
    {"list", "--empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "lista os boletos importados no período, como a janela DDA"),
     QT_TRANSLATE_NOOP("kalve-dda",
                       "Com --json, um objeto: {\"empresa\": 1, \"de\": \"2026-10-18\", \"ate\": \"2026-10-19\",\n"
                       "\"colunas\": [{\"campo\": \"VALOR_DOC\", \"legenda\": \"Valor Documento\", \"banda\": \"Dados DDA\", "
                       "\"tipo\": \"valor\"}, ...],\n"
                       "\"linhas\": [{\"VALOR_DOC\": \"3238.41\", \"DATA_VENCIMENTO\": \"2026-10-19\", \"CHAVE_TIT\": 812, "
                       "\"ATUALIZADO\": true, ...}, ...],\n"
                       "\"totais\": {\"VALOR_DOC\": \"3238.41\", ...}}.\n"
                       "Tipos das colunas: valor e decimal: texto decimal exato com ponto (\"3238.41\"); inteiro: "
                       "número (chaves e códigos numéricos);\ndata: \"2026-10-19\"; datahora: \"2026-10-19T14:03:00\"; "
                       "booleano: true ou false (ATUALIZADO); texto: o texto guardado\n(CNPJ, agência, conta e modalidade "
                       "continuam texto, com os zeros à esquerda). Célula vazia: null.")},
    {"link", "--empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--mesmo-assim] [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "vincula aos títulos os boletos pendentes do período (\"Vincular Títulos\"); um "
                                    "boleto marcado antes do vínculo que pode pagar o título em duplicidade fica de fora, "
                                    "com o motivo, salvo com --mesmo-assim (saída 0: feito; 1: algum ficou de fora; 2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda", "Com --json, uma linha: {\"vinculados\": 3, \"pendentes\": 2}.")},
    {"confirm", "--empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--desfaz] [--mesmo-assim] [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "confirma (marca ATUALIZADO) os boletos do período vinculados a títulos, como "
                                    "\"Marcar todas\"; com --desfaz, desmarca. Um boleto que pode pagar o título em "
                                    "duplicidade (cheque já solicitado, título liquidado ou pago em parte, outro boleto "
                                    "já confirmado nele) fica de fora e é escrito na saída de erros com o motivo, salvo "
                                    "com --mesmo-assim (saída 0: feito; 1: recusado ou algum ficou de fora; 2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda", "Com --json, uma linha: {\"desfaz\": false, \"alterados\": 10, \"vinculados\": 10, "
                                    "\"confirmados\": 10, \"nao_confirmados\": 0}.")},
    {"titulo", "CHAVE [--empresa N] [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "mostra um título a pagar como o cabeçalho da janela do título, suas modalidades de pagamento e sua "
                                    "distribuição financeira; só lê, nunca grava "
                                    "(saída 0: mostrado; 1: não identificado ou oculto ao usuário; 2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda",
                       "Com --json, um objeto com as colunas do título: {\"SEQUENCIAL_TITULO_PAGAR\": 16, "
                       "\"CODIGO_EMPRESA\": 1, \"RAZAO_SOCIAL_EMPRESA\": \"...\",\n"
                       "\"CODIGO_EMPRESA_LOCAL\": 1, \"RAZAO_SOCIAL_LOCAL\": \"...\", \"CODIGO_ESPECIE\": \"DP\", "
                       "\"DESCRICAO_ESPECIE_TITULO\": \"...\",\n\"CODIGO_FORNECEDOR\": 116, \"RAZAO_SOCIAL_FORNECEDOR\": \"...\", "
                       "\"CGC_FORNECEDOR\": \"...\", \"NUMERO_TITULO\": \"20005-1/3\",\n"
                       "\"ORIGEM\": \"D\", \"DESCRICAO_ORIGEM\": \"Outras Despesas\", \"DATA_EMISSAO\": \"2026-09-20\", "
                       "\"DATA_VENCIMENTO_ORIGINAL\": \"2026-10-19\",\n\"DATA_VENCIMENTO\": \"2026-10-19\", "
                       "\"VALOR\": \"1234.56\", \"VALOR_ABERTO\": \"1234.56\", \"VALOR_ATUALIZADO\": \"6716.98\" (na moeda nacional),\n"
                       "\"CODIGO_INDICE\": 3, \"DESCRICAO_INDICE\": \"Euro\", \"CIFRA\": \"€\", "
                       "\"COTACAO_DIA\": \"19/10/2026 - 5,441\" (null quando a janela não a mostra),\n"
                       "\"SITUACAO_APROVACAO\": \"N\", \"SITUACAO\": \"Pendente\", \"ESTADO\": \"aberto\" (aberto, vencido "
                       "ou liquidado), \"AGUARDANDO_RETORNO\": false,\n\"modalidades\": [{\"id_titulo_pagar_modalidade\": 460, "
                       "\"modalidade_pagamento\": \"31\", \"valor\": \"9175.09\", ...}], \"valor_carteira\": \"93.66\",\n"
                       "\"custo\": {\"valor_titulo\": \"1000.00\", \"distribuido\": \"900.00\", \"a_distribuir\": \"100.00\", "
                       "\"linhas\": [...]}}.\nValores em texto decimal com ponto; datas AAAA-MM-DD.")},
    {"historico", "CHAVE [--empresa N] [--json] [--pdf ARQUIVO]",
     QT_TRANSLATE_NOOP("kalve-dda", "mostra o histórico de pagamento de um título como a página \"Histórico Pagamento\" "
                                    "da janela do título, com o resumo; com --pdf, grava num PDF a listagem que \"Imprime\" "
                                    "mostra; só lê, nunca grava (saída 0: mostrado ou gravado; 1: título não identificado, "
                                    "ou sem dados para imprimir; 2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda",
                       "Com --json, um objeto: {\"SEQUENCIAL_TITULO_PAGAR\": 43, \"NUMERO_TITULO\": \"20014-1/3\",\n"
                       "\"linhas\": [{\"ESTORNO\": 0, \"SITUACAO\": \"Aprovado\", \"DATA\": \"2026-10-04\", "
                       "\"VALOR_BRUTO\": \"100.00\", \"VALOR_LIQUIDO\": \"100.00\",\n\"CONCILIADO\": \"*\", "
                       "\"CIFRA\": \"R$\", \"CODIGO_BANCO\": 237, \"DOCUMENTO\": \"(TED) 004301\", ...}, ...],\n"
                       "\"resumo\": {\"moeda_nacional\": \"Moeda Nacional (R$) \", \"original\": \"1234.56\", "
                       "\"atualizado\": \"1234.56\", \"liquidado\": \"370.37\",\n\"liquidado1\": {\"legenda\": "
                       "\"Liquidado (US$) \", \"valor\": \"0.00\"} (null quando a página esconde a linha), \"liquidado2\": null,\n"
                       "\"em_aberto\": \"864.19\", \"valor_liquidado\": \"370.37\", \"moeda_titulo\": null (ou, num título em moeda "
                       "estrangeira,\n{\"legenda\": \"€ (€) \", \"valor\": \"5800.00\", \"atualizado\": \"5800.00\", "
                       "\"liquidado\": \"0.00\", \"valor_cambio\": \"5.44\", \"cotacao_hoje\": \"5.44\"})}.\n"
                       "ESTORNO 1: o movimento que estornou um pagamento. Valores em texto decimal com ponto; datas AAAA-MM-DD.")},
    {"config-boleto", "BANCO [--copiar-para N [--tipo barra|linha|ambos] [--sobrepor]] [--json]",
     QT_TRANSLATE_NOOP("kalve-dda", "lista as linhas da configuração do boleto do banco (ordem, tipo, campo, posição, "
                                    "tamanho, descrição); com --copiar-para, copia-as para outro banco como o diálogo "
                                    "de cópia, com as mesmas verificações e perguntas (saída 0: feito; 1: recusado; "
                                    "2: erro)"),
     QT_TRANSLATE_NOOP("kalve-dda", "Com --json, a lista: {\"banco\": 237, \"nome\": \"BANCO BRADESCO S.A.\", \"linhas\": "
                                    "[{\"SEQUENCIAL_CONFIG_BOLETO\": 1, \"ORDEM\": 1, \"TIPO\": 0,\n"
                                    "\"DESCRICAO_TIPO\": \"Código Barra\", \"NOME_CAMPO\": \"FATOR_VENCIMENTO\", "
                                    "\"POSICAO\": 6, \"TAMANHO\": 4, \"DESCRICAO\": \"...\"}, ...]}\n"
                                    "(TIPO 0: código de barras, 1: linha digitável; célula vazia: null); a cópia, uma "
                                    "linha: {\"origem\": 237, \"destino\": 1,\n\"codigo_barra\": true, "
                                    "\"linha_digitavel\": true, \"copiadas\": 10}.")},
    {"check", "", QT_TRANSLATE_NOOP("kalve-dda", "lê linhas TIPO<TAB>TEXTO e escreve valid ou invalid para cada uma; "
                                                 "tipos: cpf, cnpj, boleto_barcode, boleto_line, arrecadacao_barcode, "
                                                 "arrecadacao_line"),
     nullptr},
};

// Finds the row by exact, case-sensitive name. An empty or unknown name gives null, which main
// turns into the general help text and exit status 2.
const Comando *comando(const QString &nome)
{
    for (const Comando &c : kComandos)
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

// A variable that is set but empty counts as not set, so the folder never becomes an empty path
// that way. The folder is only named here, not created.
QString pastaPadrao()
{
    const QByteArray env = qgetenv("KALVE_DADOS");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kalve-dda");
}

// The same languages as the host: Portuguese (source), Spanish, English.
void instalaIdioma(const QStringList &args, QTranslator &nosso, QTranslator &qt)
{
    // The arguments are searched by hand because the parser's own descriptions are translated
    // while it is being built, so the language has to be known before the parser exists. The last
    // occurrence wins: "--language es --language=en" gives en.
    QString idioma = QStringLiteral("pt");
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--language") && i + 1 < args.size())
            idioma = args[i + 1];
        else if (args[i].startsWith(QLatin1String("--language=")))
            idioma = args[i].mid(11);
    }
    idioma = idioma.toLower();
    const QString traducoes = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Only these two need a catalogue for the tool's own texts, since the source is Portuguese. If
    // one fails to load, the Portuguese texts remain and the run goes on. The application does not
    // own installed translators, so the caller has to keep both objects alive while texts are
    // being translated.
    if (idioma == QLatin1String("es") || idioma == QLatin1String("en")) {
        if (nosso.load(QStringLiteral(":/i18n/kalve_") + idioma + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&nosso);
        // This second catalogue covers the messages of Qt itself, such as the parser's errors.
        if (qt.load(QStringLiteral("qtbase_") + idioma, traducoes))
            QCoreApplication::installTranslator(&qt);
    } else if (qt.load(QStringLiteral("qtbase_pt_BR"), traducoes) || qt.load(QStringLiteral("qtbase_pt"), traducoes)) {
        // Any language other than es and en also ends here, so "fr" gives Portuguese. The
        // short-circuit in the condition leaves in qt whichever file loaded first, the Brazilian
        // one being preferred.
        QCoreApplication::installTranslator(&qt);
    }
}

// The command is the first argument that is not an option or an option's value.
QString nomeDoComando(const QStringList &args)
{
    // Index 0 is the program's own name.
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // These options take their value from the next argument, which must be skipped: in
        // "--database sqlite:x list" the word "sqlite:x" would otherwise be taken for the command.
        // The form "--empresa=3" carries its value along and is passed over by the dash test
        // below. An option with a value that is added in main has to be added here too.
        if (a == QLatin1String("--database") || a == QLatin1String("--language") || a == QLatin1String("--empresa") ||
            a == QLatin1String("--de") || a == QLatin1String("--ate") || a == QLatin1String("--copiar-para") ||
            a == QLatin1String("--tipo") || a == QLatin1String("--pdf")) {
            ++i;
            continue;
        }
        if (!a.startsWith(QLatin1Char('-')))
            return a;
    }
    // Without a command the result is an empty string, which matches no row of the table.
    return {};
}

// Builds the general help from the command table, used as the parser's description when no known
// command was given. It translates as it goes, so the translators have to be installed by then.
QString textoGeral()
{
    QString t = QCoreApplication::translate("kalve-dda", "Integração DDA sem janela.") + QStringLiteral("\n\n") + QCoreApplication::translate("kalve-dda", "Comandos:") + QLatin1Char('\n');
    for (const Comando &c : kComandos) {
        // A command with an empty usage would leave a space at the end of its line: "  init \n"
        // becomes "  init\n".
        t += QStringLiteral("  %1 %2\n").arg(QLatin1String(c.nome), QLatin1String(c.uso)).replace(QStringLiteral(" \n"), QStringLiteral("\n"));
        t += QStringLiteral("      ") + traduz(c.descricao) + QLatin1Char('\n');
    }
    t += QLatin1Char('\n') + QCoreApplication::translate("kalve-dda", "Ajuda de um comando: kalve-dda COMANDO --help");
    return t;
}

// Whether this run draws a report: only then the tool needs the GUI module (fonts, painting), and
// runs it without a display.
bool desenhaRelatorio(int argc, char **argv)
{
    // Reads argv directly, because the answer decides which application class is constructed and
    // QCoreApplication::arguments() needs one that already exists.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Passing this test also proves that args has at least two elements, the program's name and
    // the command, so cbegin() + 1 below is within the list even if argc were 0.
    if (nomeDoComando(args) != QLatin1String("historico"))
        return false;
    // Both spellings count, "--pdf file" and "--pdf=file". Whether the value is usable is checked
    // later in main, after parsing.
    return std::any_of(args.cbegin() + 1, args.cend(), [](const QString &a) {
        return a == QLatin1String("--pdf") || a.startsWith(QLatin1String("--pdf="));
    });
}

} // namespace

// Picks the application class, installs the translators, defines just the options of the named
// command, parses, and then checks the values one by one into an Opcoes that executa receives. The
// steps depend on this order: the help texts need the translators, and the options need the
// command's name. A usage error ends with status 2 before executa is called; otherwise its result
// is the exit status.
int main(int argc, char **argv)
{
    // Declared before the translators so that it is destroyed after them. It holds either class
    // through the common base, and the rest of main does not need to know which one was built.
    std::unique_ptr<QCoreApplication> aplicacao;
    if (desenhaRelatorio(argc, argv)) {
        // A platform chosen in the environment is respected. Otherwise "offscreen" lets
        // QGuiApplication start without a display; it has to be set before the constructor, which
        // reads it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The folder the GUI module wants for the session, where the system gave none: the one Qt
        // would take, made beforehand so that standard error carries only the tool's own messages.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            // With /tmp as the temporary folder and user id 1000 this gives /tmp/runtime-1000. The
            // name is kept as encoded bytes for the environment and decoded again for the QFile
            // and QDir calls.
            const QByteArray pasta = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(getuid());
            if (QDir().mkpath(QFile::decodeName(pasta)))
                QFile::setPermissions(QFile::decodeName(pasta), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", pasta);
        }
        aplicacao = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        aplicacao = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *aplicacao;
    QCoreApplication::setApplicationName(QStringLiteral("kalve-dda"));
    const QStringList args = QCoreApplication::arguments();
    QTranslator nosso, qt;
    instalaIdioma(args, nosso, qt);

    // The parser cannot supply the name yet, as the options it should know depend on it; hence the
    // separate search through the arguments.
    const QString nome = nomeDoComando(args);
    const Comando *cmd = comando(nome);

    QCommandLineParser p;
    // The call of arg with several strings replaces all places in one pass, so a percent sign
    // followed by a digit inside a translated text would not be taken for another place. The last
    // place is empty for a command without a JSON form.
    p.setApplicationDescription(cmd ? QStringLiteral("kalve-dda %1 %2\n\n%3%4")
                                          .arg(QLatin1String(cmd->nome), QLatin1String(cmd->uso), traduz(cmd->descricao),
                                               cmd->json ? QStringLiteral("\n\n") + traduz(cmd->json) : QString())
                                    : textoGeral());
    p.addHelpOption();
    // Defined so that the parser accepts it and the help shows it. Its value is not read again,
    // since instalaIdioma already acted on it.
    p.addOption({QStringLiteral("language"), QCoreApplication::translate("kalve-dda", "idioma das mensagens: pt (padrão), es ou en"), QStringLiteral("idioma"),
                 QStringLiteral("pt")});
    // Empty for an unknown command, so the comparisons by name below are false and only the
    // options common to all but check are defined. An option of a real command after a mistyped
    // name is therefore reported as unknown before the name itself is.
    const QString nomeCmd = cmd ? QString::fromLatin1(cmd->nome) : QString();
    // Only the options of this command exist; asking about another would warn.
    QStringList definidas;
    // Adds an option and records its names for marcada. An option added straight to the parser, as
    // language is, would look unset to marcada.
    const auto opcao = [&p, &definidas](const QCommandLineOption &o) {
        definidas << o.names();
        p.addOption(o);
    };
    // Gives false for an option the current command does not have, so the Opcoes fields below can
    // be filled the same way for every command. The test of definidas has to come first, since
    // isSet on an undefined option is what warns.
    const auto marcada = [&p, &definidas](const char *nomeOpcao) {
        const QString o = QString::fromLatin1(nomeOpcao);
        return definidas.contains(o) && p.isSet(o);
    };
    const bool comPeriodo = nomeCmd == QLatin1String("list") || nomeCmd == QLatin1String("link") ||
                            nomeCmd == QLatin1String("confirm");
    // These commands insist on --empresa and fail without it. The commands of comTitulo define the
    // option too, but may omit it and then keep the default 0.
    const bool comEmpresa = comPeriodo || nomeCmd == QLatin1String("import");
    const bool comTitulo = nomeCmd == QLatin1String("titulo") || nomeCmd == QLatin1String("historico");
    const bool comBanco = nomeCmd == QLatin1String("config-boleto");
    // The check command works on its standard input alone and so has no database option. The
    // condition also holds with no command, which puts the option into the general help.
    if (nomeCmd != QLatin1String("check"))
        opcao({QStringLiteral("database"),
               QCoreApplication::translate("kalve-dda", "sqlite:PASTA (padrão: a pasta de dados embutida, %1) ou postgres:CONNINFO").arg(pastaPadrao()),
               QCoreApplication::translate("kalve-dda", "banco")});
    if (nomeCmd == QLatin1String("seed-demo"))
        opcao({QStringLiteral("se-vazio"), QCoreApplication::translate("kalve-dda", "com o banco já carregado, só grava de novo o arquivo de exemplo")});
    if (comEmpresa)
        opcao({QStringLiteral("empresa"), QCoreApplication::translate("kalve-dda", "empresa escolhida (0: todas)"), QStringLiteral("N")});
    else if (comTitulo)
        opcao({QStringLiteral("empresa"), QCoreApplication::translate("kalve-dda", "empresa do título (padrão 0: qualquer empresa permitida)"),
               QStringLiteral("N")});
    // The command's name is itself declared as a positional argument, so that the usage line shows
    // it in its place; the file or key that follows is at index 1 of the parsed list.
    if (nomeCmd == QLatin1String("import")) {
        opcao({QStringLiteral("sobrepor"), QCoreApplication::translate("kalve-dda", "responde Sim quando o arquivo já foi importado (padrão: Não)")});
        p.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("import"));
        p.addPositionalArgument(QCoreApplication::translate("kalve-dda", "arquivo"), QCoreApplication::translate("kalve-dda", "o arquivo de retorno"));
    } else if (comTitulo) {
        p.addPositionalArgument(QStringLiteral("comando"), nomeCmd);
        p.addPositionalArgument(QCoreApplication::translate("kalve-dda", "chave"), QCoreApplication::translate("kalve-dda", "a chave do título"));
    } else if (comBanco) {
        p.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("config-boleto"));
        p.addPositionalArgument(QCoreApplication::translate("kalve-dda", "banco", "the bank, not the database"),
                                QCoreApplication::translate("kalve-dda", "o código do banco (a origem da cópia)"));
        opcao({QStringLiteral("copiar-para"), QCoreApplication::translate("kalve-dda", "copia as linhas para o banco N"), QStringLiteral("N")});
        opcao({QStringLiteral("tipo"),
               QCoreApplication::translate("kalve-dda", "tipos copiados: barra (código de barras), linha (linha digitável) ou ambos (padrão)"),
               QCoreApplication::translate("kalve-dda", "tipo")});
        opcao({QStringLiteral("sobrepor"),
               QCoreApplication::translate("kalve-dda", "responde Sim às perguntas da cópia: regrava as linhas que o destino já tem e segue "
                                                        "sem o tipo de que a origem não tem linhas (padrão: Não, e nada muda)")});
    } else if (cmd) {
        p.addPositionalArgument(QStringLiteral("comando"), nomeCmd);
    } else {
        // This list is plain text and does not follow the table; a command added to kComandos has
        // to be written here as well.
        p.addPositionalArgument(QCoreApplication::translate("kalve-dda", "comando"), QStringLiteral("init | seed-demo | resumo | import | list | link | confirm | titulo | historico | config-boleto | check"));
    }
    if (comPeriodo) {
        opcao({QStringLiteral("de"), QCoreApplication::translate("kalve-dda", "data inicial dos arquivos (DD/MM/AAAA)"), QCoreApplication::translate("kalve-dda", "data")});
        opcao({QStringLiteral("ate"), QCoreApplication::translate("kalve-dda", "data final dos arquivos (DD/MM/AAAA)"), QCoreApplication::translate("kalve-dda", "data")});
    }
    if (nomeCmd == QLatin1String("confirm"))
        opcao({QStringLiteral("desfaz"), QCoreApplication::translate("kalve-dda", "desmarca em vez de marcar")});
    if (nomeCmd == QLatin1String("confirm") || nomeCmd == QLatin1String("link"))
        opcao({QStringLiteral("mesmo-assim"),
               QCoreApplication::translate("kalve-dda", "confirma também os boletos que podem pagar o título em duplicidade")});
    if (nomeCmd == QLatin1String("historico"))
        opcao({QStringLiteral("pdf"), QCoreApplication::translate("kalve-dda", "grava a listagem do histórico neste arquivo PDF"),
               QCoreApplication::translate("kalve-dda", "arquivo")});
    // Differs from the next branch only in its wording. For the other commands the presence of the
    // JSON help text decides.
    if (nomeCmd == QLatin1String("list"))
        opcao({QStringLiteral("json"), QCoreApplication::translate("kalve-dda", "escreve as linhas em JSON")});
    else if (cmd && cmd->json)
        opcao({QStringLiteral("json"), QCoreApplication::translate("kalve-dda", "escreve o resultado em JSON")});
    // A wrong option is a usage error (2), not a refusal (1, which Qt's own handling would give).
    if (!p.parse(args)) {
        std::fprintf(stderr, "%s\n", qPrintable(p.errorText()));
        return 2;
    }
    // The same arguments have just parsed, so this second pass only serves the help options, which
    // print the help and end the process with status 0. It stands before the test for a missing
    // command so that "kalve-dda --help" is a success.
    p.process(app);   // --help, --help-all

    // A run with no command at all gets only the help; an unknown name is reported above it. Both
    // go to standard error, which keeps standard output empty on a usage error.
    if (!cmd) {
        if (!nome.isEmpty())
            std::fprintf(stderr, "%s\n\n", qPrintable(QCoreApplication::translate("kalve-dda", "Comando desconhecido: %1").arg(nome)));
        std::fprintf(stderr, "%s", qPrintable(p.helpText()));
        return 2;
    }
    const QStringList posicionais = p.positionalArguments();
    // The count includes the command's name: "import a.ret" has 2 and is accepted, "import a.ret
    // b.ret" has 3 and is refused naming b.ret, and "list x" has 2 where only 1 is allowed.
    if (posicionais.size() > (nomeCmd == QLatin1String("import") || comTitulo || comBanco ? 2 : 1)) {
        std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Argumento a mais: %1").arg(posicionais.last())));
        return 2;
    }

    // Returns before any database address is worked out. Status 1 reports lines whose kind was not
    // recognised; a line of a known kind that is merely invalid shows in the output and leaves the
    // status at 0.
    if (nomeCmd == QLatin1String("check")) {
        const ResultadoVerificacao r = verificaLinhas(stdin, stdout);
        if (r.tiposDesconhecidos > 0) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("kalve-dda", "%1 linha(s) sem tipo conhecido (escritas como invalid).").arg(r.tiposDesconhecidos)));
            return 1;
        }
        return 0;
    }

    Opcoes o;
    // An address given on the command line replaces the default as it stands; its form is not
    // examined here beyond the prefix test that follows.
    o.endereco = marcada("database") ? p.value(QStringLiteral("database")) : QStringLiteral("sqlite:") + pastaPadrao();
    // The prefix "sqlite:" has 7 characters, so "sqlite:/srv/dda" gives the folder /srv/dda.
    // Another kind of address names no folder, and the default one is used.
    o.pastaDados = o.endereco.startsWith(QLatin1String("sqlite:")) ? o.endereco.mid(7) : pastaPadrao();
    o.seVazio = marcada("se-vazio");
    o.sobrepor = marcada("sobrepor");
    o.desfaz = marcada("desfaz");
    o.mesmoAssim = marcada("mesmo-assim");
    o.json = marcada("json");
    // An empty name, as in "--pdf=", is refused here, and so is the pair with --json, so that
    // executa receives at most one of the two forms of output.
    if (marcada("pdf")) {
        o.pdf = p.value(QStringLiteral("pdf"));
        if (o.pdf.isEmpty() || o.json) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "--pdf pede um arquivo e não vale com --json.")));
            return 2;
        }
    }
    if (nomeCmd == QLatin1String("import")) {
        // A single positional argument is the command's name alone, so index 1 exists only past
        // this test.
        if (posicionais.size() < 2) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Informe o arquivo: kalve-dda import ARQUIVO --empresa N")));
            return 2;
        }
        o.arquivo = posicionais.at(1);
    }
    if (comTitulo) {
        if (posicionais.size() < 2) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Informe a chave: kalve-dda %1 CHAVE").arg(nomeCmd)));
            return 2;
        }
        bool ok = false;
        // The whole text has to be a decimal number within 64 bits: "812" passes, while "812a", an
        // empty text or a number too large sets ok to false.
        o.chave = posicionais.at(1).trimmed().toLongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Chave inválida: %1").arg(posicionais.at(1))));
            return 2;
        }
    }
    if (comBanco) {
        if (posicionais.size() < 2) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Informe o banco: kalve-dda config-boleto BANCO")));
            return 2;
        }
        bool ok = false;
        o.banco = posicionais.at(1).trimmed().toLongLong(&ok);
        // Zero passes; only negative numbers and text that is not a number are refused.
        if (!ok || o.banco < 0) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Banco inválido: %1").arg(posicionais.at(1))));
            return 2;
        }
        if (marcada("copiar-para")) {
            o.copiarPara = p.value(QStringLiteral("copiar-para")).trimmed().toLongLong(&ok);
            // The refusal of negative numbers matters here because -1 in copiarPara means that no
            // copy was asked for: "--copiar-para -1" would otherwise pass for a request to list.
            if (!ok || o.copiarPara < 0) {
                std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Banco inválido em --copiar-para: %1").arg(p.value(QStringLiteral("copiar-para")))));
                return 2;
            }
        } else if (marcada("tipo") || marcada("sobrepor")) {
            // Without a destination there is no copy for these options to act on, so they are
            // refused instead of being silently ignored.
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "--tipo e --sobrepor valem só com --copiar-para.")));
            return 2;
        }
        // Both flags start as true and each choice switches off the other one: "barra" leaves
        // barra true and linha false, and "ambos" changes nothing. The words are compared exactly,
        // so "Barra" is an error.
        if (marcada("tipo")) {
            const QString tipo = p.value(QStringLiteral("tipo")).trimmed();
            if (tipo == QLatin1String("barra")) {
                o.linha = false;
            } else if (tipo == QLatin1String("linha")) {
                o.barra = false;
            } else if (tipo != QLatin1String("ambos")) {
                std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Tipo inválido em --tipo: \"%1\" (use barra, linha ou ambos).").arg(tipo)));
                return 2;
            }
        }
    }
    if (marcada("empresa")) {
        bool ok = false;
        o.empresa = p.value(QStringLiteral("empresa")).toLongLong(&ok);
        // Zero is a valid answer meaning all companies, so only negative numbers and text that is
        // not a number stop the run.
        if (!ok || o.empresa < 0) {
            std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Empresa inválida: %1").arg(p.value(QStringLiteral("empresa")))));
            return 2;
        }
    } else if (comEmpresa) {
        // Zero is also the field's default, so without this test a forgotten option would act on
        // all companies.
        std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Informe a empresa: --empresa N (0: todas).")));
        return 2;
    }
    if (comPeriodo) {
        // Each pair joins an option's name to the field it fills, so both dates share the same
        // conversion and error. Inside the loop opcao is that name and hides the lambda above.
        for (const auto &[opcao, destino] : {std::pair{QStringLiteral("de"), &o.de}, std::pair{QStringLiteral("ate"), &o.ate}}) {
            // An option that was not given yields an empty text, which fails the date test below;
            // this is what makes both dates compulsory.
            const QString texto = p.value(opcao);
            *destino = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            // A day that does not exist fails as well as a wrong format: "31/02/2026" and
            // "2026-10-19" are both refused.
            if (!destino->isValid()) {
                std::fprintf(stderr, "%s\n",
                             qPrintable(QCoreApplication::translate("kalve-dda", "Data inválida em --%1: \"%2\" (use DD/MM/AAAA).").arg(opcao, texto)));
                return 2;
            }
        }
    }

    // Exceptions derived from std::exception that leave executa become a message and status 2,
    // which keeps errors apart from the refusals that executa returns as 1.
    try {
        return executa(nomeCmd, o);
    } catch (const std::exception &e) {
        // The message bytes are read as UTF-8, and qPrintable then converts the text to the local
        // encoding for the terminal.
        std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("kalve-dda", "Erro: %1").arg(QString::fromUtf8(e.what()))));
        // what the driver said, when the message is worded for the user (the server went away)
        if (const auto *k = dynamic_cast<const Exception *>(&e); k && !k->detalhes().isEmpty())
            std::fprintf(stderr, "  %s\n", qPrintable(k->detalhes()));
        return 2;
    }
}
