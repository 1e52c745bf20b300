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
</context>
</TS>
