#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "app/AppDelegate.h"
#include "app/KVCommissionTableModel.h"
#include "app/KVCommissioningDialog.h"
#include "app/KVMainMenu.h"
#include "commission/CommissionEventTransport.h"
#include "commission/CommissionRunner.h"
#include "commission/CommissionTexts.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/FileDialogProvider.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVCommissioningDialog.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// Answers the save dialog with a path of the test's choosing and remembers the types offered.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    std::optional<QString> answer;
    QStringList offeredTypes;
    QString proposedName;

    void chooseTextFileToOpen(QWidget*, const Done& done) override { done(std::nullopt); }
    void chooseFileToSave(QWidget*, const QString&, const QString&, const Done& done) override { done(answer); }
    void chooseFileToSaveAs(QWidget*, const QString& proposed, const QStringList& types, const Done& done) override {
        proposedName = proposed;
        offeredTypes = types;
        done(answer);
    }
};

const QString pronto = QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651");

} // namespace

// The commissioning dialog on the window's connection: its controls, a run through the window's own
// connection and COM channels, Cancel, Save Report in each type, and its texts in every language.
class TestCommissioningDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyTextIsInEveryDictionary();
    void everyControlHasAnAccessibleName();
    void runFillsTheTableAndLeavesRelaysAsFound();
    void cancelPutsTheRelayBack();
    void escapeCancelsARunBeforeClosing();
    void saveReportByTheChosenType_data();
    void saveReportByTheChosenType();
    void irCodeThatDoesNotConvertStopsBeforeAnythingIsSent();
    void startOnlyWhileConnected();
    void textsFollowTheLanguage();
    void menuOpensTheCheckOnTheWindowsConnection();

private:
    std::unique_ptr<CommissionTransport> makeTransport();
    // Clicks Start and waits until the run has ended.
    bool runToTheEnd();

    const QString m_host = QStringLiteral("127.0.0.157");
    GatewaySimulator* m_sim = nullptr;
    GatewayState m_initialState;
    StandInContext m_context;
    std::unique_ptr<KVVarnelSocketManager> m_connection;
    std::array<std::unique_ptr<KVVarnelCOMPortSocketManager>, 6> m_channels;
    std::unique_ptr<KVCommissioningDialog> m_dialog;
    AnsweringFileDialogs m_fileDialogs;
    QTemporaryDir m_dir;
};

void TestCommissioningDialog::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();

    // The window's connection and COM channels, as the application holds them.
    m_connection = std::make_unique<KVVarnelSocketManager>();
    m_connection->connectMainSocketWithIP(m_host, 7500);
    QTRY_VERIFY_WITH_TIMEOUT(m_connection->isConnected(), 10000);
    for (int com = 1; com <= 6; ++com) {
        m_channels[com - 1] = std::make_unique<KVVarnelCOMPortSocketManager>();
        m_channels[com - 1]->connectSocketWithIP(m_host, 7500 + com, com);
        QTRY_VERIFY_WITH_TIMEOUT(m_channels[com - 1]->socket()->isConnected(), 10000);
    }
    m_context.manager = m_connection.get();
    FileDialogProvider::setCurrent(&m_fileDialogs);
}

void TestCommissioningDialog::cleanupTestCase() {
    FileDialogProvider::setCurrent(nullptr);
    AppContext::setCurrent(nullptr);
}

void TestCommissioningDialog::init() {
    m_sim->setFaults({});
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
    m_context.connected = true;
    m_context.language = 0;
    AppContext::setCurrent(&m_context);
    m_dialog = std::make_unique<KVCommissioningDialog>([this] { return makeTransport(); });
    m_dialog->setTimeLimits(2000, 2000, 2000);
    m_dialog->show();
}

void TestCommissioningDialog::cleanup() {
    m_dialog.reset();
}

std::unique_ptr<CommissionTransport> TestCommissioningDialog::makeTransport() {
    // Discovery already knows the gateway, so no probe leaves this test.
    KVVarnelC known;
    known.setIpAddress(m_host);
    known.setMacAddress(m_initialState.macAddress);
    known.setProductID(QStringLiteral("1.144"));
    return std::make_unique<CommissionEventTransport>(
        m_host, [this] { return m_connection.get(); },
        [this](int com) { return com >= 1 && com <= 6 ? m_channels[com - 1].get() : nullptr; },
        [known] { return QList<KVVarnelC>{known}; });
}

bool TestCommissioningDialog::runToTheEnd() {
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    if (!m_dialog->runner())
        return false;
    return QTest::qWaitFor([this] { return !m_dialog->runner()->isRunning(); }, 60000);
}

void TestCommissioningDialog::everyTextIsInEveryDictionary() {
    const QStringList texts = KVCommissioningDialog::texts() + CommissionTexts::all();
    for (qint32 language = 1; language <= 6; ++language) {
        for (const QString& text : texts) {
            QVERIFY2(!Localisation::getTranslationForString(text, language).isEmpty(),
                     qPrintable(QStringLiteral("%1 in language %2").arg(text).arg(language)));
        }
    }
}

void TestCommissioningDialog::everyControlHasAnAccessibleName() {
    const QList<QWidget*> widgets = m_dialog->findChildren<QWidget*>();
    int controls = 0;
    for (QWidget* widget : widgets) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                             qobject_cast<QTableView*>(widget) || qobject_cast<QProgressBar*>(widget);
        // The inner parts of a pop-up or a table (its corner button) belong to it.
        if (!control || qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QTableView*>(widget->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className())));
    }
    QVERIFY(controls >= 8 + 6 + 6 + 8 + 4 + 4 + 3);
    QCOMPARE(m_dialog->relayCheckBox(3)->accessibleName(), QStringLiteral("Relay 3"));
}

void TestCommissioningDialog::runFillsTheTableAndLeavesRelaysAsFound() {
    GatewayState state = m_initialState;
    state.relays[1] = true;
    m_sim->setState(state);
    m_dialog->ui()->installerTextField->setText(QStringLiteral("Ann"));
    m_dialog->relayCheckBox(1)->setChecked(true);
    m_dialog->relayCheckBox(2)->setChecked(true);
    m_dialog->loopbackCheckBox(4)->setChecked(true);
    m_dialog->comSetCheckBox(2)->setChecked(true);
    m_dialog->ui()->comSetBaudRatePopUp->setCurrentText(QStringLiteral("19200"));
    m_dialog->irCheckBox(3)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(pronto);
    QVERIFY(runToTheEnd());

    const QList<CommissionCheck>& checks = m_dialog->runner()->checks();
    KVCommissionTableModel* model = m_dialog->tableModel();
    QCOMPARE(model->rowCount(), checks.size());
    QCOMPARE(checks.size(), 10 + 1 + 1 + 2 + 1);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString result = model->index(row, KVCommissionTableModel::ResultColumn).data().toString();
        const QString check = model->index(row, KVCommissionTableModel::CheckColumn).data().toString();
        QCOMPARE(result, check == u"IR port 3" ? QStringLiteral("Not verifiable") : QStringLiteral("Passed"));
    }
    QCOMPARE(m_dialog->ui()->progressBar->value(), m_dialog->ui()->progressBar->maximum());
    QVERIFY2(m_dialog->ui()->statusLine->text().startsWith(QLatin1StringView("Overall result: Passed")),
             qPrintable(m_dialog->ui()->statusLine->text()));
    QCOMPARE(m_sim->state().relays, state.relays);
    QCOMPARE(m_sim->state().comPorts[1].baudRate, QStringLiteral("19200"));
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
    QVERIFY(m_dialog->ui()->saveReportButton->isEnabled());
    QVERIFY(!m_dialog->ui()->cancelRunButton->isEnabled());
    QCOMPARE(m_dialog->report().installer, QStringLiteral("Ann"));
    QCOMPARE(m_dialog->report().identity.macAddress, m_initialState.macAddress);
}

void TestCommissioningDialog::cancelPutsTheRelayBack() {
    GatewayState state = m_initialState;
    state.relays[1] = true;
    m_sim->setState(state);
    m_dialog->relayCheckBox(2)->setChecked(true);
    m_dialog->irCheckBox(1)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(pronto);
    connect(m_sim, &GatewaySimulator::commandReceived, m_dialog.get(), [this](const QString& command) {
        if (command == QLatin1StringView("$RO 2"))
            QTest::mouseClick(m_dialog->ui()->cancelRunButton, Qt::LeftButton);
    });
    QVERIFY(runToTheEnd());
    QCOMPARE(m_dialog->runner()->ending(), CommissionRunner::Ending::Cancelled);
    QCOMPARE(m_sim->state().relays, state.relays);
    const KVCommissionTableModel* model = m_dialog->tableModel();
    const int relayRow = model->rowCount() - 2;
    QCOMPARE(model->index(relayRow, KVCommissionTableModel::ResultColumn).data().toString(), QStringLiteral("Not run"));
    QCOMPARE(model->index(relayRow, KVCommissionTableModel::DetailsColumn).data().toString(),
             QStringLiteral("Cancelled. Left CLOSED, as found"));
    QVERIFY(!m_sim->receivedCommands().join(u' ').contains(QLatin1StringView("$IREMIT")));
}

void TestCommissioningDialog::escapeCancelsARunBeforeClosing() {
    m_dialog->relayCheckBox(1)->setChecked(true);
    connect(m_sim, &GatewaySimulator::commandReceived, m_dialog.get(), [this](const QString& command) {
        if (command == QLatin1StringView("$RC 1"))
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    });
    QVERIFY(runToTheEnd());
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->runner()->ending(), CommissionRunner::Ending::Cancelled);
    QCOMPARE(m_sim->state().relays, m_initialState.relays);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
}

void TestCommissioningDialog::saveReportByTheChosenType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PDF") << "report.pdf" << QByteArray("%PDF");
    QTest::newRow("web page") << "report.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("JSON") << "report.json" << QByteArray("{");
}

void TestCommissioningDialog::saveReportByTheChosenType() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QVERIFY(!m_dialog->ui()->saveReportButton->isEnabled());
    m_dialog->ui()->siteTextField->setText(QStringLiteral("<Depot>"));
    QVERIFY(runToTheEnd());
    m_fileDialogs.answer = m_dir.filePath(name);
    QTest::mouseClick(m_dialog->ui()->saveReportButton, Qt::LeftButton);
    QCOMPARE(m_fileDialogs.offeredTypes,
             (QStringList{"PDF document (*.pdf)", "Web page (*.html)", "JSON data (*.json)"}));
    QVERIFY2(m_fileDialogs.proposedName.startsWith(QLatin1StringView("commissioning-127.0.0.157-")),
             qPrintable(m_fileDialogs.proposedName));
    QFile file(*m_fileDialogs.answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith(start));
    QCOMPARE(m_dialog->ui()->statusLine->text(), QStringLiteral("Report saved to %1").arg(*m_fileDialogs.answer));
    if (name.endsWith(QLatin1StringView(".json")))
        QCOMPARE(QJsonDocument::fromJson(content).object().value("site").toString(), QStringLiteral("<Depot>"));

    // A place that cannot be written is reported, not passed over.
    m_fileDialogs.answer = m_dir.filePath(QStringLiteral("missing/") + name);
    QTest::mouseClick(m_dialog->ui()->saveReportButton, Qt::LeftButton);
    QVERIFY2(m_dialog->ui()->statusLine->text().startsWith(QLatin1StringView("The report could not be saved: ")),
             qPrintable(m_dialog->ui()->statusLine->text()));
}

void TestCommissioningDialog::irCodeThatDoesNotConvertStopsBeforeAnythingIsSent() {
    m_dialog->irCheckBox(1)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(QStringLiteral("not an IR code"));
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(!m_dialog->runner());
    QCOMPARE(m_dialog->ui()->statusLine->text(), QStringLiteral("The IR code cannot be converted"));
    QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestCommissioningDialog::startOnlyWhileConnected() {
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
    m_context.connected = false;
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange,
                                             QString(ConnectionStatus::disconnected));
    QVERIFY(!m_dialog->ui()->startButton->isEnabled());
    QCOMPARE(m_dialog->ui()->statusLine->text(), QStringLiteral("Not connected"));
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(!m_dialog->runner());
    m_context.connected = true;
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange,
                                             QString(ConnectionStatus::connected));
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
}

void TestCommissioningDialog::textsFollowTheLanguage() {
    m_context.language = 6; // Chinese
    m_dialog->setLanguage();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("调试检查"));
    QCOMPARE(m_dialog->ui()->startButton->text(), QStringLiteral("开始"));
    QCOMPARE(m_dialog->relayCheckBox(2)->accessibleName(), QStringLiteral("继电器 2"));
    QCOMPARE(m_dialog->tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("检查"));
    QVERIFY(runToTheEnd());
    QCOMPARE(m_dialog->tableModel()->index(0, KVCommissionTableModel::ResultColumn).data().toString(),
             QStringLiteral("通过"));
    QCOMPARE(m_dialog->report().languageCode, QStringLiteral("zh"));
}

void TestCommissioningDialog::menuOpensTheCheckOnTheWindowsConnection() {
    // The real window: its menu, its connection and the panel's COM channels.
    m_dialog.reset();
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    app.closeFindSheetAction();
    QAction* action = app.mainMenu()->commissioningCheckAction();
    QVERIFY(!action->isEnabled());
    app.IPAddressTextField()->setText(m_host);
    app.connectButtonPressed();
    QTRY_VERIFY_WITH_TIMEOUT(app.isConnected(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app.masterViewController()->com6SocketManager()->socket()->isConnected(), 10000);
    QVERIFY(action->isEnabled());
    action->trigger();
    KVCommissioningDialog* dialog = app.commissioningDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->setTimeLimits(2000, 2000, 5000);
    dialog->relayCheckBox(1)->setChecked(true);
    dialog->loopbackCheckBox(2)->setChecked(true);
    QTest::mouseClick(dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->runner()->isRunning(); }, 60000));
    const CommissionSummary summary = CommissionSummary::of(dialog->runner()->checks());
    QVERIFY2(summary.failed == 0 && summary.notRun == 0, qPrintable(dialog->ui()->statusLine->text()));
    // The replies went through the window's connection, so the panel shows them too.
    QTRY_VERIFY(app.masterViewController()->ui()->lastCommandReceivedTextField->toPlainText().contains(
        QLatin1StringView("RELAY 1 : CLOSED")));

    app.connectButtonPressed(); // disconnect
    QTRY_VERIFY_WITH_TIMEOUT(!app.isConnected(), 10000);
    QVERIFY(!action->isEnabled());
    QVERIFY(!dialog->ui()->startButton->isEnabled());
    QVERIFY(dialog->ui()->saveReportButton->isEnabled());
    AppContext::setCurrent(&m_context);
}

QTEST_MAIN(TestCommissioningDialog)
#include "tst_commissioningdialog.moc"
