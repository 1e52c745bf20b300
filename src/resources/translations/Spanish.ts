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
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>Identidad por descubrimiento</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>Parámetros de COM %1</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>Ajuste de COM %1</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>Bucle de COM %1</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relé %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>Puerto IR %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>No verificable</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>No ejecutado</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>Dirección %1, máscara %2, puerta de enlace %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>La respuesta no contiene dirección, máscara y puerta de enlace válidas</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>Dirección MAC %1, ID de producto %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>No encontrada por el descubrimiento</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>El descubrimiento estaba desactivado</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>Entradas 1 a 16: %1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 baudios, %2 bits de datos, paridad %3, bits de parada %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>Ajustado a %1 y releído</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>Indica %1 tras ajustarlo a %2</translation>
    </message>
    <message>
        <source>All 256 byte values came back intact</source>
        <translation>Los 256 valores de byte volvieron intactos</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>No volvió nada en %1 s; ¿está colocado el conector de bucle?</translation>
    </message>
    <message>
        <source>Only %1 of 256 bytes came back within %2 s</source>
        <translation>Solo volvieron %1 de 256 bytes en %2 s</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>El byte %1 volvió como %2 en la posición %3</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>Volvieron %1 bytes que nunca se enviaron</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>No se pudo abrir el canal COM %1: %2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>El canal COM %1 no se abrió en %2 s</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>Se cerró y se abrió como se pidió</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>Indicó %1 tras cerrar</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>Indicó %1 tras abrir</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>La respuesta no trae el estado del relé %1</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>Se dejó %1, como estaba</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>No se pudo devolver a %1</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>Enviado, no verificable</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>La pasarela respondió con un error: %1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>Respuesta inesperada: %1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>Ninguna respuesta de la forma esperada en %1 s</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>La pasarela dejó de responder</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>La conexión con la pasarela se cerró</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>Informe de puesta en marcha</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>Resultado global: %1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 correctas, %2 fallidas, %3 omitidas, %4 no verificables, %5 no ejecutadas</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Pasarela</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Dirección de la puerta de enlace</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>Hecho con Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>Comprobación de puesta en marcha</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>Comprobaciones opcionales</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>Estas mueven relés y envían por los puertos de la pasarela.</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>Relés que cerrar y abrir</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>Puertos COM con conector de bucle</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>Puertos COM que ajustar</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>Ajustarlos a</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>Puertos IR por los que enviar un código</translation>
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
        <translation>Guardar informe…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>Comprobando: %1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>Cancelando: se está devolviendo un relé al estado en que estaba…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>El código IR no se puede convertir</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Informe guardado en %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>No se pudo guardar el informe: %1</translation>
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
        <translation>Datos JSON</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Grabando en %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Grabación guardada en %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>No se pudo grabar en %1 (%2)</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>Grabación detenida: no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>Grabación de la sesión</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>Una herramienta de prueba para la pasarela de red Varnel-C.</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>Usa Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>Se descartaron %1 líneas antiguas para conservar como máximo %2 líneas.</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>Se perdió la conexión con Varnel-C</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>Compartir como puerto local</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>Compartir COM %1 como puerto local</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>Nombre local de COM %1</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>Copiar el nombre local de COM %1</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>Estado del puerto local</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>No accesible</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>En uso por un programa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>%1 bytes enviados, %2 bytes recibidos</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Línea ajustada a %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>%1 no lo ofrece la pasarela; no se envió</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>Conéctese primero a una pasarela</translation>
    </message>
    <message>
        <source>The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>La dirección IP no es válida. Introduzca cuatro números del 0 al 255 separados por puntos, por ejemplo 192.168.1.20.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>La máscara de subred no es válida. Introduzca cuatro números cuyos bits sean unos desde la izquierda y luego ceros, por ejemplo 255.255.255.0.</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>La dirección de la puerta de enlace no es válida. Introduzca cuatro números del 0 al 255 separados por puntos, por ejemplo 192.168.1.1.</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>La pasarela tomará su dirección de un servidor DHCP.</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>La pasarela usará la dirección estática %1 (máscara de subred %2, puerta de enlace %3).</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>¿Cambiar el direccionamiento de la pasarela?</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>«Aplicar» envía %1. La conexión con la pasarela puede perderse; para volver a conectar puede necesitar su nueva dirección.</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>Grabación detenida: %1 se eliminó o se movió durante la grabación</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>Grabación detenida: %1 no aceptó datos durante %2 s; la sesión continúa</translation>
    </message>
</context>
</TS>
