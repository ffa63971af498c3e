// What the three importers share: the file's structure, the refusals, the duplicate file, the
// company checks, the transaction, the progress and the linking to payable titles.
#include "ImportaApoio.h"

#include "shared/RotinasServidor.h"

namespace kalve::test::importacao {
namespace {

// The layouts the shared tests loop over. A new layout has to be added here and to the switch
// below.
const LeiauteRetorno Todos[] = {LeiauteRetorno::BradescoCNAB500, LeiauteRetorno::BradescoCNAB240,
                                LeiauteRetorno::SantanderCNAB240};

// There is no default label, so compilers that check switches over enums can point out a layout
// without a name.
std::string nome(LeiauteRetorno l)
{
    switch (l) {
    case LeiauteRetorno::BradescoCNAB500: return "Bradesco CNAB 500";
    case LeiauteRetorno::BradescoCNAB240: return "Bradesco CNAB 240";
    case LeiauteRetorno::SantanderCNAB240: return "Santander CNAB 240";
    }
    return {};
}

// The whole text for a file whose lines do not fit the layout; for a NUL character the tests
// expect it with the line number added.
const QString Estrutura = QStringLiteral("Estrutura do arquivo inválida!");
// The messages are compared for equality, so the blank at the end of some of them counts.
const QString NaoRetorno = QStringLiteral(
    "Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! ");
// When work on the earlier import would be lost, a line break and a further sentence follow this
// text.
const QString Sobrepor = QStringLiteral("Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? ");
const QString CnpjDesconhecido = QStringLiteral(
    "O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no Sistema! Por favor, verifique! ");
const QString OutraEmpresa = QStringLiteral("A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! ");
const QString Concluida = QStringLiteral("Importação do Arquivo Concluída.");

class ImportaComum : public ImportaTeste {
protected:
    // Runs an import that must stop with a message of its own and change nothing.
    void recusa(LeiauteRetorno l, const QString &p, TipoMensagem tipo, const QString &texto, qint64 empresa = 1)
    {
        const std::string antes = estado();
        // The check works on the messages of this one import. Answers to questions are not set
        // here: a caller that expects the question about overwriting must queue the answer first.
        m_msgs.mostradas.clear();
        EXPECT_THROW(importa(l, p, empresa), EAbort);
        EXPECT_EQ(estado(), antes);
        // Calling back() on an empty vector is undefined, so this has to stop the helper. The last
        // message is the one compared because the question about overwriting may come before the
        // refusal.
        ASSERT_FALSE(m_msgs.mostradas.empty());
        EXPECT_EQ(m_msgs.mostradas.back().tipo, tipo);
        EXPECT_EQ(m_msgs.mostradas.back().texto, texto);
        EXPECT_FALSE(m_msgs.textos().contains(Concluida));
        EXPECT_FALSE(conn().InTransaction());
    }
};

// None of these files gets as far as being stored, so they can share one return number without
// meeting the duplicate question.
TEST_P(ImportaComum, LinhaDeOutroTamanhoRecusaOArquivo)
{
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        const QStringList linhas = linhasRetorno(l, {}, {BoletoRetorno{}});
        // a file ending in two line ends has an empty last line
        recusa(l, arquivo(linhas + QStringList{QString()}), TipoMensagem::Erro, Estrutura);
        // One character less on the second line is enough; the check is for the exact length, not
        // for a minimum.
        QStringList curta = linhas;
        curta[1].chop(1);
        recusa(l, arquivo(curta), TipoMensagem::Erro, Estrutura);
        recusa(l, arquivo(QStringList{}), TipoMensagem::Erro, Estrutura);
        // lines of another layout
        const LeiauteRetorno outro = l == LeiauteRetorno::BradescoCNAB500 ? LeiauteRetorno::BradescoCNAB240
                                                                          : LeiauteRetorno::BradescoCNAB500;
        recusa(l, arquivo(linhasRetorno(outro, {}, {})), TipoMensagem::Erro, Estrutura);
    }
}

// The importer takes CRLF and LF, with or without a line end after the last line, and the stored
// copy is the same in the four cases.
TEST_P(ImportaComum, FinsDeLinhaAceitos)
{
    // Counted up across the layouts and cases, because a repeated return number could make a file
    // a duplicate and bring up a question that no answer is queued for.
    qint64 numero = 0;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        struct Caso {
            const char *fim;
            bool fimNoFinal;
        };
        for (const Caso &caso : {Caso{"\r\n", true}, Caso{"\n", true}, Caso{"\r\n", false}, Caso{"\n", false}}) {
            CabecalhoRetorno c;
            c.numeroRetorno = ++numero;
            const QStringList linhas = linhasRetorno(l, c, {BoletoRetorno{}});
            const auto r = importa(l, arquivo(linhas, QString::fromLatin1(caso.fim), caso.fimNoFinal));
            EXPECT_EQ(r.itensGravados, 1);
            // The copy in the database is brought to CRLF, with one after the last line as well,
            // whatever the file on disk had.
            EXPECT_EQ(arquivoGravado(r.idImportacao), linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
    }
}

// A file without boletos is still a valid import: the header and the copy of the file are stored,
// no items, and the closing message appears.
TEST_P(ImportaComum, SoCabecalhoGravaCabecalhoSemItens)
{
    qint64 numero = 0;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        const QStringList cabecalhoETrailer = linhasRetorno(l, c, {});
        // Both files are imported in the same round, so the second needs a number of its own.
        c.numeroRetorno = ++numero;
        // Only the file header is left, which shows that the importer does not insist on the batch
        // lines or the trailers.
        const QStringList umaLinha{linhasRetorno(l, c, {}).first()};
        for (const QStringList &linhas : {cabecalhoETrailer, umaLinha}) {
            m_msgs.mostradas.clear();
            const auto r = importa(l, arquivo(linhas));
            EXPECT_EQ(r.itensGravados, 0);
            EXPECT_TRUE(itens(r.idImportacao).empty());
            EXPECT_EQ(cabecalho(r.idImportacao).at("CODIGO_EMPRESA"), "1");
            EXPECT_EQ(arquivoGravado(r.idImportacao), linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            EXPECT_EQ(textos(), QStringList{Concluida});
        }
    }
}

TEST_P(ImportaComum, ArquivoQueNaoEDeRetorno)
{
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        // The marked field says the file is no return file, and letters are put in another header
        // field as well. If that field were read first, a different error would come up instead of
        // this warning.
        c.retorno = false;
        // checked before anything else of the header is read
        c.trechos = {{l == LeiauteRetorno::BradescoCNAB500 ? 74 : 158, QStringLiteral("XXXXX")}};
        recusa(l, arquivo(l, c, {BoletoRetorno{}}), TipoMensagem::Aviso, NaoRetorno);
    }
}

// Three refusals by company: a CNPJ that no company has, a blank CNPJ, and a known company other
// than the chosen one. The last part shows that 0 as the chosen company accepts the file's own.
TEST_P(ImportaComum, EmpresaDoArquivo)
{
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno desconhecida;
        desconhecida.cnpjEmpresa = QStringLiteral("11111111000111");
        recusa(l, arquivo(l, desconhecida, {BoletoRetorno{}}), TipoMensagem::Aviso, CnpjDesconhecido);
        CabecalhoRetorno semCnpj;
        // Blanks over the whole CNPJ field, which is 15 characters from column 11 in CNAB 500 and
        // 14 from column 19 in CNAB 240. A blank CNPJ is refused like an unknown one.
        semCnpj.trechos = {l == LeiauteRetorno::BradescoCNAB500 ? std::pair{11, QString(15, QLatin1Char(' '))}
                                                                : std::pair{19, QString(14, QLatin1Char(' '))}};
        recusa(l, arquivo(l, semCnpj, {BoletoRetorno{}}), TipoMensagem::Aviso, CnpjDesconhecido);
        // the file is company 1's
        recusa(l, arquivo(l, {}, {BoletoRetorno{}}), TipoMensagem::Aviso, OutraEmpresa, 2);
    }
    // Company 2's CNPJ, chosen company "all": the file's company is stored.
    CabecalhoRetorno dois;
    dois.cnpjEmpresa = QStringLiteral("98765432000198");
    const auto r = importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, dois, {}), 0);
    EXPECT_EQ(cabecalho(r.idImportacao).at("CODIGO_EMPRESA"), "2");
}

// Walks one file through the answers to the overwrite question: No, Yes with a refusal afterwards,
// and Yes with a replacement. Then it changes one part of the header at a time to show what makes
// a file a different one.
TEST_P(ImportaComum, ArquivoJaImportado)
{
    qint64 numero = 0;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        BoletoRetorno b;
        const QString p = arquivo(l, c, {b});
        const auto primeira = importa(l, p);

        // No: nothing changes
        m_msgs.responde(Resposta::Nao);
        // With No the question is itself the last message, and the import ends in EAbort without a
        // further explanation.
        recusa(l, p, TipoMensagem::Confirmacao, Sobrepor);
        EXPECT_EQ(m_msgs.mostradas.back().botoes, Botoes::SimNao);

        // Yes, but the file is refused for the chosen company: the earlier import stays
        m_msgs.responde(Resposta::Sim);
        // The answer Yes alone must not remove anything: the company check comes after the
        // question and can still stop the import.
        recusa(l, p, TipoMensagem::Aviso, OutraEmpresa, 2);
        EXPECT_EQ(textos(), (QStringList{Sobrepor, OutraEmpresa}));
        EXPECT_EQ(itens(primeira.idImportacao).size(), 1u);

        // Yes: the earlier import is replaced by the new one
        const std::string antes = estado();
        // The header stays the same and only the supplier name changes, so the file is still the
        // duplicate, and the name tells which import the rows belong to.
        b.nome = QStringLiteral("SEGUNDA IMPORTACAO");
        gravaArquivo(p, linhasRetorno(l, c, {b}));
        m_msgs.mostradas.clear();
        m_msgs.responde(Resposta::Sim);
        const auto segunda = importa(l, p);
        EXPECT_EQ(textos(), (QStringList{Sobrepor, Concluida}));
        // A replacement is a new import with a new id; the rows under the old id are gone, not
        // rewritten.
        EXPECT_NE(segunda.idImportacao, primeira.idImportacao);
        EXPECT_TRUE(itens(primeira.idImportacao).empty());
        const std::vector<Linha> novos = itens(segunda.idImportacao);
        ASSERT_EQ(novos.size(), 1u);
        EXPECT_EQ(novos[0].at("NOME_FORNECEDOR"), "SEGUNDA IMPORTACAO");
        // This also shows that estado() notices a changed import, on which the tests that expect
        // an unchanged state depend.
        EXPECT_NE(estado(), antes);

        // Another return number, or another date, is another file
        for (const auto &[numeroRetorno, data] : {std::pair{c.numeroRetorno + 100, c.dataArquivo},
                                                   std::pair{c.numeroRetorno, c.dataArquivo.addDays(1)}}) {
            CabecalhoRetorno outro = c;
            outro.numeroRetorno = numeroRetorno;
            outro.dataArquivo = data;
            m_msgs.mostradas.clear();
            importa(l, arquivo(l, outro, {b}));
            EXPECT_EQ(textos(), QStringList{Concluida});
        }
    }
}

// The overwrite question says first what of the clerk's work on the earlier import goes with it:
// its confirmed boletos and the links its own search would not make again.
TEST_P(ImportaComum, SobreporDizQuantosConfirmadosEVinculosAMaoSeDesfazem)
{
    const LeiauteRetorno l = LeiauteRetorno::BradescoCNAB240;
    CabecalhoRetorno c;
    c.numeroRetorno = 900;
    QList<BoletoRetorno> boletos;
    // The first two boletos belong to one supplier and are the ones marked as confirmed below; the
    // third has a title of its own, which is later exchanged by hand.
    for (const char *cnpj : {"11222333000181", "11222333000181", "55666777000100"}) {
        BoletoRetorno b;
        b.cnpj = QString::fromLatin1(cnpj);
        b.valorDoc = 50000;
        boletos << b;
    }
    const QString p = arquivo(l, c, boletos);
    const auto primeira = importa(l, p);
    const std::vector<Linha> it = itens(primeira.idImportacao);
    ASSERT_EQ(it.size(), 3u);
    // The starting point for the later steps: the import's own search linked title 104, so a link
    // to 105 can only count as made by hand.
    ASSERT_EQ(it[2].at("SEQUENCIAL_TITULO_PAGAR"), "104");
    const auto id = [&](int i) { return QString::fromStdString(it[size_t(i)].at("ID_IMPORTACAO_DDA_ITEM")); };
    // The answer is No each time, so the earlier import survives and the next step can alter it
    // and ask again. An empty text stands for the plain question.
    const auto pergunta = [&](const QString &desfeito) {
        m_msgs.responde(Resposta::Nao);
        recusa(l, p, TipoMensagem::Confirmacao, desfeito.isEmpty() ? Sobrepor : Sobrepor + QLatin1Char('\n') + desfeito);
    };
    pergunta({});
    // Sets the confirmed mark on two items. Their links stay as the search made them and are
    // therefore not counted as links made by hand.
    executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = 1 WHERE ID_IMPORTACAO_DDA_ITEM IN (%1, %2)")
                .arg(id(0), id(1)));
    pergunta(QString::fromUtf8("2 boletos confirmados serão desfeitos."));
    executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = 105 WHERE ID_IMPORTACAO_DDA_ITEM = %1")
                .arg(id(2)));
    pergunta(QString::fromUtf8("2 boletos confirmados e 1 vínculo feito à mão serão desfeitos."));
    // Takes back the confirmed marks but leaves the link to 105, so only the link remains to be
    // reported, now in the singular.
    executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = 0"));
    pergunta(QString::fromUtf8("1 vínculo feito à mão será desfeito."));
    // a link undone by hand is made again by the new import: nothing of it is lost
    executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL WHERE ID_IMPORTACAO_DDA_ITEM = %1")
                .arg(id(2)));
    pergunta({});
}

// Yes to overwrite, then a field that does not convert on the file's last boleto: the earlier
// import is still there, exactly as it was.
TEST_P(ImportaComum, SobreposicaoQueFalhaGuardaAImportacaoAnterior)
{
    qint64 numero = 500;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        // The import that has to survive, with two good boletos.
        const auto primeira = importa(l, arquivo(l, c, {BoletoRetorno{}, BoletoRetorno{}}));
        const std::string antes = estado();
        // Kept besides the state so that the old rows are also compared one by one, under their
        // old id.
        const std::vector<Linha> itensAntes = itens(primeira.idImportacao);

        BoletoRetorno ruim;
        // CNAB 500: the kind of registration; CNAB 240: the face value
        ruim.trechos = {l == LeiauteRetorno::BradescoCNAB500 ? std::pair{2, QStringLiteral("X")}
                                                             : std::pair{116, QString(15, QLatin1Char(' '))}};
        m_msgs.mostradas.clear();
        // The question has to be answered Yes, or the import would stop there and not reach the
        // field that fails.
        m_msgs.responde(Resposta::Sim);
        EXPECT_THROW(importa(l, arquivo(l, c, {BoletoRetorno{}, BoletoRetorno{}, ruim})), dda::ErroConversaoDDA);
        // Only the question was shown: no closing message, and none for the conversion error
        // either.
        EXPECT_EQ(textos(), QStringList{Sobrepor});
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(itens(primeira.idImportacao), itensAntes);
    }
}

// A header date the calendar does not have is stored empty; the same file again is still the same
// file, and with Yes it replaces the earlier one.
TEST_P(ImportaComum, DataInexistenteNoCabecalhoAindaEArquivoRepetido)
{
    qint64 numero = 600;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        // 31 February 2026, written as year, month, day in CNAB 500 and as day, month, year in
        // CNAB 240.
        c.trechos = {l == LeiauteRetorno::BradescoCNAB500 ? std::pair{79, QStringLiteral("20260231")}
                                                          : std::pair{144, QStringLiteral("31022026")}};
        const QString p = arquivo(l, c, {BoletoRetorno{}});
        const auto primeira = importa(l, p);
        EXPECT_EQ(cabecalho(primeira.idImportacao).at("DATA_ARQUIVO"), Nulo);

        m_msgs.responde(Resposta::Nao);
        // The date belongs to what identifies a file, and here it is empty on both sides. In SQL
        // NULL = NULL is not true, so a search comparing dates with a plain equals sign would miss
        // the earlier import and store the file twice.
        recusa(l, p, TipoMensagem::Confirmacao, Sobrepor);

        m_msgs.mostradas.clear();
        m_msgs.responde(Resposta::Sim);
        // The replacement must find the earlier import in spite of its empty date as well: the old
        // rows go and one new row remains.
        const auto segunda = importa(l, p);
        EXPECT_EQ(textos(), (QStringList{Sobrepor, Concluida}));
        EXPECT_TRUE(itens(primeira.idImportacao).empty());
        EXPECT_EQ(itens(segunda.idImportacao).size(), 1u);
    }
}

// A NUL byte anywhere (header, a boleto, the trailer, the file's first character) stores nothing
// and names its line; so does a device that never ends a line, without reading it whole.
TEST_P(ImportaComum, CaractereNuloOuDispositivoRecusadosAntesDeGravar)
{
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        const QStringList linhas = linhasRetorno(l, {}, {BoletoRetorno{}, BoletoRetorno{}});
        // A 0-based index into the line, unlike the 1-based columns of the replacement texts used
        // elsewhere.
        const int nomeFornecedor = l == LeiauteRetorno::BradescoCNAB500 ? 26 : 75;
        struct Caso {
            int linha;   // 0-based
            int posicao;
        };
        // The NUL replaces a character, so the lines keep their proper length and the length check
        // cannot be what refuses the file.
        for (const Caso caso : {Caso{1, nomeFornecedor}, Caso{0, 20}, Caso{int(linhas.size()) - 1, 30}, Caso{0, 0}}) {
            QStringList comNulo = linhas;
            comNulo[caso.linha][caso.posicao] = QChar(u'\0');
            // The message counts lines from 1, the case from 0.
            recusa(l, arquivo(comNulo), TipoMensagem::Erro,
                   QStringLiteral("Estrutura do arquivo inválida! Caractere nulo na linha %1.").arg(caso.linha + 1));
        }
    }
    // Reading this device gives NUL characters without end and no line break. The importer has to
    // stop at the first of them; one that first looked for the end of the line or of the file
    // would not come back.
    recusa(LeiauteRetorno::BradescoCNAB240, QStringLiteral("/dev/zero"), TipoMensagem::Erro,
           QStringLiteral("Estrutura do arquivo inválida! Caractere nulo na linha 1."));
}

// Amount fields hold 13 integer digits: the largest ones are stored exactly, also past what 64
// bits of millionths hold; a control character of the file shows escaped in a conversion message.
TEST_P(ImportaComum, ValoresDeTrezeDigitosEBytesDeControleNaMensagem)
{
    qint64 numero = 700;
    for (const LeiauteRetorno l : Todos) {
        SCOPED_TRACE(nome(l));
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        // CNAB 500's face value has 8 integer digits; its amount paid has 13
        const bool cnab500 = l == LeiauteRetorno::BradescoCNAB500;
        const char *coluna = cnab500 ? "VALOR_PAGAMENTO" : "VALOR_DOC";
        BoletoRetorno maximo, meio;
        (cnab500 ? maximo.valorPagamento : maximo.valorDoc) = 999999999999999;
        (cnab500 ? meio.valorPagamento : meio.valorDoc) = 922337203685478;
        const auto r = importa(l, arquivo(l, c, {maximo, meio}));
        const std::vector<Linha> gravados = itens(r.idImportacao);
        ASSERT_EQ(gravados.size(), 2u);
        // Parsed and written again with two decimals, so the comparison does not depend on how the
        // database spells the number.
        EXPECT_EQ(Decimal::parse(QString::fromStdString(gravados[0].at(coluna)))->toString(2), "9999999999999.99");
        EXPECT_EQ(Decimal::parse(QString::fromStdString(gravados[1].at(coluna)))->toString(2), "9223372036854.78");

        BoletoRetorno ruim;
        // The escape character and "[2J" form a terminal control sequence. They go into a numeric
        // field, so the conversion fails and quotes them in its message.
        ruim.trechos = {{l == LeiauteRetorno::BradescoCNAB500 ? 105 : 116, QStringLiteral("\x1b[2J")}};
        c.numeroRetorno = ++numero;
        // Caught by hand because the message itself is examined, which EXPECT_THROW would not
        // allow.
        try {
            importa(l, arquivo(l, c, {ruim}));
            ADD_FAILURE() << "importou";
        } catch (const dda::ErroConversaoDDA &e) {
            EXPECT_FALSE(e.mensagem().contains(QChar(0x1b))) << e.what();
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("\\x1B[2J"))) << e.what();
        }
    }
}

// An alphanumeric CNPJ keeps its letters in the supplier group: "12ABC345" is not the group of the
// digits-only root "12345013" that dropping the letters would give.
TEST_P(ImportaComum, RaizAlfanumericaNaoSeMisturaComADeDigitos)
{
    const QString fornecedor = QStringLiteral(
        "INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ) VALUES (?, ?, ?, ?)");
    // Without its letters and punctuation this CNPJ reads 123450135, whose first eight digits are
    // 12345013, the root of the next supplier. A search on digits only would put the two into one
    // group.
    executa(fornecedor, {30, QStringLiteral("ALFA NOVA"), QStringLiteral("12.ABC.345/01DE-35"), QVariant()});
    executa(fornecedor, {31, QStringLiteral("SO DIGITOS"), QStringLiteral("12.345.013/0001-00"), QVariant()});
    const QString titulo = QStringLiteral(
        "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, "
        "NUMERO_TITULO, VALOR, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO) VALUES (?, 1, 1, ?, ?, 321.00, ?, ?)");
    // Both titles have the same value, so a mixed group would offer two candidates to either
    // boleto.
    executa(titulo, {130, 30, QStringLiteral("T-130"), dia(DiaBase), dia(DiaBase.addDays(3))});
    executa(titulo, {131, 31, QStringLiteral("T-131"), dia(DiaBase), dia(DiaBase)});   // earlier: the wrong group's pick

    qint64 numero = 800;
    // Runs once with the usual threshold and once with 0, so that the reading in one pass is used
    // even for this small file. Both ways have to keep the two roots apart.
    for (const qint64 limite : {dda::RaizesParaLeituraUnica, qint64(0)}) {
        SCOPED_TRACE("leitura única a partir de " + std::to_string(limite));
        m_raizesParaLeituraUnica = limite;
        CabecalhoRetorno c;
        c.numeroRetorno = ++numero;
        BoletoRetorno alfa, digitos;
        alfa.cnpj = QStringLiteral("12ABC34501DE35");
        digitos.cnpj = QStringLiteral("12345013000100");
        alfa.valorDoc = digitos.valorDoc = 32100;
        const auto r = importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, c, {alfa, digitos}));
        const std::vector<Linha> gravados = itens(r.idImportacao);
        ASSERT_EQ(gravados.size(), 2u);
        EXPECT_EQ(gravados[0].at("CODIGO_FORNECEDOR"), "30");
        EXPECT_EQ(gravados[0].at("SEQUENCIAL_TITULO_PAGAR"), "130");
        EXPECT_EQ(gravados[1].at("CODIGO_FORNECEDOR"), "31");
        EXPECT_EQ(gravados[1].at("SEQUENCIAL_TITULO_PAGAR"), "131");
    }
}

// Changes one key at a time and tells from the messages whether the importer took the file for a
// known one: only the closing message means new, the question means duplicate.
TEST_P(ImportaComum, ChavesDoArquivoRepetidoPorLeiaute)
{
    // CNAB 500 keys: communication code, return number, date; CNAB 240: agreement, return number,
    // date, within the same bank.
    CabecalhoRetorno c;
    importa(LeiauteRetorno::BradescoCNAB500, arquivo(LeiauteRetorno::BradescoCNAB500, c, {}));
    CabecalhoRetorno outraComunicacao = c;
    outraComunicacao.codigoComunicacao = c.codigoComunicacao + 1;
    m_msgs.mostradas.clear();
    importa(LeiauteRetorno::BradescoCNAB500, arquivo(LeiauteRetorno::BradescoCNAB500, outraComunicacao, {}));
    EXPECT_EQ(textos(), QStringList{Concluida});

    importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, c, {}));
    CabecalhoRetorno outroConvenio = c;
    outroConvenio.convenio = QStringLiteral("OUTRO");
    CabecalhoRetorno convenioComBrancos = c;
    // Differs from the first CNAB 240 file only by blanks before the agreement.
    convenioComBrancos.convenio = QStringLiteral("   ") + c.convenio;
    m_msgs.mostradas.clear();
    importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, outroConvenio, {}));
    // the same keys at Santander are another bank's file
    importa(LeiauteRetorno::SantanderCNAB240, arquivo(LeiauteRetorno::SantanderCNAB240, c, {}));
    // Two closing messages and no question: neither the other agreement nor the other bank counted
    // as a repetition.
    EXPECT_EQ(textos(), (QStringList{Concluida, Concluida}));
    // the agreement compares trimmed
    recusa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, convenioComBrancos, {}),
           TipoMensagem::Confirmacao, Sobrepor);
}

// Checks which supplier and which title every boleto gets, for the three layouts, for a chosen
// company and for all companies, and for both ways of searching.
TEST_P(ImportaComum, VinculaAoTituloAbertoDoGrupoDoFornecedor)
{
    struct Caso {
        const char *cnpj;
        qint64 valor;
        QString vencimento;   // 8 characters in the layout's order, empty for DiaBase
        const char *fornecedor1, *titulo1;   // chosen company 1
        const char *fornecedor0, *titulo0;   // all companies
    };
    // Two boletos may share a title, as the first two do. The sixth has a known supplier but no
    // title of 123.45, so the supplier is stored and the title left empty; for the fifth, whose
    // CNPJ leads to no supplier, both stay empty. The expected title can depend on the company:
    // 101 when company 1 is chosen, 103 when the search covers all.
    const std::vector<Caso> casos{
        {"11222333000181", 50000, {}, "10", "101", "10", "103"},
        {"11222333000181", 50000, {}, "10", "101", "10", "103"},   // the same title again
        {"11222333000262", 77777, {}, "5", "105", "5", "105"},     // head office group through CGC_MATRIZ
        {"11222333000181", 50000, QStringLiteral("00000000"), "11", "107", "11", "107"},   // no due date
        {"99888777000166", 50000, {}, Nulo.c_str(), Nulo.c_str(), Nulo.c_str(), Nulo.c_str()},
        {"11222333000181", 12345, {}, "10", Nulo.c_str(), "10", Nulo.c_str()},
        {"55666777000100", 50000, {}, "20", "104", "20", "104"},
        {"66777888000111", 77777, {}, "5", "105", "5", "105"},     // the same title through the supplier's own root
    };
    qint64 numero = 0;
    // one search per root, and the one-pass reading of a large file: the same links
    for (const qint64 limite : {dda::RaizesParaLeituraUnica, qint64(0)})
    for (const LeiauteRetorno l : Todos) {
        for (const qint64 empresa : {1, 0}) {
            SCOPED_TRACE(nome(l) + " empresa " + std::to_string(empresa) + " leitura única a partir de " + std::to_string(limite));
            // Read by the imports that follow; at 0 even these eight boletos go through the
            // one-pass reading.
            m_raizesParaLeituraUnica = limite;
            QList<BoletoRetorno> boletos;
            for (const Caso &c : casos) {
                BoletoRetorno b;
                b.cnpj = QString::fromLatin1(c.cnpj);
                b.valorDoc = c.valor;
                if (!c.vencimento.isEmpty())
                    b.trechos = {{l == LeiauteRetorno::BradescoCNAB500 ? 166 : 108, c.vencimento}};
                boletos << b;
            }
            CabecalhoRetorno cab;
            // The loops make 2 x 3 x 2 = 12 imports of the same boletos, and a number of its own
            // keeps each from being a duplicate.
            cab.numeroRetorno = ++numero;
            const auto r = importa(l, arquivo(l, cab, boletos), empresa);
            const std::vector<Linha> it = itens(r.idImportacao);
            ASSERT_EQ(it.size(), casos.size());
            qint64 vinculados = 0;
            for (size_t i = 0; i < casos.size(); ++i) {
                const Caso &c = casos[i];
                // Company 0 means all companies and selects the second pair of expectations. As a
                // std::string the title is compared with Nulo by content further down, not by
                // pointer.
                const std::string titulo = empresa ? c.titulo1 : c.titulo0;
                confere(it[i], {{"CODIGO_FORNECEDOR", empresa ? c.fornecedor1 : c.fornecedor0},
                                {"SEQUENCIAL_TITULO_PAGAR", titulo}},
                        "caso " + std::to_string(i + 1));
                vinculados += titulo != Nulo;
            }
            // Six of the eight cases have a title; the reported count has to agree with the rows.
            EXPECT_EQ(r.itensVinculados, vinculados);
        }
    }
}

// The import joins a transaction that the caller has already opened, and ends it in both outcomes.
// The caller's own insert shares the fate of the import, and the marker rows make that visible.
TEST_P(ImportaComum, TransacaoJaAbertaEConfirmadaOuDesfeita)
{
    const QString marca = QStringLiteral("INSERT INTO KALVE_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (?, 'MARCA')");
    auto marcas = [&] {
        QSqlQuery q(conn().database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.INDICE"));
        q.next();
        const int n = q.value(0).toInt();
        // Releases the result before the next step, which may start or end a transaction on the
        // same connection.
        q.finish();
        return n;
    };
    // the caller's work is committed with the import
    conn().StartTransaction();
    executa(marca, {77});
    const auto r = importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, {}, {BoletoRetorno{}}));
    EXPECT_FALSE(conn().InTransaction());
    // A second session sees only committed data, so finding the item there proves the commit and
    // not just the end of the transaction on this connection.
    auto outra = outraSessao(conn(), QStringLiteral("kalve_teste_outra"));
    {
        QSqlQuery q(outra->database());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = %1")
                               .arg(r.idImportacao)));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
    outra.reset();
    EXPECT_EQ(marcas(), 1);

    // and rolled back with a failed import
    conn().StartTransaction();
    executa(marca, {78});
    BoletoRetorno ruim;
    ruim.trechos = {{116, QString(15, QLatin1Char(' '))}};
    CabecalhoRetorno c;
    // A number of its own, so that the conversion error is reached and not the question about a
    // file already imported.
    c.numeroRetorno = 2;
    const std::string antes = estado();
    EXPECT_THROW(importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, c, {ruim})),
                 dda::ErroConversaoDDA);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(estado(), antes);
    // Marker 78 went with the rollback, while 77 was committed earlier and stays.
    EXPECT_EQ(marcas(), 1);
}

// Collects the progress calls and checks each stage for itself: it starts at 0, rises strictly,
// keeps one total and ends exactly on it.
TEST_P(ImportaComum, ProgressoDaLeituraEDaGravacao)
{
    QList<BoletoRetorno> boletos;
    for (int i = 0; i < 1000; ++i)
        boletos << boletoSintetico(i, {});
    struct Passo {
        qint64 feito, total;
        QString etapa;
    };
    std::vector<Passo> passos;
    importa(LeiauteRetorno::BradescoCNAB240, arquivo(LeiauteRetorno::BradescoCNAB240, {}, boletos), 1,
            [&](qint64 feito, qint64 total, const QString &etapa) { passos.push_back({feito, total, etapa}); });
    ASSERT_FALSE(passos.empty());
    // 1000 + 333 + 4 = 1337 lines; the 4 are the headers and trailers of file and batch.
    const qint64 linhas = 1000 + 1000 / 3 + 4;   // with every third segment G's segment H
    // The stage of writing counts segments and not boletos: 1000 G and 333 H make 1333.
    const qint64 entradas = 1000 + 1000 / 3;
    std::map<QString, std::vector<Passo>> porEtapa;
    for (const Passo &p : passos)
        porEtapa[p.etapa].push_back(p);
    ASSERT_EQ(porEtapa.size(), 2u);
    for (const auto &[etapa, total] : {std::pair{QStringLiteral("Lendo arquivo"), linhas},
                                       std::pair{QStringLiteral("Gravando boletos"), entradas}}) {
        SCOPED_TRACE(s(etapa));
        const std::vector<Passo> &p = porEtapa[etapa];
        ASSERT_GE(p.size(), 2u);
        // The number of calls must stay near one per cent of progress and not grow with the lines,
        // or a large file would spend its time on the display.
        EXPECT_LE(p.size(), 105u);
        EXPECT_EQ(p.front().feito, 0);
        EXPECT_EQ(p.back().feito, total);
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].total, total);
            // The first step has no predecessor to be compared with.
            if (i) {
                EXPECT_GT(p[i].feito, p[i - 1].feito);
            }
        }
    }
    // reading comes first
    EXPECT_EQ(passos.front().etapa, QStringLiteral("Lendo arquivo"));
    EXPECT_EQ(passos.back().etapa, QStringLiteral("Gravando boletos"));
}

// Records, when the closing message shows, what another session sees of the import.
class MensagensQueConferem : public MensagensRoteirizadas {
public:
    // May stay empty; then the class behaves like its base.
    std::function<void()> aoInformar;

    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override
    {
        // Runs before the base class records the message, so the check sees the database as it is
        // at the moment the user would read the text.
        if (tipo == TipoMensagem::Informacao && aoInformar)
            aoInformar();
        return MensagensRoteirizadas::mostra(tipo, texto, botoes);
    }
};

// When the user reads that the import is complete, it must already be committed, the copy of the
// file included.
TEST_P(ImportaComum, MensagemFinalSoComTudoConfirmado)
{
    MensagensQueConferem msgs;
    // Both starting values fail the checks at the end, so the test cannot pass if the callback did
    // not run.
    bool emTransacao = true;
    int comArquivo = -1;
    msgs.aoInformar = [&] {
        emTransacao = conn().InTransaction();
        // A session of its own, because the importing connection would see its own rows even
        // before a commit.
        auto outra = outraSessao(conn(), QStringLiteral("kalve_teste_mensagem"));
        QSqlQuery q(outra->database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA WHERE ARQUIVO IS NOT NULL"));
        q.next();
        comArquivo = q.value(0).toInt();
    };
    // The context is built by hand since the importer has to talk to this test's message object.
    // The last, empty member leaves out the progress callback.
    const dda::ContextoImportacaoDDA ctx{arquivo(LeiauteRetorno::BradescoCNAB240, {}, {BoletoRetorno{}}), 1, conn(), msgs, {}};
    dda::ImportaBradescoCNAB240(ctx);
    EXPECT_EQ(msgs.textos(), QStringList{Concluida});
    EXPECT_FALSE(emTransacao);
    EXPECT_EQ(comArquivo, 1);
}

// Without this instantiation the tests of the fixture would not run.
KALVE_NOS_DOIS_BANCOS(ImportaComum);

// ---------------------------------------------------------------- over the demo ERP

class ImportaDemo : public ImportaTeste {
protected:
    // Asks the common fixture for the demo data, which the comparison below needs as a large and
    // varied set of titles.
    bool comDemo() const override { return true; }
};

// The caches of the import give, item by item, what the plain search gives.
TEST_P(ImportaDemo, VinculosIguaisAosDaBuscaItemAItem)
{
    // One model per title in the demo data: the supplier's CNPJ, the value in cents and the
    // original due date. The boletos of the file are made from these.
    QList<ModeloBoleto> modelos;
    {
        db::Query q(conn());
        q.SQL = QStringList{
            QStringLiteral("SELECT SO_NUMERO(F.CGC) CNPJ, T.VALOR, T.DATA_VENCIMENTO_ORIGINAL"),
            QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
            QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")};
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 centavos = q.Fields(1).AsDecimal().centavos();
            modelos << ModeloBoleto{q.Fields(0).AsString(), centavos, q.Fields(2).AsDate()};
            // The size is tested after the title's own model was added, so at 7, 14, 21 and so on
            // one more follows with the value a cent higher.
            if (modelos.size() % 7 == 0)   // now and then a boleto that matches no title
                modelos << ModeloBoleto{q.Fields(0).AsString(), centavos + 1, q.Fields(2).AsDate()};
        }
    }
    // Guards against demo data that is missing or too small, with which the comparisons would
    // prove little.
    ASSERT_GT(modelos.size(), 200);
    const QString p = caminho(QStringLiteral("demo.ret"));
    CabecalhoRetorno c;
    c.cnpjEmpresa = QStringLiteral("12345678000195");   // what Demo.cpp gives company 1 is checked below
    {
        db::Query q(conn());
        q.SQL = QStringList{QStringLiteral("SELECT SO_NUMERO(CGC) FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")};
        q.Open();
        // Takes the place of the literal above, so the file carries the CNPJ that company 1 really
        // has in this database.
        c.cnpjEmpresa = q.Fields(0).AsString();
    }
    qint64 numero = 0;
    for (const qint64 limite : {dda::RaizesParaLeituraUnica, qint64(0)})
    for (const qint64 empresa : {0, 1}) {
        SCOPED_TRACE(std::to_string(empresa) + " leitura única a partir de " + std::to_string(limite));
        m_raizesParaLeituraUnica = limite;
        c.numeroRetorno = ++numero;
        // Boletos are made one at a time as the file is written. Twice as many boletos as models
        // means that every model is used twice.
        geraRetorno(p, LeiauteRetorno::BradescoCNAB240, c, modelos.size() * 2,
                    [&](qint64 i) { return boletoSintetico(i, modelos); });
        const auto r = importa(LeiauteRetorno::BradescoCNAB240, p, empresa);
        EXPECT_EQ(r.itensGravados, modelos.size() * 2);
        EXPECT_GT(r.itensVinculados, 0);
        std::map<std::string, int> porTitulo;
        // one transaction for the many small writes of the lists (each would be a commit otherwise)
        conn().StartTransaction();
        for (const Linha &it : itens(r.idImportacao)) {
            // The first eight characters of the CNPJ are its root, which is what defines the group
            // of suppliers.
            const std::vector<qint64> grupo = dda::FornecedoresDaRaiz(conn(), QString::fromStdString(it.at("CNPJ_FORNECEDOR")).left(8));
            // The search reads the suppliers from list 0. Without emptying it, those of the
            // previous item would still take part and could supply a wrong title.
            LimpaClausulaIn(conn(), 0);
            for (qint64 f : grupo)
                InsereClausulaIn(conn(), 0, int(f));
            // The text for an empty column does not parse and gives an invalid QDate, which stands
            // for a boleto without a due date.
            const QDate vencimento = QDate::fromString(QString::fromStdString(it.at("DATA_VENCIMENTO")), Qt::ISODate);
            const auto titulo = dda::BuscaTituloDDA(conn(), 0, empresa,
                                                    *Decimal::parse(QString::fromStdString(it.at("VALOR_DOC"))), vencimento);
            const std::string esperadoTitulo = titulo ? std::to_string(titulo->sequencial) : Nulo;
            // With a title, the supplier is the title's own. Without one it is the first of the
            // group, and with an empty group there is none.
            const std::string esperadoFornecedor = titulo         ? std::to_string(titulo->fornecedor)
                                                   : grupo.empty() ? Nulo
                                                                   : std::to_string(grupo.front());
            EXPECT_EQ(it.at("SEQUENCIAL_TITULO_PAGAR"), esperadoTitulo) << it.at("ID_IMPORTACAO_DDA_ITEM");
            EXPECT_EQ(it.at("CODIGO_FORNECEDOR"), esperadoFornecedor) << it.at("ID_IMPORTACAO_DDA_ITEM");
            if (titulo)
                ++porTitulo[esperadoTitulo];
        }
        // The lists were only working data for this comparison, so they are thrown away; the
        // import itself was committed before.
        conn().Rollback();
        // every title is matched by two boletos (the file goes twice over the models)
        EXPECT_FALSE(porTitulo.empty());
        // At least two and not exactly two, because different models can lead to the same title.
        for (const auto &[titulo, vezes] : porTitulo)
            EXPECT_GE(vezes, 2) << titulo;
    }
}

// Runs the comparison for the demo fixture, which needs its own instantiation.
KALVE_NOS_DOIS_BANCOS(ImportaDemo);

} // namespace
} // namespace kalve::test::importacao
