#include "Comandos.h"

#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/ListaDDA.h"
#include "dda/nucleo/RetornoDemo.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "server/KalveServer.h"
#include "shared/FormatoExibicao.h"
#include "shared/Mensagens.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace kalve::cli {

namespace {



QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erroPadrao()
{
    static QTextStream s(stderr);
    return s;
}

// Messages go to standard error; a question is answered by the command line (import: --sobrepor;
// link: yes, the command is the user's answer).
class MensagensTerminal : public Mensagens {
public:
    explicit MensagensTerminal(bool sim) : m_sim(sim) {}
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
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }

private:
    bool m_sim;
};

QVariant valor(db::Connection &c, const QString &sql)
{
    db::Query q(c);
    q.setText(sql);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

void exigeBanco(db::Connection &c)
{
    if (!server::bancoCriado(c))
        throw Exception(QCoreApplication::translate("kalve-dda", "O banco não está criado (use init ou seed-demo)."));
}

int resumo(db::Connection &c)
{
    QTextStream &o = saida();
    o << QCoreApplication::translate("kalve-dda", "Banco de dados: %1").arg(db::nomeBackend(c.backend())) << "\n\n";
    db::Query emp(c);
    emp.setText(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, FORMATA_CNPJ(CGC) CNPJ FROM KALVE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    emp.Open();
    o << QCoreApplication::translate("kalve-dda", "Empresas (%1):").arg(emp.RecordCount()) << "\n";
    for (emp.First(); !emp.Eof(); emp.Next())
        o << QStringLiteral("  %1  %2  %3\n")
                 .arg(emp.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().rightJustified(3))
                 .arg(emp.FieldByName(QStringLiteral("CNPJ")).AsString(),
                      emp.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    o << "\n" << QCoreApplication::translate("kalve-dda", "Fornecedores: %1").arg(valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR")).toString()) << "\n";
    const auto abertos = valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    const auto liquidados = valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL"));
    db::Query soma(c);
    soma.setText(QStringLiteral("SELECT SUM(VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR())) TOTAL "
                                "FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    soma.Open();
    o << QCoreApplication::translate("kalve-dda", "Títulos a pagar em aberto: %1 (R$ %2 em aberto hoje)")
             .arg(abertos.toString(), formataNumero(soma.Fields(0).AsDecimal(), FormatoValorListaDDA))
      << "\n";
    o << QCoreApplication::translate("kalve-dda", "Títulos a pagar liquidados: %1").arg(liquidados.toString()) << "\n";

    db::Query par(c);
    par.setText(QStringLiteral("SELECT TIPO_BANCO, LAYOUT, UTILIZA_SIMILARIDADE, MARGEM_VALOR, OCORRENCIA_DESCONTO, "
                               "OCORRENCIA_ACRESCIMO FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA"));
    par.Open();
    o << "\n" << QCoreApplication::translate("kalve-dda", "Parâmetros DDA:");
    if (par.IsEmpty()) {
        o << " " << QCoreApplication::translate("kalve-dda", "nenhum") << "\n";
    } else {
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
      << QCoreApplication::translate("kalve-dda", "Importações DDA: %1 arquivo(s), %2 boleto(s)")
             .arg(valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA")).toString(),
                  valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM")).toString())
      << "\n";
    o.flush();
    return 0;
}

int importa(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    MensagensTerminal mensagens(o.sobrepor);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA lista(conn);
    lista.abre();
    lista.setEmpresaEscolhida(o.empresa);   // --empresa is the window's chosen company
    try {
        const DespachoImportacao d = lista.preparaImportacao(o.arquivo);
        dda::ContextoImportacaoDDA ctx{o.arquivo, o.empresa, conn, mensagens, {}};
        dda::ResultadoImportacaoDDA r;
        switch (d.importador) {
        case ImportadorDDA::BradescoCNAB500: r = dda::ImportaBradescoCNAB500(ctx); break;
        case ImportadorDDA::BradescoCNAB240: r = dda::ImportaBradescoCNAB240(ctx); break;
        case ImportadorDDA::SantanderCNAB240: r = dda::ImportaSantanderCNAB240(ctx); break;
        case ImportadorDDA::Nenhum: return 1;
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

// ---------------------------------------------------------------- the list

struct ColunaSaida {
    const ColunaListaDDA *def;
    db::Campo *campo;
};

QString legenda(const ColunaListaDDA &c)
{
    if (!*c.legenda)
        return QString::fromLatin1(c.campo) == QLatin1String("ATUALIZADO") ? QStringLiteral("OK") : QString();
    return QCoreApplication::translate("TF_IntegracaoDDA", c.legenda);
}

// The cell as the window's grid shows it; the check box as [x] / [ ].
QString texto(const ColunaSaida &c)
{
    if (QLatin1String(c.def->campo) == QLatin1String("ATUALIZADO"))
        return c.campo->AsInteger() == 1 ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    if (c.campo->IsNull())
        return QString();
    return formataValor(c.campo->Value(), c.campo->DataType, c.def->soma ? FormatoValorListaDDA : c.campo->DisplayFormat);
}

bool alinhaADireita(const ColunaSaida &c)
{
    const db::TipoCampo t = c.campo->DataType;
    return c.def->soma || t == db::TipoCampo::Inteiro || t == db::TipoCampo::Decimal || t == db::TipoCampo::Real;
}

std::vector<ColunaSaida> colunasDaLista(db::Query &q, bool comOcultas)
{
    std::vector<ColunaSaida> colunas;
    for (const ColunaListaDDA &d : colunasListaDDA()) {
        const bool oculta = QLatin1String(d.campo) == QLatin1String("ID_IMPORTACAO_DDA_ITEM");
        if (oculta && !comOcultas)
            continue;
        if (db::Campo *c = q.FindField(QString::fromLatin1(d.campo)))
            colunas.push_back({&d, c});
    }
    return colunas;
}

void escreveTabela(db::Query &q)
{
    const std::vector<ColunaSaida> colunas = colunasDaLista(q, false);
    const size_t n = colunas.size();
    std::vector<QStringList> linhas;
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
    bool primeiro = true;
    for (size_t i = 0; i < n; ++i) {
        if (colunas[i].def->soma)
            rodape << formataNumero(somas[i], FormatoValorListaDDA);
        else
            rodape << (primeiro ? QCoreApplication::translate("kalve-dda", "Total (%1)").arg(linhas.size()) : QString());
        primeiro = false;
    }
    std::vector<qsizetype> larguras(n, 0);
    for (const QStringList *l : {&cabecalho, &rodape})
        for (size_t i = 0; i < n; ++i)
            larguras[i] = std::max(larguras[i], l->at(qsizetype(i)).size());
    for (const QStringList &l : linhas)
        for (size_t i = 0; i < n; ++i)
            larguras[i] = std::max(larguras[i], l.at(qsizetype(i)).size());

    QTextStream &o = saida();
    const auto escreve = [&](const QStringList &l) {
        QString linha;
        for (size_t i = 0; i < n; ++i) {
            if (i)
                linha += QStringLiteral("  ");
            const QString &t = l.at(qsizetype(i));
            linha += alinhaADireita(colunas[i]) ? t.rightJustified(larguras[i]) : t.leftJustified(larguras[i]);
        }
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        o << linha << "\n";
    };
    escreve(cabecalho);
    QStringList traco;
    for (size_t i = 0; i < n; ++i)
        traco << QString(larguras[i], QLatin1Char('-'));
    escreve(traco);
    for (const QStringList &l : linhas)
        escreve(l);
    escreve(traco);
    escreve(rodape);
    o.flush();
}

void escreveJson(db::Query &q, const Opcoes &op)
{
    const std::vector<ColunaSaida> colunas = colunasDaLista(q, true);
    QJsonArray defs;
    for (const ColunaSaida &c : colunas)
        defs.append(QJsonObject{{QStringLiteral("campo"), QLatin1String(c.def->campo)},
                                {QStringLiteral("legenda"), legenda(*c.def)},
                                {QStringLiteral("banda"), QCoreApplication::translate("TF_IntegracaoDDA", BandasListaDDA[c.def->banda])}});
    QJsonArray linhas;
    std::vector<Decimal> somas(colunas.size());
    for (q.First(); !q.Eof(); q.Next()) {
        QJsonObject l;
        for (size_t i = 0; i < colunas.size(); ++i) {
            const ColunaSaida &c = colunas[i];
            const QString campo = QString::fromLatin1(c.def->campo);
            if (campo == QLatin1String("ID_IMPORTACAO_DDA_ITEM"))
                l.insert(campo, c.campo->AsInteger());
            else if (campo == QLatin1String("ATUALIZADO"))
                l.insert(campo, c.campo->AsInteger() == 1);
            else if (c.campo->IsNull())
                l.insert(campo, QJsonValue::Null);
            else
                l.insert(campo, texto(c));
            if (c.def->soma && !c.campo->IsNull())
                somas[i] += c.campo->AsDecimal();
        }
        linhas.append(l);
    }
    QJsonObject totais;
    for (size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].def->soma)
            totais.insert(QLatin1String(colunas[i].def->campo), formataNumero(somas[i], FormatoValorListaDDA));
    const QJsonObject raiz{{QStringLiteral("empresa"), op.empresa},
                           {QStringLiteral("de"), op.de.toString(QStringLiteral("dd/MM/yyyy"))},
                           {QStringLiteral("ate"), op.ate.toString(QStringLiteral("dd/MM/yyyy"))},
                           {QStringLiteral("colunas"), defs},
                           {QStringLiteral("linhas"), linhas},
                           {QStringLiteral("totais"), totais}};
    const QByteArray json = QJsonDocument(raiz).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

int lista(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    MensagensTerminal mensagens(false);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA l(conn);
    l.abre();
    l.Localiza(o.empresa, o.de, o.ate);
    if (o.json)
        escreveJson(l.Q_IntegracaoDDA, o);
    else
        escreveTabela(l.Q_IntegracaoDDA);
    return 0;
}

qint64 pendentes(db::Query &q)
{
    qint64 n = 0;
    db::Campo &chave = q.FieldByName(QStringLiteral("CHAVE_TIT"));
    for (q.First(); !q.Eof(); q.Next())
        n += chaveVazia(chave);
    return n;
}

int vincula(db::Connection &conn, const Opcoes &o)
{
    exigeBanco(conn);
    MensagensTerminal mensagens(true);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA l(conn);
    l.abre();
    try {
        l.Localiza(o.empresa, o.de, o.ate);
        const qint64 antes = l.temLinhas() ? pendentes(l.Q_IntegracaoDDA) : 0;
        l.btnVincularClick();
        const qint64 depois = l.temLinhas() ? pendentes(l.Q_IntegracaoDDA) : 0;
        saida() << QCoreApplication::translate("kalve-dda", "%1 boleto(s) vinculado(s); %2 continuam pendentes.").arg(antes - depois).arg(depois) << "\n";
        saida().flush();
        return 0;
    } catch (const EAbort &) {
        return 1;
    }
}

int semeia(db::Connection &conn, const Opcoes &o)
{
    if (!server::bancoCriado(conn))
        server::criaBanco(conn);
    const bool temDados = valor(conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.EMPRESA")).toInt() > 0;
    if (temDados && !o.seVazio) {
        erroPadrao() << QCoreApplication::translate("kalve-dda", "O banco já tem dados; a demonstração só é carregada num banco vazio.") << "\n";
        return 1;
    }
    if (!temDados) {
        server::carregaDemo(conn);
        saida() << QCoreApplication::translate("kalve-dda", "ERP de demonstração carregado.") << "\n";
    }
    QDir().mkpath(o.pastaDados);
    const QString arquivo = QDir(o.pastaDados).filePath(dda::NomeRetornoDemo);
    dda::gravaRetornoDemo(conn, arquivo);
    saida() << QCoreApplication::translate("kalve-dda", "Arquivo de retorno de exemplo (empresa 1): %1").arg(QDir::toNativeSeparators(arquivo)) << "\n";
    saida().flush();
    return 0;
}

} // namespace

int executa(const QString &comando, const Opcoes &o)
{
    auto conn = server::abreBanco(o.endereco, QStringLiteral("Data_Base"));
    if (comando == QLatin1String("init")) {
        if (server::bancoCriado(*conn)) {
            erroPadrao() << QCoreApplication::translate("kalve-dda", "O banco já está criado.") << "\n";
            return 1;
        }
        server::criaBanco(*conn);
        saida() << QCoreApplication::translate("kalve-dda", "Banco criado.") << "\n";
        return 0;
    }
    if (comando == QLatin1String("seed-demo"))
        return semeia(*conn, o);
    if (comando == QLatin1String("resumo")) {
        exigeBanco(*conn);
        return resumo(*conn);
    }
    if (comando == QLatin1String("import"))
        return importa(*conn, o);
    if (comando == QLatin1String("list"))
        return lista(*conn, o);
    if (comando == QLatin1String("link"))
        return vincula(*conn, o);
    return 2;
}

} // namespace kalve::cli
