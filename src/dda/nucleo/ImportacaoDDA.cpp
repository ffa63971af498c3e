#include "ImportacaoDDA.h"
#include "VinculoDDA.h"

#include "db/InsercaoEmLote.h"
#include "db/Query.h"
#include "server/KalveServer.h"
#include "shared/CodigoBarras.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <utility>

namespace kalve::dda {

namespace {

QString tr(const char *texto) { return QCoreApplication::translate("ImportacaoDDA", texto); }

const char *const MsgEstrutura = QT_TRANSLATE_NOOP("ImportacaoDDA", "Estrutura do arquivo inválida!");
const char *const MsgSegmentoHSemG = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "Estrutura do arquivo inválida! Segmento H sem segmento G antes dele (linha %1).");
const char *const MsgCaractereNulo =
    QT_TRANSLATE_NOOP("ImportacaoDDA", "Estrutura do arquivo inválida! Caractere nulo na linha %1.");
const char *const MsgGrandeDemais = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "Estrutura do arquivo inválida! O arquivo passa de %1 MB, mais do que um arquivo de retorno tem.");
const char *const MsgNaoRetorno = QT_TRANSLATE_NOOP(
    "ImportacaoDDA",
    "Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! ");
const char *const MsgSobrepor = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? ");
// What overwriting an earlier import undoes, after the question.
const char *const MsgUmConfirmado = QT_TRANSLATE_NOOP("ImportacaoDDA", "1 boleto confirmado");
const char *const MsgConfirmados = QT_TRANSLATE_NOOP("ImportacaoDDA", "%1 boletos confirmados");
const char *const MsgUmVinculoAMao = QT_TRANSLATE_NOOP("ImportacaoDDA", "1 vínculo feito à mão");
const char *const MsgVinculosAMao = QT_TRANSLATE_NOOP("ImportacaoDDA", "%1 vínculos feitos à mão");
const char *const MsgE = QT_TRANSLATE_NOOP("ImportacaoDDA", " e ");
const char *const MsgSeraoDesfeitos = QT_TRANSLATE_NOOP("ImportacaoDDA", " serão desfeitos.");
const char *const MsgSeraDesfeito = QT_TRANSLATE_NOOP("ImportacaoDDA", " será desfeito.");
const char *const MsgCnpjDesconhecido = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no "
                     "Sistema! Por favor, verifique! ");
const char *const MsgOutraEmpresa = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! ");
const char *const MsgBoletoNaoConfigurado =
    QT_TRANSLATE_NOOP("ImportacaoDDA", "Boleto não configurado, Banco: %1! Por favor, verifique! ");
const char *const MsgForaDoCodigo = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "Boleto mal configurado, Banco: %1, Campo: %2 (posição %3, tamanho %4)! O campo deve ficar entre "
                     "as posições 1 e %5 do código de barras. Por favor, verifique! ");
const char *const MsgEmBranco = QT_TRANSLATE_NOOP("ImportacaoDDA", "em branco");
const char *const MsgConcluida = QT_TRANSLATE_NOOP("ImportacaoDDA", "Importação do Arquivo Concluída.");
const char *const EtapaLeitura = QT_TRANSLATE_NOOP("ImportacaoDDA", "Lendo arquivo");
const char *const EtapaGravacao = QT_TRANSLATE_NOOP("ImportacaoDDA", "Gravando boletos");

enum class Leiaute { Bradesco500, Bradesco240, Santander240 };

// ---------------------------------------------------------------- statements

// "Begins with" as SUBSTR rather than LIKE: a root read from the file must not act as a pattern.
const QStringList SqlFornecedores{
    QStringLiteral("SELECT G.CODIGO_FORNECEDOR, G.ORDEM FROM ("),
    QStringLiteral("  SELECT F.CODIGO_FORNECEDOR, 1 ORDEM FROM KALVE_MAT.FORNECEDOR F"),
    QStringLiteral("   WHERE SUBSTR(RAIZ_CNPJ(F.CGC), 1, :TAMANHO_RAIZ) = :RAIZ"),
    QStringLiteral("  UNION"),
    QStringLiteral("  SELECT F.CODIGO_FORNECEDOR, 2 ORDEM FROM KALVE_MAT.FORNECEDOR F"),
    QStringLiteral("   WHERE SUBSTR(RAIZ_CNPJ(F.CGC_MATRIZ), 1, :TAMANHO_RAIZ) = :RAIZ"),
    QStringLiteral(") G"),
    QStringLiteral("ORDER BY G.ORDEM, G.CODIGO_FORNECEDOR"),
};

// Open titles (of the chosen company when comEmpresa, its parameter written as marcaEmpresa: a name
// for Query, "?" for the bulk reader), in the columns tituloLido() reads.
QStringList sqlTitulosAbertos(bool comEmpresa, const QString &marcaEmpresa = QStringLiteral(":CODIGO_EMPRESA"))
{
    QStringList sql{
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO, T.VALOR,"),
        QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
    };
    if (comEmpresa)
        sql << QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL = ") + marcaEmpresa;
    return sql;
}

// The open titles of the suppliers of a temporary key list, with the value and due-date
// conditions. Empty current due dates sort last on both servers, as on the ERP's.
QStringList sqlTitulos(bool comValor, bool comVencimento, bool comEmpresa)
{
    QStringList sql = sqlTitulosAbertos(comEmpresa);
    sql << QStringLiteral("   AND T.CODIGO_FORNECEDOR IN (SELECT CAST(C.NUMERO AS INTEGER) FROM KALVE.CLAUSULA_IN C WHERE C.CHAVE = :LISTA)");
    if (comValor)
        sql << QStringLiteral("   AND ROUND(T.VALOR, 2) = ROUND(:VALOR_DOC, 2)");
    if (comVencimento)
        sql << QStringLiteral("   AND T.DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO");
    sql << QStringLiteral(" ORDER BY T.DATA_VENCIMENTO NULLS LAST, T.SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

enum Coluna {
    cImportacao, cTitulo, cTipoInscricao, cFornecedor, cCnpj, cNome, cCnpjFilial, cBancoFornecedor, cAgencia,
    cDigitoAgencia, cNumeroConta, cDigitoConta, cNumeroPagamento, cCarteira, cNossoNumero, cSeuNumero, cVencimento,
    cEmissao, cValorDoc, cValorPagamento, cValorDesconto, cValorAcrescimo, cTipoDocumento, cNumeroNota, cSerieNota,
    cModalidade, cEfetivacao, cMoeda, cSituacao, cTipoMovimento, cCodigoMovimento, cFinalidade, cTipoConta,
    cReconhecimento, cMotivo, cDigitoCodBarra, cCampoLivre, cCodigoBarra, cIdTipoCodbar, cFatorVencimento,
    NumeroColunas
};

const std::array<const char *, NumeroColunas> NomesColunas{
    "ID_IMPORTACAO_DDA", "SEQUENCIAL_TITULO_PAGAR", "TIPO_INSCRICAO_FORNECEDOR", "CODIGO_FORNECEDOR",
    "CNPJ_FORNECEDOR", "NOME_FORNECEDOR", "CNPJ_FILIAL", "CODIGO_BANCO_FORNECEDOR", "AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "NUMERO_CONTA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "NUMERO_PAGAMENTO", "CARTEIRA",
    "NOSSO_NUMERO", "SEU_NUMERO", "DATA_VENCIMENTO", "DATA_EMISSAO_DOC", "VALOR_DOC", "VALOR_PAGAMENTO",
    "VALOR_DESCONTO", "VALOR_ACRESCIMO", "TIPO_DOCUMENTO", "NUMERO_NOTA_FISCAL", "SERIE_NOTA_FISCAL",
    "MODALIDADE_PAGAMENTO", "DATA_EFETIVACAO_PAG", "MOEDA", "SITUACAO_AGENDAMENTO", "TIPO_MOVIMENTO",
    "CODIGO_MOVIMENTO", "FINALIDADE_DOC", "TIPO_CONTA", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO",
    "DIGITO_CODIGO_BARRA", "CAMPO_LIVRE", "CODIGO_BARRA_BOLETO", "ID_TIPO_CODBAR", "FATOR_VENCIMENTO",
};

// Items are written in blocks; each row's key still comes from the sequence, row by row.
std::unique_ptr<db::InsercaoEmLote> insercaoDeItens(db::Connection &conn)
{
    QStringList colunas{QStringLiteral("ID_IMPORTACAO_DDA_ITEM")};
    QStringList valores{QStringLiteral("PROXIMO_VALOR('KALVE_FIN.SQ_IMPORTACAO_DDA_ITEM')")};
    for (const char *c : NomesColunas) {
        colunas << QLatin1String(c);
        valores << QStringLiteral("?");
    }
    return std::make_unique<db::InsercaoEmLote>(conn, QStringLiteral("KALVE_FIN.IMPORTACAO_DDA_ITEM"), colunas, valores);
}

// ---------------------------------------------------------------- reading fields

// Return files are ISO 8859-1 text: one byte per character, whose code is the byte. The fields are
// read from the bytes as they are; a text becomes a QString only for a message.
using Texto = QByteArrayView;

QString paraTexto(Texto v) { return QString::fromLatin1(v); }

// QChar::isSpace() within ISO 8859-1, so that a field trims as the same text in a QString would.
constexpr bool espaco(unsigned char c) { return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0; }

Texto apara(Texto v)
{
    qsizetype inicio = 0, fim = v.size();
    while (inicio < fim && espaco(static_cast<unsigned char>(v[inicio])))
        ++inicio;
    while (fim > inicio && espaco(static_cast<unsigned char>(v[fim - 1])))
        --fim;
    return v.sliced(inicio, fim - inicio);
}

// Characters de..ate (1-based, both included) of a line whose length is already checked.
Texto posicoes(Texto linha, int de, int ate) { return linha.sliced(de - 1, ate - de + 1); }

bool soDigitos(Texto v)
{
    for (char c : v)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<qint64> paraInteiro(Texto v)
{
    v = apara(v);
    bool negativo = false;
    if (!v.isEmpty() && (v.front() == '-' || v.front() == '+')) {
        negativo = v.front() == '-';
        v = v.sliced(1);
    }
    if (v.isEmpty() || v.size() > 18 || !soDigitos(v))
        return std::nullopt;
    qint64 n = 0;
    for (char c : v)
        n = n * 10 + (c - '0');
    return negativo ? -n : n;
}

// "i+d" amount: integer digits and decimal digits, each trimmed, as Decimal::deInteiroEDecimais
// reads them, without building strings for every field of every line.
std::optional<Decimal> paraValor(Texto inteiro, Texto decimais)
{
    inteiro = apara(inteiro);
    decimais = apara(decimais);
    if ((inteiro.isEmpty() && decimais.isEmpty()) || !soDigitos(inteiro) || !soDigitos(decimais) ||
        decimais.size() > Decimal::Casas)
        return std::nullopt;
    Decimal::Unidades parteInteira = 0;
    for (char c : inteiro) {
        parteInteira = parteInteira * 10 + (c - '0');
        if (parteInteira >= Decimal::Limite / Decimal::Escala)
            return std::nullopt;
    }
    qint64 fracao = 0;
    qint64 escala = Decimal::Escala;
    for (char c : decimais) {
        escala /= 10;
        fracao += (c - '0') * escala;
    }
    return Decimal::deUnidades(parteInteira * Decimal::Escala + fracao);
}

// Amount columns are NUMERIC(15,2): 13 integer digits. A computed amount past them is a field
// that does not convert, not a server error.
bool cabeNaColuna(Decimal v)
{
    static const Decimal limite = Decimal::deCentavos(1000000000000000LL);   // 10^13
    return v.abs() < limite;
}

enum class OrdemData { AnoMesDia, DiaMesAno };

int digitos(Texto v)
{
    int n = 0;
    for (char c : v)
        n = n * 10 + (c - '0');
    return n;
}

// Eight digits; an invalid QDate for "00000000", for blanks or other characters among them, and for
// a day the calendar does not have.
QDate paraData(Texto v, OrdemData ordem)
{
    if (v.size() != 8 || !soDigitos(v))
        return {};
    if (ordem == OrdemData::AnoMesDia)
        return QDate(digitos(v.sliced(0, 4)), digitos(v.sliced(4, 2)), digitos(v.sliced(6, 2)));
    return QDate(digitos(v.sliced(4, 4)), digitos(v.sliced(2, 2)), digitos(v.sliced(0, 2)));
}

// A field as the message shows it: control characters of the file as \xNN, so that nothing from
// the file acts on the terminal or the message box.
QString visivel(Texto v)
{
    QString r;
    r.reserve(v.size());
    for (char ch : v) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            r += QStringLiteral("\\x") + QString::number(int(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            r += QChar(u);
    }
    return r;
}

// One line of the file with its number, for messages that say where a field failed.
class Leitor {
public:
    Leitor(Texto linha, qint64 numero) : m_linha(linha), m_numero(numero) {}

    Texto campo(int de, int ate) const { return posicoes(m_linha, de, ate); }
    char caractere(int p) const { return m_linha.at(p - 1); }
    bool embranco(int de, int ate) const { return apara(campo(de, ate)).isEmpty(); }
    Texto texto(int de, int ate) const { return apara(campo(de, ate)); }

    qint64 numero(int de, int ate, const char *coluna) const
    {
        if (const auto n = paraInteiro(campo(de, ate)))
            return *n;
        falha(de, ate, coluna, campo(de, ate), QT_TRANSLATE_NOOP("ImportacaoDDA", "um número válido"));
    }
    std::optional<qint64> numeroOuVazio(int de, int ate, const char *coluna) const
    {
        if (embranco(de, ate))
            return std::nullopt;
        return numero(de, ate, coluna);
    }
    // Amount in de..ate whose last `decimais` characters are the decimal digits.
    Decimal valor(int de, int ate, int decimais, const char *coluna) const
    {
        if (const auto v = paraValor(campo(de, ate - decimais), campo(ate - decimais + 1, ate)))
            return *v;
        falha(de, ate, coluna, campo(de, ate), QT_TRANSLATE_NOOP("ImportacaoDDA", "um valor válido"));
    }
    QDate data(int de, OrdemData ordem) const { return paraData(campo(de, de + 7), ordem); }
    // A date that must convert (the special due dates of segment G).
    QDate dataExigida(int de, OrdemData ordem, const char *coluna) const
    {
        const QDate d = data(de, ordem);
        if (!d.isValid())
            falha(de, de + 7, coluna, campo(de, de + 7), QT_TRANSLATE_NOOP("ImportacaoDDA", "uma data válida"));
        return d;
    }

    [[noreturn]] void falha(int de, int ate, const char *coluna, Texto valor, const char *oQue) const
    {
        throw ErroConversaoDDA(
            QCoreApplication::translate("ImportacaoDDA",
                                        "Erro de conversão na linha %1, posições %2 a %3 (%4): \"%5\" não é %6.")
                .arg(m_numero)
                .arg(de)
                .arg(ate)
                .arg(QLatin1String(coluna), visivel(valor), tr(oQue)));
    }

    qint64 numeroLinha() const { return m_numero; }

private:
    Texto m_linha;
    qint64 m_numero;
};

// ---------------------------------------------------------------- the file

// The file's bytes, read once and kept as they are until the import ends: the lines are views into
// them, and the stored text is made from them.
struct Arquivo {
    QByteArray bytes;
    std::vector<Texto> linhas;   // into bytes, without their line ends
};

// More than any bank sends in one return file (about 1.7 million boletos of CNAB 240).
constexpr qint64 MaximoBytes = qint64(512) * 1024 * 1024;

// Return files are single-byte text; line ends LF or CR LF; a final line end ends the last line.
// The first line must have the layout's length before the rest is read: anything else (a device, a
// file of another kind) is refused without reading it whole. Empty when refused.
std::optional<Arquivo> leArquivo(const QString &caminho, qsizetype tamanhoLinha, Mensagens &mensagens)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("ImportacaoDDA", "Não foi possível abrir o arquivo \"%1\": %2")
                            .arg(caminho, f.errorString()));
    QByteArray primeira = f.peek(tamanhoLinha + 2);
    if (const qsizetype fim = primeira.indexOf('\n'); fim >= 0)
        primeira.truncate(fim);
    if (primeira.endsWith('\r'))
        primeira.chop(1);
    if (primeira.size() != tamanhoLinha) {
        mensagens.erro(primeira.contains('\0') ? tr(MsgCaractereNulo).arg(1) : tr(MsgEstrutura));
        return std::nullopt;
    }
    Arquivo a;
    a.bytes = f.read(MaximoBytes + 1);
    if (a.bytes.size() > MaximoBytes) {
        mensagens.erro(tr(MsgGrandeDemais).arg(MaximoBytes / (1024 * 1024)));
        return std::nullopt;
    }
    const char *const p = a.bytes.constData();
    const qsizetype n = a.bytes.size();
    a.linhas.reserve(size_t(a.bytes.size() / (tamanhoLinha + 1) + 1));
    qsizetype inicio = 0;
    while (inicio < n) {
        const auto *fimDaLinha = static_cast<const char *>(std::memchr(p + inicio, '\n', size_t(n - inicio)));
        const qsizetype fim = fimDaLinha ? fimDaLinha - p : n;
        Texto linha(p + inicio, fim - inicio);
        if (linha.endsWith('\r'))
            linha.chop(1);
        a.linhas.push_back(linha);
        inicio = fim + 1;
    }
    return a;
}

// The file's text as the header stores it: its lines, each ended by CR LF, in UTF-8. A file that
// already is that text (ASCII, CR LF everywhere) is the text itself, not a copy of it.
QByteArray textoGravado(const Arquivo &a)
{
    qsizetype tamanho = 0, alemDoAscii = 0;
    for (Texto linha : a.linhas) {
        tamanho += linha.size() + 2;
        for (char c : linha)
            alemDoAscii += static_cast<unsigned char>(c) >= 0x80;   // two bytes in UTF-8
    }
    tamanho += alemDoAscii;
    // The lines lie one after the other in the bytes: each followed by CR LF, they are the text.
    bool igual = alemDoAscii == 0 && tamanho == a.bytes.size();
    const char *const fimDosBytes = a.bytes.constData() + a.bytes.size();
    for (size_t i = 0; igual && i < a.linhas.size(); ++i) {
        const char *fim = a.linhas[i].data() + a.linhas[i].size();
        igual = fim + 2 <= fimDosBytes && fim[0] == '\r' && fim[1] == '\n';
    }
    if (igual)
        return a.bytes;
    QByteArray texto(tamanho, Qt::Uninitialized);
    char *d = texto.data();
    for (Texto linha : a.linhas) {
        for (char c : linha) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80) {
                *d++ = c;
            } else {
                *d++ = char(0xC0 | (u >> 6));
                *d++ = char(0x80 | (u & 0x3F));
            }
        }
        *d++ = '\r';
        *d++ = '\n';
    }
    return texto;
}

class Progresso {
public:
    Progresso(const ProgressoImportacao &f, const char *etapa, qint64 total)
        : m_f(f), m_etapa(tr(etapa)), m_total(total), m_passo(std::clamp<qint64>(total / 100, 1, 500))
    {
        informa(0);
    }
    void avanca(qint64 feito)
    {
        if (feito >= m_proximo)
            informa(feito);
    }
    void fim()
    {
        if (m_informado != m_total)
            informa(m_total);
    }

private:
    void informa(qint64 feito)
    {
        m_informado = feito;
        m_proximo = feito + m_passo;
        if (m_f)
            m_f(feito, m_total, m_etapa);
    }

    const ProgressoImportacao &m_f;
    QString m_etapa;
    qint64 m_total;
    qint64 m_passo;
    qint64 m_proximo = 0;
    qint64 m_informado = -1;
};

// ---------------------------------------------------------------- parameters

void poeTexto(db::Parametro *p, const QString &v)
{
    if (v.isEmpty())
        p->Clear();
    else
        p->setAsString(v);
}

void poeInteiro(db::Parametro *p, std::optional<qint64> v)
{
    if (v)
        p->setAsInteger(*v);
    else
        p->Clear();
}

void poeData(db::Parametro *p, const QDate &d)
{
    if (d.isValid())
        p->setAsDate(d);
    else
        p->Clear();
}

// The item's columns, as the parameters of the query path would store them: an empty text is Null.
void poeTexto(db::InsercaoEmLote &l, int i, Texto v)
{
    if (v.isEmpty())
        l.nulo(i);
    else
        l.latin1(i, v);
}

void poeTexto(db::InsercaoEmLote &l, int i, const QString &v)
{
    if (v.isEmpty())
        l.nulo(i);
    else
        l.texto(i, v);
}

void poeInteiro(db::InsercaoEmLote &l, int i, std::optional<qint64> v)
{
    if (v)
        l.inteiro(i, *v);
    else
        l.nulo(i);
}

void poeValor(db::InsercaoEmLote &l, int i, std::optional<Decimal> v)
{
    if (v)
        l.decimal(i, *v);
    else
        l.nulo(i);
}

// ---------------------------------------------------------------- the item

// The texts are the trimmed fields of the file's lines (which stay in memory for the whole import),
// or literals.
struct Item {
    Texto raiz;   // the field of the CNPJ root, as the file has it
    std::optional<qint64> titulo, tipoInscricao, fornecedor, bancoFornecedor, numeroConta, numeroNota, tipoMovimento,
        finalidade, tipoConta, reconhecimento, motivo, digitoCodBarra, idTipoCodbar;
    Texto cnpj, nome, cnpjFilial, agencia, digitoAgencia, digitoConta, numeroPagamento, carteira, nossoNumero, seuNumero,
        tipoDocumento, serieNota, modalidade, moeda, situacao, codigoMovimento, campoLivre, codigoBarra, fatorVencimento;
    std::optional<qint64> moedaNumerica;   // in place of moeda: the currency read as a number, stored as its digits
    QDate vencimento, emissao, efetivacao;
    std::optional<Decimal> valorDoc, valorPagamento, valorDesconto, valorAcrescimo;
};

struct Cabecalho {
    QString cnpj;   // the company's CNPJ as the file gives it
    std::optional<qint64> codigoComunicacao;
    qint64 numeroRetorno = 0;
    QDate dataArquivo;
    QString convenio;
    qint64 empresa = 0;
};

// ---------------------------------------------------------------- caches of one import

struct TituloAberto {
    qint64 sequencial;
    qint64 fornecedor;
};

// A title of the search, with what the link compares.
struct TituloLido {
    TituloAberto titulo;
    qint64 centavos;                  // VALOR rounded to cents
    std::optional<qint64> original;   // DATA_VENCIMENTO_ORIGINAL as a Julian day
};

// The suppliers of one CNPJ root; its open titles are a range of each list of IndiceTitulos.
struct Grupo {
    std::optional<qint64> primeiroFornecedor;
    size_t inicioVV = 0, fimVV = 0;   // in porValorEVencimento
    size_t inicioV = 0, fimV = 0;     // in porValor
};

// The open titles of every group, indexed the way the title search asks: per group, by (amount in
// cents, original due date) and by amount, the first title in the search's order winning. Sorted
// lists rather than a hash table per group: a large file has a group for each of thousands of roots.
class IndiceTitulos {
public:
    // A title read; its index is its place in the search's order, in every group it belongs to.
    int acrescenta(const TituloLido &t)
    {
        m_titulos.push_back(t);
        return int(m_titulos.size() - 1);
    }
    // The group's titles, by their indices in the search's order.
    void indexa(Grupo &g, const std::vector<int> &titulos)
    {
        g.inicioVV = m_porValorEVencimento.size();
        g.inicioV = m_porValor.size();
        for (int i : titulos) {
            const TituloLido &t = m_titulos[size_t(i)];
            m_porValor.push_back({t.centavos, i});
            if (t.original)
                m_porValorEVencimento.push_back({t.centavos, *t.original, i});
        }
        g.fimVV = m_porValorEVencimento.size();
        g.fimV = m_porValor.size();
        std::sort(m_porValorEVencimento.begin() + qsizetype(g.inicioVV), m_porValorEVencimento.end());
        std::sort(m_porValor.begin() + qsizetype(g.inicioV), m_porValor.end());
    }
    // The group's first title of the amount and, when valid, the original due date.
    const TituloAberto *busca(const Grupo &g, qint64 centavos, const QDate &vencimento) const
    {
        if (vencimento.isValid()) {
            const PorValorEVencimento chave{centavos, vencimento.toJulianDay(), -1};
            const auto fim = m_porValorEVencimento.begin() + qsizetype(g.fimVV);
            const auto it = std::lower_bound(m_porValorEVencimento.begin() + qsizetype(g.inicioVV), fim, chave);
            if (it == fim || it->centavos != centavos || it->dia != chave.dia)
                return nullptr;
            return &m_titulos[size_t(it->titulo)].titulo;
        }
        const PorValor chave{centavos, -1};
        const auto fim = m_porValor.begin() + qsizetype(g.fimV);
        const auto it = std::lower_bound(m_porValor.begin() + qsizetype(g.inicioV), fim, chave);
        if (it == fim || it->centavos != centavos)
            return nullptr;
        return &m_titulos[size_t(it->titulo)].titulo;
    }

private:
    struct PorValorEVencimento {
        qint64 centavos;
        qint64 dia;
        int titulo;
        bool operator<(const PorValorEVencimento &o) const
        {
            return std::tie(centavos, dia, titulo) < std::tie(o.centavos, o.dia, o.titulo);
        }
    };
    struct PorValor {
        qint64 centavos;
        int titulo;
        bool operator<(const PorValor &o) const { return std::tie(centavos, titulo) < std::tie(o.centavos, o.titulo); }
    };
    std::vector<TituloLido> m_titulos;
    std::vector<PorValorEVencimento> m_porValorEVencimento;
    std::vector<PorValor> m_porValor;
};

// Where a configured field lies in the bar code; read only once it is known to lie within it.
struct Faixa {
    qint64 posicao = 0;
    qint64 tamanho = 0;
    Texto de(Texto codigoBarra) const { return codigoBarra.sliced(posicao - 1, tamanho); }
};

struct ConfigCodigoBarras {
    std::optional<Faixa> valor, fator, campoLivre, digito;
    std::optional<qint64> idTipoCodbar;
};

std::vector<qint64> leFornecedores(db::Query &q, const QString &raiz)
{
    std::vector<qint64> codigos;
    if (raiz.isEmpty())
        return codigos;
    q.Close();
    q.ParamByName(QStringLiteral("TAMANHO_RAIZ")).setAsInteger(raiz.size());
    q.ParamByName(QStringLiteral("RAIZ")).setAsString(raiz);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 c = q.Fields(0).AsInteger();
        if (std::find(codigos.begin(), codigos.end(), c) == codigos.end())
            codigos.push_back(c);
    }
    q.Close();
    return codigos;
}

void preencheLista(db::Connection &conn, int lista, const std::vector<qint64> &codigos)
{
    LimpaClausulaIn(conn, lista);
    for (qint64 c : codigos)
        InsereClausulaIn(conn, lista, QVariant(int(c)));
}

// ---------------------------------------------------------------- the importer

class Importador {
public:
    Importador(const ContextoImportacaoDDA &ctx, Leiaute leiaute)
        : m_ctx(ctx), m_conn(ctx.conn), m_leiaute(leiaute), m_cnab240(leiaute != Leiaute::Bradesco500),
          m_banco(leiaute == Leiaute::Santander240 ? 33 : 237), m_qFornecedores(m_conn), m_qTitulos(m_conn),
          m_qConfig(m_conn)
    {
    }

    ResultadoImportacaoDDA executa();

private:
    struct Entrada {
        qint64 linha;      // index into the file's lines
        bool segmentoH;
        bool seguidoDeH;   // a segment G whose segment H follows
    };

    void leLinhas();
    bool naoERetorno(Texto cabecalho) const;
    Cabecalho leCabecalho(Texto linha) const;
    std::optional<qint64> importacaoAnterior(const Cabecalho &c);
    qint64 empresaDoArquivo(const Cabecalho &c);
    void desfazImportacao(qint64 id);
    QString desfeitoAoSobrepor(qint64 id);
    void insereCabecalho(const Cabecalho &c);
    void gravaItens();
    void gravaItensCNAB500(Progresso &p);
    void gravaItensCNAB240(Progresso &p);

    Item leItemCNAB500(const Leitor &l) const;
    Item leSegmentoG(const Leitor &l) const;
    void aplicaSegmentoH(Item &it, const Leitor &l) const;
    void aplicaDesconto(Item &it, const Leitor &l, int posCodigo, int de, int ate, bool segmentoG) const;
    void camposCodigoBarras(Item &it, const Leitor &l);
    const ConfigCodigoBarras &configuracao(qint64 banco);
    const Grupo &grupo(Texto campoRaiz);
    const Grupo &grupoDaRaiz(const QString &raiz);
    void leGruposDoArquivo();
    void vinculaTitulo(Item &it);
    void insereItem(const Item &it);

    const ContextoImportacaoDDA &m_ctx;
    db::Connection &m_conn;
    Leiaute m_leiaute;
    bool m_cnab240;
    qint64 m_banco;
    Arquivo m_arquivo;
    std::vector<Entrada> m_entradas;
    ResultadoImportacaoDDA m_resultado;

    // Kept for the whole import, so that each statement is prepared once.
    db::Query m_qFornecedores;
    db::Query m_qTitulos;
    db::Query m_qConfig;
    std::unique_ptr<db::InsercaoEmLote> m_itens;
    IndiceTitulos m_indice;
    std::map<QString, Grupo> m_grupos;                 // by CNPJ root; its elements never move
    QHash<Texto, const Grupo *> m_grupoDoCampo;   // by the root's field as the file has it
    QHash<qint64, ConfigCodigoBarras> m_configs;
};

ResultadoImportacaoDDA Importador::executa()
{
    leLinhas();
    const Texto cabecalho = m_arquivo.linhas.front();

    if (naoERetorno(cabecalho)) {
        m_ctx.mensagens.aviso(tr(MsgNaoRetorno));
        Abort();
    }
    Cabecalho c = leCabecalho(cabecalho);

    // An earlier import of the file is replaced only when the user says so, told what of the
    // clerk's work on it goes too.
    const auto sobrepoe = [this](std::optional<qint64> id) {
        if (!id)
            return id;
        const QString desfeito = desfeitoAoSobrepor(*id);
        if (m_ctx.mensagens.confirma(tr(MsgSobrepor) + (desfeito.isEmpty() ? QString() : QLatin1Char('\n') + desfeito)) !=
            Resposta::Sim)
            Abort();
        return id;
    };
    std::optional<qint64> anterior = sobrepoe(importacaoAnterior(c));

    c.empresa = empresaDoArquivo(c);
    if (m_ctx.empresa != 0 && m_ctx.empresa != c.empresa) {
        m_ctx.mensagens.aviso(tr(MsgOutraEmpresa));
        Abort();
    }

    // The earlier import is undone inside the import's transaction, so a file that fails halfway
    // leaves it as it was. The question is asked with no transaction held; if another workstation
    // stores the same file meanwhile (the unique key of the header makes the later one wait for
    // the earlier and then fail), the import starts over and asks about that one.
    for (;;) {
        const bool propria = !m_conn.InTransaction();
        if (propria)
            m_conn.StartTransaction();
        try {
            const std::optional<qint64> agora = importacaoAnterior(c);
            if (agora != anterior) {
                // In a transaction of its own, the question is asked with no lock held.
                if (propria) {
                    m_conn.Rollback();
                    anterior = sobrepoe(agora);
                    continue;
                }
                anterior = sobrepoe(agora);
            }
            if (anterior)
                desfazImportacao(*anterior);
            m_resultado.idImportacao = ProximoSequencial(m_conn, QStringLiteral("KALVE_FIN.SQ_IMPORTACAO_DDA"));
            try {
                insereCabecalho(c);
            } catch (const EDatabaseError &e) {
                if (!propria || dynamic_cast<const ESemConexao *>(&e))
                    throw;
                m_conn.Rollback();
                const std::optional<qint64> depois = importacaoAnterior(c);
                if (!depois || depois == anterior)
                    throw;
                anterior = sobrepoe(depois);
                continue;
            }
            gravaItens();
            m_conn.Commit();
            break;
        } catch (...) {
            // A transaction the caller had open goes too: the import holds it from here to the end.
            m_itens.reset();   // an open COPY ends first
            try {
                m_conn.Rollback();
            } catch (...) {
                // the error that brought us here is the one to report
            }
            throw;
        }
    }
    // Only a committed import is announced: the text and the commit can still fail.
    m_ctx.mensagens.informacao(tr(MsgConcluida));
    return m_resultado;
}

void Importador::leLinhas()
{
    const qsizetype tamanho = m_cnab240 ? 240 : 500;
    std::optional<Arquivo> arquivo = leArquivo(m_ctx.arquivo, tamanho, m_ctx.mensagens);
    if (!arquivo)
        Abort();
    m_arquivo = std::move(*arquivo);
    const auto &linhas = m_arquivo.linhas;
    const qint64 total = qint64(linhas.size());
    Progresso progresso(m_ctx.progresso, EtapaLeitura, total);
    for (qint64 i = 0; i < total; ++i) {
        const Texto l = linhas[size_t(i)];
        // A return file never holds one; PostgreSQL's text would end at it.
        if (std::memchr(l.data(), 0, size_t(l.size()))) {
            m_ctx.mensagens.erro(tr(MsgCaractereNulo).arg(i + 1));
            Abort();
        }
        if (l.size() != tamanho) {
            m_ctx.mensagens.erro(tr(MsgEstrutura));
            Abort();
        }
        if (m_cnab240 && l.at(7) == '3') {
            if (l.at(13) == 'G') {
                m_entradas.push_back({i, false, false});
            } else if (l.at(13) == 'H') {
                // The segment H completes the boleto of the entry before it; with none, there is
                // no boleto to complete.
                if (m_entradas.empty()) {
                    m_ctx.mensagens.erro(tr(MsgSegmentoHSemG).arg(i + 1));
                    Abort();
                }
                m_entradas.back().seguidoDeH = true;
                m_entradas.push_back({i, true, false});
            }
        }
        progresso.avanca(i + 1);
    }
    progresso.fim();
}

bool Importador::naoERetorno(Texto cabecalho) const
{
    return m_cnab240 ? cabecalho.at(142) == '1' : cabecalho.at(105) == '0';
}

Cabecalho Importador::leCabecalho(Texto linha) const
{
    const Leitor l(linha, 1);
    Cabecalho c;
    if (!m_cnab240) {
        c.codigoComunicacao = l.numero(2, 9, "CODIGO_COMUNICACAO");
        c.cnpj = paraTexto(l.campo(11, 25));
        c.numeroRetorno = l.numero(74, 78, "NUMERO_RETORNO_BANCO");
        c.dataArquivo = l.data(79, OrdemData::AnoMesDia);
    } else {
        c.cnpj = paraTexto(l.campo(19, 32));
        c.convenio = paraTexto(l.texto(33, 52));
        c.dataArquivo = l.data(144, OrdemData::DiaMesAno);
        c.numeroRetorno = l.numero(158, 163, "NUMERO_RETORNO_BANCO");
        if (m_leiaute == Leiaute::Bradesco240)
            c.codigoComunicacao = c.numeroRetorno;   // the same six characters, as a number
    }
    return c;
}

// The same file: the bank and the header's keys, as the header's unique key compares them (an
// empty key equal to an empty key: a date the calendar does not have is stored empty, and would
// otherwise never match).
std::optional<qint64> Importador::importacaoAnterior(const Cabecalho &c)
{
    db::Query q(m_conn);
    q.SQL = QStringList{QStringLiteral("SELECT ID_IMPORTACAO_DDA FROM KALVE_FIN.IMPORTACAO_DDA"),
                        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                        QStringLiteral("   AND CODIGO_CONVENIO_BANCO IS NOT DISTINCT FROM :CONVENIO"),
                        QStringLiteral("   AND CODIGO_COMUNICACAO IS NOT DISTINCT FROM :COMUNICACAO"),
                        QStringLiteral("   AND NUMERO_RETORNO_BANCO = :NUMERO_RETORNO_BANCO"),
                        QStringLiteral("   AND DATA_ARQUIVO IS NOT DISTINCT FROM :DATA_ARQUIVO"),
                        QStringLiteral(" ORDER BY ID_IMPORTACAO_DDA")};
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(m_banco);
    poeTexto(q.FindParam(QStringLiteral("CONVENIO")), c.convenio);
    poeInteiro(q.FindParam(QStringLiteral("COMUNICACAO")), c.codigoComunicacao);
    q.ParamByName(QStringLiteral("NUMERO_RETORNO_BANCO")).setAsInteger(c.numeroRetorno);
    poeData(q.FindParam(QStringLiteral("DATA_ARQUIVO")), c.dataArquivo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0).AsInteger();
}

qint64 Importador::empresaDoArquivo(const Cabecalho &c)
{
    // Both CNPJs compare as 15-digit numbers with leading zeros; stripping the zeros on both sides
    // is the same comparison, written the same way on both servers.
    QString digitos;
    for (QChar ch : c.cnpj)
        if (ch >= u'0' && ch <= u'9')
            digitos += ch;
    if (!digitos.isEmpty()) {
        qsizetype zeros = 0;
        while (zeros < digitos.size() && digitos.at(zeros) == u'0')
            ++zeros;
        db::Query q(m_conn);
        q.SQL = QStringList{QStringLiteral("SELECT CODIGO_EMPRESA, FORMATA_CNPJ(CGC) CNPJ FROM KALVE_FIS.EMPRESA"),
                            QStringLiteral(" WHERE SO_NUMERO(CGC) <> ''"),
                            QStringLiteral("   AND LTRIM(SO_NUMERO(CGC), '0') = :CNPJ"),
                            QStringLiteral(" ORDER BY CODIGO_EMPRESA")};
        q.ParamByName(QStringLiteral("CNPJ")).setAsString(digitos.mid(zeros));
        q.Open();
        if (!q.IsEmpty())
            return q.Fields(0).AsInteger();
    }
    m_ctx.mensagens.aviso(tr(MsgCnpjDesconhecido));
    Abort();
}

// What replacing the earlier import undoes that the new one will not do again: its confirmed
// boletos (their hand-over and occurrence go with them), and the links its own title search
// would not make, those made by hand. Empty when there is neither.
QString Importador::desfeitoAoSobrepor(qint64 id)
{
    db::Query q(m_conn);
    q.SQL = QStringList{
        QStringLiteral("SELECT I.ID_IMPORTACAO_DDA_ITEM, I.CNPJ_FORNECEDOR, I.CODIGO_FORNECEDOR, I.VALOR_DOC, I.DATA_VENCIMENTO,"),
        QStringLiteral("       I.SEQUENCIAL_TITULO_PAGAR, I.ATUALIZADO, H.CODIGO_EMPRESA"),
        QStringLiteral("  FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I"),
        QStringLiteral("  JOIN KALVE_FIN.IMPORTACAO_DDA H ON H.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA"),
        QStringLiteral(" WHERE I.ID_IMPORTACAO_DDA = :ID_IMPORTACAO_DDA AND I.SEQUENCIAL_TITULO_PAGAR IS NOT NULL"),
    };
    q.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
    // the search the import runs: all companies, or the chosen one, which is the file's
    qint64 empresa = 0;
    int confirmados = 0;
    QList<PendenteVinculo> vinculados;
    QHash<qint64, qint64> titulos;
    q.Percorre([&](const QVariantList &v) {
        PendenteVinculo p;
        p.item = v[0].toLongLong();
        p.cnpj = v[1].toString();
        p.fornecedor = v[2].toLongLong();
        if (!v[3].isNull())
            p.valorDoc = db::converteParaTipo(v[3], db::TipoCampo::Decimal).value<Decimal>().arredondado(2);
        if (!v[4].isNull())
            p.vencimento = db::converteParaTipo(v[4], db::TipoCampo::Data).toDate();
        vinculados << p;
        titulos.insert(p.item, v[5].toLongLong());
        confirmados += v[6].toInt() == 1;
        empresa = m_ctx.empresa == 0 ? 0 : v[7].toLongLong();
    });
    const QHash<qint64, qint64> refeitos = TitulosParaVincular(m_conn, vinculados, empresa);
    int manuais = 0;
    for (auto t = titulos.constBegin(); t != titulos.constEnd(); ++t)
        manuais += refeitos.value(t.key()) != t.value();

    QStringList partes;
    if (confirmados > 0)
        partes << (confirmados == 1 ? tr(MsgUmConfirmado) : tr(MsgConfirmados).arg(confirmados));
    if (manuais > 0)
        partes << (manuais == 1 ? tr(MsgUmVinculoAMao) : tr(MsgVinculosAMao).arg(manuais));
    if (partes.isEmpty())
        return {};
    return partes.join(tr(MsgE)) + tr(confirmados + manuais > 1 ? MsgSeraoDesfeitos : MsgSeraDesfeito);
}

void Importador::desfazImportacao(qint64 id)
{
    db::Query q(m_conn);
    q.SQL = QStringList{QStringLiteral("SELECT DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA) FROM DUAL")};
    q.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
    q.Open();
    q.Close();
}

// The file's text goes with the header: the items refer to it, and the whole import is one
// transaction, so nobody sees the header without its text. The text is the file's bytes when they
// already are it, or a copy made for this statement only.
void Importador::insereCabecalho(const Cabecalho &c)
{
    db::InsercaoEmLote l(m_conn, QStringLiteral("KALVE_FIN.IMPORTACAO_DDA"),
                         {QStringLiteral("ID_IMPORTACAO_DDA"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_BANCO"),
                          QStringLiteral("CODIGO_COMUNICACAO"), QStringLiteral("NUMERO_RETORNO_BANCO"),
                          QStringLiteral("DATA_IMPORTACAO"), QStringLiteral("DATA_ARQUIVO"),
                          QStringLiteral("CODIGO_CONVENIO_BANCO"), QStringLiteral("ARQUIVO")},
                         {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"),
                          QStringLiteral("?"), QStringLiteral("DATA_HORA_SERVIDOR()"), QStringLiteral("?"),
                          QStringLiteral("?"), QStringLiteral("?")});
    l.inteiro(0, m_resultado.idImportacao);
    l.inteiro(1, c.empresa);
    l.inteiro(2, m_banco);
    poeInteiro(l, 3, c.codigoComunicacao);
    l.inteiro(4, c.numeroRetorno);
    l.data(5, c.dataArquivo);
    poeTexto(l, 6, c.convenio);
    const QByteArray texto = textoGravado(m_arquivo);
    l.textoLongo(7, texto);
    l.fimDaLinha();
    l.descarrega();
}

void Importador::gravaItens()
{
    m_qFornecedores.SQL = SqlFornecedores;
    m_qTitulos.SQL = sqlTitulos(false, false, m_ctx.empresa != 0);
    m_qTitulos.ParamByName(QStringLiteral("LISTA")).setAsInteger(0);
    if (m_ctx.empresa != 0)
        m_qTitulos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(m_ctx.empresa);
    m_qConfig.SQL = QStringList{
        QStringLiteral("SELECT * FROM KALVE_FIN.CONFIG_BOLETO"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND TIPO = 0"),
        QStringLiteral("   AND NOME_CAMPO IN ('VALOR_DOCUMENTO', 'FATOR_VENCIMENTO', 'CAMPO_LIVRE', 'DIGITO_CODIGO_BARRA')"),
        QStringLiteral(" ORDER BY ORDEM NULLS LAST, SEQUENCIAL_CONFIG_BOLETO")};
    leGruposDoArquivo();

    const qint64 total = m_cnab240 ? qint64(m_entradas.size()) : std::max<qint64>(0, qint64(m_arquivo.linhas.size()) - 2);
    // The items stream to the server while the next ones are read; whatever else runs on the
    // connection meanwhile (a search of a new root or bank, the progress, which may let other
    // windows work) waits for the rows sent so far.
    m_itens = insercaoDeItens(m_conn);
    m_itens->reserva(m_cnab240 ? qint64(std::count_if(m_entradas.begin(), m_entradas.end(),
                                                      [](const Entrada &e) { return !e.segmentoH; }))
                               : total);
    m_itens->modoContinuo();
    ProgressoImportacao informa;
    if (m_ctx.progresso)
        informa = [this](qint64 feito, qint64 de, const QString &etapa) {
            m_itens->descarrega();
            m_ctx.progresso(feito, de, etapa);
        };
    Progresso progresso(informa, EtapaGravacao, total);
    if (m_cnab240)
        gravaItensCNAB240(progresso);
    else
        gravaItensCNAB500(progresso);
    m_itens->descarrega();
    progresso.fim();
}

void Importador::gravaItensCNAB500(Progresso &p)
{
    // Every line between the header and the trailer is a boleto.
    const qint64 ultima = qint64(m_arquivo.linhas.size()) - 1;
    for (qint64 i = 1; i < ultima; ++i) {
        const Leitor l(m_arquivo.linhas[size_t(i)], i + 1);
        Item it = leItemCNAB500(l);
        vinculaTitulo(it);
        insereItem(it);
        p.avanca(i);
    }
}

void Importador::gravaItensCNAB240(Progresso &p)
{
    Item atual;
    qint64 feitos = 0;
    for (const Entrada &e : m_entradas) {
        const Leitor l(m_arquivo.linhas[size_t(e.linha)], e.linha + 1);
        if (!e.segmentoH) {
            atual = leSegmentoG(l);
            grupo(atual.raiz);   // the supplier search comes before the barcode, as in the ERP
            camposCodigoBarras(atual, l);
            aplicaDesconto(atual, l, 205, 214, 228, true);
            vinculaTitulo(atual);
            if (!e.seguidoDeH)
                insereItem(atual);
        } else {
            aplicaSegmentoH(atual, l);
            insereItem(atual);
        }
        p.avanca(++feitos);
    }
}

Item Importador::leItemCNAB500(const Leitor &l) const
{
    Item it;
    it.tipoInscricao = l.numero(2, 2, "TIPO_INSCRICAO_FORNECEDOR");
    it.cnpj = l.texto(4, 17);
    it.raiz = l.campo(4, 11);
    it.cnpjFilial = l.texto(12, 15);
    it.nome = l.texto(18, 47);
    it.bancoFornecedor = l.numero(96, 98, "CODIGO_BANCO_FORNECEDOR");
    it.agencia = l.texto(99, 103);
    it.digitoAgencia = l.texto(104, 104);
    it.numeroConta = l.numero(105, 117, "NUMERO_CONTA_FORNECEDOR");
    it.digitoConta = l.texto(118, 119);
    it.numeroPagamento = l.texto(120, 135);
    it.carteira = l.texto(136, 138);
    it.nossoNumero = l.texto(139, 150);
    it.seuNumero = l.texto(151, 165);
    it.vencimento = l.data(166, OrdemData::AnoMesDia);
    it.emissao = l.data(174, OrdemData::AnoMesDia);
    it.valorDoc = l.valor(195, 204, 2, "VALOR_DOC");
    it.valorPagamento = l.valor(205, 219, 2, "VALOR_PAGAMENTO");
    it.valorDesconto = l.valor(220, 234, 2, "VALOR_DESCONTO");
    it.valorAcrescimo = l.valor(235, 249, 2, "VALOR_ACRESCIMO");
    it.tipoDocumento = l.texto(250, 251);
    it.numeroNota = l.numero(252, 261, "NUMERO_NOTA_FISCAL");
    it.serieNota = l.texto(262, 263);
    it.modalidade = l.texto(264, 265);
    it.efetivacao = l.data(266, OrdemData::AnoMesDia);
    it.moeda = l.texto(274, 276);
    it.situacao = l.texto(277, 278);
    it.tipoMovimento = l.numero(289, 289, "TIPO_MOVIMENTO");
    it.codigoMovimento = l.texto(290, 291);
    if (l.caractere(479) != '0' && !l.embranco(479, 479))
        it.tipoConta = l.numero(479, 479, "TIPO_CONTA");

    if (it.modalidade == "30" && apara(l.campo(96, 98)) != "237") {
        // A boleto of another bank: the barcode's parts are in the file.
        it.campoLivre = l.texto(374, 398);
        it.digitoCodBarra = l.numeroOuVazio(399, 399, "DIGITO_CODIGO_BARRA");
        it.moeda = {};
        it.moedaNumerica = l.numeroOuVazio(400, 400, "MOEDA");
        it.reconhecimento = l.numeroOuVazio(401, 402, "RECONHECIMENTO_DIVIDA");
        it.motivo = l.numeroOuVazio(403, 406, "CODIGO_MOTIVO_ALEGACAO");
    } else {
        const Texto finalidade = l.texto(381, 382);
        if (!finalidade.isEmpty() && finalidade != "00")
            it.finalidade = l.numero(381, 382, "FINALIDADE_DOC");
    }
    return it;
}

Item Importador::leSegmentoG(const Leitor &l) const
{
    Item it;
    it.codigoBarra = l.campo(18, 61);
    it.tipoInscricao = l.numero(62, 62, "TIPO_INSCRICAO_FORNECEDOR");
    it.cnpj = l.texto(64, 77);
    it.raiz = l.campo(64, 71);
    it.nome = l.texto(78, 107);
    const Texto vencimento = l.texto(108, 115);
    if (vencimento == "11111111")
        it.vencimento = l.dataExigida(182, OrdemData::DiaMesAno, "DATA_EMISSAO_DOC");
    else if (vencimento == "99999999")
        it.vencimento = l.dataExigida(232, OrdemData::DiaMesAno, "DATA_VENCIMENTO");
    else
        it.vencimento = l.data(108, OrdemData::DiaMesAno);
    it.valorDoc = l.valor(116, 130, 2, "VALOR_DOC");
    it.moedaNumerica = l.numeroOuVazio(146, 147, "MOEDA");
    it.numeroPagamento = l.texto(148, 162);
    it.seuNumero = it.numeroPagamento;
    it.agencia = l.texto(163, 167);
    it.digitoAgencia = l.texto(168, 168);
    it.carteira = l.texto(179, 179);
    it.emissao = l.data(182, OrdemData::DiaMesAno);
    it.bancoFornecedor = l.numero(18, 20, "CODIGO_BANCO_FORNECEDOR");
    it.finalidade = 3;
    it.tipoConta = 1;
    it.modalidade = *it.bancoFornecedor == m_banco ? Texto("30") : Texto("31");
    return it;
}

void Importador::aplicaSegmentoH(Item &it, const Leitor &l) const
{
    aplicaDesconto(it, l, 74, 83, 95, false);
    aplicaDesconto(it, l, 98, 107, 119, false);
    if (m_leiaute == Leiaute::Bradesco240 && !l.embranco(161, 180))
        it.nossoNumero = l.texto(161, 180);
}

void Importador::aplicaDesconto(Item &it, const Leitor &l, int posCodigo, int de, int ate, bool segmentoG) const
{
    const Texto codigo = l.texto(posCodigo, posCodigo);
    const char c = codigo.isEmpty() ? ' ' : codigo.front();
    if (c == '1' || c == '3' || c == '4') {
        it.valorDesconto = l.valor(de, ate, 2, "VALOR_DESCONTO");
    } else if (c == '2' || c == '5' || c == '6') {
        const Decimal percentual = l.valor(de, ate, 2, "VALOR_DESCONTO");
        // Both have two decimals, so the product over 100 is exact; only its cents are rounded.
        // A result past any amount's range is a field that does not convert.
        try {
            it.valorDesconto = (it.valorPagamento.value_or(Decimal()) * percentual / Decimal(100))
                                   .arredondado(2, Decimal::Arredondamento::MeioParaPar);
        } catch (const EConvertError &) {
            it.valorDesconto.reset();
        }
        if (!it.valorDesconto || !cabeNaColuna(*it.valorDesconto))
            l.falha(de, ate, "VALOR_DESCONTO", l.campo(de, ate), QT_TRANSLATE_NOOP("ImportacaoDDA", "um valor válido"));
    } else if (segmentoG) {
        it.valorDesconto.reset();
    }
}

const ConfigCodigoBarras &Importador::configuracao(qint64 banco)
{
    auto existente = m_configs.constFind(banco);
    if (existente != m_configs.constEnd())
        return *existente;
    ConfigCodigoBarras c;
    if (m_itens)
        m_itens->descarrega();
    m_qConfig.Close();
    m_qConfig.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    m_qConfig.Open();
    db::Campo &nome = m_qConfig.FieldByName(QStringLiteral("NOME_CAMPO"));
    db::Campo &posicao = m_qConfig.FieldByName(QStringLiteral("POSICAO"));
    db::Campo &tamanho = m_qConfig.FieldByName(QStringLiteral("TAMANHO"));
    db::Campo &tipo = m_qConfig.FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    QString foraDoCodigo;
    for (m_qConfig.First(); !m_qConfig.Eof(); m_qConfig.Next()) {
        const QString campo = nome.AsString();
        std::optional<Faixa> *destino = campo == u"VALOR_DOCUMENTO"       ? &c.valor
                                        : campo == u"FATOR_VENCIMENTO"    ? &c.fator
                                        : campo == u"CAMPO_LIVRE"         ? &c.campoLivre
                                        : campo == u"DIGITO_CODIGO_BARRA" ? &c.digito
                                                                          : nullptr;
        // The first row of a name is the one used.
        if (!destino || *destino)
            continue;
        // A field past the bar code's ends would be read cut, and stored as if it were the
        // boleto's: the bank's layout is wrong, and the file waits until it is corrected.
        if (posicao.IsNull() || tamanho.IsNull() ||
            !campoCabeNoCodigo(posicao.AsInteger(), tamanho.AsInteger(), TamanhoCodigoBarra)) {
            const auto numero = [](const db::Campo &v) { return v.IsNull() ? tr(MsgEmBranco) : v.AsString(); };
            foraDoCodigo = tr(MsgForaDoCodigo)
                               .arg(QString::number(banco), campo, numero(posicao), numero(tamanho),
                                    QString::number(TamanhoCodigoBarra));
            break;
        }
        *destino = Faixa{posicao.AsInteger(), tamanho.AsInteger()};
        if (destino == &c.valor && !tipo.IsNull())
            c.idTipoCodbar = tipo.AsInteger();
    }
    m_qConfig.Close();
    if (!foraDoCodigo.isEmpty()) {
        m_ctx.mensagens.aviso(foraDoCodigo);
        Abort();
    }
    return *m_configs.insert(banco, c);
}

void Importador::camposCodigoBarras(Item &it, const Leitor &l)
{
    const ConfigCodigoBarras &c = configuracao(*it.bancoFornecedor);
    const Texto barra = it.codigoBarra;
    if (!c.valor) {
        m_ctx.mensagens.aviso(tr(MsgBoletoNaoConfigurado).arg(paraTexto(l.texto(18, 20))));
        throw ErroConversaoDDA(
            QCoreApplication::translate("ImportacaoDDA",
                                        "Erro de conversão na linha %1: o valor de pagamento do código de barras "
                                        "não pode ser lido sem a configuração do boleto do banco %2.")
                .arg(l.numeroLinha())
                .arg(*it.bancoFornecedor));
    }
    it.idTipoCodbar = c.idTipoCodbar;
    // The amount's last two digits are its cents.
    const Texto valor = apara(c.valor->de(barra));
    std::optional<Decimal> pagamento;
    if (!valor.isEmpty() && soDigitos(valor)) {
        if (const auto centavos = paraInteiro(valor); centavos && cabeNaColuna(Decimal::deCentavos(*centavos)))
            pagamento = Decimal::deCentavos(*centavos);
    }
    if (!pagamento)
        l.falha(18, 61, "VALOR_PAGAMENTO", valor, QT_TRANSLATE_NOOP("ImportacaoDDA", "um valor válido"));
    it.valorPagamento = pagamento;
    it.fatorVencimento = c.fator ? apara(c.fator->de(barra)) : Texto();
    it.campoLivre = c.campoLivre ? apara(c.campoLivre->de(barra)) : Texto();
    it.digitoCodBarra.reset();
    if (c.digito) {
        const Texto digito = c.digito->de(barra);
        if (!apara(digito).isEmpty()) {
            const auto n = paraInteiro(digito);
            if (!n)
                l.falha(18, 61, "DIGITO_CODIGO_BARRA", digito, QT_TRANSLATE_NOOP("ImportacaoDDA", "um número válido"));
            it.digitoCodBarra = n;
        }
    }
}

namespace {

std::optional<qint64> diaJuliano(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return db::converteParaTipo(v, db::TipoCampo::Data).toDate().toJulianDay();
}

// A row of the title statements (sequencial, fornecedor, vencimento, valor, vencimento original);
// nothing for a title without a value, which never matches.
std::optional<TituloLido> tituloLido(const QVariantList &v)
{
    if (v[3].isNull())
        return std::nullopt;
    return TituloLido{{v[0].toLongLong(), v[1].toLongLong()},
                      db::converteParaTipo(v[3], db::TipoCampo::Decimal).value<Decimal>().centavos(),
                      diaJuliano(v[4])};
}

// Reads the open titles of the suppliers in key list 0. The rows only pass through.
std::vector<TituloLido> leTitulos(db::Query &q)
{
    std::vector<TituloLido> titulos;
    q.Close();
    q.Percorre([&titulos](const QVariantList &v) {
        if (auto t = tituloLido(v))
            titulos.push_back(*t);
    });
    return titulos;
}

// Suppliers whose digits begin with the root, lowest code first.
std::vector<qint64> comRaiz(const std::vector<std::pair<QString, qint64>> &ordenados, const QString &raiz)
{
    std::vector<qint64> codigos;
    auto it = std::lower_bound(ordenados.begin(), ordenados.end(), raiz,
                               [](const std::pair<QString, qint64> &e, const QString &r) { return e.first < r; });
    for (; it != ordenados.end() && it->first.startsWith(raiz); ++it)
        codigos.push_back(it->second);
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

} // namespace

// The root is the field trimmed and in upper case; the same field always gives the same group.
const Grupo &Importador::grupo(Texto campoRaiz)
{
    if (const Grupo *g = m_grupoDoCampo.value(campoRaiz))
        return *g;
    const Grupo &g = grupoDaRaiz(paraTexto(apara(campoRaiz)).toUpper());
    m_grupoDoCampo.insert(campoRaiz, &g);
    return g;
}

const Grupo &Importador::grupoDaRaiz(const QString &raiz)
{
    auto existente = m_grupos.find(raiz);
    if (existente != m_grupos.end())
        return existente->second;
    // The group of a root, and its open titles, cannot change during the import; the list and the
    // title search run once per root, and the items of the same root reuse their result.
    if (m_itens)
        m_itens->descarrega();
    Grupo g;
    const std::vector<qint64> codigos = leFornecedores(m_qFornecedores, raiz);
    preencheLista(m_conn, 0, codigos);
    if (!codigos.empty()) {
        g.primeiroFornecedor = codigos.front();
        std::vector<int> titulos;
        for (const TituloLido &t : leTitulos(m_qTitulos))
            titulos.push_back(m_indice.acrescenta(t));
        m_indice.indexa(g, titulos);
    }
    return m_grupos.emplace(raiz, std::move(g)).first->second;
}

// The groups of every root of the file at once, when a search per root would cost more than
// reading all suppliers and the open titles of those in use. The same rule as grupo(): rank 1
// (CGC) before rank 2 (CGC_MATRIZ), lowest code first within a rank, titles in the search's order.
void Importador::leGruposDoArquivo()
{
    // Each distinct field once, then each distinct root once, in the file's order.
    std::vector<Texto> campos;
    {
        QSet<Texto> vistos;
        const auto junta = [&](qint64 linha, int de, int ate) {
            const Texto campo = posicoes(m_arquivo.linhas[size_t(linha)], de, ate);
            if (!vistos.contains(campo)) {
                vistos.insert(campo);
                campos.push_back(campo);
            }
        };
        if (m_cnab240) {
            for (const Entrada &e : m_entradas)
                if (!e.segmentoH)
                    junta(e.linha, 64, 71);
        } else {
            for (qint64 i = 1; i + 1 < qint64(m_arquivo.linhas.size()); ++i)
                junta(i, 4, 11);
        }
    }
    std::vector<QString> raizes;
    std::vector<size_t> raizDoCampo;   // index into raizes
    raizDoCampo.reserve(campos.size());
    {
        QHash<QString, size_t> indices;
        for (Texto campo : campos) {
            const QString r = paraTexto(apara(campo)).toUpper();
            auto it = indices.constFind(r);
            if (it == indices.constEnd()) {
                it = indices.insert(r, raizes.size());
                raizes.push_back(r);
            }
            raizDoCampo.push_back(*it);
        }
    }
    if (qint64(raizes.size()) < m_ctx.raizesParaLeituraUnica)
        return;

    std::vector<std::pair<QString, qint64>> porCgc, porMatriz;
    {
        // RAIZ_CNPJ computed here, as the servers compute it, rather than by the server for every supplier.
        db::LeituraEmLote l(m_conn, QStringLiteral("SELECT CODIGO_FORNECEDOR, CGC, CGC_MATRIZ FROM KALVE_MAT.FORNECEDOR"));
        while (l.proxima()) {
            const qint64 codigo = l.inteiro(0);
            if (!l.nulo(1))
                porCgc.emplace_back(server::RaizCnpj(QString::fromUtf8(l.texto(1))), codigo);
            if (!l.nulo(2))
                porMatriz.emplace_back(server::RaizCnpj(QString::fromUtf8(l.texto(2))), codigo);
        }
    }
    std::sort(porCgc.begin(), porCgc.end());
    std::sort(porMatriz.begin(), porMatriz.end());

    std::vector<std::vector<qint64>> codigosDaRaiz(raizes.size());
    std::vector<qint64> emUso;
    for (size_t r = 0; r < raizes.size(); ++r) {
        const QString &raiz = raizes[r];
        if (raiz.isEmpty())
            continue;
        std::vector<qint64> &codigos = codigosDaRaiz[r];
        codigos = comRaiz(porCgc, raiz);
        for (qint64 c : comRaiz(porMatriz, raiz))
            if (std::find(codigos.begin(), codigos.end(), c) == codigos.end())
                codigos.push_back(c);   // rank 2 after rank 1, a supplier of both stays in rank 1
        emUso.insert(emUso.end(), codigos.begin(), codigos.end());
    }
    porCgc = {};
    porMatriz = {};
    std::sort(emUso.begin(), emUso.end());
    emUso.erase(std::unique(emUso.begin(), emUso.end()), emUso.end());

    // Every open title, kept when its supplier is in use, then put in the search's order: most of
    // the ERP's suppliers are in use in such a file, and filling a key list with them would cost
    // more than the titles that are read and dropped.
    struct Lido {
        TituloLido t;
        std::optional<qint64> vencimento;   // DATA_VENCIMENTO, empty last
    };
    std::vector<Lido> lidos;
    if (!emUso.empty()) {
        std::vector<qint64> parametros;
        if (m_ctx.empresa != 0)
            parametros.push_back(m_ctx.empresa);
        db::LeituraEmLote l(m_conn, sqlTitulosAbertos(m_ctx.empresa != 0, QStringLiteral("?")).join(QLatin1Char(' ')),
                            parametros);
        const auto dia = [&l](int coluna) {
            return l.nulo(coluna) ? std::optional<qint64>() : std::optional<qint64>(l.data(coluna).toJulianDay());
        };
        while (l.proxima()) {
            // a title without a supplier in use, or without a value, never matches
            if (l.nulo(1) || l.nulo(3) || !std::binary_search(emUso.begin(), emUso.end(), l.inteiro(1)))
                continue;
            lidos.push_back({{{l.inteiro(0), l.inteiro(1)}, l.decimal(3).centavos(), dia(4)}, dia(2)});
        }
        std::sort(lidos.begin(), lidos.end(), [](const Lido &a, const Lido &b) {
            return VemAntesNaBusca(a.vencimento, a.t.titulo.sequencial, b.vencimento, b.t.titulo.sequencial);
        });
    }
    std::vector<std::pair<qint64, int>> porFornecedor;   // (supplier, title), titles in order
    porFornecedor.reserve(lidos.size());
    for (const Lido &l : lidos)
        porFornecedor.emplace_back(l.t.titulo.fornecedor, m_indice.acrescenta(l.t));
    lidos = {};
    std::sort(porFornecedor.begin(), porFornecedor.end());

    std::vector<const Grupo *> grupos(raizes.size());
    std::vector<int> titulos;
    for (size_t r = 0; r < raizes.size(); ++r) {
        const std::vector<qint64> &codigos = codigosDaRaiz[r];
        Grupo g;
        if (!codigos.empty()) {
            g.primeiroFornecedor = codigos.front();
            titulos.clear();
            for (qint64 c : codigos) {
                auto it = std::lower_bound(porFornecedor.begin(), porFornecedor.end(), std::pair<qint64, int>{c, -1});
                for (; it != porFornecedor.end() && it->first == c; ++it)
                    titulos.push_back(it->second);
            }
            std::sort(titulos.begin(), titulos.end());
            m_indice.indexa(g, titulos);
        }
        grupos[r] = &m_grupos.emplace(raizes[r], g).first->second;
    }
    m_grupoDoCampo.reserve(qsizetype(campos.size()));
    for (size_t i = 0; i < campos.size(); ++i)
        m_grupoDoCampo.insert(campos[i], grupos[raizDoCampo[i]]);
}

void Importador::vinculaTitulo(Item &it)
{
    const Grupo &g = grupo(it.raiz);
    it.fornecedor = g.primeiroFornecedor;
    it.titulo.reset();
    if (!it.valorDoc)
        return;
    if (const TituloAberto *t = m_indice.busca(g, it.valorDoc->centavos(), it.vencimento)) {
        it.titulo = t->sequencial;
        it.fornecedor = t->fornecedor;
    }
}

void Importador::insereItem(const Item &it)
{
    db::InsercaoEmLote &l = *m_itens;
    l.inteiro(cImportacao, m_resultado.idImportacao);
    poeInteiro(l, cTitulo, it.titulo);
    poeInteiro(l, cTipoInscricao, it.tipoInscricao);
    poeInteiro(l, cFornecedor, it.fornecedor);
    poeTexto(l, cCnpj, it.cnpj);
    poeTexto(l, cNome, it.nome);
    poeTexto(l, cCnpjFilial, it.cnpjFilial);
    poeInteiro(l, cBancoFornecedor, it.bancoFornecedor);
    poeTexto(l, cAgencia, it.agencia);
    poeTexto(l, cDigitoAgencia, it.digitoAgencia);
    poeInteiro(l, cNumeroConta, it.numeroConta);
    poeTexto(l, cDigitoConta, it.digitoConta);
    poeTexto(l, cNumeroPagamento, it.numeroPagamento);
    poeTexto(l, cCarteira, it.carteira);
    poeTexto(l, cNossoNumero, it.nossoNumero);
    poeTexto(l, cSeuNumero, it.seuNumero);
    l.data(cVencimento, it.vencimento);
    l.data(cEmissao, it.emissao);
    poeValor(l, cValorDoc, it.valorDoc);
    poeValor(l, cValorPagamento, it.valorPagamento);
    poeValor(l, cValorDesconto, it.valorDesconto);
    poeValor(l, cValorAcrescimo, it.valorAcrescimo);
    poeTexto(l, cTipoDocumento, it.tipoDocumento);
    poeInteiro(l, cNumeroNota, it.numeroNota);
    poeTexto(l, cSerieNota, it.serieNota);
    poeTexto(l, cModalidade, it.modalidade);
    l.data(cEfetivacao, it.efetivacao);
    if (it.moedaNumerica) {
        char digitos[24];
        const char *fim = std::to_chars(digitos, digitos + sizeof digitos, *it.moedaNumerica).ptr;
        l.utf8(cMoeda, QByteArrayView(digitos, fim - digitos));
    } else {
        poeTexto(l, cMoeda, it.moeda);
    }
    poeTexto(l, cSituacao, it.situacao);
    poeInteiro(l, cTipoMovimento, it.tipoMovimento);
    poeTexto(l, cCodigoMovimento, it.codigoMovimento);
    poeInteiro(l, cFinalidade, it.finalidade);
    poeInteiro(l, cTipoConta, it.tipoConta);
    poeInteiro(l, cReconhecimento, it.reconhecimento);
    poeInteiro(l, cMotivo, it.motivo);
    poeInteiro(l, cDigitoCodBarra, it.digitoCodBarra);
    poeTexto(l, cCampoLivre, it.campoLivre);
    poeTexto(l, cCodigoBarra, it.codigoBarra);
    poeInteiro(l, cIdTipoCodbar, it.idTipoCodbar);
    poeTexto(l, cFatorVencimento, it.fatorVencimento);
    l.fimDaLinha();
    ++m_resultado.itensGravados;
    if (it.titulo)
        ++m_resultado.itensVinculados;
}

ResultadoImportacaoDDA importa(const ContextoImportacaoDDA &ctx, Leiaute leiaute)
{
    Importador imp(ctx, leiaute);
    return imp.executa();
}

} // namespace

ResultadoImportacaoDDA ImportaBradescoCNAB500(const ContextoImportacaoDDA &ctx)
{
    return importa(ctx, Leiaute::Bradesco500);
}

ResultadoImportacaoDDA ImportaBradescoCNAB240(const ContextoImportacaoDDA &ctx)
{
    return importa(ctx, Leiaute::Bradesco240);
}

ResultadoImportacaoDDA ImportaSantanderCNAB240(const ContextoImportacaoDDA &ctx)
{
    return importa(ctx, Leiaute::Santander240);
}

std::vector<qint64> FornecedoresDaRaiz(db::Connection &conn, const QString &raiz)
{
    db::Query q(conn);
    q.SQL = SqlFornecedores;
    return leFornecedores(q, raiz.trimmed().toUpper());
}

std::optional<TituloEncontrado> BuscaTituloDDA(db::Connection &conn, int lista, qint64 empresa, Decimal valorDoc,
                                               const QDate &vencimento)
{
    db::Query q(conn);
    q.SQL = sqlTitulos(true, vencimento.isValid(), empresa != 0);
    q.ParamByName(QStringLiteral("LISTA")).setAsInteger(lista);
    q.ParamByName(QStringLiteral("VALOR_DOC")).setAsDecimal(valorDoc);
    if (vencimento.isValid())
        q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento);
    if (empresa != 0)
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return TituloEncontrado{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
}

} // namespace kalve::dda
