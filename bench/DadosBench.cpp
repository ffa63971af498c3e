/*
 * Invents a reproducible ERP data set, writes it to the database and derives from it the boletos
 * for the return files. The constructor draws suppliers and then titles from one generator with a
 * fixed seed; `grava` inserts the base registers and those rows, and `modelos` turns the same
 * titles into boletos that should or should not find a match. Nothing depends on the current date
 * or on outside randomness, so two processes that build the object separately agree on every row.
 * The order of the draws is part of the data: adding, removing or moving one changes everything
 * drawn after it.
 */
#include "DadosBench.h"

#include "server/KalveServer.h"

#include "db/Erros.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace kalve::bench {

namespace {

// Feeds both the constructor's draws and the choice of linkable boletos. A new value makes files
// and databases generated earlier disagree with newly generated ones.
constexpr quint64 kSemente = 0x4b414c5645424e43ULL;

// The SplitMix64 step: equal inputs give equal outputs, and different inputs never share one. The
// arithmetic relies on unsigned wrap-around, so the type must stay quint64.
quint64 mistura(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Builds the decimal text from integers, so no amount passes through floating point: 123405 gives
// "1234.05", the padding keeping the zero. Amounts must not be negative, since the sign of the
// remainder would land after the point.
QVariant dinheiro(qint64 centavos)
{
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

QVariant dia(const QDate &d) { return d.toString(Qt::ISODate); }

// An invalid QVariant, which Qt binds as SQL NULL.
const QVariant Nulo;
const QString kUsuario = QStringLiteral("KALVE");

// Many rows per INSERT: on PostgreSQL each execution is a round trip, and one per row would make
// the 200,000 titles cost more than everything measured after them.
class InsercaoEmLote {
public:
    // The statement for a full batch is prepared once here and reused for each one. A size below 1
    // is raised to 1. `m_q` is built from `m_db`, so `m_db` must stay declared before it.
    InsercaoEmLote(db::Connection &conn, const QString &tabela, const QStringList &colunas, int linhasPorInsert)
        : m_db(conn.database()), m_tabela(tabela), m_colunas(colunas), m_lote(std::max(1, linhasPorInsert)),
          m_q(m_db)
    {
        prepara(m_q, m_lote);
        m_pendentes.reserve(m_lote * colunas.size());
    }
    // Takes one row, with exactly one value per column in the order of `colunas`. The row waits in
    // memory until the batch is full; with a batch of 1 it is written at once, which is why
    // single-row callers need no `fim`.
    void operator()(const QVariantList &valores)
    {
        m_pendentes += valores;
        ++m_linhas;
        if (m_linhas == m_lote)
            executa(m_q);
    }

    // Rows short of a full batch go in a statement of their own size.
    void fim()
    {
        // Nothing is written on destruction, so a caller with larger batches must end with this
        // call. For 250 rows in batches of 100, two full batches have gone out and the last 50 are
        // written here. A second call does nothing.
        if (m_linhas == 0)
            return;
        QSqlQuery resto(m_db);
        prepara(resto, m_linhas);
        executa(resto);
    }

private:
    // Writes one group of placeholders per row: three columns and two rows give VALUES
    // (?,?,?),(?,?,?). The statement therefore fits only that number of rows.
    void prepara(QSqlQuery &q, int linhas)
    {
        QStringList marcas;
        for (int i = 0; i < m_colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QString grupo = QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        QStringList grupos;
        for (int i = 0; i < linhas; ++i)
            grupos << grupo;
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                .arg(m_tabela, m_colunas.join(QStringLiteral(", ")), grupos.join(QLatin1Char(',')));
        if (!q.prepare(sql))
            throw EDatabaseError(db::textoErro(q.lastError()) + QStringLiteral(" [") + m_tabela + QLatin1Char(']'));
    }

    void executa(QSqlQuery &q)
    {
        // The values lie row after row, as the placeholders do: with three columns, the first
        // value of the second row has position 3.
        for (int i = 0; i < m_pendentes.size(); ++i)
            q.bindValue(i, m_pendentes.at(i));
        if (!q.exec())
            throw EDatabaseError(db::textoErro(q.lastError()) + QStringLiteral(" [") + m_tabela + QLatin1Char(']'));
        // Emptied only after success, and for both statements, so the next batch starts again at
        // position 0.
        m_pendentes.clear();
        m_linhas = 0;
    }

    QSqlDatabase m_db;
    QString m_tabela;
    QStringList m_colunas;
    int m_lote;
    QSqlQuery m_q;
    QVariantList m_pendentes;
    int m_linhas = 0;
};

// Rows inserted with explicit keys do not advance a sequence. Without this the ERP's next insert
// would be given a key that is already taken.
void ajustaSequencia(db::Connection &conn, const QString &nome, qint64 ultimo)
{
    QSqlQuery q(conn.database());
    if (conn.isPostgreSQL()) {
        // After setval the next nextval returns `ultimo` + 1.
        q.prepare(QStringLiteral("SELECT setval(CAST(? AS regclass), ?)"));
        q.addBindValue(nome.toLower());
        q.addBindValue(ultimo);
    } else {
        // SQLite has no sequences; here a table holds one row per name, matched with the name as
        // passed.
        q.prepare(QStringLiteral("UPDATE KALVE.SEQUENCIA SET VALOR = ? WHERE NOME = ?"));
        q.addBindValue(ultimo);
        q.addBindValue(nome);
    }
    if (!q.exec())
        throw EDatabaseError(db::textoErro(q.lastError()));
}

// The rows every DDA operation reads besides suppliers and titles, as the demo ERP has them.
void gravaCadastros(db::Connection &conn)
{
    // All inserters in this function have a batch of 1, so each row is written as it is passed and
    // none needs `fim`. Raising a batch size here means adding that call.
    InsercaoEmLote empresa(conn, QStringLiteral("KALVE_FIS.EMPRESA"),
                           {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"),
                            QStringLiteral("CGC"), QStringLiteral("CIDADE"), QStringLiteral("UF")},
                           1);
    empresa({DadosBench::CodigoEmpresa, QStringLiteral("KALVE ALIMENTOS LTDA"), QStringLiteral("KALVE ALIMENTOS"),
             cnpjFormatado(DadosBench::cnpjEmpresa()), QStringLiteral("SÃO PAULO"), QStringLiteral("SP")});
    InsercaoEmLote(conn, QStringLiteral("KALVE.EMPRESA_USUARIO"), {QStringLiteral("USUARIO"), QStringLiteral("CODIGO_EMPRESA")}, 1)(
        {kUsuario, DadosBench::CodigoEmpresa});
    InsercaoEmLote(conn, QStringLiteral("KALVE_FIN.PARAMETROS"),
                   {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                    QStringLiteral("DIAS_MINIMO_VENCIMENTO"), QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR")},
                   1)({DadosBench::CodigoEmpresa, 1, 0, 0});
    InsercaoEmLote(conn, QStringLiteral("KALVE.CONFIG_KALVE"),
                   {QStringLiteral("ID_CONFIG_KALVE"), QStringLiteral("MOEDA_NACIONAL"), QStringLiteral("MOEDA_ESTRANGEIRA1"),
                    QStringLiteral("MASCARA_CNPJ"), QStringLiteral("MASCARA_CPF")},
                   1)({1, 1, 2, QStringLiteral("99.999.999/9999-99;0;_"), QStringLiteral("999.999.999-99;0;_")});
    InsercaoEmLote(conn, QStringLiteral("KALVE.PERMISSAO_TELA"),
                   {QStringLiteral("USUARIO"), QStringLiteral("TELA"), QStringLiteral("NO_INSERT"), QStringLiteral("NO_UPDATE"),
                    QStringLiteral("NO_DELETE")},
                   1)({kUsuario, QStringLiteral("*"), 0, 0, 0});
    InsercaoEmLote(conn, QStringLiteral("KALVE_FIN.INDICE"),
                   {QStringLiteral("CODIGO_INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CIFRA"), QStringLiteral("MASCARA")},
                   1)({1, QStringLiteral("Real"), QStringLiteral("R$"), QStringLiteral(",0.00")});

    InsercaoEmLote especie(conn, QStringLiteral("KALVE_FIN.ESPECIE_TITULO"),
                           {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("DESCRICAO")},
                           1);
    especie({1, QStringLiteral("DP"), QStringLiteral("DUPLICATA")});
    InsercaoEmLote(conn, QStringLiteral("KALVE_FIN.ESPECIE_TITULO_USUARIO"),
                   {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("USUARIO")}, 1)({1, kUsuario});

    InsercaoEmLote ocorrencia(conn, QStringLiteral("KALVE_FIN.OCORRENCIA_PAGAR"),
                              {QStringLiteral("ID_OCORRENCIA_PAGAR"), QStringLiteral("DESCRICAO"), QStringLiteral("COMPLEMENTO"),
                               QStringLiteral("TIPO_COMPLEMENTO"), QStringLiteral("ATUALIZA_TITULO")},
                              1);
    // These two IDs are referred to as discount and surcharge occurrence by the DDA parameters
    // below.
    ocorrencia({1, QStringLiteral("DESCONTO INTEGRAÇÃO DDA"), 1, QStringLiteral("N"), 0});
    ocorrencia({2, QStringLiteral("ACRÉSCIMO INTEGRAÇÃO DDA"), 1, QStringLiteral("N"), 0});

    // The margin is given in cents, so 500 is stored as 5.00. The final 1 and 2 are the
    // occurrences written just above.
    InsercaoEmLote(conn, QStringLiteral("KALVE_FIN.PARAMETRO_ELETRONICO_DDA"),
                   {QStringLiteral("ID_PARAMETRO_ELETRONICO_DDA"), QStringLiteral("UTILIZA_DDA"), QStringLiteral("TIPO_BANCO"),
                    QStringLiteral("LAYOUT"), QStringLiteral("UTILIZA_SIMILARIDADE"), QStringLiteral("MARGEM_VALOR"),
                    QStringLiteral("OCORRENCIA_DESCONTO"), QStringLiteral("OCORRENCIA_ACRESCIMO")},
                   1)({1, 1, QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, dinheiro(500), 1, 2});
    InsercaoEmLote(conn, QStringLiteral("KALVE_FIN.PARAMETRO_DDA_USUARIO"),
                   {QStringLiteral("ID_PARAMETRO_ELETRONICO_DDA"), QStringLiteral("USUARIO")}, 1)({1, kUsuario});

    InsercaoEmLote banco(conn, QStringLiteral("KALVE_FIN.BANCO"),
                         {QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME"), QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"),
                          QStringLiteral("LEIAUTE_PAGFOR")},
                         1);
    InsercaoEmLote tipo(conn, QStringLiteral("KALVE_FIN.TIPO_CODBAR"),
                        {QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_BANCO"),
                         QStringLiteral("CODIGO_BARRA_PADRAO")},
                        1);
    InsercaoEmLote config(conn, QStringLiteral("KALVE_FIN.CONFIG_BOLETO"),
                          {QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("TIPO"),
                           QStringLiteral("ORDEM"), QStringLiteral("NOME_CAMPO"), QStringLiteral("POSICAO"),
                           QStringLiteral("TAMANHO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TIPO_CODBAR")},
                          1);
    struct B {
        int codigo;
        const char *nome;
    };
    const B bancos[] = {{1, "BANCO DO BRASIL S.A."},
                        {33, "BANCO SANTANDER (BRASIL) S.A."},
                        {104, "CAIXA ECONOMICA FEDERAL"},
                        {237, "BANCO BRADESCO S.A."},
                        {341, "ITAU UNIBANCO S.A."}};
    struct C {
        const char *campo;
        int posicao, tamanho;
        const char *descricao;
    };
    // Positions count from 1 and the fields adjoin: 5 + 1 = 6, 6 + 4 = 10, 10 + 10 = 20, and 20 +
    // 25 ends at 44, the length of the barcode. Changing one size shifts all that follow.
    const C barra[] = {{"DIGITO_CODIGO_BARRA", 5, 1, "DÍGITO VERIFICADOR"},
                       {"FATOR_VENCIMENTO", 6, 4, "FATOR DE VENCIMENTO"},
                       {"VALOR_DOCUMENTO", 10, 10, "VALOR DO DOCUMENTO"},
                       {"CAMPO_LIVRE", 20, 25, "CAMPO LIVRE"}};
    int idConfig = 0;
    int idTipo = 0;
    for (const B &b : bancos) {
        // Only these two banks get the electronic payment columns; for the others both are NULL.
        const bool pagfor = b.codigo == 237 || b.codigo == 33;
        banco({b.codigo, QString::fromUtf8(b.nome), pagfor ? QVariant(QStringLiteral("PAGFOR")) : Nulo,
               pagfor ? QVariant(QStringLiteral("CNAB 240")) : Nulo});
        ++idTipo;
        tipo({idTipo, QStringLiteral("BOLETO PADRÃO FEBRABAN - %1").arg(b.codigo), b.codigo, 1});
        for (const C &c : barra) {
            // Runs on across the banks and serves as key and as order: the first bank has 1 to 4,
            // the second 5 to 8, and the last ends at 20.
            ++idConfig;
            config({idConfig, b.codigo, 0, idConfig, QString::fromLatin1(c.campo), c.posicao, c.tamanho,
                    QString::fromUtf8(c.descricao), idTipo});
        }
    }
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_CONFIG_BOLETO"), idConfig);
}

} // namespace

quint64 Sorteio::proximo()
{
    // `mistura` adds the same constant once more, so the stream starts one step later than plain
    // SplitMix64 would. Dropping either addition would change all the generated data.
    m_estado += 0x9e3779b97f4a7c15ULL;
    return mistura(m_estado);
}

QString cnpjBench(qint64 raiz, int filial) { return server::cnpjComDigitos(raiz, filial); }

QString cpfBench(qint64 base) { return server::cpfComDigitos(base); }

QString cnpjFormatado(const QString &d) { return server::cnpjFormatado(d); }

// Expects the 11 bare digits: "11122233344" becomes "111.222.333-44".
QString cpfFormatado(const QString &d)
{
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

// A fixed day instead of today, since due dates, file dates and the list's search window are all
// counted from it.
QDate DadosBench::referencia() { return QDate(2024, 6, 3); }

QString DadosBench::cnpjEmpresa() { return cnpjBench(12345678, 1); }

gerador::CabecalhoRetorno DadosBench::cabecalho(qint64 numeroRetorno) const
{
    gerador::CabecalhoRetorno c;
    c.cnpjEmpresa = cnpjEmpresa();
    c.numeroRetorno = numeroRetorno;
    c.codigoComunicacao = 4455667;
    c.dataArquivo = referencia();
    c.convenio = QStringLiteral("CONVENIO123");
    return c;
}

DadosBench::DadosBench()
{
    // One generator serves suppliers and titles alike, so a change to the supplier loop also
    // changes the titles.
    Sorteio s(kSemente);
    const int bancos[] = {237, 341, 1, 33, 104};

    // Most suppliers are a root of their own; about one in five is a branch of the root before it
    // (every other branch names its head office in CGC_MATRIZ); one root in a hundred is known only
    // through a head office that is not a supplier; one supplier in 250 is an individual.
    m_fornecedores.reserve(NumeroFornecedores);
    qint64 raizes = 0;
    qint64 raizAtual = 0;
    QString cnpjCabeca;
    int filiais = 0;
    for (int codigo = 1; codigo <= NumeroFornecedores; ++codigo) {
        FornecedorBench f;
        f.codigo = codigo;
        f.banco = bancos[s.ate(5)];
        // Every third supplier is stored with punctuation, so both ways of writing a document
        // occur in the table. The boleto always carries bare digits.
        const bool formatado = codigo % 3 == 0;
        if (codigo % 250 == 0) {
            // The base differs for each code: supplier 250 has 100,252,250. The current root is
            // left alone, so the next supplier may still be a branch of it.
            const QString doc = cpfBench(100000000 + qint64(codigo) * 1009);
            f.pessoaFisica = true;
            f.cgc = formatado ? cpfFormatado(doc) : doc;
            f.cnpjBoleto = doc;
        } else if (raizAtual != 0 && filiais < 4 && s.ate(100) < 22) {
            // At most four branches per root. The draw that leads here happens only while the root
            // has room, so the number of draws per supplier varies.
            ++filiais;
            // The head office is establishment 1, so the first branch is 2.
            const QString doc = cnpjBench(raizAtual, filiais + 1);
            f.cgc = formatado ? cnpjFormatado(doc) : doc;
            if (filiais % 2 == 1)
                f.cgcMatriz = formatado ? cnpjFormatado(cnpjCabeca) : cnpjCabeca;
            // About one branch in three is billed under its head office's number, so its boletos
            // carry a document other than the one in the supplier's own CGC.
            f.cnpjBoleto = s.ate(3) == 0 ? cnpjCabeca : doc;
        } else {
            // The roots start at 10,000,000 and 11,000,003 and stay below 90,000,000, the range
            // `modelos` keeps for unknown payees. The step shares no factor with 80,000,000, so no
            // root comes back before all have been used.
            raizAtual = 10000000 + (raizes * 1000003) % 80000000;
            ++raizes;
            filiais = 0;
            cnpjCabeca = cnpjBench(raizAtual, 1);
            f.cgc = formatado ? cnpjFormatado(cnpjCabeca) : cnpjCabeca;
            f.cnpjBoleto = cnpjCabeca;
            if (s.ate(100) == 0) {
                // Head office roots start just above 1,000,000, below all registered ones. The
                // boleto carries this number, so only CGC_MATRIZ leads from it to the supplier.
                const QString matriz = cnpjBench(1000000 + raizes, 1);
                f.cgcMatriz = formatado ? cnpjFormatado(matriz) : matriz;
                f.cnpjBoleto = matriz;
            }
        }
        m_fornecedores.push_back(f);
    }

    // Titles lean towards the first suppliers, so that a few groups hold hundreds of open titles.
    m_titulos.reserve(NumeroTitulos);
    const QDate ref = referencia();
    for (int t = 0; t < NumeroTitulos; ++t) {
        TituloBench tb;
        const double u = s.fracao();
        // Squaring a fraction below 1 pulls it towards 0: half of the draws, those under 0.5, land
        // in the first quarter of the suppliers. A fraction of exactly 1 would index past the end.
        int k = int(std::floor(NumeroFornecedores * u * u));
        // Individuals get no titles; the next supplier takes them, wrapping round at the end of
        // the list.
        while (m_fornecedores[size_t(k)].pessoaFisica)
            k = (k + 1) % NumeroFornecedores;
        tb.fornecedor = k;
        // From 50.00 to 49,999.99, in cents.
        tb.centavos = 5000 + s.ate(4995000);
        // Every seventh title gets a round amount: 123456 becomes 123400. Equal amounts thus
        // become somewhat more likely.
        if (t % 7 == 0)
            tb.centavos = tb.centavos / 100 * 100;
        // From 30 days before the reference to 90 days after it, 2024-05-04 to 2024-09-01.
        tb.vencimentoOriginal = ref.addDays(s.ate(121) - 30);
        // One title in ten was postponed by five days. Its boleto still shows the original date,
        // so the two due dates differ on purpose.
        tb.vencimento = s.ate(10) == 0 ? tb.vencimentoOriginal.addDays(5) : tb.vencimentoOriginal;
        tb.emissao = tb.vencimentoOriginal.addDays(-(20 + s.ate(25)));
        m_titulos.push_back(tb);
    }
}

// Decided by the index alone, about 70 in 100, so a boleto keeps its kind whatever the size of the
// file.
bool DadosBench::vinculavel(qint64 indice) { return mistura(kSemente ^ quint64(indice)) % 100 < 70; }

// Each model depends only on its index, so a short file holds the same boletos as the beginning of
// a longer one. No generator is shared between iterations.
QList<gerador::ModeloBoleto> DadosBench::modelos(qint64 quantidade) const
{
    QList<gerador::ModeloBoleto> r;
    r.reserve(quantidade);
    const QDate ref = referencia();
    for (qint64 i = 0; i < quantidade; ++i) {
        gerador::ModeloBoleto m;
        if (vinculavel(i)) {
            // 7919 is prime to the number of titles: distinct boletos take distinct titles.
            const TituloBench &t = m_titulos[size_t((i * 7919) % NumeroTitulos)];
            // Payee, amount and original due date all come from the title, which makes it
            // findable. With 200,000 titles, index 26 points to 26 * 7919 = 205,894, that is title
            // 5,894. Titles repeat once there are more boletos than titles.
            m.cnpj = m_fornecedores[size_t(t.fornecedor)].cnpjBoleto;
            m.valorCentavos = t.centavos;
            m.vencimento = t.vencimentoOriginal;
        } else {
            // A generator of its own, seeded from the index, so the draws for one boleto cannot
            // disturb another.
            Sorteio s(mistura(quint64(i) * 31 + 7));
            m.valorCentavos = 5000 + s.ate(4995000);
            if (i % 2 == 0) {
                // A payee that is not a supplier: roots from 90,000,000 on are never registered.
                m.cnpj = cnpjBench(90000000 + s.ate(9999999), 1);
                m.vencimento = ref.addDays(s.ate(121) - 30);
            } else {
                // A known supplier, due long after every open title.
                const FornecedorBench *f = &m_fornecedores[size_t(s.ate(NumeroFornecedores))];
                // Individuals have no titles, so the next supplier is used. Codes start at 1 and
                // the vector at 0, so the code is already the index of the next one: code 250 sits
                // at 249, and index 250 holds 251. The remainder takes the last supplier back to
                // the first.
                if (f->pessoaFisica)
                    f = &m_fornecedores[size_t(f->codigo % NumeroFornecedores)];
                m.cnpj = f->cnpjBoleto;
                // At least 400 days after the reference, while the latest title, postponement
                // included, falls due 95 days after it.
                m.vencimento = ref.addDays(400 + s.ate(30));
            }
        }
        r.append(m);
    }
    return r;
}

// Writes registers, then suppliers, then titles, so that each row's references already exist. It
// opens no transaction; the caller wraps the whole load in one. A failed insert throws and leaves
// the undoing to that transaction.
ContagemBench DadosBench::grava(db::Connection &conn, int linhasPorInsert) const
{
    gravaCadastros(conn);
    // One row per statement is what SQLite does best; PostgreSQL pays a round trip per statement.
    if (linhasPorInsert <= 0)
        linhasPorInsert = conn.isPostgreSQL() ? 100 : 1;

    ContagemBench c;
    {
        InsercaoEmLote fornecedor(conn, QStringLiteral("KALVE_MAT.FORNECEDOR"),
                                  {QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("NOME_FANTASIA"), QStringLiteral("CGC"), QStringLiteral("CGC_MATRIZ"),
                                   QStringLiteral("TIPO_PESSOA"), QStringLiteral("SITUACAO"), QStringLiteral("CODIGO_BANCO")},
                                  linhasPorInsert);
        for (const FornecedorBench &f : m_fornecedores) {
            // Supplier 42 becomes "FORNECEDOR 00042 LTDA", and the trade name is its first 20
            // characters.
            const QString nome = QStringLiteral("FORNECEDOR %1 %2").arg(f.codigo, 5, 10, QLatin1Char('0'))
                                     .arg(f.pessoaFisica ? QString() : QStringLiteral("LTDA"));
            // A missing head office is stored as NULL, not as an empty string.
            fornecedor({f.codigo, nome, nome.left(20), f.cgc, f.cgcMatriz.isEmpty() ? Nulo : QVariant(f.cgcMatriz),
                        f.pessoaFisica ? QStringLiteral("F") : QStringLiteral("J"), QStringLiteral("A"), f.banco});
            ++c.fornecedores;
        }
        // Must run before the titles are inserted, or the last suppliers would still be waiting in
        // memory.
        fornecedor.fim();
    }
    {
        InsercaoEmLote titulo(
            conn, QStringLiteral("KALVE_FIN.TITULO_PAGAR"),
            {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_LOCAL"),
             QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("NUMERO_TITULO"),
             QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("DATA_VENCIMENTO"),
             QStringLiteral("VALOR"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("ORIGEM"),
             QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("VALOR_CARTEIRA"), QStringLiteral("USUARIO_CRIACAO"),
             QStringLiteral("DATA_CRIACAO"), QStringLiteral("SITUACAO_APROVACAO")},
            linhasPorInsert);
        // Keys follow the order of the vector from 1 on, so the title at index 5,894 has key
        // 5,895.
        qint64 chave = 0;
        for (const TituloBench &t : m_titulos) {
            ++chave;
            const FornecedorBench &f = m_fornecedores[size_t(t.fornecedor)];
            const QVariant valor = dinheiro(t.centavos);
            // Eighteen values per row, so a PostgreSQL batch of 100 binds 1,800 parameters. That
            // protocol allows 65,535 in one statement, which limits how far the batch can grow.
            titulo({chave, CodigoEmpresa, CodigoEmpresa, 1, f.codigo, QStringLiteral("NF-%1").arg(chave),
                    dia(t.emissao), dia(t.vencimentoOriginal), dia(t.vencimento), valor, 1, f.banco,
                    QStringLiteral("D"), QStringLiteral("00"), valor, kUsuario,
                    t.emissao.toString(Qt::ISODate) + QStringLiteral(" 08:00:00"), QStringLiteral("N")});
            ++c.titulos;
        }
        titulo.fim();
        // After the last title, so the ERP's next title key follows the highest one written here.
        ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR"), chave);
    }
    return c;
}

} // namespace kalve::bench
