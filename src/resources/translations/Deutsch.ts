<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>Aktuelle IP-Adresse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>Verbindung zum IP-Gateway nicht möglich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnetz</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP-Konfiguration</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>Relaisausgänge</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>COM-Ports</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Version abfragen</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>IP-Konfiguration abfragen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>DHCP verwenden</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>Statische IP-Adresse festlegen</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>Zuletzt gesendeter Befehl:</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>Zuletzt empfangene Antwort:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>Infrarot-Befehle</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>Zu sendenden IR-Befehl eingeben (mehrere IR-Formate möglich):</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>IR-Befehl umwandeln und senden</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>IR-Befehle aus einer Korbit-Datei stapelweise umwandeln:</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>Umwandeln und speichern</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>Relaisbefehle</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>Relais schließen</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>Relaisstatus abfragen</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>Relais öffnen</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>Eingangsstatus</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>Eingangsstatus abfragen</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>Empfangene Statusdaten</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>RS232-Befehle</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>Daten senden:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>COM-Port-Parameter abfragen</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>Empfangene Daten:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX Bytes</source>
        <translation>HEX-Bytes</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>COM-Port-Parameter setzen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>Sitzung aufzeichnen…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>Inbetriebnahmeprüfung…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>Über Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>Nicht im Netzwerk dieses Computers (%1): Die Verbindung schlägt fehl, bis das Gateway oder dieser Computer eine Adresse im selben Subnetz erhält</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>Antwortet nicht: keine Antwort auf die letzten %1 Suchen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>Verbindung zu Varnel-C fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>IR-Port:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relais:</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>Verbindungsanzeige: verbunden</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>Verbindungsanzeige: Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>Verbindungsanzeige: getrennt</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>Mit dem Gateway verbunden.</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>Verbindung zum Gateway wird hergestellt…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>Mit keinem Gateway verbunden.</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>Eingang %1: ein</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>Eingang %1: aus</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>Eingang %1: unbekannt</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>Eingang %1 des Gateways ist eingeschaltet.</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>Eingang %1 des Gateways ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>Der Zustand von Eingang %1 des Gateways ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>%1 wird umgewandelt …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>Umwandlung … %1 %</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>Umgewandelte Zeilen: %1. Nicht umwandelbare Zeilen: %2. Gespeichert in %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>Keine Eingabe- oder Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>Die Ausgabedatei darf nicht die Eingabedatei sein: %1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>Die Ausgabedatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>Die Ausgabedatei %1 kann nicht geleert werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>Die Eingabedatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>Schreiben der Ausgabedatei %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>Die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>Das Lesen endete in Zeile %1, die kein UTF-8-Text ist. Umgewandelte Zeilen: %2. Nicht umwandelbare Zeilen: %3. Die Zeilen davor sind in %4 gespeichert</translation>
    </message>
</context>
</TS>
