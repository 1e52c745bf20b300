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
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>IP-Konfiguration</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>Identität aus der Suche</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>COM %1 Parameter</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>COM %1 Einstellung</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>COM %1 Schleife</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>IR-Port %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Nicht ausgeführt</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>Adresse %1, Maske %2, Gateway %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>Die Antwort enthält keine gültige Adresse, Maske und Gateway</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>MAC-Adresse %1, Produkt-ID %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>Von der Suche nicht gefunden</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>Die Suche war ausgeschaltet</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>Eingänge 1 bis 16: %1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 Baud, %2 Datenbits, Parität %3, Stoppbits %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>Auf %1 gesetzt und zurückgelesen</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>Meldet %1, nachdem %2 gesetzt wurde</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>Innerhalb von %1 s kam nichts zurück; ist der Schleifenstecker aufgesteckt?</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>Byte %1 kam an Position %3 als %2 zurück</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>%1 Bytes kamen zurück, die nie gesendet wurden</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>Der Kanal COM %1 ließ sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>Der Kanal COM %1 öffnete sich nicht innerhalb von %2 s</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>Wie verlangt geschlossen und geöffnet</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>Meldete %1 nach dem Schließen</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>Meldete %1 nach dem Öffnen</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>Kein Status für Relais %1 in der Antwort</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>%1 belassen, wie vorgefunden</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>Konnte nicht auf %1 zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>Gesendet, nicht prüfbar</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>Das Gateway antwortete mit einem Fehler: %1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>Unerwartete Antwort: %1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>Keine Antwort der erwarteten Form innerhalb von %1 s</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>Das Gateway antwortet nicht mehr</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>Die Verbindung zum Gateway wurde geschlossen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>Inbetriebnahmebericht</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>Gesamtergebnis: %1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 bestanden, %2 fehlgeschlagen, %3 übersprungen, %4 nicht prüfbar, %5 nicht ausgeführt</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>Erstellt mit Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>Inbetriebnahmeprüfung</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>Optionale Prüfungen</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>Diese schalten Relais und senden über die Ports des Gateways.</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>Zu schließende und zu öffnende Relais</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>COM-Ports mit Schleifenstecker</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>Einzustellende COM-Ports</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>Einstellen auf</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>IR-Ports, auf denen ein Code gesendet wird</translation>
    </message>
    <message>
        <source>IR code</source>
        <translation>IR-Code</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Bericht speichern…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>Prüfe: %1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>Abbruch: Ein Relais wird in den vorgefundenen Zustand zurückgesetzt…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>Der IR-Code lässt sich nicht umwandeln</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Bericht gespeichert unter %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>JSON data</source>
        <translation>JSON-Daten</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Aufzeichnung in %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Aufzeichnung gespeichert in %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>Aufzeichnung in %1 nicht möglich (%2)</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>Aufzeichnung angehalten: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>Sitzungsaufzeichnung</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>Ein Testwerkzeug für das Netzwerk-Gateway Varnel-C.</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>Verwendet Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>%1 ältere Zeilen wurden verworfen, um höchstens %2 Zeilen zu behalten.</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>Verbindung zu Varnel-C unterbrochen</translation>
    </message>
    <message>
        <source>Command Library</source>
        <translation>Befehlsbibliothek</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>Namen, Notizen und Texte filtern</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Bibliothek filtern</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>Bibliothekseinträge</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>Gruppe ausführen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>Bibliotheksstatus</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>Alle %1 Bytewerte kamen unverändert zurück</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>Der Anschluss überträgt %1 Datenbits, daher wurden nur die Werte bis %2 gesendet</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>Nur %1 von %2 Bytes kamen innerhalb von %3 s zurück</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>An %1 antworten Gateways mit verschiedenen MAC-Adressen: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>Lauf auf %1 über eine inzwischen beendete Verbindung</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>Lauf auf %1 (MAC-Adresse %2) über eine inzwischen beendete Verbindung</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Abnahme</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>Sendet</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Steuerung: %1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>IR-Port %1: %2</translation>
    </message>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
    <message>
        <source>Open relay %1</source>
        <translation>Relais %1 öffnen</translation>
    </message>
    <message>
        <source>Close relay %1</source>
        <translation>Relais %1 schließen</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>Status von Relais %1</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>Erwartet „%1“ innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Empfangen: %1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>passt nicht</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>Bibliothekseintrag</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>Sendet:</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>Steuerbefehl</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>Serielle Daten</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>IR code:</source>
        <translation>IR-Code:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>IR-Port:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>Zuerst COM-Parameter setzen</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>Antwort erwarten, die enthält:</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>innerhalb (ms):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>Was der Eintrag sendet</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Zu sendender Text</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>Relaisaktion</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Erwartete Antwort</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>Zeitlimit in Millisekunden</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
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
        <translation>Die IP-Adresse ist ungültig. Geben Sie vier durch Punkte getrennte Zahlen von 0 bis 255 ein, zum Beispiel 192.168.1.20.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>Die Subnetzmaske ist ungültig. Geben Sie vier Zahlen ein, deren Bits von links Einsen und danach Nullen sind, zum Beispiel 255.255.255.0.</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>Die Gateway-Adresse ist ungültig. Geben Sie vier durch Punkte getrennte Zahlen von 0 bis 255 ein, zum Beispiel 192.168.1.1.</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>Das Gateway bezieht seine Adresse dann von einem DHCP-Server.</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>Das Gateway verwendet dann die statische Adresse %1 (Subnetzmaske %2, Gateway %3).</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>Adresseinstellung des Gateways ändern?</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>„Übernehmen“ sendet %1. Die Verbindung zum Gateway kann verloren gehen; zum erneuten Verbinden brauchen Sie eventuell seine neue Adresse.</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>Aufzeichnung angehalten: %1 wurde während der Aufzeichnung gelöscht oder verschoben</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>Aufzeichnung angehalten: %1 hat %2 s lang keine Daten angenommen; die Sitzung läuft weiter</translation>
    </message>
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>Eingang %1: ein (gefüllte grüne Lampe mit seiner Nummer)</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>Eingang %1: aus (hohler roter Ring)</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>Eingang %1: noch unbekannt (graue Lampe)</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Import IR Codes</source>
        <translation>IR-Codes importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>Nach Name filtern:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>Alle umwandeln…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir, LIRC lircd.conf, gelernte IR-Codes oder Pronto-Liste</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>Teil eines Signalnamens</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>IR-Signale</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>Signalbild</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Importstatus</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>IR-Bibliotheksdateien (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>Signale: %1. Nicht verwendbare Signale: %2.</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>Signale: %1.</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1: %2 Paare, %3 ms</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>Pulse und Pausen von %1 auf einer Zeitachse; + und − zoomen</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 ist die importierte Datei; wählen Sie eine andere Datei zum Speichern.</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>Geschriebene Zeilen: %1. Ausgelassene Signale: %2. Gespeichert in %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>roh</translation>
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
        <translation>Signal</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>The entry needs a name.</source>
        <translation>Der Eintrag braucht einen Namen.</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>Die erwartete Antwort ist leer.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>Der Befehl ist leer.</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>Der IR-Code lässt sich nicht umwandeln.</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>Die seriellen Daten sind leer.</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>Der COM-Port ist nicht offen.</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>Gruppe ausführen</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>Gruppe: %1 (%2 Einträge)</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>Pause nach jedem Eintrag (ms):</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>Beim ersten „passt nicht“ anhalten</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Zusammenfassung kopieren</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>Pause nach jedem Eintrag in Millisekunden</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>Fertig: %1 von %2 Einträgen wie erwartet gesendet.</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>Abgebrochen nach %3 von %2 Einträgen; %1 wie erwartet.</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>Beim ersten „passt nicht“ angehalten nach %3 von %2 Einträgen; %1 wie erwartet.</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>Angehalten: nicht mit einem Gateway verbunden.</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Bibliothek öffnen…</translation>
    </message>
    <message>
        <source>Save Library As…</source>
        <translation>Bibliothek speichern unter…</translation>
    </message>
    <message>
        <source>Recent Libraries</source>
        <translation>Zuletzt geöffnete Bibliotheken</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>Bibliothek aus CSV importieren…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>Bibliothek als CSV exportieren…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>In Bibliothek speichern…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>Als Eintrag der Befehlsbibliothek behalten (Strg+S im Feld)</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>IR-Code in der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>Serielle Daten in der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>Relaisaktion in der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>Zuletzt gesendeten Befehl in der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>Befehlsbibliothek (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 ist kein gültiges JSON: %2 in Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 ist keine Befehlsbibliothek: %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>Objekt erwartet</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>das Feld „version“ fehlt</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>„version“ hat nicht die Form „1.0“</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>„format“ ist ein anderes</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 wurde von einer neueren Version des Testers geschrieben (Bibliotheksformat %2; diese Version liest %3.x). Aktualisieren Sie den Tester, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 ist beschädigt bei %2: %3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>das Feld fehlt</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>Text erwartet</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>ganze Zahl erwartet</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>die Zahl liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>unbekannte Aktionsart</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>unbekannte Relaisaktion</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>nicht vier serielle Werte, die das Gateway kennt</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>die erwartete Antwort ist leer</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>ein Element braucht entweder „items“ (Gruppe) oder „action“ (Eintrag)</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>eine Gruppe hat keine erwartete Antwort</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>Liste erwartet</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1, Zeile %2: %3 („%4“)</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>ein Anführungszeichen ist nicht geschlossen oder steht mitten in einer Zelle</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 hat keine Spalte „%2“ (die Kopfzeile muss group,name,kind,port,text,expect nennen)</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>keine Relaisnummer</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>keine Portnummer</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>kein Zeitlimit in Millisekunden</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>das Signal hat keine Pulse oder Pausen</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>das Signal hat keine Trägerfrequenz</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>die Trägerfrequenz von %1 Hz lässt sich nicht in Pronto Raw schreiben</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>das Signal hat mehr als 65535 Puls-Pausen-Paare</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>das Protokoll „%1“ kann dieses Programm nicht kodieren</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>die Adresse 0x%1 passt nicht in die %2 Bit der Adresse von %3</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>der Befehl 0x%1 passt nicht in die %2 Bit des Befehls von %3</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>der Eintrag hat keinen Typ</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>dem Eintrag fehlt %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>„%1“ ist keine Trägerfrequenz in Hz</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>„%1“ ist kein Wert in Little-Endian-Hexadezimalbytes</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>der Typ „%1“ ist weder raw noch parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>„%1“ ist keine Dauer in Mikrosekunden</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>„%1“ ist kein Feld der Form „Schlüssel: Wert“</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>die Fernbedienung „%1“ nutzt die LIRC-Kodierung %2; gelesen werden nur pausenkodierte Fernbedienungen und Rohcodes</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>die Fernbedienung „%1“ hat keine Codes</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>die Fernbedienung „%1“ hat keine Trägerfrequenz</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>die Fernbedienung „%1“ gibt keine Zeiten für Eins und Null an</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>die Fernbedienung „%1“ hat mehr als 64 Bit in einem Teil</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>der Code „%1“ ist länger, als dieses Programm senden kann</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>Dauern vor der ersten „name“-Zeile</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>der Global-Caché-Code lässt sich nicht umwandeln</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>der Code ist kein Pronto-Raw-Code, den die Umwandlung annimmt</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>der Flipper-Dateityp „%1“ enthält keine IR-Signale</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>die Flipper-IR-Dateiversion %1 wird nicht unterstützt (Version 1 schon)</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>die Datei ist weder eine Flipper-.ir-Datei noch eine LIRC-lircd.conf-Datei, eine Datei gelernter IR-Codes oder eine Liste benannter Pronto-Codes</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>die Datei enthält keine IR-Signale</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>%1 kann nicht gelesen werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>%1 kann nicht gelesen werden: sie ist größer als %2 MB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>Das Gateway hat die Verbindung geschlossen: Es wurde vielleicht neu gestartet oder ausgeschaltet.</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>Das Gateway hat eine Weile nicht geantwortet: Das Netzwerk oder das Gateway ist vielleicht ausgefallen.</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>Die Verbindung ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>Drücken Sie „Neu verbinden“, um wieder mit %1 zu verbinden.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>Als lokale Schnittstelle freigeben</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>COM %1 als lokale Schnittstelle freigeben</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>Lokaler Name von COM %1</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>Lokalen Namen von COM %1 kopieren</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>Zustand der lokalen Schnittstelle</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>Von einem Programm belegt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>%1 Byte gesendet, %2 Byte empfangen</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Leitung eingestellt auf %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>%1 bietet das Gateway nicht an; nicht gesendet</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>Zuerst mit einem Gateway verbinden</translation>
    </message>
    <message>
        <source>Recent gateways</source>
        <translation>Zuletzt verbundene Gateways</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>Drücken Sie die Pfeiltaste nach unten, um die zuletzt verbundenen Gateways anzuzeigen.</translation>
    </message>
</context>
</TS>
