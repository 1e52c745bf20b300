/*
 * Drives the whole application through AppDelegate and its views. It covers the launch state,
 * restoring and changing the language, and the settings read at launch, which are scrollback,
 * connect timeout and the addressing question. It also covers the find sheet fed by gateway
 * simulators on loopback addresses, connecting, refusal, timeout and cancel, screen-reader names,
 * status notifications and session recording. Each test builds a Tester, which writes the chosen
 * settings into a fresh INI file before it constructs and launches the AppDelegate, because the
 * tested values are read at launch. Simulators that the app must find or reach are started first,
 * and each test uses its own 127.0.x.y addresses for them.
 */
#include "GatewaySimulator.h"
#include "LoopbackInterface.h"
#include "app/AppDelegate.h"
#include "app/KVBottomView.h"
#include "app/KVFindSheet.h"
#include "app/KVFindTableModel.h"
#include "app/KVMainMenu.h"
#include "app/KVSessionRecordingController.h"
#include "app/KVTitleView.h"
#include "app/KVWarningSheet.h"
#include "app/KVWindowShell.h"
#include "discovery/KVVarnelFindManager.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "session/SessionLog.h"
#include "session/SessionRecorder.h"
#include "ui_KVMasterViewController.h"
#include "ui_KVTitleView.h"
#include "uicommon/Localisation.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogDocument.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace {

// A launched tester with its own settings file.
struct Tester {
    // Declared before settings because members are built in declaration order, so the directory
    // exists when settings takes its file path. app is declared last, so it is destroyed before
    // the settings it points to.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::unique_ptr<AppDelegate> app;

    // An empty optional, or an invalid QVariant, leaves its key absent so the application's
    // default applies. scrollbackLines is a QVariant so that a test can save a value that is not a
    // number.
    explicit Tester(std::optional<int> savedLanguage = std::nullopt,
                    std::optional<int> connectTimeoutMs = std::nullopt,
                    const QVariant& scrollbackLines = QVariant()) {
        if (savedLanguage) {
            settings.setValue(QLatin1String(Localisation::settingsKey), *savedLanguage);
        }
        if (connectTimeoutMs) {
            settings.setValue(QLatin1String(AppDelegate::connectTimeoutSettingsKey), *connectTimeoutMs);
        }
        if (scrollbackLines.isValid()) {
            settings.setValue(QLatin1String(KVMasterViewController::scrollbackSettingsKey), scrollbackLines);
        }
        app = std::make_unique<AppDelegate>(&settings);
        app->applicationDidFinishLaunching();
    }

    // Reads the stored language through a second QSettings on the same file; -100 comes back when
    // the key is missing.
    int savedLanguage() const {
        QSettings reread(settings.fileName(), QSettings::IniFormat);
        return reread.value(QLatin1String(Localisation::settingsKey), -100).toInt();
    }
    // Display text of one cell of the find table; an index outside the model gives an empty
    // string.
    QString cell(int row, int column) const {
        return app->discoverSheet()->tableModel()->index(row, column).data().toString();
    }
    // Returns -1 when nothing is selected, otherwise the first selected row.
    int selectedRow() const {
        const auto rows = app->discoverSheet()->tableView()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // setCurrentIndex alone does not emit activated, the signal the title view reacts to, so it is
    // emitted by hand after the index is set.
    void chooseLanguage(int item) const {
        app->titleView()->ui()->languageSelectPopUp->setCurrentIndex(item);
        emit app->titleView()->ui()->languageSelectPopUp->activated(item);
    }
    // Closes the find sheet, clears the field so that typing does not append to an earlier
    // address, types the address as keystrokes and clicks Connect.
    void connectTo(const QString& address) const {
        app->closeFindSheetAction();
        app->IPAddressTextField()->clear();
        QTest::keyClicks(app->IPAddressTextField(), address);
        QTest::mouseClick(app->titleView()->ui()->mainConnectButton, Qt::LeftButton);
    }
    // Gives tests direct access to the panel's generated widgets.
    Ui::KVMasterViewController* panel() const { return app->masterViewController()->ui(); }
};

// Logs the error and returns null when the simulator cannot start, so callers check the result
// with QVERIFY. discovery decides whether it answers searches, and a non-empty mac replaces its
// state's MAC for duplicate-address cases.
std::unique_ptr<GatewaySimulator> startSimulator(const QString& address,
                                                 bool discovery,
                                                 const QString& mac = QString(),
                                                 const GatewayFaults& faults = {}) {
    auto config = GatewaySimulatorConfig::forAddress(address);
    config.discoveryEnabled = discovery;
    config.faults = faults;
    if (!mac.isEmpty()) {
        config.state.macAddress = mac;
    }
    auto simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    if (!simulator->start(&error)) {
        qWarning() << "simulator on" << address << "did not start:" << error;
        return nullptr;
    }
    return simulator;
}

// A gateway on its own address that leaves every connection attempt unanswered.
std::unique_ptr<GatewaySimulator> startUnansweringSimulator(const QString& address) {
    GatewayFaults hang;
    hang.hangConnections = true;
    return startSimulator(address, false, QString(), hang);
}

} // namespace

class TestAppDelegate : public QObject {
    Q_OBJECT

private slots:
    void launchState();
    void savedLanguageIsRestored();
    void scrollbackLimitComesFromTheSettings_data();
    void scrollbackLimitComesFromTheSettings();
    void choosingALanguageSavesAndTranslatesEverything_data();
    void choosingALanguageSavesAndTranslatesEverything();
    void missingDictionaryShowsEmptyTexts();
    void findTableListsGatewaysAndConnects();
    void findSheetStaysLiveWhileOpen();
    void emptyOrZeroAddressDoesNothing_data();
    void emptyOrZeroAddressDoesNothing();
    void refusedConnectionShowsTheWarningSheet();
    void unansweredConnectShowsConnectingThenTimesOut();
    void connectingCanBeCancelled();
    void connectTimeoutSetting_data();
    void connectTimeoutSetting();
    void addressingQuestionFollowsTheSetting_data();
    void addressingQuestionFollowsTheSetting();
    void invalidStaticAddressErrorIsTranslated_data();
    void invalidStaticAddressErrorIsTranslated();
    void titleBarAndWarningSheetAreNamedForScreenReaders();
    void statusEventsDriveTheDisplay_data();
    void statusEventsDriveTheDisplay();
    void recordingHearsWhatTheWindowOpensWhileItRuns();
};

// Empty settings, so the default language 0 is used. The find sheet opens modal over the window
// with Connect disabled until a row is chosen, and the search socket is already bound.
void TestAppDelegate::launchState() {
    Tester tester;
    AppDelegate& app = *tester.app;
    QCOMPARE(app.currentLanguage(), 0);
    QCOMPARE(app.titleView()->ui()->languageSelectPopUp->currentIndex(), 0);
    QVERIFY(app.discoverSheet()->isVisible());
    QCOMPARE(app.discoverSheet()->windowModality(), Qt::WindowModal);
    QCOMPARE(app.discoverSheet()->parentWidget(), app.window());
    QVERIFY(!app.discoverSheet()->connectButton()->isEnabled());
    QVERIFY(app.findManager());
    QVERIFY(app.findManager()->receiveSocket());
    QCOMPARE(app.findManager()->receiveSocket()->state(), QAbstractSocket::BoundState);
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
    QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
             QStringLiteral("NSStatusUnavailable"));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Connect"));
    QVERIFY(!app.isConnected());
    // No socket manager exists before the first connection attempt; emptyOrZeroAddressDoesNothing
    // shows that one exists after it.
    QVERIFY(!app.socketManager());
    QVERIFY(!tester.panel()->ipGetVersionButton->isEnabled());
    QVERIFY(!tester.panel()->setComPortParametersButton->isEnabled());
    QCOMPARE(app.windowShell()->minimumSize(), QSize(1280, 720));
    QCOMPARE(app.windowShell()->titleBarView()->height(), 70);
    QCOMPARE(app.windowShell()->bottomBarView()->height(), 25);
    QCOMPARE(app.masterViewController()->parentWidget(), app.windowShell()->contentView());
    QVERIFY(app.sessionRecording());
    QVERIFY(app.mainMenu()->recordSessionAction()->isEnabled());
    QVERIFY(!app.mainMenu()->stopRecordingAction()->isEnabled());
    QCOMPARE(app.bottomView()->recordingStatusLabel()->accessibleName(), QStringLiteral("Session recording"));
}

void TestAppDelegate::savedLanguageIsRestored() {
    // Language 6 is restored from the settings, and the pop-up's index equals the language number.
    Tester tester(6);
    QCOMPARE(tester.app->currentLanguage(), 6);
    QCOMPARE(tester.app->titleView()->ui()->languageSelectPopUp->currentIndex(), 6);
    QCOMPARE(tester.app->titleView()->ui()->connectionStatus->text(), QStringLiteral("未连接"));
    QCOMPARE(tester.panel()->tabView->tabText(0), QStringLiteral("IP 配置"));
}

void TestAppDelegate::scrollbackLimitComesFromTheSettings_data() {
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<qint64>("limit");
    // Values are saved as strings, as an INI file holds them. Anything that is not a positive
    // number, including zero, falls back to a million lines.
    QTest::newRow("not set: a million lines") << QVariant() << qint64(1'000'000);
    QTest::newRow("set") << QVariant(QStringLiteral("5000")) << qint64(5000);
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << qint64(1'000'000);
    QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << qint64(1'000'000);
    QTest::newRow("not a number") << QVariant(QStringLiteral("lots")) << qint64(1'000'000);
}

void TestAppDelegate::scrollbackLimitComesFromTheSettings() {
    QFETCH(QVariant, saved);
    QFETCH(qint64, limit);
    Tester tester(std::nullopt, std::nullopt, saved);
    // All three log views must share the one limit.
    for (const KVLogView* view : {tester.panel()->lastCommandReceivedTextField, tester.panel()->comPortASCIIData,
                                  tester.panel()->comPortHEXData}) {
        QCOMPARE(view->document()->contents().lineLimit(), limit);
    }
}

void TestAppDelegate::choosingALanguageSavesAndTranslatesEverything_data() {
    QTest::addColumn<bool>("connected");
    QTest::newRow("disconnected") << false;
    QTest::newRow("connected") << true;
}

void TestAppDelegate::choosingALanguageSavesAndTranslatesEverything() {
    QFETCH(bool, connected);
    // The simulator is started only for the connected row. It has discovery off because the
    // connection goes through the typed address.
    auto simulator = connected ? startSimulator(QStringLiteral("127.0.0.10"), false) : nullptr;
    QVERIFY(!connected || simulator);
    Tester tester;
    AppDelegate& app = *tester.app;
    if (connected) {
        tester.connectTo(QStringLiteral("127.0.0.10"));
        QTRY_VERIFY(app.isConnected());
    }
    // A text is put on the warning sheet by hand so that the language change must reword a message
    // already on the sheet, not only labels set at launch.
    app.warningSheet()->warningText()->setText(QStringLiteral("Could not connect to Varnel-C"));

    tester.chooseLanguage(2);

    // The choice must be in the settings at once, not only when the application quits.
    QCOMPARE(tester.savedLanguage(), 2);
    QCOMPARE(app.currentLanguage(), 2);
    QCOMPARE(app.titleView()->ui()->mainFindButton->text(), QStringLiteral("Buscar"));
    QCOMPARE(app.titleView()->ui()->currentIPAddressLabel->text(), QStringLiteral("Dirección IP actual"));
    QCOMPARE(app.warningSheet()->warningTitle()->text(), QStringLiteral("¡Atención!"));
    QCOMPARE(app.warningSheet()->warningText()->text(), QStringLiteral("No se puede conectar con la pasarela IP"));
    QCOMPARE(app.warningSheet()->closeButton()->text(), QStringLiteral("Cerrar"));
    QCOMPARE(app.discoverSheet()->connectButton()->text(), QStringLiteral("Conectar"));
    QCOMPARE(app.discoverSheet()->cancelButton()->text(), QStringLiteral("Cancelar"));
    const auto* model = app.discoverSheet()->tableModel();
    // The find table's column headers are reworded as well.
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Dirección IP"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Subred"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Dirección MAC"));
    // The Connect button and the status text are worded for the current state, so the connected
    // row expects the connected words.
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(),
             connected ? QStringLiteral("Desconectar") : QStringLiteral("Conectar"));
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(),
             connected ? QStringLiteral("Conectado") : QStringLiteral("Desconectado"));
    QCOMPARE(tester.panel()->tabView->tabText(2), QStringLiteral("Salidas de relé"));
    QCOMPARE(tester.panel()->requestInputStatusButton->text(), QStringLiteral("Consultar estado de entradas"));
}

void TestAppDelegate::missingDictionaryShowsEmptyTexts() {
    QTemporaryDir empty;
    // Points the dictionaries at an empty directory only while the Tester launches, then restores
    // the path so later tests read the real texts. The labels set at launch stay empty.
    const QString saved = Localisation::dictionaryDirectory();
    Localisation::setDictionaryDirectory(empty.path());
    Tester tester;
    Localisation::setDictionaryDirectory(saved);
    QCOMPARE(tester.app->titleView()->ui()->mainFindButton->text(), QString());
    QCOMPARE(tester.app->titleView()->ui()->connectionStatus->text(), QString());
    QCOMPARE(tester.app->titleView()->ui()->currentIPAddressLabel->text(), QString());
    QCOMPARE(tester.panel()->tabView->tabText(0), QString());
}

void TestAppDelegate::findTableListsGatewaysAndConnects() {
    auto first = startSimulator(QStringLiteral("127.0.0.11"), true);
    QVERIFY(first);
    Tester tester;
    AppDelegate& app = *tester.app;

    // Waits for the simulator's discovery reply to fill the first row.
    QTRY_COMPARE(app.discoverSheet()->tableModel()->rowCount(), 1);
    QCOMPARE(tester.cell(0, 0), QStringLiteral("127.0.0.11"));
    QCOMPARE(tester.cell(0, 1), first->state().subnetMask);
    QCOMPARE(tester.cell(0, 2), first->state().macAddress);
    // The first row found is selected automatically, which is what enables Connect.
    QCOMPARE(tester.selectedRow(), 0);
    QVERIFY(app.discoverSheet()->connectButton()->isEnabled());

    // Cancel hides the sheet; the search goes on.
    QTest::mouseClick(app.discoverSheet()->cancelButton(), Qt::LeftButton);
    QVERIFY(!app.discoverSheet()->isVisible());
    // Cancel only hides the sheet; the search socket stays open.
    QVERIFY(app.findManager()->receiveSocket());

    // A second gateway and one that shares the first one's MAC: one new row, the selection stays.
    auto second = startSimulator(QStringLiteral("127.0.0.12"), true);
    // This simulator reports the first one's MAC, so its reply must not add a row of its own.
    auto sameMac = startSimulator(QStringLiteral("127.0.0.13"), true, first->state().macAddress);
    QVERIFY(second && sameMac);
    QTest::mouseClick(app.titleView()->ui()->mainFindButton, Qt::LeftButton);
    QVERIFY(app.discoverSheet()->isVisible());
    // Waits until both new simulators have answered, so the row count is not read before the
    // duplicate's reply arrives. The 200 ms wait then shows that no third row shows up late.
    QTRY_VERIFY(second->discoveryRepliesSent() > 0 && sameMac->discoveryRepliesSent() > 0);
    QTRY_COMPARE(app.discoverSheet()->tableModel()->rowCount(), 2);
    QTest::qWait(200);
    QCOMPARE(app.discoverSheet()->tableModel()->rowCount(), 2);
    QCOMPARE(tester.cell(1, 0), QStringLiteral("127.0.0.12"));
    QCOMPARE(tester.selectedRow(), 0);

    // Pick the second gateway and connect from the sheet.
    QTableView* table = app.discoverSheet()->tableView();
    // Clicks the viewport at the centre of row 1's rectangle, as a user picking the second gateway
    // would.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
    QCOMPARE(tester.selectedRow(), 1);
    QTest::mouseClick(app.discoverSheet()->connectButton(), Qt::LeftButton);
    // Connecting from the sheet copies the chosen address into the address field before the
    // attempt.
    QCOMPARE(app.IPAddressTextField()->text(), QStringLiteral("127.0.0.12"));
    QVERIFY(!app.discoverSheet()->isVisible());
    QTRY_VERIFY(app.isConnected());
    // One control client on the second simulator shows that the connection went to the chosen
    // gateway, not to the first.
    QTRY_COMPARE(second->controlClientCount(), 1);
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Disconnect"));
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Connected"));
    QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
             QStringLiteral("NSStatusAvailable"));
    // While connected, Find and the address field are locked and the panel's controls are enabled.
    QVERIFY(!app.titleView()->ui()->mainFindButton->isEnabled());
    QVERIFY(!app.IPAddressTextField()->isEnabled());
    QVERIFY(tester.panel()->ipGetVersionButton->isEnabled());
    QVERIFY(tester.panel()->comPortSendDataTextField->isEnabled());

    // Disconnect with the same button.
    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    QTRY_VERIFY(!app.isConnected());
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Connect"));
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
    QVERIFY(app.titleView()->ui()->mainFindButton->isEnabled());
    QVERIFY(app.IPAddressTextField()->isEnabled());
    QVERIFY(!tester.panel()->ipGetVersionButton->isEnabled());
    // A disconnect the user asked for is not a failure, so no warning is shown.
    QVERIFY(!app.warningSheet()->isVisible());
}

void TestAppDelegate::findSheetStaysLiveWhileOpen() {
    auto answering = startSimulator(QStringLiteral("127.0.0.14"), true);
    QVERIFY(answering);
    Tester tester;
    AppDelegate& app = *tester.app;
    const KVFindTableModel* model = app.discoverSheet()->tableModel();
    // The search repeats on its own after launch. The interval is cut to 100 ms so that a
    // gateway's silence is noticed quickly.
    QVERIFY(app.findManager()->isRepeating());
    app.findManager()->setRepeatInterval(100);
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Interface"));
    QCOMPARE(tester.cell(0, 3), loopbackInterfaceName());
    // A gateway on the computer's network gets no tooltip.
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole), QVariant());

    // A gateway still on its factory address answers later, without pressing Find: appended, flagged, and
    // the selection stays where it was.
    auto config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.15"));
    config.state.ipAddress = QStringLiteral("10.0.0.12");
    config.state.subnetMask = QStringLiteral("255.255.255.0");
    GatewaySimulator factory(config);
    QString error;
    QVERIFY2(factory.start(&error), qPrintable(error));
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(tester.cell(1, 0), QStringLiteral("10.0.0.12"));
    // The appended row does not move the selection from row 0.
    QCOMPARE(tester.selectedRow(), 0);
    const QString hint = QStringLiteral("Not on this computer's network (10.0.0.12/24): connecting will fail until "
                                        "the gateway or this computer gets an address in the same subnet");
    QCOMPARE(tester.cell(1, KVFindTableModel::noteColumn), hint);
    QCOMPARE(tester.cell(0, KVFindTableModel::noteColumn), QString());
    // The same hint also appears as the MAC cell's tooltip and accessible description, for mouse
    // and screen-reader users.
    QCOMPARE(model->index(1, 2).data(Qt::ToolTipRole).toString(), hint);
    QCOMPARE(model->index(1, 2).data(Qt::AccessibleDescriptionRole).toString(), hint);
    QVERIFY(!model->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isNull());
    QTableView* table = app.discoverSheet()->tableView();
    // Row 1 is selected by hand, so the next step can show that row 0 falling silent leaves the
    // selection alone.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(1, 0)).center());

    // The first gateway falls silent: greyed and explained, never removed or moved.
    answering->stop();
    // Waits until the silent row is given a foreground colour; its tooltip counts the three
    // searches it missed.
    QTRY_VERIFY(model->index(0, 0).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Not answering: no reply to the last 3 searches"));
    QCOMPARE(tester.cell(0, 0), QStringLiteral("127.0.0.14"));
    QVERIFY(!model->index(1, 0).data(Qt::ForegroundRole).isValid());
    QCOMPARE(tester.selectedRow(), 1);

    // The hints follow the language pop-up.
    tester.chooseLanguage(6);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("网络接口"));
    QCOMPARE(
        tester.cell(1, KVFindTableModel::noteColumn),
        QStringLiteral("不在本计算机的网络中（10.0.0.12/24）：在网关或本计算机获得同一子网中的地址之前，连接将会失败"));
    QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("无应答：最近 3 次搜索均未收到回复"));
    QCOMPARE(model->headerData(KVFindTableModel::noteColumn, Qt::Horizontal).toString(), QStringLiteral("提示"));

    // Cancel stops the repetition, Find starts it again, Escape stops it too.
    QTest::mouseClick(app.discoverSheet()->cancelButton(), Qt::LeftButton);
    // Cancel stops the repeating search. Find starts it again, and Escape both hides the sheet and
    // stops it.
    QVERIFY(!app.findManager()->isRepeating());
    QTest::mouseClick(app.titleView()->ui()->mainFindButton, Qt::LeftButton);
    QVERIFY(app.findManager()->isRepeating());
    QTest::keyClick(app.discoverSheet(), Qt::Key_Escape);
    QVERIFY(!app.discoverSheet()->isVisible());
    QVERIFY(!app.findManager()->isRepeating());
}

void TestAppDelegate::emptyOrZeroAddressDoesNothing_data() {
    QTest::addColumn<QString>("address");
    // Neither address is a target: connectTo creates the socket manager but no socket.
    QTest::newRow("0.0.0.0") << "0.0.0.0";
    QTest::newRow("empty") << "";
}

void TestAppDelegate::emptyOrZeroAddressDoesNothing() {
    QFETCH(QString, address);
    Tester tester;
    tester.connectTo(address);
    QVERIFY(tester.app->socketManager());
    QVERIFY(!tester.app->socketManager()->socket());
    // Gives a late warning 50 ms to appear before checking that none did.
    QTest::qWait(50);
    QVERIFY(!tester.app->warningSheet()->isVisible());
    QCOMPARE(tester.app->titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
}

void TestAppDelegate::refusedConnectionShowsTheWarningSheet() {
    Tester tester(2); // the connection's warning reads in the chosen language too
    AppDelegate& app = *tester.app;
    app.closeFindSheetAction();
    QTest::keyClicks(app.IPAddressTextField(), QStringLiteral("127.0.0.19"));
    QTest::keyClick(app.IPAddressTextField(), Qt::Key_Return);
    QTRY_VERIFY(app.warningSheet()->isVisible());
    QCOMPARE(app.warningSheet()->windowModality(), Qt::WindowModal);
    QCOMPARE(app.warningSheet()->warningTitle()->text(), QStringLiteral("¡Atención!"));
    QCOMPARE(app.warningSheet()->warningText()->text(), QStringLiteral("No se pudo conectar con Varnel-C"));
    // The sheet's accessible name is its translated title.
    QCOMPARE(app.warningSheet()->accessibleName(), QStringLiteral("¡Atención!"));
    QVERIFY(!app.isConnected());
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Desconectado"));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Conectar"));
    QTest::mouseClick(app.warningSheet()->closeButton(), Qt::LeftButton);
    QVERIFY(!app.warningSheet()->isVisible());
}

void TestAppDelegate::unansweredConnectShowsConnectingThenTimesOut() {
    auto simulator = startUnansweringSimulator(QStringLiteral("127.0.0.115"));
    QVERIFY(simulator);
    // A 600 ms connect timeout keeps the test far shorter than the 5000 ms default.
    Tester tester(std::nullopt, 600);
    AppDelegate& app = *tester.app;
    tester.connectTo(QStringLiteral("127.0.0.115"));

    // While the attempt is under way: amber lamp, "Connecting…", and Connect becomes Cancel.
    QVERIFY(app.isConnecting());
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Connecting…"));
    QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
             QString(StatusImages::connecting));
    QCOMPARE(app.titleView()->ui()->connectionStatusImageView->accessibleName(),
             QStringLiteral("Connection lamp: connecting"));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Cancel"));
    QVERIFY(!app.titleView()->ui()->mainFindButton->isEnabled());
    QVERIFY(!app.IPAddressTextField()->isEnabled());
    QVERIFY(!tester.panel()->ipGetVersionButton->isEnabled());
    // A language change keeps the state and words it anew.
    tester.chooseLanguage(3);
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Connexion…"));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Annuler"));
    tester.chooseLanguage(1);

    // The timeout ends it as a refusal does: the warning, then the disconnected display.
    QTRY_VERIFY_WITH_TIMEOUT(app.warningSheet()->isVisible(), 10000);
    QCOMPARE(app.warningSheet()->warningTitle()->text(), QStringLiteral("Warning!"));
    QCOMPARE(app.warningSheet()->warningText()->text(), QStringLiteral("Could not connect to Varnel-C"));
    QVERIFY(!app.isConnecting());
    QVERIFY(!app.isConnected());
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
    QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
             QString(StatusImages::unavailable));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Connect"));
    QVERIFY(app.titleView()->ui()->mainFindButton->isEnabled());
    QVERIFY(app.IPAddressTextField()->isEnabled());
    // The simulator counted no control client.
    QCOMPARE(simulator->controlClientCount(), 0);
}

void TestAppDelegate::connectingCanBeCancelled() {
    auto simulator = startUnansweringSimulator(QStringLiteral("127.0.0.116"));
    QVERIFY(simulator);
    // A 400 ms timeout, so the 800 ms wait after Cancel is twice as long and would show a warning
    // from a timer still running.
    Tester tester(std::nullopt, 400);
    AppDelegate& app = *tester.app;
    tester.connectTo(QStringLiteral("127.0.0.116"));
    QVERIFY(app.isConnecting());

    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    QVERIFY(!app.isConnecting());
    QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Connect"));
    QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
             QString(StatusImages::unavailable));
    QVERIFY(app.IPAddressTextField()->isEnabled());
    // Dropped, not failed: no warning now, and none when the timeout would have passed.
    QTest::qWait(800);
    QVERIFY(!app.warningSheet()->isVisible());

    // The next Connect is a new attempt, which the gateway (no longer hanging) answers.
    simulator->setFaults({});
    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    QTRY_VERIFY(app.isConnected());
    QCOMPARE(app.titleView()->ui()->mainConnectButton->text(), QStringLiteral("Disconnect"));
}

void TestAppDelegate::connectTimeoutSetting_data() {
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<int>("used");
    // A missing, zero, negative or non-number value gives 5000 ms.
    QTest::newRow("absent") << QVariant() << 5000;
    QTest::newRow("set") << QVariant(1500) << 1500;
    QTest::newRow("zero") << QVariant(0) << 5000;
    QTest::newRow("negative") << QVariant(-3) << 5000;
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 5000;
}

void TestAppDelegate::connectTimeoutSetting() {
    QFETCH(QVariant, saved);
    QFETCH(int, used);
    Tester tester;
    if (saved.isValid()) {
        // The value is written after launch, yet connectTimeoutMs must return it, so the timeout
        // is read from the settings when asked.
        tester.settings.setValue(QLatin1String(AppDelegate::connectTimeoutSettingsKey), saved);
    }
    QCOMPARE(tester.app->connectTimeoutMs(), used);
    // Kept beside the language.
    QCOMPARE(QString(AppDelegate::connectTimeoutSettingsKey).section(u'.', 0, -2),
             QString(Localisation::settingsKey).section(u'.', 0, -2));
}

void TestAppDelegate::addressingQuestionFollowsTheSetting_data() {
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<bool>("asks");
    // With no saved value, the panel asks before changing addressing.
    QTest::newRow("not set: asks") << QVariant() << true;
    QTest::newRow("turned off") << QVariant(false) << false;
    QTest::newRow("turned on") << QVariant(true) << true;
}

void TestAppDelegate::addressingQuestionFollowsTheSetting() {
    QFETCH(QVariant, saved);
    QFETCH(bool, asks);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (saved.isValid())
        settings.setValue(QLatin1String(KVMasterViewController::confirmAddressingSettingsKey), saved);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    QCOMPARE(app.masterViewController()->confirmsAddressingChanges(), asks);
    // Kept beside the tool's other settings.
    QCOMPARE(QString(KVMasterViewController::confirmAddressingSettingsKey).section(u'.', 0, -2),
             QString(Localisation::settingsKey).section(u'.', 0, -2));
}

void TestAppDelegate::invalidStaticAddressErrorIsTranslated_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("Deutsch") << 4 << "Fehler!"
                             << "Die IP-Adresse ist ungültig. Geben Sie vier durch Punkte getrennte Zahlen von 0 bis "
                                "255 ein, zum Beispiel 192.168.1.20.";
    QTest::newRow("Chinese") << 6 << "错误！"
                             << "IP 地址无效。请输入以点分隔的四个 0 到 255 之间的数字，例如 192.168.1.20。";
}

void TestAppDelegate::invalidStaticAddressErrorIsTranslated() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, message);
    Tester tester(language);
    AppDelegate& app = *tester.app;
    app.closeFindSheetAction();
    // Static addressing with 300 in the last part, which is above 255, so applying the address
    // must be refused with a warning in the chosen language.
    tester.panel()->ipConfigStaticButtonCell->setChecked(true);
    tester.panel()->ipAddressTextField->setText(QStringLiteral("192.168.1.300"));
    app.masterViewController()->applyIPConfigurationPressed();
    QVERIFY(app.warningSheet()->isVisible());
    // The title stays the tool's own word; the message says what to fix.
    QCOMPARE(app.warningSheet()->warningTitle()->text(), title);
    QCOMPARE(app.warningSheet()->warningText()->text(), message);
}

void TestAppDelegate::titleBarAndWarningSheetAreNamedForScreenReaders() {
    Tester tester(6);
    AppDelegate& app = *tester.app;
    // Returns an empty string when Qt gives no accessible interface for the object.
    const auto name = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(app.IPAddressTextField()), QStringLiteral("当前 IP 地址"));
    // A pop-up is named by its caption (on Linux through the label relation, elsewhere as its name).
    QAccessibleInterface* languages = QAccessible::queryAccessibleInterface(app.titleView()->ui()->languageSelectPopUp);
    QVERIFY(languages);
    // Exactly one label relation is expected, and it must point at the translated caption.
    const auto labels = languages->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("语言："));
    QCOMPARE(name(app.titleView()->ui()->connectionStatusImageView), QStringLiteral("连接指示灯：未连接"));
    // Besides its name, the status lamp carries a description in the chosen language.
    QCOMPARE(QAccessible::queryAccessibleInterface(app.titleView()->ui()->connectionStatusImageView)
                 ->text(QAccessible::Description),
             QStringLiteral("未连接到网关。"));
    QCOMPARE(name(app.warningSheet()), QStringLiteral("警告！"));
}

void TestAppDelegate::statusEventsDriveTheDisplay_data() {
    // The column holds an optional status so that rows can post an event with or without one.
    QTest::addColumn<std::optional<QString>>("status");
    QTest::addColumn<bool>("connected");
    QTest::newRow("Connected") << std::optional<QString>(QStringLiteral("Connected")) << true;
    QTest::newRow("Disconnected") << std::optional<QString>(QStringLiteral("Disconnected")) << false;
    QTest::newRow("other text") << std::optional<QString>(QStringLiteral("connected")) << false;
}

void TestAppDelegate::statusEventsDriveTheDisplay() {
    QFETCH(std::optional<QString>, status);
    QFETCH(bool, connected);
    Tester tester;
    // Every row starts from the connected state, so each row's status must either keep it or undo
    // it.
    NotificationCenter::defaultCenter().post(QStringLiteral("com.kelvora.connectionStatusDidChange"),
                                             QStringLiteral("Connected"));
    // The "other text" row posts a lowercase "connected", which leaves the application
    // disconnected: only the exact text "Connected" counts.
    NotificationCenter::defaultCenter().post(QStringLiteral("com.kelvora.connectionStatusDidChange"), status);
    QCOMPARE(tester.app->isConnected(), connected);
    // The panel's Clear button is enabled only while connected.
    QCOMPARE(tester.panel()->clearButton->isEnabled(), connected);
    // A tab shown later takes the state the panel reads from the window's controller.
    tester.panel()->tabView->setCurrentWidget(tester.panel()->comPortsTabViewItem);
    QCOMPARE(tester.panel()->clearButton->isEnabled(), connected);
    QCOMPARE(tester.app->titleView()->ui()->mainFindButton->isEnabled(), !connected);
    // An event without a status changes nothing.
    NotificationCenter::defaultCenter().post(QStringLiteral("com.kelvora.connectionStatusDidChange"));
    QCOMPARE(tester.app->isConnected(), connected);
    // Neither does a warning without its texts.
    NotificationCenter::defaultCenter().post(QStringLiteral("com.kelvora.showWarningMessage"));
    QVERIFY(!tester.app->warningSheet()->isVisible());
}

void TestAppDelegate::recordingHearsWhatTheWindowOpensWhileItRuns() {
    auto gateway = startSimulator(QStringLiteral("127.0.2.1"), false);
    QVERIFY(gateway);
    Tester tester;
    AppDelegate& app = *tester.app;
    // One visit connects, then waits for the application to be connected and for the gateway to
    // have a serial client on channel 6. It then disconnects and waits until that client is gone.
    const auto visit = [&] {
        tester.connectTo(QStringLiteral("127.0.2.1"));
        QVERIFY(QTest::qWaitFor([&] { return app.isConnected() && gateway->serialClientCount(6) == 1; }));
        QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !app.isConnected() && gateway->serialClientCount(6) == 0; }));
    };
    // The window's connection, its COM channels and its search are all made before the recording starts.
    visit();
    SessionRecorder* recorder = app.sessionRecording()->recorder();
    const QString path = tester.dir.filePath(QStringLiteral("session.log"));
    // The recorder starts only after the first visit, so that visit's connections and search were
    // made before recording began.
    QVERIFY(recorder->start(path, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    visit();
    auto found = startSimulator(QStringLiteral("127.0.2.2"), true);
    QVERIFY(found);
    QTest::mouseClick(app.titleView()->ui()->mainFindButton, Qt::LeftButton);
    QTRY_COMPARE(app.discoverSheet()->tableModel()->rowCount(), 1);
    app.closeFindSheetAction();
    recorder->stop();
    // This visit comes after the recorder stopped, so none of its events may appear in the file.
    visit();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SessionLog::Recording recording = SessionLog::read(file.readAll());
    QVERIFY2(recording.result.ok(), qPrintable(recording.result.error));
    QStringList connecting;
    QStringList discovered;
    // "Connecting to " is 14 characters long, so mid(14) leaves the host and port, prefixed with
    // the channel number. For Found events only the first space-separated field is kept.
    for (const SessionEvent& e : recording.events) {
        if (e.kind == SessionEventKind::State && e.payload.startsWith("Connecting to "))
            connecting << QStringLiteral("%1 %2").arg(int(e.channel)).arg(QString::fromUtf8(e.payload.mid(14)));
        if (e.kind == SessionEventKind::Found)
            discovered << QString::fromUtf8(e.payload.split(' ').first());
    }
    // The visit while recording, once; the visits before and after it not at all.
    QCOMPARE(connecting, QStringList({"0 127.0.2.1:7500", "1 127.0.2.1:7501", "2 127.0.2.1:7502", "3 127.0.2.1:7503",
                                      "4 127.0.2.1:7504", "5 127.0.2.1:7505", "6 127.0.2.1:7506"}));
    QCOMPARE(discovered, QStringList({"ip=127.0.2.2"}));
    // The last event in the file is the recorder's stop marker.
    QCOMPARE(recording.events.last().payload, QByteArray("Recording stopped"));
}

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
