<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>Endereço IP atual</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>Não é possível conectar ao gateway IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Sub-rede</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Configuração IP</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>Infravermelho</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>Saídas de relé</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>Portas COM</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Obter versão</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>Obter configuração IP</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de sub-rede:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>Usar DHCP</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>Definir IP estático</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>Último comando enviado:</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>Última resposta recebida:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>Comandos infravermelhos</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>Digite o comando IR a enviar (vários formatos IR aceitos):</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>Converter e enviar comando IR</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>Conversão de comandos em lote</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>Converter em lote comandos IR de um arquivo Korbit:</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>Converter e salvar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>Comandos de relé</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>Fechar relé</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>Consultar estado do relé</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>Abrir relé</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>Estado das entradas</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>Consultar estado das entradas</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>Dados de estado recebidos</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>Comandos RS232</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>Enviar dados:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>Obter parâmetros da porta COM</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>Dados recebidos:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX Bytes</source>
        <translation>Bytes HEX</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Taxa de transmissão:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de dados:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridade:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>Definir parâmetros da porta COM</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>Gravar sessão…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>Verificação de comissionamento…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>Sobre o Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>Fora da rede deste computador (%1): a conexão falhará até que o gateway ou este computador receba um endereço na mesma sub-rede</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>Não responde: sem resposta nas últimas %1 pesquisas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>Não foi possível conectar ao Varnel-C</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>Porta IR:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relé:</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>Indicador de conexão: conectado</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>Indicador de conexão: conectando</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>Indicador de conexão: desconectado</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>Conectado ao gateway.</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>Conectando ao gateway…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>Não conectado a nenhum gateway.</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>Entrada %1: ativa</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>Entrada %1: inativa</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>Entrada %1: desconhecida</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>A entrada %1 do gateway está ativa.</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>A entrada %1 do gateway está inativa.</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>O estado da entrada %1 do gateway ainda não é conhecido.</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>Convertendo %1 …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>Convertendo … %1%</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>Linhas convertidas: %1. Linhas que não puderam ser convertidas: %2. Salvo em %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>Nenhum arquivo de entrada ou de saída foi indicado.</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>O arquivo de saída não pode ser o arquivo de entrada: %1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>Não é possível gravar o arquivo de saída %1: %2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>Não é possível esvaziar o arquivo de saída %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>Não é possível ler o arquivo de entrada %1.</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>Falha ao gravar o arquivo de saída %1: %2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>A conversão foi cancelada.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>A leitura parou na linha %1, que não é texto UTF-8. Linhas convertidas: %2. Linhas que não puderam ser convertidas: %3. As linhas anteriores foram salvas em %4</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>Configuração IP</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>Identidade pela descoberta</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>Parâmetros da COM %1</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>Ajuste da COM %1</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>Loopback da COM %1</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relé %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>Porta IR %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Não verificável</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Não executado</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Em andamento…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>Endereço %1, máscara %2, gateway %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>A resposta não contém endereço, máscara e gateway válidos</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>Endereço MAC %1, ID do produto %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>Não encontrado pela descoberta</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>A descoberta estava desativada</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>Entradas 1 a 16: %1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 baud, %2 bits de dados, paridade %3, bits de parada %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>Definido para %1 e relido</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>Indica %1 depois de definido para %2</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>Nada voltou em %1 s; o conector de loopback está colocado?</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>O byte %1 voltou como %2 na posição %3</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>Voltaram %1 bytes que nunca foram enviados</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>Não foi possível abrir o canal COM %1: %2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>O canal COM %1 não abriu em %2 s</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>Fechado e aberto como pedido</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>Indicou %1 depois de fechar</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>Indicou %1 depois de abrir</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>A resposta não traz o estado do relé %1</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>Deixado %1, como estava</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>Não foi possível voltar a %1</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>Enviado, não verificável</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>O gateway respondeu com um erro: %1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>Resposta inesperada: %1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Sem resposta em %1 s</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>Nenhuma resposta no formato esperado em %1 s</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>O gateway parou de responder</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>A conexão com o gateway foi fechada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>Relatório de comissionamento</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>Resultado geral: %1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 aprovadas, %2 com falha, %3 ignoradas, %4 não verificáveis, %5 não executadas</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Verificações</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>Feito com o Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>Verificação de comissionamento</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>Verificações opcionais</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>Estas acionam relés e enviam pelas portas do gateway.</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>Relés a fechar e abrir</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>Portas COM com conector de loopback</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>Portas COM a definir</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>Defini-las para</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>Portas IR por onde enviar um código</translation>
    </message>
    <message>
        <source>IR code</source>
        <translation>Código IR</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Salvar relatório…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>Verificando: %1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>Cancelando: um relé está sendo reposto como estava…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>O código IR não pode ser convertido</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Relatório salvo em %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Não foi possível salvar o relatório: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>JSON data</source>
        <translation>Dados JSON</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Gravando em %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Gravação salva em %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>Não foi possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>Gravação interrompida: não foi possível escrever %1 (%2)</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>Gravação da sessão</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>Uma ferramenta de teste para o gateway de rede Varnel-C.</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>Usa Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Distribuído sob a licença MIT.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>%1 linhas antigas foram descartadas para manter no máximo %2 linhas.</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>A conexão com o Varnel-C foi perdida</translation>
    </message>
    <message>
        <source>Command Library</source>
        <translation>Biblioteca de comandos</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>Filtrar nomes, notas e textos</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrar a biblioteca</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>Entradas da biblioteca</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>Executar grupo…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>Estado da biblioteca</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>Os %1 valores de byte voltaram intactos</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>A porta transmite %1 bits de dados, por isso só foram enviados os valores até %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>Só voltaram %1 de %2 bytes em %3 s</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>Respondem em %1 gateways com endereços MAC diferentes: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Não iniciado</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>Execução em %1 por uma conexão que já terminou</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>Execução em %1 (endereço MAC %2) por uma conexão que já terminou</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Aceitação</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Controle: %1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>Porta IR %1: %2</translation>
    </message>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
    <message>
        <source>Open relay %1</source>
        <translation>Abrir relé %1</translation>
    </message>
    <message>
        <source>Close relay %1</source>
        <translation>Fechar relé %1</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>Estado do relé %1</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>Espera "%1" em %2 ms</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recebido: %1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>confere</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>não confere</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>não enviado</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>Entrada da biblioteca</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>Envia:</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>Comando de controle</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>Dados seriais</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>IR code:</source>
        <translation>Código IR:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Dados:</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>Porta IR:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Porta COM:</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>Definir antes os parâmetros COM</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>Esperar uma resposta contendo:</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>em (ms):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>O que a entrada envia</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto a enviar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>Ação do relé</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Resposta esperada</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>Limite de tempo em milissegundos</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>O endereço IP não é válido. Digite quatro números de 0 a 255 separados por pontos, por exemplo 192.168.1.20.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>A máscara de sub-rede não é válida. Digite quatro números cujos bits sejam uns a partir da esquerda e depois zeros, por exemplo 255.255.255.0.</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>O endereço do gateway não é válido. Digite quatro números de 0 a 255 separados por pontos, por exemplo 192.168.1.1.</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>O gateway obterá seu endereço de um servidor DHCP.</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>O gateway usará o endereço estático %1 (máscara de sub-rede %2, gateway %3).</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>Alterar o endereçamento do gateway?</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>"Aplicar" envia %1. A conexão com o gateway pode ser perdida; para conectar de novo, talvez seja preciso o novo endereço dele.</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>Gravação interrompida: %1 foi excluído ou movido durante a gravação</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>Gravação interrompida: %1 não aceitou dados por %2 s; a sessão continua</translation>
    </message>
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>Entrada %1: ativa (luz verde cheia com o seu número)</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>Entrada %1: inativa (anel vermelho oco)</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>Entrada %1: ainda desconhecida (luz cinzenta)</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Import IR Codes</source>
        <translation>Importar códigos IR</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>Filtrar por nome:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>Converter tudo…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir, LIRC lircd.conf, IR aprendido ou lista Pronto</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>Parte do nome de um sinal</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>Sinais IR</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>Imagem do sinal</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Estado da importação</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>Arquivos de biblioteca IR (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>Sinais: %1. Sinais que não podem ser usados: %2.</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>Sinais: %1.</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1: %2 pares, %3 ms</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>Pulsos e pausas de %1 num eixo de tempo; + e − alteram o zoom</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 é o arquivo sendo importado; escolha outro arquivo para salvar.</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>Linhas escritas: %1. Sinais omitidos: %2. Salvo em %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>bruto</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Portadora</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>The entry needs a name.</source>
        <translation>A entrada precisa de um nome.</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>A resposta esperada está vazia.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>O comando está vazio.</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>O código IR não pode ser convertido.</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>Os dados seriais estão vazios.</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>A porta COM não está aberta.</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>Executar grupo</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>Grupo: %1 (%2 entradas)</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>Pausa após cada entrada (ms):</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>Parar no primeiro "não confere"</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Copiar resumo</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>Pausa após cada entrada em milissegundos</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>Concluído: %1 de %2 entradas enviadas como esperado.</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>Cancelado após %3 de %2 entradas; %1 como esperado.</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>Parado no primeiro "não confere" após %3 de %2 entradas; %1 como esperado.</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>Parado: não está ligado a um gateway.</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Abrir biblioteca…</translation>
    </message>
    <message>
        <source>Save Library As…</source>
        <translation>Guardar biblioteca como…</translation>
    </message>
    <message>
        <source>Recent Libraries</source>
        <translation>Bibliotecas recentes</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>Importar biblioteca de CSV…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>Exportar biblioteca para CSV…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>Guardar na biblioteca…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>Guardar isto como entrada da biblioteca de comandos (Ctrl+S no seu campo)</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>Guardar o código IR na biblioteca</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>Guardar os dados seriais na biblioteca</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>Guardar a ação do relé na biblioteca</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>Guardar o último comando enviado na biblioteca</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>Biblioteca de comandos (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 não é JSON válido: %2 na linha %3, coluna %4</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 não é uma biblioteca de comandos: %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>esperava-se um objeto</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>falta o campo "version"</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>"version" não tem a forma "1.0"</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>"format" indica outro</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 foi escrito por uma versão mais recente do testador (formato de biblioteca %2; esta versão lê %3.x). Atualize o testador para o abrir.</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 está danificado em %2: %3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>falta o campo</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>esperava-se um texto</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>esperava-se um número inteiro</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>o número está fora do intervalo</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>tipo de ação desconhecido</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>ação de relé desconhecida</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>não são quatro valores seriais que o gateway conheça</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>a resposta esperada está vazia</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>um item precisa de "items" (grupo) ou "action" (entrada)</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>um grupo não tem resposta esperada</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>esperava-se uma lista</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1, linha %2: %3 ("%4")</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>umas aspas não estão fechadas ou estão dentro de uma célula</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 não tem linha de cabeçalho</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 não tem a coluna "%2" (o cabeçalho deve nomear group,name,kind,port,text,expect)</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>não é um número de relé</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>não é um número de porta</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>não é um limite de tempo em milissegundos</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>o sinal não tem pulsos nem pausas</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>o sinal não tem frequência portadora</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>a frequência portadora de %1 Hz não pode ser escrita em Pronto raw</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>o sinal tem mais de 65535 pares de pulso e pausa</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>o protocolo “%1” não é um que esta ferramenta saiba codificar</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>o endereço 0x%1 não cabe nos %2 bits do endereço de %3</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>o comando 0x%1 não cabe nos %2 bits do comando de %3</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>a entrada não tem tipo</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>a entrada não tem %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>“%1” não é uma frequência portadora em Hz</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>“%1” não é um valor em bytes hexadecimais little-endian</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>o tipo “%1” não é raw nem parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>“%1” não é uma duração em microssegundos</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>a linha não é texto UTF-8</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>“%1” não é um campo da forma “chave: valor”</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>“%1” não é um número</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>o controle “%1” usa a codificação LIRC %2; só são lidos controles codificados por pausas e códigos brutos</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>o controle “%1” não tem códigos</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>o controle “%1” não tem frequência portadora</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>o controle “%1” não dá os tempos do um e do zero</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>o controle “%1” tem mais de 64 bits numa parte</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>o código “%1” é mais longo do que esta ferramenta pode enviar</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>durações antes da primeira linha “name”</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>o código Global Caché não pode ser convertido</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>o código não é um código Pronto raw que a conversão aceite</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>o tipo de arquivo Flipper “%1” não contém sinais IR</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>a versão %1 de arquivo IR do Flipper não é suportada (a versão 1 é)</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>o arquivo não é um arquivo Flipper .ir, um arquivo LIRC lircd.conf, um arquivo de IR aprendido nem uma lista de códigos Pronto com nome</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>o arquivo não contém sinais IR</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>não é possível ler %1: é uma pasta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>não é possível ler %1: tem mais de %2 MB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>O gateway fechou a ligação: pode ter sido reiniciado ou desligado.</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>O gateway deixou de responder durante algum tempo: a rede ou o gateway podem estar em baixo.</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>A ligação foi interrompida: %1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>Prima Voltar a ligar para ligar novamente a %1.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Voltar a ligar</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>Partilhar como porta local</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>Partilhar COM %1 como porta local</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>Nome local de COM %1</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>Copiar o nome local de COM %1</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>Estado da porta local</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Inacessível</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>Em uso por um programa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>%1 bytes enviados, %2 bytes recebidos</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Linha definida para %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>%1 não é oferecido pelo gateway; não enviado</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>Ligue-se primeiro a um gateway</translation>
    </message>
    <message>
        <source>Recent gateways</source>
        <translation>Gateways recentes</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>Pressione a tecla de seta para baixo para listar os gateways recentes.</translation>
    </message>
</context>
</TS>
