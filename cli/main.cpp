// kalve-dda: the DDA integration without a window.
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/ListaDDA.h"
#include "db/Erros.h"
#include "shared/Mensagens.h"
#include "db/Query.h"
#include "server/KalveServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

using namespace kalve;

namespace {

QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erro()
{
    static QTextStream s(stderr);
    return s;
}

QString pastaPadrao()
{
    const QByteArray env = qgetenv("KALVE_DADOS");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kalve-dda");
}

QString dinheiro(Decimal v)
{
    QString inteiro = QString::number(v.arredondado(2).parteInteira() < 0 ? -v.arredondado(2).parteInteira()
                                                                           : v.arredondado(2).parteInteira());
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    const QString texto = v.arredondado(2).toString(2);
    return (v.negativo() ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + texto.right(2);
}

QVariant valor(db::Connection &c, const QString &sql)
{
    db::Query q(c);
    q.setText(sql);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

int resumo(db::Connection &c)
{
    QTextStream &o = saida();
    o << "Banco de dados: " << db::nomeBackend(c.backend()) << "\n\n";
    db::Query emp(c);
    emp.setText(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, FORMATA_CNPJ(CGC) CNPJ FROM KALVE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    emp.Open();
    o << "Empresas (" << emp.RecordCount() << "):\n";
    for (emp.First(); !emp.Eof(); emp.Next())
        o << QStringLiteral("  %1  %2  %3\n")
                 .arg(emp.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().rightJustified(3))
                 .arg(emp.FieldByName(QStringLiteral("CNPJ")).AsString(),
                      emp.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    o << "\nFornecedores: " << valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR")).toString() << "\n";
    const auto abertos = valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    const auto liquidados = valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL"));
    db::Query soma(c);
    soma.setText(QStringLiteral("SELECT SUM(VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR())) TOTAL "
                                "FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
    soma.Open();
    o << "Títulos a pagar em aberto: " << abertos.toString() << " (R$ "
      << dinheiro(soma.Fields(0).AsDecimal()) << " em aberto hoje)\n";
    o << "Títulos a pagar liquidados: " << liquidados.toString() << "\n";

    db::Query par(c);
    par.setText(QStringLiteral("SELECT TIPO_BANCO, LAYOUT, UTILIZA_SIMILARIDADE, MARGEM_VALOR, OCORRENCIA_DESCONTO, "
                               "OCORRENCIA_ACRESCIMO FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA"));
    par.Open();
    o << "\nParâmetros DDA:";
    if (par.IsEmpty()) {
        o << " nenhum\n";
    } else {
        const QString tipo = par.FieldByName(QStringLiteral("TIPO_BANCO")).AsString();
        o << "\n  Banco: " << tipo << (tipo == QLatin1String("BR") ? " (Bradesco, 237)" : tipo == QLatin1String("SA") ? " (Santander, 33)" : "")
          << "\n  Layout: " << par.FieldByName(QStringLiteral("LAYOUT")).AsString()
          << "\n  Similaridade: " << (par.FieldByName(QStringLiteral("UTILIZA_SIMILARIDADE")).AsInteger() == 1 ? "sim" : "não")
          << ", margem " << par.FieldByName(QStringLiteral("MARGEM_VALOR")).AsDecimal().toString(-1, QLatin1Char(',')) << " %"
          << "\n  Ocorrências: desconto " << par.FieldByName(QStringLiteral("OCORRENCIA_DESCONTO")).AsString()
          << ", acréscimo " << par.FieldByName(QStringLiteral("OCORRENCIA_ACRESCIMO")).AsString() << "\n";
    }
    o << "\nImportações DDA: " << valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA")).toString()
      << " arquivo(s), " << valor(c, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM")).toString()
      << " boleto(s)\n";
    o.flush();
    return 0;
}

// Messages go to standard error; the one question an import asks (overwrite an earlier import)
// is answered by --sobrepor.
class MensagensTerminal : public Mensagens {
public:
    explicit MensagensTerminal(bool sobrepor) : m_sobrepor(sobrepor) {}
    Resposta mostra(TipoMensagem, const QString &texto, Botoes botoes) override
    {
        ::erro() << texto << "\n";
        ::erro().flush();
        if (botoes == Botoes::Ok)
            return Resposta::Ok;
        return m_sobrepor ? Resposta::Sim : Resposta::Nao;
    }
    std::optional<QString> abreArquivo(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> salvaArquivo(const QString &, const QString &, const QString &) override { return {}; }

private:
    bool m_sobrepor;
};

int importa(db::Connection &conn, const QString &arquivo, qint64 empresa, bool sobrepor)
{
    MensagensTerminal mensagens(sobrepor);
    MensagensInstaladas instaladas(&mensagens);
    ListaIntegracaoDDA lista(conn);
    lista.abre();
    try {
        const DespachoImportacao d = lista.preparaImportacao(arquivo);
        dda::ContextoImportacaoDDA ctx{arquivo, empresa, conn, mensagens, {}};
        dda::ResultadoImportacaoDDA r;
        switch (d.importador) {
        case ImportadorDDA::BradescoCNAB500: r = dda::ImportaBradescoCNAB500(ctx); break;
        case ImportadorDDA::BradescoCNAB240: r = dda::ImportaBradescoCNAB240(ctx); break;
        case ImportadorDDA::SantanderCNAB240: r = dda::ImportaSantanderCNAB240(ctx); break;
        case ImportadorDDA::Nenhum: return 1;
        }
        saida() << "Importação " << r.idImportacao << ": " << r.itensGravados << " boleto(s) gravado(s), "
                << r.itensVinculados << " vinculado(s) a títulos.\n";
        return 0;
    } catch (const EAbort &) {
        return 1;   // refused by a check, whose message was already written
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalve-dda"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Integração DDA sem janela.\n\n"
                                               "Comandos:\n"
                                               "  init        cria os esquemas e rotinas do servidor\n"
                                               "  seed-demo   carrega o ERP de demonstração (cria o banco se preciso)\n"
                                               "  resumo      mostra um resumo do banco\n"
                                               "  import ARQUIVO --empresa N [--sobrepor]\n"
                                               "              importa um arquivo de retorno DDA (saída 0: gravado; 1: recusado; 2: erro)"));
    p.addHelpOption();
    p.addOption({QStringLiteral("database"),
                 QStringLiteral("sqlite:PASTA (padrão: a pasta de dados embutida) ou postgres:CONNINFO"),
                 QStringLiteral("banco")});
    p.addOption({QStringLiteral("se-vazio"), QStringLiteral("seed-demo: não faz nada quando já há dados")});
    p.addOption({QStringLiteral("empresa"), QStringLiteral("import: empresa escolhida (0: todas)"), QStringLiteral("N"),
                 QStringLiteral("0")});
    p.addOption({QStringLiteral("sobrepor"), QStringLiteral("import: sobrepõe um arquivo já importado")});
    p.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("init | seed-demo | resumo | import ARQUIVO"));
    p.process(app);

    const QStringList args = p.positionalArguments();
    if (args.isEmpty()) {
        erro() << p.helpText();
        return 2;
    }
    const QString comando = args.first();
    const QString endereco = p.isSet(QStringLiteral("database")) ? p.value(QStringLiteral("database"))
                                                            : QStringLiteral("sqlite:") + pastaPadrao();
    try {
        auto conn = server::abreBanco(endereco, QStringLiteral("Data_Base"));
        if (comando == QLatin1String("init")) {
            if (server::bancoCriado(*conn)) {
                erro() << "O banco já está criado.\n";
                return 1;
            }
            server::criaBanco(*conn);
            saida() << "Banco criado.\n";
            return 0;
        }
        if (comando == QLatin1String("seed-demo")) {
            if (!server::bancoCriado(*conn))
                server::criaBanco(*conn);
            else if (valor(*conn, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.EMPRESA")).toInt() > 0) {
                if (p.isSet(QStringLiteral("se-vazio")))
                    return 0;
                erro() << "O banco já tem dados; a demonstração só é carregada num banco vazio.\n";
                return 1;
            }
            server::carregaDemo(*conn);
            saida() << "ERP de demonstração carregado.\n";
            return 0;
        }
        if (comando == QLatin1String("import")) {
            bool ok = false;
            const qint64 empresa = p.value(QStringLiteral("empresa")).toLongLong(&ok);
            if (args.size() < 2 || !ok) {
                erro() << "Uso: kalve-dda import ARQUIVO --empresa N [--sobrepor]\n";
                return 2;
            }
            return importa(*conn, args.at(1), empresa, p.isSet(QStringLiteral("sobrepor")));
        }
        if (comando == QLatin1String("resumo")) {
            if (!server::bancoCriado(*conn)) {
                erro() << "O banco não está criado (use init ou seed-demo).\n";
                return 1;
            }
            return resumo(*conn);
        }
        erro() << "Comando desconhecido: " << comando << "\n" << p.helpText();
        return 2;
    } catch (const std::exception &e) {
        erro() << "Erro: " << QString::fromUtf8(e.what()) << "\n";
        return 2;
    }
}
