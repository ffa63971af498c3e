#include "RotinasServidor.h"
#include "TextoSQL.h"

#include "db/Erros.h"
#include "db/Query.h"

#include <QSysInfo>
#include <charconv>

namespace kalve {

namespace {

db::Campo &primeiroCampo(db::Query &q) { return q.Fields(0); }

bool temLinha(db::Query &q) { return q.Active() && !q.IsEmpty() && q.FieldCount() > 0; }

template <typename T>
QString numeroCurto(T v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

// A value as the server reads it from text: numbers with '.', dates in ISO form.
QString textoParaServidor(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toString();
    switch (v.typeId()) {
    case QMetaType::Float:
        return numeroCurto(v.toFloat());
    case QMetaType::Double:
        return numeroCurto(v.toDouble());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(v.toULongLong());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

void exigeNome(const QString &nome)
{
    if (!nomeSQLValido(nome))
        throw Exception(QStringLiteral("Nome de tabela inválido: \"%1\".").arg(nome));
}

void exigeExpressao(const QString &expressao, bool aceitaLiterais = false)
{
    if (!expressaoSQLValida(expressao, aceitaLiterais))
        throw Exception(QStringLiteral("Expressão SQL não aceita: \"%1\".").arg(expressao));
}

QString nomeComputador()
{
    // The workstation names the ERP keeps (reader settings and the like) are the short computer
    // names of Windows: the host name without its domain, at most 15 characters.
    QString nome = QSysInfo::machineHostName();
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto > 0)
        nome.truncate(ponto);
    return nome.left(15);
}

} // namespace

// ---------------------------------------------------------------- server facts

QDateTime DataServidor(db::Connection &conn)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT DATA_HORA_SERVIDOR() \"Data\"")};
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

QString UsuarioBanco(db::Connection &conn)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT USUARIO() \"USER\"")};
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

QVariant EmpresaAtual(db::Connection &conn)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT GET_EMPRESA() EMPRESA")};
    q.Open();
    db::Campo &c = q.FieldByName(QStringLiteral("EMPRESA"));
    if (c.IsNull())
        return QVariant();
    return QVariant(int(c.AsInteger()));
}

QString NomeEmpresa(db::Connection &conn, qint64 empresa)
{
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("select RAZAO_SOCIAL NOME from KALVE_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")};
    q.ParamByName(QStringLiteral("empresa")).setAsInteger(empresa);
    q.Open();
    if (!temLinha(q))
        return QString();
    return q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

std::optional<QByteArray> LogotipoEmpresa(db::Connection &conn)
{
    try {
        db::Query q(conn);
        q.SQL = QStringList{QStringLiteral("SELECT LOGOTIPO FROM KALVE_FIS.EMPRESA"),
                            QStringLiteral(" WHERE CODIGO_EMPRESA = GET_EMPRESA()")};
        q.Open();
        if (!temLinha(q))
            return std::nullopt;
        db::Campo &c = q.FieldByName(QStringLiteral("LOGOTIPO"));
        if (c.IsNull())
            return std::nullopt;
        QByteArray bytes = c.AsBytes();
        if (bytes.isEmpty())
            return std::nullopt;
        return bytes;
    } catch (const std::exception &) {
        // A report without the logo is still a report.
        return std::nullopt;
    }
}

QString NomeEstacao(const QString &clientName, const QString &nomeComputadorLocal)
{
    // A remote-desktop session names the client computer; the console session and broken
    // sessions of some clients give names that identify nothing.
    const QString aparado = clientName.trimmed();
    const bool doComputador = aparado.isEmpty() || aparado == QLatin1String("Console") ||
                              aparado == QLatin1String("MS Sans Serif") || aparado.size() < 4 ||
                              clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0x00FF));
    return (doComputador ? nomeComputadorLocal : clientName).toUpper();
}

QString NomeEstacao() { return NomeEstacao(qEnvironmentVariable("ClientName"), nomeComputador()); }

// ---------------------------------------------------------------- look-ups

QStringList SQLBuscaValor(const QString &tabela, const QString &expressao, const QString &colunaChave,
                          const QString &condicao)
{
    exigeNome(tabela);
    exigeExpressao(expressao);
    exigeExpressao(colunaChave);
    QStringList sql{QStringLiteral("SELECT ") + expressao + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1")};
    if (!condicao.isEmpty()) {
        exigeExpressao(condicao, true);
        sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    }
    return sql;
}

const ParametroRegistro *RegistroBuscado::FindParam(const QString &nome) const
{
    for (const ParametroRegistro &p : Params)
        if (p.Name.compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const ParametroRegistro &RegistroBuscado::ParamByName(const QString &nome) const
{
    if (const ParametroRegistro *p = FindParam(nome))
        return *p;
    throw Exception(QStringLiteral("Parâmetro '%1' não encontrado.").arg(nome));
}

QVariant BuscaValor(db::Connection &conn, const QString &tabela, const QString &expressao,
                    const QString &colunaChave, const QVariant &chave, const QString &condicao)
{
    db::Query q(conn);
    q.SQL = SQLBuscaValor(tabela, expressao, colunaChave, condicao);
    // Empty text is Null to the ERP's server, so an empty key finds nothing.
    const QString texto = chave.isValid() && !chave.isNull() ? textoParaServidor(chave) : QString();
    db::Parametro &p = q.ParamByName(QStringLiteral("1"));
    if (texto.isEmpty())
        p.Clear();
    else
        p.setAsString(texto);
    q.Open();
    if (!temLinha(q))
        return QVariant();
    return primeiroCampo(q).Value();
}

std::optional<RegistroBuscado> BuscaRegistro(db::Connection &conn, const QString &tabela,
                                             const QString &expressao, const QString &colunaChave,
                                             const QVariant &chave, const QString &condicao)
{
    db::Query q(conn);
    q.SQL = SQLBuscaValor(tabela, expressao, colunaChave, condicao);
    db::Parametro &p = q.ParamByName(QStringLiteral("1"));
    if (!chave.isValid() || chave.isNull())
        p.Clear();
    else
        p.setValue(chave);
    q.Open();
    if (!temLinha(q))
        return std::nullopt;
    RegistroBuscado r;
    for (int i = 0; i < q.FieldCount(); ++i) {
        db::Campo &c = q.Fields(i);
        // Unquoted names are case-insensitive; the ERP's server reports them in upper case.
        r.Params << ParametroRegistro{c.FieldName.toUpper(), c.DataType, c.IsNull() ? QString() : c.AsString()};
    }
    return r;
}

QVariant ValorConfiguracao(db::Connection &conn, const QString &coluna)
{
    exigeExpressao(coluna);
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KALVE.CONFIG_KALVE")};
    q.Open();
    if (!temLinha(q))
        return QVariant();
    return primeiroCampo(q).Value();
}

int EntidadeAtiva(db::Connection &conn, qint64 idEntidade)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral(" select ativa "), QStringLiteral("   from kalve_ven.entidade "),
                        QStringLiteral("  where id_entidade = :id_entidade ")};
    q.ParamByName(QStringLiteral("id_entidade")).setAsInteger(idEntidade);
    q.Open();
    if (!temLinha(q))
        return 0;
    return int(q.FieldByName(QStringLiteral("ativa")).AsInteger());
}

int LiberacaoVencimentoPagar(db::Connection &conn, qint64 empresa, qint64 fornecedor,
                             const QString &numeroTitulo, const QString &usuarioLiberado,
                             const QDateTime &dataVencimento)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT LIBERACAOVENCIMENTOPAGAR(:CODIGO_EMPRESA, :CODIGO_FORNECEDOR, "
                                       ":NUMERO_TITULO, :USUARIO_LIBERADO, :DATA_VENCIMENTO) LIBERACAO"),
                        QStringLiteral("FROM KALVE.DUAL")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(fornecedor);
    q.ParamByName(QStringLiteral("NUMERO_TITULO")).setAsString(numeroTitulo);
    q.ParamByName(QStringLiteral("USUARIO_LIBERADO")).setAsString(usuarioLiberado);
    db::Parametro &venc = q.ParamByName(QStringLiteral("DATA_VENCIMENTO"));
    if (dataVencimento.isValid())
        venc.setAsDateTime(dataVencimento);
    else
        venc.Clear();
    q.Open();
    if (!temLinha(q))
        return 0;
    return int(q.FieldByName(QStringLiteral("LIBERACAO")).AsInteger());
}

qint64 ProximoSequencial(db::Connection &conn, const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    const QString erro = QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!");
    if (!nome.contains(QLatin1Char('.')) || !nomeSQLValido(nome))
        throw Exception(erro);
    try {
        db::Query q(conn);
        q.SQL = QStringList{QStringLiteral("SELECT PROXIMO_VALOR(:NOME) SEQUENCIAL")};
        q.ParamByName(QStringLiteral("NOME")).setAsString(nome);
        q.Open();
        if (!temLinha(q))
            throw Exception(erro);
        db::Campo &c = q.FieldByName(QStringLiteral("SEQUENCIAL"));
        if (c.IsNull())
            throw Exception(erro);
        return c.AsInteger();
    } catch (const ESemConexao &) {
        throw;   // the sequence is fine; the server is what went away
    } catch (const std::exception &) {
        throw Exception(erro);
    }
}

// ---------------------------------------------------------------- temporary key lists

void LimpaClausulaIn(db::Connection &conn, int chave)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("DELETE FROM KALVE.CLAUSULA_IN WHERE CHAVE = :Chave")};
    q.ParamByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(db::Connection &conn, int chave, const QVariant &valor)
{
    QString coluna;
    QString dados;
    if (valor.isValid() && !valor.isNull()) {
        if (valor.userType() == qMetaTypeId<Decimal>()) {
            coluna = QStringLiteral("NUMERO ) ");
            dados = textoParaServidor(valor);
        } else {
            switch (valor.typeId()) {
            case QMetaType::Short:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::UChar:
            case QMetaType::Float:
            case QMetaType::Double:
                coluna = QStringLiteral("NUMERO ) ");
                dados = textoParaServidor(valor);
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                const QDate d = valor.typeId() == QMetaType::QDate ? valor.toDate() : valor.toDateTime().date();
                if (d.isValid()) {
                    coluna = QStringLiteral("DATA )");
                    // The column holds days on both servers: a date-time goes as its day.
                    dados = d.toString(QStringLiteral("yyyy-MM-dd"));
                }
                break;
            }
            case QMetaType::QString:
            case QMetaType::QByteArray:
                coluna = QStringLiteral("CARACTER ) ");
                dados = textoParaServidor(valor);
                break;
            default:
                break;
            }
        }
    }
    if (coluna.isEmpty())
        throw Exception(QStringLiteral("Tipo de dado inválido!"));

    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("INSERT INTO KALVE.CLAUSULA_IN ( CHAVE , "), coluna,
                        QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.ParamByName(QStringLiteral("DADOS")).setAsString(dados);
    q.ExecSQL();
}

// ---------------------------------------------------------------- queries

db::Query &AbreConsulta(db::Connection &conn, std::unique_ptr<db::Query> &consulta, const QString &texto)
{
    consulta = std::make_unique<db::Query>(conn);
    consulta->setText(texto);
    consulta->Open();
    return *consulta;
}

} // namespace kalve
