// The demo ERP: a small, believable set of companies, suppliers and payable titles to try the
// DDA integration on. Every row is computed from fixed numbers, only the dates follow today's.
#include "KalveServer.h"

#include "db/Erros.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace kalve::server {

namespace {

// Appends two modulo-11 check digits to base and returns the whole text. The first pass weighs the
// digits that were passed in. The second has one weight more, because the digit just appended is
// weighed too. For "112223330001" the first sum is 102, 102 % 11 is 3 and the digit is 8; the
// second sum is 120, 120 % 11 is 10 and the digit is 1, which gives "11222333000181".
QString digitosVerificadores(QString base, const QList<int> &pesos1, const QList<int> &pesos2)
{
    // The order of the two lists matters: pesos2 reads one position further than pesos1, and that
    // position exists only after the first pass has lengthened base.
    for (const QList<int> *pesos : {&pesos1, &pesos2}) {
        int soma = 0;
        // The loop runs over the weights, not over the text, so base must hold exactly as many
        // digits as pesos1 has weights. at() does no range handling for a shorter text, and a
        // longer one would leave its tail unweighed.
        for (int i = 0; i < pesos->size(); ++i)
            soma += base.at(i).digitValue() * pesos->at(i);
        const int r = soma % 11;
        // Remainders 0 and 1 give the digit 0, since 11 - r would be 11 or 10 and would add two
        // characters instead of one. From remainder 2 on, the result lies between 9 and 1.
        base += QString::number(r < 2 ? 0 : 11 - r);
    }
    return base;
}

} // namespace

// 8-digit root and 4-digit branch -> the 14 digits with their check digits.
QString cnpjComDigitos(qint64 raiz, int filial)
{
    // The zero padding is what makes the text 12 digits long, the length the 12 weights expect:
    // root 11222333 with branch 1 becomes "112223330001". Padding only widens, so a root above
    // 99999999 or a branch above 9999 would make the text too long.
    return digitosVerificadores(QStringLiteral("%1%2").arg(raiz, 8, 10, QLatin1Char('0')).arg(filial, 4, 10, QLatin1Char('0')),
                                {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// The 9-digit base of a personal number becomes 11 digits, with the same routine as the company
// numbers but its own weights. 123456789 has a first sum of 210, remainder 1, digit 0, and a
// second sum of 255, remainder 2, digit 9: the result is "12345678909".
QString cpfComDigitos(qint64 base)
{
    // Padding to 9 digits keeps leading zeros, which a number cannot carry, so that the 9 weights
    // still meet the right positions.
    return digitosVerificadores(QStringLiteral("%1").arg(base, 9, 10, QLatin1Char('0')), {10, 9, 8, 7, 6, 5, 4, 3, 2},
                                {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

// Expects the 14 plain digits that cnpjComDigitos returns and cuts them as 2, 3, 3, 4 and 2:
// "11222333000181" becomes "11.222.333/0001-81". The length is not checked; a shorter text would
// still get all its punctuation, with empty pieces between.
QString cnpjFormatado(const QString &d)
{
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

namespace {

// Amounts travel as exact decimal text; the server stores them in its own numeric type.
QVariant dinheiro(qint64 centavos)
{
    // The sign is taken off first and written separately. Dividing -5 cents by 100 gives 0, which
    // has no sign, so without this step the minus would be lost; with it the text is "-0.05".
    const qint64 a = qAbs(centavos);
    // The cents are padded to two places: 15005 becomes "150.05", where an unpadded remainder
    // would give "150.5", a different amount.
    return QStringLiteral("%1%2.%3").arg(centavos < 0 ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Dates are bound as ISO text. An invalid QDate becomes a null value and so SQL NULL; titulos
// relies on this when it passes an empty settlement date for a title that is still open.
QVariant dia(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

// Date and time text at a full hour, with hora from 0 to 23. Unlike dia, it does not turn an
// invalid date into a null, so the date passed must be a valid one.
QVariant momento(const QDate &d, int hora)
{
    return QVariant(QDateTime(d, QTime(hora, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A QVariant without a value, bound as SQL NULL. It also serves as the other side of the
// conditional expressions below, where the value has to be wrapped in QVariant so that both sides
// have the same type.
const QVariant Nulo;

// One prepared INSERT that is run once for each row. The constructor fixes the table and the
// column order; a call then gives the values in that same order. Errors are raised as
// EDatabaseError with the table's name added, since one loader fills many tables and the
// database's text alone may not tell which.
class Insercao {
public:
    Insercao(db::Connection &conn, const QString &tabela, const QStringList &colunas) : m_q(conn.database())
    {
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        // Only values can be bound with '?', so the names of the table and columns go into the
        // statement's text. They must therefore come from literals in the code and not from data.
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        if (!m_q.prepare(sql))
            throw EDatabaseError(db::textoErro(m_q.lastError()) + QStringLiteral(" [") + tabela + QLatin1Char(']'));
        m_tabela = tabela;
    }
    // Runs the prepared statement for one row. The list needs one value for each column given to
    // the constructor, nulls included, because values are matched by position and not by name.
    void operator()(const QVariantList &valores)
    {
        // Binding by index replaces the values of the row before, so the same prepared statement
        // can be run again without being built anew.
        for (int i = 0; i < valores.size(); ++i)
            m_q.bindValue(i, valores.at(i));
        if (!m_q.exec())
            throw EDatabaseError(db::textoErro(m_q.lastError()) + QStringLiteral(" [") + m_tabela + QLatin1Char(']'));
    }

private:
    QSqlQuery m_q;
    // Kept for the error text of a failing row, as the constructor's parameter is gone by then.
    QString m_tabela;
};

// Rows of the demo carry fixed keys, which do not move the key generators. This sets the generator
// called nome to the highest key used, so that the program's next key does not collide with a demo
// row. On PostgreSQL it is a real sequence; otherwise the value is a row of KALVE.SEQUENCIA.
void ajustaSequencia(db::Connection &conn, const QString &nome, qint64 ultimo)
{
    QSqlQuery q(conn.database());
    if (conn.isPostgreSQL()) {
        // After setval with two arguments, the next nextval returns ultimo + 1. The name is bound
        // as text, hence the cast to regclass. A sequence starting at 1 does not accept 0 here, so
        // ultimo must be at least 1.
        q.prepare(QStringLiteral("SELECT setval(CAST(? AS regclass), ?)"));
        // PostgreSQL stores unquoted names in lower case, and the callers write them in capitals.
        // The name is bound here because it is the first '?' of this statement; in the other
        // statement it is the last.
        q.addBindValue(nome.toLower());
    } else {
        q.prepare(QStringLiteral("UPDATE KALVE.SEQUENCIA SET VALOR = ? WHERE NOME = ?"));
    }
    // Values are added in the order of the question marks: name then number for setval, number
    // then name for the UPDATE. Changing either statement means changing its binding order too.
    if (conn.isPostgreSQL()) {
        q.addBindValue(ultimo);
    } else {
        q.addBindValue(ultimo);
        q.addBindValue(nome);
    }
    if (!q.exec())
        throw EDatabaseError(db::textoErro(q.lastError()));
    q.finish();
}

// A supplier of the demo before it is written. The list of these is built once by fornecedores and
// used twice: cadastraFornecedores stores it, and titulos picks suppliers from it by position.
struct Fornecedor {
    // Also the base of the entity's key, which is 5000 + codigo.
    int codigo;
    QString razao;
    QString fantasia;
    QString cgc;        // as registered (some formatted, some digits only)
    // The head office's number, again either formatted or digits only. An empty text means that
    // none is registered and is stored as NULL.
    QString cgcMatriz;
    // "J" for a company, "F" for an individual.
    QString tipoPessoa;
    // Must be one of the bank codes that moedasEBancos inserts.
    int banco;
};

// The one login that all the demo's permissions, employee data and created rows refer to. These
// tables are joined by this text, so a different spelling in one place would cut the demo user off
// from those rows.
const QString kUsuario = QStringLiteral("KALVE");

void empresasEUsuario(db::Connection &conn)
{
    Insercao empresa(conn, QStringLiteral("KALVE_FIS.EMPRESA"),
                     {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"),
                      QStringLiteral("CGC"), QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("ENDERECO"),
                      QStringLiteral("CIDADE"), QStringLiteral("UF")});
    // The check digits are computed, not typed, so the numbers pass a validation. Root 12345678
    // with branch 1 is stored as "12.345.678/0001-95".
    empresa({1, QStringLiteral("KALVE ALIMENTOS LTDA"), QStringLiteral("KALVE ALIMENTOS"), cnpjFormatado(cnpjComDigitos(12345678, 1)),
             QStringLiteral("110042490114"), QStringLiteral("AV. PAULISTA, 1000"), QStringLiteral("SÃO PAULO"), QStringLiteral("SP")});
    empresa({2, QStringLiteral("KALVE TRANSPORTES E LOGISTICA S.A."), QStringLiteral("KALVE LOG"), cnpjFormatado(cnpjComDigitos(23456789, 1)),
             QStringLiteral("9044016688"), QStringLiteral("RUA XV DE NOVEMBRO, 250"), QStringLiteral("CURITIBA"), QStringLiteral("PR")});
    empresa({3, QStringLiteral("AGROPECUARIA KALVE LTDA"), QStringLiteral("KALVE AGRO"), cnpjFormatado(cnpjComDigitos(34567890, 1)),
             QStringLiteral("283123456"), QStringLiteral("ROD. BR-163, KM 12"), QStringLiteral("CAMPO GRANDE"), QStringLiteral("MS")});

    // The user is allowed in companies 1 to 3, the same three over which titulos spreads the
    // titles.
    Insercao permitida(conn, QStringLiteral("KALVE.EMPRESA_USUARIO"), {QStringLiteral("USUARIO"), QStringLiteral("CODIGO_EMPRESA")});
    for (int e = 1; e <= 3; ++e)
        permitida({kUsuario, e});

    Insercao parametros(conn, QStringLiteral("KALVE_FIN.PARAMETROS"),
                        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                         QStringLiteral("DIAS_MINIMO_VENCIMENTO"), QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR")});
    for (int e = 1; e <= 3; ++e)
        parametros({e, 1, 0, 0});

    Insercao config(conn, QStringLiteral("KALVE.CONFIG_KALVE"),
                    {QStringLiteral("ID_CONFIG_KALVE"), QStringLiteral("MOEDA_NACIONAL"), QStringLiteral("MOEDA_ESTRANGEIRA1"),
                     QStringLiteral("MOEDA_ESTRANGEIRA2"), QStringLiteral("CONTA_MOEDA_INTERNACIONAL"),
                     QStringLiteral("APROVACAO_PAGAMENTO"), QStringLiteral("UTILIZA_REPLICACAO_DADOS"),
                     QStringLiteral("UTILIZA_ACADEMICO"), QStringLiteral("CALCULO_FATURAMENTO"),
                     QStringLiteral("PLANO_CONTAS_UNIFICADO"), QStringLiteral("MASCARA_CNPJ"), QStringLiteral("MASCARA_CPF")});
    // National currency 1 and first foreign currency 2 are the keys that moedasEBancos gives to
    // Real and Dólar; the second foreign currency stays empty, so Euro, key 3, is neither of them.
    // This row must exist before custosDosTitulos, which updates it with the date of the cost
    // system.
    config({1, 1, 2, Nulo, 0, 0, 0, 0, QStringLiteral("METODO_A"), 0, QStringLiteral("99.999.999/9999-99;0;_"),
            QStringLiteral("999.999.999-99;0;_")});

    Insercao funcionario(conn, QStringLiteral("KALVE_RH.FUNCIONARIO"),
                         {QStringLiteral("CODIGO_FUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("USERNAME"),
                          QStringLiteral("VISUALIZAR_TITULO_PAGAR"), QStringLiteral("ALTERAR_DISTRIBUICAO"),
                          QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN"), QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")});
    // Employee 1 is tied to the demo user by USERNAME. custosDosTitulos grants the cost objects to
    // employee code 1, so the two must stay the same.
    funcionario({1, QStringLiteral("ADMINISTRADOR KALVE"), kUsuario, 1, 1, 1, 1});

    Insercao permissao(conn, QStringLiteral("KALVE.PERMISSAO_TELA"),
                       {QStringLiteral("USUARIO"), QStringLiteral("TELA"), QStringLiteral("NO_INSERT"),
                        QStringLiteral("NO_UPDATE"), QStringLiteral("NO_DELETE")});
    permissao({kUsuario, QStringLiteral("*"), 0, 0, 0});
}

void moedasEBancos(db::Connection &conn, const QDate &hoje)
{
    Insercao indice(conn, QStringLiteral("KALVE_FIN.INDICE"),
                    {QStringLiteral("CODIGO_INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CIFRA"), QStringLiteral("MASCARA")});
    indice({1, QStringLiteral("Real"), QStringLiteral("R$"), QStringLiteral(",0.00")});
    indice({2, QStringLiteral("Dólar"), QStringLiteral("US$"), QStringLiteral(",0.00")});
    indice({3, QStringLiteral("Euro"), QStringLiteral("€"), QStringLiteral(",0.00")});

    // Rates with six decimals, written as exact text.
    Insercao cotacao(conn, QStringLiteral("KALVE_FIN.COTACAO_INDICE"),
                     {QStringLiteral("CODIGO_INDICE"), QStringLiteral("DATA"), QStringLiteral("VALOR")});
    // The national currency needs just one rate, 1, dated well before any row of the demo.
    cotacao({1, dia(QDate(2000, 1, 1)), QStringLiteral("1.000000")});
    // One rate a day for 91 days, today included. historicoDePagamentos looks up the euro by exact
    // date, 10 and 3 days back, and fails if that day has no row, so the loop must keep covering
    // those days without gaps.
    for (int i = 90; i >= 0; --i) {
        const QDate d = hoje.addDays(-i);
        // A repeatable substitute for random movement. 37 and 41 have no common factor, so
        // neighbouring days differ and 41 days in a row take each value from 0 to 40 once.
        // Yesterday, i = 1, gives 37.
        const int variacao = (i * 37) % 41;   // 0..40 thousandths
        // Three computed decimals plus "000" make six. The dollar runs from 5.100000 to 5.220000
        // and the euro from 5.400000 to 5.480000; with variacao 37 they are 5.211000 and 5.474000.
        // The text is composed from integers, so no floating-point rounding enters the rate.
        cotacao({2, dia(d), QStringLiteral("5.%1").arg(100 + variacao * 3, 3, 10, QLatin1Char('0')) + QStringLiteral("000")});
        cotacao({3, dia(d), QStringLiteral("5.%1").arg(400 + variacao * 2, 3, 10, QLatin1Char('0')) + QStringLiteral("000")});
    }

    Insercao banco(conn, QStringLiteral("KALVE_FIN.BANCO"),
                   {QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME"), QStringLiteral("HOME_PAGE"),
                    QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"), QStringLiteral("LEIAUTE_PAGFOR"),
                    QStringLiteral("QUANTIDADE_LINHAS"), QStringLiteral("LARGURA"), QStringLiteral("QUANTIDADE_CHEQUES"),
                    QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"), QStringLiteral("LINHA_EXTENSO1"),
                    QStringLiteral("COLUNA_EXTENSO1"), QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"),
                    QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"), QStringLiteral("LINHA_DATA"),
                    QStringLiteral("COLUNA_DATA"), QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO")});
    struct B {
        int codigo;
        const char *nome;
        const char *site;
        bool remessa;
    };
    // This list drives two things: the bank rows and, further down, the barcode layouts of each
    // bank. The banks of the suppliers and of the company accounts are taken from these codes, so
    // a code removed here has to go from those places too.
    const B bancos[] = {
        {1, "BANCO DO BRASIL S.A.", "www.bb.com.br", true},
        {33, "BANCO SANTANDER (BRASIL) S.A.", "www.santander.com.br", true},
        {104, "CAIXA ECONOMICA FEDERAL", "www.caixa.gov.br", false},
        {237, "BANCO BRADESCO S.A.", "www.bradesco.com.br", true},
        {341, "ITAU UNIBANCO S.A.", "www.itau.com.br", true},
        {748, "BANCO COOPERATIVO SICREDI S.A.", "www.sicredi.com.br", false},
        {756, "BANCO COOPERATIVO DO BRASIL S.A. - SICOOB", "www.sicoob.com.br", true},
    };
    for (const B &b : bancos)
        banco({b.codigo, QString::fromUtf8(b.nome), QString::fromUtf8(b.site),
               b.remessa ? QVariant(QStringLiteral("PAGFOR")) : Nulo, b.remessa ? QVariant(QStringLiteral("CNAB 240")) : Nulo,
               30, 170, 1, 2, 120, 5, 20, 7, 5, 9, 10, 12, 90, 12, 130});

    Insercao agencia(conn, QStringLiteral("KALVE_FIN.AGENCIA"),
                     {QStringLiteral("SEQUENCIAL_AGENCIA"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_AGENCIA"),
                      QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("NOME"), QStringLiteral("CIDADE")});
    agencia({1, 237, QStringLiteral("3390"), QStringLiteral("5"), QStringLiteral("PAULISTA"), QStringLiteral("SÃO PAULO")});
    agencia({2, 33, QStringLiteral("4410"), QStringLiteral("0"), QStringLiteral("CENTRO"), QStringLiteral("CURITIBA")});
    agencia({3, 1, QStringLiteral("1607"), QStringLiteral("1"), QStringLiteral("CAMPO GRANDE"), QStringLiteral("CAMPO GRANDE")});

    // The account's key equals the key of the company that owns it: 1, 2 and 3.
    // historicoDePagamentos depends on this, as it uses a company's code directly as the account
    // of the movement.
    Insercao conta(conn, QStringLiteral("KALVE_FIN.CONTA_CORRENTE"),
                   {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_AGENCIA"),
                    QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("DIGITO_CONTA"),
                    QStringLiteral("NOME"), QStringLiteral("CODIGO_INDICE")});
    conta({1, 1, 1, QStringLiteral("45871"), QStringLiteral("2"), QStringLiteral("BRADESCO - KALVE ALIMENTOS"), 1});
    conta({2, 2, 2, QStringLiteral("13000457"), QStringLiteral("9"), QStringLiteral("SANTANDER - KALVE LOG"), 1});
    conta({3, 3, 3, QStringLiteral("20331"), QStringLiteral("X"), QStringLiteral("BANCO DO BRASIL - KALVE AGRO"), 1});

    // The banks are written first because agencies and accounts refer to them, while a bank also
    // points to its default account. That circle is closed here, in a second step, once the
    // accounts exist.
    QSqlQuery padrao(conn.database());
    for (const auto &[codigoBanco, contaPadrao] : {std::pair{237, 1}, std::pair{33, 2}, std::pair{1, 3}}) {
        padrao.prepare(QStringLiteral("UPDATE KALVE_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = ? WHERE CODIGO_BANCO = ?"));
        padrao.addBindValue(contaPadrao);
        padrao.addBindValue(codigoBanco);
        if (!padrao.exec())
            throw EDatabaseError(db::textoErro(padrao.lastError()));
    }

    // Barcode layouts: every bank follows the FEBRABAN boleto barcode; the digitable line is
    // configured for the two DDA banks and Itaú.
    Insercao tipo(conn, QStringLiteral("KALVE_FIN.TIPO_CODBAR"),
                  {QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_BANCO"),
                   QStringLiteral("CODIGO_BARRA_PADRAO")});
    Insercao config(conn, QStringLiteral("KALVE_FIN.CONFIG_BOLETO"),
                    {QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("TIPO"),
                     QStringLiteral("ORDEM"), QStringLiteral("NOME_CAMPO"), QStringLiteral("POSICAO"), QStringLiteral("TAMANHO"),
                     QStringLiteral("DESCRICAO"), QStringLiteral("ID_TIPO_CODBAR")});
    // These counters run on through all the banks and are not reset for the next one, so keys and
    // order numbers stay unique in the whole table. Seven banks with 4 barcode fields and three of
    // them with 6 more fields end at 46.
    int idConfig = 0;
    int ordem = 0;
    int idTipo = 0;
    for (const B &b : bancos) {
        ++idTipo;
        tipo({idTipo, QStringLiteral("BOLETO PADRÃO FEBRABAN - %1").arg(b.codigo), b.codigo, 1});
        struct C {
            const char *campo;
            int posicao, tamanho;
            const char *descricao;
        };
        // Positions count from 1 in the 44-digit barcode, and these rows are stored with TIPO 0.
        // The fields follow each other without a gap: 5, 6 to 9, 10 to 19, and 20 to 44, which is
        // 20 + 25 - 1. The first four positions, bank and currency, are not configured.
        const C barra[] = {{"DIGITO_CODIGO_BARRA", 5, 1, "DÍGITO VERIFICADOR"},
                           {"FATOR_VENCIMENTO", 6, 4, "FATOR DE VENCIMENTO"},
                           {"VALOR_DOCUMENTO", 10, 10, "VALOR DO DOCUMENTO"},
                           {"CAMPO_LIVRE", 20, 25, "CAMPO LIVRE"}};
        for (const C &c : barra)
            config({++idConfig, b.codigo, 0, ++ordem, QString::fromLatin1(c.campo), c.posicao, c.tamanho,
                    QString::fromUtf8(c.descricao), idTipo});
        if (b.codigo == 237 || b.codigo == 33 || b.codigo == 341) {
            // The same fields in the 47-digit typed line, stored with TIPO 1. The 25 free digits
            // are split into 5 + 10 + 10, and positions 10, 21 and 32 are left out because they
            // hold the check digits of the three parts. After them come the general digit at 33,
            // the due factor at 34 to 37 and the value at 38 to 47.
            const C linha[] = {{"CAMPO_LIVRE", 5, 5, "CAMPO LIVRE - CAMPO 1"},
                               {"CAMPO_LIVRE", 11, 10, "CAMPO LIVRE - CAMPO 2"},
                               {"CAMPO_LIVRE", 22, 10, "CAMPO LIVRE - CAMPO 3"},
                               {"DIGITO_CODIGO_BARRA", 33, 1, "DÍGITO VERIFICADOR"},
                               {"FATOR_VENCIMENTO", 34, 4, "FATOR DE VENCIMENTO"},
                               {"VALOR_DOCUMENTO", 38, 10, "VALOR DO DOCUMENTO"}};
            for (const C &c : linha)
                config({++idConfig, b.codigo, 1, ++ordem, QString::fromLatin1(c.campo), c.posicao, c.tamanho,
                        QString::fromUtf8(c.descricao), idTipo});
        }
    }
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_CONFIG_BOLETO"), idConfig);
}

// Species of titles, occurrences, the DDA parameters and document models. Their keys are fixed
// because other rows name them: titulos uses species 1 to 4 and document model 1,
// titulosDeCadaEstado uses species 5, and the DDA parameters name occurrences 1 and 2.
void especiesEOcorrencias(db::Connection &conn)
{
    Insercao especie(conn, QStringLiteral("KALVE_FIN.ESPECIE_TITULO"),
                     {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("DESCRICAO")});
    Insercao liberada(conn, QStringLiteral("KALVE_FIN.ESPECIE_TITULO_USUARIO"),
                      {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("USUARIO")});
    const char *const especies[][2] = {{"DP", "DUPLICATA"}, {"NF", "NOTA FISCAL"}, {"BOL", "BOLETO BANCÁRIO"},
                                       {"REC", "RECIBO"}, {"CT", "CONTRATO"}};
    for (int i = 0; i < 5; ++i) {
        // The key is the position in the list plus one, so a new species belongs at the end;
        // inserted earlier, it would shift the keys that the titles use.
        especie({i + 1, QString::fromUtf8(especies[i][0]), QString::fromUtf8(especies[i][1])});
        if (i < 4)   // contracts stay closed to the demo user
            liberada({i + 1, kUsuario});
    }

    Insercao ocorrencia(conn, QStringLiteral("KALVE_FIN.OCORRENCIA_PAGAR"),
                        {QStringLiteral("ID_OCORRENCIA_PAGAR"), QStringLiteral("DESCRICAO"), QStringLiteral("COMPLEMENTO"),
                         QStringLiteral("TIPO_COMPLEMENTO"), QStringLiteral("CAMPO_MODIFICACAO"),
                         QStringLiteral("TIPO_MODIFICACAO"), QStringLiteral("ATUALIZA_TITULO")});
    ocorrencia({1, QStringLiteral("DESCONTO INTEGRAÇÃO DDA"), 1, QStringLiteral("N"), Nulo, Nulo, 0});
    ocorrencia({2, QStringLiteral("ACRÉSCIMO INTEGRAÇÃO DDA"), 1, QStringLiteral("N"), Nulo, Nulo, 0});
    ocorrencia({3, QStringLiteral("ABATIMENTO"), 1, QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("A"), 1});
    ocorrencia({4, QStringLiteral("ALTERAÇÃO DO NÚMERO DO TÍTULO"), 1, QStringLiteral("C"), QStringLiteral("U"), Nulo, 0});
    ocorrencia({5, QStringLiteral("ALTERAÇÃO DO NÚMERO NO BANCO"), 1, QStringLiteral("C"), QStringLiteral("R"), Nulo, 0});
    ocorrencia({6, QStringLiteral("PRORROGAÇÃO DE VENCIMENTO"), 1, QStringLiteral("D"), Nulo, Nulo, 0});
    ocorrencia({7, QStringLiteral("OBSERVAÇÃO"), 0, QStringLiteral("V"), Nulo, Nulo, 0});

    Insercao dda(conn, QStringLiteral("KALVE_FIN.PARAMETRO_ELETRONICO_DDA"),
                 {QStringLiteral("ID_PARAMETRO_ELETRONICO_DDA"), QStringLiteral("UTILIZA_DDA"), QStringLiteral("TIPO_BANCO"),
                  QStringLiteral("LAYOUT"), QStringLiteral("UTILIZA_SIMILARIDADE"), QStringLiteral("MARGEM_VALOR"),
                  QStringLiteral("OCORRENCIA_DESCONTO"), QStringLiteral("OCORRENCIA_ACRESCIMO")});
    // The value margin is 500 cents, "5.00". The last two values are keys of the occurrences
    // above: 1 for a discount and 2 for an increase, which therefore must be inserted with exactly
    // these keys.
    dda({1, 1, QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, dinheiro(500), 1, 2});
    Insercao ddaUsuario(conn, QStringLiteral("KALVE_FIN.PARAMETRO_DDA_USUARIO"),
                        {QStringLiteral("ID_PARAMETRO_ELETRONICO_DDA"), QStringLiteral("USUARIO")});
    ddaUsuario({1, kUsuario});

    Insercao modelo(conn, QStringLiteral("KALVE_FIS.MODELO_DOCUMENTO_EFD"),
                    {QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    modelo({1, QStringLiteral("55"), QStringLiteral("NOTA FISCAL ELETRÔNICA")});
    modelo({2, QStringLiteral("57"), QStringLiteral("CONHECIMENTO DE TRANSPORTE ELETRÔNICO")});
    modelo({3, QStringLiteral("01"), QStringLiteral("NOTA FISCAL MODELO 1/1A")});
}

// Builds the suppliers in memory, 30 in all, with codes 101 to 130. The order matters: the title
// at index i takes the supplier at position i % 30 (titles that repeat another take that one's),
// and titulosDeCadaEstado names 101 and 102 outright. Putting a supplier in the middle changes
// which titles belong to whom.
QList<Fornecedor> fornecedores()
{
    QList<Fornecedor> r;
    // Incremented before use, so the first supplier gets 101.
    int codigo = 100;
    // Captures the list and the counter by reference, so a call both numbers and appends a
    // supplier. The calls' order is thus the numbering.
    auto novo = [&](const char *razao, const char *fantasia, const QString &cgc, const QString &matriz, const char *tipo, int banco) {
        r.append({++codigo, QString::fromUtf8(razao), QString::fromUtf8(fantasia), cgc, matriz, QString::fromLatin1(tipo), banco});
    };
    // A group with head office and two branches under one CNPJ root.
    const QString matrizA = cnpjComDigitos(11222333, 1);
    novo("DISTRIBUIDORA ALVORADA LTDA", "ALVORADA", cnpjFormatado(matrizA), cnpjFormatado(matrizA), "J", 237);
    novo("DISTRIBUIDORA ALVORADA LTDA - FILIAL CAMPINAS", "ALVORADA CAMPINAS", cnpjFormatado(cnpjComDigitos(11222333, 2)), cnpjFormatado(matrizA), "J", 237);
    // Number and head office are given as digits only here, unlike the two suppliers above. The
    // mix is kept in the stored CGC columns, so a search by these columns has to compare digits
    // and not the text as registered.
    novo("DISTRIBUIDORA ALVORADA LTDA - FILIAL SANTOS", "ALVORADA SANTOS", cnpjComDigitos(11222333, 3), matrizA, "J", 341);
    // Another group: head office and one branch.
    const QString matrizB = cnpjComDigitos(22333444, 1);
    // This head office has no CGC_MATRIZ, while the one of the group above names itself. Both ways
    // of registering a head office are thus present.
    novo("METALURGICA SAO JORGE S.A.", "SAO JORGE", cnpjFormatado(matrizB), QString(), "J", 33);
    novo("METALURGICA SAO JORGE S.A. - FILIAL JOINVILLE", "SAO JORGE SC", cnpjFormatado(cnpjComDigitos(22333444, 5)), cnpjFormatado(matrizB), "J", 33);
    // Registered under their own local CNPJ; the boleto comes from the head office, found by CGC_MATRIZ.
    const QString matrizC = cnpjComDigitos(33444555, 1);
    novo("EMBALAGENS PRIMAVERA NORDESTE LTDA", "PRIMAVERA NE", cnpjFormatado(cnpjComDigitos(44555666, 1)), cnpjFormatado(matrizC), "J", 237);
    novo("PRIMAVERA EMBALAGENS CENTRO-OESTE LTDA", "PRIMAVERA CO", cnpjFormatado(cnpjComDigitos(55666777, 1)), matrizC, "J", 1);
    // Individuals.
    novo("JOAO CARLOS PEREIRA", "JOAO CARLOS", cpfComDigitos(123456789), QString(), "F", 104);
    novo("MARIA APARECIDA DOS SANTOS", "MARIA APARECIDA", cpfComDigitos(987654321), QString(), "F", 237);
    const char *const outros[][2] = {
        {"TRANSPORTADORA RIO GRANDE LTDA", "RIO GRANDE TRANSPORTES"},
        {"COMERCIAL DE GRAOS CERRADO LTDA", "GRAOS CERRADO"},
        {"ENERGIA E FORCA PAULISTA S.A.", "ENERGIA PAULISTA"},
        {"TELECOMUNICACOES VALE VERDE LTDA", "VALE VERDE TELECOM"},
        {"PAPELARIA E INFORMATICA CENTRAL LTDA", "CENTRAL INFORMATICA"},
        {"AUTO PECAS BANDEIRANTES LTDA", "BANDEIRANTES PECAS"},
        {"LABORATORIO ANALISE AGRO LTDA", "ANALISE AGRO"},
        {"FERTILIZANTES TERRA BOA S.A.", "TERRA BOA"},
        {"SEGURADORA HORIZONTE S.A.", "HORIZONTE SEGUROS"},
        {"CONSTRUTORA PEDRA BRANCA LTDA", "PEDRA BRANCA"},
        {"POSTO DE COMBUSTIVEIS ESTRELA LTDA", "POSTO ESTRELA"},
        {"LIMPEZA E CONSERVACAO BRILHO LTDA", "BRILHO SERVICOS"},
        {"INDUSTRIA DE PLASTICOS AURORA LTDA", "PLASTICOS AURORA"},
        {"MADEIREIRA SERRA AZUL LTDA", "SERRA AZUL"},
        {"FRIGORIFICO BOM PASTO S.A.", "BOM PASTO"},
        {"ELETRICA E HIDRAULICA MODELO LTDA", "MODELO MATERIAIS"},
        {"CONSULTORIA CONTABIL EXATA LTDA", "EXATA CONTABIL"},
        {"RACOES NUTRIMAIS LTDA", "NUTRIMAIS"},
        {"LOCADORA DE MAQUINAS PIONEIRA LTDA", "PIONEIRA LOCACOES"},
        {"VIDRACARIA CRISTAL LTDA", "CRISTAL VIDROS"},
        {"GRAFICA E EDITORA LETRA VIVA LTDA", "LETRA VIVA"},
    };
    const int bancos[] = {237, 33, 341, 1, 104, 748, 756};
    for (int i = 0; i < int(std::size(outros)); ++i) {
        // The multiplication and the remainder come before the addition, so the root stays from
        // 60000000 to 98999999 and has 8 digits however long the list grows. The cast gives the
        // product 64 bits. The second supplier, i = 1, gets root 61234567.
        const qint64 raiz = 60000000 + qint64(i) * 1234567 % 39000000;
        const QString documento = cnpjComDigitos(raiz, 1 + i % 3);
        // Odd positions are registered with digits only, even ones formatted. The branch goes
        // through 1, 2 and 3, and the bank walks through the seven codes.
        novo(outros[i][0], outros[i][1], i % 2 ? documento : cnpjFormatado(documento), QString(), "J", bancos[i % 7]);
    }
    return r;
}

// Writes three rows for each supplier: the entity, the supplier that points to it, and a bank
// account owned by that same entity. The entity goes first because the other two carry its key.
void cadastraFornecedores(db::Connection &conn, const QList<Fornecedor> &lista)
{
    Insercao entidade(conn, QStringLiteral("KALVE_VEN.ENTIDADE"),
                      {QStringLiteral("ID_ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CNPJ_CPF"),
                       QStringLiteral("TIPO_PESSOA"), QStringLiteral("ATIVA")});
    Insercao fornecedor(conn, QStringLiteral("KALVE_MAT.FORNECEDOR"),
                        {QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"),
                         QStringLiteral("CGC"), QStringLiteral("CGC_MATRIZ"), QStringLiteral("TIPO_PESSOA"),
                         QStringLiteral("ID_ENTIDADE"), QStringLiteral("SITUACAO"), QStringLiteral("CODIGO_BANCO"),
                         QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("DIGITO_AGENCIA"),
                         QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_CORRENTE"),
                         QStringLiteral("TIPO_CONTA"), QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")});
    Insercao contaEntidade(conn, QStringLiteral("KALVE_FIN.CONTA_CORRENTE_ENTIDADE"),
                           {QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                            QStringLiteral("ID_ENTIDADE_PROPRIETARIO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("AGENCIA"),
                            QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("CONTA"), QStringLiteral("DIGITO_CONTA"),
                            QStringLiteral("TIPO_PESSOA"), QStringLiteral("ATIVA")});
    int n = 0;
    for (const Fornecedor &f : lista) {
        // Code 101 gives entity 5101. titulosDeCadaEstado writes 5101 and 5102 as literals when it
        // adds the account of a favoured party, so this offset cannot change alone.
        const int idEntidade = 5000 + f.codigo;
        // The entity and the Pix key take digits only, while the supplier's CGC below keeps the
        // form in which it was registered.
        const QString documento = QString(f.cgc).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        entidade({idEntidade, f.razao, documento, f.tipoPessoa, 1});
        // Branch and account are spread by multiplication and kept in range by the remainder: the
        // branch from 1000 to 8999, the account from 10000 to 899999. Supplier 101 gets branch
        // 4737 and account 809819. Their digits are plain remainders, 7 and 8 here, not a bank's
        // check digits.
        const qint64 agencia = 1000 + (f.codigo * 37) % 8000;
        const qint64 conta = 10000 + (qint64(f.codigo) * 7919) % 890000;
        // n still holds the number of suppliers written before this one; it is incremented only in
        // the account row below. So the first supplier, n = 0, has a Pix key, as has every fourth
        // after it, and the same n chooses the account type.
        const bool pix = n % 4 == 0;
        fornecedor({f.codigo, f.razao, f.fantasia, f.cgc, f.cgcMatriz.isEmpty() ? Nulo : QVariant(f.cgcMatriz), f.tipoPessoa,
                    idEntidade, QStringLiteral("A"), f.banco, agencia, QString::number(agencia % 10), conta,
                    QString::number(conta % 9), n % 5 == 0 ? QStringLiteral("2") : QStringLiteral("1"),
                    pix ? QVariant(QStringLiteral("03")) : Nulo, pix ? QVariant(documento) : Nulo});
        // The account keys run from 1 to 30. The extra account that titulosDeCadaEstado adds has
        // key 100, clear of them.
        contaEntidade({++n, idEntidade, idEntidade, f.banco, agencia, QString::number(agencia % 10), conta,
                       QString::number(conta % 9), f.tipoPessoa, 1});
    }
}

// Entry invoices: key, company, supplier, number, species, series, entry and issue dates, total,
// document model, category and its description, origin.
Insercao insercaoNota(db::Connection &conn)
{
    // Shared by titulos and paginasDoTitulo, so that the column order is written in one place. The
    // object is created directly in the caller's variable, and the prepared query inside it is not
    // copied.
    return Insercao(conn, QStringLiteral("KALVE_MAT.NOTA_ENTRADA"),
                    {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_FORNECEDOR"),
                     QStringLiteral("NOTA_ENTRADA"), QStringLiteral("ESPECIE"), QStringLiteral("SERIE"), QStringLiteral("DATA_ENTRADA"),
                     QStringLiteral("DATA_EMISSAO"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD"),
                     QStringLiteral("CODIGO_CATEGORIA"), QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("ORIGEM")});
}

// A payment that was reversed: it left the title's payments, and its reversal keeps the movement
// that paid and the movement that undid it.
struct PagamentoEstornado {
    qint64 titulo;
    // Used as the bank account's key as well, since company and account share their number.
    int empresa;
    QDate data;
    qint64 centavos;
};

// Writes 200 titles with their invoices and payments. All variety comes from remainders of the
// index i, so title i + 1 has the same features in every load and later functions can name titles
// by key. Reversed payments are not written here; they are collected in estornados for
// historicoDePagamentos.
void titulos(db::Connection &conn, const QList<Fornecedor> &lista, const QDate &hoje,
             std::vector<PagamentoEstornado> &estornados)
{
    Insercao nota = insercaoNota(conn);
    Insercao titulo(conn, QStringLiteral("KALVE_FIN.TITULO_PAGAR"),
                    {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_LOCAL"),
                     QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("NUMERO_TITULO"),
                     QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                     QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"), QStringLiteral("CODIGO_INDICE"),
                     QStringLiteral("MULTA"), QStringLiteral("JUROS_MULTA"), QStringLiteral("MORA_DIARIA"), QStringLiteral("JUROS_MORA"),
                     QStringLiteral("VALOR_JUROS"), QStringLiteral("DESCONTO"), QStringLiteral("TIPO_DESCONTO"),
                     QStringLiteral("DATA_DESCONTO"), QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("ABATIMENTO"),
                     QStringLiteral("DESPESAS"), QStringLiteral("TAXA_BOLETO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("ORIGEM"),
                     QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("VALOR_CARTEIRA"),
                     QStringLiteral("OBSERVACAO"), QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("CODIGO_USUARIO"),
                     QStringLiteral("DATA_CRIACAO"), QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("DATA_BAIXA"),
                     QStringLiteral("VALOR_PAGO"), QStringLiteral("USUARIO_BAIXA"), QStringLiteral("CODIGO_TIPO_BAIXA"),
                     QStringLiteral("PEDIDO_CHEQUE"), QStringLiteral("VALOR_FECHAMENTO_CAMBIO")});
    Insercao pagamento(conn, QStringLiteral("KALVE_FIN.PAGAMENTO_TITULO"),
                       {QStringLiteral("ID_PAGAMENTO_TITULO"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("DATA"),
                        QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_ACRESCIMO"),
                        QStringLiteral("VALOR_JUROS"), QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ABATIMENTO"),
                        QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("VALOR_COTACAO"),
                        QStringLiteral("ESTORNO"), QStringLiteral("OBSERVACAO"), QStringLiteral("USUARIO"), QStringLiteral("DATA_CRIACAO")});

    const int quantidade = 200;
    qint64 idPagamento = 0;
    qint64 idNota = 0;
    for (int i = 0; i < quantidade; ++i) {
        const qint64 chave = i + 1;
        // Every fiftieth title repeats the supplier, company, value and due date of the one before:
        // a boleto of that supplier matches both, the earlier current due date first.
        const int base = i % 50 == 49 ? i - 1 : i;
        // Supplier, company, value and due date are taken from base, the rest from i. For i = 49
        // base is 48, so title 50 equals title 49 in those four while keeping its own key, number
        // and bank number.
        const Fornecedor &f = lista.at(base % lista.size());
        const int empresa = 1 + base % 3;
        const int especie = 1 + i % 4;
        // Face values between 150.00 and 9,990.00; every fifth is a round amount.
        qint64 valor = 15000 + (qint64(base) * 7919 * 13) % 984000;
        // Rounds up to the next multiple of 100.00: 5,297.35 becomes 5,300.00. The first title
        // starts from 150.00 and becomes 200.00.
        if (base % 5 == 0)
            valor = valor / 10000 * 10000 + 10000;
        // Original due dates reach from 30 days before today to 30 days after it: title 1 fell due
        // 30 days ago, title 31 falls due today and title 61 in 30 days. The states chosen below
        // depend on these distances, not on the calendar.
        const QDate vencOriginal = hoje.addDays(base % 61 - 30);
        const QDate emissao = vencOriginal.addDays(-(20 + i % 25));
        // Titles 4, 14, 24 and so on were postponed by five days. Their original and current due
        // dates differ, which lets the two columns be told apart; charges are counted from the
        // original one.
        const QDate venc = i % 10 == 3 ? vencOriginal.addDays(5) : vencOriginal;
        const bool dolar = i % 25 == 7;
        const int parcela = 1 + i % 3;
        // Three titles in a row form one numbered document: titles 1, 2 and 3 are "20000-1/3",
        // "20000-2/3" and "20000-3/3".
        const QString numero = QStringLiteral("%1-%2/%3").arg(20000 + i / 3).arg(parcela).arg(3);

        QVariant seqNota = Nulo;
        QString origem = QStringLiteral("D");
        // Titles 2, 7, 12 and so on come from an entry invoice with the same supplier, value and
        // issue date. Title 7 must stay among them: paginasDoTitulo and custosDosTitulos read its
        // invoice and build on it.
        if (i % 5 == 1) {
            origem = QStringLiteral("M");
            seqNota = ++idNota;
            nota({idNota, empresa, f.codigo, 50000 + idNota, QStringLiteral("NFE"), QStringLiteral("1"), dia(emissao.addDays(2)),
                  dia(emissao), dinheiro(valor), 1, 100 + i % 4, QStringLiteral("MATÉRIA-PRIMA"), QStringLiteral("M")});
        }

        // Late charges on some titles, discounts on others.
        const bool encargos = i % 3 == 0;
        // Integer arithmetic with half a unit added before the division. For 3,238.41 it is
        // (323841 * 2 + 50) / 100 = 6477, a fine of 64.77. Titles 4 and 16 have charges by this
        // rule, and historicoDePagamentos pays them.
        const qint64 multa = encargos ? (valor * 2 + 50) / 100 : 0;   // 2 % in cents, rounded as the title window rounds it
        // For 323841 cents the product is 10686753; with 50000 added and divided by 100000 it
        // gives 107, so 1.07 a day.
        const qint64 mora = encargos ? (valor * 33 + 50000) / 100000 : 0;   // 0.033 % a day
        // One title in eight has a discount, and these alternate: title 3 has a percentage, 2.50,
        // and title 11 an amount, 2 % of the value cut down to whole units. Title 11 is worth
        // 700.00 and its discount is 14.00. Both end five days before the original due date.
        const bool comDesconto = i % 8 == 2;
        const bool percentual = i % 16 == 2;

        // Settled: every fourth title already due; partly paid: every seventh open one.
        const bool vencido = vencOriginal < hoje;
        // A title due today does not count as overdue and stays open. The keys that later
        // functions treat as settled, 1 and 13, follow from this rule: their indexes 0 and 12 are
        // multiples of four and their dates lie in the past.
        const bool liquidado = vencido && i % 4 == 0;
        // The condition on the date makes the partial payment, set 15 days before the due date,
        // fall before today. Title 43, for example, falls due in 12 days, so its payment was three
        // days ago.
        const bool parcial = !liquidado && vencOriginal.addDays(-15) < hoje && i % 7 == 0;
        // Paid up to two days after the due date, but not in the future: a title due yesterday is
        // settled today at the latest. For an open title the date is invalid, and dia turns it
        // into NULL.
        const QDate dataBaixa = liquidado ? std::min(hoje, vencOriginal.addDays(i % 3)) : QDate();

        // The values follow the column list above one by one. The four settlement columns, date,
        // paid value, user and type, are filled together or left NULL together, and VALOR_CARTEIRA
        // drops to zero on settlement.
        titulo({chave, empresa, empresa, especie, f.codigo, numero, QStringLiteral("%1").arg(7000000 + i * 13),
                dia(emissao), dia(vencOriginal), dia(venc), dinheiro(valor), dolar ? 2 : 1, dinheiro(multa),
                encargos ? QStringLiteral("2.0000") : QStringLiteral("0.0000"), dinheiro(mora),
                encargos ? QStringLiteral("0.0330") : QStringLiteral("0.0000"), dinheiro(0),
                comDesconto ? dinheiro(percentual ? 250 : valor / 50 / 100 * 100) : dinheiro(0),
                comDesconto ? QVariant(percentual ? QStringLiteral("P") : QStringLiteral("V")) : Nulo,
                comDesconto ? dia(vencOriginal.addDays(-5)) : Nulo, dinheiro(0), dinheiro(0), dinheiro(0),
                dinheiro(i % 9 == 4 ? 350 : 0), f.banco, origem, seqNota, QStringLiteral("00"),
                dinheiro(liquidado ? 0 : valor), Nulo, kUsuario, 1, momento(emissao, 8 + i % 9),
                QStringLiteral("N"), dia(dataBaixa), liquidado ? dinheiro(valor) : Nulo,
                liquidado ? QVariant(kUsuario) : Nulo, liquidado ? QVariant(1) : Nulo, 0,
                dolar ? QVariant(QStringLiteral("5.250000")) : QVariant(QStringLiteral("0"))});

        if (liquidado) {
            pagamento({++idPagamento, chave, dia(dataBaixa), 1, dinheiro(valor), dinheiro(0), dinheiro(0), dinheiro(0),
                       dinheiro(0), dinheiro(valor), dolar ? 2 : 1, dolar ? QStringLiteral("5.250000") : QStringLiteral("1.000000"),
                       0, QStringLiteral("LIQUIDAÇÃO"), kUsuario, momento(dataBaixa, 10)});
        } else if (parcial) {
            // Thirty per cent in whole cents, the fraction dropped: title 43, worth 4,027.74, has
            // 1,208.32 paid.
            const qint64 pago = valor * 3 / 10;
            const QDate d = std::min(hoje, vencOriginal.addDays(-15));
            pagamento({++idPagamento, chave, dia(d), 2, dinheiro(pago), dinheiro(0), dinheiro(0), dinheiro(0), dinheiro(0),
                       dinheiro(pago), 1, QStringLiteral("1.000000"), 0, QStringLiteral("PAGAMENTO PARCIAL"), kUsuario,
                       momento(d, 11)});
            // Multiples of 21 are also multiples of 3, so these titles belong to company 1. The
            // mistaken payment is a fixed 100.00 and gets no row in PAGAMENTO_TITULO; it exists
            // only through its reversal.
            if (i % 21 == 0)   // a payment made by mistake and reversed the next day
                estornados.push_back({chave, empresa, d, 10000});
        }
    }
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR"), quantidade);
    // A first setting. historicoDePagamentos adds more payments afterwards and sets the sequence
    // again.
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_PAGAMENTO_TITULO"), idPagamento);
}

// Runs one statement with '?' values.
void executa(db::Connection &conn, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(conn.database());
    if (!q.prepare(sql))
        throw EDatabaseError(db::textoErro(q.lastError()));
    // Values are bound in the order of the question marks in the text; for the UPDATE statements
    // below, this puts the title's key last.
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw EDatabaseError(db::textoErro(q.lastError()));
    q.finish();
}

// The academic module: two courses of company 1 and one of company 2, their series, students and
// enrolments (1001 to 1003 of company 1, 2001 of company 2).
void academico(db::Connection &conn, const QDate &hoje)
{
    Insercao curso(conn, QStringLiteral("KALVE_ACAD.CURSO"),
                   {QStringLiteral("ID_CURSO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DESCRICAO")});
    curso({1, 1, QStringLiteral("ENGENHARIA AGRONÔMICA")});
    curso({2, 1, QStringLiteral("TÉCNICO EM AGROPECUÁRIA")});
    curso({3, 2, QStringLiteral("TECNÓLOGO EM LOGÍSTICA")});
    Insercao serie(conn, QStringLiteral("KALVE_ACAD.SERIE"),
                   {QStringLiteral("ID_SERIE"), QStringLiteral("ID_CURSO"), QStringLiteral("DESCRICAO")});
    serie({11, 1, QStringLiteral("1º ANO")});
    serie({12, 1, QStringLiteral("2º ANO")});
    serie({21, 2, QStringLiteral("MÓDULO I")});
    serie({31, 3, QStringLiteral("1º SEMESTRE")});
    Insercao aluno(conn, QStringLiteral("KALVE_ACAD.ALUNO"),
                   {QStringLiteral("CODIGO_ALUNO"), QStringLiteral("NOME"), QStringLiteral("CPF")});
    // The 9-digit bases get their check digits from cpfComDigitos, so the numbers are well formed.
    aluno({501, QStringLiteral("ANA BEATRIZ MOREIRA"), cpfComDigitos(314159265)});
    aluno({502, QStringLiteral("BRUNO HENRIQUE LIMA"), cpfComDigitos(271828182)});
    aluno({503, QStringLiteral("CARLA FERNANDES ROCHA"), cpfComDigitos(161803398)});
    aluno({504, QStringLiteral("DIEGO SOUZA MARTINS"), cpfComDigitos(141421356)});
    Insercao matricula(conn, QStringLiteral("KALVE_ACAD.MATRICULA"),
                       {QStringLiteral("ID_MATRICULA"), QStringLiteral("ID_SERIE"), QStringLiteral("CODIGO_ALUNO"),
                        QStringLiteral("ANO"), QStringLiteral("SITUACAO")});
    const int ano = hoje.year();
    // Enrolment 1001 is named by title 40 in titulosDeCadaEstado, which stores the number as its
    // document. The key and its company must stay as they are.
    matricula({1001, 12, 501, ano, QStringLiteral("ATIVA")});
    matricula({1002, 11, 502, ano, QStringLiteral("ATIVA")});
    // Belongs to last year, as a finished enrolment would; the others follow the current year.
    matricula({1003, 21, 503, ano - 1, QStringLiteral("CONCLUÍDA")});
    matricula({2001, 31, 504, ano, QStringLiteral("ATIVA")});
}

// Titles that each show one state of the title window. Most are among the twelve open titles of
// company 1 that the demo return file takes (the first by key whose supplier has a CNPJ: 4, 7,
// 10, 16, 19, 22, 28, 31, 34, 37, 40, 43), so that their boletos link to them; only the columns
// the link does not compare change, so the same boletos still link. Title 1 is settled and 48
// awaits the bank's return of an electronic payment: those two are opened by their key. 48 is of
// company 3, so that companies 1 and 2 keep no payment modality of the demo's own.
void titulosDeCadaEstado(db::Connection &conn, const QDate &hoje)
{
    // The assignments replace %1, and the title's key is the last '?'. Where the assignments hold
    // question marks of their own, their values must come before the key in the list.
    const QString titulo = QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET %1 WHERE SEQUENCIAL_TITULO_PAGAR = ?");
    // settled, paid from the Bradesco account of company 1
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.MOVIMENTO_BANCARIO (ID_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
                                 "ESPECIE, DOCUMENTO, VALOR, SITUACAO, CODIGO_INDICE, USUARIO, DATA_CRIACAO) "
                                 "SELECT 1, 1, P.DATA, 'TED', '000001', P.VALOR_LIQUIDO, 'C', 1, P.USUARIO, P.DATA_CRIACAO "
                                 "FROM KALVE_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = 1"));
    // The movement was created above from the title's payment, with the payment's own date and net
    // value, so the two agree. The link is set afterwards because the movement did not exist when
    // titulos wrote the payment.
    executa(conn, QStringLiteral("UPDATE KALVE_FIN.PAGAMENTO_TITULO SET ID_MOVIMENTO_BANCARIO = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 1"));
    // a cheque already requested
    executa(conn, titulo.arg(QStringLiteral("PEDIDO_CHEQUE = 1")), {10});
    // in euros, neither the national nor the first foreign currency: "Cotação Dia" shows
    executa(conn, titulo.arg(QStringLiteral("CODIGO_INDICE = 3, VALOR_FECHAMENTO_CAMBIO = ?, DATA_FECHAMENTO_CAMBIO = ?")),
            {QStringLiteral("5.450000"), dia(hoje.addDays(-10)), 16});
    // a contract: a species closed to the demo user, so the title window does not find it
    executa(conn, titulo.arg(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO = 5")), {22});
    // a supplier advance
    executa(conn, titulo.arg(QStringLiteral("ORIGEM = 'A'")), {28});
    // paid to a favoured party: another branch of the same group, through an account of the
    // supplier's entity for it
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
                                 "ID_ENTIDADE_PROPRIETARIO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
                                 "TIPO_PESSOA, ATIVA) VALUES (100, 5102, 5101, 237, 3390, '5', 778899, '1', 'J', 1)"));
    // Title 31 belongs to supplier 101, and the favoured party is 102 of the same group. Name and
    // number are read from the supplier's row by subqueries, so they cannot differ from what
    // fornecedores registered; SO_NUMERO brings the number to digits.
    executa(conn, titulo.arg(QStringLiteral("CODIGO_FAVORECIDO = 102, ID_CONTA_CORRENTE_ENTIDADE = 100, "
                                            "RAZAO_SOCIAL_FAVORECIDO = (SELECT F.RAZAO_SOCIAL FROM KALVE_MAT.FORNECEDOR F "
                                            "WHERE F.CODIGO_FORNECEDOR = 102), TIPO_PESSOA_FAVORECIDO = 'J', "
                                            "CNPJ_CPF_FAVORECIDO = (SELECT SO_NUMERO(F.CGC) FROM KALVE_MAT.FORNECEDOR F "
                                            "WHERE F.CODIGO_FORNECEDOR = 102)")),
            {31});
    // from the entry taxation: locked in the window
    executa(conn, titulo.arg(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA = 34001")), {34});
    // academic: the enrolment of the course of company 1
    executa(conn, titulo.arg(QStringLiteral("ORIGEM = 'C', DOCUMENTO = '1001'")), {40});
    // seen and approved
    executa(conn, titulo.arg(QStringLiteral("SITUACAO_APROVACAO = 'A'")), {43});
    Insercao aprovacao(conn, QStringLiteral("KALVE_FIN.TITULO_PAGAR_APROVACAO"),
                       {QStringLiteral("ID_TITULO_PAGAR_APROVACAO"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                        QStringLiteral("TIPO"), QStringLiteral("USUARIO"), QStringLiteral("DATA")});
    // The time is joined to the date by hand because momento writes full hours only. Title 43 was
    // seen three days ago by the demo user and approved a day later by somebody else.
    aprovacao({1, 43, QStringLiteral("V"), kUsuario, QStringLiteral("%1 09:30:00").arg(dia(hoje.addDays(-3)).toString())});
    aprovacao({2, 43, QStringLiteral("A"), QStringLiteral("DIRETORIA"), QStringLiteral("%1 14:15:20").arg(dia(hoje.addDays(-2)).toString())});
    // in an electronic payment batch the bank has not answered yet
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                 "VALOR, CODIGO_INDICE, CODIGO_BANCO_MODALIDADE, CODIGO_BANCO, CODIGO_EMPRESA_LOCAL, "
                                 "MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) "
                                 "SELECT 460, T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.CODIGO_INDICE, 1, 1, T.CODIGO_EMPRESA_LOCAL, "
                                 "'31', 'Pagamento de Títulos de Outros Bancos' FROM KALVE_FIN.TITULO_PAGAR T "
                                 "WHERE T.SEQUENCIAL_TITULO_PAGAR = 48"));
    // The rows form a chain: title 48, its modality 460, the batch 460 and the item 460 that joins
    // them. Company 3 and bank 1 are those of account 3. The payment is dated tomorrow.
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, CODIGO_BANCO, "
                                 "DATA, DATA_PAGAMENTO, USUARIO) VALUES (460, 3, 1, ?, ?, ?)"),
            {momento(hoje, 9), dia(hoje.addDays(1)), kUsuario});
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO, "
                                 "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR) "
                                 "SELECT 460, 460, T.SEQUENCIAL_TITULO_PAGAR, 460, T.VALOR FROM KALVE_FIN.TITULO_PAGAR T "
                                 "WHERE T.SEQUENCIAL_TITULO_PAGAR = 48"));
    // the DDA hand-over draws its modality keys after this one
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR_MODALIDADE"), 460);
}

// A column of a demo title (an expression of this file's own over TITULO_PAGAR).
QVariant doTitulo(db::Connection &conn, qint64 chave, const char *expressao)
{
    QSqlQuery q(conn.database());
    q.prepare(QStringLiteral("SELECT %1 FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?").arg(QLatin1String(expressao)));
    q.addBindValue(chave);
    if (!q.exec() || !q.next())
        throw EDatabaseError(db::textoErro(q.lastError()));
    // The value is taken out before finish, which ends the result it comes from.
    const QVariant r = q.value(0);
    q.finish();
    return r;
}

// The highest key in use, from which the caller counts on. MAX over an empty table still returns
// one row, with NULL, which reads as 0, so the first new key is then 1.
qint64 maior(db::Connection &conn, const QString &tabela, const QString &coluna)
{
    QSqlQuery q(conn.database());
    if (!q.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela)))
        throw EDatabaseError(db::textoErro(q.lastError()));
    const qint64 r = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return r;
}

// The database multiplies, rounds and converts to an integer, so the amount arrives as exact cents
// without passing through a floating-point number: 3238.41 comes back as 323841.
qint64 centavosDoTitulo(db::Connection &conn, qint64 chave)
{
    return doTitulo(conn, chave, "CAST(ROUND(VALOR * 100, 0) AS BIGINT)").toLongLong();
}

// What the title window's information pages show, on linked titles of company 1 (keys from 2800 on):
// title 7's invoice with the purchase orders it delivered and, through a cattle settlement it
// pays, a second invoice; advance 28 compensated by an invoice's due date, reimbursed in part and
// paying title 40 (with a cost line of a budget account, without which an advance counts nothing);
// title 10 converted with the settled 13 into 49; a cancelled electronic payment and a cancelled
// settlement of title 40. Only columns the DDA link does not compare change.
void paginasDoTitulo(db::Connection &conn, const QDate &hoje)
{
    Insercao nota = insercaoNota(conn);
    Insercao vencimento(conn, QStringLiteral("KALVE_MAT.VENCIMENTOS_NOTA"),
                        {QStringLiteral("ID_VENCIMENTOS_NOTA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                         QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"),
                         QStringLiteral("VALOR_PAGO")});

    // 7: the due date it pays of its invoice, the orders that invoice delivered, and a cattle
    // settlement it pays with an invoice of its own
    const qint64 titulo7 = centavosDoTitulo(conn, 7);
    const QVariant nota7 = doTitulo(conn, 7, "SEQUENCIAL_NOTA_ENTRADA");
    const QVariant fornecedor7 = doTitulo(conn, 7, "CODIGO_FORNECEDOR");
    vencimento({2800, nota7, 7, doTitulo(conn, 7, "DATA_VENCIMENTO"), dinheiro(titulo7), dinheiro(titulo7)});
    Insercao ordem(conn, QStringLiteral("KALVE_MAT.ORDEM_COMPRA_ENTREGUE"),
                   {QStringLiteral("ID_ORDEM_COMPRA_ENTREGUE"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                    QStringLiteral("NUMERO_ORDEM_COMPRA"), QStringLiteral("DATA_ENTREGA"), QStringLiteral("VALOR")});
    // The remainder, 40 %, is found by subtraction and not by its own percentage. Title 7 is worth
    // 632682 cents: 60 % is 379609 and the rest 253073, together exactly the title; two separate
    // percentages would both drop their fraction and lose a cent.
    ordem({2800, nota7, 45022, dia(hoje.addDays(-20)), dinheiro(titulo7 - titulo7 * 60 / 100)});
    ordem({2801, nota7, 45010, dia(hoje.addDays(-21)), dinheiro(titulo7 * 60 / 100)});
    const qint64 gado = 1850000;
    // This invoice is not tied to title 7 by a due date. The path goes through the settlement
    // written next: title 7 is one of its forms of payment, and this invoice is one of its
    // invoices.
    nota({2801, 1, fornecedor7, 92801, QStringLiteral("NFP"), QStringLiteral("1"), dia(hoje.addDays(-12)), dia(hoje.addDays(-13)),
          dinheiro(gado), 1, 210, QStringLiteral("GADO BOVINO"), QStringLiteral("M")});
    executa(conn, QStringLiteral("INSERT INTO KALVE_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_ACERTO, "
                                 "ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO) VALUES (2800, 1, ?, ?, 2807, ?)"),
            {fornecedor7, dia(hoje.addDays(-10)), dinheiro(500000)});
    executa(conn, QStringLiteral("INSERT INTO KALVE_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) "
                                 "VALUES (2800, 2800, 2801)"));
    executa(conn, QStringLiteral("INSERT INTO KALVE_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, "
                                 "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (2800, 2800, 7, ?)"),
            {dinheiro(gado)});

    // 28: 40 % through an invoice's due date, 20 % to be reimbursed (half received), a part of
    // title 40 paid with it
    const qint64 adiantamento = centavosDoTitulo(conn, 28);
    const qint64 compensado = adiantamento * 40 / 100, ressarcir = adiantamento * 20 / 100;
    // The part is limited by both titles: a quarter of the advance, but not more than half of
    // title 40, which must stay open. The advance of 8,265.69 would allow 2,066.42 while half of
    // title 40 is 469.66, so 469.66 is used. With 40 % and 20 % above, the uses stay below the
    // advance.
    const qint64 pago = std::min(adiantamento * 25 / 100, centavosDoTitulo(conn, 40) / 2);
    executa(conn, QStringLiteral("INSERT INTO KALVE_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) "
                                 "VALUES (2800, 'ADIANTAMENTOS A FORNECEDORES', 1)"));
    executa(conn, QStringLiteral("INSERT INTO KALVE_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, TIPO_GRUPO, TIPO_EMPENHO_FINANCEIRO, ATIVO) "
                                 "VALUES ('ADT.2800', 'ADIANTAMENTO A FORNECEDORES', 'D', 1, 1)"));
    // the account and object of the advance's line belong together, as any line's must
    executa(conn, QStringLiteral("INSERT INTO KALVE_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) "
                                 "VALUES ('ADT.2800', 1, 2800)"));
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, "
                                 "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (2800, 28, ?, 'ADT.2800', 2800)"),
            {dinheiro(adiantamento)});
    nota({2802, 1, doTitulo(conn, 28, "CODIGO_FORNECEDOR"), 92802, QStringLiteral("NFE"), QStringLiteral("1"),
          dia(hoje.addDays(-8)), dia(hoje.addDays(-9)), dinheiro(compensado), 1, 100, QStringLiteral("MATÉRIA-PRIMA"),
          QStringLiteral("M")});
    // The link that counts as compensation: invoice 2802 has a due date met by title 28, for 40 %
    // of the advance.
    vencimento({2801, 2802, 28, dia(hoje.addDays(-8)), dinheiro(compensado), dinheiro(compensado)});
    // The open value is the total minus half, so an odd cent stays open: of 1,653.13 to reimburse,
    // 826.57 is still open.
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
                                 "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_ABERTO) VALUES (2800, 1, 'RS-28', ?, ?, ?, ?)"),
            {dia(hoje.addDays(-6)), dia(hoje.addDays(10)), dinheiro(ressarcir), dinheiro(ressarcir - ressarcir / 2)});
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_RESARCIMENTO, "
                                 "SEQUENCIAL_TITULO_ADIANTAMENTO, SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (2800, 28, 2800, ?)"),
            {dinheiro(ressarcir)});
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, "
                                 "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA) VALUES (2800, 40, 28, ?, ?)"),
            {dinheiro(pago), dia(hoje.addDays(-4))});

    // 10 and the settled 13 converted into 49, all of company 1
    const qint64 destino = centavosDoTitulo(conn, 49), parte = destino * 60 / 100;
    executa(conn, QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'O' WHERE SEQUENCIAL_TITULO_PAGAR = 49"));
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA, VALOR) "
                                 "VALUES (2800, 1, ?, ?)"),
            {dia(hoje.addDays(-15)), dinheiro(destino)});
    Insercao item(conn, QStringLiteral("KALVE_FIN.ITEM_CONVERSAO_PAGAR"),
                  {QStringLiteral("ID_ITEM_CONVERSAO_PAGAR"), QStringLiteral("SEQUENCIAL_CONVERSAO"),
                   QStringLiteral("SEQUENCIAL_TITULO_ORIGEM"), QStringLiteral("SEQUENCIAL_TITULO_DESTINO"), QStringLiteral("VALOR")});
    item({2800, 2800, 10, 49, dinheiro(parte)});
    item({2801, 2800, 13, 49, dinheiro(destino - parte)});

    // 40: an electronic payment cancelled after the bank refused it (its modality row went with
    // it), and a settlement cancelled
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, CODIGO_BANCO, "
                                 "DATA, DATA_PAGAMENTO, USUARIO) VALUES (2800, 1, 237, ?, ?, ?)"),
            {momento(hoje.addDays(-7), 9), dia(hoje.addDays(-6)), kUsuario});
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_CANCELAMENTO_PAGFOR (ID_HISTORICO_CANCELAMENTO_PAGFOR, "
                                 "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, ID_TITULO_PAGAR_MODALIDADE, RETORNO, USUARIO, DATA) "
                                 "VALUES (2800, 40, 2800, 2800, 'R', ?, ?)"),
            {kUsuario, momento(hoje.addDays(-5), 10)});
    // The history refers to the title by ID_DOCUMENTO with TIPO 'P', and holds the whole value of
    // title 40 at the time of loading.
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO_LIQUIDA, TIPO, "
                                 "ID_DOCUMENTO, DATA, VALOR, USUARIO, DATA_CRIACAO) VALUES (2800, 'P', 40, ?, ?, ?, ?)"),
            {dia(hoje.addDays(-4)), dinheiro(centavosDoTitulo(conn, 40)), kUsuario, momento(hoje.addDays(-3), 11)});
}

// The payment history pages of the linked titles: title 43 (paid in part) and every title paid in
// part that has a reversed payment list it twice, with the movement that paid and, in red, the
// one that undid it; title 4 has a payment of its late charges from the Bradesco account, already
// reconciled; title 16 has its fine and interest paid in euros at the day's rate, so the foreign
// lines and the quotation show. The payments of 4 and 16 settle none of the title's value: their
// open amounts, and the boletos of the sample file that pay them whole, stay as they were.
void historicoDePagamentos(db::Connection &conn, const QDate &hoje, const std::vector<PagamentoEstornado> &estornados)
{
    Insercao movimento(conn, QStringLiteral("KALVE_FIN.MOVIMENTO_BANCARIO"),
                       {QStringLiteral("ID_MOVIMENTO_BANCARIO"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("DATA"),
                        QStringLiteral("ESPECIE"), QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"), QStringLiteral("SITUACAO"),
                        QStringLiteral("CODIGO_INDICE"), QStringLiteral("USUARIO"), QStringLiteral("DATA_CRIACAO")});
    Insercao estorno(conn, QStringLiteral("KALVE_FIN.ESTORNO_PAGAMENTO"),
                     {QStringLiteral("ID_ESTORNO_PAGAMENTO"), QStringLiteral("ID_MOVIMENTO_ESTORNADO"),
                      QStringLiteral("ID_MOVIMENTO_GERADO"), QStringLiteral("DATA"), QStringLiteral("USUARIO"),
                      QStringLiteral("DATA_CRIACAO")});
    Insercao estornoTitulo(conn, QStringLiteral("KALVE_FIN.ESTORNO_PAGAMENTO_TITULO"),
                           {QStringLiteral("ID_ESTORNO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                            QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_LIQUIDO")});
    Insercao pagamento(conn, QStringLiteral("KALVE_FIN.PAGAMENTO_TITULO"),
                       {QStringLiteral("ID_PAGAMENTO_TITULO"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("DATA"),
                        QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_ACRESCIMO"),
                        QStringLiteral("VALOR_JUROS"), QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ABATIMENTO"),
                        QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("VALOR_COTACAO"),
                        QStringLiteral("ESTORNO"), QStringLiteral("ID_MOVIMENTO_BANCARIO"), QStringLiteral("OBSERVACAO"),
                        QStringLiteral("USUARIO"), QStringLiteral("DATA_CRIACAO")});
    // The new keys continue after those already stored, read from the tables because titulos and
    // titulosDeCadaEstado keep their counters to themselves.
    qint64 idMovimento = maior(conn, QStringLiteral("KALVE_FIN.MOVIMENTO_BANCARIO"), QStringLiteral("ID_MOVIMENTO_BANCARIO"));
    qint64 idEstorno = maior(conn, QStringLiteral("KALVE_FIN.ESTORNO_PAGAMENTO"), QStringLiteral("ID_ESTORNO_PAGAMENTO"));
    qint64 idPagamento = maior(conn, QStringLiteral("KALVE_FIN.PAGAMENTO_TITULO"), QStringLiteral("ID_PAGAMENTO_TITULO"));

    // Each company pays from its own account (1, 2 and 3).
    for (const PagamentoEstornado &e : estornados) {
        // The reversal comes the day after the payment, but not later than today.
        const QDate desfeito = std::min(hoje, e.data.addDays(1));
        // Two consecutive keys, the payment first. The reversal row below joins them, so both
        // movements must exist before it.
        const qint64 pagou = ++idMovimento, desfez = ++idMovimento;
        // The document number combines the title's key with 1 for the payment and 2 for the
        // undoing: title 43 has "004301" and "004302". The company's code serves as the account's
        // key.
        movimento({pagou, e.empresa, dia(e.data), QStringLiteral("TED"), QStringLiteral("%1").arg(e.titulo * 100 + 1, 6, 10, QLatin1Char('0')),
                   dinheiro(e.centavos), QStringLiteral("C"), 1, kUsuario, momento(e.data, 12)});
        movimento({desfez, e.empresa, dia(desfeito), QStringLiteral("EST"), QStringLiteral("%1").arg(e.titulo * 100 + 2, 6, 10, QLatin1Char('0')),
                   dinheiro(e.centavos), Nulo, 1, kUsuario, momento(desfeito, 9)});
        estorno({++idEstorno, pagou, desfez, dia(desfeito), kUsuario, momento(desfeito, 9)});
        estornoTitulo({idEstorno, e.titulo, dinheiro(e.centavos), dinheiro(e.centavos)});
    }

    // The late charges of a title on a day: the fine and the daily interest since its original due date.
    struct Encargos {
        qint64 multa, juros;
    };
    // Reads the stored fine and daily interest, so the payments agree with what the title shows.
    // Title 4 is 20 days late on the day used below: the fine is 64.77 and the interest 20 times
    // 1.07, which is 21.40.
    const auto encargos = [&conn](qint64 titulo, const QDate &quando) {
        QSqlQuery q(conn.database());
        q.prepare(QStringLiteral("SELECT MULTA, MORA_DIARIA, DATA_VENCIMENTO_ORIGINAL FROM KALVE_FIN.TITULO_PAGAR "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR = ?"));
        q.addBindValue(titulo);
        if (!q.exec() || !q.next())
            throw EDatabaseError(db::textoErro(q.lastError()));
        // The columns arrive as decimals; rounding after the multiplication restores whole cents
        // where the floating-point product falls slightly beside them.
        const auto centavos = [](const QVariant &v) { return qRound64(v.toDouble() * 100); };
        // A day before the due date gives a negative distance, which is raised to zero so that no
        // negative interest arises.
        const qint64 dias = std::max<qint64>(0, q.value(2).toDate().daysTo(quando));
        const Encargos r{centavos(q.value(0)), centavos(q.value(1)) * dias};
        q.finish();
        return r;
    };
    // The rate must exist for precisely this day; there is no search for an earlier one, and a
    // missing row is an error. The text has six decimals, the form in which rates are written
    // elsewhere.
    const auto taxa = [&conn](int indice, const QDate &quando) {
        QSqlQuery q(conn.database());
        q.prepare(QStringLiteral("SELECT VALOR FROM KALVE_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = ? AND DATA = ?"));
        q.addBindValue(indice);
        q.addBindValue(dia(quando));
        if (!q.exec() || !q.next())
            throw EDatabaseError(db::textoErro(q.lastError()));
        const QString r = QString::number(q.value(0).toDouble(), 'f', 6);
        q.finish();
        return r;
    };

    // title 4: its fine and interest, from the Bradesco account, reconciled
    {
        const QDate quando = hoje.addDays(-7);
        const Encargos e = encargos(4, quando);
        movimento({++idMovimento, 1, dia(quando), QStringLiteral("TED"), QStringLiteral("000401"), dinheiro(e.multa + e.juros),
                   QStringLiteral("C"), 1, kUsuario, momento(quando, 15)});
        // The gross value is zero, and the money goes to the increase and interest columns: 64.77
        // + 21.40 = 86.17 net. This is what keeps the title's own value fully open. idMovimento is
        // the movement inserted just before.
        pagamento({++idPagamento, 4, dia(quando), 3, dinheiro(0), dinheiro(e.multa), dinheiro(e.juros), dinheiro(0), dinheiro(0),
                   dinheiro(e.multa + e.juros), 1, QStringLiteral("1.000000"), 0, idMovimento,
                   QStringLiteral("PAGAMENTO DE MULTA E JUROS"), kUsuario, momento(quando, 15)});
    }
    // title 16: the fine and then the interest, in euros at the day's rate
    {
        const QDate multa = hoje.addDays(-10), juros = hoje.addDays(-3);
        // One call serves both payments: the fine does not depend on the day, and the interest is
        // counted up to the day on which it is paid.
        const Encargos e = encargos(16, juros);
        // In each entry either acrescimo or juros is zero, so their sum below is the amount of
        // that payment.
        const struct {
            QDate quando;
            qint64 acrescimo, juros;
            const char *observacao;
            bool conciliado;
        } pagos[] = {
            {multa, e.multa, 0, "MULTA POR ATRASO", true},
            {juros, 0, e.juros, "JUROS DE MORA", false},
        };
        for (const auto &p : pagos) {
            const QString cotacao = taxa(3, p.quando);
            const qint64 euros = p.acrescimo + p.juros;
            // The movement leaves the account in reais, while the payment is recorded in euros
            // with its rate. The fine of 116.00 euros at 5.402000 gives 626.63 reais; the
            // interest, 12 days at 1.91, is 22.92 euros and at 5.458000 gives 125.10.
            const qint64 reais = qRound64(double(euros) * cotacao.toDouble());
            movimento({++idMovimento, 1, dia(p.quando), QStringLiteral("CAMBIO"), QStringLiteral("%1").arg(1600 + idMovimento % 100, 6, 10, QLatin1Char('0')),
                       dinheiro(reais), p.conciliado ? QVariant(QStringLiteral("C")) : Nulo, 1, kUsuario, momento(p.quando, 11)});
            pagamento({++idPagamento, 16, dia(p.quando), 3, dinheiro(0), dinheiro(p.acrescimo), dinheiro(p.juros), dinheiro(0),
                       dinheiro(0), dinheiro(euros), 3, cotacao, 0, idMovimento, QString::fromUtf8(p.observacao), kUsuario,
                       momento(p.quando, 11)});
        }
    }
    // The three payments added here carry keys above the value set by titulos, so the sequence is
    // moved on to the last of them.
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_PAGAMENTO_TITULO"), idPagamento);
}

// Cost allocation ("Distribuição Financeira"): budget accounts, the accounting accounts of the
// same numbers (for the unified chart, UPDATE KALVE.CONFIG_KALVE SET PLANO_CONTAS_UNIFICADO = 1),
// cost objects all permitted to the demo user, history codes and an allocation table. Title 4 has
// two lines that leave part of its value to distribute, title 31 is fully distributed, and title
// 7, of an entry invoice that carries its own allocation, gets its lines from the invoice when its
// page is selected (DATA_SISTEMA_CUSTO_NE is the title's issue date). Cost lines from 400 on.
void custosDosTitulos(db::Connection &conn)
{
    Insercao empenho(conn, QStringLiteral("KALVE_GER.EMPENHO"),
                     {QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO_GRUPO"),
                      QStringLiteral("TIPO_EMPENHO_FINANCEIRO"), QStringLiteral("ATIVO")});
    Insercao conta(conn, QStringLiteral("KALVE_FIS.CONTA_CONTABIL"),
                   {QStringLiteral("CODIGO_CONTA_CONTABIL"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CONTA"),
                    QStringLiteral("DESCRICAO"), QStringLiteral("CONTA_PAI"), QStringLiteral("POSSUI_CENTRO_CUSTO"),
                    QStringLiteral("TIPO_EMPENHO_FINANCEIRO"), QStringLiteral("TIPO_GRUPO"), QStringLiteral("ATIVA")});
    conta({400, 1, QStringLiteral("3"), QStringLiteral("DESPESAS"), Nulo, 0, 0, QStringLiteral("D"), 1});
    const struct {
        const char *codigo, *descricao, *grupo;
    } contas[] = {
        {"3.1.01", "MATERIAL DE CONSUMO", "D"},
        {"3.1.02", "SERVIÇOS DE TERCEIROS", "D"},
        {"3.2.01", "FRETES E CARRETOS", "D"},
        {"4.1.01", "DESPESAS NÃO OPERACIONAIS", "I"},
    };
    // Keys and names are paired by position: objetos[i] is called nomes[i]. Both lists must keep
    // the same length and order, and the loop counts to four.
    const int objetos[] = {10, 20, 30, 40};
    Insercao objeto(conn, QStringLiteral("KALVE_GER.OBJETO_CUSTO"),
                    {QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("ATIVO")});
    const char *nomes[] = {"ADMINISTRAÇÃO", "PRODUÇÃO", "LOGÍSTICA", "COMERCIAL"};
    Insercao doUsuario(conn, QStringLiteral("KALVE_GER.OBJETO_CUSTO_FUNCIONARIO"),
                       {QStringLiteral("CODIGO_FUNCIONARIO"), QStringLiteral("CODIGO_OBJETO_CUSTO")});
    for (int i = 0; i < 4; ++i) {
        objeto({objetos[i], QString::fromUtf8(nomes[i]), 1});
        doUsuario({1, objetos[i]});
    }
    Insercao ligacao(conn, QStringLiteral("KALVE_GER.EMPENHO_CONTA"),
                     {QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                      QStringLiteral("CODIGO_CONTA_CONTABIL")});
    Insercao objetoDaConta(conn, QStringLiteral("KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO"),
                           {QStringLiteral("CODIGO_CONTA_CONTABIL"), QStringLiteral("CODIGO_OBJETO_CUSTO")});
    // Key 400 is already taken by the parent account, and the counter is incremented before use,
    // so the four accounts in three companies get 401 to 412.
    int chaveConta = 400;
    for (const auto &c : contas) {
        const QString codigo = QLatin1String(c.codigo);
        empenho({codigo, QString::fromUtf8(c.descricao), QLatin1String(c.grupo), 1, 1});
        for (int empresa = 1; empresa <= 3; ++empresa) {
            conta({++chaveConta, empresa, codigo, QString::fromUtf8(c.descricao), QStringLiteral("3"), 1, 1,
                   QLatin1String(c.grupo), 1});
            for (int o : objetos) {
                // All combinations are linked: four accounts, three companies and four objects
                // make 48 rows, so each object can be used with each account in any company of the
                // demo.
                ligacao({codigo, empresa, o, chaveConta});
                objetoDaConta({chaveConta, o});
            }
        }
    }
    Insercao historico(conn, QStringLiteral("KALVE_FIS.HISTORICO"),
                       {QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"), QStringLiteral("DESCRICAO")});
    historico({400, QStringLiteral("001"), QStringLiteral("PAGAMENTO DE FORNECEDOR")});
    historico({401, QStringLiteral("002"), QStringLiteral("PRESTAÇÃO DE SERVIÇOS")});
    executa(conn, QStringLiteral("INSERT INTO KALVE_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) "
                                 "VALUES ('P$_VISUALIZA_HISTORICO_TITULO_PAGAR', 1)"));
    executa(conn, QStringLiteral("INSERT INTO KALVE_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) "
                                 "VALUES (400, 'RATEIO ADMINISTRATIVO')"));

    // Title 4 is a forecast still pending approval, whose lines the clerk may add, change and
    // delete: 40 % and 30 % of its value. Title 31: 60 % and the rest.
    executa(conn, QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET ORIGEM = 'P', SITUACAO_APROVACAO = 'N' "
                                 "WHERE SEQUENCIAL_TITULO_PAGAR = 4"));
    // The amount is an expression put in for %1 and computed by the database from the title's own
    // value. The values are then, in order, the line's key, account, object, note, history code
    // and, last, the title's key.
    const QString linha = QStringLiteral(
        "INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, OBSERVACAO, ID_HISTORICO) SELECT ?, T.SEQUENCIAL_TITULO_PAGAR, %1, ?, ?, ?, ? "
        "FROM KALVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?");
    // Title 4 is worth 3,238.41. Its lines come to 1,295.36 and 971.52, which leaves 971.53 to
    // distribute.
    executa(conn, linha.arg(QStringLiteral("ROUND(T.VALOR * 0.4, 2)")),
            {400, QStringLiteral("3.1.01"), 20, QStringLiteral("MATERIAL DA LINHA 2"), 400, 4});
    executa(conn, linha.arg(QStringLiteral("ROUND(T.VALOR * 0.3, 2)")), {401, QStringLiteral("3.2.01"), 30, Nulo, Nulo, 4});
    executa(conn, linha.arg(QStringLiteral("ROUND(T.VALOR * 0.6, 2)")), {402, QStringLiteral("3.1.02"), 10, Nulo, 401, 31});
    // The rest is a subtraction, so the two lines equal the title to the cent: 960.00 and 640.00
    // of 1,600.00.
    executa(conn, linha.arg(QStringLiteral("T.VALOR - ROUND(T.VALOR * 0.6, 2)")), {403, QStringLiteral("3.1.02"), 40, Nulo, 401, 31});
    // The lines written here use keys 400 to 403; setting 499 starts the program's own lines clear
    // of them.
    ajustaSequencia(conn, QStringLiteral("KALVE_FIN.SQ_CUSTO_TITULO_PAGAR"), 499);

    // Title 7's invoice: three quarters of it material for production, a quarter freight.
    const QString daNota = QStringLiteral(
        "INSERT INTO KALVE_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, ID_HISTORICO) SELECT ?, N.SEQUENCIAL_NOTA_ENTRADA, %1, ?, ?, 400 "
        "FROM KALVE_MAT.NOTA_ENTRADA N JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR = 7");
    executa(conn, daNota.arg(QStringLiteral("ROUND(N.VALOR_TOTAL * 0.75, 2)")), {400, QStringLiteral("3.1.01"), 20});
    // Takes the total minus the first part, so that the two lines add up to the invoice however
    // the half cent of the 75 % is rounded.
    executa(conn, daNota.arg(QStringLiteral("N.VALOR_TOTAL - ROUND(N.VALOR_TOTAL * 0.75, 2)")), {401, QStringLiteral("3.2.01"), 30});
    executa(conn, QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET DATA_SISTEMA_CUSTO_NE = "
                                 "(SELECT T.DATA_EMISSAO FROM KALVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = 7)"));
}

} // namespace

// Loads the whole demo or none of it. The keys are fixed, so the tables must not already hold
// these rows. The order of the calls is part of the data: basic tables first, then suppliers, then
// titles, and last the functions that change or extend titles by key.
void carregaDemo(db::Connection &conn)
{
    // Read once and handed down, so that all dates refer to the same day even if midnight passes
    // during the load.
    const QDate hoje = QDate::currentDate();
    // If the caller has a transaction open, the load joins it and leaves both commit and rollback
    // to the caller. Otherwise it opens and ends its own.
    const bool propria = !conn.InTransaction();
    if (propria)
        conn.StartTransaction();
    try {
        empresasEUsuario(conn);
        moedasEBancos(conn, hoje);
        especiesEOcorrencias(conn);
        const QList<Fornecedor> lista = fornecedores();
        cadastraFornecedores(conn, lista);
        // Carries the reversed payments from titulos to historicoDePagamentos, which runs later
        // because it needs the bank movement keys settled first.
        std::vector<PagamentoEstornado> estornados;
        titulos(conn, lista, hoje, estornados);
        academico(conn, hoje);
        titulosDeCadaEstado(conn, hoje);
        paginasDoTitulo(conn, hoje);
        historicoDePagamentos(conn, hoje, estornados);
        custosDosTitulos(conn);
        if (propria)
            conn.Commit();
    } catch (...) {
        // After an error of any kind, its own transaction is undone before the exception goes on
        // to the caller, so no half-loaded demo is left behind.
        if (propria)
            conn.Rollback();
        throw;
    }
}

} // namespace kalve::server
