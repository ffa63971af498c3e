// Linking and confirming many rows at once store, row for row, what the item-by-item road of the
// window stores. Each test builds the same items twice, for companies 1 and 2 with titles of their
// own local company, runs the item-by-item reference on the first copy and the batch on the
// second, and compares the stored items, hand-overs and occurrences.
#include "ListaApoio.h"
#include "server/KalveServer.h"

#include <QScopedValueRollback>

namespace kalve::test {
namespace {

constexpr qint64 kDeslocamentoItem = 100;     // company 2's item = company 1's + 100
constexpr qint64 kDeslocamentoTitulo = 100;   // the same for titles

class ListaEmMassa : public ListaDDABase {
protected:
    qint64 item(int empresa, qint64 n) const { return n + (empresa - 1) * kDeslocamentoItem; }
    qint64 tit(int empresa, qint64 n) const { return 9000 + n + (empresa - 1) * kDeslocamentoTitulo; }

    void novoItem(int empresa, qint64 n, const QString &valorDoc, const QVariant &vencimento = {}, const QVariant &titulo = {},
                  int atualizado = 0)
    {
        ItemDDA i;
        i.id = item(empresa, n);
        i.importacao = 810 + empresa;
        i.valorDoc = valorDoc;
        i.vencimento = vencimento;
        i.titulo = titulo;
        i.atualizado = atualizado;
        ListaDDABase::item(i);
    }
    void novoTitulo(int empresa, qint64 n, const QString &valor, int fornecedor, const QVariant &original,
                    const QVariant &vencimento = {})
    {
        titulo(tit(empresa, n), valor, empresa, fornecedor, original, vencimento);
    }

    // The linking rows of one company: the earliest current due date in the group, two items on
    // one title, an item without a due date, one without a title, an item on the title of a
    // confirmed item, a settled and an undated title.
    void cenarioVinculo(int e)
    {
        cabecalho(810 + e, e, 237, dia(0));
        novoTitulo(e, 1, QStringLiteral("1500.00"), 900, dia(5), dia(9));
        novoTitulo(e, 2, QStringLiteral("1500.00"), 901, dia(5), dia(7));
        novoTitulo(e, 3, QStringLiteral("1500.00"), 900, dia(6), dia(6));
        novoItem(e, 1, QStringLiteral("1500.00"), dia(5));
        novoItem(e, 2, QStringLiteral("1500.00"), dia(5));   // the title item 1 takes
        novoTitulo(e, 5, QStringLiteral("700.00"), 902, dia(30), dia(30));
        novoItem(e, 3, QStringLiteral("700.00"));
        novoItem(e, 4, QStringLiteral("123.45"), dia(5));
        novoTitulo(e, 6, QStringLiteral("50.00"), 900, dia(3), dia(3));
        novoItem(e, 5, QStringLiteral("50.00"), dia(3), tit(e, 6), 1);
        novoItem(e, 6, QStringLiteral("50.00"), dia(3));     // the title of confirmed item 5
        novoTitulo(e, 7, QStringLiteral("888.00"), 900, dia(5), dia(1));
        novoTitulo(e, 8, QStringLiteral("888.00"), 900, dia(5));
        novoTitulo(e, 9, QStringLiteral("888.00"), 900, dia(5), dia(20));
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {dia(0), tit(e, 7)});
        executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                {tit(e, 8)});
        novoItem(e, 7, QStringLiteral("888.00"), dia(5));
    }

    // A title whose boleto is already in a payment batch: undoing its hand-over fails.
    void tituloEmRemessa(int e, qint64 n, const QString &valor, const QVariant &original)
    {
        novoTitulo(e, n, valor, 900, original);
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                               "SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, ID_IMPORTACAO_DDA_ITEM) "
                               "VALUES (?, ?, ?, '31', 'DDA', ?)"),
                {70000 + tit(e, n), tit(e, n), valor, item(e, 5)});
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, CODIGO_BANCO) "
                               "VALUES (?, ?, 237)"),
                {70000 + e, e});
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
                               "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {70000 + e, 70000 + e, tit(e, n), 70000 + tit(e, n), valor});
    }

    void busca(int empresa) { ASSERT_TRUE(lista->Localiza(empresa, hoje.addDays(-1), hoje)); }

    // "Vincular Títulos" as the window did it before, one item at a time: a group and a title
    // search per item, and a post that commits on its own.
    void vinculaItemAItem(int empresa)
    {
        db::Query titulos(conn());
        for (q().First(); !q().Eof(); q().Next()) {
            if (!chaveVazia(campo("CHAVE_TIT")))
                continue;
            lista->ListaFornecedoresCNPJ(campo("CNPJ_FORNECEDOR").AsString(),
                                         campo("CODIGO_FORNECEDOR").IsNull() ? 0 : campo("CODIGO_FORNECEDOR").AsInteger());
            const db::Campo &vencimento = campo("DATA_VENCIMENTO");
            titulos.Close();
            titulos.SQL = QStringList{
                QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.TITULO_PAGAR"),
                QStringLiteral(" WHERE CODIGO_FORNECEDOR IN (SELECT CAST(C.NUMERO AS INTEGER) FROM KALVE.CLAUSULA_IN C WHERE C.CHAVE = 10)"),
                QStringLiteral("   AND ROUND(VALOR, 2) = ROUND(CAST(:VALOR AS NUMERIC(15,2)), 2)"),
            };
            if (!vencimento.IsNull())
                titulos.SQL << QStringLiteral("   AND DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO");
            titulos.SQL << QStringLiteral("   AND (CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)")
                        << QStringLiteral("   AND DATA_BAIXA IS NULL")
                        << QStringLiteral(" ORDER BY DATA_VENCIMENTO NULLS LAST, SEQUENCIAL_TITULO_PAGAR");
            titulos.ParamByName(QStringLiteral("VALOR")).setAsDecimal(campo("VALOR_DOC").AsDecimal().arredondado(2));
            if (!vencimento.IsNull())
                titulos.ParamByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento.AsDate());
            titulos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
            titulos.Open();
            if (titulos.IsEmpty())
                continue;
            const qint64 chave = titulos.Fields(0).AsInteger();
            titulos.Close();
            q().Edit();
            campo("CHAVE_TIT").setAsInteger(chave);
            q().Post();
        }
    }

    // Ticking or unticking every linked row one post at a time, as the check box does.
    void marcaItemAItem(int atualizado)
    {
        QList<qint64> itens;
        for (q().First(); !q().Eof(); q().Next())
            if (!chaveVazia(campo("CHAVE_TIT")) && campo("ATUALIZADO").AsInteger() != atualizado)
                itens << campo("ID_IMPORTACAO_DDA_ITEM").AsInteger();
        for (qint64 i : std::as_const(itens)) {
            vaiPara(i);
            q().Edit();
            campo("ATUALIZADO").setAsInteger(atualizado);
            q().Post();
        }
    }

    // What one company's rows left in the database, in company 1's numbering.
    QStringList armazenado(int e)
    {
        QStringList r;
        auto n = [&](const QVariant &v, qint64 deslocamento) {
            return v.isNull() ? QStringLiteral("-") : QString::number(v.toLongLong() - (e - 1) * deslocamento);
        };
        auto t = [](const QVariant &v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        QSqlQuery q(conn().database());
        q.prepare(QStringLiteral("SELECT I.ID_IMPORTACAO_DDA_ITEM, I.SEQUENCIAL_TITULO_PAGAR, I.ATUALIZADO, "
                                 "H.ID_OCORRENCIA_PAGAR, H.COMPLEMENTO, H.SEQUENCIAL_TITULO_PAGAR "
                                 "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I "
                                 "LEFT JOIN KALVE_FIN.HISTORICO_OCORRENCIA H ON H.ID_HISTORICO_OCORRENCIA = I.ID_HISTORICO_OCORRENCIA "
                                 "WHERE I.ID_IMPORTACAO_DDA = ? ORDER BY I.ID_IMPORTACAO_DDA_ITEM"));
        q.addBindValue(810 + e);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            r << QStringLiteral("item %1 título %2 atualizado %3 ocorrência %4 %5 %6")
                     .arg(n(q.value(0), kDeslocamentoItem), n(q.value(1), kDeslocamentoTitulo), t(q.value(2)), t(q.value(3)),
                          t(q.value(4)), n(q.value(5), kDeslocamentoTitulo));
        q.finish();
        q.prepare(QStringLiteral("SELECT M.SEQUENCIAL_TITULO_PAGAR, M.ID_IMPORTACAO_DDA_ITEM, M.VALOR, M.MODALIDADE_PAGAMENTO "
                                 "FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M JOIN KALVE_FIN.TITULO_PAGAR T "
                                 "ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR WHERE T.CODIGO_EMPRESA_LOCAL = ? "
                                 "ORDER BY M.SEQUENCIAL_TITULO_PAGAR, M.ID_IMPORTACAO_DDA_ITEM"));
        q.addBindValue(e);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            r << QStringLiteral("modalidade título %1 item %2 valor %3 %4")
                     .arg(n(q.value(0), kDeslocamentoTitulo), n(q.value(1), kDeslocamentoItem),
                          QString::number(q.value(2).toDouble(), 'f', 2), q.value(3).toString());
        q.finish();
        q.prepare(QStringLiteral("SELECT H.SEQUENCIAL_TITULO_PAGAR, H.ID_OCORRENCIA_PAGAR, H.COMPLEMENTO "
                                 "FROM KALVE_FIN.HISTORICO_OCORRENCIA H JOIN KALVE_FIN.TITULO_PAGAR T "
                                 "ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR WHERE T.CODIGO_EMPRESA_LOCAL = ? "
                                 "ORDER BY 1, 2, 3"));
        q.addBindValue(e);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            r << QStringLiteral("ocorrência título %1 tipo %2 %3")
                     .arg(n(q.value(0), kDeslocamentoTitulo), q.value(1).toString(), q.value(2).toString());
        q.finish();
        return r;
    }

    // Runs an action, and the text of what it threw ("" when nothing).
    template<typename F>
    QString falha(F &&f)
    {
        try {
            f();
        } catch (const EAbort &) {
            return QStringLiteral("EAbort");
        } catch (const Exception &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_P(ListaEmMassa, VincularDeUmaVezGravaOMesmoQueItemAItem)
{
    for (int similaridade : {0, 1}) {
        SCOPED_TRACE(similaridade);
        for (int e : {1, 2})
            cenarioVinculo(e);
        parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), similaridade);
        busca(1);
        vinculaItemAItem(1);
        busca(2);
        mensagens.responde(Resposta::Sim);
        EXPECT_TRUE(lista->btnVincularClick());
        EXPECT_EQ(mensagens.textos().last(), U("Títulos Vinculados com Sucesso!"));
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_FALSE(q().UpdatesPending());

        const QStringList referencia = armazenado(1);
        EXPECT_EQ(armazenado(2), referencia);
        // the rule itself, on the reference: earliest current due date, undated titles last, a
        // settled title never, a title that another item took still a candidate
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 1 título 9002 atualizado 0 ocorrência - - -"))) << referencia.join('\n').toStdString();
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 2 título 9002 atualizado 0 ocorrência - - -")));
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 3 título 9005 atualizado 0 ocorrência - - -")));
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 4 título - atualizado 0 ocorrência - - -")));
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 6 título 9006 atualizado 0 ocorrência - - -")));
        EXPECT_TRUE(referencia.contains(QStringLiteral("item 7 título 9009 atualizado 0 ocorrência - - -")));

        // the next round starts clean
        for (const char *tabela : {"ITEM_PAGAMENTO_ELETRONICO", "TITULO_PAGAR_MODALIDADE", "IMPORTACAO_DDA_ITEM", "IMPORTACAO_DDA",
                                   "HISTORICO_OCORRENCIA"})
            executa(QStringLiteral("DELETE FROM KALVE_FIN.%1").arg(QLatin1String(tabela)));
        executa(QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 9001 AND 9200"));
        mensagens.mostradas.clear();
    }
}

// More suppliers and more distinct values than one title statement takes: each item still finds
// the title of its own group, not the earlier one of the next supplier with the same value.
TEST_P(ListaEmMassa, VincularMuitosGruposEValoresEmVariasLeituras)
{
    const int n = 600;
    cabecalho(811, 1, 237, dia(0));
    conn().StartTransaction();
    for (int k = 0; k < n; ++k) {
        executa(QStringLiteral("INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, TIPO_PESSOA) "
                               "VALUES (?, ?, ?, 'J')"),
                {5000 + k, QStringLiteral("GRUPO %1").arg(k), server::cnpjComDigitos(30000000 + k, 1)});
        const QString valor = QStringLiteral("%1.25").arg(100 + k);
        titulo(20000 + k, valor, 1, 5000 + k, dia(5), dia(9));
        titulo(30000 + k, valor, 1, 5000 + (k + 1) % n, dia(5), dia(7));
        ItemDDA i;
        i.id = 1 + k;
        i.importacao = 811;
        i.valorDoc = valor;
        i.vencimento = dia(5);
        i.fornecedor = QVariant();
        i.cnpj = server::cnpjComDigitos(30000000 + k, 2);   // a branch of the group
        ListaDDABase::item(i);
    }
    conn().Commit();
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca(1);
    mensagens.responde(Resposta::Sim);
    lista->btnVincularClick();
    QStringList errados;
    for (int k = 0; k < n; ++k)
        if (estado(1 + k).titulo.toLongLong() != 20000 + k)
            errados << QStringLiteral("%1 -> %2").arg(1 + k).arg(estado(1 + k).titulo.toString());
    EXPECT_TRUE(errados.isEmpty()) << errados.join(QStringLiteral(", ")).toStdString();
}

// An item whose hand-over cannot be undone fails as it always did: the items before it stay
// linked, the error reaches the caller, nothing after it is linked.
TEST_P(ListaEmMassa, VincularComUmItemQueFalhaParaNeleComoItemAItem)
{
    for (int e : {1, 2}) {
        cenarioVinculo(e);
        tituloEmRemessa(e, 11, QStringLiteral("333.00"), dia(4));
        novoItem(e, 9, QStringLiteral("333.00"), dia(4));
        novoItem(e, 10, QStringLiteral("1500.00"), dia(5));
    }
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca(1);
    QString erroReferencia = falha([&] { vinculaItemAItem(1); });
    busca(2);
    mensagens.responde(Resposta::Sim);
    const QString erroLote = falha([&] { lista->btnVincularClick(); });
    ASSERT_TRUE(erroReferencia.contains(QStringLiteral("KALVE-20003"))) << erroReferencia.toStdString();
    EXPECT_EQ(erroLote, erroReferencia.replace(QString::number(tit(1, 11)), QString::number(tit(2, 11))));
    EXPECT_EQ(armazenado(2), armazenado(1));
    EXPECT_EQ(estado(item(2, 1)).titulo.toLongLong(), tit(2, 2));
    EXPECT_TRUE(estado(item(2, 9)).titulo.isNull());
    EXPECT_TRUE(estado(item(2, 10)).titulo.isNull());
    EXPECT_FALSE(conn().InTransaction());
}

// Confirming: occurrences of discount and surcharge, an item without a difference, a title linked
// twice, then unconfirming; a failing occurrence stops where it always did.
TEST_P(ListaEmMassa, ConfirmarDeUmaVezGravaOMesmoQueItemAItem)
{
    struct Caso {
        const char *nome;
        bool ocorrenciaInvalida;
    };
    for (const Caso &c : {Caso{"todos", false}, Caso{"ocorrência que falha", true}}) {
        SCOPED_TRACE(c.nome);
        for (int e : {1, 2}) {
            cabecalho(810 + e, e, 237, dia(0));
            novoTitulo(e, 1, QStringLiteral("1000.00"), 900, dia(5));
            novoTitulo(e, 2, QStringLiteral("1000.00"), 900, dia(6));
            novoTitulo(e, 3, QStringLiteral("1000.00"), 901, dia(7));
            novoItem(e, 1, QStringLiteral("1020.00"), dia(5), tit(e, 1));   // surcharge 20
            novoItem(e, 2, QStringLiteral("1000.00"), dia(6), tit(e, 2));   // no difference
            novoItem(e, 3, QStringLiteral("1000.00"), dia(6), tit(e, 2));   // the same title again
            novoItem(e, 4, QStringLiteral("980.00"), dia(7), tit(e, 3));    // discount 20
            novoItem(e, 5, QStringLiteral("10.00"));                         // pending: left alone
        }
        if (c.ocorrenciaInvalida)
            executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET OCORRENCIA_DESCONTO = 999"));
        parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);

        busca(1);
        const QString erroReferencia = falha([&] { marcaItemAItem(1); });
        const auto mensagensReferencia = mensagens.textos();
        mensagens.mostradas.clear();
        busca(2);
        int confirmados = -1;
        // the second boleto on one title is asked about first, and confirmed too on Yes
        mensagens.responde(Resposta::Sim);
        const QString erroLote = falha([&] { confirmados = lista->confirmaVinculados(false); });
        EXPECT_EQ(erroLote, erroReferencia);
        ASSERT_FALSE(mensagens.mostradas.empty());
        EXPECT_EQ(mensagens.mostradas.front().botoes, Botoes::SimNaoPadraoNao);
        EXPECT_TRUE(mensagens.textos().front().contains(
            U("Nosso Número NN1, título %1: outro boleto já está confirmado para o título (Nosso Número NN1)").arg(tit(2, 2))))
            << mensagens.textos().front().toStdString();
        EXPECT_EQ(mensagens.textos().mid(1), QStringList(mensagensReferencia).replaceInStrings(QString::number(tit(1, 3)),
                                                                                                QString::number(tit(2, 3))));
        EXPECT_EQ(armazenado(2), armazenado(1));
        EXPECT_FALSE(conn().InTransaction());
        if (!c.ocorrenciaInvalida) {
            EXPECT_EQ(confirmados, 4);
            const QStringList r = armazenado(1);
            EXPECT_TRUE(r.contains(QStringLiteral("ocorrência título 9001 tipo 2 20"))) << r.join('\n').toStdString();
            EXPECT_TRUE(r.contains(QStringLiteral("ocorrência título 9003 tipo 1 20")));
            EXPECT_EQ(r.filter(QStringLiteral("modalidade")).size(), 3) << r.join('\n').toStdString();
            // the list shows the hand-over at once
            vaiPara(item(2, 1));
            EXPECT_FALSE(campo("MODALIDADE_PAGAMENTO_TIT").AsString().isEmpty());
            EXPECT_EQ(campo("ATUALIZADO").AsInteger(), 1);

            // and unconfirming undoes both, the same way
            busca(1);
            marcaItemAItem(0);
            busca(2);
            EXPECT_EQ(lista->confirmaVinculados(true), 4);
            EXPECT_EQ(armazenado(2), armazenado(1));
            EXPECT_TRUE(armazenado(2).filter(QStringLiteral("modalidade")).isEmpty());
            EXPECT_TRUE(armazenado(2).filter(QStringLiteral("ocorrência título")).isEmpty());
        } else {
            EXPECT_EQ(erroLote, QStringLiteral("EAbort"));
            ASSERT_EQ(mensagens.textos().size(), 2);
            EXPECT_TRUE(mensagens.textos().back().startsWith(U("Falha ao processar a Ocorrência para o Título (Chave: 9103)")));
            EXPECT_EQ(estado(item(2, 1)).atualizado, 1);
            EXPECT_EQ(estado(item(2, 4)).atualizado, 0);
        }
        for (const char *tabela : {"TITULO_PAGAR_MODALIDADE", "IMPORTACAO_DDA_ITEM", "IMPORTACAO_DDA", "HISTORICO_OCORRENCIA"})
            executa(QStringLiteral("DELETE FROM KALVE_FIN.%1").arg(QLatin1String(tabela)));
        executa(QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 9001 AND 9200"));
        executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET OCORRENCIA_DESCONTO = 1"));
        mensagens.mostradas.clear();
    }
}

KALVE_NOS_DOIS_BANCOS(ListaEmMassa);

} // namespace
} // namespace kalve::test
