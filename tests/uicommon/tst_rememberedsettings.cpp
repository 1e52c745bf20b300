/*
 * Checks that KVRememberedSettings keeps what the window remembers between runs and refuses
 * damaged values. init() gives each test a fresh temporary folder, which holds the INI file.
 * Settings are written through one QSettings and read back through a second one on the same file,
 * as a new run would. The data-driven tests either feed gateway addresses through
 * rememberGatewayAddress() or write one key into the file by hand. reading() turns any value into
 * a string, so each row compares alike, and an empty string is what a refused or absent value
 * reads as.
 */
#include "uicommon/KVRememberedSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Choice = KVRememberedSettings::Choice;
using Folder = KVRememberedSettings::Folder;

namespace {

// One value as the window would read it, lists joined with " | ", nothing as "".
QString reading(const KVRememberedSettings& remembered, const QString& value) {
    if (value == QLatin1String("last gateway"))
        return remembered.lastGatewayAddress();
    if (value == QLatin1String("recent gateways"))
        return remembered.recentGatewayAddresses().join(QStringLiteral(" | "));
    if (value == QLatin1String("installer"))
        return remembered.installerName();
    if (value == QLatin1String("IR port of 8")) {
        // The second argument is the number of choices: the rows show 8 read back, and 0, -2 and 9
        // read as nothing.
        const std::optional<int> port = remembered.lastChoice(Choice::IrPort, 8);
        return port ? QString::number(*port) : QString();
    }
    if (value == QLatin1String("geometry"))
        return QString::fromLatin1(remembered.windowGeometry().toHex());
    if (value == QLatin1String("report folder"))
        return remembered.lastFolder(Folder::Report);
    // An unknown name gives a text that no row expects, so a mistyped row fails instead of passing
    // as empty.
    return QStringLiteral("(unknown value %1)").arg(value);
}

} // namespace

class TestRememberedSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyValueOutlivesTheRun();
    void recentGateways_data();
    void recentGateways();
    void damagedValuesGiveDefaults_data();
    void damagedValuesGiveDefaults();

private:
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("settings.ini")); }
    // Made anew in init(), so each test function and each data row starts without a settings file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRememberedSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRememberedSettings::everyValueOutlivesTheRun() {
    const QList<Folder> folders{Folder::Recording, Folder::Report,  Folder::IrFile,
                                Folder::IrImport,  Folder::Library, Folder::Csv};
    // A folder of its own for each kind, so that no two kinds share a key unnoticed.
    const auto folderOf = [this](Folder folder) {
        // Non-Latin characters in each folder's name check that paths are kept as written.
        return m_dir->filePath(QStringLiteral("报告 %1").arg(static_cast<int>(folder)));
    };
    const QByteArray geometry = QByteArray::fromHex("01d9d0cb000300000000001e0000002800000577");
    {
        // The inner scope ends the first QSettings, which writes the file, before a second one
        // reads it as the next run would.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        KVRememberedSettings remembered(&settings);
        remembered.rememberGatewayAddress(QStringLiteral("10.0.0.7"));
        remembered.rememberGatewayAddress(QStringLiteral("gw-lobby.example"));
        remembered.setInstallerName(QStringLiteral("Zoë Smith, Kelvora"));
        remembered.setLastSite(QStringLiteral("Haus 3 / Raum 2.14"));
        remembered.setLastChoice(Choice::IrPort, 8);
        remembered.setLastChoice(Choice::ComPort, 6);
        remembered.setLastChoice(Choice::Relay, 1);
        remembered.setWindowGeometry(geometry);
        for (Folder folder : folders) {
            QVERIFY(QDir().mkpath(folderOf(folder)));
            // A file inside the folder is remembered, and lastFolder() gives back the folder that
            // holds it.
            remembered.rememberFolderOf(folder, QDir(folderOf(folder)).filePath(QStringLiteral("file.txt")));
        }
    }

    QSettings settings(settingsFile(), QSettings::IniFormat);
    const KVRememberedSettings remembered(&settings);
    QCOMPARE(remembered.lastGatewayAddress(), QStringLiteral("gw-lobby.example"));
    // Newest first: the second address remembered heads the list and is the last gateway.
    QCOMPARE(remembered.recentGatewayAddresses(), (QStringList{"gw-lobby.example", "10.0.0.7"}));
    QCOMPARE(remembered.installerName(), QStringLiteral("Zoë Smith, Kelvora"));
    QCOMPARE(remembered.lastSite(), QStringLiteral("Haus 3 / Raum 2.14"));
    QCOMPARE(remembered.lastChoice(Choice::IrPort, 8), std::optional<int>(8));
    QCOMPARE(remembered.lastChoice(Choice::ComPort, 6), std::optional<int>(6));
    // Relay is read with 8 choices, and its remembered 1 lies within them.
    QCOMPARE(remembered.lastChoice(Choice::Relay, 8), std::optional<int>(1));
    QCOMPARE(remembered.windowGeometry(), geometry);
    for (Folder folder : folders)
        QCOMPARE(remembered.lastFolder(folder), folderOf(folder));
}

void TestRememberedSettings::recentGateways_data() {
    QTest::addColumn<QStringList>("connected");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("last");
    QTest::newRow("first connection") << QStringList{"192.168.1.20"} << QStringList{"192.168.1.20"}
                                      << QStringLiteral("192.168.1.20");
    QTest::newRow("one again goes to the front, once")
        << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.1"} << QStringList{"10.0.0.1", "10.0.0.2"}
        << QStringLiteral("10.0.0.1");
    QTest::newRow("the ninth pushes out the oldest")
        << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5",
                       "10.0.0.6", "10.0.0.7", "10.0.0.8", "10.0.0.9"}
        << QStringList{"10.0.0.9", "10.0.0.8", "10.0.0.7", "10.0.0.6", "10.0.0.5", "10.0.0.4", "10.0.0.3", "10.0.0.2"}
        << QStringLiteral("10.0.0.9");
    QTest::newRow("text around the address is trimmed")
        << QStringList{" 10.0.0.1 "} << QStringList{"10.0.0.1"} << QStringLiteral("10.0.0.1");
    // An IPv6 address is kept, while an IPv4 part over 255, two words and an empty string are each
    // passed over without disturbing what was kept.
    QTest::newRow("what is no address is not kept") << QStringList{"fe80::1", "192.168.1.300", "two words", ""}
                                                    << QStringList{"fe80::1"} << QStringLiteral("fe80::1");
}

void TestRememberedSettings::recentGateways() {
    QFETCH(QStringList, connected);
    QFETCH(QStringList, recent);
    QFETCH(QString, last);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    KVRememberedSettings remembered(&settings);
    for (const QString& address : connected)
        remembered.rememberGatewayAddress(address);
    QCOMPARE(remembered.recentGatewayAddresses(), recent);
    QCOMPARE(remembered.lastGatewayAddress(), last);
}

void TestRememberedSettings::damagedValuesGiveDefaults_data() {
    QTest::addColumn<QString>("line"); // as written into the settings file by hand; %1: a folder that exists
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    QTest::newRow("gateway: not an address") << "lastGatewayAddress=not an address!"
                                             << "last gateway"
                                             << "";
    QTest::newRow("gateway: part over 255") << "lastGatewayAddress=192.168.1.300"
                                            << "last gateway"
                                            << "";
    QTest::newRow("gateway: host name") << "lastGatewayAddress=gw-lobby.local"
                                        << "last gateway"
                                        << "gw-lobby.local";
    QTest::newRow("recent: junk and repeats dropped") << "recentGatewayAddresses=10.0.0.1, junk!, 10.0.0.1, 10.0.0.2"
                                                      << "recent gateways"
                                                      << "10.0.0.1 | 10.0.0.2";
    QTest::newRow("recent: a single address") << "recentGatewayAddresses=10.0.0.9"
                                              << "recent gateways"
                                              << "10.0.0.9";
    QTest::newRow("recent: more than eight")
        << "recentGatewayAddresses=10.0.0.1, 10.0.0.2, 10.0.0.3, 10.0.0.4, 10.0.0.5, 10.0.0.6, 10.0.0.7, 10.0.0.8, "
           "10.0.0.9"
        << "recent gateways"
        << "10.0.0.1 | 10.0.0.2 | 10.0.0.3 | 10.0.0.4 | 10.0.0.5 | 10.0.0.6 | 10.0.0.7 | 10.0.0.8";
    // The same comma splitting turns this name into a list, which is still read back as the typed
    // text.
    QTest::newRow("installer: a comma typed by hand") << "installerName=Smith, Jane"
                                                      << "installer"
                                                      << "Smith, Jane";
    // @ByteArray(...) is QSettings' INI form for bytes, not text, so no name is read.
    QTest::newRow("installer: bytes") << "installerName=@ByteArray(\\x1\\x2)"
                                      << "installer"
                                      << "";
    QTest::newRow("port: the last one") << "lastIRPort=8"
                                        << "IR port of 8"
                                        << "8";
    QTest::newRow("port: beyond the pop-up") << "lastIRPort=9"
                                             << "IR port of 8"
                                             << "";
    QTest::newRow("port: zero") << "lastIRPort=0"
                                << "IR port of 8"
                                << "";
    QTest::newRow("port: negative") << "lastIRPort=-2"
                                    << "IR port of 8"
                                    << "";
    QTest::newRow("port: not a number") << "lastIRPort=three"
                                        << "IR port of 8"
                                        << "";
    QTest::newRow("geometry: text") << "windowGeometry=wide"
                                    << "geometry"
                                    << "";
    // %1 stands for the temporary folder in both the line and the expected reading; only an
    // absolute folder that exists and is not a file is kept.
    QTest::newRow("folder: kept") << "lastFolder.report=%1"
                                  << "report folder"
                                  << "%1";
    QTest::newRow("folder: relative") << "lastFolder.report=reports"
                                      << "report folder"
                                      << "";
    QTest::newRow("folder: gone") << "lastFolder.report=%1/gone"
                                  << "report folder"
                                  << "";
    QTest::newRow("folder: a file") << "lastFolder.report=%1/settings.ini"
                                    << "report folder"
                                    << "";
}

void TestRememberedSettings::damagedValuesGiveDefaults() {
    QFETCH(QString, line);
    QFETCH(QString, value);
    QFETCH(QString, read);
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each row replaces the whole file with one key under [General], carrying the prefix the
        // class reads.
        file.write("[General]\ncom.kelvora.testtool." +
                   QString(line).replace(QStringLiteral("%1"), m_dir->path()).toUtf8() + '\n');
    }
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // Checked first, so a row fails on a malformed file rather than on its value.
    QCOMPARE(settings.status(), QSettings::NoError);
    const KVRememberedSettings remembered(&settings);
    // read.replace changes read itself before the comparison, so %1 rows expect the folder's real
    // path.
    QCOMPARE(reading(remembered, value), read.replace(QStringLiteral("%1"), m_dir->path()));
}

QTEST_GUILESS_MAIN(TestRememberedSettings)
#include "tst_rememberedsettings.moc"
