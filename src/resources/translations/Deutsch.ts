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
</context>
</TS>
