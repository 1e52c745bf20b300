#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// What the window keeps between runs beside the language: the gateways connected to, the installer and
// site typed into the commissioning check, the IR port, COM port and relay last chosen on the panel, the
// window's size and place, and the folder each kind of file was last opened from or saved to.
// The keys are named here and nowhere else. A value that is missing or damaged (hand-edited, from another
// version) reads as nothing, so that part of the window starts as it did on the first run.
// Each value is set as it changes; QSettings writes the file at the next turn of the event loop, so a
// crash later on loses nothing.
class KVRememberedSettings {
public:
    // Not owned; must outlive this object.
    explicit KVRememberedSettings(QSettings* settings);

    static constexpr char lastGatewayKey[] = "com.kelvora.testtool.lastGatewayAddress";
    static constexpr char recentGatewaysKey[] = "com.kelvora.testtool.recentGatewayAddresses";
    static constexpr char installerNameKey[] = "com.kelvora.testtool.installerName";
    static constexpr char lastSiteKey[] = "com.kelvora.testtool.lastSite";
    static constexpr char windowGeometryKey[] = "com.kelvora.testtool.windowGeometry";

    static constexpr int recentGatewayLimit = 8;
    // The address of the gateway last connected to; empty when there is none that reads as an address.
    QString lastGatewayAddress() const;
    // The gateways connected to, most recent first, each once, at most recentGatewayLimit.
    QStringList recentGatewayAddresses() const;
    // A connection to address has been made: it becomes the last one and heads the recent ones. A text
    // that is not an IP address or a host name is not kept.
    void rememberGatewayAddress(const QString& address);
    // An IPv4 or IPv6 address, or a host name (letters, digits and hyphens in dot-separated labels).
    static bool isGatewayAddress(const QString& text);

    QString installerName() const;
    void setInstallerName(const QString& name);
    QString lastSite() const;
    void setLastSite(const QString& site);

    // The panel's pop-ups whose choice is kept, each as a number counted from 1.
    enum class Choice { IrPort, ComPort, Relay };
    static QString key(Choice choice);
    // The number last chosen, when it is one of the count the pop-up offers.
    std::optional<int> lastChoice(Choice choice, int count) const;
    void setLastChoice(Choice choice, int number);

    // QWidget::saveGeometry's form; empty when none is kept.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    // The kinds of file whose file dialogs each start in the folder used last for that kind.
    enum class Folder { Recording, Report, IrFile, IrImport, Library, Csv };
    static QString key(Folder folder);
    // The folder last used for this kind of file, while it is still a folder; empty otherwise.
    QString lastFolder(Folder folder) const;
    // Keeps the folder that holds filePath (an absolute path).
    void rememberFolderOf(Folder folder, const QString& filePath);

private:
    // The value of key when it is text; empty when it is missing or something else.
    QString text(const QString& key) const;

    QSettings* m_settings;
};
