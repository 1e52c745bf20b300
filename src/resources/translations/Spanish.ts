<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>Dirección IP actual</translation>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>No se puede conectar con la pasarela IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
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
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>Infrarrojos</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>Salidas de relé</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>Puertos COM</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Obtener versión</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>Obtener configuración IP</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>Usar DHCP</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>Usar IP estática</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>Último comando enviado:</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>Última respuesta recibida:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>Comandos de infrarrojos</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>Introduzca el comando IR que desea enviar (se aceptan varios formatos IR):</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>Convertir y enviar comando IR</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>Conversión de comandos por lotes</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>Convertir por lotes los comandos IR de un archivo Korbit:</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>Convertir y guardar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>Comandos de relé</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>Cerrar relé</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>Consultar estado del relé</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>Abrir relé</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>Estado de las entradas</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>Consultar estado de entradas</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>Datos de estado recibidos</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>Comandos RS232</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>Enviar datos:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>Leer parámetros del puerto COM</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>Datos recibidos:</translation>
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
        <translation>Velocidad (baudios):</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>Configurar parámetros del puerto COM</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>Grabar sesión…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>Comprobación de puesta en marcha…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>Acerca de Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>No está en la red de este equipo (%1): la conexión fallará hasta que la pasarela o este equipo tengan una dirección en la misma subred</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>No responde: sin respuesta en las últimas %1 búsquedas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>No se pudo conectar con Varnel-C</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>Puerto IR:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relé:</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>Indicador de conexión: conectado</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>Indicador de conexión: conectando</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>Indicador de conexión: desconectado</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>Conectado a la pasarela.</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>Conectando con la pasarela…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>No conectado a ninguna pasarela.</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>Entrada %1: activa</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>Entrada %1: inactiva</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>Entrada %1: desconocida</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>La entrada %1 de la pasarela está activa.</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>La entrada %1 de la pasarela está inactiva.</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>Aún no se conoce el estado de la entrada %1 de la pasarela.</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>Convirtiendo %1 …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>Convirtiendo … %1%</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>Líneas convertidas: %1. Líneas que no se pudieron convertir: %2. Guardado en %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>No se indicó el archivo de entrada o de salida.</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>El archivo de salida no puede ser el de entrada: %1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>No se puede escribir el archivo de salida %1: %2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>No se puede vaciar el archivo de salida %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>No se puede leer el archivo de entrada %1.</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>Error al escribir el archivo de salida %1: %2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>Se canceló la conversión.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>La lectura se detuvo en la línea %1, que no es texto UTF-8. Líneas convertidas: %2. Líneas que no se pudieron convertir: %3. Las líneas anteriores se guardaron en %4</translation>
    </message>
</context>
</TS>
