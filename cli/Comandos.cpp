/*
 * Runs one command of the command-line program against the database. executa opens the connection
 * and hands it, chosen by the command's name, to one function whose return value is the exit
 * status: 0 for done, 1 for a refusal, 2 for a name it does not know. Results go to standard
 * output as text or, where the command offers it, as one JSON document, while questions and
 * refusals go to standard error. Commands that may be asked something install a MensagensTerminal
 * before they create the list, so that shared library code gets its answers from the options. A
 * database not yet created ends most commands with an exception from exigeBanco.
 */
#include "Comandos.h"

#include "banks/nucleo/ConfigBoleto.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/ListaDDA.h"
#include "dda/nucleo/RetornoDemo.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "payables/nucleo/ModalidadesTitulo.h"
#include "payables/nucleo/HistoricoPagamento.h"
#include "payables/nucleo/CustoTituloPagar.h"
#include "payables/nucleo/U_Titulo_Pagar.h"
#include "server/KalveServer.h"
#include "shared/FormatoExibicao.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>
#include <functional>
#include <optional>

namespace kalve::cli {

namespace {

// The stream is built on first use and shared by all callers, so there is one buffer for all text.
// Text stays in it until a flush or until the static is destroyed at exit; escreveJson writes to
// stdout beside this stream, so text still held here would come out after the JSON.
QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

// Its buffer is separate from the one of saida, so the order in which the two reach a terminal
// depends on the flushes. Notices sent here leave a piped result readable by a program.
QTextStream &erroPadrao()
{
    static QTextStream s(stderr);
    return s;
}

// ---------------------------------------------------------------- typed JSON

// What a program reads, not what the window shows: amounts as exact decimal text with a dot (a
// JSON number would go through binary floating point), ISO 8601 dates, numeric columns as
// numbers. A code kept as text (CNPJ, agency, "01") stays text, leading zeros and all.
QString dataIso(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// The quotes make the T literal text in the pattern. Neither fractions of a second nor a zone
// offset is written, so a reader gets a plain local time to the second.
QString dataHoraIso(const QDateTime &d) { return d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")); }

// Turns one field into a JSON value according to the type the field declares, not according to the
// column's name. The columns that need other treatment are dealt with by the callers: celulaJson
// for the list, titulo and historico for their amounts.
QJsonValue valorJson(const db::Campo &c)
{
    // Tested before the type, so that a null of whatever type becomes JSON null and can't be
    // mistaken for a 0 or an empty text.
    if (c.IsNull())
        return QJsonValue::Null;
    switch (c.DataType) {
    case db::TipoCampo::Inteiro: return c.AsInteger();
    case db::TipoCampo::Decimal:
    case db::TipoCampo::Real: return c.AsDecimal().toString();
    case db::TipoCampo::Data: return dataIso(c.AsDate());
    case db::TipoCampo::DataHora: return dataHoraIso(c.AsDateTime());
    case db::TipoCampo::Booleano: return c.Value().toBool();
    // JSON has no type for raw bytes, so they travel as base64, which is plain ASCII and therefore
    // fits fromLatin1.
    case db::TipoCampo::Blob: return QString::fromLatin1(c.AsBytes().toBase64());
    default: return c.AsString();
    }
}

// The current row, keyed by column.
QJsonObject linhaJson(db::Query &q)
{
    // Upper-case keys make the result independent of the case in which the database reports column
    // names; historico relies on this when it replaces amounts by key. Two columns with the same
    // name would share one key, and the later one would stay. The query must stand on a row.
    QJsonObject r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName.toUpper(), valorJson(q.Fields(i)));
    return r;
}

// Columns the list's statement already turns into display text; the value they stand for.
struct TextoTipado {
    // Compared letter by letter, case included, with the name in the list's column table.
    const char *campo;
    // A QDateTime::fromString pattern that must match the whole text, as the statement writes it.
    const char *formato;
};
// An entry here has two effects: tipoJson announces the column as datahora and celulaJson converts
// its text to ISO form. With this pattern a text ending in 14:30 comes out ending in T14:30:00.
const TextoTipado kTextosTipados[] = {{"DATA", "dd/MM/yyyy HH:mm"}};   // the PAGFOR file's date and time

// Returns a pointer into the static table, valid for the whole run, or null for a column without
// an entry, which callers take as the signal to treat it by its declared type.
const TextoTipado *textoTipado(const QString &campo)
{
    for (const TextoTipado &t : kTextosTipados)
        if (campo == QLatin1String(t.campo))
            return &t;
    return nullptr;
}

// Writes the UTF-8 bytes of toJson directly with stdio, so no text stream's encoding or buffer
// comes between them and the output. The flush at the end makes the document complete before the
// command returns.
void escreveJson(const QJsonObject &raiz, QJsonDocument::JsonFormat formato)
{
    const QByteArray json = QJsonDocument(raiz).toJson(formato);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    // Indented output from toJson already ends in a newline and Compact output does not, so one is
    // added for Compact alone and both forms end with a single newline.
    if (formato == QJsonDocument::Compact)
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Messages go to standard error; a question is answered by the command line (import and the copy
// of config-boleto: --sobrepor; link and confirm: yes, the command is the user's answer).
class MensagensTerminal : public Mensagens {
public:
    // The answer is fixed here for the object's whole life: each question put to it gets the same
    // reply, so a command that needs a yes for one thing gives it for the others too.
    explicit MensagensTerminal(bool sim) : m_sim(sim) {}
    // Writes the text and returns at once, without reading any input. A message with just an Ok
    // button ends its line and returns Ok; every other button set is treated as a question and
    // gets Sim or Nao, so a caller never receives a cancel from here. The message type is ignored,
    // so errors and notices look alike.
    Resposta mostra(TipoMensagem, const QString &texto, Botoes botoes) override
    {
        erroPadrao() << texto;
        if (botoes == Botoes::Ok) {
            erroPadrao() << "\n";
            erroPadrao().flush();
            return Resposta::Ok;
        }
        // the answer the command line gave, so that a log reads as the dialog would have gone
        erroPadrao() << (texto.endsWith(QLatin1Char(' ')) ? "" : " ") << "["
                     << (m_sim ? QCoreApplication::translate("kalve-dda", "Sim") : QCoreApplication::translate("kalve-dda", "Não"))
                     << "]\n";
        erroPadrao().flush();
        return m_sim ? Resposta::Sim : Resposta::Nao;
    }
    // Goes through mostra with the Ok button, which ends and flushes the line before the details
    // follow, indented by two spaces. The yes or no answer plays no part here.
    void erroComDetalhes(const QString &texto, const QString &detalhes) override
    {
        mostra(TipoMensagem::Erro, texto, Botoes::Ok);
        if (!detalhes.isEmpty()) {
            erroPadrao() << "  " << detalhes << "\n";
            erroPadrao().flush();
        }
    }
    // There is no file dialog on a terminal. The empty optional stands for no file chosen; the
    // commands take their paths from the options instead.
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }

private:
    // True answers questions with Sim, false with Nao.
    bool m_sim;
};

// Reads a single value: the first column of the first row. Without a row it gives an invalid
// QVariant, which converts to 0 as a number. The query is local, so the value is taken out before
// the query closes.
QVariant valor(db::Connection &c, const QString &sql)
{
    db::Query q(c);
    q.setText(sql);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Stops a command that needs the tables before it touches them. It throws rather than returning a
// status, and the callers run it outside their EAbort handlers, so the exception leaves executa
// instead of turning into exit status 1 here.
void exigeBanco(db::Connection &c)
{
    if (!server::bancoCriado(c))
        throw Exception(QCoreApplication::translate("kalve-dda", "O banco não está criado (use init ou seed-demo)."));
}

// A statement that returns no row counts as 0, since an invalid QVariant converts to 0.
qint64 contagem(db::Connection &c, const QString &sql) { return valor(c, sql).toLongLong(); }

// Runs all the queries first and chooses the output form afterwards, so text and JSON are fed from
// the same figures. It doesn't check that the database exists; executa does so before calling it.
int resumo(db::Connection &c, const Opcoes &op)
{
    db::Query emp(c);
    emp.setText(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, FORMATA_CNPJ(CGC) CNPJ FROM KALVE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    emp.Open();
    const qint64 fornecedores = contagem(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR"));
    const qint64 abertos = contagem(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    const qint64 liquidados = contagem(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL"));
    // The database computes each title's open amount for the server's date, so the total can
    // change from one day to the next without any title being edited.
    db::Query soma(c);
    soma.setText(QStringLiteral("SELECT SUM(VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR())) TOTAL "
                                "FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    soma.Open();
    // Rounded once, after the sum. Three titles of 0.004 add up to 0.012 and give 0.01, whereas
    // rounding each one first would give 0.00.
    const Decimal totalAberto = soma.Fields(0).AsDecimal().arredondado(2);
    db::Query par(c);
    par.setText(QStringLiteral("SELECT TIPO_BANCO, LAYOUT, UTILIZA_SIMILARIDADE, MARGEM_VALOR, OCORRENCIA_DESCONTO, "
                               "OCORRENCIA_ACRESCIMO FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA"));
    par.Open();
    const qint64 importacoes = contagem(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA"));
    const qint64 boletos = contagem(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM"));

    if (op.json) {
        QJsonArray empresas;
        for (emp.First(); !emp.Eof(); emp.Next())
            empresas.append(linhaJson(emp));
        // Just the first parameter row is reported. With no row the key is still present, with
        // null as its value, so a reader can tell missing parameters from empty ones.
        par.First();
        const QJsonValue parametros = par.IsEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(linhaJson(par));
        escreveJson(QJsonObject{{QStringLiteral("banco"), db::nomeBackend(c.backend())},
                                {QStringLiteral("versao_esquema"), server::versaoEsquema(c)},
                                {QStringLiteral("empresas"), empresas},
                                {QStringLiteral("fornecedores"), fornecedores},
                                {QStringLiteral("titulos_abertos"), abertos},
                                {QStringLiteral("valor_aberto_hoje"), totalAberto.toString(2)},
                                {QStringLiteral("titulos_liquidados"), liquidados},
                                {QStringLiteral("parametros_dda"), parametros},
                                {QStringLiteral("importacoes"), importacoes},
                                {QStringLiteral("boletos"), boletos}},
                    QJsonDocument::Indented);
        return 0;
    }

    QTextStream &o = saida();
    o << QCoreApplication::translate("kalve-dda", "Banco de dados: %1").arg(db::nomeBackend(c.backend())) << "\n";
    o << QCoreApplication::translate("kalve-dda", "Versão do esquema: %1").arg(server::versaoEsquema(c)) << "\n\n";
    o << QCoreApplication::translate("kalve-dda", "Empresas (%1):").arg(emp.RecordCount()) << "\n";
    // The CNPJ and the name go in through one arg call, which fills both places at once; with
    // separate calls a percent sign and digit inside the first text could be taken for the next
    // place marker.
    for (emp.First(); !emp.Eof(); emp.Next())
        o << QStringLiteral("  %1  %2  %3\n")
                 .arg(emp.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().rightJustified(3))
                 .arg(emp.FieldByName(QStringLiteral("CNPJ")).AsString(),
                      emp.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    o << "\n" << QCoreApplication::translate("kalve-dda", "Fornecedores: %1").arg(fornecedores) << "\n";
    o << QCoreApplication::translate("kalve-dda", "Títulos a pagar em aberto: %1 (R$ %2 em aberto hoje)")
             .arg(QString::number(abertos), formataNumero(totalAberto, FormatoValorListaDDA))
      << "\n";
    o << QCoreApplication::translate("kalve-dda", "Títulos a pagar liquidados: %1").arg(liquidados) << "\n";

    o << "\n" << QCoreApplication::translate("kalve-dda", "Parâmetros DDA:");
    if (par.IsEmpty()) {
        o << " " << QCoreApplication::translate("kalve-dda", "nenhum") << "\n";
    } else {
        // The two codes tested below get a name and number beside them; any other code is printed
        // alone.
        const QString tipo = par.FieldByName(QStringLiteral("TIPO_BANCO")).AsString();
        o << "\n  " << QCoreApplication::translate("kalve-dda", "Banco: %1").arg(tipo)
          << (tipo == QLatin1String("BR") ? " (Bradesco, 237)" : tipo == QLatin1String("SA") ? " (Santander, 33)" : "")
          << "\n  " << QCoreApplication::translate("kalve-dda", "Layout: %1").arg(par.FieldByName(QStringLiteral("LAYOUT")).AsString()) << "\n  "
          << QCoreApplication::translate("kalve-dda", "Similaridade: %1, margem %2 %")
                 .arg(par.FieldByName(QStringLiteral("UTILIZA_SIMILARIDADE")).AsInteger() == 1 ? QCoreApplication::translate("kalve-dda", "sim") : QCoreApplication::translate("kalve-dda", "não"),
                      par.FieldByName(QStringLiteral("MARGEM_VALOR")).AsDecimal().toString(-1, QLatin1Char(',')))
          << "\n  "
          << QCoreApplication::translate("kalve-dda", "Ocorrências: desconto %1, acréscimo %2")
                 .arg(par.FieldByName(QStringLiteral("OCORRENCIA_DESCONTO")).AsString(),
                      par.FieldByName(QStringLiteral("OCORRENCIA_ACRESCIMO")).AsString())
          << "\n";
    }
    o << "\n"
      << QCoreApplication::translate("kalve-dda", "Importações DDA: %1 arquivo(s), %2 boleto(s)").arg(importacoes).arg(boletos)
      << "\n";
    o.flush();
    return 0;
}

// Does the import the window offers, without the window: the list examines the file and names the
// importer, and that importer then does the work with the same connection and messages. The status
// is 0 after an import and 1 after a refusal.
int importa(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    // Questions raised during the import are answered yes just when the command line allowed
    // overwriting; without that option the answer is no.
    MensagensTerminal mensagens(o.sobrepor);
    // Declared after the object it points to, so it is destroyed before it, and before the list,
    // so that the list's own questions already find the terminal's messages.
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA lista(conn);
    lista.abre();
    lista.setEmpresaEscolhida(o.empresa);   // --empresa is the window's chosen company
    try {
        // Checks and choice of importer happen here, before any importer runs. A refusal arrives
        // either as EAbort, caught below, or as Nenhum; both end with status 1 and no result on
        // standard output.
        const DespachoImportacao d = lista.preparaImportacao(o.arquivo);
        dda::ContextoImportacaoDDA ctx{o.arquivo, o.empresa, conn, mensagens, {}};
        dda::ResultadoImportacaoDDA r;
        switch (d.importador) {
        case ImportadorDDA::BradescoCNAB500: r = dda::ImportaBradescoCNAB500(ctx); break;
        case ImportadorDDA::BradescoCNAB240: r = dda::ImportaBradescoCNAB240(ctx); break;
        case ImportadorDDA::SantanderCNAB240: r = dda::ImportaSantanderCNAB240(ctx); break;
        case ImportadorDDA::Nenhum: return 1;
        }
        if (o.json) {
            // Compact form, so the result of an import is a single line that a script can read as
            // one record.
            escreveJson(QJsonObject{{QStringLiteral("importacao"), r.idImportacao},
                                    {QStringLiteral("gravados"), r.itensGravados},
                                    {QStringLiteral("vinculados"), r.itensVinculados}},
                        QJsonDocument::Compact);
            return 0;
        }
        saida() << QCoreApplication::translate("kalve-dda", "Importação %1: %2 boleto(s) gravado(s), %3 vinculado(s) a títulos.")
                       .arg(r.idImportacao)
                       .arg(r.itensGravados)
                       .arg(r.itensVinculados)
                << "\n";
        saida().flush();
        return 0;
    } catch (const EAbort &) {
        return 1;   // refused by a check, whose message was already written
    }
}

// A table of text columns on standard output: the captions, a dashed line, the rows and, when
// given, another dashed line and the footer; each column as wide as its widest cell, numbers to
// the right.
void escreveColunas(const QStringList &cabecalho, const std::vector<QStringList> &linhas, const std::vector<bool> &direita,
                    const QStringList *rodape = nullptr)
{
    // The captions decide how many columns there are. Each row, the footer and direita are read by
    // index up to this count, so each must have at least that many entries; entries beyond it are
    // not printed.
    const size_t n = size_t(cabecalho.size());
    std::vector<qsizetype> larguras(n, 0);
    for (size_t i = 0; i < n; ++i) {
        larguras[i] = cabecalho.at(qsizetype(i)).size();
        if (rodape)
            larguras[i] = std::max(larguras[i], rodape->at(qsizetype(i)).size());
    }
    // The widest text of a column sets its width. With the caption Valor and the cells 1,00 and
    // 1.234,56 the width is 8, so a right-aligned caption gets three spaces before it. Widths
    // count QString characters, not bytes.
    for (const QStringList &l : linhas)
        for (size_t i = 0; i < n; ++i)
            larguras[i] = std::max(larguras[i], l.at(qsizetype(i)).size());

    QTextStream &o = saida();
    // Formats one line from cells already turned into text: two spaces between columns and each
    // cell padded to its column's width. Captions, dashes, rows and footer all pass through here,
    // which keeps them aligned.
    const auto escreve = [&](const QStringList &l) {
        QString linha;
        for (size_t i = 0; i < n; ++i) {
            if (i)
                linha += QStringLiteral("  ");
            const QString &t = l.at(qsizetype(i));
            linha += direita[i] ? t.rightJustified(larguras[i]) : t.leftJustified(larguras[i]);
        }
        // Padding of a left-aligned last column, or of empty cells at the end, would leave spaces
        // at the end of the line; they are cut off.
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        o << linha << "\n";
    };
    escreve(cabecalho);
    QStringList traco;
    // A column whose caption and cells are all empty has width 0 and gets no dashes, but the
    // two-space gap after it remains. That is how the mark column of historico looks when no
    // movement is a reversal.
    for (size_t i = 0; i < n; ++i)
        traco << QString(larguras[i], QLatin1Char('-'));
    escreve(traco);
    for (const QStringList &l : linhas)
        escreve(l);
    if (rodape) {
        escreve(traco);
        escreve(*rodape);
    }
    // Flushes the shared stream, including whatever the caller had written to it before the table.
    o.flush();
}

// ---------------------------------------------------------------- the list

struct ColunaSaida {
    // Borrowed from the column table, which gives the name, caption, band and the flag for summed
    // columns.
    const ColunaListaDDA *def;
    // Borrowed from the query, and it follows the query's current row: moving the query changes
    // what texto and celulaJson return for the same ColunaSaida. It must not be used once the
    // query is gone.
    db::Campo *campo;
};

// Singles out the check box column, which texto, tipoJson and celulaJson each treat before looking
// at nulls or the declared type.
bool atualizado(const ColunaSaida &c) { return QLatin1String(c.def->campo) == QLatin1String("ATUALIZADO"); }

// Captions are translated in the window's own context, so they read as they do in its grid. A
// column without a caption gives an empty text, except the check box column, which is called OK so
// that it has a heading here.
QString legenda(const ColunaListaDDA &c)
{
    if (!*c.legenda)
        return QString::fromLatin1(c.campo) == QLatin1String("ATUALIZADO") ? QStringLiteral("OK") : QString();
    return QCoreApplication::translate("TF_IntegracaoDDA", c.legenda);
}

// The cell as the window's grid shows it; the check box as [x] / [ ].
QString texto(const ColunaSaida &c)
{
    // Comes before the test for null, so this column shows a box on every row, whether or not it
    // has a value.
    if (atualizado(c))
        return c.campo->AsInteger() == 1 ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    if (c.campo->IsNull())
        return QString();
    // Summed columns share one amount format, the same one the footer uses; the others keep the
    // display format of their field.
    return formataValor(c.campo->Value(), c.campo->DataType, c.def->soma ? FormatoValorListaDDA : c.campo->DisplayFormat);
}

// Numbers go to the right by their declared type. A summed column does so whatever type the
// database reports for it, so that it lines up with its total.
bool alinhaADireita(const ColunaSaida &c)
{
    const db::TipoCampo t = c.campo->DataType;
    return c.def->soma || t == db::TipoCampo::Inteiro || t == db::TipoCampo::Decimal || t == db::TipoCampo::Real;
}

// Pairs the window's column definitions with the fields of the query. The order is that of the
// definitions, not that of the statement. The result points into the query, so it is good while
// that query stays open with the same fields.
std::vector<ColunaSaida> colunasDaLista(db::Query &q, bool comOcultas)
{
    std::vector<ColunaSaida> colunas;
    for (const ColunaListaDDA &d : colunasListaDDA()) {
        // The item's key is left out of the table for people and included in the JSON, where a
        // program can use it to recognise a boleto.
        const bool oculta = QLatin1String(d.campo) == QLatin1String("ID_IMPORTACAO_DDA_ITEM");
        if (oculta && !comOcultas)
            continue;
        // A defined column the query does not return is skipped, so captions, cells and totals
        // still agree: they are all built from this one vector.
        if (db::Campo *c = q.FindField(QString::fromLatin1(d.campo)))
            colunas.push_back({&d, c});
    }
    return colunas;
}

// One pass over the rows builds the texts and the totals together; the widths need all the texts,
// so nothing is printed until escreveColunas has the whole table.
void escreveTabela(db::Query &q)
{
    const std::vector<ColunaSaida> colunas = colunasDaLista(q, false);
    const size_t n = colunas.size();
    std::vector<QStringList> linhas;
    // Runs parallel to colunas by index. Entries of columns that are not summed stay untouched and
    // are not read.
    std::vector<Decimal> somas(n);
    QStringList cabecalho;
    for (const ColunaSaida &c : colunas)
        cabecalho << legenda(*c.def);
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (size_t i = 0; i < n; ++i) {
            l << texto(colunas[i]);
            if (colunas[i].def->soma && !colunas[i].campo->IsNull())
                somas[i] += colunas[i].campo->AsDecimal();
        }
        linhas.push_back(std::move(l));
    }
    QStringList rodape;
    // The label with the row count belongs to column 0 alone. If column 0 were a summed one, its
    // total would take the place and the label would not appear.
    bool primeiro = true;
    for (size_t i = 0; i < n; ++i) {
        if (colunas[i].def->soma)
            rodape << formataNumero(somas[i], FormatoValorListaDDA);
        else
            rodape << (primeiro ? QCoreApplication::translate("kalve-dda", "Total (%1)").arg(linhas.size()) : QString());
        primeiro = false;
    }
    std::vector<bool> direita;
    for (const ColunaSaida &c : colunas)
        direita.push_back(alinhaADireita(c));
    escreveColunas(cabecalho, linhas, direita, &rodape);
}

// The kind a program reads in a column, named in the JSON's "colunas".
QString tipoJson(const ColunaSaida &c)
{
    // The tests follow the order of celulaJson: check box, summed amount, typed text, declared
    // type. The two functions must change together, or the type announced under colunas would no
    // longer match the values in linhas.
    if (atualizado(c))
        return QStringLiteral("booleano");   // the check box, an INTEGER 0/1 underneath
    if (c.def->soma)
        return QStringLiteral("valor");
    if (textoTipado(QString::fromLatin1(c.def->campo)))
        return QStringLiteral("datahora");
    switch (c.campo->DataType) {
    case db::TipoCampo::Inteiro: return QStringLiteral("inteiro");
    case db::TipoCampo::Decimal:
    case db::TipoCampo::Real: return QStringLiteral("decimal");
    case db::TipoCampo::Data: return QStringLiteral("data");
    case db::TipoCampo::DataHora: return QStringLiteral("datahora");
    case db::TipoCampo::Booleano: return QStringLiteral("booleano");
    default: return QStringLiteral("texto");
    }
}

// Gives the value for the type tipoJson announces: a true or false for the check box, a text with
// two decimals for an amount, an ISO text for a typed column, and for the rest what valorJson
// makes of the field.
QJsonValue celulaJson(const ColunaSaida &c)
{
    // Handled before the null test, so a reader finds a boolean on each row and never a null in
    // this column.
    if (atualizado(c))
        return c.campo->AsInteger() == 1;
    if (c.campo->IsNull())
        return QJsonValue::Null;
    // Amounts in cents whatever the column's type: on SQLite a computed one (the open amount)
    // comes back as a binary REAL.
    if (c.def->soma)
        return c.campo->AsDecimal().toString(2);
    if (const TextoTipado *t = textoTipado(QString::fromLatin1(c.def->campo))) {
        // A text that does not fit the pattern is handed over as it stands, so nothing from the
        // database is lost; a reader of such a column should be ready for a value that is not ISO.
        const QDateTime d = QDateTime::fromString(c.campo->AsString(), QLatin1String(t->formato));
        return d.isValid() ? QJsonValue(dataHoraIso(d)) : QJsonValue(c.campo->AsString());
    }
    return valorJson(*c.campo);
}

// Writes a self-describing document: the search that was made, the columns with caption, band and
// type, the rows keyed by column name, and the totals keyed the same way.
void escreveListaJson(db::Query &q, const Opcoes &op)
{
    // Asks for the hidden key column as well, unlike the text table.
    const std::vector<ColunaSaida> colunas = colunasDaLista(q, true);
    QJsonArray defs;
    for (const ColunaSaida &c : colunas)
        defs.append(QJsonObject{{QStringLiteral("campo"), QLatin1String(c.def->campo)},
                                {QStringLiteral("legenda"), legenda(*c.def)},
                                {QStringLiteral("banda"), QCoreApplication::translate("TF_IntegracaoDDA", BandasListaDDA[c.def->banda])},
                                {QStringLiteral("tipo"), tipoJson(c)}});
    QJsonArray linhas;
    // Each amount is rounded to cents before it is added, so a total equals the sum of the cells a
    // program reads. Two amounts of 1.004 are written as 1.00 each and total 2.00; added unrounded
    // they would make 2.008 and be written as 2.01.
    std::vector<Decimal> somas(colunas.size());
    for (q.First(); !q.Eof(); q.Next()) {
        QJsonObject l;
        for (size_t i = 0; i < colunas.size(); ++i) {
            const ColunaSaida &c = colunas[i];
            l.insert(QLatin1String(c.def->campo), celulaJson(c));
            if (c.def->soma && !c.campo->IsNull())
                somas[i] += c.campo->AsDecimal().arredondado(2);
        }
        linhas.append(l);
    }
    // Has an entry for each summed column present, also when there are no rows.
    QJsonObject totais;
    for (size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].def->soma)
            totais.insert(QLatin1String(colunas[i].def->campo), somas[i].toString(2));
    escreveJson(QJsonObject{{QStringLiteral("empresa"), op.empresa},
                            {QStringLiteral("de"), dataIso(op.de)},
                            {QStringLiteral("ate"), dataIso(op.ate)},
                            {QStringLiteral("colunas"), defs},
                            {QStringLiteral("linhas"), linhas},
                            {QStringLiteral("totais"), totais}},
                QJsonDocument::Indented);
}

// Searches the company's list for the period and prints it. The query must be opened and then
// searched before it is read, as both writers just walk through the rows Localiza left in it.
int lista(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    // No option of this command stands for a yes, so any question on the way is answered no.
    MensagensTerminal mensagens(false);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA l(conn);
    l.abre();
    l.Localiza(o.empresa, o.de, o.ate);
    if (o.json)
        escreveListaJson(l.Q_IntegracaoDDA, o);
    else
        escreveTabela(l.Q_IntegracaoDDA);
    return 0;
}

// Counts the rows whose link key is empty, that is, the boletos without a title. It walks the
// whole query and leaves it at the end, so whoever reads rows afterwards has to go back to the
// first one.
qint64 pendentes(db::Query &q)
{
    qint64 n = 0;
    // Looked up once before the loop: the field object shows the value of whichever row the query
    // is on.
    db::Campo &chave = q.FieldByName(QStringLiteral("CHAVE_TIT"));
    for (q.First(); !q.Eof(); q.Next())
        n += chaveVazia(chave);
    return n;
}

// The boletos left out because their hand-over may pay the title twice, one line each on standard
// error; exit status 1 when there were any.
int omitidosPorDuplicidade(const ListaIntegracaoDDA &l, const QString &prefixo)
{
    // The prefix is the command's own wording, so linking and confirming share this routine. The
    // omissions belong to the list object, so they are read after the action and before that
    // object goes away.
    for (const ListaIntegracaoDDA::Omitido &o : l.omitidosPorDuplicidade())
        erroPadrao() << prefixo << LinhaPagamentoEmDobro(o.entrega, o.motivos) << "\n";
    erroPadrao().flush();
    return l.omitidosPorDuplicidade().isEmpty() ? 0 : 1;
}

// The list of the period, searched, with the terminal's messages answering Yes; a refusal that
// the library showed and gave up on is exit status 1.
int naLista(db::Connection &conn, const Opcoes &o, const QString &prefixoOmitidos,
            const std::function<int(ListaIntegracaoDDA &)> &acao)
{
    // Frame shared by linking and confirming: it prepares the messages and the list, runs the
    // search, calls the action and settles the exit status. The action therefore starts with a
    // searched list and just returns its own status.
    exigeBanco(conn);
    MensagensTerminal mensagens(true);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA l(conn);
    l.abre();
    // Has to be set before the action runs. The normal course leaves out a boleto that may pay a
    // title twice and reports it afterwards; the option for doing it all the same accepts it.
    l.setDuplicidade(o.mesmoAssim ? ListaIntegracaoDDA::Duplicidade::Aceitar : ListaIntegracaoDDA::Duplicidade::Omitir);
    try {
        l.Localiza(o.empresa, o.de, o.ate);
        const int r = acao(l);
        // A failure of the action keeps its own status. After a success the omitted boletos
        // decide, so a command can print its result and still end with 1 because something was
        // left out.
        return r == 0 ? omitidosPorDuplicidade(l, prefixoOmitidos) : r;
    } catch (const EAbort &) {
        return 1;
    }
}

int vincula(db::Connection &conn, const Opcoes &o)
{
    return naLista(conn, o, QCoreApplication::translate("kalve-dda", "Não vinculado: "), [&](ListaIntegracaoDDA &l) {
        // The number linked is the difference between the pending rows before and after: with 12
        // before and 5 after, 7 were linked and 5 remain. A list without rows counts as 0 and its
        // query is not walked.
        const qint64 antes = l.temLinhas() ? pendentes(l.Q_IntegracaoDDA) : 0;
        l.btnVincularClick();
        const qint64 depois = l.temLinhas() ? pendentes(l.Q_IntegracaoDDA) : 0;
        if (o.json) {
            escreveJson(QJsonObject{{QStringLiteral("vinculados"), antes - depois}, {QStringLiteral("pendentes"), depois}},
                        QJsonDocument::Compact);
            return 0;
        }
        saida() << QCoreApplication::translate("kalve-dda", "%1 boleto(s) vinculado(s); %2 continuam pendentes.").arg(antes - depois).arg(depois) << "\n";
        saida().flush();
        return 0;
    });
}

// The boletos of the list linked to a title, and how many of them are ticked. A title with
// several modality records gives its boleto one row per record: boletos are counted once.
struct Confirmacoes {
    // Both grow in the same step and confirmados by at most one each time, so it can't exceed
    // vinculados and the difference reported as unconfirmed can't be negative.
    qint64 vinculados = 0, confirmados = 0;
};

// Goes through the list once and counts boletos, not rows. Like pendentes, it leaves the query at
// its end.
Confirmacoes confirmacoes(db::Query &q)
{
    Confirmacoes r;
    // With no open query there is nothing to walk, and both counts stay 0.
    if (!q.Active())
        return r;
    db::Campo &item = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"));
    db::Campo &chave = q.FieldByName(QStringLiteral("CHAVE_TIT"));
    db::Campo &marcado = q.FieldByName(QStringLiteral("ATUALIZADO"));
    // Item keys already counted. A boleto that fills three rows adds one to vinculados, and its
    // tick is taken from the first of those rows; the other two are skipped.
    QSet<qint64> vistos;
    for (q.First(); !q.Eof(); q.Next()) {
        if (chaveVazia(chave) || vistos.contains(item.AsInteger()))
            continue;
        vistos.insert(item.AsInteger());
        ++r.vinculados;
        r.confirmados += marcado.AsInteger() == 1;
    }
    return r;
}

int confirma(db::Connection &conn, const Opcoes &o)
{
    return naLista(conn, o, QCoreApplication::translate("kalve-dda", "Não confirmado: "), [&](ListaIntegracaoDDA &l) {
        // The number returned is about this run, while the counts taken next describe the state
        // after it. They answer different questions and need not be equal, for instance when some
        // boletos were already confirmed.
        const int alterados = l.confirmaVinculados(o.desfaz);   // the list is read again as stored
        const Confirmacoes c = confirmacoes(l.Q_IntegracaoDDA);
        if (o.json) {
            escreveJson(QJsonObject{{QStringLiteral("desfaz"), o.desfaz},
                                    {QStringLiteral("alterados"), alterados},
                                    {QStringLiteral("vinculados"), c.vinculados},
                                    {QStringLiteral("confirmados"), c.confirmados},
                                    {QStringLiteral("nao_confirmados"), c.vinculados - c.confirmados}},
                        QJsonDocument::Compact);
            return 0;
        }
        const QString feito = o.desfaz ? QCoreApplication::translate("kalve-dda", "%1 confirmação(ões) desfeita(s)").arg(alterados)
                                       : QCoreApplication::translate("kalve-dda", "%1 boleto(s) confirmado(s)").arg(alterados);
        // All four values go in through one arg call, so the sentence built above is inserted as
        // it is and not searched for place markers.
        saida() << QCoreApplication::translate("kalve-dda", "%1; dos %2 vinculado(s), %3 confirmado(s) e %4 sem confirmação.")
                       .arg(feito, QString::number(c.vinculados), QString::number(c.confirmados),
                            QString::number(c.vinculados - c.confirmados))
                << "\n";
        saida().flush();
        return 0;
    });
}

// ---------------------------------------------------------------- one title

// The title's modality rows as its page lists them, and its portfolio amount as stored (the
// window recomputes and stores it; here nothing is written).
struct ModalidadesDoTitulo {
    // Columns copied to the JSON, with their names in lower case as keys. Each must exist in the
    // query of ModalidadesTitulo, where it is looked up by name.
    static constexpr const char *campos[] = {"ID_TITULO_PAGAR_MODALIDADE", "CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO",
                                             "DESCRICAO_MODALIDADE", "VALOR", "CODIGO_BANCO_FORNECEDOR",
                                             "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                             "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

    // Adds its keys to the object the caller is filling. The title query must stand on the title,
    // since both the modality rows and the portfolio amount are taken from it.
    static void emJson(db::Connection &conn, db::Query &titulo, QJsonObject &r)
    {
        ModalidadesTitulo m(titulo, conn);
        m.abre();
        QJsonArray linhas;
        db::Query &q = m.Q_Titulo_Modalidade;
        for (q.First(); !q.Eof(); q.Next()) {
            QJsonObject l;
            for (const char *nome : campos)
                l.insert(QString::fromLatin1(nome).toLower(), valorJson(q.FieldByName(QLatin1String(nome))));
            linhas.append(l);
        }
        r.insert(QStringLiteral("modalidades"), linhas);
        const db::Campo &carteira = titulo.FieldByName(QStringLiteral("VALOR_CARTEIRA"));
        // A missing amount stays null and is not written as 0.00, so a reader can tell one from
        // the other.
        r.insert(QStringLiteral("valor_carteira"),
                 carteira.IsNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(carteira.AsDecimal().toString(2)));
    }

    // Text counterpart of emJson, written to the caller's stream without a flush, so that it keeps
    // its place after the header lines.
    static void emTexto(db::Connection &conn, db::Query &titulo, QTextStream &out)
    {
        const db::Campo &carteira = titulo.FieldByName(QStringLiteral("VALOR_CARTEIRA"));
        out << "\n" << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Modalidade Pagamento") << "\n"
            << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Valor Carteira") << ": "
            << (carteira.IsNull() ? QString() : formataNumero(carteira.AsDecimal().arredondado(2), QStringLiteral(",0.00"))) << "\n";
        ModalidadesTitulo m(titulo, conn);
        m.abre();
        db::Query &q = m.Q_Titulo_Modalidade;
        // Trims each value, because the tests for an empty check digit below would fail on a digit
        // column holding just spaces.
        const auto t = [&q](const char *nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
        for (q.First(); !q.Eof(); q.Next()) {
            // The hyphen appears just when there is a digit: agency 1234 with digit 5 reads
            // 1234-5, and without a digit 1234. The account below follows the same rule.
            const QString agencia = t("DIGITO_AGENCIA_FORNECEDOR").isEmpty()
                                        ? t("CODIGO_AGENCIA_FORNECEDOR")
                                        : t("CODIGO_AGENCIA_FORNECEDOR") + QLatin1Char('-') + t("DIGITO_AGENCIA_FORNECEDOR");
            const QString conta = t("DIGITO_CONTA_FORNECEDOR").isEmpty()
                                      ? t("CONTA_CORRENTE_FORNECEDOR")
                                      : t("CONTA_CORRENTE_FORNECEDOR") + QLatin1Char('-') + t("DIGITO_CONTA_FORNECEDOR");
            // The description is padded and also cut at 40 characters, so a long one can't push
            // the amounts out of line. The other cells are padded but not cut.
            out << "  " << t("CODIGO_BANCO_MODALIDADE").rightJustified(3) << "  " << t("MODALIDADE_PAGAMENTO").leftJustified(3) << " "
                << t("DESCRICAO_MODALIDADE").leftJustified(40, QLatin1Char(' '), true) << " "
                << formataNumero(q.FieldByName(QStringLiteral("VALOR")).AsDecimal().arredondado(2), QStringLiteral(",0.00")).rightJustified(14)
                << "  " << t("CODIGO_BANCO_FORNECEDOR") << " " << agencia << " " << conta << "\n";
        }
        if (q.IsEmpty())
            out << "  " << QCoreApplication::translate("kalve-dda", "(nenhuma modalidade)") << "\n";
    }
};
// The title's cost allocation as the page "Distribuição Financeira" shows it: the title's value,
// what its lines distribute and what is left, and the lines. Read only: the lines an invoice title
// would take from its invoice are generated by the page, never here.
QJsonObject custoDoTitulo(db::Connection &conn, db::Query &titulo)
{
    // A plain VisaoCusto takes the place of the page. It is declared before custo so that it is
    // still there when custo is destroyed.
    VisaoCusto semJanela;
    CustoTituloPagar custo(titulo, conn, Mensagens::atual(), semJanela);
    // The lines must be opened before the query is walked and before the totals at the end are
    // asked for.
    custo.abreLinhas();
    QJsonArray linhas;
    db::Query &q = custo.Q_Custo_Titulo_Pagar;
    for (q.First(); !q.Eof(); q.Next()) {
        QJsonObject l;
        for (const char *nome : {"ID_CUSTO_TITULO_PAGAR", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO", "CODIGO_OBJETO_CUSTO",
                                 "DESCRICAO_OBJETO_CUSTO", "ORIGEM", "OBSERVACAO", "CODIGO_HISTORICO", "DESCRICAO_HISTORICO"})
            l.insert(QString::fromLatin1(nome).toLower(), valorJson(q.FieldByName(QLatin1String(nome))));
        // Kept out of the list of names above because it is written with exactly two decimals,
        // which valorJson does not promise.
        l.insert(QStringLiteral("valor"), q.FieldByName(QStringLiteral("VALOR")).AsDecimal().arredondado(2).toString(2));
        linhas.append(l);
    }
    return QJsonObject{{QStringLiteral("valor_titulo"), custo.valorTitulo().toString(2)},
                       {QStringLiteral("distribuido"), custo.distribuido().toString(2)},
                       {QStringLiteral("a_distribuir"), custo.aDistribuir().toString(2)},
                       {QStringLiteral("linhas"), linhas}};
}

// The same as a short block of text after the title's lines.
void escreveCusto(QTextStream &out, db::Connection &conn, db::Query &titulo)
{
    // Same set-up and order as in custoDoTitulo, but the amounts are formatted by the cost object
    // itself for reading.
    VisaoCusto semJanela;
    CustoTituloPagar custo(titulo, conn, Mensagens::atual(), semJanela);
    custo.abreLinhas();
    out << "\n" << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Distribuição Financeira") << "\n";
    const QList<QPair<QString, Decimal>> totais{
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Valor Título"), custo.valorTitulo()},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Distribuído"), custo.distribuido()},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "A Distribuir"), custo.aDistribuir()}};
    // Label and amount take 15 characters each: Distribuído with its colon has 12 and gets 3
    // spaces. A longer translated label is not cut, it just moves its amount to the right.
    for (const auto &[rotulo, valor] : totais)
        out << "  " << (rotulo + QLatin1Char(':')).leftJustified(15) << custo.formata(valor).rightJustified(15) << "\n";
    db::Query &q = custo.Q_Custo_Titulo_Pagar;
    for (q.First(); !q.Eof(); q.Next())
        out << "  " << custo.formata(q.FieldByName(QStringLiteral("VALOR")).AsDecimal()).rightJustified(15) << "  "
            << q.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).AsString() << "  "
            << q.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).AsString() << "\n";
}

// The title as the header of the title window shows it, read through the same title holder the
// DDA window opens: the same permission blocks decide, and nothing is ever posted.
int titulo(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    const QString naoIdentificado =
        QCoreApplication::translate("TF_IntegracaoDDA", "Título não identificado! Por favor, verifique!");
    // A key that is not positive is refused before any title is looked up, with the same message
    // as for a title that can't be opened.
    if (o.chave <= 0) {
        erroPadrao() << naoIdentificado << "\n";
        return 1;
    }
    TF_Titulo_Pagar lista(conn);
    if (!lista.abre(o.empresa, o.chave)) {
        erroPadrao() << naoIdentificado << "\n";
        return 1;
    }
    db::Query &t = lista.Q_TituloPagar;
    // The return type is written out because a lambda would otherwise deduce a plain value and
    // hand back a copy of the field instead of the field itself.
    const auto campo = [&t](const char *nome) -> db::Campo & { return t.FieldByName(QLatin1String(nome)); };
    const EstadoTitulo estado = EstadoDoTitulo(t);
    // Decides from the title's currency whether the day's rate is shown; both output forms below
    // follow this one answer.
    const bool comCotacao = MostraCotacaoDia(conn, campo("CODIGO_INDICE").Value());
    const QString origem = campo("ORIGEM").AsString().trimmed();

    if (o.json) {
        QJsonObject r;
        for (const char *nome : {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", "CODIGO_EMPRESA_LOCAL",
                                 "RAZAO_SOCIAL_LOCAL", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "CODIGO_FORNECEDOR",
                                 "RAZAO_SOCIAL_FORNECEDOR", "CGC_FORNECEDOR", "NUMERO_TITULO", "ORIGEM", "DATA_EMISSAO",
                                 "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "CODIGO_INDICE", "DESCRICAO_INDICE", "CIFRA",
                                 "SITUACAO_APROVACAO", "SITUACAO"})
            r.insert(QLatin1String(nome), valorJson(campo(nome)));
        // Amounts in cents whatever the column's type: on SQLite the computed ones are binary REALs.
        for (const char *nome : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"}) {
            const db::Campo &c = campo(nome);
            r.insert(QLatin1String(nome), c.IsNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(c.AsDecimal().toString(2)));
        }
        // The description is worked out from the trimmed code, while ORIGEM above is passed on as
        // the database has it.
        r.insert(QStringLiteral("DESCRICAO_ORIGEM"), DescricaoOrigem(origem));
        // The key is present in either case and holds null when the rate does not apply, so the
        // set of keys does not depend on the title's currency.
        r.insert(QStringLiteral("COTACAO_DIA"), comCotacao ? QJsonValue(campo("COTACAO_DIA").AsString()) : QJsonValue(QJsonValue::Null));
        r.insert(QStringLiteral("ESTADO"), estado.codigo());
        r.insert(QStringLiteral("AGUARDANDO_RETORNO"), estado.aguardandoRetorno);
        ModalidadesDoTitulo::emJson(conn, t, r);
        r.insert(QStringLiteral("custo"), custoDoTitulo(conn, t));
        escreveJson(r, QJsonDocument::Indented);
        return 0;
    }

    // Joins a code and its name with a hyphen, or gives the code alone when the name is empty, so
    // that no loose hyphen is left at the end.
    const auto codigoENome = [&](const char *codigo, const char *nome) {
        const QString n = campo(nome).AsString();
        return n.isEmpty() ? campo(codigo).AsString() : campo(codigo).AsString() + QStringLiteral(" - ") + n;
    };
    const auto data = [&](const char *nome) { return campo(nome).IsNull() ? QString() : campo(nome).AsDate().toString(QStringLiteral("dd/MM/yyyy")); };
    // The updated value of a foreign-currency title is in the national currency.
    const QVariant nacional = ValorConfiguracao(conn, QStringLiteral("MOEDA_NACIONAL"));
    // Foreign needs both sides to be known: without a configured national currency, or without a
    // currency on the title, the title is treated as national and a single symbol serves all
    // amounts.
    const bool estrangeira = !nacional.isNull() && !campo("CODIGO_INDICE").IsNull() &&
                             campo("CODIGO_INDICE").AsInteger() != nacional.toLongLong();
    const QString cifra = campo("CIFRA").AsString();
    // The symbol of the national currency is looked up just for a foreign title; otherwise the
    // title's own symbol is already the right one.
    const QString cifraNacional =
        estrangeira ? BuscaValor(conn, QStringLiteral("KALVE_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), nacional)
                          .toString()
                    : cifra;
    // Hides the namespace function of the same name within this function. A null amount gives an
    // empty text, and the symbol with its space is put in front just when there is one.
    const auto valor = [&](const char *nome, const QString &simbolo) {
        const db::Campo &c = campo(nome);
        if (c.IsNull())
            return QString();
        const QString v = formataNumero(c.AsDecimal().arredondado(2), QStringLiteral(",0.00"));
        return simbolo.isEmpty() ? v : simbolo + QLatin1Char(' ') + v;
    };
    QString situacao = estado.texto();
    if (estado.aguardandoRetorno)
        situacao += QStringLiteral(" (") + QCoreApplication::translate("kalve-dda", "aguardando o retorno do pagamento eletrônico") +
                    QLatin1Char(')');
    // The order here is the order on the screen. The updated value takes the national symbol,
    // while the value and the open value take that of the title.
    QList<QPair<QString, QString>> linhas{
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Chave"), campo("SEQUENCIAL_TITULO_PAGAR").AsString()},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Empresa"), codigoENome("CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Local"), codigoENome("CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Espécie"), codigoENome("CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Fornecedor"), codigoENome("CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "CNPJ"), campo("CGC_FORNECEDOR").AsString()},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Número"), campo("NUMERO_TITULO").AsString()},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Origem"),
         DescricaoOrigem(origem).isEmpty() ? origem : origem + QStringLiteral(" - ") + DescricaoOrigem(origem)},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Emissão"), data("DATA_EMISSAO")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Vencimento Original"), data("DATA_VENCIMENTO_ORIGINAL")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Vencimento"), data("DATA_VENCIMENTO")},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Valor"), valor("VALOR", cifra)},
        {QCoreApplication::translate("kalve-dda", "Valor Aberto"), valor("VALOR_ABERTO", cifra)},
        {QCoreApplication::translate("kalve-dda", "Valor Atualizado"), valor("VALOR_ATUALIZADO", cifraNacional)},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Moeda"), codigoENome("CODIGO_INDICE", "DESCRICAO_INDICE")},
    };
    if (comCotacao)
        linhas.append({QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Cotação Dia"), campo("COTACAO_DIA").AsString()});
    linhas.append({QCoreApplication::translate("kalve-dda", "Aprovação"), campo("SITUACAO").AsString()});
    linhas.append({QCoreApplication::translate("kalve-dda", "Situação"), situacao});
    // The longest label sets the column, with room for the colon and at least one space. If that
    // is Vencimento Original, with 19 characters, labels are padded to 21 and Chave with its colon
    // gets 15 spaces.
    qsizetype largura = 0;
    for (const auto &[rotulo, v] : std::as_const(linhas))
        largura = std::max(largura, rotulo.size());
    // The two blocks that follow the header write to this same stream, so the three parts come out
    // in the order of the calls, and one flush at the end serves them all.
    QTextStream &out = saida();
    for (const auto &[rotulo, v] : std::as_const(linhas))
        out << (rotulo + QLatin1Char(':')).leftJustified(largura + 2) << v << "\n";
    ModalidadesDoTitulo::emTexto(conn, t, out);
    escreveCusto(out, conn, t);
    out.flush();
    return 0;
}

// ---------------------------------------------------------------- payment history

// The title's payment history as the page "Histórico Pagamento" shows it: its rows, in red there
// the movement that reversed a payment (here marked ESTORNO), and the summary with the page's
// captions; with --pdf, the listing "Im&prime" shows. Read through the title holder the window
// uses, so the same permissions hide a title; nothing is ever written to the database.
int historico(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    const QString naoIdentificado =
        QCoreApplication::translate("TF_IntegracaoDDA", "Título não identificado! Por favor, verifique!");
    TF_Titulo_Pagar lista(conn);
    // The key is tested first, so a key that is not positive never reaches abre.
    if (o.chave <= 0 || !lista.abre(o.empresa, o.chave)) {
        erroPadrao() << naoIdentificado << "\n";
        return 1;
    }
    db::Query &t = lista.Q_TituloPagar;
    HistoricoPagamento h(t, conn);
    const LegendasHistorico legendas = h.legendas();
    // The date comes from the database server and not from the computer running the command, so
    // the history is opened for the server's day whatever the local clock says. The summary
    // further down is read after this.
    h.abre(DataServidor(conn).date());

    // Takes precedence over the JSON option: with a PDF path the command writes the listing,
    // reports its path and ends here.
    if (!o.pdf.isEmpty()) {
        // An empty history is refused with status 1 before a report is made. In the other two
        // forms, an empty history is a normal result.
        if (!h.temLinhas()) {
            erroPadrao() << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Não há Dados para Imprimir! ") << "\n";
            return 1;
        }
        h.relatorio(legendas)->imprimePdf(o.pdf);
        saida() << QCoreApplication::translate("kalve-dda", "Listagem gravada em %1").arg(QDir::toNativeSeparators(o.pdf)) << "\n";
        saida().flush();
        return 0;
    }

    const ResumoHistorico r = h.resumo();
    const bool estrangeiro = h.estrangeiro();
    db::Query &b = h.Q_Baixa;
    if (o.json) {
        const auto quantia = [](const Decimal &v) { return QJsonValue(v.toString(2)); };
        // An absent rate becomes null and so stays distinct from a rate of zero.
        const auto talvez = [&](const std::optional<Decimal> &v) { return v ? quantia(*v) : QJsonValue(QJsonValue::Null); };
        // A summary line the page would hide becomes null instead of disappearing, so the keys are
        // the same for every title.
        const auto linhaOpcional = [&](bool mostra, const QString &legenda, const Decimal &v) {
            return mostra ? QJsonValue(QJsonObject{{QStringLiteral("legenda"), legenda}, {QStringLiteral("valor"), quantia(v)}})
                          : QJsonValue(QJsonValue::Null);
        };
        QJsonArray linhas;
        for (b.First(); !b.Eof(); b.Next()) {
            // Starts with all columns of the row; the loop below then replaces the amounts, since
            // insert overwrites an existing key. This works because linhaJson writes its keys in
            // upper case, as these names are.
            QJsonObject l = linhaJson(b);
            // amounts in cents whatever the column's type: on SQLite the computed ones are binary REALs
            for (const char *nome : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                                     "VALOR_LIQUIDADO"}) {
                const db::Campo &c = b.FieldByName(QLatin1String(nome));
                l.insert(QLatin1String(nome), c.IsNull() ? QJsonValue(QJsonValue::Null) : quantia(c.AsDecimal().arredondado(2)));
            }
            linhas.append(l);
        }
        QJsonObject resumo{
            {QStringLiteral("moeda_nacional"), legendas.moedaNacional},
            {QStringLiteral("original"), quantia(r.original)},
            {QStringLiteral("atualizado"), quantia(r.atualizado)},
            {QStringLiteral("liquidado"), quantia(r.liquidadoNacional)},
            {QStringLiteral("liquidado1"), linhaOpcional(legendas.estrangeira1, legendas.liquidado1, r.liquidado1)},
            {QStringLiteral("liquidado2"), linhaOpcional(legendas.estrangeira2, legendas.liquidado2, r.liquidado2)},
            {QStringLiteral("em_aberto"), quantia(r.emAberto)},
            {QStringLiteral("valor_liquidado"), quantia(r.valorLiquidado)},
            {QStringLiteral("moeda_titulo"),
             estrangeiro ? QJsonValue(QJsonObject{{QStringLiteral("legenda"), legendas.moedaTitulo},
                                                  {QStringLiteral("valor"), quantia(r.valorTotal)},
                                                  {QStringLiteral("atualizado"), quantia(r.atualizadoMoeda)},
                                                  {QStringLiteral("liquidado"), quantia(r.liquidadoMoeda)},
                                                  {QStringLiteral("valor_cambio"), talvez(r.valorCambio)},
                                                  {QStringLiteral("cotacao_hoje"), talvez(r.cotacaoHoje)}})
                         : QJsonValue(QJsonValue::Null)},
        };
        escreveJson(QJsonObject{{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger()},
                                {QStringLiteral("NUMERO_TITULO"), t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()},
                                {QStringLiteral("linhas"), linhas},
                                {QStringLiteral("resumo"), resumo}},
                    QJsonDocument::Indented);
        return 0;
    }

    QTextStream &out = saida();
    out << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Histórico Pagamento") << ": "
        << t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString() << " - "
        << t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed() << " - "
        << t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString().trimmed() << "\n\n";
    if (!h.temLinhas()) {
        out << QCoreApplication::translate("kalve-dda", "Nenhum pagamento.") << "\n";
    } else {
        // the grid's columns, and "E" before the reversing movements the page draws in red
        QStringList cabecalho{QString()};
        std::vector<bool> direita{false};
        // Holds the fields in the order of ColunasHistorico and has no entry for the mark, so cell
        // k + 1 of a row comes from campos[k].
        std::vector<db::Campo *> campos;
        for (const ColunaHistorico &c : ColunasHistorico()) {
            db::Campo &f = b.FieldByName(QLatin1String(c.campo));
            cabecalho << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", c.legenda);
            direita.push_back(f.IsNumeric());
            campos.push_back(&f);
        }
        std::vector<QStringList> linhas;
        for (b.First(); !b.Eof(); b.Next()) {
            QStringList l{b.FieldByName(QStringLiteral("ESTORNO")).AsInteger() == 1 ? QStringLiteral("E") : QString()};
            size_t i = 0;
            for (const ColunaHistorico &c : ColunasHistorico()) {
                db::Campo *f = campos[i++];
                // A format given in the column table wins; an empty one leaves the choice to the
                // field's own display format.
                l << formataValor(f->Value(), f->DataType, *c.formato ? QLatin1String(c.formato) : f->DisplayFormat);
            }
            linhas.push_back(std::move(l));
        }
        // Writes to the same stream as out, so the table falls between the heading above and the
        // legend below.
        escreveColunas(cabecalho, linhas, direita);
        out << QCoreApplication::translate("kalve-dda", "E: estorno") << "\n";
    }
    out << "\n";
    const QString formato = QStringLiteral(",0.00");
    QList<QPair<QString, QString>> resumo{{QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Original"), formataNumero(r.original, formato)},
                                          {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Atualizado"), formataNumero(r.atualizado, formato)},
                                          {legendas.liquidadoNacional, formataNumero(r.liquidadoNacional, formato)}};
    // The captions of the foreign lines come from legendas already worded and are trimmed, so that
    // their spaces don't count in the width of the labels.
    if (legendas.estrangeira1)
        resumo.append({legendas.liquidado1.trimmed(), formataNumero(r.liquidado1, formato)});
    if (legendas.estrangeira2)
        resumo.append({legendas.liquidado2.trimmed(), formataNumero(r.liquidado2, formato)});
    resumo.append({QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Em Aberto"), formataNumero(r.emAberto, formato)});
    // Prints a heading and its lines, with the label width worked out for each block alone, so a
    // long label in one block doesn't widen the others.
    const auto bloco = [&out](const QString &titulo, const QList<QPair<QString, QString>> &itens) {
        qsizetype largura = 0;
        for (const auto &[rotulo, v] : itens)
            largura = std::max(largura, rotulo.size());
        out << titulo.trimmed() << "\n";
        for (const auto &[rotulo, v] : itens)
            out << "  " << (rotulo + QLatin1Char(':')).leftJustified(largura + 2) << v << "\n";
    };
    bloco(legendas.moedaNacional, resumo);
    if (estrangeiro) {
        // An absent rate leaves the label with nothing after it.
        const auto opcional = [&](const std::optional<Decimal> &v) { return v ? formataNumero(*v, formato) : QString(); };
        bloco(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Cotação"),
              {{QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Câmbio do título"), opcional(r.valorCambio)},
               {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Cotação do dia"), opcional(r.cotacaoHoje)}});
        bloco(legendas.moedaTitulo,
              {{QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Original"), formataNumero(r.valorTotal, formato)},
               {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Atualizado"), formataNumero(r.atualizadoMoeda, formato)},
               {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Liquidado"), formataNumero(r.liquidadoMoeda, formato)}});
    }
    out.flush();
    return 0;
}

// ---------------------------------------------------------------- boleto layout

// A bank's layout lines as the bank detail lists them; with --copiar-para, the copy dialog's copy
// with its checks and questions.
int configBoleto(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    // A null name is taken to mean that the bank is not registered. This comes first, so neither
    // the listing nor the copy runs for an unknown source bank.
    const QVariant nome = bancos::nomeBancoCadastrado(conn, o.banco);
    if (nome.isNull()) {
        erroPadrao() << QCoreApplication::translate("kalve-dda", "Banco não cadastrado: %1").arg(o.banco) << "\n";
        return 1;
    }
    // A negative number means that no copy was asked for; 0 counts as a bank number.
    if (o.copiarPara >= 0) {
        MensagensTerminal mensagens(o.sobrepor);
        MensagensInstaladas instaladas(&mensagens);
        // Local variables, as o can't be changed. The JSON below reports what they hold after the
        // call, that is, the parts as copiaConfigBoleto left them.
        bool barra = o.barra, linha = o.linha;
        const bancos::ResultadoCopiaConfig r = bancos::copiaConfigBoleto(conn, o.banco, o.copiarPara, barra, linha, mensagens);
        // Covers every outcome in which nothing was copied; no result is printed for it here.
        if (!r.copiada())
            return 1;
        if (o.json) {
            escreveJson(QJsonObject{{QStringLiteral("origem"), o.banco},
                                    {QStringLiteral("destino"), o.copiarPara},
                                    {QStringLiteral("codigo_barra"), barra},
                                    {QStringLiteral("linha_digitavel"), linha},
                                    {QStringLiteral("copiadas"), r.linhasCopiadas}},
                        QJsonDocument::Compact);
            return 0;
        }
        saida() << QCoreApplication::translate("kalve-dda", "%1 linha(s) copiada(s) do banco %2 para o banco %3.")
                       .arg(r.linhasCopiadas)
                       .arg(o.banco)
                       .arg(o.copiarPara)
                << "\n";
        saida().flush();
        return 0;
    }

    const std::vector<bancos::LinhaConfigBoleto> linhas = bancos::linhasConfigBoleto(conn, o.banco);
    // Order, position and size may be missing in a line, and they stay null in the JSON instead of
    // turning into 0.
    const auto numero = [](const QVariant &v) { return v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(v.toLongLong()); };
    if (o.json) {
        QJsonArray a;
        for (const bancos::LinhaConfigBoleto &l : linhas)
            a.append(QJsonObject{{QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), l.sequencial},
                                 {QStringLiteral("ORDEM"), numero(l.ordem)},
                                 {QStringLiteral("TIPO"), l.tipo},
                                 {QStringLiteral("DESCRICAO_TIPO"), bancos::descricaoTipoConfig(l.tipo)},
                                 {QStringLiteral("NOME_CAMPO"), l.campo},
                                 {QStringLiteral("POSICAO"), numero(l.posicao)},
                                 {QStringLiteral("TAMANHO"), numero(l.tamanho)},
                                 {QStringLiteral("DESCRICAO"), l.descricao}});
        escreveJson(QJsonObject{{QStringLiteral("banco"), o.banco}, {QStringLiteral("nome"), nome.toString()},
                                {QStringLiteral("linhas"), a}},
                    QJsonDocument::Indented);
        return 0;
    }

    QTextStream &out = saida();
    out << QCoreApplication::translate("kalve-dda", "Banco %1 - %2").arg(QString::number(o.banco), nome.toString()) << "\n";
    // A registered bank without layout lines is a valid answer, so the status is 0.
    if (linhas.empty()) {
        out << QCoreApplication::translate("kalve-dda", "Nenhuma linha de configuração do boleto.") << "\n";
        out.flush();
        return 0;
    }
    const QStringList cabecalho{QCoreApplication::translate("TF_BancoConfigBoleto", "Ordem"),
                                QCoreApplication::translate("kalve-dda", "Tipo"),
                                QCoreApplication::translate("TF_BancoConfigBoleto", "Campo"),
                                QCoreApplication::translate("TF_BancoConfigBoleto", "Posição"),
                                QCoreApplication::translate("TF_BancoConfigBoleto", "Tamanho"),
                                QCoreApplication::translate("TF_BancoConfigBoleto", "Descrição")};
    // One entry per caption in the same order: a column added to cabecalho needs its entry here
    // and its value in the rows below.
    const bool aDireita[] = {true, false, false, true, true, false};
    // The captions are row 0 of the table, so the width loop covers them along with the data. The
    // data rows therefore start at index 1 when they are printed.
    std::vector<QStringList> tabela{cabecalho};
    for (const bancos::LinhaConfigBoleto &l : linhas)
        tabela.push_back({l.ordem.toString(), bancos::descricaoTipoConfig(l.tipo), l.campo, l.posicao.toString(),
                          l.tamanho.toString(), l.descricao});
    std::vector<qsizetype> larguras(size_t(cabecalho.size()), 0);
    for (const QStringList &l : tabela)
        for (qsizetype i = 0; i < l.size(); ++i)
            larguras[size_t(i)] = std::max(larguras[size_t(i)], l.at(i).size());
    // Same rules as the line writer in escreveColunas: two spaces between columns and no spaces at
    // the end of a line.
    const auto escreve = [&](const QStringList &l) {
        QString linha;
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (i)
                linha += QStringLiteral("  ");
            linha += aDireita[i] ? l.at(i).rightJustified(larguras[size_t(i)]) : l.at(i).leftJustified(larguras[size_t(i)]);
        }
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        out << linha << "\n";
    };
    escreve(tabela.front());
    QStringList traco;
    for (const qsizetype w : larguras)
        traco << QString(w, QLatin1Char('-'));
    escreve(traco);
    for (size_t i = 1; i < tabela.size(); ++i)
        escreve(tabela[i]);
    out.flush();
    return 0;
}

// Prepares a demonstration database and a sample return file. It can be run again on a filled
// database when the option for that is set; then the data is left alone and just the file is
// written.
int semeia(db::Connection &conn, const Opcoes &o)
{
    // The tables have to exist before the next step counts companies in one of them.
    if (!server::bancoCriado(conn))
        server::criaBanco(conn);
    // A single company is enough for the database to count as filled.
    const bool temDados = valor(conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.EMPRESA")).toInt() > 0;
    // Three cases: with data and without the option, refusal and status 1; with data and the
    // option, the load is skipped; without data, the demonstration is loaded whatever the option
    // says.
    if (temDados && !o.seVazio) {
        erroPadrao() << QCoreApplication::translate("kalve-dda", "O banco já tem dados; a demonstração só é carregada num banco vazio.") << "\n";
        return 1;
    }
    if (!temDados) {
        server::carregaDemo(conn);
        saida() << QCoreApplication::translate("kalve-dda", "ERP de demonstração carregado.") << "\n";
    }
    // Creates the missing parent folders too, and has no effect if the folder is already there.
    QDir().mkpath(o.pastaDados);
    const QString arquivo = QDir(o.pastaDados).filePath(dda::NomeRetornoDemo);
    // Comes after the load, because it is given the connection to the database that the load
    // fills.
    dda::gravaRetornoDemo(conn, arquivo);
    saida() << QCoreApplication::translate("kalve-dda", "Arquivo de retorno de exemplo (empresa 1): %1").arg(QDir::toNativeSeparators(arquivo)) << "\n";
    saida().flush();
    return 0;
}

} // namespace

// Opens the database before it looks at the command's name, so even a name it does not know gets
// as far as a connection. The connection lives until the chosen function has returned, and that
// function's status is passed on unchanged.
int executa(const QString &comando, const Opcoes &o)
{
    // Any command upgrades a database of an older version as it opens it; init says so as its
    // result, the others on standard error, leaving standard output to theirs.
    std::optional<server::AtualizacaoEsquema> atualizacao;
    server::OpcoesSessao opcoes;
    // The callback stores the notice in the variable above, which is declared before the
    // connection and so outlives it. If it isn't called, the optional stays empty, and that means
    // nothing was upgraded.
    opcoes.aoAtualizar = [&atualizacao](const server::AtualizacaoEsquema &a) { atualizacao = a; };
    auto conn = server::abreBanco(o.endereco, QStringLiteral("Data_Base"), opcoes);
    if (atualizacao && comando != QLatin1String("init")) {
        erroPadrao() << server::textoAtualizacao(*atualizacao) << "\n";
        erroPadrao().flush();
    }
    // Three outcomes: a database just upgraded is reported as success, one already created is
    // refused with status 1, and a missing one is created.
    if (comando == QLatin1String("init")) {
        if (atualizacao) {
            saida() << server::textoAtualizacao(*atualizacao) << "\n";
            return 0;
        }
        if (server::bancoCriado(*conn)) {
            erroPadrao() << QCoreApplication::translate("kalve-dda", "O banco já está criado, na versão %1 do esquema.")
                                .arg(server::versaoEsquema(*conn))
                         << "\n";
            return 1;
        }
        server::criaBanco(*conn);
        saida() << QCoreApplication::translate("kalve-dda", "Banco criado.") << "\n";
        return 0;
    }
    if (comando == QLatin1String("seed-demo"))
        return semeia(*conn, o);
    if (comando == QLatin1String("resumo")) {
        // The check is made here because resumo does not make it; the commands below, down to
        // config-boleto, make it themselves.
        exigeBanco(*conn);
        return resumo(*conn, o);
    }
    if (comando == QLatin1String("import"))
        return importa(*conn, o);
    if (comando == QLatin1String("list"))
        return lista(*conn, o);
    if (comando == QLatin1String("link"))
        return vincula(*conn, o);
    if (comando == QLatin1String("confirm"))
        return confirma(*conn, o);
    if (comando == QLatin1String("titulo"))
        return titulo(*conn, o);
    if (comando == QLatin1String("historico"))
        return historico(*conn, o);
    if (comando == QLatin1String("config-boleto"))
        return configBoleto(*conn, o);
    // No name matched. The distinct status lets the caller tell an unknown command from one that
    // ran and refused, and no message is written here.
    return 2;
}

} // namespace kalve::cli
