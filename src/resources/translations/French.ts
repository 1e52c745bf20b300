<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>Adresse IP actuelle</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>Impossible de se connecter à la passerelle IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Sous-réseau</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>Configuration IP</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>Sorties relais</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>Ports COM</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Lire la version</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>Lire la configuration IP</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>Passer en DHCP</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>Définir une adresse IP fixe</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>Dernière commande envoyée :</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>Dernière réponse reçue :</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>Commandes infrarouges</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>Saisissez la commande IR à envoyer (plusieurs formats IR acceptés) :</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>Convertir et envoyer la commande IR</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>Conversion de commandes par lot</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>Convertir par lot les commandes IR d’un fichier Korbit :</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>Convertir et enregistrer</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>Commandes relais</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>Fermer le relais</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>Lire l’état du relais</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>Ouvrir le relais</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>État des entrées</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>Lire l’état des entrées</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>Données d’état reçues</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>Commandes RS232</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>Données à envoyer :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>Lire les paramètres du port COM</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>Données reçues :</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX Bytes</source>
        <translation>Octets HEX</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d’arrêt :</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>Appliquer les paramètres du port COM</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>Enregistrer la session…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>Contrôle de mise en service…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>À propos de Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>Hors du réseau de cet ordinateur (%1) : la connexion échouera tant que la passerelle ou cet ordinateur n'aura pas d'adresse dans le même sous-réseau</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>Ne répond pas : aucune réponse aux %1 dernières recherches</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>Impossible de se connecter à Varnel-C</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>Port IR :</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relais :</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>Voyant de connexion : connecté</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>Voyant de connexion : connexion en cours</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>Voyant de connexion : déconnecté</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>Connecté à la passerelle.</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>Connexion à la passerelle…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>Non connecté à une passerelle.</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>Entrée %1 : active</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>Entrée %1 : inactive</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>Entrée %1 : inconnue</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>L’entrée %1 de la passerelle est active.</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>L’entrée %1 de la passerelle est inactive.</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>L’état de l’entrée %1 de la passerelle n’est pas encore connu.</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>Conversion de %1 …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>Conversion … %1 %</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>Lignes converties : %1. Lignes non convertibles : %2. Enregistré dans %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>Aucun fichier d’entrée ou de sortie n’a été indiqué.</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>Le fichier de sortie ne doit pas être le fichier d’entrée : %1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>Impossible d’écrire le fichier de sortie %1 : %2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>Impossible de vider le fichier de sortie %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>Impossible de lire le fichier d’entrée %1.</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>L’écriture du fichier de sortie %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>La conversion a été annulée.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>La lecture s’est arrêtée à la ligne %1, qui n’est pas du texte UTF-8. Lignes converties : %2. Lignes non convertibles : %3. Les lignes précédentes sont enregistrées dans %4</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>Configuration IP</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>Identité par découverte</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>Paramètres COM %1</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>Réglage COM %1</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>Bouclage COM %1</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>Port IR %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Non vérifiable</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Non exécuté</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>Adresse %1, masque %2, passerelle %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>La réponse ne contient pas d'adresse, de masque et de passerelle valides</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>Adresse MAC %1, ID produit %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>Introuvable par la découverte</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>La découverte était désactivée</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>Entrées 1 à 16 : %1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 bauds, %2 bits de données, parité %3, bits d'arrêt %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>Réglé sur %1 et relu</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>Indique %1 après réglage sur %2</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>Rien n'est revenu en %1 s ; la fiche de bouclage est-elle en place ?</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>L'octet %1 est revenu sous la forme %2 à la position %3</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>%1 octets jamais envoyés sont revenus</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>Le canal COM %1 n'a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>Le canal COM %1 ne s'est pas ouvert en %2 s</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>Fermé et ouvert comme demandé</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>Indiquait %1 après fermeture</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>Indiquait %1 après ouverture</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>Pas d'état du relais %1 dans la réponse</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>Laissé %1, comme trouvé</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>N'a pas pu être remis à %1</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>Envoyé, non vérifiable</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>La passerelle a répondu par une erreur : %1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>Réponse inattendue : %1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>Pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>Aucune réponse de la forme attendue en %1 s</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>La passerelle ne répond plus</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>La connexion à la passerelle s'est fermée</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>Rapport de mise en service</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>Résultat global : %1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 réussis, %2 échoués, %3 ignorés, %4 non vérifiables, %5 non exécutés</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>Réalisé avec Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>Contrôle de mise en service</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>Contrôles facultatifs</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>Ils actionnent des relais et émettent sur les ports de la passerelle.</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>Relais à fermer et ouvrir</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>Ports COM avec fiche de bouclage</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>Ports COM à régler</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>Les régler sur</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>Ports IR sur lesquels envoyer un code</translation>
    </message>
    <message>
        <source>IR code</source>
        <translation>Code IR</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Enregistrer le rapport…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>Contrôle en cours : %1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>Annulation : un relais est remis dans son état d'origine…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>Le code IR ne peut pas être converti</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Rapport enregistré dans %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Le rapport n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>JSON data</source>
        <translation>Données JSON</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Enregistrement dans %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Enregistrement sauvegardé dans %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>Impossible d'enregistrer dans %1 (%2)</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>Enregistrement arrêté : impossible d'écrire %1 (%2)</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>Enregistrement de la session</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>Un outil de test pour la passerelle réseau Varnel-C.</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>Utilise Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Distribué sous licence MIT.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>%1 lignes anciennes ont été supprimées pour en garder au plus %2.</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>Connexion à Varnel-C perdue</translation>
    </message>
    <message>
        <source>Command Library</source>
        <translation>Bibliothèque de commandes</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>Filtrer noms, notes et textes</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrer la bibliothèque</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>Entrées de la bibliothèque</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>Exécuter le groupe…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler l’action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>État de la bibliothèque</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>Les %1 valeurs d'octet sont revenues intactes</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>Le port transmet %1 bits de données, seules les valeurs jusqu'à %2 ont donc été envoyées</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>Seulement %1 octets sur %2 sont revenus en %3 s</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>Des passerelles avec des adresses MAC différentes répondent à %1 : %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Pas commencé</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>Exécution sur %1 par une connexion désormais terminée</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>Exécution sur %1 (adresse MAC %2) par une connexion désormais terminée</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>Envoie</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Contrôle : %1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>Port IR %1 : %2</translation>
    </message>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1 : %2</translation>
    </message>
    <message>
        <source>Open relay %1</source>
        <translation>Ouvrir le relais %1</translation>
    </message>
    <message>
        <source>Close relay %1</source>
        <translation>Fermer le relais %1</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>État du relais %1</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>Attend « %1 » sous %2 ms</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Reçu : %1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>Entrée de la bibliothèque</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>Envoie :</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>Commande de contrôle</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>Données série</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>IR code:</source>
        <translation>Code IR :</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>Port IR :</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>Régler d’abord les paramètres COM</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>Attendre une réponse contenant :</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>sous (ms) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>Ce que l’entrée envoie</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texte à envoyer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>Action du relais</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits d’arrêt</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Réponse attendue</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>Délai en millisecondes</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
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
        <translation>L'adresse IP n'est pas valide. Saisissez quatre nombres de 0 à 255 séparés par des points, par exemple 192.168.1.20.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>Le masque de sous-réseau n'est pas valide. Saisissez quatre nombres dont les bits sont des uns à gauche puis des zéros, par exemple 255.255.255.0.</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>L'adresse de la passerelle n'est pas valide. Saisissez quatre nombres de 0 à 255 séparés par des points, par exemple 192.168.1.1.</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>La passerelle prendra son adresse auprès d'un serveur DHCP.</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>La passerelle utilisera l'adresse statique %1 (masque de sous-réseau %2, passerelle %3).</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>Modifier l'adressage de la passerelle ?</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>« Appliquer » envoie %1. La connexion à la passerelle peut être perdue ; pour vous reconnecter, il vous faudra peut-être sa nouvelle adresse.</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>Enregistrement arrêté : %1 a été supprimé ou déplacé pendant l'enregistrement</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>Enregistrement arrêté : %1 n'a accepté aucune donnée pendant %2 s ; la session continue</translation>
    </message>
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>Entrée %1 : active (voyant vert plein avec son numéro)</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>Entrée %1 : inactive (anneau rouge creux)</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>Entrée %1 : pas encore connue (voyant gris)</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Import IR Codes</source>
        <translation>Importer des codes IR</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>Filtrer par nom :</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>Tout convertir…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir, LIRC lircd.conf, codes IR appris ou liste Pronto</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>Partie du nom d'un signal</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>Signaux IR</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>Image du signal</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>État de l'importation</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>Fichiers de bibliothèque IR (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>Signaux : %1. Signaux inutilisables : %2.</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>Signaux : %1.</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1 : %2 paires, %3 ms</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>Impulsions et pauses de %1 sur un axe du temps ; + et − zooment</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 est le fichier importé ; choisissez un autre fichier pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>Lignes écrites : %1. Signaux omis : %2. Enregistré dans %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>brut</translation>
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
        <translation>Porteuse</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>The entry needs a name.</source>
        <translation>L’entrée doit avoir un nom.</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>La réponse attendue est vide.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>La commande est vide.</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>Le code IR ne peut pas être converti.</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>Les données série sont vides.</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>Le port COM n’est pas ouvert.</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>Exécuter le groupe</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>Groupe : %1 (%2 entrées)</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>Pause après chaque entrée (ms) :</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>Arrêter au premier « non conforme »</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Copier le résumé</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>Pause après chaque entrée en millisecondes</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>Terminé : %1 entrées sur %2 envoyées comme prévu.</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>Annulé après %3 entrées sur %2 ; %1 comme prévu.</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>Arrêté au premier « non conforme » après %3 entrées sur %2 ; %1 comme prévu.</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>Arrêté : pas connecté à une passerelle.</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Ouvrir une bibliothèque…</translation>
    </message>
    <message>
        <source>Save Library As…</source>
        <translation>Enregistrer la bibliothèque sous…</translation>
    </message>
    <message>
        <source>Recent Libraries</source>
        <translation>Bibliothèques récentes</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>Importer une bibliothèque depuis un CSV…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>Exporter la bibliothèque en CSV…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>Enregistrer dans la bibliothèque…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>Garder ceci comme entrée de la bibliothèque de commandes (Ctrl+S dans son champ)</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>Enregistrer le code IR dans la bibliothèque</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>Enregistrer les données série dans la bibliothèque</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>Enregistrer l’action du relais dans la bibliothèque</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>Enregistrer la dernière commande envoyée dans la bibliothèque</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>Bibliothèque de commandes (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 n’est pas du JSON valide : %2 à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 n’est pas une bibliothèque de commandes : %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>objet attendu</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>le champ « version » manque</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>« version » n’a pas la forme « 1.0 »</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>« format » en désigne un autre</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 a été écrit par une version plus récente du testeur (format de bibliothèque %2 ; cette version lit %3.x). Mettez le testeur à jour pour l’ouvrir.</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 est endommagé à %2 : %3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>le champ manque</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>texte attendu</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>nombre entier attendu</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>le nombre est hors limites</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>type d’action inconnu</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>action de relais inconnue</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>pas quatre valeurs série connues de la passerelle</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>la réponse attendue est vide</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>un élément a besoin soit de « items » (groupe), soit de « action » (entrée)</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>un groupe n’a pas de réponse attendue</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>liste attendue</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1, ligne %2 : %3 (« %4 »)</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>un guillemet n’est pas fermé ou se trouve dans une cellule</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 n’a pas de ligne d’en-tête</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 n’a pas de colonne « %2 » (l’en-tête doit nommer group,name,kind,port,text,expect)</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>pas un numéro de relais</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>pas un numéro de port</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>pas un délai en millisecondes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>le signal n'a ni impulsions ni pauses</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>le signal n'a pas de fréquence porteuse</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>la fréquence porteuse de %1 Hz ne peut pas s'écrire en Pronto brut</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>le signal a plus de 65535 paires impulsion-pause</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>le protocole « %1 » n'est pas de ceux que cet outil sait coder</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>l'adresse 0x%1 ne tient pas dans les %2 bits de l'adresse de %3</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>la commande 0x%1 ne tient pas dans les %2 bits de la commande de %3</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>l'entrée n'a pas de type</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>l'entrée n'a pas de %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>« %1 » n'est pas une fréquence porteuse en Hz</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>« %1 » n'est pas une valeur en octets hexadécimaux petit-boutistes</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>le type « %1 » n'est ni raw ni parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>« %1 » n'est pas une durée en microsecondes</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la ligne n'est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>« %1 » n'est pas un champ de la forme « clé: valeur »</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>« %1 » n'est pas un nombre</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>la télécommande « %1 » utilise le codage LIRC %2 ; seules les télécommandes à codage par pauses et les codes bruts sont lus</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>la télécommande « %1 » n'a pas de codes</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>la télécommande « %1 » n'a pas de fréquence porteuse</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>la télécommande « %1 » ne donne pas les durées du un et du zéro</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>la télécommande « %1 » a plus de 64 bits dans une partie</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>le code « %1 » est plus long que ce que cet outil peut envoyer</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>des durées avant la première ligne « name »</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>le code Global Caché ne peut pas être converti</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>le code n'est pas un code Pronto brut accepté par la conversion</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>le type de fichier Flipper « %1 » ne contient pas de signaux IR</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>la version %1 des fichiers IR Flipper n'est pas prise en charge (la version 1 l'est)</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>le fichier n'est ni un fichier Flipper .ir, ni un fichier LIRC lircd.conf, ni un fichier de codes IR appris, ni une liste de codes Pronto nommés</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>le fichier ne contient pas de signaux IR</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>impossible de lire %1 : c'est un dossier</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>impossible de lire %1 : il dépasse %2 Mo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>La passerelle a fermé la connexion : elle a peut-être redémarré ou été éteinte.</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>La passerelle ne répond plus depuis un moment : le réseau ou la passerelle est peut-être hors service.</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>La connexion s'est interrompue : %1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>Appuyez sur Reconnecter pour vous reconnecter à %1.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>Partager comme port local</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>Partager COM %1 comme port local</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>Nom local de COM %1</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>Copier le nom local de COM %1</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>État du port local</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>Utilisé par un programme</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>%1 octets envoyés, %2 octets reçus</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Ligne réglée sur %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>%1 n’est pas proposé par la passerelle ; non envoyé</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>Connectez-vous d’abord à une passerelle</translation>
    </message>
    <message>
        <source>Recent gateways</source>
        <translation>Passerelles récentes</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>Appuyez sur la flèche vers le bas pour afficher les passerelles récentes.</translation>
    </message>
</context>
</TS>
