// A bank's boleto layout: the field-name check through the server's catalogue, the order of a new
// line, the copy between banks with its questions and its one transaction, and the line window and
// the copy dialog driven in-process.
#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "banks/nucleo/ConfigBoleto.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/NumEdit.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

const QString kMesmoBanco = U("Não é permitido fazer a copia para o mesmo banco!");
const QString kSemBarra = U("O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?");
const QString kSemLinha = U("O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?");
const QString kRegrava = U("O Banco Destino já possui configurações! Deseja regravá-las?");
const QString kEfetuada = U("Copia Efetuada!");
const QString kSemTipo = U("Marque ao menos um Tipo Origem!");
const QString kNadaACopiar = U("O Banco Origem não possui configurações a copiar!");
const QString kDestinoInexistente = U("Banco Destino não cadastrado!");
const QString kCampoInvalido = U("Nome de Campo Inválido!");
const QString kForaDaBarra = U("O campo não cabe no Código de Barras! Posição e Tamanho devem ser ao menos 1, e "
                               "Posição + Tamanho - 1 no máximo 44.");
const QString kForaDaLinha = U("O campo não cabe na Linha Digitável! Posição e Tamanho devem ser ao menos 1, e "
                               "Posição + Tamanho - 1 no máximo 47.");

constexpr int Barra = 1, Linha = 2;

class ConfigBoleto : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        // each bank's lines told apart by more than their order
        executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET DESCRICAO = DESCRICAO || ' ' || CAST(CODIGO_BANCO AS VARCHAR(10))"));
        foto = linhasComChave();
    }
    void TearDown() override
    {
        instalaGanchoModal({});
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    // Every line, key included, as "KEY|BANK|TYPE|ORDER|FIELD|POSITION|LENGTH|DESCRIPTION|BARCODE TYPE".
    QStringList linhasComChave()
    {
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO, "
                                 "DESCRICAO, ID_TIPO_CODBAR FROM KALVE_FIN.CONFIG_BOLETO ORDER BY SEQUENCIAL_CONFIG_BOLETO"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    // A bank's lines of the types in `tipos` without key and barcode type, as "TYPE|ORDER|FIELD|...".
    static QStringList doBanco(const QStringList &linhas, int banco, int tipos = Barra | Linha)
    {
        QStringList r;
        for (const QString &l : linhas) {
            const QStringList c = l.split(QLatin1Char('|'));
            const int tipo = c[2].toInt();
            if (c[1].toInt() == banco && (tipos & (tipo == 0 ? Barra : Linha)))
                r << c.mid(2, 6).join(QLatin1Char('|'));
        }
        r.sort();
        return r;
    }
    void restaura()
    {
        executa(QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO"));
        for (const QString &l : std::as_const(foto)) {
            QVariantList v;
            for (const QString &c : l.split(QLatin1Char('|')))
                v << (c == QLatin1String("-") ? QVariant() : QVariant(c));
            executa(QStringLiteral("INSERT INTO KALVE_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, TIPO, "
                                   "ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, ID_TIPO_CODBAR) "
                                   "VALUES (CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), ?, "
                                   "CAST(? AS INTEGER), CAST(? AS INTEGER), ?, CAST(? AS INTEGER))"),
                    v);
        }
        ASSERT_EQ(linhasComChave(), foto);
    }
    // The bank detail's list of a bank's lines, as the line window edits it.
    void abreLinhas(db::Query &q, db::UpdateSQL &u, int banco)
    {
        bancos::preparaConfigBoleto(q, u);
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
        q.Open();
    }
    // Runs acao inside each modal window of type J, which acao must close; lookups go to pesquisa.
    template <class J>
    void noModal(std::function<void(J &)> acao, std::function<int(TF_PesquisaGlobal5 &)> pesquisa = {})
    {
        instalaGanchoModal([acao, pesquisa](QDialog *d) {
            if (auto *p = qobject_cast<TF_PesquisaGlobal5 *>(d)) {
                if (!pesquisa)
                    return int(QDialog::Rejected);
                p->show();
                const int r = pesquisa(*p);
                p->hide();
                return r;
            }
            auto *j = qobject_cast<J *>(d);
            if (!j)
                return int(QDialog::Rejected);
            d->show();
            QApplication::setActiveWindow(d);
            acao(*j);
            EXPECT_FALSE(d->isVisible()) << "a janela ficou aberta";
            d->hide();
            return d->result();
        });
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

    QStringList foto;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
};

// The name must be a column of KALVE_FIN.TITULO_PAGAR as the server's own catalogue lists it: the
// catalogue is the table's columns in upper case, any case is taken, and a name carrying SQL is
// only a name that does not exist.
TEST_P(ConfigBoleto, nomeDoCampoPeloCatalogoDoServidor)
{
    db::Query colunas(conn());
    colunas.setText(QStringLiteral("SELECT * FROM KALVE_FIN.TITULO_PAGAR WHERE 1 = 0"));
    colunas.Open();
    QStringList esperado;
    for (const QString &c : colunas.FieldNames())
        esperado << c.toUpper();
    db::Query catalogo(conn());
    catalogo.setText(bancos::sqlCamposTituloPagar(conn()));
    catalogo.Open();
    QStringList lidos;
    for (catalogo.First(); !catalogo.Eof(); catalogo.Next())
        lidos << catalogo.FieldByName(QStringLiteral("COLUMN_NAME")).AsString();
    EXPECT_EQ(lidos, esperado);
    EXPECT_TRUE(lidos.contains(QStringLiteral("FATOR_VENCIMENTO")));

    // the lookup's statement, as the dialog wraps it: one column titled for the user
    db::Query pesquisa(conn());
    pesquisa.setText(QStringLiteral("SELECT * FROM (") + bancos::sqlPesquisaNomeCampo(conn()) + QStringLiteral(") PESQ"));
    pesquisa.Open();
    ASSERT_EQ(pesquisa.FieldCount(), 1);
    EXPECT_EQ(pesquisa.Fields(0).FieldName, U("Nome do Campo"));
    EXPECT_EQ(pesquisa.RecordCount(), esperado.size());

    const struct {
        const char *nome;
        bool valido;
    } casos[] = {
        {"VALOR_DOCUMENTO", true},
        {"valor_documento", true},
        {" Campo_Livre ", true},
        {"DIGITO_CODIGO_BARRA", true},
        {"NAO_EXISTE", false},
        {"", false},
        {"SEQUENCIAL_CONFIG_BOLETO", false},   // a column of another table of the same schema
        {"VALOR_DOCUMENTO' OR '1' = '1", false},
        {"X'); DELETE FROM KALVE_FIN.CONFIG_BOLETO; --", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(bancos::nomeCampoValido(conn(), U(c.nome)), c.valido) << c.nome;
    EXPECT_EQ(linhasComChave(), foto);
}

// A new line's order is one more than the highest of any bank's lines; on an empty table, 1.
TEST_P(ConfigBoleto, proximaOrdemDepoisDaMaiorDeTodosOsBancos)
{
    const qint64 maior = valor(QStringLiteral("SELECT MAX(ORDEM) FROM KALVE_FIN.CONFIG_BOLETO")).toLongLong();
    ASSERT_GT(maior, 1);
    EXPECT_EQ(bancos::proximaOrdem(conn()), maior + 1);
    executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET ORDEM = 500 WHERE CODIGO_BANCO = 1 AND TIPO = 0 AND POSICAO = 5"));
    EXPECT_EQ(bancos::proximaOrdem(conn()), 501);
    executa(QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO"));
    EXPECT_EQ(bancos::proximaOrdem(conn()), 1);
}

// The copy's checks, questions and result. 237 and 33 have both types, 1 only barcode lines, 104
// none after the case's preparation; 999 is no bank.
TEST_P(ConfigBoleto, copiaPerguntaSoOQuePrecisaESubstituiOsTiposMarcados)
{
    using S = bancos::ResultadoCopiaConfig;
    const struct Caso {
        const char *nome;
        int origem, destino;
        bool barra, linha;
        QList<Resposta> respostas;
        QStringList mensagens;
        S::Situacao situacao;
        int substituidos;          // the destination's types that now hold the origin's lines
        bool barraDepois, linhaDepois;
        bool semLinhasNo104 = false;
    } casos[] = {
        {"ambos sobre um banco com ambos", 237, 33, true, true, {Resposta::Sim}, {kRegrava, kEfetuada}, S::Copiada,
         Barra | Linha, true, true},
        {"so a linha digitavel", 237, 33, false, true, {Resposta::Sim}, {kRegrava, kEfetuada}, S::Copiada, Linha, false, true},
        {"so o codigo de barras", 237, 33, true, false, {Resposta::Sim}, {kRegrava, kEfetuada}, S::Copiada, Barra, true, false},
        {"mesmo banco", 237, 237, true, true, {}, {kMesmoBanco}, S::MesmoBanco, 0, true, true},
        {"nenhum tipo marcado", 237, 33, false, false, {}, {kSemTipo}, S::SemTipo, 0, false, false},
        {"destino que nao existe", 237, 999, true, true, {}, {kDestinoInexistente}, S::DestinoInexistente, 0, true, true},
        {"nao regrava", 237, 33, true, true, {Resposta::Nao}, {kRegrava}, S::Desistiu, 0, true, true},
        {"origem sem linha digitavel, segue", 1, 33, true, true, {Resposta::Sim, Resposta::Sim},
         {kSemLinha, kRegrava, kEfetuada}, S::Copiada, Barra, true, false},
        {"origem sem linha digitavel, desiste", 1, 33, true, true, {Resposta::Nao}, {kSemLinha}, S::Desistiu, 0, true, true},
        {"origem sem nada, segue nos dois", 104, 33, true, true, {Resposta::Sim, Resposta::Sim},
         {kSemBarra, kSemLinha, kNadaACopiar}, S::SemTipo, 0, false, false, true},
        {"destino vazio nao pergunta", 237, 104, true, true, {}, {kEfetuada}, S::Copiada, Barra | Linha, true, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        restaura();
        if (c.semLinhasNo104)
            executa(QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 104"));
        const QStringList antes = linhasComChave();
        const qint64 maiorChave = valor(QStringLiteral("SELECT MAX(SEQUENCIAL_CONFIG_BOLETO) FROM KALVE_FIN.CONFIG_BOLETO")).toLongLong();
        msgs.mostradas.clear();
        for (Resposta r : c.respostas)
            msgs.responde(r);
        bool barra = c.barra, linha = c.linha;
        const S r = bancos::copiaConfigBoleto(conn(), c.origem, c.destino, barra, linha, msgs);
        EXPECT_EQ(msgs.textos(), c.mensagens);
        EXPECT_TRUE(msgs.respostas.empty()) << "perguntas a menos";
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(barra, c.barraDepois);
        EXPECT_EQ(linha, c.linhaDepois);
        EXPECT_FALSE(conn().InTransaction());
        const QStringList depois = linhasComChave();
        if (c.substituidos == 0) {
            EXPECT_EQ(depois, antes);
            continue;
        }
        // the destination: its lines of the other type as they were, the origin's of the copied ones
        const int mantidos = (Barra | Linha) & ~c.substituidos;
        QStringList esperado = doBanco(antes, c.destino, mantidos) + doBanco(antes, c.origem, c.substituidos);
        esperado.sort();
        EXPECT_EQ(doBanco(depois, c.destino), esperado);
        EXPECT_EQ(r.linhasCopiadas, doBanco(antes, c.origem, c.substituidos).size());
        // every other bank untouched; the new lines keyed by the server, without a barcode type
        for (int banco : {1, 33, 104, 237, 341, 748, 756}) {
            if (banco != c.destino) {
                EXPECT_EQ(doBanco(depois, banco), doBanco(antes, banco)) << banco;
            }
        }
        for (const QString &l : depois) {
            const QStringList col = l.split(QLatin1Char('|'));
            if (col[0].toLongLong() > maiorChave) {
                EXPECT_EQ(col[1].toInt(), c.destino) << l.toStdString();
                EXPECT_EQ(col[8], QStringLiteral("-")) << l.toStdString();
            }
        }
    }
}

// A failure among the inserts undoes the delete too: the destination keeps its lines, no
// transaction is left open, and "Copia Efetuada!" is not shown.
TEST_P(ConfigBoleto, falhaNoMeioDaCopiaDeixaODestinoComoEstava)
{
    if (GetParam() == db::Backend::SQLite) {
        conn().executa(QStringLiteral("CREATE TRIGGER KALVE_FIN.TR_FALHA_COPIA BEFORE INSERT ON CONFIG_BOLETO "
                               "WHEN NEW.DESCRICAO = 'FALHA' BEGIN SELECT RAISE(ABORT, 'falha no meio da copia'); END"));
    } else {
        conn().executa(QStringLiteral("CREATE FUNCTION KALVE_FIN.FALHA_COPIA() RETURNS trigger LANGUAGE plpgsql AS $$ "
                               "BEGIN IF NEW.DESCRICAO = 'FALHA' THEN RAISE EXCEPTION 'falha no meio da copia'; END IF; "
                               "RETURN NEW; END $$"));
        conn().executa(QStringLiteral("CREATE TRIGGER TR_FALHA_COPIA BEFORE INSERT ON KALVE_FIN.CONFIG_BOLETO "
                               "FOR EACH ROW EXECUTE FUNCTION KALVE_FIN.FALHA_COPIA()"));
    }
    // the origin's third line in copy order fails, after two were inserted
    const qint64 terceira = valor(QStringLiteral("SELECT SEQUENCIAL_CONFIG_BOLETO FROM KALVE_FIN.CONFIG_BOLETO "
                                                 "WHERE CODIGO_BANCO = 237 ORDER BY TIPO, SEQUENCIAL_CONFIG_BOLETO "
                                                 "LIMIT 1 OFFSET 2"))
                                .toLongLong();
    executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET DESCRICAO = 'FALHA' WHERE SEQUENCIAL_CONFIG_BOLETO = ?"),
            {terceira});
    const QStringList antes = linhasComChave();
    msgs.responde(Resposta::Sim);
    bool barra = true, linha = true;
    try {
        bancos::copiaConfigBoleto(conn(), 237, 33, barra, linha, msgs);
        ADD_FAILURE() << "a cópia não falhou";
    } catch (const Exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("falha no meio da copia"))) << e.what();
    }
    EXPECT_EQ(msgs.textos(), QStringList{kRegrava});
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(linhasComChave(), antes);

    // the session goes on: without the failing line the same copy is done
    executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET DESCRICAO = 'OUTRA' WHERE SEQUENCIAL_CONFIG_BOLETO = ?"),
            {terceira});
    msgs.mostradas.clear();
    msgs.responde(Resposta::Sim);
    EXPECT_TRUE(bancos::copiaConfigBoleto(conn(), 237, 33, barra, linha, msgs).copiada());
    EXPECT_EQ(doBanco(linhasComChave(), 33), doBanco(linhasComChave(), 237));
}

// The line window on the bank detail's list: a new line gets its key, order and bank; a field
// name that is no title column is refused on leaving "Campo" and keeps the focus there; the lookup
// fills it; the save, a change and a delete reach the server through the list's update object, and
// closing reopens the list.
TEST_P(ConfigBoleto, janelaDaLinhaNovaAlteraExclui)
{
    db::Query Q_Config_Boleto(conn());
    db::UpdateSQL upd;
    abreLinhas(Q_Config_Boleto, upd, 237);
    const int linhas237 = Q_Config_Boleto.RecordCount();
    ASSERT_EQ(linhas237, 10);
    TF_BancoConfigBoleto janela;
    janela.CodigoBanco = 237;
    const qint64 ordem = valor(QStringLiteral("SELECT MAX(ORDEM) FROM KALVE_FIN.CONFIG_BOLETO")).toLongLong() + 1;
    const qint64 chave = valor(QStringLiteral("SELECT MAX(SEQUENCIAL_CONFIG_BOLETO) FROM KALVE_FIN.CONFIG_BOLETO")).toLongLong() + 1;

    // Esc on a new line without a field: only the closing question, nothing stored
    noModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &j) {
        EXPECT_EQ(QApplication::focusWidget(), j.edtCampo);
        msgs.responde(Resposta::Nao);
        QTest::keyClick(j.edtCampo, Qt::Key_Escape);
    });
    janela.NovoRegistro(Q_Config_Boleto);
    EXPECT_EQ(msgs.textos(), QStringList{U("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(Q_Config_Boleto.RecordCount(), linhas237);

    msgs.mostradas.clear();
    qint64 chaveNova = 0;
    noModal<TF_BancoConfigBoleto>(
        [&](TF_BancoConfigBoleto &j) {
            EXPECT_EQ(j.windowTitle(), U("Detalhes Pagamento Eletrônico"));
            EXPECT_EQ(QApplication::focusWidget(), j.edtCampo);
            chaveNova = j.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsInteger();
            EXPECT_GE(chaveNova, chave);
            EXPECT_EQ(j.edtOrdem->text(), QString::number(ordem));
            EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 237);
            EXPECT_TRUE(j.rbCodigoBarra->isChecked());

            // a name that is no column, and one carrying SQL: refused, the focus stays
            for (const char *ruim : {"NAO_EXISTE", "X' OR 'A' = 'A"}) {
                msgs.mostradas.clear();
                digita(j.edtCampo, U(ruim));
                QTest::keyClick(j.edtCampo, Qt::Key_Tab);
                ASSERT_EQ(msgs.mostradas.size(), 1u) << ruim;
                EXPECT_EQ(msgs.mostradas[0].texto, kCampoInvalido);
                EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
                EXPECT_EQ(QApplication::focusWidget(), j.edtCampo) << ruim;
            }
            // saving with it is refused the same way
            msgs.mostradas.clear();
            j.B_Grava->click();
            EXPECT_EQ(msgs.textos(), QStringList{kCampoInvalido});
            EXPECT_TRUE(j.isVisible());

            // typed in lower case, it is taken in upper case
            msgs.mostradas.clear();
            digita(j.edtCampo, QStringLiteral("valor_documento"));
            EXPECT_EQ(j.edtCampo->text(), QStringLiteral("VALOR_DOCUMENTO"));
            QTest::keyClick(j.edtCampo, Qt::Key_Tab);
            EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(QApplication::focusWidget(), j.edtDescricao);
            // the lookup then replaces it
            j.edtCampo->setFocus();
            QTest::keyClick(j.edtCampo, Qt::Key_F3);
            EXPECT_EQ(j.edtCampo->text(), QStringLiteral("FATOR_VENCIMENTO"));
            digita(j.edtDescricao, QStringLiteral("fator novo"));
            EXPECT_EQ(j.edtDescricao->text(), QStringLiteral("FATOR NOVO"));
            digita(j.edtPosicao, QStringLiteral("6"));
            digita(j.edtTamanho, QStringLiteral("4"));
            j.B_Grava->click();
        },
        [](TF_PesquisaGlobal5 &p) {
            EXPECT_EQ(p.Query().Fields(0).FieldName, U("Nome do Campo"));
            EXPECT_TRUE(p.Query().Locate(U("Nome do Campo"), QStringLiteral("FATOR_VENCIMENTO")));
            p.B_OK->click();
            return p.result();
        });
    janela.NovoRegistro(Q_Config_Boleto);
    EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_BANCO || '|' || TIPO || '|' || ORDEM || '|' || NOME_CAMPO || '|' || POSICAO "
                                   "|| '|' || TAMANHO || '|' || DESCRICAO FROM KALVE_FIN.CONFIG_BOLETO "
                                   "WHERE SEQUENCIAL_CONFIG_BOLETO = ?"),
                    {chaveNova})
                  .toString(),
              QStringLiteral("237|0|%1|FATOR_VENCIMENTO|6|4|FATOR NOVO").arg(ordem));
    // the list was read again: the new line is a stored row
    EXPECT_EQ(Q_Config_Boleto.RecordCount(), linhas237 + 1);
    EXPECT_FALSE(Q_Config_Boleto.UpdatesPending());
    ASSERT_TRUE(Q_Config_Boleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), chaveNova));

    // a change: the type to the digitable line
    noModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &j) {
        EXPECT_EQ(j.edtCampo->text(), QStringLiteral("FATOR_VENCIMENTO"));
        j.rbLinhaDigitavel->click();
        j.B_Grava->click();
    });
    janela.AlteraRegistro(Q_Config_Boleto);
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO FROM KALVE_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = ?"), {chaveNova})
                  .toInt(),
              1);

    // and the delete
    ASSERT_TRUE(Q_Config_Boleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), chaveNova));
    janela.ExcluiRegistro(Q_Config_Boleto, false, Resposta::Sim);
    EXPECT_TRUE(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = ?"),
                      {chaveNova})
                    .toInt() == 0);
    EXPECT_EQ(doBanco(linhasComChave(), 237), doBanco(foto, 237));
}

// A line's field lies within its code: position and length at least 1, position + length - 1 at
// most 44 on a bar code and 47 on a digitable line. The line window refuses any other before
// posting it, with the focus on the box to correct (the position when the field cannot start in
// the code, else the length), and stores nothing; also when a change of type leaves the field out.
TEST_P(ConfigBoleto, janelaDaLinhaRecusaCampoForaDoCodigo)
{
    db::Query Q_Config_Boleto(conn());
    db::UpdateSQL upd;
    abreLinhas(Q_Config_Boleto, upd, 237);
    TF_BancoConfigBoleto janela;
    janela.CodigoBanco = 237;
    const auto guardadas = [&](const char *posicao, const char *tamanho) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 237 AND "
                                    "NOME_CAMPO = 'FATOR_VENCIMENTO' AND DESCRICAO = 'NOVA' AND "
                                    "COALESCE(POSICAO, -1) = ? AND COALESCE(TAMANHO, -1) = ?"),
                     {*posicao ? QString::fromLatin1(posicao).toInt() : -1, *tamanho ? QString::fromLatin1(tamanho).toInt() : -1})
            .toInt();
    };
    enum Corrige { Nada, Posicao, Tamanho };
    const struct Caso {
        bool linhaDigitavel;
        const char *posicao, *tamanho;
        Corrige corrige;
    } casos[] = {
        {false, "4", "99", Tamanho},  {false, "35", "10", Nada},   {false, "36", "10", Tamanho},
        {false, "44", "1", Nada},     {false, "45", "1", Posicao}, {false, "0", "5", Posicao},
        {false, "5", "0", Tamanho},   {false, "", "5", Posicao},   {false, "5", "", Tamanho},
        {true, "38", "10", Nada},     {true, "39", "10", Tamanho}, {true, "48", "1", Posicao},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.linhaDigitavel ? "linha " : "barra ") + c.posicao + "/" + c.tamanho);
        msgs.mostradas.clear();
        noModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &j) {
            digita(j.edtCampo, QStringLiteral("FATOR_VENCIMENTO"));
            digita(j.edtDescricao, QStringLiteral("NOVA"));
            if (c.linhaDigitavel)
                j.rbLinhaDigitavel->click();
            digita(j.edtPosicao, QLatin1String(c.posicao));
            digita(j.edtTamanho, QLatin1String(c.tamanho));
            j.B_Grava->click();
            if (c.corrige == Nada)
                return;
            EXPECT_EQ(msgs.textos(), QStringList{c.linhaDigitavel ? kForaDaLinha : kForaDaBarra});
            ASSERT_EQ(msgs.mostradas.size(), 1u);
            EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
            EXPECT_TRUE(j.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), c.corrige == Posicao ? j.edtPosicao : j.edtTamanho);
            msgs.responde(Resposta::Nao);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        janela.NovoRegistro(Q_Config_Boleto);
        EXPECT_EQ(guardadas(c.posicao, c.tamanho), c.corrige == Nada ? 1 : 0);
    }

    // a digitable-line field ending at 47 made a bar-code one: its length is what runs out
    const QVariant daLinha = valor(QStringLiteral("SELECT SEQUENCIAL_CONFIG_BOLETO FROM KALVE_FIN.CONFIG_BOLETO "
                                                  "WHERE DESCRICAO = 'NOVA' AND TIPO = 1"));
    ASSERT_TRUE(Q_Config_Boleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), daLinha));
    ASSERT_EQ(Q_Config_Boleto.FieldByName(QStringLiteral("POSICAO")).AsInteger(), 38);
    msgs.mostradas.clear();
    noModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto &j) {
        j.rbCodigoBarra->click();
        j.B_Grava->click();
        EXPECT_EQ(msgs.textos(), QStringList{kForaDaBarra});
        EXPECT_EQ(QApplication::focusWidget(), j.edtTamanho);
        msgs.responde(Resposta::Nao);
        QTest::keyClick(j.edtTamanho, Qt::Key_Escape);
    });
    janela.AlteraRegistro(Q_Config_Boleto);
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO FROM KALVE_FIN.CONFIG_BOLETO WHERE DESCRICAO = 'NOVA' AND POSICAO = 38")).toInt(),
              1);
}

// A copy never writes a line that does not fit its code: the first such line among the types to
// be copied refuses the whole copy, named in the message, before any question about the
// destination; a line of a type left out does not stop it.
TEST_P(ConfigBoleto, copiaRecusaLinhaForaDoCodigo)
{
    const QString linha237 = QStringLiteral(" WHERE CODIGO_BANCO = 237 AND TIPO = ? AND NOME_CAMPO = ?");
    const struct Caso {
        const char *nome;
        int tipo;
        const char *campo;
        QVariant posicao, tamanho;
        bool barra, linha;
        const char *recusa;   // the line as the message names it, then why
    } casos[] = {
        {"barra alem de 44", 0, "VALOR_DOCUMENTO", 4, 99, true, true,
         "Campo VALOR_DOCUMENTO, Posição 4, Tamanho 99. O campo não cabe no Código de Barras! Posição e Tamanho devem "
         "ser ao menos 1, e Posição + Tamanho - 1 no máximo 44."},
        {"barra sem posicao", 0, "CAMPO_LIVRE", QVariant(), 25, true, false,
         "Campo CAMPO_LIVRE, Posição em branco, Tamanho 25. O campo não cabe no Código de Barras! Posição e Tamanho "
         "devem ser ao menos 1, e Posição + Tamanho - 1 no máximo 44."},
        {"barra ruim, so a linha copiada", 0, "VALOR_DOCUMENTO", 4, 99, false, true, nullptr},
        {"linha ate 47", 1, "VALOR_DOCUMENTO", 40, 8, true, true, nullptr},
        {"linha alem de 47", 1, "VALOR_DOCUMENTO", 40, 9, false, true,
         "Campo VALOR_DOCUMENTO, Posição 40, Tamanho 9. O campo não cabe na Linha Digitável! Posição e Tamanho devem "
         "ser ao menos 1, e Posição + Tamanho - 1 no máximo 47."},
    };
    using S = bancos::ResultadoCopiaConfig;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        restaura();
        executa(QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET POSICAO = CAST(? AS INTEGER), TAMANHO = CAST(? AS INTEGER)") +
                    linha237,
                {c.posicao, c.tamanho, c.tipo, QString::fromLatin1(c.campo)});
        const QString ordem = valor(QStringLiteral("SELECT ORDEM FROM KALVE_FIN.CONFIG_BOLETO") + linha237,
                                    {c.tipo, QString::fromLatin1(c.campo)})
                                  .toString();
        const QStringList antes = linhasComChave();
        msgs.mostradas.clear();
        msgs.respostas.clear();
        msgs.responde(Resposta::Sim);   // 33 has lines of both types: replace them
        bool barra = c.barra, linha = c.linha;
        const S r = bancos::copiaConfigBoleto(conn(), 237, 33, barra, linha, msgs);
        EXPECT_FALSE(conn().InTransaction());
        if (!c.recusa) {
            EXPECT_EQ(r.situacao, S::Copiada);
            EXPECT_EQ(msgs.textos(), (QStringList{kRegrava, kEfetuada}));
            continue;
        }
        EXPECT_EQ(r.situacao, S::LinhaNaoCabe);
        EXPECT_EQ(msgs.textos(), QStringList{U("Cópia não efetuada! Linha do Banco Origem: Ordem ") + ordem +
                                             QStringLiteral(", ") + U(c.recusa)});
        EXPECT_EQ(msgs.mostradas.at(0).tipo, TipoMensagem::Erro);
        EXPECT_EQ(linhasComChave(), antes);
    }
}

// The copy dialog: the origin as the bank list gave it, both types ticked, the first one focused;
// the destination's name shown on leaving its box; the same bank refused with the focus back in
// the box; a copy done with the dialog still open.
TEST_P(ConfigBoleto, dialogoDeCopia)
{
    bool abriu = false;
    noModal<TF_BancoCopiaConfigBoleto>([&](TF_BancoCopiaConfigBoleto &d) {
        abriu = true;
        EXPECT_EQ(d.windowTitle(), U("Copiar Configuração do Boleto de um Banco para Outro"));
        EXPECT_EQ(d.L_BancoOrigem->text(), QStringLiteral("237"));
        EXPECT_EQ(d.L_NomeBancoOrigem->text(), QStringLiteral("BANCO BRADESCO S.A."));
        EXPECT_TRUE(d.cbCodigoBarras->isChecked());
        EXPECT_TRUE(d.cbLinhaDigitavel->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), d.cbCodigoBarras);

        digita(d.edtBancoDestino, QStringLiteral("237"));
        QTest::keyClick(d.edtBancoDestino, Qt::Key_Tab);
        EXPECT_EQ(d.edtNomeBancoDestino->text(), QStringLiteral("BANCO BRADESCO S.A."));
        d.B_Ok->click();
        EXPECT_EQ(msgs.textos(), QStringList{kMesmoBanco});
        EXPECT_EQ(QApplication::focusWidget(), d.edtBancoDestino);

        msgs.mostradas.clear();
        digita(d.edtBancoDestino, QStringLiteral("0"));
        QTest::keyClick(d.edtBancoDestino, Qt::Key_Tab);
        EXPECT_EQ(d.edtNomeBancoDestino->text(), QString());
        digita(d.edtBancoDestino, QStringLiteral("33"));
        QTest::keyClick(d.edtBancoDestino, Qt::Key_Tab);
        EXPECT_EQ(d.edtNomeBancoDestino->text(), QStringLiteral("BANCO SANTANDER (BRASIL) S.A."));
        d.cbCodigoBarras->setChecked(false);
        msgs.responde(Resposta::Sim);
        d.B_Ok->click();
        EXPECT_EQ(msgs.textos(), (QStringList{kRegrava, kEfetuada}));
        EXPECT_TRUE(d.isVisible());
        d.B_Cancel->click();
    });
    abreCopiaConfigBoleto(nullptr, 237, QStringLiteral("BANCO BRADESCO S.A."));
    EXPECT_TRUE(abriu);
    const QStringList depois = linhasComChave();
    EXPECT_EQ(doBanco(depois, 33, Linha), doBanco(foto, 237, Linha));
    EXPECT_EQ(doBanco(depois, 33, Barra), doBanco(foto, 33, Barra));
}

KALVE_NOS_DOIS_BANCOS(ConfigBoleto);

} // namespace
} // namespace kalve::test
