/*
 * Reads and writes the window's remembered values through a QSettings it does not own, and checks
 * each value as it is read, so that a missing or hand-edited entry reads as empty or absent.
 * Gateway addresses pass isGatewayAddress both when kept and when read back. The recent list is
 * rebuilt from the stored one on every write. Text values go through text(); pop-up choices and
 * folders use keys built by the two key overloads.
 */
#include "KVRememberedSettings.h"

#include "link/NetworkValidation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

KVRememberedSettings::KVRememberedSettings(QSettings* settings) : m_settings(settings) {}

// An IP address is accepted before the host-name pattern is tried, so IPv6 text, whose colons the
// pattern rejects, still counts.
bool KVRememberedSettings::isGatewayAddress(const QString& text) {
    if (NetworkValidation::isValidIPAddress(text))
        return true;
    // Labels of at most 63 characters that neither start nor end with a hyphen, 253 characters in all; the
    // last one not all digits, so that a mistyped IPv4 address such as 192.168.1.300 is no host name.
    static const QRegularExpression hostName(
        QStringLiteral("^(?=.{1,253}$)(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*"
                       "(?![0-9]+$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    return hostName.match(text).hasMatch();
}

QString KVRememberedSettings::lastGatewayAddress() const {
    // A stored value that no longer reads as an address gives empty, so the field starts blank
    // instead of with damaged text.
    const QString address = text(QLatin1String(lastGatewayKey));
    return isGatewayAddress(address) ? address : QString();
}

QStringList KVRememberedSettings::recentGatewayAddresses() const {
    const QVariant value = m_settings->value(QLatin1String(recentGatewaysKey));
    // A list of one is read back as plain text from some settings formats.
    const QStringList saved = value.typeId() == QMetaType::QString       ? QStringList{value.toString()}
                              : value.typeId() == QMetaType::QStringList ? value.toStringList()
                                                                         : QStringList();
    QStringList recent;
    // Entries keep their stored order. Invalid ones and repeats are dropped without using up the
    // limit, so nine stored entries whose first is damaged still yield eight.
    for (const QString& address : saved) {
        if (recent.size() < recentGatewayLimit && isGatewayAddress(address) && !recent.contains(address))
            recent << address;
    }
    return recent;
}

void KVRememberedSettings::rememberGatewayAddress(const QString& address) {
    const QString kept = address.trimmed();
    if (!isGatewayAddress(kept))
        return;
    QStringList recent = recentGatewayAddresses();
    // Removing before prepending moves a known address to the front instead of listing it twice.
    // With eight kept and a new one added, mid then drops the oldest.
    recent.removeAll(kept);
    recent.prepend(kept);
    m_settings->setValue(QLatin1String(lastGatewayKey), kept);
    m_settings->setValue(QLatin1String(recentGatewaysKey), recent.mid(0, recentGatewayLimit));
}

QString KVRememberedSettings::installerName() const {
    return text(QLatin1String(installerNameKey));
}

void KVRememberedSettings::setInstallerName(const QString& name) {
    m_settings->setValue(QLatin1String(installerNameKey), name);
}

QString KVRememberedSettings::lastSite() const {
    return text(QLatin1String(lastSiteKey));
}

void KVRememberedSettings::setLastSite(const QString& site) {
    m_settings->setValue(QLatin1String(lastSiteKey), site);
}

QString KVRememberedSettings::key(Choice choice) {
    switch (choice) {
    case Choice::IrPort:
        return QStringLiteral("com.kelvora.testtool.lastIRPort");
    case Choice::ComPort:
        return QStringLiteral("com.kelvora.testtool.lastCOMPort");
    case Choice::Relay:
        return QStringLiteral("com.kelvora.testtool.lastRelay");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

// A value that is not a number, or that lies outside 1..count, gives no choice; with count 3, a
// stored 4 reads as nothing.
std::optional<int> KVRememberedSettings::lastChoice(Choice choice, int count) const {
    bool isNumber = false;
    const int number = m_settings->value(key(choice)).toInt(&isNumber);
    if (!isNumber || number < 1 || number > count)
        return std::nullopt;
    return number;
}

void KVRememberedSettings::setLastChoice(Choice choice, int number) {
    m_settings->setValue(key(choice), number);
}

QByteArray KVRememberedSettings::windowGeometry() const {
    const QVariant value = m_settings->value(QLatin1String(windowGeometryKey));
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void KVRememberedSettings::setWindowGeometry(const QByteArray& geometry) {
    m_settings->setValue(QLatin1String(windowGeometryKey), geometry);
}

QString KVRememberedSettings::key(Folder folder) {
    const auto named = [](const char* kind) { return QStringLiteral("com.kelvora.testtool.lastFolder.") + kind; };
    switch (folder) {
    case Folder::Recording:
        return named("recording");
    case Folder::Report:
        return named("report");
    case Folder::IrFile:
        return named("irFile");
    case Folder::IrImport:
        return named("irImport");
    case Folder::Library:
        return named("library");
    case Folder::Csv:
        return named("csv");
    }
    return QString();
}

QString KVRememberedSettings::lastFolder(Folder folder) const {
    const QString path = text(key(folder));
    // A relative path, or one that is no longer a directory, gives empty, so the dialog does not
    // start in a folder that has been deleted or moved.
    if (path.isEmpty() || QDir::isRelativePath(path) || !QFileInfo(path).isDir())
        return QString();
    return path;
}

void KVRememberedSettings::rememberFolderOf(Folder folder, const QString& filePath) {
    // A relative path is skipped because its folder would depend on the working directory.
    // absolutePath drops the file name, so /a/b/c.txt keeps /a/b.
    if (filePath.isEmpty() || QDir::isRelativePath(filePath))
        return;
    m_settings->setValue(key(folder), QFileInfo(filePath).absolutePath());
}

QString KVRememberedSettings::text(const QString& key) const {
    const QVariant value = m_settings->value(key);
    // A comma typed by hand into the settings file makes the text a list there.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    // Any other stored type reads as empty instead of being converted.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}
