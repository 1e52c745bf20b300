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
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>No volvió nada en %1 s; ¿está colocado el conector de bucle?</translation>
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
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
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
        <source>Command Library</source>
        <translation>Biblioteca de comandos</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>Filtrar nombres, notas y textos</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrar la biblioteca</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>Entradas de la biblioteca</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>Ejecutar grupo…</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>Estado de la biblioteca</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>Los %1 valores de byte volvieron intactos</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>El puerto transmite %1 bits de datos, por lo que solo se enviaron los valores hasta %2</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>Solo volvieron %1 de %2 bytes en %3 s</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>Responden en %1 pasarelas con direcciones MAC distintas: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>Ejecución en %1 por una conexión que ya ha terminado</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>Ejecución en %1 (dirección MAC %2) por una conexión que ya ha terminado</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Conformidad</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>Puerto IR %1: %2</translation>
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
        <translation>Cerrar relé %1</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>Estado del relé %1</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>Espera «%1» en %2 ms</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recibido: %1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>coincide</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>no coincide</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>Entrada de la biblioteca</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>Envía:</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>Comando de control</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>Datos serie</translation>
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
        <translation>Datos:</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>Puerto IR:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>Ajustar antes los parámetros COM</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>Esperar una respuesta que contenga:</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>en (ms):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>Lo que envía la entrada</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto que enviar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>Acción del relé</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Respuesta esperada</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>Límite de tiempo en milisegundos</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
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
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>Entrada %1: activa (piloto verde relleno con su número)</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>Entrada %1: inactiva (anillo rojo hueco)</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>Entrada %1: aún desconocida (piloto gris)</translation>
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
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>Filtrar por nombre:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>Convertir todo…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir, LIRC lircd.conf, IR aprendido o lista Pronto</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>Parte del nombre de una señal</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>Señales IR</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>Imagen de la señal</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Estado de la importación</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>Archivos de biblioteca IR (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>Señales: %1. Señales que no se pueden usar: %2.</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>Señales: %1.</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1: %2 pares, %3 ms</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>Pulsos y pausas de %1 en un eje de tiempo; + y − cambian el zoom</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 es el archivo que se importa; elija otro archivo para guardar.</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>Líneas escritas: %1. Señales omitidas: %2. Guardado en %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>en bruto</translation>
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
        <translation>Señal</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Portadora</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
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
        <translation>La entrada necesita un nombre.</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>La respuesta esperada está vacía.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>El comando está vacío.</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>El código IR no se puede convertir.</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>Los datos serie están vacíos.</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>El puerto COM no está abierto.</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>Ejecutar grupo</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>Grupo: %1 (%2 entradas)</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>Pausa tras cada entrada (ms):</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>Parar en el primer «no coincide»</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Copiar resumen</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>Pausa tras cada entrada en milisegundos</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>Hecho: %1 de %2 entradas enviadas como se esperaba.</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>Cancelado tras %3 de %2 entradas; %1 como se esperaba.</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>Detenido en el primer «no coincide» tras %3 de %2 entradas; %1 como se esperaba.</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>Detenido: no hay conexión con una pasarela.</translation>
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
        <translation>Bibliotecas recientes</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>Importar biblioteca desde CSV…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>Exportar biblioteca a CSV…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>Guardar en la biblioteca…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>Guardar esto como entrada de la biblioteca de comandos (Ctrl+S en su campo)</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>Guardar el código IR en la biblioteca</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>Guardar los datos serie en la biblioteca</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>Guardar la acción del relé en la biblioteca</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>Guardar el último comando enviado en la biblioteca</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>Biblioteca de comandos (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 no es JSON válido: %2 en la línea %3, columna %4</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 no es una biblioteca de comandos: %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>se esperaba un objeto</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>falta el campo «version»</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>«version» no tiene la forma «1.0»</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>«format» indica otro</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 lo escribió una versión más reciente del comprobador (formato de biblioteca %2; esta versión lee %3.x). Actualice el comprobador para abrirlo.</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 está dañado en %2: %3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>falta el campo</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>se esperaba un texto</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>se esperaba un número entero</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>el número está fuera de rango</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>tipo de acción desconocido</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>acción de relé desconocida</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>no son cuatro valores serie que la pasarela conozca</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>la respuesta esperada está vacía</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>un elemento necesita «items» (grupo) o «action» (entrada)</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>un grupo no tiene respuesta esperada</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>se esperaba una lista</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1, línea %2: %3 («%4»)</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>unas comillas no están cerradas o están dentro de una celda</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 no tiene fila de encabezado</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 no tiene la columna «%2» (el encabezado debe nombrar group,name,kind,port,text,expect)</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>no es un número de relé</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>no es un número de puerto</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>no es un límite de tiempo en milisegundos</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>la señal no tiene pulsos ni pausas</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>la señal no tiene frecuencia portadora</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>la frecuencia portadora de %1 Hz no se puede escribir en Pronto raw</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>la señal tiene más de 65535 pares de pulso y pausa</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>el protocolo «%1» no es uno que esta herramienta pueda codificar</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>la dirección 0x%1 no cabe en los %2 bits de la dirección de %3</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>el comando 0x%1 no cabe en los %2 bits del comando de %3</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>la entrada no tiene tipo</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>a la entrada le falta %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>«%1» no es una frecuencia portadora en Hz</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>«%1» no es un valor en bytes hexadecimales little-endian</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>el tipo «%1» no es ni raw ni parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>«%1» no es una duración en microsegundos</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>«%1» no es un campo de la forma «clave: valor»</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>el mando «%1» usa la codificación LIRC %2; solo se leen mandos codificados por pausas y códigos en bruto</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>el mando «%1» no tiene códigos</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>el mando «%1» no tiene frecuencia portadora</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>el mando «%1» no da los tiempos del uno y del cero</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>el mando «%1» tiene más de 64 bits en una parte</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>el código «%1» es más largo de lo que esta herramienta puede enviar</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>duraciones antes de la primera línea «name»</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>el código Global Caché no se puede convertir</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>el código no es un código Pronto raw que la conversión acepte</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>el tipo de archivo Flipper «%1» no contiene señales IR</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>la versión %1 de archivo IR de Flipper no es compatible (la versión 1 sí)</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>el archivo no es un archivo Flipper .ir, un archivo LIRC lircd.conf, un archivo de IR aprendido ni una lista de códigos Pronto con nombre</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>el archivo no contiene señales IR</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>no se puede leer %1: es una carpeta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>no se puede leer %1: ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>La pasarela cerró la conexión: puede que se haya reiniciado o apagado.</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>La pasarela dejó de responder durante un tiempo: puede que la red o la pasarela no funcionen.</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>La conexión se interrumpió: %1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>Pulse Reconectar para volver a conectar con %1.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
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
        <source>Recent gateways</source>
        <translation>Pasarelas recientes</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>Pulse la tecla de flecha abajo para ver las pasarelas recientes.</translation>
    </message>
</context>
</TS>
