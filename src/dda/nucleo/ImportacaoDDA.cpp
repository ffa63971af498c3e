#include "ImportacaoDDA.h"

#include "db/InsercaoEmLote.h"
#include "db/Query.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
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
const char *const MsgCnpjDesconhecido = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no "
                     "Sistema! Por favor, verifique! ");
const char *const MsgOutraEmpresa = QT_TRANSLATE_NOOP(
    "ImportacaoDDA", "A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! ");
const char *const MsgBoletoNaoConfigurado =
    QT_TRANSLATE_NOOP("ImportacaoDDA", "Boleto não configurado, Banco: %1! Por favor, verifique! ");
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

// Open titles (of company `empresa` when not 0), in the columns tituloLido() reads.
QStringList sqlTitulosAbertos(bool comEmpresa)
{
    QStringList sql{
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO, T.VALOR,"),
        QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
    };
    if (comEmpresa)
        sql << QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA");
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

// Characters de..ate (1-based, both included) of a line whose length is already checked.
QStringView posicoes(QStringView linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// A part of a barcode by a configured position and length, forgiving as the ERP's string copy is:
// a start before the first character counts from the first, a length past the end is cut.
QStringView copia(QStringView s, qint64 posicao, qint64 tamanho)
{
    qint64 inicio = posicao < 1 ? 0 : std::min<qint64>(posicao - 1, s.size());
    tamanho = std::clamp<qint64>(tamanho, 0, s.size() - inicio);
    return s.mid(inicio, tamanho);
}

bool soDigitos(QStringView v)
{
    for (QChar c : v)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<qint64> paraInteiro(QStringView v)
{
    v = v.trimmed();
    bool negativo = false;
    if (!v.isEmpty() && (v.front() == u'-' || v.front() == u'+')) {
        negativo = v.front() == u'-';
        v = v.mid(1);
    }
    if (v.isEmpty() || v.size() > 18 || !soDigitos(v))
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : v)
        n = n * 10 + (c.unicode() - u'0');
    return negativo ? -n : n;
}

// "i+d" amount: integer digits and decimal digits, each trimmed, as Decimal::deInteiroEDecimais
// reads them, without building strings for every field of every line.
std::optional<Decimal> paraValor(QStringView inteiro, QStringView decimais)
{
    inteiro = inteiro.trimmed();
    decimais = decimais.trimmed();
    if ((inteiro.isEmpty() && decimais.isEmpty()) || !soDigitos(inteiro) || !soDigitos(decimais) ||
        decimais.size() > Decimal::Casas)
        return std::nullopt;
    Decimal::Unidades parteInteira = 0;
    for (QChar c : inteiro) {
        parteInteira = parteInteira * 10 + (c.unicode() - u'0');
        if (parteInteira >= Decimal::Limite / Decimal::Escala)
            return std::nullopt;
    }
    qint64 fracao = 0;
    qint64 escala = Decimal::Escala;
    for (QChar c : decimais) {
        escala /= 10;
        fracao += (c.unicode() - u'0') * escala;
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

int digitos(QStringView v)
{
    int n = 0;
    for (QChar c : v)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

// Eight digits; an invalid QDate for "00000000", for blanks or other characters among them, and for
// a day the calendar does not have.
QDate paraData(QStringView v, OrdemData ordem)
{
    if (v.size() != 8 || !soDigitos(v))
        return {};
    if (ordem == OrdemData::AnoMesDia)
        return QDate(digitos(v.mid(0, 4)), digitos(v.mid(4, 2)), digitos(v.mid(6, 2)));
    return QDate(digitos(v.mid(4, 4)), digitos(v.mid(2, 2)), digitos(v.mid(0, 2)));
}

// A field as the message shows it: control characters of the file as \xNN, so that nothing from
// the file acts on the terminal or the message box.
QString visivel(QStringView v)
{
    QString r;
    r.reserve(v.size());
    for (QChar c : v) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            r += QStringLiteral("\\x") + QString::number(int(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            r += c;
    }
    return r;
}

// One line of the file with its number, for messages that say where a field failed.
class Leitor {
public:
    Leitor(QStringView linha, qint64 numero) : m_linha(linha), m_numero(numero) {}

    QStringView campo(int de, int ate) const { return posicoes(m_linha, de, ate); }
    QChar caractere(int p) const { return m_linha.at(p - 1); }
    bool embranco(int de, int ate) const { return campo(de, ate).trimmed().isEmpty(); }
    QString texto(int de, int ate) const { return campo(de, ate).trimmed().toString(); }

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

    [[noreturn]] void falha(int de, int ate, const char *coluna, QStringView valor, const char *oQue) const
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
    QStringView m_linha;
    qint64 m_numero;
};

// ---------------------------------------------------------------- the file

struct Arquivo {
    QString texto;
    std::vector<QStringView> linhas;   // into texto, without their line ends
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
    const QByteArray bytes = f.read(MaximoBytes + 1);
    if (bytes.size() > MaximoBytes) {
        mensagens.erro(tr(MsgGrandeDemais).arg(MaximoBytes / (1024 * 1024)));
        return std::nullopt;
    }
    Arquivo a;
    a.texto = QString::fromLatin1(bytes);
    const QStringView t(a.texto);
    a.linhas.reserve(size_t(t.count(u'\n') + 1));
    qsizetype inicio = 0;
    while (inicio < t.size()) {
        qsizetype fim = t.indexOf(u'\n', inicio);
        if (fim < 0)
            fim = t.size();
        QStringView linha = t.mid(inicio, fim - inicio);
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        a.linhas.push_back(linha);
        inicio = fim + 1;
    }
    return a;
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

struct Item {
    QString raiz;   // CNPJ root of the supplier search
    std::optional<qint64> titulo, tipoInscricao, fornecedor, bancoFornecedor, numeroConta, numeroNota, tipoMovimento,
        finalidade, tipoConta, reconhecimento, motivo, digitoCodBarra, idTipoCodbar;
    QString cnpj, nome, cnpjFilial, agencia, digitoAgencia, digitoConta, numeroPagamento, carteira, nossoNumero,
        seuNumero, tipoDocumento, serieNota, modalidade, moeda, situacao, codigoMovimento, campoLivre, codigoBarra,
        fatorVencimento;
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

// The suppliers of one CNPJ root and their open titles, indexed the way the title search asks.
struct Grupo {
    std::optional<qint64> primeiroFornecedor;
    std::vector<TituloAberto> titulos;                          // in the search's order
    QHash<std::pair<qint64, qint64>, int> porValorEVencimento;   // (amount in cents, Julian day) -> first title
    QHash<qint64, int> porValor;                                 // for items without a due date
};

struct Faixa {
    qint64 posicao = 0;
    qint64 tamanho = 0;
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
    bool naoERetorno(QStringView cabecalho) const;
    Cabecalho leCabecalho(QStringView linha) const;
    std::optional<qint64> importacaoAnterior(const Cabecalho &c);
    qint64 empresaDoArquivo(const Cabecalho &c);
    void desfazImportacao(qint64 id);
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
    const Grupo &grupo(const QString &raiz);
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
    QHash<QString, Grupo> m_grupos;
    QHash<qint64, ConfigCodigoBarras> m_configs;
};

ResultadoImportacaoDDA Importador::executa()
{
    leLinhas();
    const QStringView cabecalho = m_arquivo.linhas.front();

    if (naoERetorno(cabecalho)) {
        m_ctx.mensagens.aviso(tr(MsgNaoRetorno));
        Abort();
    }
    Cabecalho c = leCabecalho(cabecalho);

    // An earlier import of the file is replaced only when the user says so.
    const auto sobrepoe = [this](std::optional<qint64> id) {
        if (id && m_ctx.mensagens.confirma(tr(MsgSobrepor)) != Resposta::Sim)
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
            } catch (const EDatabaseError &) {
                if (!propria)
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
        const QStringView l = linhas[size_t(i)];
        // A return file never holds one; PostgreSQL's text would end at it.
        if (l.contains(QChar(u'\0'))) {
            m_ctx.mensagens.erro(tr(MsgCaractereNulo).arg(i + 1));
            Abort();
        }
        if (l.size() != tamanho) {
            m_ctx.mensagens.erro(tr(MsgEstrutura));
            Abort();
        }
        if (m_cnab240 && l.at(7) == u'3') {
            if (l.at(13) == u'G') {
                m_entradas.push_back({i, false, false});
            } else if (l.at(13) == u'H') {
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

bool Importador::naoERetorno(QStringView cabecalho) const
{
    return m_cnab240 ? cabecalho.at(142) == u'1' : cabecalho.at(105) == u'0';
}

Cabecalho Importador::leCabecalho(QStringView linha) const
{
    const Leitor l(linha, 1);
    Cabecalho c;
    if (!m_cnab240) {
        c.codigoComunicacao = l.numero(2, 9, "CODIGO_COMUNICACAO");
        c.cnpj = l.campo(11, 25).toString();
        c.numeroRetorno = l.numero(74, 78, "NUMERO_RETORNO_BANCO");
        c.dataArquivo = l.data(79, OrdemData::AnoMesDia);
    } else {
        c.cnpj = l.campo(19, 32).toString();
        c.convenio = l.texto(33, 52);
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

void Importador::desfazImportacao(qint64 id)
{
    db::Query q(m_conn);
    q.SQL = QStringList{QStringLiteral("SELECT DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA) FROM DUAL")};
    q.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
    q.Open();
    q.Close();
}

// The file's text goes with the header: the items refer to it, and the whole import is one
// transaction, so nobody sees the header without its text.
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
    // Lines end in CR LF, whatever the file had.
    QByteArray texto;
    qsizetype tamanho = 0;
    for (QStringView linha : m_arquivo.linhas)
        tamanho += linha.size() + 2;
    texto.reserve(tamanho);
    for (QStringView linha : m_arquivo.linhas) {
        texto += linha.toUtf8();
        texto += "\r\n";
    }
    l.utf8(7, texto);
    texto = QByteArray();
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
    m_itens = insercaoDeItens(m_conn);
    leGruposDoArquivo();

    const qint64 total = m_cnab240 ? qint64(m_entradas.size()) : std::max<qint64>(0, qint64(m_arquivo.linhas.size()) - 2);
    Progresso progresso(m_ctx.progresso, EtapaGravacao, total);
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
    it.raiz = l.texto(4, 11).toUpper();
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
    if (l.caractere(479) != u'0' && !l.embranco(479, 479))
        it.tipoConta = l.numero(479, 479, "TIPO_CONTA");

    if (it.modalidade == u"30" && l.campo(96, 98).trimmed() != u"237") {
        // A boleto of another bank: the barcode's parts are in the file.
        it.campoLivre = l.texto(374, 398);
        it.digitoCodBarra = l.numeroOuVazio(399, 399, "DIGITO_CODIGO_BARRA");
        const auto moeda = l.numeroOuVazio(400, 400, "MOEDA");
        it.moeda = moeda ? QString::number(*moeda) : QString();
        it.reconhecimento = l.numeroOuVazio(401, 402, "RECONHECIMENTO_DIVIDA");
        it.motivo = l.numeroOuVazio(403, 406, "CODIGO_MOTIVO_ALEGACAO");
    } else {
        const QStringView finalidade = l.campo(381, 382).trimmed();
        if (!finalidade.isEmpty() && finalidade != u"00")
            it.finalidade = l.numero(381, 382, "FINALIDADE_DOC");
    }
    return it;
}

Item Importador::leSegmentoG(const Leitor &l) const
{
    Item it;
    it.codigoBarra = l.campo(18, 61).toString();
    it.tipoInscricao = l.numero(62, 62, "TIPO_INSCRICAO_FORNECEDOR");
    it.cnpj = l.texto(64, 77);
    it.raiz = l.texto(64, 71).toUpper();
    it.nome = l.texto(78, 107);
    const QStringView vencimento = l.campo(108, 115).trimmed();
    if (vencimento == u"11111111")
        it.vencimento = l.dataExigida(182, OrdemData::DiaMesAno, "DATA_EMISSAO_DOC");
    else if (vencimento == u"99999999")
        it.vencimento = l.dataExigida(232, OrdemData::DiaMesAno, "DATA_VENCIMENTO");
    else
        it.vencimento = l.data(108, OrdemData::DiaMesAno);
    it.valorDoc = l.valor(116, 130, 2, "VALOR_DOC");
    const auto moeda = l.numeroOuVazio(146, 147, "MOEDA");
    it.moeda = moeda ? QString::number(*moeda) : QString();
    it.numeroPagamento = l.texto(148, 162);
    it.seuNumero = it.numeroPagamento;
    it.agencia = l.texto(163, 167);
    it.digitoAgencia = l.texto(168, 168);
    it.carteira = l.texto(179, 179);
    it.emissao = l.data(182, OrdemData::DiaMesAno);
    it.bancoFornecedor = l.numero(18, 20, "CODIGO_BANCO_FORNECEDOR");
    it.finalidade = 3;
    it.tipoConta = 1;
    it.modalidade = *it.bancoFornecedor == m_banco ? QStringLiteral("30") : QStringLiteral("31");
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
    const QStringView codigo = l.campo(posCodigo, posCodigo).trimmed();
    const char16_t c = codigo.isEmpty() ? u' ' : codigo.front().unicode();
    if (c == u'1' || c == u'3' || c == u'4') {
        it.valorDesconto = l.valor(de, ate, 2, "VALOR_DESCONTO");
    } else if (c == u'2' || c == u'5' || c == u'6') {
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
    m_qConfig.Close();
    m_qConfig.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    m_qConfig.Open();
    db::Campo &nome = m_qConfig.FieldByName(QStringLiteral("NOME_CAMPO"));
    db::Campo &posicao = m_qConfig.FieldByName(QStringLiteral("POSICAO"));
    db::Campo &tamanho = m_qConfig.FieldByName(QStringLiteral("TAMANHO"));
    db::Campo &tipo = m_qConfig.FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    for (m_qConfig.First(); !m_qConfig.Eof(); m_qConfig.Next()) {
        const QString campo = nome.AsString();
        // An empty position or length reads as 0, as the ERP's field access does.
        const Faixa f{posicao.IsNull() ? 0 : posicao.AsInteger(), tamanho.IsNull() ? 0 : tamanho.AsInteger()};
        std::optional<Faixa> *destino = campo == u"VALOR_DOCUMENTO"       ? &c.valor
                                        : campo == u"FATOR_VENCIMENTO"    ? &c.fator
                                        : campo == u"CAMPO_LIVRE"         ? &c.campoLivre
                                        : campo == u"DIGITO_CODIGO_BARRA" ? &c.digito
                                                                          : nullptr;
        // The first row of a name is the one used.
        if (!destino || *destino)
            continue;
        *destino = f;
        if (destino == &c.valor && !tipo.IsNull())
            c.idTipoCodbar = tipo.AsInteger();
    }
    m_qConfig.Close();
    return *m_configs.insert(banco, c);
}

void Importador::camposCodigoBarras(Item &it, const Leitor &l)
{
    const ConfigCodigoBarras &c = configuracao(*it.bancoFornecedor);
    const QStringView barra(it.codigoBarra);
    if (!c.valor) {
        m_ctx.mensagens.aviso(tr(MsgBoletoNaoConfigurado).arg(l.campo(18, 20).trimmed()));
        throw ErroConversaoDDA(
            QCoreApplication::translate("ImportacaoDDA",
                                        "Erro de conversão na linha %1: o valor de pagamento do código de barras "
                                        "não pode ser lido sem a configuração do boleto do banco %2.")
                .arg(l.numeroLinha())
                .arg(*it.bancoFornecedor));
    }
    it.idTipoCodbar = c.idTipoCodbar;
    // The amount's last two digits are its cents.
    const QStringView valor = copia(barra, c.valor->posicao, c.valor->tamanho).trimmed();
    std::optional<Decimal> pagamento;
    if (!valor.isEmpty() && soDigitos(valor)) {
        if (const auto centavos = paraInteiro(valor); centavos && cabeNaColuna(Decimal::deCentavos(*centavos)))
            pagamento = Decimal::deCentavos(*centavos);
    }
    if (!pagamento)
        l.falha(18, 61, "VALOR_PAGAMENTO", valor, QT_TRANSLATE_NOOP("ImportacaoDDA", "um valor válido"));
    it.valorPagamento = pagamento;
    it.fatorVencimento = c.fator ? copia(barra, c.fator->posicao, c.fator->tamanho).trimmed().toString() : QString();
    it.campoLivre =
        c.campoLivre ? copia(barra, c.campoLivre->posicao, c.campoLivre->tamanho).trimmed().toString() : QString();
    it.digitoCodBarra.reset();
    if (c.digito) {
        const QStringView digito = copia(barra, c.digito->posicao, c.digito->tamanho);
        if (!digito.trimmed().isEmpty()) {
            const auto n = paraInteiro(digito);
            if (!n)
                l.falha(18, 61, "DIGITO_CODIGO_BARRA", digito, QT_TRANSLATE_NOOP("ImportacaoDDA", "um número válido"));
            it.digitoCodBarra = n;
        }
    }
}

namespace {

// A title of the search, in the search's order, with what the link compares.
struct TituloLido {
    TituloAberto titulo;
    qint64 centavos;                  // VALOR rounded to cents
    std::optional<qint64> original;   // DATA_VENCIMENTO_ORIGINAL as a Julian day
};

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

// The first title of each (value, due date) and of each value wins.
void acrescenta(Grupo &g, const TituloLido &t)
{
    const int indice = int(g.titulos.size());
    g.titulos.push_back(t.titulo);
    if (!g.porValor.contains(t.centavos))
        g.porValor.insert(t.centavos, indice);
    if (t.original) {
        const std::pair<qint64, qint64> chave{t.centavos, *t.original};
        if (!g.porValorEVencimento.contains(chave))
            g.porValorEVencimento.insert(chave, indice);
    }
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

const Grupo &Importador::grupo(const QString &raiz)
{
    auto existente = m_grupos.constFind(raiz);
    if (existente != m_grupos.constEnd())
        return *existente;
    // The group of a root, and its open titles, cannot change during the import; the list and the
    // title search run once per root, and the items of the same root reuse their result.
    Grupo g;
    const std::vector<qint64> codigos = leFornecedores(m_qFornecedores, raiz);
    preencheLista(m_conn, 0, codigos);
    if (!codigos.empty()) {
        g.primeiroFornecedor = codigos.front();
        for (const TituloLido &t : leTitulos(m_qTitulos))
            acrescenta(g, t);
    }
    return *m_grupos.insert(raiz, std::move(g));
}

// The groups of every root of the file at once, when a search per root would cost more than
// reading all suppliers and the open titles of those in use. The same rule as grupo(): rank 1
// (CGC) before rank 2 (CGC_MATRIZ), lowest code first within a rank, titles in the search's order.
void Importador::leGruposDoArquivo()
{
    std::vector<QString> raizes;
    QSet<QString> vistas;
    const auto junta = [&](qint64 linha, int de, int ate) {
        QString r = posicoes(m_arquivo.linhas[size_t(linha)], de, ate).trimmed().toString().toUpper();
        if (!vistas.contains(r)) {
            vistas.insert(r);
            raizes.push_back(std::move(r));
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
    if (qint64(raizes.size()) < m_ctx.raizesParaLeituraUnica)
        return;

    std::vector<std::pair<QString, qint64>> porCgc, porMatriz;
    {
        db::Query q(m_conn);
        q.SQL = QStringList{QStringLiteral("SELECT CODIGO_FORNECEDOR, RAIZ_CNPJ(CGC) CGC, RAIZ_CNPJ(CGC_MATRIZ) MATRIZ"),
                            QStringLiteral("  FROM KALVE_MAT.FORNECEDOR")};
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 codigo = q.Fields(0).AsInteger();
            if (!q.Fields(1).IsNull())
                porCgc.emplace_back(q.Fields(1).AsString(), codigo);
            if (!q.Fields(2).IsNull())
                porMatriz.emplace_back(q.Fields(2).AsString(), codigo);
        }
    }
    std::sort(porCgc.begin(), porCgc.end());
    std::sort(porMatriz.begin(), porMatriz.end());

    QHash<QString, std::vector<qint64>> codigosDaRaiz;
    std::vector<qint64> emUso;
    for (const QString &raiz : raizes) {
        std::vector<qint64> codigos;
        if (!raiz.isEmpty()) {
            codigos = comRaiz(porCgc, raiz);
            for (qint64 c : comRaiz(porMatriz, raiz))
                if (std::find(codigos.begin(), codigos.end(), c) == codigos.end())
                    codigos.push_back(c);   // rank 2 after rank 1, a supplier of both stays in rank 1
        }
        emUso.insert(emUso.end(), codigos.begin(), codigos.end());
        codigosDaRaiz.insert(raiz, std::move(codigos));
    }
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
        db::Query q(m_conn);
        q.SQL = sqlTitulosAbertos(m_ctx.empresa != 0);
        if (m_ctx.empresa != 0)
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(m_ctx.empresa);
        q.Percorre([&](const QVariantList &v) {
            if (v[1].isNull() || !std::binary_search(emUso.begin(), emUso.end(), v[1].toLongLong()))
                return;
            if (auto t = tituloLido(v))
                lidos.push_back({*t, diaJuliano(v[2])});
        });
        std::sort(lidos.begin(), lidos.end(), [](const Lido &a, const Lido &b) {
            if (a.vencimento.has_value() != b.vencimento.has_value())
                return a.vencimento.has_value();
            if (a.vencimento != b.vencimento)
                return *a.vencimento < *b.vencimento;
            return a.t.titulo.sequencial < b.t.titulo.sequencial;
        });
    }
    std::vector<TituloLido> titulos;
    titulos.reserve(lidos.size());
    for (const Lido &l : lidos)
        titulos.push_back(l.t);
    lidos = {};
    QHash<qint64, std::vector<int>> porFornecedor;   // indices into titulos, in order
    for (int i = 0; i < int(titulos.size()); ++i)
        porFornecedor[titulos[size_t(i)].titulo.fornecedor].push_back(i);

    for (const QString &raiz : raizes) {
        const std::vector<qint64> &codigos = codigosDaRaiz[raiz];
        Grupo g;
        if (!codigos.empty()) {
            g.primeiroFornecedor = codigos.front();
            std::vector<int> indices;
            for (qint64 c : codigos) {
                const auto it = porFornecedor.constFind(c);
                if (it != porFornecedor.constEnd())
                    indices.insert(indices.end(), it->begin(), it->end());
            }
            std::sort(indices.begin(), indices.end());
            for (int i : indices)
                acrescenta(g, titulos[size_t(i)]);
        }
        m_grupos.insert(raiz, std::move(g));
    }
}

void Importador::vinculaTitulo(Item &it)
{
    const Grupo &g = grupo(it.raiz);
    it.fornecedor = g.primeiroFornecedor;
    it.titulo.reset();
    if (g.titulos.empty() || !it.valorDoc)
        return;
    const qint64 centavos = it.valorDoc->centavos();
    const int indice = it.vencimento.isValid()
                           ? g.porValorEVencimento.value({centavos, it.vencimento.toJulianDay()}, -1)
                           : g.porValor.value(centavos, -1);
    if (indice < 0)
        return;
    const TituloAberto &t = g.titulos[size_t(indice)];
    it.titulo = t.sequencial;
    it.fornecedor = t.fornecedor;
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
    poeTexto(l, cMoeda, it.moeda);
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
