<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Banco</name>
    <message>
        <location filename="../src/db/Erros.h" line="48"/>
        <source>O banco de dados está ocupado com outra operação (outra estação ou uma importação em andamento). Tente novamente em instantes.</source>
        <translation>The database is busy with another operation (another workstation or an import in progress). Try again in a moment.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="60"/>
        <source>O registro foi alterado ou excluído por outro usuário. Os dados não foram gravados.</source>
        <translation>The record was changed or deleted by another user. The data was not saved.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="76"/>
        <source>A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, o sistema se conecta de novo.</source>
        <translation>The connection to the server was lost. The operation was not done; when you repeat it, the system connects again.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="84"/>
        <source>A conexão com o servidor foi perdida e ainda não pôde ser refeita. A operação não foi feita; o sistema tenta conectar de novo na próxima ação.</source>
        <translation>The connection to the server was lost and could not be restored yet. The operation was not done; the system tries to connect again on the next action.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="92"/>
        <source>Não foi possível conectar ao servidor do banco de dados. Verifique se ele está no ar e tente novamente.</source>
        <translation>Could not connect to the database server. Check that it is running and try again.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="112"/>
        <source>O servidor do banco de dados recusou a operação.</source>
        <translation>The database server refused the operation.</translation>
    </message>
</context>
<context>
    <name>CodigoBarras</name>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="26"/>
        <source>&apos;%1&apos; não é um dígito válido</source>
        <translation>&apos;%1&apos; is not a valid digit</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="272"/>
        <source>&apos;%1&apos; tem mais de 7 dígitos</source>
        <translation>&apos;%1&apos; has more than 7 digits</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="287"/>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Bar Code!</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="303"/>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The Check Digit does not match!</translation>
    </message>
</context>
<context>
    <name>Conversao</name>
    <message>
        <location filename="../src/db/Campo.cpp" line="86"/>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; is not a valid numeric value.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="88"/>
        <source>&apos;%1&apos; não é um valor inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="90"/>
        <location filename="../src/framework/EditData.cpp" line="244"/>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="92"/>
        <source>&apos;%1&apos; não é uma data e hora válida.</source>
        <translation>&apos;%1&apos; is not a valid date and time.</translation>
    </message>
    <message>
        <location filename="../src/db/InsercaoEmLote.cpp" line="101"/>
        <location filename="../src/db/Query.cpp" line="240"/>
        <source>O valor do parâmetro &apos;%1&apos; contém um caractere nulo (código 0), que o banco de dados não aceita.</source>
        <translation>The value of parameter &apos;%1&apos; contains a null character (code 0), which the database does not accept.</translation>
    </message>
</context>
<context>
    <name>Decimal</name>
    <message>
        <location filename="../src/db/Decimal.cpp" line="15"/>
        <source>Valor fora do intervalo permitido.</source>
        <translation>Value outside the allowed range.</translation>
    </message>
</context>
<context>
    <name>ExportaGridExcel</name>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="31"/>
        <source>Não foi possível criar a planilha &quot;%1&quot;.</source>
        <translation>Could not create the spreadsheet &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="58"/>
        <source>Não foi possível gravar a célula da linha %1, coluna %2 da planilha: %3</source>
        <translation>Could not write the cell at row %1, column %2 of the spreadsheet: %3</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="175"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="184"/>
        <source>Não foi possível substituir o arquivo &quot;%1&quot;.</source>
        <translation>Could not replace the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="189"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>Could not write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="201"/>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="210"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>File already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="215"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="217"/>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export completed.</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <location filename="../src/framework/grade/Grade.cpp" line="677"/>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>ImportacaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="27"/>
        <source>Estrutura do arquivo inválida!</source>
        <translation>Invalid file structure!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="28"/>
        <source>Estrutura do arquivo inválida! Segmento H sem segmento G antes dele (linha %1).</source>
        <translation>Invalid file structure! Segment H without a segment G before it (line %1).</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="31"/>
        <source>Estrutura do arquivo inválida! Caractere nulo na linha %1.</source>
        <translation>Invalid file structure! Null character at line %1.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="32"/>
        <source>Estrutura do arquivo inválida! O arquivo passa de %1 MB, mais do que um arquivo de retorno tem.</source>
        <translation>Invalid file structure! The file is larger than %1 MB, more than a return file has.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="34"/>
        <source>Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! </source>
        <translation>Attention! The file cannot be imported because it is not a Return file! Please check! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="37"/>
        <source>Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? </source>
        <translation>Attention! This File has already been imported! Do you want to overwrite the information? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="40"/>
        <source>1 boleto confirmado</source>
        <translation>1 confirmed boleto</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="41"/>
        <source>%1 boletos confirmados</source>
        <translation>%1 confirmed boletos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="42"/>
        <source>1 vínculo feito à mão</source>
        <translation>1 link made by hand</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="43"/>
        <source>%1 vínculos feitos à mão</source>
        <translation>%1 links made by hand</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="44"/>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="45"/>
        <source> serão desfeitos.</source>
        <translation> will be undone.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="46"/>
        <source> será desfeito.</source>
        <translation> will be undone.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="47"/>
        <source>O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no Sistema! Por favor, verifique! </source>
        <translation>The company CNPJ of the selected file does not belong to any company registered in the System! Please check! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="50"/>
        <source>A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! </source>
        <translation>The company of the selected file is not the one selected on the screen! Please check! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="53"/>
        <source>Boleto não configurado, Banco: %1! Por favor, verifique! </source>
        <translation>Boleto not configured, Bank: %1! Please check! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="54"/>
        <source>Boleto mal configurado, Banco: %1, Campo: %2 (posição %3, tamanho %4)! O campo deve ficar entre as posições 1 e %5 do código de barras. Por favor, verifique! </source>
        <translation>Boleto badly configured, Bank: %1, Field: %2 (position %3, length %4)! The field must lie between positions 1 and %5 of the bar code. Please check! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="57"/>
        <source>em branco</source>
        <translation>blank</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="298"/>
        <source>Erro de conversão na linha %1, posições %2 a %3 (%4): &quot;%5&quot; não é %6.</source>
        <translation>Conversion error at line %1, positions %2 to %3 (%4): &quot;%5&quot; is not %6.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="332"/>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1231"/>
        <source>Erro de conversão na linha %1: o valor de pagamento do código de barras não pode ser lido sem a configuração do boleto do banco %2.</source>
        <translation>Conversion error at line %1: the payment amount of the bar code cannot be read without the boleto configuration of bank %2.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="58"/>
        <source>Importação do Arquivo Concluída.</source>
        <translation>File Import Completed.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="59"/>
        <source>Lendo arquivo</source>
        <translation>Reading file</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="60"/>
        <source>Gravando boletos</source>
        <translation>Saving boletos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="270"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1256"/>
        <source>um número válido</source>
        <translation>a valid number</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="283"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1170"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1246"/>
        <source>um valor válido</source>
        <translation>a valid amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="291"/>
        <source>uma data válida</source>
        <translation>a valid date</translation>
    </message>
</context>
<context>
    <name>KalveServer</name>
    <message>
        <location filename="../server/KalveServer.cpp" line="63"/>
        <source>Informe a pasta de dados do banco SQLite: sqlite:PASTA.</source>
        <translation>Give the data folder of the SQLite database: sqlite:FOLDER.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="102"/>
        <source>Texto de conexão do PostgreSQL inválido: %1</source>
        <translation>Invalid PostgreSQL connection text: %1</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="141"/>
        <source>o %1º parâmetro não tem a forma chave=valor.</source>
        <translation>parameter %1 is not of the form key=value.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="143"/>
        <source>o %1º parâmetro não é um parâmetro de conexão conhecido.</source>
        <translation>parameter %1 is not a known connection parameter.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="156"/>
        <source>o valor do %1º parâmetro abre aspas que não fecha.</source>
        <translation>the value of parameter %1 opens a quote it does not close.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="189"/>
        <source>o valor do %1º parâmetro contém &apos;;&apos;, que não é aceito.</source>
        <translation>the value of parameter %1 contains &apos;;&apos;, which is not accepted.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="262"/>
        <source>O usuário %1 não pode criar os esquemas do sistema no banco de dados %2: falta-lhe o privilégio CREATE nesse banco. Peça a quem administra o PostgreSQL que o conceda (GRANT CREATE ON DATABASE %2 TO %1) ou que crie os esquemas com um superusuário ou com o dono do banco. Nada foi criado.</source>
        <translation>User %1 cannot create the system&apos;s schemas in database %2: it lacks the CREATE privilege on that database. Ask whoever administers PostgreSQL to grant it (GRANT CREATE ON DATABASE %2 TO %1) or to create the schemas as a superuser or as the database&apos;s owner. Nothing was created.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="268"/>
        <source>O usuário %1 não tem permissão para criar os objetos do sistema no banco de dados %2. Crie-os com um superusuário ou com o dono do banco. Nada foi criado.</source>
        <translation>User %1 may not create the system&apos;s objects in database %2. Create them as a superuser or as the database&apos;s owner. Nothing was created.</translation>
    </message>
</context>
<context>
    <name>MensagensQt</name>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="41"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="45"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="49"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="53"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/plugin/KalveDDA.cpp" line="121"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>Relatorio</name>
    <message>
        <location filename="../src/shared/relatorio/Relatorio.cpp" line="17"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="90"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="91"/>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="92"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="93"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="59"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="68"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="72"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="76"/>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="16"/>
        <source>Código Barra</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="17"/>
        <source>Linha Digitável</source>
        <translation>Digitable Line</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="62"/>
        <source>Nome do Campo</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="114"/>
        <source>O campo não cabe na Linha Digitável! Posição e Tamanho devem ser ao menos 1, e Posição + Tamanho - 1 no máximo %1.</source>
        <translation>The field does not fit in the Digitable Line! Position and Length must be at least 1, and Position + Length - 1 at most %1.</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="117"/>
        <source>O campo não cabe no Código de Barras! Posição e Tamanho devem ser ao menos 1, e Posição + Tamanho - 1 no máximo %1.</source>
        <translation>The field does not fit in the Bar Code! Position and Length must be at least 1, and Position + Length - 1 at most %1.</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="149"/>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Electronic Payment Details</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="151"/>
        <location filename="../cli/Comandos.cpp" line="990"/>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="152"/>
        <location filename="../cli/Comandos.cpp" line="992"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="153"/>
        <location filename="../cli/Comandos.cpp" line="995"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="154"/>
        <location filename="../cli/Comandos.cpp" line="993"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="155"/>
        <location filename="../cli/Comandos.cpp" line="994"/>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="160"/>
        <source>Pesquisa Proprietário</source>
        <translation>Owner Search</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="161"/>
        <source> Tipo </source>
        <translation> Type </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="193"/>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid Field Name!</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="159"/>
        <source>em branco</source>
        <translation>blank</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="162"/>
        <source>Cópia não efetuada! Linha do Banco Origem: Ordem %1, Campo %2, Posição %3, Tamanho %4. %5</source>
        <translation>Copy not done! Source Bank line: Order %1, Field %2, Position %3, Length %4. %5</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="235"/>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>Copying to the same bank is not allowed!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="241"/>
        <source>Banco Destino não cadastrado!</source>
        <translation>Destination Bank not registered!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="248"/>
        <source>Marque ao menos um Tipo Origem!</source>
        <translation>Check at least one Source Type!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="253"/>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no settings for Bar Code! Do you want to continue anyway?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="260"/>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no settings for Digitable Line! Do you want to continue anyway?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="267"/>
        <source>O Banco Origem não possui configurações a copiar!</source>
        <translation>The Source Bank has no settings to copy!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="280"/>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>The Destination Bank already has settings! Do you want to overwrite them?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="286"/>
        <source>Copia Efetuada!</source>
        <translation>Copy Done!</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="117"/>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copy Boleto Configuration from One Bank to Another</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="118"/>
        <source>Banco Origem</source>
        <translation>Source Bank</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="119"/>
        <source>Tipo Origem</source>
        <translation>Source Type</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="120"/>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="121"/>
        <source>Linha Digitável</source>
        <translation>Digitable Line</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="122"/>
        <source>Banco Destino</source>
        <translation>Destination Bank</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="123"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="124"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="176"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="177"/>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalhe</name>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="227"/>
        <source>Banco Detalhe</source>
        <translation>Bank Detail</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="228"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="229"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="230"/>
        <source>Página Web</source>
        <translation>Web Page</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="231"/>
        <source>Conta Corrente Default</source>
        <translation>Default Current Account</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="232"/>
        <source>Pesquisa Número das Contas</source>
        <translation>Account Number Search</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="233"/>
        <source>Pagamento Eletrônico</source>
        <translation>Electronic Payment</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="234"/>
        <source>Modelos</source>
        <translation>Templates</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="235"/>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Add Electronic Payment</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="236"/>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Change Electronic Payment</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="237"/>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Delete Electronic Payment</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="238"/>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="239"/>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="240"/>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="246"/>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="247"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="248"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="249"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="250"/>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="251"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="342"/>
        <source>O banco novo precisa ser gravado antes, e você não tem permissão para incluir bancos!</source>
        <translation>The new bank must be saved first, and you are not allowed to add banks!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/Banco.cpp" line="181"/>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/Banco.cpp" line="182"/>
        <source>Número Conta</source>
        <translation>Account Number</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheCheque</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="260"/>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="261"/>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1.234,78</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="262"/>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;One thousand two hundred thirty-four reais and seventy </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="263"/>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Eight centavos)</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="264"/>
        <source>Nome da Empresa</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="265"/>
        <source>Cidade, Dia de Mês </source>
        <translation>City, Day Month </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="266"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="267"/>
        <source>Pague por este cheque</source>
        <translation>Pay against this cheque</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="268"/>
        <source>Nominal a</source>
        <translation>To the order of</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="269"/>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="272"/>
        <source>Quantidade Linhas</source>
        <translation>Number of Lines</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="273"/>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeAno</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="161"/>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeData</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="153"/>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso1</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="129"/>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso2</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="137"/>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeNominal</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="145"/>
        <source>Informe o Valor...</source>
        <translation>Enter the Value...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeValores</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="121"/>
        <source>Informe os valores...</source>
        <translation>Enter the values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoNomeProcedureBoleto</name>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="55"/>
        <source>Impressão de Boletos</source>
        <translation>Boleto Printing</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="57"/>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Name of the procedure that will print the Boletos</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="58"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="59"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="291"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="292"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="293"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="294"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="295"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="296"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="297"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="298"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="299"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="367"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="373"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="368"/>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="369"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="374"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="370"/>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="371"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="375"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="372"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="376"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="377"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="378"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="386"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="391"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="23"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="29"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="24"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="25"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="30"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="26"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="27"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="31"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="28"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="32"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="33"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="34"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="42"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="48"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="67"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="68"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="70"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="72"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="74"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="76"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="75"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="77"/>
        <source>&amp;Filtro</source>
        <translation>Fil&amp;ter</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="78"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="79"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="80"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="81"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="82"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="228"/>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/shared/FiltroSQL.cpp" line="14"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criterion!</translation>
    </message>
    <message>
        <location filename="../src/shared/FiltroSQL.cpp" line="48"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="190"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="191"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="192"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="299"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="300"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="301"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="302"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criterion</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="303"/>
        <source>&amp;Inserir</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="304"/>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="305"/>
        <source>Inserir registro (Insert)</source>
        <translation>Insert record (Insert)</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="306"/>
        <source>Excluir registro (Ctrl+Del)</source>
        <translation>Delete record (Ctrl+Del)</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="406"/>
        <source>Integração DDA - </source>
        <translation>DDA Integration - </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="175"/>
        <source>Falha ao processar a Ocorrência para o Título (Chave: </source>
        <translation>Failed to process the Occurrence for the Title (Key: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="176"/>
        <source>). Todo o processo será abortado!</source>
        <translation>). The whole process will be aborted!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="179"/>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="152"/>
        <source>Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção Atualizar e repita a operação!</source>
        <translation>The title cannot be changed because it has already been updated! Please uncheck the Update option and repeat the operation!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="881"/>
        <source>Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!</source>
        <translation>There is no title for the selected DDA to generate the PAGFOR! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="896"/>
        <source>Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!</source>
        <translation>The user is not allowed to link similar titles to the DDA Document. Please check the settings in the Electronic Payment Parameters!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="916"/>
        <source>Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Check All is only allowed when up to 1000 records are listed. Please check the filters! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="925"/>
        <source>Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Uncheck All is only allowed when up to 1000 records are listed. Please check the filters! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="934"/>
        <source>Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Invert Selection is only allowed when up to 1000 records are listed. Please check the filters! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="158"/>
        <source>Título do Fornecedor </source>
        <translation>Supplier title </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="85"/>
        <source>Crédito em c/c</source>
        <translation>Current account credit</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="86"/>
        <source>Cheque OP</source>
        <translation>Payment order cheque</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="87"/>
        <source>DOC COMPE</source>
        <translation>DOC COMPE</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="88"/>
        <source>Crédito em c/c Real time</source>
        <translation>Real-time current account credit</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="89"/>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="90"/>
        <source>Liquidação de Títulos do Próprio Banco</source>
        <translation>Settlement of the bank&apos;s own bills</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="91"/>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Bill tracking (DDA)</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="92"/>
        <source>Pagamento de Títulos de Outros Bancos</source>
        <translation>Payment of other banks&apos; bills</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="93"/>
        <source>Títulos Terceiros</source>
        <translation>Third-party bills</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="94"/>
        <source>Liquidação de títulos outros Bancos</source>
        <translation>Settlement of other banks&apos; bills</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="95"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="96"/>
        <source>RECUSADO</source>
        <translation>REFUSED</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="159"/>
        <source> não encontrado !</source>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="164"/>
        <source>Este boleto foi alterado em outra estação. A lista será atualizada.</source>
        <translation>This boleto was changed at another workstation. The list will be refreshed.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="408"/>
        <source>A sessão não tem empresa atual. Selecione uma empresa.</source>
        <translation>The session has no current company. Select a company.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="412"/>
        <source>A empresa atual da sessão (%1) não está entre as empresas permitidas. Selecione uma empresa.</source>
        <translation>The session&apos;s current company (%1) is not among the permitted companies. Select a company.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="546"/>
        <source>Selecione uma empresa! Por favor, verifique!</source>
        <translation>Select a company! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1266"/>
        <source>Deseja vincular os registros pendentes? </source>
        <translation>Do you want to link the pending records? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1313"/>
        <source>Títulos Vinculados com Sucesso!</source>
        <translation>Titles Linked Successfully!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1315"/>
        <source>Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!</source>
        <translation>No titles were found for the records pending a link with the same Local Company, Supplier, Due Date and Document Amount!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1329"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="1279"/>
        <location filename="../cli/Comandos.cpp" line="686"/>
        <location filename="../cli/Comandos.cpp" line="794"/>
        <source>Título não identificado! Por favor, verifique!</source>
        <translation>Title not identified! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1353"/>
        <source>Layout Não Disponivel para o Bradesco! Por favor, verifique!</source>
        <translation>Layout Not Available for Bradesco! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1358"/>
        <source>Layout Não Disponivel para o Banco Santander! Por favor, verifique!</source>
        <translation>Layout Not Available for Banco Santander! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1361"/>
        <source>Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!</source>
        <translation>Layout Not Available for this Financial Bank! Please check!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1370"/>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>A file to import must be given!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1374"/>
        <source>Arquivo Inexistente !</source>
        <translation>File Not Found!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="21"/>
        <source>CNPJ Fornecedor</source>
        <translation>Supplier CNPJ</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="22"/>
        <source>Nome Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="23"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="24"/>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="25"/>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="26"/>
        <source>Número Pagamento</source>
        <translation>Payment Number</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="27"/>
        <source>Nosso Número</source>
        <translation>Our Number</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="28"/>
        <source>Seu Número</source>
        <translation>Your Number</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="29"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="44"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="30"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="43"/>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="31"/>
        <source>Valor Documento</source>
        <translation>Document Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="32"/>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="33"/>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="34"/>
        <source>Valor Pagamento</source>
        <translation>Payment Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="35"/>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="36"/>
        <source>Data Efetivação</source>
        <translation>Effective Date</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="37"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="38"/>
        <source>Situação Agendamento</source>
        <translation>Scheduling Status</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="41"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="42"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="52"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="45"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="46"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="47"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="55"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="48"/>
        <source>Valor Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="49"/>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="50"/>
        <source>Esp.</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="51"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="53"/>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="54"/>
        <source>Modalidade</source>
        <translation>Method</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="56"/>
        <source>Remessa</source>
        <translation>Remittance</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="57"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="58"/>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="59"/>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="67"/>
        <source>Dados DDA</source>
        <translation>DDA Data</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="68"/>
        <source>Dados Título a Pagar</source>
        <translation>Payable Title Data</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="69"/>
        <source>Dados Nota Entrada</source>
        <translation>Incoming Invoice Data</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="70"/>
        <source>Dados PAGFOR</source>
        <translation>PAGFOR Data</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="180"/>
        <source>Integração DDA</source>
        <translation>DDA Integration</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="181"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="202"/>
        <source>&amp;Título</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="182"/>
        <source>Exibir Detalhes do Titulo a Pagar selecionado</source>
        <translation>Show the details of the selected payable title</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="183"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="203"/>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="184"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="346"/>
        <source>Importar Arquivo DDA</source>
        <translation>Import DDA file</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="185"/>
        <source>&amp;Vincular Títulos</source>
        <translation>&amp;Link Titles</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="186"/>
        <source>Vincula os Títulos Pendentes</source>
        <translation>Links the pending titles</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="190"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="191"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="193"/>
        <source>a</source>
        <extracomment>between the first and the last date of the period</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="194"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="195"/>
        <source>Marcar todas</source>
        <translation>Check all</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="196"/>
        <source>Desmarcar todas</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="197"/>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="198"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="201"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="337"/>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Select the file to import</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="338"/>
        <source>Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</source>
        <translation>Text files (*.ret)|*.ret|Text files (*.txt)|*.txt|OFX files (*.ofx)|*.ofx|All files (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="101"/>
        <source>o título já tem cheque solicitado</source>
        <translation>a cheque was already requested for the title</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="103"/>
        <source>o título já está liquidado</source>
        <translation>the title is already settled</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="105"/>
        <source>o título já foi pago em parte: em aberto %1, o boleto paga %2</source>
        <translation>the title was already paid in part: %1 open, the boleto pays %2</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="111"/>
        <source>outro boleto já está confirmado para o título (%1)</source>
        <translation>another boleto is already confirmed for the title (%1)</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="123"/>
        <source>%1, título %2: %3</source>
        <translation>%1, title %2: %3</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="128"/>
        <source>Atenção! Confirmar este boleto pode pagar o título em duplicidade.</source>
        <translation>Attention! Confirming this boleto may pay the title twice.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="129"/>
        <source>Deseja confirmar mesmo assim?</source>
        <translation>Confirm it all the same?</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="138"/>
        <source>Atenção! Confirmar estes boletos pode pagar os seus títulos em duplicidade:</source>
        <translation>Attention! Confirming these boletos may pay their titles twice:</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="140"/>
        <source>Deseja confirmar também estes boletos? Sim confirma todos; Não confirma só os demais.</source>
        <translation>Confirm these boletos too? Yes confirms them all; No confirms only the others.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="146"/>
        <source>Nosso Número %1</source>
        <translation>Our Number %1</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="148"/>
        <source>Seu Número %1</source>
        <translation>Your Number %1</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="149"/>
        <source>item %1</source>
        <translation>item %1</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="95"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="96"/>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="99"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="97"/>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="100"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="98"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="101"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="81"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="82"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="71"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="72"/>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="74"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="75"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="77"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches at the start of the field</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="78"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="80"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches at the end of the field</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="185"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="15"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="22"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="16"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="20"/>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="17"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="21"/>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="37"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="38"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="69"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="70"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="71"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="47"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="49"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="48"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaTitulosComSimilaridade</name>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="33"/>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="34"/>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="35"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="39"/>
        <source>Chave Título</source>
        <translation>Title Key</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="40"/>
        <source>N° Titulo</source>
        <translation>Title No.</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="41"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="42"/>
        <source>Valor Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="43"/>
        <source>Razão Social Fornecedor</source>
        <translation>Supplier Company Name</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="44"/>
        <source>Nome Fantasia Fornecedor</source>
        <translation>Supplier Trade Name</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="158"/>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="159"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="160"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="161"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="162"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="163"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="164"/>
        <source> Correspondentes </source>
        <translation> Matching </translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="165"/>
        <source> Similares </source>
        <translation> Similar </translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="36"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="37"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="38"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="172"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="173"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="174"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="175"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="176"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="177"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="178"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="179"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="180"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="181"/>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="182"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="183"/>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="188"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="186"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="187"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="189"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="261"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="67"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="68"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="69"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="135"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="138"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="143"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="158"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="160"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="67"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.cpp" line="133"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.cpp" line="144"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="57"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="65"/>
        <source>KALVE ERP - Integração DDA</source>
        <translation>KALVE ERP - DDA Integration</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="129"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="324"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="325"/>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="326"/>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="268"/>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="270"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="269"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="469"/>
        <source>Vencido</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="470"/>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="473"/>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="514"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="516"/>
        <source>Vistado</source>
        <translation>Checked</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="518"/>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="520"/>
        <source>Não Aprovado</source>
        <translation>Not approved</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="348"/>
        <source>Empresa não permitida!</source>
        <translation>Company not permitted!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="481"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1015"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title species not permitted for the user! Please check!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="510"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="935"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactivated in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="518"/>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This operation cannot be performed with a blocked supplier</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="545"/>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The Discount Deadline cannot be later than the Title&apos;s Due Date!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="557"/>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Enter the due date! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="634"/>
        <source>Moeda Inválida</source>
        <translation>Invalid Currency</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="670"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="951"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="696"/>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid payee, or not active in the System!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="861"/>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The registration number given does not belong to the same company as the title!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="879"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier not found or inactive!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="916"/>
        <source>Data vencimento maior que %1 dias!</source>
        <translation>Due date more than %1 days after the issue date!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="931"/>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATTENTION: This supplier is inactive!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="947"/>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be given!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="979"/>
        <source>A ocorrência &quot;%1&quot; de %2 tem o complemento &quot;%3&quot;, que não é um valor: ela não entra no abatimento do título.</source>
        <translation>The occurrence &quot;%1&quot; of %2 has the complement &quot;%3&quot;, which is not an amount: it does not count toward the title&apos;s abatement.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="991"/>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not permitted for this user! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="996"/>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Billing Location not permitted for this user! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1002"/>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A Discount was given for this Title but the Discount Deadline was not. Please check!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1053"/>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Attention! The Payee cannot be changed while the Title is Approved; if needed, undo the approval process!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="532"/>
        <source>Notas de Entradas</source>
        <translation>Incoming Invoices</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="533"/>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="534"/>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="535"/>
        <source>Outras Despesas</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="536"/>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="537"/>
        <source>Acadêmico</source>
        <translation>Academic</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="330"/>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="538"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="297"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="650"/>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="539"/>
        <source>Folha Pagamento</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="580"/>
        <source>Título Pagar Detalhe</source>
        <translation>Payable Title Detail</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="581"/>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate Installments</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="582"/>
        <source>Gera as parcelas do Título</source>
        <translation>Generates the title&apos;s installments</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="218"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="322"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="389"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="416"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="585"/>
        <location filename="../cli/Comandos.cpp" line="751"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="328"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="586"/>
        <location filename="../cli/Comandos.cpp" line="752"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="202"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="587"/>
        <location filename="../cli/Comandos.cpp" line="754"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="203"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="204"/>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="205"/>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="206"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="207"/>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="208"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="222"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="394"/>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="209"/>
        <source>Valor Adiantamento</source>
        <translation>Advance Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="210"/>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="220"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="323"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="393"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="588"/>
        <location filename="../cli/Comandos.cpp" line="755"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="221"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="392"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="421"/>
        <source>Data Baixa</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="230"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="391"/>
        <location filename="../src/payables/PaginaCusto.cpp" line="159"/>
        <location filename="../cli/Comandos.cpp" line="668"/>
        <source>Valor Título</source>
        <translation>Title Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="231"/>
        <source>Compensado</source>
        <translation>Offset</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="232"/>
        <source>Ressarcido</source>
        <translation>Reimbursed</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="233"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="275"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="136"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="276"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="329"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="390"/>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="332"/>
        <source>Esp</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="395"/>
        <source>Total Pago</source>
        <translation>Total Paid</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="417"/>
        <source>Número Pagamento</source>
        <translation>Payment Number</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="418"/>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="419"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="135"/>
        <source>Modalidade</source>
        <translation>Modality</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="420"/>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="431"/>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="432"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="433"/>
        <source>Rejeitado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="434"/>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="447"/>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="449"/>
        <source>Baixa</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="461"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="589"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="633"/>
        <location filename="../cli/Comandos.cpp" line="756"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="462"/>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="219"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="590"/>
        <location filename="../cli/Comandos.cpp" line="757"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="327"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="591"/>
        <location filename="../cli/Comandos.cpp" line="753"/>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="592"/>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="107"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="593"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="642"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="594"/>
        <location filename="../cli/Comandos.cpp" line="769"/>
        <source>Cotação Dia</source>
        <translation>Rate of the Day</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="324"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="595"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="631"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="956"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="1257"/>
        <location filename="../cli/Comandos.cpp" line="760"/>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="596"/>
        <location filename="../cli/Comandos.cpp" line="761"/>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="325"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="597"/>
        <location filename="../cli/Comandos.cpp" line="762"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="326"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="450"/>
        <location filename="../src/payables/PaginaCusto.cpp" line="171"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="137"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="299"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="598"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="621"/>
        <location filename="../cli/Comandos.cpp" line="763"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="97"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="599"/>
        <location filename="../cli/Comandos.cpp" line="766"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="600"/>
        <source>Multa</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="601"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="603"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="602"/>
        <source>Mora Diária</source>
        <translation>Daily Late Interest</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="604"/>
        <source>Valor Juros</source>
        <translation>Interest Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="605"/>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="606"/>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="607"/>
        <source>Desconto Diário</source>
        <translation>Daily Discount</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="608"/>
        <source>Abatimento</source>
        <translation>Abatement</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="609"/>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="610"/>
        <source>Banco Portador</source>
        <translation>Collecting Bank</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="611"/>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="612"/>
        <source>Taxa de Boleto</source>
        <translation>Boleto Fee</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="106"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="613"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="115"/>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="503"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="334"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="337"/>
        <location filename="../cli/Comandos.cpp" line="896"/>
        <location filename="../cli/Comandos.cpp" line="919"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="504"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="335"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="338"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="614"/>
        <location filename="../cli/Comandos.cpp" line="897"/>
        <location filename="../cli/Comandos.cpp" line="920"/>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="509"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="336"/>
        <location filename="../cli/Comandos.cpp" line="903"/>
        <source>Em Aberto</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="116"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="339"/>
        <location filename="../cli/Comandos.cpp" line="921"/>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="615"/>
        <source>Valor Líquido</source>
        <translation>Net Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="616"/>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="617"/>
        <source>Visto</source>
        <translation>Sign-off</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="618"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="619"/>
        <source>Redirecionamento</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="95"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="331"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="423"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="298"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="620"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="622"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="644"/>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="15"/>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="16"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="94"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <source>Conc.</source>
        <translation>Rec.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="96"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="98"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="99"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="100"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="101"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="102"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="331"/>
        <location filename="../cli/Comandos.cpp" line="915"/>
        <source>Cotação</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="103"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="134"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="623"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="104"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="624"/>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="105"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="625"/>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="108"/>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="109"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="526"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="422"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="448"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="110"/>
        <source>Data Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="517"/>
        <source>Emissão :</source>
        <translation>Issued :</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>N° Título:</source>
        <translation>Title No.:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="539"/>
        <source>Vencimento:</source>
        <translation>Due date:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="539"/>
        <source>Valor:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="630"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="956"/>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="637"/>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="638"/>
        <source>Fechamento Câmbio</source>
        <translation>Exchange Closing</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="179"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="201"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="225"/>
        <source>Nota Entrada</source>
        <translation>Entry Invoice</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="226"/>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="227"/>
        <source> &amp;Anexos</source>
        <translation> &amp;Attachments</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="303"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="639"/>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="640"/>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Remark</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="643"/>
        <location filename="../cli/Comandos.cpp" line="666"/>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="645"/>
        <location filename="../cli/Comandos.cpp" line="613"/>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="515"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="516"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="646"/>
        <location filename="../cli/Comandos.cpp" line="864"/>
        <source>Histórico Pagamento</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="647"/>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="75"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="648"/>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="649"/>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor Cancellation History</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Títulos de Adiantamento</source>
        <translation>Advance Titles</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="652"/>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement Cancellation Hist.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="178"/>
        <source>Compensação</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="995"/>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATTENTION: A cheque has already been requested for this title!</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="302"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="634"/>
        <location filename="../cli/Comandos.cpp" line="758"/>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="312"/>
        <location filename="../cli/Comandos.cpp" line="807"/>
        <source>Não há Dados para Imprimir! </source>
        <translation>There is no Data to Print! </translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="324"/>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="325"/>
        <source>Imprime o histórico de pagamento</source>
        <translation>Prints the payment history</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="326"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="329"/>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="330"/>
        <source>Estorno</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="332"/>
        <location filename="../cli/Comandos.cpp" line="916"/>
        <source>Câmbio do título</source>
        <translation>Title&apos;s exchange rate</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="333"/>
        <location filename="../cli/Comandos.cpp" line="917"/>
        <source>Cotação do dia</source>
        <translation>Day&apos;s rate</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="122"/>
        <location filename="../cli/Comandos.cpp" line="614"/>
        <source>Valor Carteira</source>
        <translation>Portfolio Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="123"/>
        <source>Ad&amp;iciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="124"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="125"/>
        <source>Excl&amp;ui</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="138"/>
        <source>Banco Fornecedor</source>
        <translation>Supplier Bank</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="139"/>
        <source>Agencia Fornecedor</source>
        <translation>Supplier Branch</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="140"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="142"/>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="141"/>
        <source>CC Fornecedor</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="237"/>
        <source>A janela &quot;Modalidade de Pagamento&quot; ainda não está disponível nesta versão.</source>
        <translation>The &quot;Payment Modality&quot; window is not available in this version yet.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="252"/>
        <source>adicionar</source>
        <translation>add</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="253"/>
        <source>alterar</source>
        <translation>change</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="254"/>
        <source>excluir</source>
        <translation>delete</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="259"/>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>User is not allowed to %1 the Financial Distribution !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="273"/>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>User is not allowed to %1 the Financial Distribution of Approved or Checked Bills !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="289"/>
        <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
        <translation>Attention! %1 is still to be allocated in the cost calculation!!!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="608"/>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>Ledger Account does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="614"/>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>Budget Account does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="617"/>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>Cost Object not allowed for the user or Cost Object not set up for the account, check the Unified Chart of Accounts, Cost Object tab!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="621"/>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>Cost Object does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="632"/>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>Ledger Account not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="640"/>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>Budget Account not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="645"/>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost Object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="660"/>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The budget account must belong to a budget group of type &apos;Expenses&apos; or &apos;Non-Operating&apos; !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="682"/>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>The time to the due date must be more than %1 days!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="696"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Allocation Table! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="707"/>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger Account invalid or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="735"/>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>Operation not allowed ! To adjust the Financial Distribution of Bills from Entry Invoices, adjust the Financial Distribution of the Invoice!</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="160"/>
        <location filename="../cli/Comandos.cpp" line="669"/>
        <source>Distribuído</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="161"/>
        <location filename="../cli/Comandos.cpp" line="670"/>
        <source>A Distribuir</source>
        <translation>To Allocate</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="166"/>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="167"/>
        <source>A&amp;diciona</source>
        <translation>A&amp;dds</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="168"/>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="169"/>
        <source>E&amp;xclui</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="172"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="173"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="173"/>
        <source>Empenho</source>
        <translation>Budget Account</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="395"/>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>This ledger account may not be registered, may not be active or may not be marked as visible to the financial module! Check the Ledger Account register!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="399"/>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>This budget account may not be registered or may not be allowed for the user, may not be active or may not be a financial budget account! Check the budget account register!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="427"/>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>This cost object may not be registered or may not be allowed for the user, may not be active or may not belong to this ledger account! Check the Ledger Account register!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="431"/>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>This cost object may not be registered or may not be allowed for the user, may not be active or may not belong to this budget account! Check the budget account register!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="458"/>
        <source>Cadastre um empenho válido!</source>
        <translation>Enter a valid budget account!</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="199"/>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="201"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="202"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="203"/>
        <source>Observaçâo</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="204"/>
        <source>Distribuído</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="205"/>
        <source>A Distribuir</source>
        <translation>To Allocate</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="210"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="264"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="210"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="264"/>
        <source>Empenho</source>
        <translation>Budget Account</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="211"/>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="212"/>
        <source>Histórico Contábil</source>
        <translation>Accounting History</translation>
    </message>
</context>
<context>
    <name>VersaoEsquema</name>
    <message>
        <location filename="../server/Versoes.cpp" line="79"/>
        <source>A versão %1 do esquema admite cada arquivo de retorno DDA uma única vez, e estas importações são do mesmo arquivo (mesmo banco, convênio, código de comunicação, número do retorno e data do arquivo):
%2
Exclua as importações repetidas, com seus boletos, deixando uma de cada arquivo, e abra o banco de novo.</source>
        <translation>Schema version %1 takes each DDA return file only once, and these imports are of the same file (same bank, agreement, communication code, return number and file date):
%2
Delete the repeated imports, with their boletos, keeping one of each file, and open the database again.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="84"/>
        <source>importação %1 da empresa %2, feita em %3: banco %4, convênio %5, código de comunicação %6, retorno %7, arquivo de %8</source>
        <translation>import %1 of company %2, made on %3: bank %4, agreement %5, communication code %6, return %7, file of %8</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="193"/>
        <source>(vazio)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="224"/>
        <source>Não foi possível atualizar o banco de dados da versão %1 para a versão %2 do esquema; nada foi alterado. %3</source>
        <translation>The database could not be upgraded from schema version %1 to version %2; nothing was changed. %3</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="253"/>
        <source>O banco de dados está na versão %1 do esquema, mais nova que a versão %2 deste programa, que por isso não o abre. Use um programa atualizado.</source>
        <translation>The database is at schema version %1, newer than this program&apos;s version %2, which therefore does not open it. Use an updated program.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="304"/>
        <source>Não foi possível criar a pasta %1 para a cópia do banco de dados.</source>
        <translation>The folder %1 for the copy of the database could not be created.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="331"/>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>The file %1 could not be copied to %2: %3</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="345"/>
        <source>O usuário %1 não tem permissão para alterar o esquema do banco de dados %2. Abra-o uma vez com o dono dos esquemas do sistema (quem o criou, com o privilégio CREATE nesse banco) ou com um superusuário.</source>
        <translation>User %1 may not change the schema of database %2. Open it once as the owner of the system&apos;s schemas (whoever created it, with the CREATE privilege on that database) or as a superuser.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="414"/>
        <source>O banco de dados precisa ser atualizado da versão %1 para a versão %2 do esquema, mas outra sessão o mantém ocupado (outra estação o está atualizando ou usando). Nada foi alterado; tente novamente em instantes.</source>
        <translation>The database needs upgrading from schema version %1 to version %2, but another session keeps it busy (another workstation is upgrading or using it). Nothing was changed; try again in a moment.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="438"/>
        <source>Banco de dados atualizado da versão %1 para a versão %2 do esquema.</source>
        <translation>Database upgraded from schema version %1 to version %2.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="441"/>
        <source>Banco de dados atualizado da versão %1 para a versão %2 do esquema; os arquivos anteriores estão copiados em %3.</source>
        <translation>Database upgraded from schema version %1 to version %2; the previous files are copied in %3.</translation>
    </message>
</context>
<context>
    <name>kalve-dda</name>
    <message>
        <location filename="../cli/Comandos.cpp" line="116"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="116"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="147"/>
        <source>O banco não está criado (use init ou seed-demo).</source>
        <translation>The database is not created (use init or seed-demo).</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="193"/>
        <source>Banco de dados: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="194"/>
        <source>Versão do esquema: %1</source>
        <translation>Schema version: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="195"/>
        <source>Empresas (%1):</source>
        <translation>Companies (%1):</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="201"/>
        <source>Fornecedores: %1</source>
        <translation>Suppliers: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="202"/>
        <source>Títulos a pagar em aberto: %1 (R$ %2 em aberto hoje)</source>
        <translation>Open payable titles: %1 (R$ %2 open today)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="205"/>
        <source>Títulos a pagar liquidados: %1</source>
        <translation>Settled payable titles: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="207"/>
        <source>Parâmetros DDA:</source>
        <translation>DDA parameters:</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="209"/>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="212"/>
        <source>Banco: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="214"/>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="215"/>
        <source>Similaridade: %1, margem %2 %</source>
        <translation>Similarity: %1, margin %2 %</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="216"/>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="216"/>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="219"/>
        <source>Ocorrências: desconto %1, acréscimo %2</source>
        <translation>Occurrences: discount %1, surcharge %2</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="225"/>
        <source>Importações DDA: %1 arquivo(s), %2 boleto(s)</source>
        <translation>DDA imports: %1 file(s), %2 boleto(s)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="256"/>
        <source>Importação %1: %2 boleto(s) gravado(s), %3 vinculado(s) a títulos.</source>
        <translation>Import %1: %2 boleto(s) stored, %3 linked to titles.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="381"/>
        <source>Total (%1)</source>
        <translation>Total (%1)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="517"/>
        <source>Não vinculado: </source>
        <translation>Not linked: </translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="526"/>
        <source>%1 boleto(s) vinculado(s); %2 continuam pendentes.</source>
        <translation>%1 boleto(s) linked; %2 still pending.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="559"/>
        <source>Não confirmado: </source>
        <translation>Not confirmed: </translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="571"/>
        <source>%1 confirmação(ões) desfeita(s)</source>
        <translation>%1 confirmation(s) undone</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="572"/>
        <source>%1 boleto(s) confirmado(s)</source>
        <translation>%1 boleto(s) confirmed</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="573"/>
        <source>%1; dos %2 vinculado(s), %3 confirmado(s) e %4 sem confirmação.</source>
        <translation>%1; of the %2 linked, %3 confirmed and %4 unconfirmed.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="633"/>
        <source>(nenhuma modalidade)</source>
        <translation>(no modality)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="748"/>
        <source>aguardando o retorno do pagamento eletrônico</source>
        <translation>awaiting the electronic payment return</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="764"/>
        <source>Valor Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="765"/>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="770"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="771"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="811"/>
        <source>Listagem gravada em %1</source>
        <translation>Listing written to %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="869"/>
        <source>Nenhum pagamento.</source>
        <translation>No payments.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="892"/>
        <source>E: estorno</source>
        <translation>E: reversal</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="936"/>
        <source>Banco não cadastrado: %1</source>
        <translation>Bank not registered: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="955"/>
        <source>%1 linha(s) copiada(s) do banco %2 para o banco %3.</source>
        <translation>%1 line(s) copied from bank %2 to bank %3.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="984"/>
        <source>Banco %1 - %2</source>
        <translation>Bank %1 - %2</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="986"/>
        <source>Nenhuma linha de configuração do boleto.</source>
        <translation>No boleto configuration lines.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="991"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1033"/>
        <source>O banco já tem dados; a demonstração só é carregada num banco vazio.</source>
        <translation>The database already has data; the demo is only loaded into an empty database.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1038"/>
        <source>ERP de demonstração carregado.</source>
        <translation>Demo ERP loaded.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1043"/>
        <source>Arquivo de retorno de exemplo (empresa 1): %1</source>
        <translation>Sample return file (company 1): %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1068"/>
        <source>O banco já está criado, na versão %1 do esquema.</source>
        <translation>The database is already created, at schema version %1.</translation>
    </message>
    <message>
        <source>O banco já está criado.</source>
        <translation type="vanished">The database is already created.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1074"/>
        <source>Banco criado.</source>
        <translation>Database created.</translation>
    </message>
    <message>
        <source>cria os esquemas e as rotinas do servidor num banco vazio</source>
        <translation type="vanished">creates the server&apos;s schemas and routines in an empty database</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="42"/>
        <source>carrega o ERP de demonstração (cria o banco se preciso) e grava na pasta de dados um arquivo de retorno de exemplo</source>
        <translation>loads the demo ERP (creating the database if needed) and writes a sample return file into the data folder</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="45"/>
        <source>mostra um resumo do banco</source>
        <translation>shows a summary of the database</translation>
    </message>
    <message>
        <source>Com --json, um objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sem parâmetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores em texto decimal com ponto.</source>
        <translation type="vanished">With --json, an object: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null without parameters),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Amounts as decimal text with a point.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="53"/>
        <source>importa um arquivo de retorno DDA (saída 0: gravado; 1: recusado; 2: erro)</source>
        <translation>imports a DDA return file (exit 0: stored; 1: refused; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="54"/>
        <source>Com --json, uma linha: {&quot;importacao&quot;: 7, &quot;gravados&quot;: 12, &quot;vinculados&quot;: 10}.</source>
        <translation>With --json, one line: {&quot;importacao&quot;: 7, &quot;gravados&quot;: 12, &quot;vinculados&quot;: 10}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="56"/>
        <source>lista os boletos importados no período, como a janela DDA</source>
        <translation>lists the boletos imported in the period, as the DDA window does</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="57"/>
        <source>Com --json, um objeto: {&quot;empresa&quot;: 1, &quot;de&quot;: &quot;2026-10-18&quot;, &quot;ate&quot;: &quot;2026-10-19&quot;,
&quot;colunas&quot;: [{&quot;campo&quot;: &quot;VALOR_DOC&quot;, &quot;legenda&quot;: &quot;Valor Documento&quot;, &quot;banda&quot;: &quot;Dados DDA&quot;, &quot;tipo&quot;: &quot;valor&quot;}, ...],
&quot;linhas&quot;: [{&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, &quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;CHAVE_TIT&quot;: 812, &quot;ATUALIZADO&quot;: true, ...}, ...],
&quot;totais&quot;: {&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, ...}}.
Tipos das colunas: valor e decimal: texto decimal exato com ponto (&quot;3238.41&quot;); inteiro: número (chaves e códigos numéricos);
data: &quot;2026-10-19&quot;; datahora: &quot;2026-10-19T14:03:00&quot;; booleano: true ou false (ATUALIZADO); texto: o texto guardado
(CNPJ, agência, conta e modalidade continuam texto, com os zeros à esquerda). Célula vazia: null.</source>
        <translation>With --json, an object: {&quot;empresa&quot;: 1, &quot;de&quot;: &quot;2026-10-18&quot;, &quot;ate&quot;: &quot;2026-10-19&quot;,
&quot;colunas&quot;: [{&quot;campo&quot;: &quot;VALOR_DOC&quot;, &quot;legenda&quot;: &quot;Valor Documento&quot;, &quot;banda&quot;: &quot;Dados DDA&quot;, &quot;tipo&quot;: &quot;valor&quot;}, ...],
&quot;linhas&quot;: [{&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, &quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;CHAVE_TIT&quot;: 812, &quot;ATUALIZADO&quot;: true, ...}, ...],
&quot;totais&quot;: {&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, ...}}.
Column types: valor and decimal: exact decimal text with a point (&quot;3238.41&quot;); inteiro: number (keys and numeric codes);
data: &quot;2026-10-19&quot;; datahora: &quot;2026-10-19T14:03:00&quot;; booleano: true or false (ATUALIZADO); texto: the stored text
(CNPJ, branch, account and method stay text, with their leading zeros). Empty cell: null.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="72"/>
        <source>Com --json, uma linha: {&quot;vinculados&quot;: 3, &quot;pendentes&quot;: 2}.</source>
        <translation>With --json, one line: {&quot;vinculados&quot;: 3, &quot;pendentes&quot;: 2}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="79"/>
        <source>Com --json, uma linha: {&quot;desfaz&quot;: false, &quot;alterados&quot;: 10, &quot;vinculados&quot;: 10, &quot;confirmados&quot;: 10, &quot;nao_confirmados&quot;: 0}.</source>
        <translation>With --json, one line: {&quot;desfaz&quot;: false, &quot;alterados&quot;: 10, &quot;vinculados&quot;: 10, &quot;confirmados&quot;: 10, &quot;nao_confirmados&quot;: 0}.</translation>
    </message>
    <message>
        <source>mostra um título a pagar como o cabeçalho da janela do título; só lê, nunca grava (saída 0: mostrado; 1: não identificado ou oculto ao usuário; 2: erro)</source>
        <translation type="vanished">shows a payable title as the header of the title window; only reads, never writes (exit 0: shown; 1: not identified or hidden from the user; 2: error)</translation>
    </message>
    <message>
        <source>Com --json, um objeto com as colunas do título: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Outras Despesas&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (na moeda nacional),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null quando a janela não a mostra),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido ou liquidado), &quot;AGUARDANDO_RETORNO&quot;: false}.
Valores em texto decimal com ponto; datas AAAA-MM-DD.</source>
        <translation type="vanished">With --json, an object with the title&apos;s columns: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Other Expenses&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (in the national currency),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null when the window does not show it),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido or liquidado), &quot;AGUARDANDO_RETORNO&quot;: false}.
Amounts as decimal text with a point; dates YYYY-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="119"/>
        <source>lista as linhas da configuração do boleto do banco (ordem, tipo, campo, posição, tamanho, descrição); com --copiar-para, copia-as para outro banco como o diálogo de cópia, com as mesmas verificações e perguntas (saída 0: feito; 1: recusado; 2: erro)</source>
        <translation>lists the bank&apos;s boleto configuration lines (order, type, field, position, length, description); with --copiar-para, copies them to another bank as the copy dialog does, with the same checks and questions (exit 0: done; 1: refused; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="123"/>
        <source>Com --json, a lista: {&quot;banco&quot;: 237, &quot;nome&quot;: &quot;BANCO BRADESCO S.A.&quot;, &quot;linhas&quot;: [{&quot;SEQUENCIAL_CONFIG_BOLETO&quot;: 1, &quot;ORDEM&quot;: 1, &quot;TIPO&quot;: 0,
&quot;DESCRICAO_TIPO&quot;: &quot;Código Barra&quot;, &quot;NOME_CAMPO&quot;: &quot;FATOR_VENCIMENTO&quot;, &quot;POSICAO&quot;: 6, &quot;TAMANHO&quot;: 4, &quot;DESCRICAO&quot;: &quot;...&quot;}, ...]}
(TIPO 0: código de barras, 1: linha digitável; célula vazia: null); a cópia, uma linha: {&quot;origem&quot;: 237, &quot;destino&quot;: 1,
&quot;codigo_barra&quot;: true, &quot;linha_digitavel&quot;: true, &quot;copiadas&quot;: 10}.</source>
        <translation>With --json, the list: {&quot;banco&quot;: 237, &quot;nome&quot;: &quot;BANCO BRADESCO S.A.&quot;, &quot;linhas&quot;: [{&quot;SEQUENCIAL_CONFIG_BOLETO&quot;: 1, &quot;ORDEM&quot;: 1, &quot;TIPO&quot;: 0,
&quot;DESCRICAO_TIPO&quot;: &quot;Bar Code&quot;, &quot;NOME_CAMPO&quot;: &quot;FATOR_VENCIMENTO&quot;, &quot;POSICAO&quot;: 6, &quot;TAMANHO&quot;: 4, &quot;DESCRICAO&quot;: &quot;...&quot;}, ...]}
(TIPO 0: bar code, 1: digitable line; empty cell: null); the copy, one line: {&quot;origem&quot;: 237, &quot;destino&quot;: 1,
&quot;codigo_barra&quot;: true, &quot;linha_digitavel&quot;: true, &quot;copiadas&quot;: 10}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="130"/>
        <source>lê linhas TIPO&lt;TAB&gt;TEXTO e escreve valid ou invalid para cada uma; tipos: cpf, cnpj, boleto_barcode, boleto_line, arrecadacao_barcode, arrecadacao_line</source>
        <translation>reads lines KIND&lt;TAB&gt;TEXT and writes valid or invalid for each; kinds: cpf, cnpj, boleto_barcode, boleto_line, arrecadacao_barcode, arrecadacao_line</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="193"/>
        <source>Integração DDA sem janela.</source>
        <translation>DDA integration without a window.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="193"/>
        <source>Comandos:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="198"/>
        <source>Ajuda de um comando: kalve-dda COMANDO --help</source>
        <translation>Help on a command: kalve-dda COMMAND --help</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="251"/>
        <source>idioma das mensagens: pt (padrão), es ou en</source>
        <translation>language of the messages: pt (default), es or en</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="271"/>
        <source>sqlite:PASTA (padrão: a pasta de dados embutida, %1) ou postgres:CONNINFO</source>
        <translation>sqlite:FOLDER (default: the embedded data folder, %1) or postgres:CONNINFO</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="272"/>
        <source>banco</source>
        <translation>database</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="69"/>
        <source>vincula aos títulos os boletos pendentes do período (&quot;Vincular Títulos&quot;); um boleto marcado antes do vínculo que pode pagar o título em duplicidade fica de fora, com o motivo, salvo com --mesmo-assim (saída 0: feito; 1: algum ficou de fora; 2: erro)</source>
        <translation>links the period&apos;s pending boletos to titles (&quot;Vincular Títulos&quot;); a boleto ticked before it was linked that may pay the title twice is left out, with the reason, unless --mesmo-assim (exit 0: done; 1: some left out; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="37"/>
        <source>cria os esquemas e as rotinas do servidor num banco vazio; num banco de versão anterior, atualiza-o (saída 0: criado ou atualizado; 1: já estava na versão deste programa; 2: erro)</source>
        <translation>creates the server&apos;s schemas and routines in an empty database; on a database of an earlier version, upgrades it (exit 0: created or upgraded; 1: already at this program&apos;s version; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="46"/>
        <source>Com --json, um objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;versao_esquema&quot;: 8, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sem parâmetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores em texto decimal com ponto.</source>
        <translation>With --json, an object: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;versao_esquema&quot;: 8, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null without parameters),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Amounts as decimal text with a point.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="74"/>
        <source>confirma (marca ATUALIZADO) os boletos do período vinculados a títulos, como &quot;Marcar todas&quot;; com --desfaz, desmarca. Um boleto que pode pagar o título em duplicidade (cheque já solicitado, título liquidado ou pago em parte, outro boleto já confirmado nele) fica de fora e é escrito na saída de erros com o motivo, salvo com --mesmo-assim (saída 0: feito; 1: recusado ou algum ficou de fora; 2: erro)</source>
        <translation>confirms (ticks ATUALIZADO) the period&apos;s boletos linked to titles, as &quot;Marcar todas&quot; does; with --desfaz, unticks them. A boleto that may pay its title twice (cheque already requested, title settled or paid in part, another boleto already confirmed on it) is left out and written to standard error with the reason, unless --mesmo-assim (exit 0: done; 1: refused or some left out; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="82"/>
        <source>mostra um título a pagar como o cabeçalho da janela do título, suas modalidades de pagamento e sua distribuição financeira; só lê, nunca grava (saída 0: mostrado; 1: não identificado ou oculto ao usuário; 2: erro)</source>
        <translation>shows a payable title as the title window&apos;s header does, with its payment modalities and its financial distribution; it only reads, never saves (exit 0: shown; 1: not identified or hidden from the user; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="85"/>
        <source>Com --json, um objeto com as colunas do título: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Outras Despesas&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (na moeda nacional),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null quando a janela não a mostra),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido ou liquidado), &quot;AGUARDANDO_RETORNO&quot;: false,
&quot;modalidades&quot;: [{&quot;id_titulo_pagar_modalidade&quot;: 460, &quot;modalidade_pagamento&quot;: &quot;31&quot;, &quot;valor&quot;: &quot;9175.09&quot;, ...}], &quot;valor_carteira&quot;: &quot;93.66&quot;,
&quot;custo&quot;: {&quot;valor_titulo&quot;: &quot;1000.00&quot;, &quot;distribuido&quot;: &quot;900.00&quot;, &quot;a_distribuir&quot;: &quot;100.00&quot;, &quot;linhas&quot;: [...]}}.
Valores em texto decimal com ponto; datas AAAA-MM-DD.</source>
        <translation>With --json, an object with the title&apos;s columns: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Other Expenses&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (in the national currency),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null when the window does not show it),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido or liquidado), &quot;AGUARDANDO_RETORNO&quot;: false,
&quot;modalidades&quot;: [{&quot;id_titulo_pagar_modalidade&quot;: 460, &quot;modalidade_pagamento&quot;: &quot;31&quot;, &quot;valor&quot;: &quot;9175.09&quot;, ...}], &quot;valor_carteira&quot;: &quot;93.66&quot;,
&quot;custo&quot;: {&quot;valor_titulo&quot;: &quot;1000.00&quot;, &quot;distribuido&quot;: &quot;900.00&quot;, &quot;a_distribuir&quot;: &quot;100.00&quot;, &quot;linhas&quot;: [...]}}.
Amounts as decimal text with a point; dates YYYY-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="102"/>
        <source>mostra o histórico de pagamento de um título como a página &quot;Histórico Pagamento&quot; da janela do título, com o resumo; com --pdf, grava num PDF a listagem que &quot;Imprime&quot; mostra; só lê, nunca grava (saída 0: mostrado ou gravado; 1: título não identificado, ou sem dados para imprimir; 2: erro)</source>
        <translation>shows the payment history of a title as the page &quot;Histórico Pagamento&quot; of the title window does, with its summary; with --pdf, writes to a PDF the listing that &quot;Imprime&quot; shows; it only reads, never writes (exit 0: shown or written; 1: title not identified, or no data to print; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="106"/>
        <source>Com --json, um objeto: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 43, &quot;NUMERO_TITULO&quot;: &quot;20014-1/3&quot;,
&quot;linhas&quot;: [{&quot;ESTORNO&quot;: 0, &quot;SITUACAO&quot;: &quot;Aprovado&quot;, &quot;DATA&quot;: &quot;2026-10-04&quot;, &quot;VALOR_BRUTO&quot;: &quot;100.00&quot;, &quot;VALOR_LIQUIDO&quot;: &quot;100.00&quot;,
&quot;CONCILIADO&quot;: &quot;*&quot;, &quot;CIFRA&quot;: &quot;R$&quot;, &quot;CODIGO_BANCO&quot;: 237, &quot;DOCUMENTO&quot;: &quot;(TED) 004301&quot;, ...}, ...],
&quot;resumo&quot;: {&quot;moeda_nacional&quot;: &quot;Moeda Nacional (R$) &quot;, &quot;original&quot;: &quot;1234.56&quot;, &quot;atualizado&quot;: &quot;1234.56&quot;, &quot;liquidado&quot;: &quot;370.37&quot;,
&quot;liquidado1&quot;: {&quot;legenda&quot;: &quot;Liquidado (US$) &quot;, &quot;valor&quot;: &quot;0.00&quot;} (null quando a página esconde a linha), &quot;liquidado2&quot;: null,
&quot;em_aberto&quot;: &quot;864.19&quot;, &quot;valor_liquidado&quot;: &quot;370.37&quot;, &quot;moeda_titulo&quot;: null (ou, num título em moeda estrangeira,
{&quot;legenda&quot;: &quot;€ (€) &quot;, &quot;valor&quot;: &quot;5800.00&quot;, &quot;atualizado&quot;: &quot;5800.00&quot;, &quot;liquidado&quot;: &quot;0.00&quot;, &quot;valor_cambio&quot;: &quot;5.44&quot;, &quot;cotacao_hoje&quot;: &quot;5.44&quot;})}.
ESTORNO 1: o movimento que estornou um pagamento. Valores em texto decimal com ponto; datas AAAA-MM-DD.</source>
        <translation>With --json, an object: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 43, &quot;NUMERO_TITULO&quot;: &quot;20014-1/3&quot;,
&quot;linhas&quot;: [{&quot;ESTORNO&quot;: 0, &quot;SITUACAO&quot;: &quot;Aprovado&quot;, &quot;DATA&quot;: &quot;2026-10-04&quot;, &quot;VALOR_BRUTO&quot;: &quot;100.00&quot;, &quot;VALOR_LIQUIDO&quot;: &quot;100.00&quot;,
&quot;CONCILIADO&quot;: &quot;*&quot;, &quot;CIFRA&quot;: &quot;R$&quot;, &quot;CODIGO_BANCO&quot;: 237, &quot;DOCUMENTO&quot;: &quot;(TED) 004301&quot;, ...}, ...],
&quot;resumo&quot;: {&quot;moeda_nacional&quot;: &quot;Moeda Nacional (R$) &quot;, &quot;original&quot;: &quot;1234.56&quot;, &quot;atualizado&quot;: &quot;1234.56&quot;, &quot;liquidado&quot;: &quot;370.37&quot;,
&quot;liquidado1&quot;: {&quot;legenda&quot;: &quot;Liquidado (US$) &quot;, &quot;valor&quot;: &quot;0.00&quot;} (null when the page hides the line), &quot;liquidado2&quot;: null,
&quot;em_aberto&quot;: &quot;864.19&quot;, &quot;valor_liquidado&quot;: &quot;370.37&quot;, &quot;moeda_titulo&quot;: null (or, for a title in a foreign currency,
{&quot;legenda&quot;: &quot;€ (€) &quot;, &quot;valor&quot;: &quot;5800.00&quot;, &quot;atualizado&quot;: &quot;5800.00&quot;, &quot;liquidado&quot;: &quot;0.00&quot;, &quot;valor_cambio&quot;: &quot;5.44&quot;, &quot;cotacao_hoje&quot;: &quot;5.44&quot;})}.
ESTORNO 1: the movement that reversed a payment. Amounts as decimal text with a point; dates YYYY-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="274"/>
        <source>com o banco já carregado, só grava de novo o arquivo de exemplo</source>
        <translation>with the database already loaded, only writes the sample file again</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="276"/>
        <source>empresa escolhida (0: todas)</source>
        <translation>chosen company (0: all)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="278"/>
        <source>empresa do título (padrão 0: qualquer empresa permitida)</source>
        <translation>company of the title (default 0: any permitted company)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="281"/>
        <source>responde Sim quando o arquivo já foi importado (padrão: Não)</source>
        <translation>answers Yes when the file was already imported (default: No)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="283"/>
        <location filename="../cli/main.cpp" line="314"/>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="283"/>
        <source>o arquivo de retorno</source>
        <translation>the return file</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="286"/>
        <source>chave</source>
        <translation>key</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="286"/>
        <source>a chave do título</source>
        <translation>the title&apos;s key</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="289"/>
        <source>banco</source>
        <comment>the bank, not the database</comment>
        <translation>bank</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="290"/>
        <source>o código do banco (a origem da cópia)</source>
        <translation>the bank code (the source of the copy)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="291"/>
        <source>copia as linhas para o banco N</source>
        <translation>copies the lines to bank N</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="293"/>
        <source>tipos copiados: barra (código de barras), linha (linha digitável) ou ambos (padrão)</source>
        <translation>copied types: barra (bar code), linha (digitable line) or ambos (default)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="294"/>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="296"/>
        <source>responde Sim às perguntas da cópia: regrava as linhas que o destino já tem e segue sem o tipo de que a origem não tem linhas (padrão: Não, e nada muda)</source>
        <translation>answers Yes to the copy&apos;s questions: overwrites the lines the destination already has and goes on without the type the source has no lines of (default: No, and nothing changes)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="301"/>
        <source>comando</source>
        <translation>command</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="304"/>
        <source>data inicial dos arquivos (DD/MM/AAAA)</source>
        <translation>first file date (DD/MM/YYYY)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="304"/>
        <location filename="../cli/main.cpp" line="305"/>
        <source>data</source>
        <translation>date</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="305"/>
        <source>data final dos arquivos (DD/MM/AAAA)</source>
        <translation>last file date (DD/MM/YYYY)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="308"/>
        <source>desmarca em vez de marcar</source>
        <translation>unchecks instead of checking</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="311"/>
        <source>confirma também os boletos que podem pagar o título em duplicidade</source>
        <translation>also confirms the boletos that may pay their title twice</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="313"/>
        <source>grava a listagem do histórico neste arquivo PDF</source>
        <translation>writes the history listing to this PDF file</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="316"/>
        <source>escreve as linhas em JSON</source>
        <translation>writes the rows as JSON</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="318"/>
        <source>escreve o resultado em JSON</source>
        <translation>writes the result as JSON</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="328"/>
        <source>Comando desconhecido: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="334"/>
        <source>Argumento a mais: %1</source>
        <translation>Extra argument: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="342"/>
        <source>%1 linha(s) sem tipo conhecido (escritas como invalid).</source>
        <translation>%1 line(s) without a known kind (written as invalid).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="359"/>
        <source>--pdf pede um arquivo e não vale com --json.</source>
        <translation>--pdf needs a file and does not go with --json.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="365"/>
        <source>Informe o arquivo: kalve-dda import ARQUIVO --empresa N</source>
        <translation>Give the file: kalve-dda import FILE --empresa N</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="372"/>
        <source>Informe a chave: kalve-dda %1 CHAVE</source>
        <translation>Give the key: kalve-dda %1 CHAVE</translation>
    </message>
    <message>
        <source>Informe a chave: kalve-dda titulo CHAVE</source>
        <translation type="vanished">Give the key: kalve-dda titulo KEY</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="378"/>
        <source>Chave inválida: %1</source>
        <translation>Invalid key: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="384"/>
        <source>Informe o banco: kalve-dda config-boleto BANCO</source>
        <translation>Give the bank: kalve-dda config-boleto BANK</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="390"/>
        <source>Banco inválido: %1</source>
        <translation>Invalid bank: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="396"/>
        <source>Banco inválido em --copiar-para: %1</source>
        <translation>Invalid bank in --copiar-para: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="400"/>
        <source>--tipo e --sobrepor valem só com --copiar-para.</source>
        <translation>--tipo and --sobrepor only apply with --copiar-para.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="410"/>
        <source>Tipo inválido em --tipo: &quot;%1&quot; (use barra, linha ou ambos).</source>
        <translation>Invalid type in --tipo: &quot;%1&quot; (use barra, linha or ambos).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="419"/>
        <source>Empresa inválida: %1</source>
        <translation>Invalid company: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="423"/>
        <source>Informe a empresa: --empresa N (0: todas).</source>
        <translation>Give the company: --empresa N (0: all).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="432"/>
        <source>Data inválida em --%1: &quot;%2&quot; (use DD/MM/AAAA).</source>
        <translation>Invalid date in --%1: &quot;%2&quot; (use DD/MM/YYYY).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="441"/>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>kalve::TF_Erro</name>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="99"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="100"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="101"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="102"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="103"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kalve::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="99"/>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
</context>
</TS>
