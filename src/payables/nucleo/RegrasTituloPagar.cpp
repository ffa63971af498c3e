/*
 * Applies the rules of a payable title while it is edited and when it is saved. The window calls a
 * sai... method when a field is left; it checks the value, fills dependent fields through
 * escreve() and steers the window through the VisaoTitulo interface. instala() chains the posting
 * and edit rules onto the title dataset's events, and the destructor puts the former handlers
 * back. A refusal shows a message and ends in Abort(), so the steps after it do not run. Server
 * look-ups go through consulta() and valor(), which bind blank values as Null.
 */
#include "RegrasTituloPagar.h"
#include "U_Titulo_Pagar.h"

#include "db/Erros.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"

#include <QCoreApplication>
#include <memory>

namespace kalve {

namespace {

// Must equal the context written literally in the QT_TRANSLATE_NOOP marks below: translations are
// filed under that literal, and a different name here would show the source text.
const char *const kContexto = "TF_Titulo_Pagar_Detalhe";

QString texto(const char *fonte) { return QCoreApplication::translate(kContexto, fonte); }

using Parametros = QList<QPair<QString, QVariant>>;

// The one test of emptiness in these rules: blank text and an invalid date count as empty, the
// number 0 does not.
bool nulo(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) ||
           (v.typeId() == QMetaType::QDate && !v.toDate().isValid());
}

// Binds by type so that amounts and dates reach the driver as such and not as text. An empty value
// clears the parameter, so blank text arrives as Null.
void liga(db::Parametro &p, const QVariant &v)
{
    if (nulo(v))
        p.Clear();
    else if (v.userType() == qMetaTypeId<Decimal>())
        p.setAsDecimal(v.value<Decimal>());
    else if (v.typeId() == QMetaType::QDate)
        p.setAsDate(v.toDate());
    else if (v.typeId() == QMetaType::QString)
        p.setAsString(v.toString());
    else
        p.setValue(v);
}

// Returns the query already open and owned by the caller. The text is set first because the
// parameters are looked up by the names it contains.
std::unique_ptr<db::Query> consulta(db::Connection &conn, const QStringList &sql, const Parametros &params = {})
{
    auto q = std::make_unique<db::Query>(conn);
    q->SQL = sql;
    for (const auto &[nome, valor] : params)
        liga(q->ParamByName(nome), valor);
    q->Open();
    return q;
}

bool temLinha(db::Query &q) { return q.Active() && !q.IsEmpty(); }

// The first column of the first row; Null without rows.
QVariant valor(db::Connection &conn, const QStringList &sql, const Parametros &params = {})
{
    auto q = consulta(conn, sql, params);
    // No row and an empty first column come out alike. The checks that ask whether something
    // exists select a key column, so that nulo() of the result means not found.
    return temLinha(*q) ? q->Fields(0).Value() : QVariant();
}

// Empty becomes zero, so the tests on amounts below treat an empty field and 0 alike.
Decimal comoDecimal(const QVariant &v)
{
    if (nulo(v))
        return {};
    return db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>();
}

// Empty or unreadable text gives nullopt rather than an error. Most callers turn it into 0, which
// then stands for no key in the look-ups.
std::optional<qint64> comoInteiro(const QVariant &v)
{
    if (nulo(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        // Text that is not a plain whole number may still be a decimal one; it is rounded to a
        // whole number, not refused.
        const auto d = Decimal::parse(v.toString().trimmed());
        if (!d)
            return std::nullopt;
        return d->arredondado(0).parteInteira();
    }
    return db::converteParaTipo(v, db::TipoCampo::Inteiro).toLongLong();
}

// Empty gives an invalid QDate, which callers must test with isValid() before comparing: an
// invalid date sorts before the valid ones.
QDate comoData(const QVariant &v)
{
    if (nulo(v))
        return {};
    return db::converteParaTipo(v, db::TipoCampo::Data).toDate();
}

// Whether the field already holds the value (Null and empty text alike; numbers and dates by
// value whatever type the driver gave them).
bool mesmoValor(const db::Campo &c, const QVariant &novo)
{
    const QVariant atual = c.Value();
    // Two empty values are the same and an empty one differs from a filled one, so 0 over an empty
    // amount still counts as a change.
    if (nulo(atual) || nulo(novo))
        return nulo(atual) == nulo(novo);
    const auto numerico = [](const QVariant &v) {
        return v.userType() == qMetaTypeId<Decimal>() || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
               v.typeId() == QMetaType::LongLong;
    };
    // Either the field is numeric or both values are, so 10 and 10.00 are equal. A code kept in a
    // text field is compared as text, where "007" and "7" differ.
    if (c.IsNumeric() || (numerico(atual) && numerico(novo)))
        return comoDecimal(atual) == comoDecimal(novo);
    if (c.DataType == db::TipoCampo::Data || atual.typeId() == QMetaType::QDate)
        return comoData(atual) == comoData(novo);
    return atual.toString() == novo.toString();
}

// "código-descrição" of two parts of a bank account; empty when the account has neither.
QString juntaComHifen(const QVariant &a, const QVariant &b)
{
    // With one part missing the hyphen stays: agency 1234 without a digit shows as "1234-".
    if (nulo(a) && nulo(b))
        return QString();
    return a.toString() + QLatin1Char('-') + b.toString();
}

const QString kValor = QStringLiteral("VALOR");

} // namespace

// ---------------------------------------------------------------- origin items

QStringList ItensOrigem::codigos() const
{
    // The order is the order of the window's items, since positions are exchanged with it. The
    // extra "C" moves what follows: "O" is at 6 with it and at 5 without, so indices from the two
    // lists must not be mixed.
    if (m_academico)
        return {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("L")};
    return {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
            QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("L")};
}

// An unknown or empty code gives -1, and codigo(-1) gives empty text, so the two methods agree on
// nothing chosen.
int ItensOrigem::indice(const QString &codigo) const { return int(codigos().indexOf(codigo.trimmed())); }

QString ItensOrigem::codigo(int indice) const { return codigos().value(indice); }

// ---------------------------------------------------------------- title number

QString NumeroTituloLimpo(const QString &numero)
{
    // Replaces character by character, so the length stays the same. Neither the point nor the
    // plain letters are replaced in turn, so cleaning a number twice changes nothing more.
    QString r = numero;
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        switch (u) {
        // These codes become a point and skip the ranges below.
        case 36: case 64: case 94: case 96: case 126: case 170: case 180: case 186:
            c = QLatin1Char('.');
            continue;
        default:
            break;
        }
        // Upper and lower case have ranges of their own, so the case is kept; a character outside
        // the ranges stays as typed.
        if (u >= 192 && u <= 196)
            c = QLatin1Char('A');
        else if (u >= 200 && u <= 203)
            c = QLatin1Char('E');
        else if (u >= 204 && u <= 207)
            c = QLatin1Char('I');
        else if (u >= 210 && u <= 214)
            c = QLatin1Char('O');
        else if (u >= 217 && u <= 220)
            c = QLatin1Char('U');
        else if (u >= 224 && u <= 228)
            c = QLatin1Char('a');
        else if (u >= 232 && u <= 235)
            c = QLatin1Char('e');
        else if (u >= 236 && u <= 239)
            c = QLatin1Char('i');
        else if (u >= 242 && u <= 246)
            c = QLatin1Char('o');
        else if (u >= 249 && u <= 252)
            c = QLatin1Char('u');
    }
    return r;
}

// ---------------------------------------------------------------- amount to pay today

ValoresTitulo ValoresTitulo::doRegistro(db::Query &titulo)
{
    // Empty amounts arrive as zero and empty dates as invalid ones, which is what
    // CalculaValorAtualizado() tests for. The values are those of the record as it stands, unsaved
    // changes included.
    const auto d = [&](const char *nome) { return comoDecimal(titulo.FieldByName(QLatin1String(nome)).Value()); };
    const auto data = [&](const char *nome) { return comoData(titulo.FieldByName(QLatin1String(nome)).Value()); };
    ValoresTitulo t;
    t.dataBaixa = data("DATA_BAIXA");
    t.vencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
    t.dataDesconto = data("DATA_DESCONTO");
    t.valor = d("VALOR");
    t.abatimento = d("ABATIMENTO");
    t.multa = d("MULTA");
    t.moraDiaria = d("MORA_DIARIA");
    t.valorJuros = d("VALOR_JUROS");
    t.desconto = d("DESCONTO");
    t.descontoDiario = d("DESCONTO_DIARIO");
    t.taxaBoleto = d("TAXA_BOLETO");
    // Taken from the "%"/"$" field that the window edits; TIPO_DESCONTO, the stored form, is
    // brought in line with it only in BeforePost().
    t.tipoDesconto = titulo.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString().trimmed();
    return t;
}

// For example, a value of 1000 with a fine of 20 and 1.50 a day, due four days ago on a day that
// was not moved, gives 1000 + 20 + 6 = 1026. It works on the values alone, without database or
// window.
Decimal CalculaValorAtualizado(const ValoresTitulo &t, const QDate &hoje)
{
    // A settled title owes nothing, whatever its other amounts are.
    if (t.dataBaixa.isValid())
        return {};
    const Decimal zero;
    Decimal base = t.valor;
    if (t.abatimento > zero)
        base -= t.abatimento;

    // An empty original due date is the calendar's day zero, as the ERP counts it: every charge
    // runs from there.
    QDate referencia = t.vencimentoOriginal.isValid() ? t.vencimentoOriginal : QDate(1899, 12, 30);
    // Due on Saturday and paid on Monday, the reference moves to that Monday and no charge
    // applies. Paid on Tuesday it does not move, and three days of interest are due, counted from
    // Saturday.
    if (t.vencimentoOriginal.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        // what fell due on the weekend is paid on Monday without charges
        if (referencia.dayOfWeek() == Qt::Saturday)
            referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday)
            referencia = referencia.addDays(1);
    }
    // Strictly later: paying on the due date itself carries neither fine nor daily interest.
    const bool atrasado = hoje > referencia;
    const Decimal multa = atrasado && t.multa > zero ? t.multa : zero;
    // Counted from the reference date, so a moved weekend date also shortens the days charged.
    const Decimal mora = atrasado && t.moraDiaria > zero ? t.moraDiaria * Decimal(referencia.daysTo(hoje)) : zero;
    // This amount is added whether or not the title is late, unlike the fine and the daily
    // interest.
    const Decimal juros = t.valorJuros > zero ? t.valorJuros : zero;

    Decimal desconto;
    // The limit date itself still earns the discount. A percentage is taken from the full value,
    // not from the value less the abatement: 10 % of 1000 is 100 even with an abatement of 200.
    // Another kind, or none, gives no discount.
    if (t.dataDesconto.isValid() && hoje <= t.dataDesconto && t.desconto > zero) {
        if (t.tipoDesconto == QLatin1String("$"))
            desconto = t.desconto;
        else if (t.tipoDesconto == QLatin1String("%"))
            desconto = t.desconto * t.valor / Decimal(100);
    }
    // Rewards paying early: five days before the original due date at 2.00 a day takes off 10.00.
    // On the due date it is already zero.
    Decimal descontoDiario;
    if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > zero)
        descontoDiario = t.descontoDiario * Decimal(hoje.daysTo(t.vencimentoOriginal));

    Decimal soma = base + multa + mora + juros;
    // Without an abatement both discounts are subtracted. With one, a single discount applies, and
    // the fixed one goes before the daily one.
    if (t.abatimento <= zero)
        soma -= desconto + descontoDiario;
    else if (desconto > zero)
        soma -= desconto;
    else
        soma -= descontoDiario;
    // Rounded once, at the end, so that fractions of the daily amounts and percentages do not add
    // up to a stray cent.
    return (soma + t.taxaBoleto).arredondado(2);
}

// ---------------------------------------------------------------- look-up statements

void PesquisaTitulo::ligaParametros(db::Query &q) const
{
    // FindParam() lets the list name a parameter that the statement does not use; such an entry is
    // skipped.
    for (const auto &[nome, v] : Params)
        if (db::Parametro *p = q.FindParam(nome))
            liga(*p, v);
}

// ---------------------------------------------------------------- rules

RegrasTituloPagar::RegrasTituloPagar(db::Query &titulo, db::Connection &conn, Mensagens &mensagens, const QDate &hoje,
                                     VisaoTitulo &visao)
    : hoje(hoje), m_titulo(titulo), m_conn(conn), m_mensagens(mensagens), m_visao(visao)
{
}

// The installed handlers capture this, so they must be off the dataset before the object goes. The
// title dataset therefore has to outlive the rules, and handlers set on these events after
// instala() are replaced here too.
RegrasTituloPagar::~RegrasTituloPagar()
{
    if (m_instalado) {
        m_titulo.BeforePost = m_beforePost;
        m_titulo.AfterPost = m_afterPost;
        m_titulo.AfterEdit = m_afterEdit;
    }
}

void RegrasTituloPagar::instala()
{
    // A second call would keep our own handlers as the former ones: the rules would run twice, and
    // the destructor would put back handlers that point to the destroyed object.
    if (m_instalado)
        return;
    m_instalado = true;
    m_beforePost = m_titulo.BeforePost;
    m_afterPost = m_titulo.AfterPost;
    m_afterEdit = m_titulo.AfterEdit;
    // The former handler runs first, so a refusal thrown by it keeps our rules from running. It is
    // copied into the lambda and does not depend on the member.
    m_titulo.BeforePost = [this, antes = m_beforePost](db::Query &q) {
        if (antes)
            antes(q);
        BeforePost();
    };
    m_titulo.AfterPost = [this, antes = m_afterPost](db::Query &q) {
        if (antes)
            antes(q);
        AfterPost();
    };
    m_titulo.AfterEdit = [this, antes = m_afterEdit](db::Query &q) {
        if (antes)
            antes(q);
        AfterEdit();
    };
}

db::Campo &RegrasTituloPagar::campo(const QString &nome) { return m_titulo.FieldByName(nome); }

bool RegrasTituloPagar::editando() const
{
    return m_titulo.EmEdicao();
}

bool RegrasTituloPagar::inserindo() const { return m_titulo.State() == db::EstadoDataset::Inserindo; }

// The common way to change the title: an equal value is not written, so leaving a field untouched
// does not mark the title as changed or put it into edit.
void RegrasTituloPagar::escreve(const QString &nome, const QVariant &v)
{
    db::Campo &c = campo(nome);
    if (mesmoValor(c, v))
        return;
    if (!editando())
        m_titulo.Edit();
    // Blank text is stored as Null, so that the record holds one form of empty.
    c.setValue(nulo(v) ? QVariant() : v);
}

// Does not return. Callers rely on it: after a refusal for a missing row, the lines that follow
// read that row's fields.
void RegrasTituloPagar::paraNoCampo(const QString &nome)
{
    m_visao.foca(nome);
    Abort();
}

// For moves that are a courtesy, not a refusal: a field that is disabled or hidden is left alone.
void RegrasTituloPagar::focaSePuder(const QString &nome)
{
    if (m_visao.podeFocar(nome))
        m_visao.foca(nome);
}

QVariant RegrasTituloPagar::configuracao(const QString &coluna) { return ValorConfiguracao(m_conn, coluna); }

std::optional<qint64> RegrasTituloPagar::inteiro(const QString &nome) { return comoInteiro(campo(nome).Value()); }

// ---------------------------------------------------------------- helpers of the window

bool RegrasTituloPagar::EmpresaPermitida(const QVariant &codigo)
{
    // An empty company is not a permitted one, so callers that allow it empty must test that
    // before asking.
    const auto n = comoInteiro(codigo);
    if (!n)
        return false;
    return !nulo(valor(m_conn,
                       {QStringLiteral("SELECT CODIGO_EMPRESA FROM KALVE.EMPRESAS_PERMITIDAS"),
                        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                       {{QStringLiteral("CODIGO_EMPRESA"), *n}}));
}

void RegrasTituloPagar::ValidaEmpresaPermitida(const QVariant &codigo, const QString &nome)
{
    if (EmpresaPermitida(codigo))
        return;
    // The former company goes back before the message, so the refused one does not stay in the
    // record. Outside edit there is nothing to put back. The call ends in Abort(), and the
    // caller's later steps do not run.
    if (editando()) {
        db::Campo &c = campo(nome);
        c.setValue(c.OldValue());
    }
    m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa não permitida!")));
    paraNoCampo(nome);
}

// Shows the exchange closing fields for a title in a foreign currency and empties them for one in
// the national currency.
void RegrasTituloPagar::AjustaFechamentoCambio()
{
    bool visivel = false;
    try {
        const QVariant nacional = valor(m_conn, {QStringLiteral("SELECT MOEDA_NACIONAL FROM KALVE.CONFIG_KALVE")});
        // An empty currency on either side counts as 0, so two empty ones are equal and the fields
        // stay hidden.
        visivel = inteiro(QStringLiteral("CODIGO_INDICE")).value_or(0) != comoInteiro(nacional).value_or(0);
    } catch (const Exception &) {
        // A failed reading is handled as national currency, so the two closing fields are also
        // emptied below.
        visivel = false;
    }
    m_visao.mostra(VisaoTitulo::FechamentoCambio, visivel);
    if (visivel)
        return;
    // escreve() enters edit only when a value differs; this makes sure the title is in edit even
    // when both fields already hold the values below.
    if (!editando())
        m_titulo.Edit();
    escreve(QStringLiteral("DATA_FECHAMENTO_CAMBIO"), QVariant());
    escreve(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QVariant::fromValue(Decimal()));
}

void RegrasTituloPagar::AjustaLocalCobranca()
{
    // The fixed place of collection concerns origin "M" only; for the others the field stays as it
    // is.
    if (campo(QStringLiteral("ORIGEM")).AsString().trimmed() != QLatin1String("M"))
        return;
    auto q = consulta(m_conn,
                      {QStringLiteral("SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL"),
                       QStringLiteral("  FROM KALVE_FIN.PARAMETRO_LOCAL_COBRANCA P"),
                       QStringLiteral("  JOIN KALVE_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"),
                       QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                       QStringLiteral("   AND UPPER(P.USUARIO) = UPPER(USUARIO())")},
                      {{QStringLiteral("CODIGO_EMPRESA"), inteiro(QStringLiteral("CODIGO_EMPRESA")).value_or(0)}});
    // Without a parameter for this user and company the choice is free. The field is enabled again
    // here because an earlier company may have locked it.
    if (!temLinha(*q)) {
        m_visao.habilita(QStringLiteral("CODIGO_EMPRESA_LOCAL"), true);
        return;
    }
    // A stored title that already has a place of collection keeps it, even if the parameter now
    // names another; the field is still locked below.
    if (inserindo() || nulo(campo(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value())) {
        escreve(QStringLiteral("CODIGO_EMPRESA_LOCAL"), q->Fields(0).Value());
        escreve(QStringLiteral("RAZAO_SOCIAL_LOCAL"), q->Fields(1).Value());
    }
    m_visao.habilita(QStringLiteral("CODIGO_EMPRESA_LOCAL"), false);
}

Decimal RegrasTituloPagar::CotacaoMoeda(const QVariant &indice)
{
    // The rate is that of the server's date and not of `hoje`, so every station converts alike.
    const QVariant v = valor(m_conn, {QStringLiteral("SELECT VALOR_INDICE(:INDICE, DATA_SERVIDOR()) FROM DUAL")},
                             {{QStringLiteral("INDICE"), comoInteiro(indice).value_or(0)}});
    // a currency without a rate converts at par rather than to nothing
    return nulo(v) ? Decimal(1) : comoDecimal(v);
}

QString RegrasTituloPagar::BuscaCifraMoeda(const QVariant &indice)
{
    return valor(m_conn, {QStringLiteral("SELECT CIFRA FROM KALVE_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA")},
                 {{QStringLiteral("CODIGO_MOEDA"), comoInteiro(indice).value_or(0)}})
        .toString();
}

ItensOrigem RegrasTituloPagar::itensOrigem()
{
    // Read once and kept, so a later change of the configuration is not seen by this object. The
    // optional tells not yet read from read as false.
    if (!m_academico)
        m_academico = comoInteiro(configuracao(QStringLiteral("UTILIZA_ACADEMICO"))).value_or(0) == 1;
    return ItensOrigem(*m_academico);
}

void RegrasTituloPagar::bloqueiaItensOrigem()
{
    const ItensOrigem itens = itensOrigem();
    // A title with origin "O" has the whole origin field disabled; on the others only the
    // conversion item is closed to choice.
    if (campo(QStringLiteral("ORIGEM")).AsString().trimmed() != QLatin1String("O"))
        m_visao.habilitaItemOrigem(itens.Conversao(), false);
    else
        m_visao.habilita(QStringLiteral("ORIGEM"), false);
    m_visao.habilitaItemOrigem(itens.FolhaPagamento(), false);
    m_visao.habilitaItemOrigem(ItensOrigem::Adiantamento, false);
}

void RegrasTituloPagar::GeraCustoTituloPagar()
{
    if (aoGerarCusto)
        aoGerarCusto();
}

// A contract without a supplier of its own suits them all. With no supplier on the title the
// comparison with Null matches nothing, and only such open contracts pass. An empty contract binds
// 0.
bool RegrasTituloPagar::contratoDoFornecedor()
{
    return !nulo(valor(m_conn,
                       {QStringLiteral("SELECT C.ID_CONTRATO FROM KALVE_FIN.CONTRATO C"),
                        QStringLiteral(" WHERE C.ID_CONTRATO = :ID_CONTRATO"),
                        QStringLiteral("   AND C.CODIGO_TIPO_CONTRATO IN ('FO', 'DP', 'CG')"),
                        QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)")},
                       {{QStringLiteral("ID_CONTRATO"), inteiro(QStringLiteral("ID_CONTRATO")).value_or(0)},
                        {QStringLiteral("CODIGO_FORNECEDOR"), campo(QStringLiteral("CODIGO_FORNECEDOR")).Value()}}));
}

// ---------------------------------------------------------------- leaving a field

void RegrasTituloPagar::saiEmpresa()
{
    const QVariant codigo = campo(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (nulo(codigo) || !editando())
        return;
    // Aborts on a refused company, so the place of collection and the company name are taken only
    // from a permitted one.
    ValidaEmpresaPermitida(codigo, QStringLiteral("CODIGO_EMPRESA"));
    AjustaLocalCobranca();
    escreve(QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
            BuscaValor(m_conn, QStringLiteral("KALVE_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("CODIGO_EMPRESA"), codigo));
}

void RegrasTituloPagar::saiLocal()
{
    const QVariant codigo = campo(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    if (nulo(codigo) || !editando())
        return;
    // AjustaLocalCobranca() is not called here: it may write this very field and would override
    // what the user has just chosen.
    ValidaEmpresaPermitida(codigo, QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    escreve(QStringLiteral("RAZAO_SOCIAL_LOCAL"),
            BuscaValor(m_conn, QStringLiteral("KALVE_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("CODIGO_EMPRESA"), codigo));
}

void RegrasTituloPagar::saiEspecie()
{
    const QString codigo = campo(QStringLiteral("CODIGO_ESPECIE")).AsString();
    if (!editando() || codigo.trimmed().isEmpty())
        return;
    // Existence and permission are asked in one statement, so an unknown code and one not released
    // to the user get the same message.
    auto q = consulta(m_conn,
                      {QStringLiteral("SELECT E.DESCRICAO FROM KALVE_FIN.ESPECIE_TITULO E"),
                       QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE"),
                       QStringLiteral("   AND EXISTS (SELECT 1 FROM KALVE_FIN.ESPECIE_TITULO_USUARIO U"),
                       QStringLiteral("                WHERE U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"),
                       QStringLiteral("                  AND ") +
                           UsuarioDaLiberacao(QStringLiteral("U.USUARIO"), QStringLiteral("USUARIO()")) + QLatin1Char(')')},
                      {{QStringLiteral("CODIGO_ESPECIE"), codigo}});
    if (!temLinha(*q)) {
        m_mensagens.informacao(texto(QT_TRANSLATE_NOOP(
            "TF_Titulo_Pagar_Detalhe", "Espécie de título não permitida para o usuário! Por favor, verifique!")));
        // Emptied before the focus moves, since paraNoCampo() does not return; code and
        // description go together, so no description is left without its code.
        escreve(QStringLiteral("CODIGO_ESPECIE"), QVariant());
        escreve(QStringLiteral("DESCRICAO_ESPECIE_TITULO"), QVariant());
        paraNoCampo(QStringLiteral("CODIGO_ESPECIE"));
    }
    escreve(QStringLiteral("DESCRICAO_ESPECIE_TITULO"), q->Fields(0).Value());
}

void RegrasTituloPagar::saiFornecedor()
{
    const QVariant codigo = campo(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    if (nulo(codigo) || !editando())
        return;
    // Two different things are called SITUACAO here: the WHERE clause tests the supplier's stored
    // column, while the selected one is the result of SITUACAO_FORNECEDOR(), tested further down
    // for "B".
    auto q = consulta(m_conn,
                      {QStringLiteral("SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, SITUACAO_FORNECEDOR(CODIGO_FORNECEDOR) SITUACAO,"),
                       QStringLiteral("       TIPO_PESSOA, ID_ENTIDADE"),
                       QStringLiteral("  FROM KALVE_MAT.FORNECEDOR"),
                       QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND SITUACAO = 'A'")},
                      {{QStringLiteral("CODIGO_FORNECEDOR"), comoInteiro(codigo).value_or(0)}});
    if (!temLinha(*q)) {
        // No message at this point. The empty name is the mark BeforePost() looks for to refuse
        // the title, so it must be cleared and not left from the former supplier.
        escreve(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QVariant());
        return;
    }
    escreve(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    escreve(QStringLiteral("CGC_FORNECEDOR"), q->FieldByName(QStringLiteral("CGC")).Value());
    escreve(QStringLiteral("TIPO_PESSOA_FORNECEDOR"), q->FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
    const auto entidade = comoInteiro(q->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    // A supplier without an entity skips this check; the one in BeforePost() lets it through as
    // well.
    if (entidade && EntidadeAtiva(m_conn, *entidade) == 0) {
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP(
            "TF_Titulo_Pagar_Detalhe",
            "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")));
        paraNoCampo(QStringLiteral("CODIGO_FORNECEDOR"));
    }
    if (q->FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() == QLatin1String("B")) {
        // The box's caption "Fornecedor bloqueado" has no place in the messages service, which
        // shows texts only.
        m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                  "Não é possível realizar esta operação com um fornecedor bloqueado")));
        // The name and document are already in the record by now; it is the abort that keeps the
        // user on the supplier.
        paraNoCampo(QStringLiteral("CODIGO_FORNECEDOR"));
    }
}

void RegrasTituloPagar::saiNumero()
{
    if (!editando())
        return;
    const QVariant numero = campo(QStringLiteral("NUMERO_TITULO")).Value();
    if (nulo(numero))
        return;
    // escreve() compares first, so a number that is already clean does not count as a change.
    escreve(QStringLiteral("NUMERO_TITULO"), NumeroTituloLimpo(numero.toString()));
}

void RegrasTituloPagar::saiVencimentoOriginal()
{
    // The original date is only a proposal: a due date already filled stays, and so does one the
    // user can't reach.
    if (!m_visao.podeFocar(QStringLiteral("DATA_VENCIMENTO")) || !nulo(campo(QStringLiteral("DATA_VENCIMENTO")).Value()))
        return;
    const QDate original = comoData(campo(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    if (original.isValid())
        escreve(QStringLiteral("DATA_VENCIMENTO"), original);
}

// Warns and empties the limit date but does not abort, so the caller goes on with the date already
// cleared.
void RegrasTituloPagar::avisoDataDesconto()
{
    m_mensagens.informacao(texto(QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe",
        "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!")));
    escreve(QStringLiteral("DATA_DESCONTO"), QVariant());
    focaSePuder(QStringLiteral("DATA_DESCONTO"));
}

void RegrasTituloPagar::saiVencimento()
{
    const QDate vencimento = comoData(campo(QStringLiteral("DATA_VENCIMENTO")).Value());
    if (!vencimento.isValid()) {
        m_mensagens.informacao(
            texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Atenção! Informe a data de vencimento! ")));
        // A due date is required, and this does not return; below, vencimento is valid.
        paraNoCampo(QStringLiteral("DATA_VENCIMENTO"));
    }
    const QDate limite = comoData(campo(QStringLiteral("DATA_DESCONTO")).Value());
    // The same day is allowed; only a limit after the due date is refused.
    if (limite.isValid() && limite > vencimento)
        avisoDataDesconto();
}

void RegrasTituloPagar::saiDataDesconto()
{
    const QDate vencimento = comoData(campo(QStringLiteral("DATA_VENCIMENTO")).Value());
    const QDate limite = comoData(campo(QStringLiteral("DATA_DESCONTO")).Value());
    // Unlike in saiVencimento(), an empty due date is accepted here, since the user may fill the
    // limit first.
    if (vencimento.isValid() && limite.isValid() && vencimento < limite)
        avisoDataDesconto();
    // Comes last so that a limit date emptied just above no longer gives its discount.
    Calcula_Valor_Liquido();
}

// Shared by the amount and the kind of discount; campoValor tells which one was left. Leaving the
// amount leads to the kind, and leaving the kind leads to the limit date.
void RegrasTituloPagar::desconto(bool campoValor)
{
    if (!editando())
        return;
    const QString data = QStringLiteral("DATA_DESCONTO");
    const QString tipo = QStringLiteral("DESC_TIPO_DESCONTO");
    // An amount opens the fields it needs. With 50.00 typed here and 2.00 of daily discount, the
    // daily one goes back to zero.
    if (!comoDecimal(campo(QStringLiteral("DESCONTO")).Value()).isZero()) {
        m_visao.habilita(data, true);
        if (campoValor) {
            m_visao.habilita(tipo, true);
            m_visao.foca(tipo);
        } else {
            m_visao.foca(data);
        }
        // a fixed discount and a daily one never go together
        if (!comoDecimal(campo(QStringLiteral("DESCONTO_DIARIO")).Value()).isZero())
            escreve(QStringLiteral("DESCONTO_DIARIO"), QVariant::fromValue(Decimal()));
    } else {
        // Emptied before it is disabled, so that a title without a discount does not keep a limit
        // date the user can no longer reach.
        escreve(data, QVariant());
        m_visao.habilita(data, false);
        if (campoValor)
            m_visao.habilita(tipo, false);
        focaSePuder(QStringLiteral("DESCONTO_DIARIO"));
    }
    Calcula_Valor_Liquido();
}

void RegrasTituloPagar::saiDesconto() { desconto(true); }

void RegrasTituloPagar::saiTipoDesconto() { desconto(false); }

void RegrasTituloPagar::saiValor()
{
    // Runs before the edit test, so the cost hook is called even when the title is only being
    // viewed.
    GeraCustoTituloPagar();
    if (!editando())
        return;
    const Decimal zero;
    const Decimal valor = comoDecimal(campo(kValor).Value());
    // A percentage of the value, in cents: JUROS × VALOR holds at most six places, so the amount
    // is that product rounded to a whole number of hundredths, the same on both servers.
    const auto percentual = [&](const Decimal &taxa) { return (taxa * valor).arredondado(0) / Decimal(100); };
    const Decimal jurosMulta = comoDecimal(campo(QStringLiteral("JUROS_MULTA")).Value());
    // Without a rate, a fine typed by hand is kept.
    if (jurosMulta > zero)
        escreve(QStringLiteral("MULTA"), QVariant::fromValue(percentual(jurosMulta)));
    Calcula_Valor_Liquido();
    const Decimal jurosMora = comoDecimal(campo(QStringLiteral("JUROS_MORA")).Value());
    if (jurosMora > zero)
        escreve(QStringLiteral("MORA_DIARIA"), QVariant::fromValue(percentual(jurosMora)));
    // Daily interest and a fixed interest amount exclude each other; when both are filled the
    // daily one stays.
    if (!comoDecimal(campo(QStringLiteral("MORA_DIARIA")).Value()).isZero() &&
        !comoDecimal(campo(QStringLiteral("VALOR_JUROS")).Value()).isZero())
        escreve(QStringLiteral("VALOR_JUROS"), QVariant::fromValue(Decimal()));
    // Calculated again because the daily interest and the fixed interest may have changed since
    // the first time, and both enter VALOR_LIQUIDO.
    Calcula_Valor_Liquido();
}

// The first part checks and fills the record and needs it in edit; the second adjusts rate and
// panels, and also runs when the title is only being viewed.
void RegrasTituloPagar::saiMoeda()
{
    const QString indice = QStringLiteral("CODIGO_INDICE");
    const QVariant codigo = campo(indice).Value();
    if (editando()) {
        if (nulo(codigo)) {
            m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Moeda Inválida")));
            // Moves the focus without aborting, so the panels below are still adjusted, with the
            // empty currency taken as 0.
            m_visao.foca(indice);
        } else {
            escreve(QStringLiteral("DESCRICAO_INDICE"),
                    BuscaValor(m_conn, QStringLiteral("KALVE_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_INDICE"), codigo));
        }
        // The other amounts take the format of VALOR, so that they show the same number of places.
        const QString formato = campo(kValor).DisplayFormat;
        for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            campo(QLatin1String(nome)).DisplayFormat = formato;
    }

    const auto n = comoInteiro(codigo);
    const auto nacional = comoInteiro(configuracao(QStringLiteral("MOEDA_NACIONAL")));
    if (n && MostraCotacaoDia(m_conn, codigo)) {
        auto q = consulta(m_conn, {QStringLiteral("SELECT DATA_SERVIDOR(), VALOR_INDICE(:CODIGO_INDICE, DATA_SERVIDOR()) FROM DUAL")},
                          {{QStringLiteral("CODIGO_INDICE"), *n}});
        // the server's date, " - " and the rate with three places ("FM9990D000")
        QString cotacao = comoData(q->Fields(0).Value()).toString(db::Formatos::formatoDataCurta) + QStringLiteral(" - ");
        // Without a rate the text ends after the dash. A rate of 5.4321 shows as 5.432, with the
        // configured decimal separator.
        if (!nulo(q->Fields(1).Value()))
            cotacao += comoDecimal(q->Fields(1).Value()).arredondado(3).toString(3, db::Formatos::separadorDecimal);
        // This goes through escreve(), so showing the rate of a title not in edit puts it into
        // edit when the text differs.
        escreve(QStringLiteral("COTACAO_DIA"), cotacao);
        m_visao.mostra(VisaoTitulo::Cotacao, true);
    } else {
        m_visao.mostra(VisaoTitulo::Cotacao, false);
    }
    // Also called for an empty currency, so the closing fields follow whatever the record now
    // holds.
    AjustaFechamentoCambio();
    m_visao.ajustaPaineisMoeda(n.value_or(0) != nacional.value_or(0));
}

void RegrasTituloPagar::saiContrato()
{
    // Another origin does not use the contract, and an empty one is left to BeforePost(), which
    // asks for it; leaving the field empty is therefore allowed.
    if (campo(QStringLiteral("ORIGEM")).AsString().trimmed() != QLatin1String("T") ||
        nulo(campo(QStringLiteral("ID_CONTRATO")).Value()))
        return;
    if (!contratoDoFornecedor()) {
        m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Este contrato não pertence a este fornecedor !")));
        paraNoCampo(QStringLiteral("ID_CONTRATO"));
    }
}

void RegrasTituloPagar::saiFavorecido()
{
    const auto favorecido = inteiro(QStringLiteral("CODIGO_FAVORECIDO"));
    // No favoured party, or 0, is a valid state; the fields of a former one are not touched here.
    if (!favorecido || *favorecido <= 0)
        return;
    // The account wanted belongs to the favoured party's entity and has the title's supplier as
    // ID_ENTIDADE_PROPRIETARIO. The outer joins still return the party when there is no such
    // account, with the account columns empty. The order makes the first row the smallest key, the
    // one BeforePost() stores through MIN().
    auto q = consulta(m_conn,
                      {QStringLiteral("SELECT FAV.ID_ENTIDADE, FAV.RAZAO_SOCIAL, FAV.CGC, FAV.TIPO_PESSOA,"),
                       QStringLiteral("       CCE.ID_CONTA_CORRENTE_ENTIDADE, CCE.CODIGO_BANCO, B.NOME NOME_BANCO, CCE.AGENCIA,"),
                       QStringLiteral("       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, CCE.TIPO_PESSOA TIPO_PESSOA_CCE"),
                       QStringLiteral("  FROM KALVE_MAT.FORNECEDOR FAV"),
                       QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR DONO ON DONO.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
                       QStringLiteral("  LEFT JOIN KALVE_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
                       QStringLiteral("         ON CCE.ID_ENTIDADE = FAV.ID_ENTIDADE AND CCE.ID_ENTIDADE_PROPRIETARIO = DONO.ID_ENTIDADE"),
                       QStringLiteral("  LEFT JOIN KALVE_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO"),
                       QStringLiteral(" WHERE FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO AND FAV.SITUACAO = 'A'"),
                       QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE")},
                      {{QStringLiteral("CODIGO_FORNECEDOR"), inteiro(QStringLiteral("CODIGO_FORNECEDOR")).value_or(0)},
                       {QStringLiteral("CODIGO_FAVORECIDO"), *favorecido}});
    if (!temLinha(*q)) {
        // Emptied before the refusal, so the record does not show one party's code with another's
        // name and account.
        for (const char *nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            escreve(QLatin1String(nome), QVariant());
        m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Favorecido inválido, ou não ativo no Sistema!")));
        paraNoCampo(QStringLiteral("CODIGO_FAVORECIDO"));
    }
    const auto v = [&](const char *nome) { return q->FieldByName(QLatin1String(nome)).Value(); };
    escreve(QStringLiteral("RAZAO_FAVORECIDO"), v("RAZAO_SOCIAL"));
    escreve(QStringLiteral("CGC_FAVORECIDO"), v("CGC"));
    // The joined texts are for display; the same parts go on below, one by one, into the fields
    // that hold them separately.
    escreve(QStringLiteral("BANCO_FAV"), juntaComHifen(v("CODIGO_BANCO"), v("NOME_BANCO")));
    escreve(QStringLiteral("CODIGO_AGENCIA_FAV"), juntaComHifen(v("AGENCIA"), v("DIGITO_AGENCIA")));
    escreve(QStringLiteral("CONTA_CORRENTE_FAV"), juntaComHifen(v("CONTA"), v("DIGITO_CONTA")));
    escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"), v("TIPO_PESSOA_CCE"));
    escreve(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE"), v("CODIGO_BANCO"));
    escreve(QStringLiteral("AGENCIA_FAVORECIDO_CCE"), v("AGENCIA"));
    escreve(QStringLiteral("DIGITO_AGENCIA_CCE"), v("DIGITO_AGENCIA"));
    escreve(QStringLiteral("CONTA_FAVORECIDO_CCE"), v("CONTA"));
    escreve(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE"), v("DIGITO_CONTA"));

    const QString pessoa = v("TIPO_PESSOA").toString().trimmed();
    // The label knows two cases, so a person type other than "J" reads CPF. The mask is stricter:
    // it needs "J" or "F", and otherwise stays empty.
    m_visao.rotula(VisaoTitulo::RotuloCnpjFavorecido, pessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    auto mascaras = consulta(m_conn, {QStringLiteral("SELECT MASCARA_CNPJ, MASCARA_CPF FROM KALVE.CONFIG_KALVE")});
    QString mascara;
    if (temLinha(*mascaras)) {
        if (pessoa == QLatin1String("J"))
            mascara = mascaras->Fields(0).AsString();
        else if (pessoa == QLatin1String("F"))
            mascara = mascaras->Fields(1).AsString();
    }
    m_visao.mascara(QStringLiteral("CGC_FAVORECIDO"), mascara);
}

void RegrasTituloPagar::entraOrigem(int indice) { oldOrigem = indice; }

void RegrasTituloPagar::saiOrigem()
{
    // Contract titles without an exchange contract need a contract, which BeforePost() insists on,
    // so the focus goes there.
    if (campo(QStringLiteral("ORIGEM")).AsString().trimmed() == QLatin1String("T") &&
        inteiro(QStringLiteral("CONTRATO_CAMBIO")).value_or(0) == 0)
        m_visao.foca(QStringLiteral("ID_CONTRATO"));
}

// ---------------------------------------------------------------- look-ups

PesquisaTitulo RegrasTituloPagar::pesquisa(Pesquisa p)
{
    // Describes a look-up without running it: the statement, its parameters, the title field that
    // takes the choice, and in ResultField the position of the wanted column, counted from 1.
    PesquisaTitulo r;
    switch (p) {
    // Both list the permitted companies and differ only in the field filled.
    case Pesquisa::Empresa:
    case Pesquisa::Local:
        r.SQL = QStringList{QStringLiteral("select codigo_empresa \"Código Empresa\", razao_social \"Razão Social\""),
                            QStringLiteral("  from KALVE_FIS.EMPRESA"),
                            QStringLiteral(" where codigo_empresa in (select codigo_empresa from KALVE.EMPRESAS_PERMITIDAS)")};
        r.ResultField = 1;
        r.campo = p == Pesquisa::Empresa ? QStringLiteral("CODIGO_EMPRESA") : QStringLiteral("CODIGO_EMPRESA_LOCAL");
        break;
    case Pesquisa::Especie:
        r.dialogo = PesquisaTitulo::Dialogo::Simples;
        // Carries the same release condition as saiEspecie(), so the list offers no species that
        // leaving the field would refuse. The code is the second column, hence ResultField 2.
        r.SQL = QStringList{QStringLiteral("select E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\""),
                            QStringLiteral("  from KALVE_FIN.ESPECIE_TITULO E"),
                            QStringLiteral(" where exists (select 1 from KALVE_FIN.ESPECIE_TITULO_USUARIO U"),
                            QStringLiteral("                where U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"),
                            QStringLiteral("                  and ") +
                                UsuarioDaLiberacao(QStringLiteral("U.USUARIO"), QStringLiteral("USUARIO()")) + QLatin1Char(')'),
                            QStringLiteral(" order by E.DESCRICAO")};
        r.ResultField = 2;
        r.campo = QStringLiteral("CODIGO_ESPECIE");
        break;
    case Pesquisa::Fornecedor:
        // Requires the state "A", as saiFornecedor() does; the join also leaves out suppliers
        // without a row in V_ENTIDADE.
        r.SQL = QStringList{QStringLiteral("select F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\","),
                            QStringLiteral("       F.NOME_FANTASIA \"Nome Fantasia\""),
                            QStringLiteral("  from KALVE_MAT.FORNECEDOR F"),
                            QStringLiteral("  join KALVE_VEN.V_ENTIDADE E on E.ID_ENTIDADE = F.ID_ENTIDADE"),
                            QStringLiteral(" where F.SITUACAO = 'A'")};
        r.ResultField = 2;
        r.campo = QStringLiteral("CODIGO_FORNECEDOR");
        break;
    case Pesquisa::Moeda:
        r.dialogo = PesquisaTitulo::Dialogo::Simples;
        r.SQL = QStringList{QStringLiteral("select DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" from KALVE_FIN.INDICE")};
        r.ResultField = 2;
        r.campo = QStringLiteral("CODIGO_INDICE");
        break;
    case Pesquisa::Contrato:
        // Takes the contract's supplier, or that of its type when it has none, and compares it
        // with the title's. The three contract types are the ones contratoDoFornecedor() accepts.
        r.SQL = QStringList{
            QStringLiteral("select C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\","),
            QStringLiteral("       C.DATA_EMISSAO \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\""),
            QStringLiteral("  from KALVE_FIN.CONTRATO C"),
            QStringLiteral("  join KALVE_FIN.TIPO_CONTRATO T on T.CODIGO_TIPO_CONTRATO = C.CODIGO_TIPO_CONTRATO"),
            QStringLiteral("  left join KALVE_MAT.FORNECEDOR F"),
            QStringLiteral("         on F.CODIGO_FORNECEDOR = COALESCE(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)"),
            QStringLiteral(" where C.CODIGO_TIPO_CONTRATO in ('FO', 'DP', 'CG')"),
            QStringLiteral("   and COALESCE(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT) = :CODIGO_FORNECEDOR"),
            QStringLiteral(" order by C.ID_CONTRATO")};
        // Bound when the look-up is built, so the statement reflects the supplier in the record at
        // that moment; an empty one binds 0.
        r.Params = {{QStringLiteral("CODIGO_FORNECEDOR"), inteiro(QStringLiteral("CODIGO_FORNECEDOR")).value_or(0)}};
        r.ResultField = 2;
        r.campo = QStringLiteral("ID_CONTRATO");
        break;
    case Pesquisa::Documento:
        // Reaches the company through grade and course, the same path regraMatricula() checks at
        // saving.
        r.SQL = QStringList{
            QStringLiteral("select M.ID_MATRICULA \"Matrícula\", M.ANO \"Ano\", A.CODIGO_ALUNO \"Código Aluno\","),
            QStringLiteral("       A.NOME \"Aluno\", M.SITUACAO \"Situação\""),
            QStringLiteral("  from KALVE_ACAD.MATRICULA M"),
            QStringLiteral("  join KALVE_ACAD.ALUNO A on A.CODIGO_ALUNO = M.CODIGO_ALUNO"),
            QStringLiteral("  join KALVE_ACAD.SERIE S on S.ID_SERIE = M.ID_SERIE"),
            QStringLiteral("  join KALVE_ACAD.CURSO C on C.ID_CURSO = S.ID_CURSO"),
            QStringLiteral(" where C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral(" order by A.NOME, M.ANO")};
        r.Params = {{QStringLiteral("CODIGO_EMPRESA"), inteiro(QStringLiteral("CODIGO_EMPRESA")).value_or(0)}};
        r.ResultField = 1;
        r.campo = QStringLiteral("DOCUMENTO");
        break;
    }
    return r;
}

// Gives a value chosen in a look-up the same treatment as a typed one: store it, then run the rule
// of leaving that field. An empty value means nothing was chosen.
void RegrasTituloPagar::escolhe(Pesquisa p, const QVariant &v)
{
    if (nulo(v))
        return;
    // Has to come first: the rules below read the value from the record. It also puts the title
    // into edit when the value differs, and several of them return at once outside edit.
    escreve(pesquisa(p).campo, v);
    switch (p) {
    case Pesquisa::Empresa: saiEmpresa(); break;
    case Pesquisa::Local: saiLocal(); break;
    case Pesquisa::Especie: saiEspecie(); break;
    case Pesquisa::Fornecedor: saiFornecedor(); break;
    case Pesquisa::Moeda: saiMoeda(); break;
    // No rule runs at once for these two; contract and enrolment are checked by BeforePost() where
    // the origin calls for it.
    case Pesquisa::Contrato:
    case Pesquisa::Documento: break;
    }
}

// ---------------------------------------------------------------- values

void RegrasTituloPagar::Calcula_Valor_Liquido()
{
    // Two amounts by two routes: VALOR_ATUALIZADO is the server's, from the stored title, and
    // VALOR_LIQUIDO is worked out here from the record with its unsaved changes. After VALOR is
    // changed from 1000 to 1200, the first still rests on 1000 until the title is saved.
    if (!editando())
        return;
    const QVariant atualizado =
        valor(m_conn,
              {QStringLiteral("SELECT VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_ATUALIZADO"),
               QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
               QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
              {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), inteiro(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value_or(0)}});
    // A title not stored yet finds no row, and the empty result becomes 0.
    escreve(QStringLiteral("VALOR_ATUALIZADO"), QVariant::fromValue(comoDecimal(atualizado).arredondado(2)));
    escreve(QStringLiteral("VALOR_LIQUIDO"), QVariant::fromValue(CalculaValorAtualizado()));
}

Decimal RegrasTituloPagar::CalculaValorAtualizado()
{
    // The namespace is needed: without it the name would mean this method, which hides the free
    // function.
    return kalve::CalculaValorAtualizado(ValoresTitulo::doRegistro(m_titulo), hoje);
}

// ---------------------------------------------------------------- posting

void RegrasTituloPagar::regraMatricula()
{
    const QString documento = campo(QStringLiteral("DOCUMENTO")).AsString().trimmed();
    bool numero = false;
    // The whole text has to be a number. Something like "12A" sets numero to false and is refused
    // without asking the server.
    const qint64 matricula = documento.toLongLong(&numero);
    const bool pertence =
        numero && !nulo(valor(m_conn,
                              {QStringLiteral("SELECT M.ID_MATRICULA FROM KALVE_ACAD.MATRICULA M"),
                               QStringLiteral("  JOIN KALVE_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"),
                               QStringLiteral("  JOIN KALVE_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"),
                               QStringLiteral(" WHERE M.ID_MATRICULA = :MATRICULA AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                              {{QStringLiteral("MATRICULA"), matricula},
                               {QStringLiteral("CODIGO_EMPRESA"), inteiro(QStringLiteral("CODIGO_EMPRESA")).value_or(0)}}));
    if (!pertence) {
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                 "A matrícula informada não pertence a mesma empresa do título!")));
        Abort();
    }
}

// Checks and completes the record before it is saved; an Abort() stops the saving. The order
// matters: step 12 tests the species key that step 3 writes. What earlier steps have written stays
// in the record after a refusal.
void RegrasTituloPagar::BeforePost()
{
    const QString chave = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");
    // 0 for a title without a key yet; the look-ups by title then depend on there being no title
    // 0.
    const qint64 titulo = inteiro(chave).value_or(0);
    const QString origem = campo(QStringLiteral("ORIGEM")).AsString().trimmed();

    // 1. the title without a modality
    if (nulo(campo(QStringLiteral("MODALIDADE_PAGAMENTO")).Value()))
        escreve(QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("00"));

    // 2. a supplier the supplier rule found
    if (nulo(campo(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Value())) {
        // saiFornecedor() leaves this name empty when the code is unknown or inactive, so the test
        // needs no query of its own.
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Fornecedor inexistente ou inativo!")));
        Abort();
    }

    // 3. the species by the code the window edits
    escreve(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
            valor(m_conn,
                  {QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.ESPECIE_TITULO"),
                   QStringLiteral(" WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE ORDER BY SEQUENCIAL_ESPECIE_TITULO")},
                  {{QStringLiteral("CODIGO_ESPECIE"), campo(QStringLiteral("CODIGO_ESPECIE")).AsString()}}));

    // 4. the title's description as the server gives it
    escreve(QStringLiteral("FAVORECIDO"),
            valor(m_conn, {QStringLiteral("SELECT DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR) FROM DUAL")},
                  {{chave, titulo}})
                .toString()
                .left(40));

    // 5. an academic title's enrolment belongs to the title's company
    if (origem == QLatin1String("C"))
        regraMatricula();

    // 6. how far ahead a title with cost lines may fall due
    const QVariant linhasCusto = valor(
        m_conn, {QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
        {{chave, titulo}});
    // Without cost lines the due date has no limit here, and the parameters are not even read.
    if (comoInteiro(linhasCusto).value_or(0) > 0) {
        auto p = consulta(m_conn,
                          {QStringLiteral("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR, DIAS_MINIMO_VENCIMENTO"),
                           QStringLiteral("  FROM KALVE_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL")},
                          {{QStringLiteral("CODIGO_EMPRESA_LOCAL"), inteiro(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value_or(0)}});
        const QDate emissao = comoData(campo(QStringLiteral("DATA_EMISSAO")).Value());
        const QDate vencimento = comoData(campo(QStringLiteral("DATA_VENCIMENTO")).Value());
        if (temLinha(*p) && emissao.isValid() && vencimento.isValid()) {
            const qint64 futuro = comoInteiro(p->Fields(0).Value()).value_or(0);
            // The limit is counted from the issue date and is itself allowed: with 60, a title due
            // after 60 days passes and one due after 61 is refused. An empty or zero limit means
            // none.
            if (futuro > 0 && futuro < emissao.daysTo(vencimento)) {
                m_mensagens.informacao(
                    texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data vencimento maior que %1 dias!")).arg(futuro));
                Abort();
            }
        }
    }

    // 7. the supplier and its entity still active
    {
        // Read again at saving, because the supplier or its entity may have been made inactive
        // after the field was left.
        auto f = consulta(m_conn,
                          {QStringLiteral("SELECT F.SITUACAO, E.ATIVA FROM KALVE_MAT.FORNECEDOR F"),
                           QStringLiteral("  LEFT JOIN KALVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
                           QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")},
                          {{QStringLiteral("CODIGO_FORNECEDOR"), inteiro(QStringLiteral("CODIGO_FORNECEDOR")).value_or(0)}});
        if (temLinha(*f)) {
            if (f->Fields(0).AsString().trimmed() == QLatin1String("I")) {
                m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "ATENÇÃO: Este fornecedor está inativo !")));
                Abort();
            }
            // A supplier without an entity gives nullopt, which is not equal to 0, and passes.
            if (comoInteiro(f->Fields(1).Value()) == 0) {
                m_mensagens.erro(texto(QT_TRANSLATE_NOOP(
                    "TF_Titulo_Pagar_Detalhe",
                    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")));
                Abort();
            }
        }
    }

    // 8. a contract title without exchange contract names a contract of its supplier
    if (origem == QLatin1String("T") && inteiro(QStringLiteral("CONTRATO_CAMBIO")).value_or(0) == 0 &&
        inteiro(QStringLiteral("ID_CONTRATO_CAMBIO")).value_or(0) == 0) {
        // Asked apart from the ownership test so that the user learns whether the contract is
        // missing or belongs to another supplier.
        if (inteiro(QStringLiteral("ID_CONTRATO")).value_or(0) == 0) {
            m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "É necessário informar o contrato !")));
            Abort();
        }
        // Repeats the check of saiContrato(), since the supplier may have been changed after the
        // contract was typed.
        if (!contratoDoFornecedor()) {
            m_mensagens.aviso(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Este contrato não pertence a este fornecedor !")));
            Abort();
        }
    }

    // 9. the abatement is the sum of the abatement occurrences; a complement that is no number
    // is left out, and the user is told which
    {
        // NUMERO_COMPLEMENTO() returns the complement as a number, and an empty value marks one
        // that can't be added; the original text comes along for the message.
        auto o = consulta(m_conn,
                          {QStringLiteral("SELECT O.DESCRICAO, H.DATA, H.COMPLEMENTO, NUMERO_COMPLEMENTO(H.COMPLEMENTO) VALOR"),
                           QStringLiteral("  FROM KALVE_FIN.HISTORICO_OCORRENCIA H"),
                           QStringLiteral("  JOIN KALVE_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
                           QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                           QStringLiteral("   AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'"),
                           QStringLiteral("   AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1"),
                           QStringLiteral(" ORDER BY H.ID_HISTORICO_OCORRENCIA")},
                          {{chave, titulo}});
        Decimal soma;
        for (o->First(); !o->Eof(); o->Next()) {
            const QVariant v = o->Fields(3).Value();
            if (!nulo(v)) {
                // Rounded one by one before adding, so the sum is that of the amounts to the cent.
                soma += comoDecimal(v).arredondado(2);
                continue;
            }
            const QString complemento = o->Fields(2).AsString();
            // An occurrence without any complement is passed over silently; only text that fails
            // to be a number is worth telling.
            if (complemento.trimmed().isEmpty())
                continue;
            m_mensagens.informacao(
                texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                        "A ocorrência \"%1\" de %2 tem o complemento \"%3\", que não é um valor: ela não "
                                        "entra no abatimento do título."))
                    .arg(o->Fields(0).AsString(), comoData(o->Fields(1).Value()).toString(db::Formatos::formatoDataCurta),
                         complemento));
        }
        // The sum replaces an abatement typed by hand: with 50.00 in the field and occurrences of
        // 30.00 and 15.00, the title gets 45.00. With no occurrence and an empty field both sides
        // are zero and nothing is written.
        if (comoDecimal(campo(QStringLiteral("ABATIMENTO")).Value()).arredondado(2) != soma)
            escreve(QStringLiteral("ABATIMENTO"), QVariant::fromValue(soma));
    }

    // 10. the companies of the title among those of the user
    if (!EmpresaPermitida(campo(QStringLiteral("CODIGO_EMPRESA")).Value())) {
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa não permitida para este usuário! ")));
        Abort();
    }
    // An empty place of collection is refused as well, because EmpresaPermitida() answers false
    // for it.
    if (!EmpresaPermitida(campo(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value())) {
        m_mensagens.erro(
            texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Local de Cobrança não permitido para este usuário! ")));
        Abort();
    }

    // 11. a discount has its limit date
    if (!comoDecimal(campo(QStringLiteral("DESCONTO")).Value()).isZero() && nulo(campo(QStringLiteral("DATA_DESCONTO")).Value())) {
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                 "Foi informado Desconto para este Título mas não foi informado a Data "
                                                 "Limite do Desconto. Por favor, verifique!")));
        // The date may be disabled at this moment, so the focus moves only if it can; the refusal
        // stands either way.
        focaSePuder(QStringLiteral("DATA_DESCONTO"));
        Abort();
    }

    // 12. a species the user may use
    if (nulo(valor(m_conn,
                   {QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.ESPECIE_TITULO_USUARIO"),
                    QStringLiteral(" WHERE SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO AND ") +
                        UsuarioDaLiberacao(QStringLiteral("USUARIO"), QStringLiteral("USUARIO()"))},
                   {{QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), campo(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value()}}))) {
        // A code that step 3 did not find left the key empty, and an equality with Null matches no
        // row, so an unknown species is refused here too.
        m_mensagens.erro(texto(QT_TRANSLATE_NOOP(
            "TF_Titulo_Pagar_Detalhe", "Espécie de título não permitida para o usuário! Por favor, verifique!")));
        m_visao.foca(QStringLiteral("CODIGO_ESPECIE"));
        Abort();
    }

    // 13. the discount kind the window edits as "%"/"$"
    escreve(QStringLiteral("TIPO_DESCONTO"),
            campo(QStringLiteral("DESC_TIPO_DESCONTO")).AsString().trimmed() == QLatin1String("%") ? QStringLiteral("P")
                                                                                                    : QStringLiteral("V"));

    // 14. the favoured party's bank account, and no other favoured party on an approved title
    const QString conta = QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE");
    // Empty, zero and negative all mean no favoured party, and the account is then emptied with
    // it.
    const qint64 favorecido = inteiro(QStringLiteral("CODIGO_FAVORECIDO")).value_or(0);
    if (favorecido <= 0) {
        escreve(conta, QVariant());
    } else {
        // MIN() without a match returns one row holding Null, so a party without such an account
        // leaves the field empty. With several accounts the smallest key is taken, the one
        // saiFavorecido() showed.
        escreve(conta, valor(m_conn,
                             {QStringLiteral("SELECT MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE)"),
                              QStringLiteral("  FROM KALVE_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
                              QStringLiteral("  JOIN KALVE_MAT.FORNECEDOR DONO ON DONO.ID_ENTIDADE = CCE.ID_ENTIDADE_PROPRIETARIO"),
                              QStringLiteral("  JOIN KALVE_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE"),
                              QStringLiteral(" WHERE DONO.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
                              QStringLiteral("   AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO")},
                             {{QStringLiteral("CODIGO_FORNECEDOR"), inteiro(QStringLiteral("CODIGO_FORNECEDOR")).value_or(0)},
                              {QStringLiteral("CODIGO_FAVORECIDO"), favorecido}}));
    }
    // A title being inserted has no earlier favoured party or approval to protect.
    if (!inserindo()) {
        const qint64 antes = comoInteiro(campo(QStringLiteral("CODIGO_FAVORECIDO")).OldValue()).value_or(0);
        // Both sides turn empty into 0, so going from empty to 0 is no change. The query runs only
        // when the party really differs.
        if (antes != favorecido) {
            // Asked of the server and not read from the record, since the title may have been
            // approved elsewhere while it was open here.
            const QString situacao =
                valor(m_conn,
                      {QStringLiteral("SELECT SITUACAO_APROVACAO FROM KALVE_FIN.TITULO_PAGAR"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
                      {{chave, titulo}})
                    .toString()
                    .trimmed();
            if (situacao == QLatin1String("A")) {
                m_mensagens.erro(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                         "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, "
                                                         "caso necessário desfaça o processo de aprovação!")));
                Abort();
            }
        }
    }
}

void RegrasTituloPagar::AfterPost()
{
    // Called once the title is posted, so the costs follow the amounts that were saved.
    GeraCustoTituloPagar();
    // With data replication in use, the company of a saved title can no longer be changed in the
    // window.
    if (comoInteiro(configuracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))).value_or(0) == 1 &&
        !nulo(campo(QStringLiteral("CODIGO_EMPRESA")).Value()))
        m_visao.habilita(QStringLiteral("CODIGO_EMPRESA"), false);
    // Saving may have changed the origin, so the items are locked again according to it.
    bloqueiaItensOrigem();
}

// Runs each time the title enters edit, also when escreve() causes it; the record is then already
// in edit, and the writes below do not start it again.
void RegrasTituloPagar::AfterEdit()
{
    campo(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    bloqueiaItensOrigem();
    // Approval runs elsewhere while the title is open here: what the server holds now counts.
    auto q = consulta(m_conn,
                      {QStringLiteral("SELECT SITUACAO_APROVACAO, DATA_VENCIMENTO FROM KALVE_FIN.TITULO_PAGAR"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
                      {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), inteiro(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value_or(0)}});
    // A title not stored yet has no row on the server, so the record keeps what it has.
    if (!temLinha(*q))
        return;
    const QString situacao = q->Fields(0).AsString().trimmed();
    // Code and description are written together, so the text shown matches the state just read.
    escreve(QStringLiteral("SITUACAO_APROVACAO"), situacao);
    escreve(QStringLiteral("SITUACAO"), TextoSituacaoAprovacao(situacao));
    // Only a due date changed on the server since the title was read replaces it, and only while
    // the user has not typed one: a date whose save failed (refused, or another station saved the
    // title meanwhile) stays for the user to correct.
    const QVariant vencimento = comoData(q->Fields(1).Value());
    db::Campo &data = campo(QStringLiteral("DATA_VENCIMENTO"));
    // If the 10th was read and the server now has the 15th, a record still on the 10th takes the
    // 15th, while one where the user typed the 12th keeps it.
    if (vencimento.toDate() != data.OldValue().toDate() && data.AsDate() == data.OldValue().toDate())
        escreve(QStringLiteral("DATA_VENCIMENTO"), vencimento);
}

} // namespace kalve
