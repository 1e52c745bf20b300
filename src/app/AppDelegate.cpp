/*
 * Builds the test tool's main window and routes the user's actions to the network objects. The
 * constructor makes the window shell, title and bottom bars, menu, sheets and session recording,
 * and connects their buttons; applicationDidFinishLaunching then adds the master panel, library
 * controller and notification observers, and opens the find sheet. Two flags, m_isConnected and
 * m_isConnecting, are set by the Connect button and by connection-status notifications, and decide
 * the texts, the lamp image and which controls can be used. The socket and find managers are made
 * on first use, and each is handed the session recorder as its traffic observer.
 */
#include "AppDelegate.h"

#include "AppIcon.h"
#include "KVAboutBox.h"
#include "KVBottomView.h"
#include "KVCommissioningDialog.h"
#include "KVFindSheet.h"
#include "KVFindTableModel.h"
#include "KVLibraryController.h"
#include "KVMainMenu.h"
#include "KVRecentGateways.h"
#include "KVSessionRecordingController.h"
#include "KVTitleView.h"
#include "KVWarningSheet.h"
#include "KVWindowShell.h"
#include "commission/CommissionEventTransport.h"
#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "session/SessionRecorder.h"
#include "ui_KVMasterViewController.h"
#include "ui_KVTitleView.h"
#include "uicommon/Localisation.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSettings>
#include <QTableView>

// The window is owned through the unique_ptr. Views parented to it are deleted with it, while
// controllers parented to this are deleted with the delegate.
AppDelegate::AppDelegate(QSettings* settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_remembered(settings), m_window(std::make_unique<KVWindowShell>()) {
    m_window->setObjectName(QStringLiteral("window"));
    m_window->setWindowTitle(QStringLiteral("Varnel-C Test Tool"));
    // The window and every dialog draw the icon the desktop entry names.
    QApplication::setWindowIcon(AppIcon::icon());
    m_titleView = new KVTitleView(m_window.get());
    m_bottomView = new KVBottomView(m_window.get());
    m_mainMenu = new KVMainMenu(m_window.get());
    // The recording controller exists before any network object, so each manager made later can be
    // handed its recorder.
    m_sessionRecording = new KVSessionRecordingController(*this, m_mainMenu, m_bottomView, this);
    m_sessionRecording->setRemembered(&m_remembered);
    m_aboutBox = new KVAboutBox(m_window.get());
    m_aboutBox->setObjectName(QStringLiteral("aboutBox"));
    m_discoverSheet = new KVFindSheet(this, m_window.get());
    m_warningSheet = new KVWarningSheet(m_window.get());

    const auto* title = m_titleView->ui();
    connect(title->mainConnectButton, &QPushButton::clicked, this, &AppDelegate::connectButtonPressed);
    // Return in the address field acts exactly like clicking Connect.
    connect(title->IPAddressTextField, &QLineEdit::returnPressed, this, &AppDelegate::connectButtonPressed);
    connect(title->mainFindButton, &QPushButton::clicked, this, &AppDelegate::findButtonPressed);
    connect(title->languageSelectPopUp, &QComboBox::activated, this, &AppDelegate::languageDidChange);
    // A selection enables Connect; a double-click and the sheet's Connect button both end in
    // doneSheet.
    QTableView* table = m_discoverSheet->tableView();
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AppDelegate::tableViewSelectionDidChange);
    connect(table, &QTableView::doubleClicked, this, &AppDelegate::doneSheet);
    connect(m_discoverSheet->connectButton(), &QPushButton::clicked, this, &AppDelegate::doneSheet);
    connect(m_discoverSheet->cancelButton(), &QPushButton::clicked, this, &AppDelegate::closeFindSheetAction);
    // The search repeats only while the sheet is open, however it closes (Connect, Cancel, Escape).
    connect(m_discoverSheet, &QDialog::finished, this, [this] {
        if (m_findManager) {
            m_findManager->stopRepeating();
        }
    });
    connect(m_warningSheet->closeButton(), &QPushButton::clicked, this, &AppDelegate::doneSheetAction);
    connect(m_warningSheet->reconnectButton(), &QPushButton::clicked, this, &AppDelegate::reconnectSheetAction);
    connect(m_mainMenu->commissioningCheckAction(), &QAction::triggered, this, &AppDelegate::showCommissioningCheck);
    connect(m_mainMenu->aboutAction(), &QAction::triggered, this, &AppDelegate::showAboutBox);
}

// Observers are removed first, so no notification reaches a delegate that is half torn down.
AppDelegate::~AppDelegate() {
    NotificationCenter::defaultCenter().removeObserver(this);
    Localisation::removeApplicationTranslator();
    // The library's sends go through the panel: it stops before the panel goes.
    delete m_libraryController;
    m_libraryController = nullptr;
    // The panel and the sheets go with the window; the panel unsubscribes itself as it goes.
    m_window.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
    // The saved language index defaults to 0 and doubles as the pop-up's index.
    m_currentLanguage = m_settings->value(QLatin1String(Localisation::settingsKey), 0).toInt();

    m_window->setTitleBarHeight(70);
    m_window->setBottomBarHeight(25);
    m_window->setMinimumSize(1280, 720);

    KVWindowShell::fill(m_window->titleBarView(), m_titleView);
    KVWindowShell::fill(m_window->bottomBarView(), m_bottomView);

    // setUIElementsLanguage calls into this panel without a check, so it must not run before this
    // point.
    m_masterViewController = new KVMasterViewController(*this);
    m_masterViewController->setObjectName(QStringLiteral("masterViewController"));
    m_masterViewController->setScrollbackLimit(scrollbackLimit());
    m_masterViewController->setConfirmsAddressingChanges(
        m_settings->value(QLatin1String(KVMasterViewController::confirmAddressingSettingsKey), true).toBool());
    m_masterViewController->setRemembered(&m_remembered);
    KVWindowShell::fill(m_window->contentView(), m_masterViewController);
    // A session recording hears every network object the window makes, from the start; it keeps only what
    // comes while it records.
    m_masterViewController->serialChannels().setTrafficObserver(m_sessionRecording->recorder());
    m_recentGateways = new KVRecentGateways(IPAddressTextField(), &m_remembered, this);
    // The controller has this as its parent but is also deleted in the destructor. Deleting a
    // QObject takes it off its parent's child list, so it is not deleted twice.
    m_libraryController =
        new KVLibraryController(*this, m_settings, m_window.get(), m_mainMenu, m_masterViewController, QString(), this);

    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(this, EventNames::connectionStatusDidChange,
                       [this](const Notification& n) { connectionStatusChanged(n); });
    center.addObserver(this, EventNames::showWarningMessage, [this](const Notification& n) { showWarningMessage(n); });

    // setCurrentIndex does not emit activated, so restoring the pop-up does not run
    // languageDidChange or write the setting back.
    setUIElementsLanguage(m_currentLanguage);
    m_titleView->ui()->languageSelectPopUp->setCurrentIndex(m_currentLanguage);
    StatusImages::setStatusImage(m_titleView->ui()->connectionStatusImageView,
                                 QString::fromLatin1(StatusImages::unavailable));
    m_isConnected = false;

    // Falls back to the minimum size when the saved geometry cannot be placed on a screen.
    if (!m_window->restoreGeometryOnScreen(m_remembered.windowGeometry()))
        m_window->resize(m_window->minimumSize());
    m_window->show();
    // Every launch starts with the find sheet open and a search running.
    findButtonPressed();
}

void AppDelegate::applicationWillTerminate() {
    m_remembered.setWindowGeometry(m_window->saveGeometry());
}

// Falls back to the default for missing, non-numeric, zero or negative settings: "abc" or "-5"
// gives KVLogText::defaultLineLimit, while "5000" gives 5000.
qint64 AppDelegate::scrollbackLimit() const {
    bool isNumber = false;
    const qint64 lines =
        m_settings->value(QLatin1String(KVMasterViewController::scrollbackSettingsKey)).toLongLong(&isNumber);
    return isNumber && lines > 0 ? lines : KVLogText::defaultLineLimit;
}

// One button, three roles chosen by the flags: Disconnect while connected, Cancel while
// connecting, otherwise Connect. The socket manager is made once and reused for every later
// attempt.
void AppDelegate::connectButtonPressed() {
    if (m_isConnected) {
        if (m_socketManager) {
            m_socketManager->disconnect();
        }
        return;
    }
    if (m_isConnecting) {
        // The button reads "Cancel" meanwhile: the attempt is dropped, which reports "Disconnected" alone.
        if (m_socketManager) {
            m_socketManager->cancelConnectionAttempt();
        }
        return;
    }
    if (!m_socketManager) {
        m_socketManager = std::make_unique<KVVarnelSocketManager>();
        m_socketManager->setTrafficObserver(m_sessionRecording->recorder());
    }
    const QString address = IPAddressTextField()->text();
    // An empty or all-zero address is ignored without changing any state.
    if (address.isEmpty() || address == QLatin1String("0.0.0.0")) {
        return;
    }
    // A gateway that is switched off or on another network never answers; the system would take minutes
    // to give up.
    m_socketManager->setConnectTimeout(connectTimeoutMs());
    // Shown before the attempt starts: it can fail, and report so, before connectMainSocketWithIP returns.
    m_isConnecting = true;
    showConnectionState(ConnectionDisplay::Connecting);
    m_socketManager->connectMainSocketWithIP(address, controlPort);
}

// Same fallback as the scrollback limit: unset, non-numeric or non-positive settings give
// defaultConnectTimeoutMs.
int AppDelegate::connectTimeoutMs() const {
    bool ok = false;
    const int milliseconds = m_settings->value(QLatin1String(connectTimeoutSettingsKey)).toInt(&ok);
    return ok && milliseconds > 0 ? milliseconds : defaultConnectTimeoutMs;
}

// The flag keeps the observer from being added again on every press. The sheet's Connect button
// starts disabled when the manager is first made, until a row is selected.
void AppDelegate::findButtonPressed() {
    if (!m_observesFoundGateways) {
        NotificationCenter::defaultCenter().addObserver(this, EventNames::didFindVarnelC,
                                                        [this](const Notification&) { updateFindTableView(); });
        m_observesFoundGateways = true;
    }
    if (!m_findManager) {
        m_findManager = std::make_unique<KVVarnelFindManager>();
        m_findManager->setTrafficObserver(m_sessionRecording->recorder());
        // Rows that stop or start answering change without a reply event.
        connect(m_findManager.get(), &KVVarnelFindManager::gatewayUpdated, m_discoverSheet->tableModel(),
                &KVFindTableModel::reloadData);
        m_discoverSheet->connectButton()->setEnabled(false);
    }
    m_discoverSheet->open();
    m_findManager->startVarnelDiscovery();
    // While the sheet is open the list stays live: gateways plugged in later appear, silent ones grey out.
    m_findManager->startRepeating();
}

// A notification without a status object is ignored. Any status other than connected counts as
// disconnected and disables the panel, the commissioning menu item and the library sends.
void AppDelegate::connectionStatusChanged(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    const bool connected = *notification.object == ConnectionStatus::connected;
    m_isConnected = connected;
    // Whatever the status, the attempt (if one was under way) has ended.
    m_isConnecting = false;
    if (connected)
        m_recentGateways->rememberShownAddress();
    showConnectionState(connected ? ConnectionDisplay::Connected : ConnectionDisplay::Disconnected);
    m_masterViewController->disableSubViews(!connected);
    m_mainMenu->commissioningCheckAction()->setEnabled(connected);
    m_libraryController->setConnected(connected);
}

// A missing key gives an empty string, so a partial notification still shows a sheet.
void AppDelegate::showWarningMessage(const Notification& notification) {
    if (!notification.userInfo) {
        return;
    }
    const QVariantMap& info = *notification.userInfo;
    m_warningSheet->showWarning(info.value(EventKeys::title).toString(), info.value(EventKeys::message).toString(),
                                info.value(EventKeys::detail).toString(), info.value(EventKeys::host).toString());
}

// A lone gateway is selected at once, and through selectionChanged that enables Connect.
void AppDelegate::updateFindTableView() {
    m_discoverSheet->tableModel()->reloadData();
    if (numberOfRowsInTableView() == 1) {
        m_discoverSheet->selectRow(0);
    }
}

void AppDelegate::tableViewSelectionDidChange() {
    m_discoverSheet->connectButton()->setEnabled(m_discoverSheet->selectedRow() >= 0);
}

// The row is checked against the current list, which the repeating search can change between the
// click and now. The sheet is accepted either way, and its finished signal stops the repeating.
void AppDelegate::doneSheet() {
    const int row = m_discoverSheet->selectedRow();
    if (row >= 0 && m_findManager) {
        const auto& gateways = m_findManager->varnelCSet();
        if (row < gateways.size()) {
            IPAddressTextField()->setText(gateways.at(row).ipAddress());
            connectButtonPressed();
        }
    }
    m_discoverSheet->accept();
}

void AppDelegate::closeFindSheetAction() {
    m_discoverSheet->reject();
}

// The sheet closes first; no attempt starts without a host or while a connection or attempt
// already stands.
void AppDelegate::reconnectSheetAction() {
    m_warningSheet->accept();
    const QString host = m_warningSheet->reconnectHost();
    if (host.isEmpty() || isConnected() || m_isConnecting)
        return;
    IPAddressTextField()->setText(host);
    connectButtonPressed();
}

void AppDelegate::doneSheetAction() {
    m_warningSheet->accept();
}

// The choice is written and synced at once, not at exit.
void AppDelegate::languageDidChange() {
    const qint32 language = m_titleView->ui()->languageSelectPopUp->currentIndex();
    m_settings->setValue(QLatin1String(Localisation::settingsKey), language);
    m_settings->sync();
    setUIElementsLanguage(language);
}

// m_currentLanguage is set first, because translated() and the translate lambda read it.
void AppDelegate::setUIElementsLanguage(qint32 language) {
    m_currentLanguage = language;
    // The control connection and the panel's address check word their warnings through the application's
    // own lookup; with the language's dictionary installed there, they too read in the chosen language.
    Localisation::installApplicationTranslator(language);
    m_masterViewController->setLanguage();

    const auto* title = m_titleView->ui();
    title->mainFindButton->setText(translated("Find"));
    title->currentIPAddressLabel->setText(translated("Current IP Address"));
    const auto translate = [this](const QString& text) { return getTranslationForString(text, m_currentLanguage); };
    m_warningSheet->setLanguage(translate);
    m_discoverSheet->setLanguage(translate);
    m_mainMenu->setLanguage(translate);
    m_aboutBox->setLanguage(translate);
    title->languageLabel->setText(translated("Language:"));
    m_sessionRecording->setLanguage();
    if (m_libraryController)
        m_libraryController->setLanguage();
    if (m_recentGateways)
        m_recentGateways->setLanguage(translate);

    // The Connect button's title and the status text follow the connection itself.
    const bool socketConnected = m_socketManager && m_socketManager->isConnected();
    showConnectionTexts(socketConnected  ? ConnectionDisplay::Connected
                        : m_isConnecting ? ConnectionDisplay::Connecting
                                         : ConnectionDisplay::Disconnected);
}

// The strings are translation keys, passed through translated() on every call, so a language
// change renders them again.
void AppDelegate::showConnectionTexts(ConnectionDisplay state) {
    struct Texts {
        const char* status;
        const char* button;
        const char* lampName;
        const char* lampDescription;
    };
    // In the order of ConnectionDisplay.
    static constexpr Texts texts[] = {
        {"Disconnected", "Connect", "Connection lamp: disconnected", "Not connected to a gateway."},
        {"Connecting…", "Cancel", "Connection lamp: connecting", "Connecting to the gateway…"},
        {"Connected", "Disconnect", "Connection lamp: connected", "Connected to the gateway."},
    };
    // The enum value indexes the table directly, so its order must match the table's rows.
    const Texts& shown = texts[static_cast<int>(state)];
    const auto* title = m_titleView->ui();
    title->connectionStatus->setText(translated(shown.status));
    title->mainConnectButton->setText(translated(shown.button));
    title->connectionStatusImageView->setAccessibleName(translated(shown.lampName));
    title->connectionStatusImageView->setAccessibleDescription(translated(shown.lampDescription));
}

// The Find button and the address field are usable only while disconnected.
void AppDelegate::showConnectionState(ConnectionDisplay state) {
    showConnectionTexts(state);
    const char* image = state == ConnectionDisplay::Connected    ? StatusImages::available
                        : state == ConnectionDisplay::Connecting ? StatusImages::connecting
                                                                 : StatusImages::unavailable;
    StatusImages::setStatusImage(m_titleView->ui()->connectionStatusImageView, QString::fromLatin1(image));
    // Neither another address nor another search while an attempt or a connection stands.
    const bool idle = state == ConnectionDisplay::Disconnected;
    m_titleView->ui()->mainFindButton->setEnabled(idle);
    IPAddressTextField()->setEnabled(idle);
}

void AppDelegate::showAboutBox() {
    m_aboutBox->open();
}

// No rows before the first search.
int AppDelegate::numberOfRowsInTableView() const {
    return m_findManager ? static_cast<int>(m_findManager->varnelCSet().size()) : 0;
}

// An out-of-range row or unknown column gives an empty string. The Interface column indexes
// sightings() with the row checked only against varnelCSet(), so the two lists must line up row
// for row.
QString AppDelegate::objectValueForTableColumn(const QString& columnIdentifier, int row) const {
    if (!m_findManager || row < 0 || row >= m_findManager->varnelCSet().size()) {
        return QString("");
    }
    const KVVarnelC& gateway = m_findManager->varnelCSet().at(row);
    if (columnIdentifier == QLatin1String("IPAddress")) {
        return gateway.ipAddress();
    }
    if (columnIdentifier == QLatin1String("Subnet")) {
        return gateway.subnetAddress();
    }
    if (columnIdentifier == QLatin1String("MACAddress")) {
        return gateway.macAddress();
    }
    if (columnIdentifier == QLatin1String("Interface")) {
        return m_findManager->sightings().at(row).interfaceNames.join(QStringLiteral(", "));
    }
    return QString("");
}

// Does nothing while disconnected. The dialog is built once and reused; its factory is called for
// every run, and the lambdas look up the socket manager and channels only when used.
void AppDelegate::showCommissioningCheck() {
    if (!m_isConnected)
        return;
    if (!m_commissioningDialog) {
        // Each run borrows the window's connection and the panel's COM channels as they are at that moment.
        m_commissioningDialog = new KVCommissioningDialog(
            *this,
            [this]() -> std::unique_ptr<CommissionTransport> {
                return std::make_unique<CommissionEventTransport>(
                    IPAddressTextField()->text(), [this] { return m_socketManager.get(); },
                    [this](int com) { return m_masterViewController->serialChannels().channel(com); },
                    [this](const QString& text) { m_masterViewController->updateSentDataField(text); });
            },
            m_window.get());
        m_commissioningDialog->setRemembered(&m_remembered);
        // Every "$COMSTATUS" reply of a run selects its values in the panel's serial pop-ups, whichever port
        // is chosen there: they show again what they showed before the run, so Set sends no other port's
        // values.
        m_commissioningDialog->setRunGuard([this]() -> std::function<void()> {
            const Ui::KVMasterViewController* ui = m_masterViewController->ui();
            QList<QPointer<QComboBox>> popUps{ui->comPortBaudRatePopUp, ui->comPortDataBitsPopUp,
                                              ui->comPortParityPopUp, ui->comPortStopBitsPopUp};
            QList<int> shown;
            for (const QComboBox* popUp : std::as_const(popUps))
                shown << popUp->currentIndex();
            return [popUps, shown] {
                for (qsizetype i = 0; i < popUps.size(); ++i) {
                    if (popUps.at(i))
                        popUps.at(i)->setCurrentIndex(shown.at(i));
                }
            };
        });
    }
    // The language is reapplied on each open, so a change made while the dialog was closed shows
    // up.
    m_commissioningDialog->setLanguage();
    m_commissioningDialog->open();
}

QString AppDelegate::getTranslationForString(const QString& text, qint32 language) const {
    return Localisation::getTranslationForString(text, language);
}

// UTF-8 decoding keeps keys such as "Connecting…" intact.
QString AppDelegate::translated(const char* text) const {
    return getTranslationForString(QString::fromUtf8(text), m_currentLanguage);
}

QLineEdit* AppDelegate::IPAddressTextField() const {
    return m_titleView->ui()->IPAddressTextField;
}

QWidget* AppDelegate::window() const {
    return m_window.get();
}
