<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="200"/>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="209"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="214"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <location filename="../src/framework/grade/ExportaGridExcel.cpp" line="216"/>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla concluida.</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <location filename="../src/framework/grade/Grade.cpp" line="632"/>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>ImportacaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="19"/>
        <source>Estrutura do arquivo inválida!</source>
        <translation>¡Estructura del archivo inválida!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="20"/>
        <source>Estrutura do arquivo inválida! Segmento H sem segmento G antes dele (linha %1).</source>
        <translation>¡Estructura del archivo inválida! Segmento H sin segmento G antes de él (línea %1).</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="22"/>
        <source>Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! </source>
        <translation>¡Atención! ¡El archivo no puede ser importado porque no es un archivo de Retorno! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="25"/>
        <source>Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? </source>
        <translation>¡Atención! ¡Este Archivo ya fue importado anteriormente! ¿Desea sobrescribir la información? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="27"/>
        <source>O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no Sistema! Por favor, verifique! </source>
        <translation>¡El CNPJ de la empresa del archivo seleccionado no pertenece a ninguna empresa registrada en el Sistema! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="30"/>
        <source>A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! </source>
        <translation>¡La empresa del archivo seleccionado no es la misma seleccionada en la pantalla! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="33"/>
        <source>Boleto não configurado, Banco: %1! Por favor, verifique! </source>
        <translation>¡Boleto no configurado, Banco: %1! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="233"/>
        <source>Erro de conversão na linha %1, posições %2 a %3 (%4): &quot;%5&quot; não é %6.</source>
        <translation>Error de conversión en la línea %1, posiciones %2 a %3 (%4): &quot;%5&quot; no es %6.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="260"/>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="880"/>
        <source>Erro de conversão na linha %1: o valor de pagamento do código de barras não pode ser lido sem a configuração do boleto do banco %2.</source>
        <translation>Error de conversión en la línea %1: el valor de pago del código de barras no puede ser leído sin la configuración del boleto del banco %2.</translation>
    </message>
    <message>
        <source>Boleto não configurado, Banco: </source>
        <translation type="vanished">Boleto no configurado, Banco: </translation>
    </message>
    <message>
        <source>! Por favor, verifique! </source>
        <translation type="vanished">! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="34"/>
        <source>Importação do Arquivo Concluída.</source>
        <translation>Importación del Archivo Concluida.</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="35"/>
        <source>Lendo arquivo</source>
        <translation>Leyendo archivo</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="36"/>
        <source>Gravando boletos</source>
        <translation>Grabando boletos</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="205"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="906"/>
        <source>um número válido</source>
        <translation>un número válido</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="218"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="833"/>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="895"/>
        <source>um valor válido</source>
        <translation>un valor válido</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ImportacaoDDA.cpp" line="226"/>
        <source>uma data válida</source>
        <translation>una fecha válida</translation>
    </message>
</context>
<context>
    <name>MensagensQt</name>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="26"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="30"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="34"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/framework/MensagensQt.cpp" line="38"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Integração DDA</source>
        <translation type="vanished">Integración DDA</translation>
    </message>
    <message>
        <location filename="../src/plugin/KalveDDA.cpp" line="112"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del computador local.</translation>
    </message>
</context>
<context>
    <name>Relatorio</name>
    <message>
        <location filename="../src/framework/relatorio/Relatorio.cpp" line="17"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="264"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="265"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="266"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="267"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="268"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Exhibir detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="269"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="270"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="271"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="272"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Exhibir el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="98"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="111"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="229"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="98"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="229"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="99"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="112"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="230"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="99"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="230"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="100"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="113"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="231"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="100"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="231"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="101"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="101"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="102"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="232"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="102"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="232"/>
        <source>&amp;Pesquisa</source>
        <translation>B&amp;usca</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="103"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="114"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="233"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="103"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="233"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="104"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="115"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="234"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="104"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="234"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="105"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="116"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="235"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="105"/>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="235"/>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_EntryGrid5.cpp" line="180"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoDDA</name>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="310"/>
        <source>Integração DDA - </source>
        <translation>Integración DDA - </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="85"/>
        <source>Falha ao processar a Ocorrência para o Título (Chave: </source>
        <translation>Falla al procesar la Ocurrencia para el Título (Clave: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="86"/>
        <source>). Todo o processo será abortado!</source>
        <translation>). ¡Todo el proceso será abortado!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="87"/>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="73"/>
        <source>Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção Atualizar e repita a operação!</source>
        <translation>¡No es posible editar el título porque ya fue actualizado! ¡Por favor, desmarque la opción Actualizar y repita la operación!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="550"/>
        <source>Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!</source>
        <translation>¡No existe título referente al DDA seleccionado para generar el PAGFOR! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="565"/>
        <source>Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!</source>
        <translation>El usuario no tiene permiso para vincular títulos similares al Documento DDA. ¡Por favor, verifique la parametrización en los Parámetros Pago Electrónico!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="585"/>
        <source>Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Marcar Todos si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="594"/>
        <source>Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Desmarcar Todos si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="603"/>
        <source>Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! </source>
        <translation>Solo se permite Invertir Selección si se listaron hasta 1000 registros. ¡Por favor, verifique los filtros! </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="79"/>
        <source>Título do Fornecedor </source>
        <translation>Título del Proveedor </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="80"/>
        <source> não encontrado !</source>
        <translation> no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="779"/>
        <source>Deseja vincular os registros pendentes? </source>
        <translation>¿Desea vincular los registros pendientes? </translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="820"/>
        <source>Títulos Vinculados com Sucesso!</source>
        <translation>¡Títulos Vinculados con Éxito!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="822"/>
        <source>Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!</source>
        <translation>¡Para los registros pendientes de vínculo no se encontraron títulos para la Empresa Local, Proveedor, Fecha Vencimiento y Valor Documento!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="836"/>
        <source>Título não identificado! Por favor, verifique!</source>
        <translation>¡Título no identificado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="853"/>
        <source>Layout Não Disponivel para o Bradesco! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para Bradesco! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="858"/>
        <source>Layout Não Disponivel para o Banco Santander! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para el Banco Santander! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="861"/>
        <source>Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!</source>
        <translation>¡Layout No Disponible para este Banco Financiero! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="870"/>
        <source>É necessário informar um arquivo para ser importado !</source>
        <translation>¡Es necesario informar un archivo para importar!</translation>
    </message>
    <message>
        <location filename="../src/dda/nucleo/ListaDDA.cpp" line="874"/>
        <source>Arquivo Inexistente !</source>
        <translation>¡Archivo Inexistente!</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="42"/>
        <source>CNPJ Fornecedor</source>
        <translation>CNPJ Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="43"/>
        <source>Nome Fornecedor</source>
        <translation>Nombre Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="44"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="45"/>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="46"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="47"/>
        <source>Número Pagamento</source>
        <translation>Número Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="48"/>
        <source>Nosso Número</source>
        <translation>Nuestro Número</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="49"/>
        <source>Seu Número</source>
        <translation>Su Número</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="50"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="65"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="51"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="64"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="52"/>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="53"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="54"/>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="55"/>
        <source>Valor Pagamento</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="56"/>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="57"/>
        <source>Data Efetivação</source>
        <translation>Fecha Efectivación</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="58"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="59"/>
        <source>Situação Agendamento</source>
        <translation>Estado Programación</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="62"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="63"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="73"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="66"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="67"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="68"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="76"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="69"/>
        <source>Valor Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="70"/>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="71"/>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="72"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="74"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="75"/>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="77"/>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="78"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="79"/>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="80"/>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="83"/>
        <source>Dados DDA</source>
        <translation>Datos DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="84"/>
        <source>Dados Título a Pagar</source>
        <translation>Datos Título por Pagar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="85"/>
        <source>Dados Nota Entrada</source>
        <translation>Datos Nota de Entrada</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="86"/>
        <source>Dados PAGFOR</source>
        <translation>Datos PAGFOR</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="230"/>
        <source>Integração DDA</source>
        <translation>Integración DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="231"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="250"/>
        <source>&amp;Título</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="232"/>
        <source>Exibir Detalhes do Titulo a Pagar selecionado</source>
        <translation>Mostrar detalles del título por pagar seleccionado</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="233"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="251"/>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="234"/>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="332"/>
        <source>Importar Arquivo DDA</source>
        <translation>Importar archivo DDA</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="235"/>
        <source>&amp;Vincular Títulos</source>
        <translation>&amp;Vincular Títulos</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="236"/>
        <source>Vincula os Títulos Pendentes</source>
        <translation>Vincula los títulos pendientes</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="240"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="241"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="242"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="243"/>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="244"/>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="245"/>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="246"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="249"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_IntegracaoDDA.cpp" line="324"/>
        <source>Selecione o arquivo a ser importado</source>
        <translation>Seleccione el archivo a importar</translation>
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
        <location filename="../src/framework/pesquisa/C_PesquisaGlobal.cpp" line="183"/>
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
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="87"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="88"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa/C_PesquisaPorColuna.cpp" line="89"/>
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
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="135"/>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="136"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="137"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="138"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="139"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="140"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="141"/>
        <source> Correspondentes </source>
        <translation> Correspondientes </translation>
    </message>
    <message>
        <location filename="../src/dda/U_PesquisaTitulosComSimilaridade.cpp" line="142"/>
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
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.cpp" line="117"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.cpp" line="121"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.cpp" line="132"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.h" line="52"/>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.h" line="60"/>
        <source>KALVE ERP - Integração DDA</source>
        <translation>KALVE ERP - Integración DDA</translation>
    </message>
    <message>
        <location filename="../src/framework/relatorio/U_Relatorio_Default5.h" line="111"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="297"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="298"/>
        <source>Cerra la pantalla</source>
        <translation>Cerra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="299"/>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="241"/>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="243"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/janelas/C_Global_Form5.cpp" line="242"/>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>kalve::TF_Erro</name>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="81"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="82"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="83"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/plugin/U_Erro.cpp" line="84"/>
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
<context>
    <name>kalve::dda</name>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation type="vanished">No fue posible abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kalve::dda::Importador</name>
    <message>
        <source>Erro de conversão na linha %1: o valor de pagamento do código de barras não pode ser lido sem a configuração do boleto do banco %2.</source>
        <translation type="vanished">Error de conversión en la línea %1: el valor de pago del código de barras no puede ser leído sin la configuración del boleto del banco %2.</translation>
    </message>
</context>
<context>
    <name>kalve::dda::Leitor</name>
    <message>
        <source>Erro de conversão na linha %1, posições %2 a %3 (%4): &quot;%5&quot; não é %6.</source>
        <translation type="vanished">Error de conversión en la línea %1, posiciones %2 a %3 (%4): &quot;%5&quot; no es %6.</translation>
    </message>
</context>
</TS>
