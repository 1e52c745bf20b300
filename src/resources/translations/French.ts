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
</context>
</TS>
