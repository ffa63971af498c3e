<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Banco</name>
    <message>
        <location filename="../src/db/Erros.h" line="48"/>
        <source>O banco de dados está ocupado com outra operação (outra estação ou uma importação em andamento). Tente novamente em instantes.</source>
        <translation>La base de datos está ocupada con otra operación (otra estación o una importación en curso). Intente nuevamente en unos instantes.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="60"/>
        <source>O registro foi alterado ou excluído por outro usuário. Os dados não foram gravados.</source>
        <translation>El registro fue modificado o eliminado por otro usuario. Los datos no se grabaron.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="76"/>
        <source>A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, o sistema se conecta de novo.</source>
        <translation>Se perdió la conexión con el servidor. La operación no se realizó; al repetirla, el sistema se conecta de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="84"/>
        <source>A conexão com o servidor foi perdida e ainda não pôde ser refeita. A operação não foi feita; o sistema tenta conectar de novo na próxima ação.</source>
        <translation>Se perdió la conexión con el servidor y aún no se pudo restablecer. La operación no se realizó; el sistema intenta conectar de nuevo en la próxima acción.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="92"/>
        <source>Não foi possível conectar ao servidor do banco de dados. Verifique se ele está no ar e tente novamente.</source>
        <translation>No fue posible conectar con el servidor de la base de datos. Verifique que esté en funcionamiento e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/db/Erros.h" line="112"/>
        <source>O servidor do banco de dados recusou a operação.</source>
        <translation>El servidor de la base de datos rechazó la operación.</translation>
    </message>
</context>
<context>
    <name>CodigoBarras</name>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="26"/>
        <source>&apos;%1&apos; não é um dígito válido</source>
        <translation>&apos;%1&apos; no es un dígito válido</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="272"/>
        <source>&apos;%1&apos; tem mais de 7 dígitos</source>
        <translation>&apos;%1&apos; tiene más de 7 dígitos</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="287"/>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras incorrecta!</translation>
    </message>
    <message>
        <location filename="../src/shared/CodigoBarras.cpp" line="303"/>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
</context>
<context>
    <name>Conversao</name>
    <message>
        <location filename="../src/db/Campo.cpp" line="86"/>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="88"/>
        <source>&apos;%1&apos; não é um valor inteiro válido.</source>
        <translation>&apos;%1&apos; no es un valor entero válido.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="90"/>
        <location filename="../src/framework/EditData.cpp" line="244"/>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <location filename="../src/db/Campo.cpp" line="92"/>
        <source>&apos;%1&apos; não é uma data e hora válida.</source>
        <translation>&apos;%1&apos; no es una fecha y hora válida.</translation>
    </message>
    <message>
        <location filename="../src/db/InsercaoEmLote.cpp" line="101"/>
        <location filename="../src/db/Query.cpp" line="240"/>
        <source>O valor do parâmetro &apos;%1&apos; contém um caractere nulo (código 0), que o banco de dados não aceita.</source>
        <translation>El valor del parámetro &apos;%1&apos; contiene un carácter nulo (código 0), que la base de datos no acepta.</translation>
    </message>
</context>
<context>
    <name>Decimal</name>
    <message>
        <location filename="../src/db/Decimal.cpp" line="15"/>
        <source>Valor fora do intervalo permitido.</source>
        <translation>Valor fuera del intervalo permitido.</translation>
    </message>
</context>
<context>
    <name>ExportaGridExcel</name>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="31"/>
        <source>Não foi possível criar a planilha &quot;%1&quot;.</source>
        <translation>No fue posible crear la hoja de cálculo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="58"/>
        <source>Não foi possível gravar a célula da linha %1, coluna %2 da planilha: %3</source>
        <translation>No fue posible grabar la celda de la fila %1, columna %2 de la hoja de cálculo: %3</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="175"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="184"/>
        <source>Não foi possível substituir o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible sustituir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="189"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="201"/>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="210"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="215"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="217"/>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla concluida.</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <location filename="../src/framework/grade/Grade.cpp" line="677"/>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>ImportacaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="27"/>
        <source>Estrutura do arquivo inválida!</source>
        <translation>¡Estructura del archivo inválida!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="28"/>
        <source>Estrutura do arquivo inválida! Segmento H sem segmento G antes dele (linha %1).</source>
        <translation>¡Estructura del archivo inválida! Segmento H sin segmento G antes de él (línea %1).</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="31"/>
        <source>Estrutura do arquivo inválida! Caractere nulo na linha %1.</source>
        <translation>¡Estructura del archivo inválida! Carácter nulo en la línea %1.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="32"/>
        <source>Estrutura do arquivo inválida! O arquivo passa de %1 MB, mais do que um arquivo de retorno tem.</source>
        <translation>¡Estructura del archivo inválida! El archivo supera los %1 MB, más de lo que tiene un archivo de retorno.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="34"/>
        <source>Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! </source>
        <translation>¡Atención! ¡El archivo no puede ser importado porque no es un archivo de Retorno! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="37"/>
        <source>Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? </source>
        <translation>¡Atención! ¡Este Archivo ya fue importado anteriormente! ¿Desea sobrescribir la información? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="40"/>
        <source>1 boleto confirmado</source>
        <translation>1 boleto confirmado</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="41"/>
        <source>%1 boletos confirmados</source>
        <translation>%1 boletos confirmados</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="42"/>
        <source>1 vínculo feito à mão</source>
        <translation>1 vínculo hecho a mano</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="43"/>
        <source>%1 vínculos feitos à mão</source>
        <translation>%1 vínculos hechos a mano</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="44"/>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="45"/>
        <source> serão desfeitos.</source>
        <translation> serán deshechos.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="46"/>
        <source> será desfeito.</source>
        <translation> será deshecho.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="47"/>
        <source>O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no Sistema! Por favor, verifique! </source>
        <translation>¡El CNPJ de la empresa del archivo seleccionado no pertenece a ninguna empresa registrada en el Sistema! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="50"/>
        <source>A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! </source>
        <translation>¡La empresa del archivo seleccionado no es la misma seleccionada en la pantalla! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="53"/>
        <source>Boleto não configurado, Banco: %1! Por favor, verifique! </source>
        <translation>¡Boleto no configurado, Banco: %1! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="54"/>
        <source>Boleto mal configurado, Banco: %1, Campo: %2 (posição %3, tamanho %4)! O campo deve ficar entre as posições 1 e %5 do código de barras. Por favor, verifique! </source>
        <translation>¡Boleto mal configurado, Banco: %1, Campo: %2 (posición %3, tamaño %4)! El campo debe quedar entre las posiciones 1 y %5 del código de barras. ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="57"/>
        <source>em branco</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="298"/>
        <source>Erro de conversão na linha %1, posições %2 a %3 (%4): &quot;%5&quot; não é %6.</source>
        <translation>Error de conversión en la línea %1, posiciones %2 a %3 (%4): &quot;%5&quot; no es %6.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="332"/>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1231"/>
        <source>Erro de conversão na linha %1: o valor de pagamento do código de barras não pode ser lido sem a configuração do boleto do banco %2.</source>
        <translation>Error de conversión en la línea %1: el valor de pago del código de barras no puede ser leído sin la configuración del boleto del banco %2.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="58"/>
        <source>Importação do Arquivo Concluída.</source>
        <translation>Importación del Archivo Concluida.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="59"/>
        <source>Lendo arquivo</source>
        <translation>Leyendo archivo</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="60"/>
        <source>Gravando boletos</source>
        <translation>Grabando boletos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="270"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1256"/>
        <source>um número válido</source>
        <translation>un número válido</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="283"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1170"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="1246"/>
        <source>um valor válido</source>
        <translation>un valor válido</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="291"/>
        <source>uma data válida</source>
        <translation>una fecha válida</translation>
    </message>
</context>
<context>
    <name>KalveServer</name>
    <message>
        <location filename="../server/KalveServer.cpp" line="63"/>
        <source>Informe a pasta de dados do banco SQLite: sqlite:PASTA.</source>
        <translation>Indique la carpeta de datos de la base SQLite: sqlite:CARPETA.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="102"/>
        <source>Texto de conexão do PostgreSQL inválido: %1</source>
        <translation>Texto de conexión de PostgreSQL no válido: %1</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="141"/>
        <source>o %1º parâmetro não tem a forma chave=valor.</source>
        <translation>el %1º parámetro no tiene la forma clave=valor.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="143"/>
        <source>o %1º parâmetro não é um parâmetro de conexão conhecido.</source>
        <translation>el %1º parámetro no es un parámetro de conexión conocido.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="156"/>
        <source>o valor do %1º parâmetro abre aspas que não fecha.</source>
        <translation>el valor del %1º parámetro abre comillas que no cierra.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="189"/>
        <source>o valor do %1º parâmetro contém &apos;;&apos;, que não é aceito.</source>
        <translation>el valor del %1º parámetro contiene &apos;;&apos;, que no se acepta.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="262"/>
        <source>O usuário %1 não pode criar os esquemas do sistema no banco de dados %2: falta-lhe o privilégio CREATE nesse banco. Peça a quem administra o PostgreSQL que o conceda (GRANT CREATE ON DATABASE %2 TO %1) ou que crie os esquemas com um superusuário ou com o dono do banco. Nada foi criado.</source>
        <translation>El usuario %1 no puede crear los esquemas del sistema en la base de datos %2: le falta el privilegio CREATE en esa base. Pida a quien administra PostgreSQL que se lo conceda (GRANT CREATE ON DATABASE %2 TO %1) o que cree los esquemas con un superusuario o con el dueño de la base. No se creó nada.</translation>
    </message>
    <message>
        <location filename="../server/KalveServer.cpp" line="268"/>
        <source>O usuário %1 não tem permissão para criar os objetos do sistema no banco de dados %2. Crie-os com um superusuário ou com o dono do banco. Nada foi criado.</source>
        <translation>El usuario %1 no tiene permiso para crear los objetos del sistema en la base de datos %2. Créelos con un superusuario o con el dueño de la base. No se creó nada.</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="49"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="53"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/plugin/KalveDDA.cpp" line="121"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del computador local.</translation>
    </message>
</context>
<context>
    <name>Relatorio</name>
    <message>
        <location filename="../src/shared/relatorio/Relatorio.cpp" line="17"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="90"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="91"/>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="92"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="93"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="59"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="68"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="72"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/banks/U_Banco.cpp" line="76"/>
        <source>Home Page</source>
        <translation>Página Web</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="16"/>
        <source>Código Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="17"/>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="62"/>
        <source>Nome do Campo</source>
        <translation>Nombre del Campo</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="114"/>
        <source>O campo não cabe na Linha Digitável! Posição e Tamanho devem ser ao menos 1, e Posição + Tamanho - 1 no máximo %1.</source>
        <translation>¡El campo no cabe en la Línea Digitable! Posición y Tamaño deben ser al menos 1, y Posición + Tamaño - 1 como máximo %1.</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="117"/>
        <source>O campo não cabe no Código de Barras! Posição e Tamanho devem ser ao menos 1, e Posição + Tamanho - 1 no máximo %1.</source>
        <translation>¡El campo no cabe en el Código de Barras! Posición y Tamaño deben ser al menos 1, y Posición + Tamaño - 1 como máximo %1.</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="149"/>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Detalles del Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="151"/>
        <location filename="../cli/Comandos.cpp" line="990"/>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="152"/>
        <location filename="../cli/Comandos.cpp" line="992"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="153"/>
        <location filename="../cli/Comandos.cpp" line="995"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="154"/>
        <location filename="../cli/Comandos.cpp" line="993"/>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="155"/>
        <location filename="../cli/Comandos.cpp" line="994"/>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="160"/>
        <source>Pesquisa Proprietário</source>
        <translation>Búsqueda de Propietario</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="161"/>
        <source> Tipo </source>
        <translation> Tipo </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoConfigBoleto.cpp" line="193"/>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de Campo Inválido!</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="159"/>
        <source>em branco</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="162"/>
        <source>Cópia não efetuada! Linha do Banco Origem: Ordem %1, Campo %2, Posição %3, Tamanho %4. %5</source>
        <translation>¡Copia no efectuada! Línea del Banco Origen: Orden %1, Campo %2, Posición %3, Tamaño %4. %5</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="235"/>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>¡No se permite hacer la copia al mismo banco!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="241"/>
        <source>Banco Destino não cadastrado!</source>
        <translation>¡Banco Destino no registrado!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="248"/>
        <source>Marque ao menos um Tipo Origem!</source>
        <translation>¡Marque al menos un Tipo Origen!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="253"/>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no tiene configuraciones para Código de Barras! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="260"/>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no tiene configuraciones para Línea Digitable! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="267"/>
        <source>O Banco Origem não possui configurações a copiar!</source>
        <translation>¡El Banco Origen no tiene configuraciones para copiar!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="280"/>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>¡El Banco Destino ya tiene configuraciones! ¿Desea regrabarlas?</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/ConfigBoleto.cpp" line="286"/>
        <source>Copia Efetuada!</source>
        <translation>¡Copia Efectuada!</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="117"/>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="118"/>
        <source>Banco Origem</source>
        <translation>Banco Origen</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="119"/>
        <source>Tipo Origem</source>
        <translation>Tipo Origen</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="120"/>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="121"/>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="122"/>
        <source>Banco Destino</source>
        <translation>Banco Destino</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="123"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="124"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="176"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoCopiaConfigBoleto.cpp" line="177"/>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalhe</name>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="227"/>
        <source>Banco Detalhe</source>
        <translation>Detalle del Banco</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="228"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="229"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="230"/>
        <source>Página Web</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="231"/>
        <source>Conta Corrente Default</source>
        <translation>Cuenta Corriente Predeterminada</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="232"/>
        <source>Pesquisa Número das Contas</source>
        <translation>Búsqueda de Número de Cuentas</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="233"/>
        <source>Pagamento Eletrônico</source>
        <translation>Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="234"/>
        <source>Modelos</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="235"/>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Agrega Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="236"/>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Modifica Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="237"/>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Borra Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="238"/>
        <source>Cópia</source>
        <translation>Copia</translation>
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
        <translation>Orden</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="247"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="248"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="249"/>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="250"/>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="251"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalhe.cpp" line="342"/>
        <source>O banco novo precisa ser gravado antes, e você não tem permissão para incluir bancos!</source>
        <translation>¡El banco nuevo debe grabarse antes, y usted no tiene permiso para incluir bancos!</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/Banco.cpp" line="181"/>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <location filename="../src/banks/nucleo/Banco.cpp" line="182"/>
        <source>Número Conta</source>
        <translation>Número Cuenta</translation>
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
        <translation>(&amp;Mil doscientos treinta y cuatro reales y setenta y </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="263"/>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Ocho centavos)</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="264"/>
        <source>Nome da Empresa</source>
        <translation>Nombre de la Empresa</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="265"/>
        <source>Cidade, Dia de Mês </source>
        <translation>Ciudad, Día de Mes </translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="266"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="267"/>
        <source>Pague por este cheque</source>
        <translation>Pague por este cheque</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="268"/>
        <source>Nominal a</source>
        <translation>A la orden de</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="269"/>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="272"/>
        <source>Quantidade Linhas</source>
        <translation>Cantidad de Líneas</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="273"/>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeAno</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="161"/>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeData</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="153"/>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso1</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="129"/>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso2</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="137"/>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeNominal</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="145"/>
        <source>Informe o Valor...</source>
        <translation>Informe el Valor...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeValores</name>
    <message>
        <location filename="../src/banks/U_BancoDetalheCheque.cpp" line="121"/>
        <source>Informe os valores...</source>
        <translation>Informe los valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoNomeProcedureBoleto</name>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="55"/>
        <source>Impressão de Boletos</source>
        <translation>Impresión de Boletos</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="57"/>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Nombre del procedimiento que imprimirá los Boletos</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="58"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/banks/U_BancoNomeProcedureBoleto.cpp" line="59"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="291"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="292"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="293"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="294"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="295"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Exhibir detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="296"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="297"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="298"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="299"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Exhibir el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="367"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="373"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="368"/>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="369"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="374"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="370"/>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="371"/>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="375"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="372"/>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="376"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="377"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="378"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="386"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid2.cpp" line="391"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="23"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="29"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="24"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="25"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="30"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="26"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="27"/>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="31"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="28"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="32"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="33"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="34"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="42"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_DetailGrid5.cpp" line="48"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="67"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="68"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="70"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="72"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="74"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="76"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="75"/>
        <source>&amp;Pesquisa</source>
        <translation>B&amp;usca</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="77"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="78"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="79"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="80"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="81"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="82"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="228"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/shared/FiltroSQL.cpp" line="14"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
        <location filename="../src/shared/FiltroSQL.cpp" line="48"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="190"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="191"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="192"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="299"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="300"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="301"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="302"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="303"/>
        <source>&amp;Inserir</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="304"/>
        <source>&amp;Excluir</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="305"/>
        <source>Inserir registro (Insert)</source>
        <translation>Insertar registro (Insert)</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_FiltroGlobal2.cpp" line="306"/>
        <source>Excluir registro (Ctrl+Del)</source>
        <translation>Borrar registro (Ctrl+Del)</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="406"/>
        <source>Integração DDA - </source>
        <translation>Integración DDA - </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="175"/>
        <source>Falha ao processar a Ocorrência para o Título (Chave: </source>
        <translation>Falla al procesar la Ocurrencia para el Título (Clave: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="176"/>
        <source>). Todo o processo será abortado!</source>
        <translation>). ¡Todo el proceso será abortado!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="179"/>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="152"/>
        <source>Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção Atualizar e repita a operação!</source>
        <translation>¡No es posible editar el título porque ya fue actualizado! ¡Por favor, desmarque la opción Actualizar y repita la operación!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="881"/>
        <source>Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!</source>
        <translation>¡No existe título referente al DDA seleccionado para generar el PAGFOR! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="896"/>
        <source>Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!</source>
        <translation>El usuario no tiene permiso para vincular títulos similares al Documento DDA. ¡Por favor, verifique la parametrización en los Parámetros Pago Electrónico!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="916"/>
        <source>Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Marcar Todos si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="925"/>
        <source>Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Desmarcar Todos si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="934"/>
        <source>Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Invertir Selección si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="158"/>
        <source>Título do Fornecedor </source>
        <translation>Título del Proveedor </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="85"/>
        <source>Crédito em c/c</source>
        <translation>Crédito en c/c</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="86"/>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="87"/>
        <source>DOC COMPE</source>
        <translation>DOC COMPE</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="88"/>
        <source>Crédito em c/c Real time</source>
        <translation>Crédito en c/c en tiempo real</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="89"/>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="90"/>
        <source>Liquidação de Títulos do Próprio Banco</source>
        <translation>Liquidación de títulos del propio banco</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="91"/>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Rastreo de títulos (DDA)</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="92"/>
        <source>Pagamento de Títulos de Outros Bancos</source>
        <translation>Pago de títulos de otros bancos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="93"/>
        <source>Títulos Terceiros</source>
        <translation>Títulos de terceros</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="94"/>
        <source>Liquidação de títulos outros Bancos</source>
        <translation>Liquidación de títulos de otros bancos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="95"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="96"/>
        <source>RECUSADO</source>
        <translation>RECHAZADO</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="159"/>
        <source> não encontrado !</source>
        <translation> no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="164"/>
        <source>Este boleto foi alterado em outra estação. A lista será atualizada.</source>
        <translation>Este boleto fue modificado en otra estación. La lista se actualizará.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="408"/>
        <source>A sessão não tem empresa atual. Selecione uma empresa.</source>
        <translation>La sesión no tiene empresa actual. Seleccione una empresa.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="412"/>
        <source>A empresa atual da sessão (%1) não está entre as empresas permitidas. Selecione uma empresa.</source>
        <translation>La empresa actual de la sesión (%1) no está entre las empresas permitidas. Seleccione una empresa.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="546"/>
        <source>Selecione uma empresa! Por favor, verifique!</source>
        <translation>¡Seleccione una empresa! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1266"/>
        <source>Deseja vincular os registros pendentes? </source>
        <translation>¿Desea vincular los registros pendientes? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1313"/>
        <source>Títulos Vinculados com Sucesso!</source>
        <translation>¡Títulos Vinculados con Éxito!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1315"/>
        <source>Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!</source>
        <translation>¡Para los registros pendientes de vínculo no se encontraron títulos para la Empresa Local, Proveedor, Fecha Vencimiento y Valor Documento!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1329"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="1279"/>
        <location filename="../cli/Comandos.cpp" line="686"/>
        <location filename="../cli/Comandos.cpp" line="794"/>
        <source>Título não identificado! Por favor, verifique!</source>
        <translation>¡Título no identificado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1353"/>
        <source>Layout Não Disponivel para o Bradesco! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para Bradesco! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1358"/>
        <source>Layout Não Disponivel para o Banco Santander! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para el Banco Santander! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1361"/>
        <source>Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para este Banco Financiero! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1370"/>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>¡Es necesario informar un archivo para importar!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="1374"/>
        <source>Arquivo Inexistente !</source>
        <translation>¡Archivo Inexistente!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="21"/>
        <source>CNPJ Fornecedor</source>
        <translation>CNPJ Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="22"/>
        <source>Nome Fornecedor</source>
        <translation>Nombre Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="23"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="24"/>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="25"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="26"/>
        <source>Número Pagamento</source>
        <translation>Número Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="27"/>
        <source>Nosso Número</source>
        <translation>Nuestro Número</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="28"/>
        <source>Seu Número</source>
        <translation>Su Número</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="29"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="44"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="30"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="43"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="31"/>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="32"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="33"/>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="34"/>
        <source>Valor Pagamento</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="35"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="36"/>
        <source>Data Efetivação</source>
        <translation>Fecha Efectivación</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="37"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="38"/>
        <source>Situação Agendamento</source>
        <translation>Estado Programación</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="41"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="42"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="52"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="45"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="46"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="47"/>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="55"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="48"/>
        <source>Valor Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="49"/>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="50"/>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="51"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="53"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="54"/>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="56"/>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="57"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="58"/>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="59"/>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="67"/>
        <source>Dados DDA</source>
        <translation>Datos DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="68"/>
        <source>Dados Título a Pagar</source>
        <translation>Datos Título por Pagar</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="69"/>
        <source>Dados Nota Entrada</source>
        <translation>Datos Nota de Entrada</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="70"/>
        <source>Dados PAGFOR</source>
        <translation>Datos PAGFOR</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="180"/>
        <source>Integração DDA</source>
        <translation>Integración DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="181"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="202"/>
        <source>&amp;Título</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="182"/>
        <source>Exibir Detalhes do Titulo a Pagar selecionado</source>
        <translation>Mostrar detalles del título por pagar seleccionado</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="183"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="203"/>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="184"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="346"/>
        <source>Importar Arquivo DDA</source>
        <translation>Importar archivo DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="185"/>
        <source>&amp;Vincular Títulos</source>
        <translation>&amp;Vincular Títulos</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="186"/>
        <source>Vincula os Títulos Pendentes</source>
        <translation>Vincula los títulos pendientes</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="190"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="191"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="193"/>
        <source>a</source>
        <extracomment>between the first and the last date of the period</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="194"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="195"/>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="196"/>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="197"/>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="198"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="201"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="337"/>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Seleccione el archivo a importar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="338"/>
        <source>Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</source>
        <translation>Archivos de texto (*.ret)|*.ret|Archivos de texto (*.txt)|*.txt|Archivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="101"/>
        <source>o título já tem cheque solicitado</source>
        <translation>el título ya tiene un cheque solicitado</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="103"/>
        <source>o título já está liquidado</source>
        <translation>el título ya está liquidado</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="105"/>
        <source>o título já foi pago em parte: em aberto %1, o boleto paga %2</source>
        <translation>el título ya fue pagado en parte: pendiente %1, el boleto paga %2</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="111"/>
        <source>outro boleto já está confirmado para o título (%1)</source>
        <translation>otro boleto ya está confirmado para el título (%1)</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="123"/>
        <source>%1, título %2: %3</source>
        <translation>%1, título %2: %3</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="128"/>
        <source>Atenção! Confirmar este boleto pode pagar o título em duplicidade.</source>
        <translation>¡Atención! Confirmar este boleto puede pagar el título dos veces.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="129"/>
        <source>Deseja confirmar mesmo assim?</source>
        <translation>¿Desea confirmarlo de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="138"/>
        <source>Atenção! Confirmar estes boletos pode pagar os seus títulos em duplicidade:</source>
        <translation>¡Atención! Confirmar estos boletos puede pagar sus títulos dos veces:</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="140"/>
        <source>Deseja confirmar também estes boletos? Sim confirma todos; Não confirma só os demais.</source>
        <translation>¿Desea confirmar también estos boletos? Sí confirma todos; No confirma solo los demás.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="146"/>
        <source>Nosso Número %1</source>
        <translation>Nuestro Número %1</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="148"/>
        <source>Seu Número %1</source>
        <translation>Su Número %1</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/DuplicidadeDDA.cpp" line="149"/>
        <source>item %1</source>
        <translation>ítem %1</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="95"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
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
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="98"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaBase.cpp" line="101"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="81"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="82"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="71"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="72"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="74"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="75"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="77"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="78"/>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="80"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="185"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="15"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="22"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="16"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="20"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="17"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="21"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="37"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal2.cpp" line="38"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="69"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="70"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="71"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="47"/>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="49"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal5.cpp" line="48"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaTitulosComSimilaridade</name>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="33"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="34"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="35"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="39"/>
        <source>Chave Título</source>
        <translation>Clave Título</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="40"/>
        <source>N° Titulo</source>
        <translation>N° Título</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="41"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="42"/>
        <source>Valor Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="43"/>
        <source>Razão Social Fornecedor</source>
        <translation>Razón Social Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="44"/>
        <source>Nome Fantasia Fornecedor</source>
        <translation>Nombre Fantasía Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="158"/>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="159"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="160"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="161"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="162"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="163"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="164"/>
        <source> Correspondentes </source>
        <translation> Correspondientes </translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="165"/>
        <source> Similares </source>
        <translation> Similares </translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="36"/>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="37"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="38"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="172"/>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="173"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="174"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="175"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="176"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="177"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="178"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="179"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="180"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="181"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="182"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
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
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="187"/>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="189"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Preview.cpp" line="261"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="67"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="68"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="69"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="71"/>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="124"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="135"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="138"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="143"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="158"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="160"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="67"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.cpp" line="133"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.cpp" line="144"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="57"/>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="65"/>
        <source>KALVE ERP - Integração DDA</source>
        <translation>KALVE ERP - Integración DDA</translation>
    </message>
    <message>
        <location filename="../src/shared/relatorio/U_Relatorio_Default5.h" line="129"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="324"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="325"/>
        <source>Cerra la pantalla</source>
        <translation>Cerra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="326"/>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="268"/>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="270"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="269"/>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="469"/>
        <source>Vencido</source>
        <translation>Vencido</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="470"/>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="473"/>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="514"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="516"/>
        <source>Vistado</source>
        <translation>Visado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="518"/>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="520"/>
        <source>Não Aprovado</source>
        <translation>No aprobado</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="348"/>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="481"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1015"/>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="510"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="935"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor se encuentra inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="518"/>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="545"/>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La Fecha Límite para el Descuento no puede ser mayor que la Fecha de Vencimiento del Título!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="557"/>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="634"/>
        <source>Moeda Inválida</source>
        <translation>Moneda Inválida</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="670"/>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="951"/>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="696"/>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>¡Beneficiario inválido, o no activo en el Sistema!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="861"/>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>¡La matrícula informada no pertenece a la misma empresa del título!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="879"/>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="916"/>
        <source>Data vencimento maior que %1 dias!</source>
        <translation>¡Fecha de vencimiento mayor que %1 días!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="931"/>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATENCIÓN: ¡Este proveedor está inactivo!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="947"/>
        <source>É necessário informar o contrato !</source>
        <translation>¡Es necesario informar el contrato!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="979"/>
        <source>A ocorrência &quot;%1&quot; de %2 tem o complemento &quot;%3&quot;, que não é um valor: ela não entra no abatimento do título.</source>
        <translation>La ocurrencia &quot;%1&quot; del %2 tiene el complemento &quot;%3&quot;, que no es un valor: no entra en la rebaja del título.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="991"/>
        <source>Empresa não permitida para este usuário! </source>
        <translation>¡Empresa no permitida para este usuario! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="996"/>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>¡Local de Cobro no permitido para este usuario! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1002"/>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>Se informó un Descuento para este Título pero no se informó la Fecha Límite del Descuento. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/RegrasTituloPagar.cpp" line="1053"/>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>¡Atención! ¡El Beneficiario no puede ser modificado con el Título Aprobado; si es necesario, deshaga el proceso de aprobación!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="532"/>
        <source>Notas de Entradas</source>
        <translation>Notas de Entrada</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="533"/>
        <source>Contratos</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="534"/>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="535"/>
        <source>Outras Despesas</source>
        <translation>Otros Gastos</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="536"/>
        <source>Previsões</source>
        <translation>Previsiones</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="537"/>
        <source>Acadêmico</source>
        <translation>Académico</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="330"/>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="538"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="297"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="650"/>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/U_Titulo_Pagar.cpp" line="539"/>
        <source>Folha Pagamento</source>
        <translation>Nómina</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="580"/>
        <source>Título Pagar Detalhe</source>
        <translation>Detalle del Título a Pagar</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="581"/>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar Cuotas</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="582"/>
        <source>Gera as parcelas do Título</source>
        <translation>Genera las cuotas del título</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="218"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="322"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="389"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="416"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="585"/>
        <location filename="../cli/Comandos.cpp" line="751"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="328"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="586"/>
        <location filename="../cli/Comandos.cpp" line="752"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="202"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="587"/>
        <location filename="../cli/Comandos.cpp" line="754"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="203"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="204"/>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="205"/>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="206"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="207"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="208"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="222"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="394"/>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="209"/>
        <source>Valor Adiantamento</source>
        <translation>Valor Anticipo</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="210"/>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="220"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="323"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="393"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="588"/>
        <location filename="../cli/Comandos.cpp" line="755"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="221"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="392"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="421"/>
        <source>Data Baixa</source>
        <translation>Fecha Baja</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="230"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="391"/>
        <location filename="../src/payables/PaginaCusto.cpp" line="159"/>
        <location filename="../cli/Comandos.cpp" line="668"/>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="231"/>
        <source>Compensado</source>
        <translation>Compensado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="232"/>
        <source>Ressarcido</source>
        <translation>Reembolsado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="233"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="275"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="136"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="276"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="329"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="390"/>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="332"/>
        <source>Esp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="395"/>
        <source>Total Pago</source>
        <translation>Total Pagado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="417"/>
        <source>Número Pagamento</source>
        <translation>Número Pago</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="418"/>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="419"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="135"/>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="420"/>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="431"/>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="432"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="433"/>
        <source>Rejeitado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="434"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="447"/>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="449"/>
        <source>Baixa</source>
        <translation>Baja</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="327"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="591"/>
        <location filename="../cli/Comandos.cpp" line="753"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="592"/>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="107"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="593"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="642"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="594"/>
        <location filename="../cli/Comandos.cpp" line="769"/>
        <source>Cotação Dia</source>
        <translation>Cotización del día</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="324"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="595"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="631"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="956"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="1257"/>
        <location filename="../cli/Comandos.cpp" line="760"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="596"/>
        <location filename="../cli/Comandos.cpp" line="761"/>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="325"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="597"/>
        <location filename="../cli/Comandos.cpp" line="762"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="97"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="599"/>
        <location filename="../cli/Comandos.cpp" line="766"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="600"/>
        <source>Multa</source>
        <translation>Multa</translation>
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
        <translation>Mora diaria</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="604"/>
        <source>Valor Juros</source>
        <translation>Valor Intereses</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="605"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="606"/>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="607"/>
        <source>Desconto Diário</source>
        <translation>Descuento Diario</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="608"/>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="609"/>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="610"/>
        <source>Banco Portador</source>
        <translation>Banco Cobrador</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="611"/>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="612"/>
        <source>Taxa de Boleto</source>
        <translation>Tasa de Boleto</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="106"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="613"/>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="115"/>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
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
        <translation>Actualizado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="509"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="336"/>
        <location filename="../cli/Comandos.cpp" line="903"/>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="116"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="339"/>
        <location filename="../cli/Comandos.cpp" line="921"/>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="615"/>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="616"/>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="617"/>
        <source>Visto</source>
        <translation>Visto</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="618"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="619"/>
        <source>Redirecionamento</source>
        <translation>Redireccionamiento</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="95"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="331"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="423"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="298"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="620"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="622"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="644"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="15"/>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="16"/>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="94"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="96"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="522"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="98"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="99"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="523"/>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="100"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="101"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="102"/>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="331"/>
        <location filename="../cli/Comandos.cpp" line="915"/>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="103"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="524"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="134"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="623"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="104"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="624"/>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="105"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="525"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="625"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="108"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="109"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="526"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="422"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="448"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="110"/>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="517"/>
        <source>Emissão :</source>
        <translation>Emisión :</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>N° Título:</source>
        <translation>N° Título:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="538"/>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="539"/>
        <source>Vencimento:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="539"/>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="630"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="956"/>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="637"/>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="638"/>
        <source>Fechamento Câmbio</source>
        <translation>Cierre de Cambio</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="179"/>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="201"/>
        <location filename="../src/payables/PaginasInformativas.cpp" line="225"/>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="226"/>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="227"/>
        <source> &amp;Anexos</source>
        <translation> &amp;Adjuntos</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="303"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="639"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="640"/>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="643"/>
        <location filename="../cli/Comandos.cpp" line="666"/>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="645"/>
        <location filename="../cli/Comandos.cpp" line="613"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad Pago</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="515"/>
        <location filename="../src/payables/nucleo/HistoricoPagamento.cpp" line="516"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="646"/>
        <location filename="../cli/Comandos.cpp" line="864"/>
        <source>Histórico Pagamento</source>
        <translation>Historial Pago</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="647"/>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="75"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="648"/>
        <source>Anexos</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="649"/>
        <source>Histórico Cancelamento PagFor</source>
        <translation>Historial Cancelación PagFor</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="651"/>
        <source>Títulos de Adiantamento</source>
        <translation>Títulos de Anticipo</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="652"/>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. Cancelación Baja</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/InformacoesTitulo.cpp" line="178"/>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="995"/>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATENCIÓN: ¡Ya se ha hecho un pedido de cheque para este título!</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginasInformativas.cpp" line="302"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe.cpp" line="634"/>
        <location filename="../cli/Comandos.cpp" line="758"/>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="312"/>
        <location filename="../cli/Comandos.cpp" line="807"/>
        <source>Não há Dados para Imprimir! </source>
        <translation>¡No hay Datos para Imprimir! </translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="324"/>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="325"/>
        <source>Imprime o histórico de pagamento</source>
        <translation>Imprime el historial de pagos</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="326"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="329"/>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="330"/>
        <source>Estorno</source>
        <translation>Reversión</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="332"/>
        <location filename="../cli/Comandos.cpp" line="916"/>
        <source>Câmbio do título</source>
        <translation>Cambio del título</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaHistoricoPagamento.cpp" line="333"/>
        <location filename="../cli/Comandos.cpp" line="917"/>
        <source>Cotação do dia</source>
        <translation>Cotización del día</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="122"/>
        <location filename="../cli/Comandos.cpp" line="614"/>
        <source>Valor Carteira</source>
        <translation>Valor Cartera</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="123"/>
        <source>Ad&amp;iciona</source>
        <translation>Ag&amp;rega</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="124"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="125"/>
        <source>Excl&amp;ui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="138"/>
        <source>Banco Fornecedor</source>
        <translation>Banco Proveedor</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="139"/>
        <source>Agencia Fornecedor</source>
        <translation>Agencia Proveedor</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="140"/>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="142"/>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="141"/>
        <source>CC Fornecedor</source>
        <translation>CC Proveedor</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaModalidadePagamento.cpp" line="237"/>
        <source>A janela &quot;Modalidade de Pagamento&quot; ainda não está disponível nesta versão.</source>
        <translation>La ventana &quot;Modalidad de Pago&quot; aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="252"/>
        <source>adicionar</source>
        <translation>agregar</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="253"/>
        <source>alterar</source>
        <translation>modificar</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="254"/>
        <source>excluir</source>
        <translation>excluir</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="259"/>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="273"/>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera de Títulos Aprobados o Visados !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="289"/>
        <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
        <translation>¡Atención! ¡Faltan %1 por distribuir en el cálculo de los costos!!!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="608"/>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>¡Cuenta Contable inexistente o no permitida para el usuario!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="614"/>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>¡Compromiso inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="617"/>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>¡Objeto Costo no permitido para el usuario u Objeto de Costo no configurado para la cuenta, verifique en el Plan de Cuentas Unificado, pestaña Objeto Costo!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="621"/>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>¡Objeto Costo inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="632"/>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>¡Cuenta Contable no registrada o no permitida para el objeto de costo!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="640"/>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>¡Compromiso no registrado o no permitido para el objeto de costo!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="645"/>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Objeto Costo no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="660"/>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo de compromiso del tipo &apos;Gastos&apos; o &apos;No Operacionales&apos; !</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="682"/>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>¡El plazo de vencimiento debe ser mayor que %1 días!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="696"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="707"/>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="735"/>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>¡Operación no permitida ! ¡Para ajustar la Distribución Financiera de Títulos originados de Notas de Entrada, es necesario ajustar la Distribución Financiera de la Nota!</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="160"/>
        <location filename="../cli/Comandos.cpp" line="669"/>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="161"/>
        <location filename="../cli/Comandos.cpp" line="670"/>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="166"/>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="167"/>
        <source>A&amp;diciona</source>
        <translation>A&amp;grega</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="168"/>
        <source>M&amp;odifica</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="169"/>
        <source>E&amp;xclui</source>
        <translation>E&amp;xcluye</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="172"/>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="173"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../src/payables/PaginaCusto.cpp" line="173"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="395"/>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>¡Esta cuenta contable puede no estar registrada, puede no estar activa o no estar marcada como visible para el módulo financiero! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="399"/>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>¡Este compromiso puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no ser un compromiso financiero! ¡Verifique en el registro de compromisos!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="427"/>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a esta cuenta contable! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="431"/>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a este compromiso! ¡Verifique en el registro de compromisos!</translation>
    </message>
    <message>
        <location filename="../src/payables/nucleo/CustoTituloPagar.cpp" line="458"/>
        <source>Cadastre um empenho válido!</source>
        <translation>¡Registre un compromiso válido!</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="199"/>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="201"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="202"/>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="203"/>
        <source>Observaçâo</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="204"/>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="205"/>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="210"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="264"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="210"/>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="264"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="211"/>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../src/payables/U_Titulo_Pagar_Detalhe_Custo.cpp" line="212"/>
        <source>Histórico Contábil</source>
        <translation>Histórico Contable</translation>
    </message>
</context>
<context>
    <name>VersaoEsquema</name>
    <message>
        <location filename="../server/Versoes.cpp" line="79"/>
        <source>A versão %1 do esquema admite cada arquivo de retorno DDA uma única vez, e estas importações são do mesmo arquivo (mesmo banco, convênio, código de comunicação, número do retorno e data do arquivo):
%2
Exclua as importações repetidas, com seus boletos, deixando uma de cada arquivo, e abra o banco de novo.</source>
        <translation>La versión %1 del esquema admite cada archivo de retorno DDA una sola vez, y estas importaciones son del mismo archivo (mismo banco, convenio, código de comunicación, número de retorno y fecha del archivo):
%2
Elimine las importaciones repetidas, con sus boletos, dejando una de cada archivo, y abra la base de nuevo.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="84"/>
        <source>importação %1 da empresa %2, feita em %3: banco %4, convênio %5, código de comunicação %6, retorno %7, arquivo de %8</source>
        <translation>importación %1 de la empresa %2, hecha el %3: banco %4, convenio %5, código de comunicación %6, retorno %7, archivo del %8</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="193"/>
        <source>(vazio)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="224"/>
        <source>Não foi possível atualizar o banco de dados da versão %1 para a versão %2 do esquema; nada foi alterado. %3</source>
        <translation>No fue posible actualizar la base de datos de la versión %1 a la versión %2 del esquema; no se cambió nada. %3</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="253"/>
        <source>O banco de dados está na versão %1 do esquema, mais nova que a versão %2 deste programa, que por isso não o abre. Use um programa atualizado.</source>
        <translation>La base de datos está en la versión %1 del esquema, más nueva que la versión %2 de este programa, que por eso no la abre. Use un programa actualizado.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="304"/>
        <source>Não foi possível criar a pasta %1 para a cópia do banco de dados.</source>
        <translation>No fue posible crear la carpeta %1 para la copia de la base de datos.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="331"/>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>No fue posible copiar el archivo %1 a %2: %3</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="345"/>
        <source>O usuário %1 não tem permissão para alterar o esquema do banco de dados %2. Abra-o uma vez com o dono dos esquemas do sistema (quem o criou, com o privilégio CREATE nesse banco) ou com um superusuário.</source>
        <translation>El usuario %1 no tiene permiso para cambiar el esquema de la base de datos %2. Ábrala una vez con el dueño de los esquemas del sistema (quien la creó, con el privilegio CREATE en esa base) o con un superusuario.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="414"/>
        <source>O banco de dados precisa ser atualizado da versão %1 para a versão %2 do esquema, mas outra sessão o mantém ocupado (outra estação o está atualizando ou usando). Nada foi alterado; tente novamente em instantes.</source>
        <translation>La base de datos debe actualizarse de la versión %1 a la versión %2 del esquema, pero otra sesión la mantiene ocupada (otra estación la está actualizando o usando). No se cambió nada; intente nuevamente en unos instantes.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="438"/>
        <source>Banco de dados atualizado da versão %1 para a versão %2 do esquema.</source>
        <translation>Base de datos actualizada de la versión %1 a la versión %2 del esquema.</translation>
    </message>
    <message>
        <location filename="../server/Versoes.cpp" line="441"/>
        <source>Banco de dados atualizado da versão %1 para a versão %2 do esquema; os arquivos anteriores estão copiados em %3.</source>
        <translation>Base de datos actualizada de la versión %1 a la versión %2 del esquema; los archivos anteriores están copiados en %3.</translation>
    </message>
</context>
<context>
    <name>kalve-dda</name>
    <message>
        <location filename="../cli/Comandos.cpp" line="116"/>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="116"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="147"/>
        <source>O banco não está criado (use init ou seed-demo).</source>
        <translation>La base no está creada (use init o seed-demo).</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="193"/>
        <source>Banco de dados: %1</source>
        <translation>Base de datos: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="194"/>
        <source>Versão do esquema: %1</source>
        <translation>Versión del esquema: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="195"/>
        <source>Empresas (%1):</source>
        <translation>Empresas (%1):</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="201"/>
        <source>Fornecedores: %1</source>
        <translation>Proveedores: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="202"/>
        <source>Títulos a pagar em aberto: %1 (R$ %2 em aberto hoje)</source>
        <translation>Títulos a pagar abiertos: %1 (R$ %2 abiertos hoy)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="205"/>
        <source>Títulos a pagar liquidados: %1</source>
        <translation>Títulos a pagar liquidados: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="207"/>
        <source>Parâmetros DDA:</source>
        <translation>Parámetros DDA:</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="209"/>
        <source>nenhum</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="212"/>
        <source>Banco: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="214"/>
        <source>Layout: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="215"/>
        <source>Similaridade: %1, margem %2 %</source>
        <translation>Similaridad: %1, margen %2 %</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="216"/>
        <source>sim</source>
        <translation>sí</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="216"/>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="219"/>
        <source>Ocorrências: desconto %1, acréscimo %2</source>
        <translation>Ocurrencias: descuento %1, recargo %2</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="225"/>
        <source>Importações DDA: %1 arquivo(s), %2 boleto(s)</source>
        <translation>Importaciones DDA: %1 archivo(s), %2 boleto(s)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="256"/>
        <source>Importação %1: %2 boleto(s) gravado(s), %3 vinculado(s) a títulos.</source>
        <translation>Importación %1: %2 boleto(s) grabado(s), %3 vinculado(s) a títulos.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="381"/>
        <source>Total (%1)</source>
        <translation>Total (%1)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="517"/>
        <source>Não vinculado: </source>
        <translation>No vinculado: </translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="526"/>
        <source>%1 boleto(s) vinculado(s); %2 continuam pendentes.</source>
        <translation>%1 boleto(s) vinculado(s); %2 siguen pendientes.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="559"/>
        <source>Não confirmado: </source>
        <translation>No confirmado: </translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="571"/>
        <source>%1 confirmação(ões) desfeita(s)</source>
        <translation>%1 confirmación(es) deshecha(s)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="572"/>
        <source>%1 boleto(s) confirmado(s)</source>
        <translation>%1 boleto(s) confirmado(s)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="573"/>
        <source>%1; dos %2 vinculado(s), %3 confirmado(s) e %4 sem confirmação.</source>
        <translation>%1; de los %2 vinculado(s), %3 confirmado(s) y %4 sin confirmación.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="633"/>
        <source>(nenhuma modalidade)</source>
        <translation>(ninguna modalidad)</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="748"/>
        <source>aguardando o retorno do pagamento eletrônico</source>
        <translation>esperando el retorno del pago electrónico</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="764"/>
        <source>Valor Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="765"/>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="770"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="771"/>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="811"/>
        <source>Listagem gravada em %1</source>
        <translation>Listado grabado en %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="869"/>
        <source>Nenhum pagamento.</source>
        <translation>Ningún pago.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="892"/>
        <source>E: estorno</source>
        <translation>E: reversión</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="936"/>
        <source>Banco não cadastrado: %1</source>
        <translation>Banco no registrado: %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="955"/>
        <source>%1 linha(s) copiada(s) do banco %2 para o banco %3.</source>
        <translation>%1 línea(s) copiada(s) del banco %2 al banco %3.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="984"/>
        <source>Banco %1 - %2</source>
        <translation>Banco %1 - %2</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="986"/>
        <source>Nenhuma linha de configuração do boleto.</source>
        <translation>Ninguna línea de configuración del boleto.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="991"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1033"/>
        <source>O banco já tem dados; a demonstração só é carregada num banco vazio.</source>
        <translation>La base ya tiene datos; la demostración solo se carga en una base vacía.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1038"/>
        <source>ERP de demonstração carregado.</source>
        <translation>ERP de demostración cargado.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1043"/>
        <source>Arquivo de retorno de exemplo (empresa 1): %1</source>
        <translation>Archivo de retorno de ejemplo (empresa 1): %1</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1068"/>
        <source>O banco já está criado, na versão %1 do esquema.</source>
        <translation>La base ya está creada, en la versión %1 del esquema.</translation>
    </message>
    <message>
        <source>O banco já está criado.</source>
        <translation type="vanished">La base ya está creada.</translation>
    </message>
    <message>
        <location filename="../cli/Comandos.cpp" line="1074"/>
        <source>Banco criado.</source>
        <translation>Base creada.</translation>
    </message>
    <message>
        <source>cria os esquemas e as rotinas do servidor num banco vazio</source>
        <translation type="vanished">crea los esquemas y las rutinas del servidor en una base vacía</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="42"/>
        <source>carrega o ERP de demonstração (cria o banco se preciso) e grava na pasta de dados um arquivo de retorno de exemplo</source>
        <translation>carga el ERP de demostración (crea la base si hace falta) y graba en la carpeta de datos un archivo de retorno de ejemplo</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="45"/>
        <source>mostra um resumo do banco</source>
        <translation>muestra un resumen de la base</translation>
    </message>
    <message>
        <source>Com --json, um objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sem parâmetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores em texto decimal com ponto.</source>
        <translation type="vanished">Con --json, un objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sin parámetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores en texto decimal con punto.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="53"/>
        <source>importa um arquivo de retorno DDA (saída 0: gravado; 1: recusado; 2: erro)</source>
        <translation>importa un archivo de retorno DDA (salida 0: grabado; 1: rechazado; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="54"/>
        <source>Com --json, uma linha: {&quot;importacao&quot;: 7, &quot;gravados&quot;: 12, &quot;vinculados&quot;: 10}.</source>
        <translation>Con --json, una línea: {&quot;importacao&quot;: 7, &quot;gravados&quot;: 12, &quot;vinculados&quot;: 10}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="56"/>
        <source>lista os boletos importados no período, como a janela DDA</source>
        <translation>lista los boletos importados en el período, como la ventana DDA</translation>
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
        <translation>Con --json, un objeto: {&quot;empresa&quot;: 1, &quot;de&quot;: &quot;2026-10-18&quot;, &quot;ate&quot;: &quot;2026-10-19&quot;,
&quot;colunas&quot;: [{&quot;campo&quot;: &quot;VALOR_DOC&quot;, &quot;legenda&quot;: &quot;Valor Documento&quot;, &quot;banda&quot;: &quot;Dados DDA&quot;, &quot;tipo&quot;: &quot;valor&quot;}, ...],
&quot;linhas&quot;: [{&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, &quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;CHAVE_TIT&quot;: 812, &quot;ATUALIZADO&quot;: true, ...}, ...],
&quot;totais&quot;: {&quot;VALOR_DOC&quot;: &quot;3238.41&quot;, ...}}.
Tipos de las columnas: valor y decimal: texto decimal exacto con punto (&quot;3238.41&quot;); inteiro: número (claves y códigos numéricos);
data: &quot;2026-10-19&quot;; datahora: &quot;2026-10-19T14:03:00&quot;; booleano: true o false (ATUALIZADO); texto: el texto guardado
(CNPJ, agencia, cuenta y modalidad siguen siendo texto, con los ceros a la izquierda). Celda vacía: null.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="72"/>
        <source>Com --json, uma linha: {&quot;vinculados&quot;: 3, &quot;pendentes&quot;: 2}.</source>
        <translation>Con --json, una línea: {&quot;vinculados&quot;: 3, &quot;pendentes&quot;: 2}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="79"/>
        <source>Com --json, uma linha: {&quot;desfaz&quot;: false, &quot;alterados&quot;: 10, &quot;vinculados&quot;: 10, &quot;confirmados&quot;: 10, &quot;nao_confirmados&quot;: 0}.</source>
        <translation>Con --json, una línea: {&quot;desfaz&quot;: false, &quot;alterados&quot;: 10, &quot;vinculados&quot;: 10, &quot;confirmados&quot;: 10, &quot;nao_confirmados&quot;: 0}.</translation>
    </message>
    <message>
        <source>mostra um título a pagar como o cabeçalho da janela do título; só lê, nunca grava (saída 0: mostrado; 1: não identificado ou oculto ao usuário; 2: erro)</source>
        <translation type="vanished">muestra un título a pagar como el encabezado de la ventana del título; solo lee, nunca graba (salida 0: mostrado; 1: no identificado u oculto al usuario; 2: error)</translation>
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
        <translation type="vanished">Con --json, un objeto con las columnas del título: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Otros Gastos&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (en la moneda nacional),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null cuando la ventana no la muestra),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido o liquidado), &quot;AGUARDANDO_RETORNO&quot;: false}.
Valores en texto decimal con punto; fechas AAAA-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="119"/>
        <source>lista as linhas da configuração do boleto do banco (ordem, tipo, campo, posição, tamanho, descrição); com --copiar-para, copia-as para outro banco como o diálogo de cópia, com as mesmas verificações e perguntas (saída 0: feito; 1: recusado; 2: erro)</source>
        <translation>lista las líneas de la configuración del boleto del banco (orden, tipo, campo, posición, tamaño, descripción); con --copiar-para, las copia a otro banco como el diálogo de copia, con las mismas verificaciones y preguntas (salida 0: hecho; 1: rechazado; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="123"/>
        <source>Com --json, a lista: {&quot;banco&quot;: 237, &quot;nome&quot;: &quot;BANCO BRADESCO S.A.&quot;, &quot;linhas&quot;: [{&quot;SEQUENCIAL_CONFIG_BOLETO&quot;: 1, &quot;ORDEM&quot;: 1, &quot;TIPO&quot;: 0,
&quot;DESCRICAO_TIPO&quot;: &quot;Código Barra&quot;, &quot;NOME_CAMPO&quot;: &quot;FATOR_VENCIMENTO&quot;, &quot;POSICAO&quot;: 6, &quot;TAMANHO&quot;: 4, &quot;DESCRICAO&quot;: &quot;...&quot;}, ...]}
(TIPO 0: código de barras, 1: linha digitável; célula vazia: null); a cópia, uma linha: {&quot;origem&quot;: 237, &quot;destino&quot;: 1,
&quot;codigo_barra&quot;: true, &quot;linha_digitavel&quot;: true, &quot;copiadas&quot;: 10}.</source>
        <translation>Con --json, la lista: {&quot;banco&quot;: 237, &quot;nome&quot;: &quot;BANCO BRADESCO S.A.&quot;, &quot;linhas&quot;: [{&quot;SEQUENCIAL_CONFIG_BOLETO&quot;: 1, &quot;ORDEM&quot;: 1, &quot;TIPO&quot;: 0,
&quot;DESCRICAO_TIPO&quot;: &quot;Código de Barras&quot;, &quot;NOME_CAMPO&quot;: &quot;FATOR_VENCIMENTO&quot;, &quot;POSICAO&quot;: 6, &quot;TAMANHO&quot;: 4, &quot;DESCRICAO&quot;: &quot;...&quot;}, ...]}
(TIPO 0: código de barras, 1: línea digitable; celda vacía: null); la copia, una línea: {&quot;origem&quot;: 237, &quot;destino&quot;: 1,
&quot;codigo_barra&quot;: true, &quot;linha_digitavel&quot;: true, &quot;copiadas&quot;: 10}.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="130"/>
        <source>lê linhas TIPO&lt;TAB&gt;TEXTO e escreve valid ou invalid para cada uma; tipos: cpf, cnpj, boleto_barcode, boleto_line, arrecadacao_barcode, arrecadacao_line</source>
        <translation>lee líneas TIPO&lt;TAB&gt;TEXTO y escribe valid o invalid para cada una; tipos: cpf, cnpj, boleto_barcode, boleto_line, arrecadacao_barcode, arrecadacao_line</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="193"/>
        <source>Integração DDA sem janela.</source>
        <translation>Integración DDA sin ventana.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="193"/>
        <source>Comandos:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="198"/>
        <source>Ajuda de um comando: kalve-dda COMANDO --help</source>
        <translation>Ayuda de un comando: kalve-dda COMANDO --help</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="251"/>
        <source>idioma das mensagens: pt (padrão), es ou en</source>
        <translation>idioma de los mensajes: pt (predeterminado), es o en</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="271"/>
        <source>sqlite:PASTA (padrão: a pasta de dados embutida, %1) ou postgres:CONNINFO</source>
        <translation>sqlite:CARPETA (predeterminado: la carpeta de datos incorporada, %1) o postgres:CONNINFO</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="272"/>
        <source>banco</source>
        <translation>base</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="69"/>
        <source>vincula aos títulos os boletos pendentes do período (&quot;Vincular Títulos&quot;); um boleto marcado antes do vínculo que pode pagar o título em duplicidade fica de fora, com o motivo, salvo com --mesmo-assim (saída 0: feito; 1: algum ficou de fora; 2: erro)</source>
        <translation>vincula a los títulos los boletos pendientes del período (&quot;Vincular Títulos&quot;); un boleto marcado antes del vínculo que puede pagar el título dos veces queda fuera, con el motivo, salvo con --mesmo-assim (salida 0: hecho; 1: alguno quedó fuera; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="37"/>
        <source>cria os esquemas e as rotinas do servidor num banco vazio; num banco de versão anterior, atualiza-o (saída 0: criado ou atualizado; 1: já estava na versão deste programa; 2: erro)</source>
        <translation>crea los esquemas y las rutinas del servidor en una base vacía; en una base de una versión anterior, la actualiza (salida 0: creada o actualizada; 1: ya estaba en la versión de este programa; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="46"/>
        <source>Com --json, um objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;versao_esquema&quot;: 8, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sem parâmetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores em texto decimal com ponto.</source>
        <translation>Con --json, un objeto: {&quot;banco&quot;: &quot;SQLite&quot;, &quot;versao_esquema&quot;: 8, &quot;empresas&quot;: [{&quot;CODIGO_EMPRESA&quot;: 1, &quot;CNPJ&quot;: &quot;...&quot;, &quot;RAZAO_SOCIAL&quot;: &quot;...&quot;}],
&quot;fornecedores&quot;: 40, &quot;titulos_abertos&quot;: 25, &quot;valor_aberto_hoje&quot;: &quot;81234.56&quot;, &quot;titulos_liquidados&quot;: 5,
&quot;parametros_dda&quot;: {&quot;TIPO_BANCO&quot;: &quot;BR&quot;, &quot;LAYOUT&quot;: &quot;CNAB240&quot;, &quot;UTILIZA_SIMILARIDADE&quot;: 1, &quot;MARGEM_VALOR&quot;: &quot;5&quot;, ...} (null sin parámetros),
&quot;importacoes&quot;: 1, &quot;boletos&quot;: 12}. Valores en texto decimal con punto.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="74"/>
        <source>confirma (marca ATUALIZADO) os boletos do período vinculados a títulos, como &quot;Marcar todas&quot;; com --desfaz, desmarca. Um boleto que pode pagar o título em duplicidade (cheque já solicitado, título liquidado ou pago em parte, outro boleto já confirmado nele) fica de fora e é escrito na saída de erros com o motivo, salvo com --mesmo-assim (saída 0: feito; 1: recusado ou algum ficou de fora; 2: erro)</source>
        <translation>confirma (marca ATUALIZADO) los boletos del período vinculados a títulos, como &quot;Marcar todas&quot;; con --desfaz, desmarca. Un boleto que puede pagar el título dos veces (cheque ya solicitado, título liquidado o pagado en parte, otro boleto ya confirmado en él) queda fuera y se escribe en la salida de errores con el motivo, salvo con --mesmo-assim (salida 0: hecho; 1: rechazado o alguno quedó fuera; 2: error)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="82"/>
        <source>mostra um título a pagar como o cabeçalho da janela do título, suas modalidades de pagamento e sua distribuição financeira; só lê, nunca grava (saída 0: mostrado; 1: não identificado ou oculto ao usuário; 2: erro)</source>
        <translation>muestra un título a pagar como el encabezado de la ventana del título, sus modalidades de pago y su distribución financiera; solo lee, nunca graba (salida 0: mostrado; 1: no identificado u oculto al usuario; 2: error)</translation>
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
        <translation>Con --json, un objeto con las columnas del título: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 16, &quot;CODIGO_EMPRESA&quot;: 1, &quot;RAZAO_SOCIAL_EMPRESA&quot;: &quot;...&quot;,
&quot;CODIGO_EMPRESA_LOCAL&quot;: 1, &quot;RAZAO_SOCIAL_LOCAL&quot;: &quot;...&quot;, &quot;CODIGO_ESPECIE&quot;: &quot;DP&quot;, &quot;DESCRICAO_ESPECIE_TITULO&quot;: &quot;...&quot;,
&quot;CODIGO_FORNECEDOR&quot;: 116, &quot;RAZAO_SOCIAL_FORNECEDOR&quot;: &quot;...&quot;, &quot;CGC_FORNECEDOR&quot;: &quot;...&quot;, &quot;NUMERO_TITULO&quot;: &quot;20005-1/3&quot;,
&quot;ORIGEM&quot;: &quot;D&quot;, &quot;DESCRICAO_ORIGEM&quot;: &quot;Otros Gastos&quot;, &quot;DATA_EMISSAO&quot;: &quot;2026-09-20&quot;, &quot;DATA_VENCIMENTO_ORIGINAL&quot;: &quot;2026-10-19&quot;,
&quot;DATA_VENCIMENTO&quot;: &quot;2026-10-19&quot;, &quot;VALOR&quot;: &quot;1234.56&quot;, &quot;VALOR_ABERTO&quot;: &quot;1234.56&quot;, &quot;VALOR_ATUALIZADO&quot;: &quot;6716.98&quot; (en la moneda nacional),
&quot;CODIGO_INDICE&quot;: 3, &quot;DESCRICAO_INDICE&quot;: &quot;Euro&quot;, &quot;CIFRA&quot;: &quot;€&quot;, &quot;COTACAO_DIA&quot;: &quot;19/10/2026 - 5,441&quot; (null cuando la ventana no la muestra),
&quot;SITUACAO_APROVACAO&quot;: &quot;N&quot;, &quot;SITUACAO&quot;: &quot;Pendente&quot;, &quot;ESTADO&quot;: &quot;aberto&quot; (aberto, vencido o liquidado), &quot;AGUARDANDO_RETORNO&quot;: false,
&quot;modalidades&quot;: [{&quot;id_titulo_pagar_modalidade&quot;: 460, &quot;modalidade_pagamento&quot;: &quot;31&quot;, &quot;valor&quot;: &quot;9175.09&quot;, ...}], &quot;valor_carteira&quot;: &quot;93.66&quot;,
&quot;custo&quot;: {&quot;valor_titulo&quot;: &quot;1000.00&quot;, &quot;distribuido&quot;: &quot;900.00&quot;, &quot;a_distribuir&quot;: &quot;100.00&quot;, &quot;linhas&quot;: [...]}}.
Valores en texto decimal con punto; fechas AAAA-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="102"/>
        <source>mostra o histórico de pagamento de um título como a página &quot;Histórico Pagamento&quot; da janela do título, com o resumo; com --pdf, grava num PDF a listagem que &quot;Imprime&quot; mostra; só lê, nunca grava (saída 0: mostrado ou gravado; 1: título não identificado, ou sem dados para imprimir; 2: erro)</source>
        <translation>muestra el historial de pagos de un título como la página &quot;Histórico Pagamento&quot; de la ventana del título, con el resumen; con --pdf, graba en un PDF el listado que muestra &quot;Imprime&quot;; solo lee, nunca graba (salida 0: mostrado o grabado; 1: título no identificado, o sin datos para imprimir; 2: error)</translation>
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
        <translation>Con --json, un objeto: {&quot;SEQUENCIAL_TITULO_PAGAR&quot;: 43, &quot;NUMERO_TITULO&quot;: &quot;20014-1/3&quot;,
&quot;linhas&quot;: [{&quot;ESTORNO&quot;: 0, &quot;SITUACAO&quot;: &quot;Aprovado&quot;, &quot;DATA&quot;: &quot;2026-10-04&quot;, &quot;VALOR_BRUTO&quot;: &quot;100.00&quot;, &quot;VALOR_LIQUIDO&quot;: &quot;100.00&quot;,
&quot;CONCILIADO&quot;: &quot;*&quot;, &quot;CIFRA&quot;: &quot;R$&quot;, &quot;CODIGO_BANCO&quot;: 237, &quot;DOCUMENTO&quot;: &quot;(TED) 004301&quot;, ...}, ...],
&quot;resumo&quot;: {&quot;moeda_nacional&quot;: &quot;Moeda Nacional (R$) &quot;, &quot;original&quot;: &quot;1234.56&quot;, &quot;atualizado&quot;: &quot;1234.56&quot;, &quot;liquidado&quot;: &quot;370.37&quot;,
&quot;liquidado1&quot;: {&quot;legenda&quot;: &quot;Liquidado (US$) &quot;, &quot;valor&quot;: &quot;0.00&quot;} (null cuando la página oculta la línea), &quot;liquidado2&quot;: null,
&quot;em_aberto&quot;: &quot;864.19&quot;, &quot;valor_liquidado&quot;: &quot;370.37&quot;, &quot;moeda_titulo&quot;: null (o, en un título en moneda extranjera,
{&quot;legenda&quot;: &quot;€ (€) &quot;, &quot;valor&quot;: &quot;5800.00&quot;, &quot;atualizado&quot;: &quot;5800.00&quot;, &quot;liquidado&quot;: &quot;0.00&quot;, &quot;valor_cambio&quot;: &quot;5.44&quot;, &quot;cotacao_hoje&quot;: &quot;5.44&quot;})}.
ESTORNO 1: el movimiento que revirtió un pago. Valores en texto decimal con punto; fechas AAAA-MM-DD.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="274"/>
        <source>com o banco já carregado, só grava de novo o arquivo de exemplo</source>
        <translation>con la base ya cargada, solo graba de nuevo el archivo de ejemplo</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="276"/>
        <source>empresa escolhida (0: todas)</source>
        <translation>empresa elegida (0: todas)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="278"/>
        <source>empresa do título (padrão 0: qualquer empresa permitida)</source>
        <translation>empresa del título (predeterminado 0: cualquier empresa permitida)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="281"/>
        <source>responde Sim quando o arquivo já foi importado (padrão: Não)</source>
        <translation>responde Sí cuando el archivo ya fue importado (predeterminado: No)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="283"/>
        <location filename="../cli/main.cpp" line="314"/>
        <source>arquivo</source>
        <translation>archivo</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="283"/>
        <source>o arquivo de retorno</source>
        <translation>el archivo de retorno</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="286"/>
        <source>chave</source>
        <translation>clave</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="286"/>
        <source>a chave do título</source>
        <translation>la clave del título</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="289"/>
        <source>banco</source>
        <comment>the bank, not the database</comment>
        <translation>banco</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="290"/>
        <source>o código do banco (a origem da cópia)</source>
        <translation>el código del banco (el origen de la copia)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="291"/>
        <source>copia as linhas para o banco N</source>
        <translation>copia las líneas al banco N</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="293"/>
        <source>tipos copiados: barra (código de barras), linha (linha digitável) ou ambos (padrão)</source>
        <translation>tipos copiados: barra (código de barras), linha (línea digitable) o ambos (predeterminado)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="294"/>
        <source>tipo</source>
        <translation>tipo</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="296"/>
        <source>responde Sim às perguntas da cópia: regrava as linhas que o destino já tem e segue sem o tipo de que a origem não tem linhas (padrão: Não, e nada muda)</source>
        <translation>responde Sí a las preguntas de la copia: regraba las líneas que el destino ya tiene y sigue sin el tipo del que el origen no tiene líneas (predeterminado: No, y nada cambia)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="301"/>
        <source>comando</source>
        <translation>comando</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="304"/>
        <source>data inicial dos arquivos (DD/MM/AAAA)</source>
        <translation>fecha inicial de los archivos (DD/MM/AAAA)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="304"/>
        <location filename="../cli/main.cpp" line="305"/>
        <source>data</source>
        <translation>fecha</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="305"/>
        <source>data final dos arquivos (DD/MM/AAAA)</source>
        <translation>fecha final de los archivos (DD/MM/AAAA)</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="308"/>
        <source>desmarca em vez de marcar</source>
        <translation>desmarca en lugar de marcar</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="311"/>
        <source>confirma também os boletos que podem pagar o título em duplicidade</source>
        <translation>confirma también los boletos que pueden pagar el título dos veces</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="313"/>
        <source>grava a listagem do histórico neste arquivo PDF</source>
        <translation>graba el listado del historial en este archivo PDF</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="316"/>
        <source>escreve as linhas em JSON</source>
        <translation>escribe las líneas en JSON</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="318"/>
        <source>escreve o resultado em JSON</source>
        <translation>escribe el resultado en JSON</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="328"/>
        <source>Comando desconhecido: %1</source>
        <translation>Comando desconocido: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="334"/>
        <source>Argumento a mais: %1</source>
        <translation>Argumento de más: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="342"/>
        <source>%1 linha(s) sem tipo conhecido (escritas como invalid).</source>
        <translation>%1 línea(s) sin tipo conocido (escritas como invalid).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="359"/>
        <source>--pdf pede um arquivo e não vale com --json.</source>
        <translation>--pdf pide un archivo y no vale con --json.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="365"/>
        <source>Informe o arquivo: kalve-dda import ARQUIVO --empresa N</source>
        <translation>Informe el archivo: kalve-dda import ARCHIVO --empresa N</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="372"/>
        <source>Informe a chave: kalve-dda %1 CHAVE</source>
        <translation>Informe la clave: kalve-dda %1 CHAVE</translation>
    </message>
    <message>
        <source>Informe a chave: kalve-dda titulo CHAVE</source>
        <translation type="vanished">Informe la clave: kalve-dda titulo CLAVE</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="378"/>
        <source>Chave inválida: %1</source>
        <translation>Clave inválida: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="384"/>
        <source>Informe o banco: kalve-dda config-boleto BANCO</source>
        <translation>Informe el banco: kalve-dda config-boleto BANCO</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="390"/>
        <source>Banco inválido: %1</source>
        <translation>Banco inválido: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="396"/>
        <source>Banco inválido em --copiar-para: %1</source>
        <translation>Banco inválido en --copiar-para: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="400"/>
        <source>--tipo e --sobrepor valem só com --copiar-para.</source>
        <translation>--tipo y --sobrepor solo valen con --copiar-para.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="410"/>
        <source>Tipo inválido em --tipo: &quot;%1&quot; (use barra, linha ou ambos).</source>
        <translation>Tipo inválido en --tipo: &quot;%1&quot; (use barra, linha o ambos).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="419"/>
        <source>Empresa inválida: %1</source>
        <translation>Empresa inválida: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="423"/>
        <source>Informe a empresa: --empresa N (0: todas).</source>
        <translation>Informe la empresa: --empresa N (0: todas).</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="432"/>
        <source>Data inválida em --%1: &quot;%2&quot; (use DD/MM/AAAA).</source>
        <translation>Fecha inválida en --%1: &quot;%2&quot; (use DD/MM/AAAA).</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="100"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="101"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="102"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="103"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kalve::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/plugin/U_ProcessarContabilizacaoInconsistencia.cpp" line="99"/>
        <source>Salvar relatório</source>
        <translation>Guardar informe</translation>
    </message>
</context>
</TS>
