#include "AppDelegate.h"

#include "AppIcon.h"
#include "KVAboutBox.h"
#include "KVBottomView.h"
#include "KVCommissioningDialog.h"
#include "KVFindTableModel.h"
#include "KVLibraryController.h"
#include "KVMainMenu.h"
#include "KVSessionRecordingController.h"
#include "KVTitleView.h"
#include "KVWindowShell.h"
#include "commission/CommissionEventTransport.h"
#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "session/SessionRecorder.h"
#include "ui_KVFindSheet.h"
#include "ui_KVMasterViewController.h"
#include "ui_KVTitleView.h"
#include "ui_KVWarningSheet.h"
#include "uicommon/Localisation.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QSettings>

AppDelegate::AppDelegate(QSettings* settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_window(std::make_unique<KVWindowShell>()),
      m_findSheetUi(std::make_unique<Ui::KVFindSheet>()), m_warningSheetUi(std::make_unique<Ui::KVWarningSheet>()) {
    AppContext::setCurrent(this);

    m_window->setObjectName(QStringLiteral("window"));
    m_window->setWindowTitle(QStringLiteral("Varnel-C Test Tool"));
    // The window and every dialog draw the icon the desktop entry names.
    QApplication::setWindowIcon(AppIcon::icon());
    m_titleView = new KVTitleView(m_window.get());
    m_bottomView = new KVBottomView(m_window.get());
    m_mainMenu = new KVMainMenu(m_window.get());
    m_sessionRecording = new KVSessionRecordingController(m_mainMenu, m_bottomView, this);
    m_aboutBox = new KVAboutBox(m_window.get());
    m_aboutBox->setObjectName(QStringLiteral("aboutBox"));

    m_discoverSheet = new QDialog(m_window.get());
    m_findSheetUi->setupUi(m_discoverSheet);
    m_discoverSheet->setObjectName(QStringLiteral("discoverSheet"));
    m_discoverSheet->setWindowModality(Qt::WindowModal);
    m_findTableModel = new KVFindTableModel(this, m_discoverSheet);
    QTableView* table = m_findSheetUi->tableView;
    table->setModel(m_findTableModel);
    table->verticalHeader()->hide();
    // A row grows to show its whole note.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The addresses and names keep their width; the note takes what is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);

    m_warningSheet = new QDialog(m_window.get());
    m_warningSheetUi->setupUi(m_warningSheet);
    m_warningSheet->setObjectName(QStringLiteral("warningSheet"));
    m_warningSheet->setWindowModality(Qt::WindowModal);

    const auto* title = m_titleView->ui();
    connect(title->mainConnectButton, &QPushButton::clicked, this, &AppDelegate::connectButtonPressed);
    connect(title->IPAddressTextField, &QLineEdit::returnPressed, this, &AppDelegate::connectButtonPressed);
    connect(title->mainFindButton, &QPushButton::clicked, this, &AppDelegate::findButtonPressed);
    connect(title->languageSelectPopUp, &QComboBox::activated, this, &AppDelegate::languageDidChange);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AppDelegate::tableViewSelectionDidChange);
    connect(table, &QTableView::doubleClicked, this, &AppDelegate::doneSheet);
    connect(m_findSheetUi->connectButton, &QPushButton::clicked, this, &AppDelegate::doneSheet);
    connect(m_findSheetUi->cancelButton, &QPushButton::clicked, this, &AppDelegate::closeFindSheetAction);
    // The search repeats only while the sheet is open, however it closes (Connect, Cancel, Escape).
    connect(m_discoverSheet, &QDialog::finished, this, [this] {
        if (m_findManager) {
            m_findManager->stopRepeating();
        }
    });
    connect(m_warningSheetUi->closeButton, &QPushButton::clicked, this, &AppDelegate::doneSheetAction);
    connect(m_warningSheetUi->reconnectButton, &QPushButton::clicked, this, &AppDelegate::reconnectSheetAction);
    connect(m_mainMenu->commissioningCheckAction(), &QAction::triggered, this, &AppDelegate::showCommissioningCheck);
    connect(m_mainMenu->aboutAction(), &QAction::triggered, this, &AppDelegate::showAboutBox);
}

AppDelegate::~AppDelegate() {
    NotificationCenter::defaultCenter().removeObserver(this);
    Localisation::removeApplicationTranslator();
    if (AppContext::current() == this) {
        AppContext::setCurrent(nullptr);
    }
    // The library's sends go through the panel: it stops before the panel goes.
    delete m_libraryController;
    m_libraryController = nullptr;
    // The panel and the sheets go with the window; the panel unsubscribes itself as it goes.
    m_window.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
    m_currentLanguage = m_settings->value(QLatin1String(Localisation::settingsKey), 0).toInt();

    m_window->setTitleBarHeight(70);
    m_window->setBottomBarHeight(25);
    m_window->setMinimumSize(1280, 720);

    KVWindowShell::fill(m_window->titleBarView(), m_titleView);
    KVWindowShell::fill(m_window->bottomBarView(), m_bottomView);

    m_masterViewController = new KVMasterViewController();
    m_masterViewController->setObjectName(QStringLiteral("masterViewController"));
    m_masterViewController->setScrollbackLimit(scrollbackLimit());
    m_masterViewController->setConfirmsAddressingChanges(
        m_settings->value(QLatin1String(KVMasterViewController::confirmAddressingSettingsKey), true).toBool());
    KVWindowShell::fill(m_window->contentView(), m_masterViewController);
    // A session recording hears every network object the window makes, from the start; it keeps only what
    // comes while it records.
    m_masterViewController->serialChannels().setTrafficObserver(m_sessionRecording->recorder());
    m_libraryController =
        new KVLibraryController(m_settings, m_window.get(), m_mainMenu, m_masterViewController, QString(), this);

    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(this, EventNames::connectionStatusDidChange,
                       [this](const Notification& n) { connectionStatusChanged(n); });
    center.addObserver(this, EventNames::showWarningMessage, [this](const Notification& n) { showWarningMessage(n); });

    setUIElementsLanguage(m_currentLanguage);
    languageSelectPopUp()->setCurrentIndex(m_currentLanguage);
    StatusImages::setStatusImage(connectionStatusImageView(), QString::fromLatin1(StatusImages::unavailable));
    m_isConnected = false;

    m_window->resize(m_window->minimumSize());
    m_window->show();
    findButtonPressed();
}

void AppDelegate::applicationWillTerminate() {}

qint64 AppDelegate::scrollbackLimit() const {
    bool isNumber = false;
    const qint64 lines =
        m_settings->value(QLatin1String(KVMasterViewController::scrollbackSettingsKey)).toLongLong(&isNumber);
    return isNumber && lines > 0 ? lines : KVLogText::defaultLineLimit;
}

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

int AppDelegate::connectTimeoutMs() const {
    bool ok = false;
    const int milliseconds = m_settings->value(QLatin1String(connectTimeoutSettingsKey)).toInt(&ok);
    return ok && milliseconds > 0 ? milliseconds : defaultConnectTimeoutMs;
}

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
        connect(m_findManager.get(), &KVVarnelFindManager::gatewayUpdated, m_findTableModel,
                &KVFindTableModel::reloadData);
        connectButton()->setEnabled(false);
    }
    m_discoverSheet->open();
    m_findManager->startVarnelDiscovery();
    // While the sheet is open the list stays live: gateways plugged in later appear, silent ones grey out.
    m_findManager->startRepeating();
}

void AppDelegate::connectionStatusChanged(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    const bool connected = *notification.object == ConnectionStatus::connected;
    m_isConnected = connected;
    // Whatever the status, the attempt (if one was under way) has ended.
    m_isConnecting = false;
    showConnectionState(connected ? ConnectionDisplay::Connected : ConnectionDisplay::Disconnected);
    m_masterViewController->disableSubViews(!connected);
    m_mainMenu->commissioningCheckAction()->setEnabled(connected);
    m_libraryController->setConnected(connected);
}

void AppDelegate::showWarningMessage(const Notification& notification) {
    if (!notification.userInfo) {
        return;
    }
    warningTitle()->setText(notification.userInfo->value(EventKeys::title).toString());
    warningText()->setText(notification.userInfo->value(EventKeys::message).toString());
    // A lost connection says what happened, where that is known, and offers the next step.
    m_reconnectHost = notification.userInfo->value(EventKeys::host).toString();
    QString detail = notification.userInfo->value(EventKeys::detail).toString();
    if (!m_reconnectHost.isEmpty()) {
        // Sentences written with full-width stops follow one another without a space.
        const QString separator = detail.endsWith(u'\u3002') ? QString() : QStringLiteral(" ");
        detail += separator + translated("Press Reconnect to connect to %1 again.").arg(m_reconnectHost);
    }
    warningDetail()->setText(detail.trimmed());
    warningDetail()->setVisible(!warningDetail()->text().isEmpty());
    reconnectButton()->setVisible(!m_reconnectHost.isEmpty());
    // The sheet grows with a longer explanation instead of cutting its last line off.
    m_warningSheet->layout()->activate();
    const int neededHeight = m_warningSheet->layout()->totalHeightForWidth(m_warningSheet->width());
    if (neededHeight > m_warningSheet->height())
        m_warningSheet->resize(m_warningSheet->width(), neededHeight);
    // Enter takes the offered next step; Escape still closes.
    reconnectButton()->setDefault(!m_reconnectHost.isEmpty());
    closeButton()->setDefault(m_reconnectHost.isEmpty());
    // A screen reader announces the sheet by its title and reads the message with it.
    m_warningSheet->setAccessibleName(warningTitle()->text());
    m_warningSheet->setAccessibleDescription(
        warningDetail()->isVisible() ? warningText()->text() + u' ' + warningDetail()->text() : warningText()->text());
    m_warningSheet->open();
}

void AppDelegate::updateFindTableView() {
    m_findTableModel->reloadData();
    if (numberOfRowsInTableView() == 1) {
        QTableView* table = tableView();
        const QModelIndex first = m_findTableModel->index(0, 0);
        table->selectionModel()->setCurrentIndex(first,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void AppDelegate::tableViewSelectionDidChange() {
    connectButton()->setEnabled(tableView()->selectionModel()->hasSelection());
}

void AppDelegate::doneSheet() {
    const QModelIndexList selected = tableView()->selectionModel()->selectedRows();
    if (!selected.isEmpty() && m_findManager) {
        const int row = selected.first().row();
        const auto& gateways = m_findManager->varnelCSet();
        if (row >= 0 && row < gateways.size()) {
            IPAddressTextField()->setText(gateways.at(row).ipAddress());
            connectButtonPressed();
        }
    }
    m_discoverSheet->accept();
}

void AppDelegate::closeFindSheetAction() {
    m_discoverSheet->reject();
}

void AppDelegate::reconnectSheetAction() {
    m_warningSheet->accept();
    if (m_reconnectHost.isEmpty() || isConnected() || m_isConnecting)
        return;
    IPAddressTextField()->setText(m_reconnectHost);
    connectButtonPressed();
}

void AppDelegate::doneSheetAction() {
    m_warningSheet->accept();
}

void AppDelegate::languageDidChange() {
    const qint32 language = languageSelectPopUp()->currentIndex();
    m_settings->setValue(QLatin1String(Localisation::settingsKey), language);
    m_settings->sync();
    setUIElementsLanguage(language);
}

void AppDelegate::setUIElementsLanguage(qint32 language) {
    m_currentLanguage = language;
    // The control connection and the panel's address check word their warnings through the application's
    // own lookup; with the language's dictionary installed there, they too read in the chosen language.
    Localisation::installApplicationTranslator(language);
    m_masterViewController->setLanguage();

    const QString currentIPAddress = translated("Current IP Address");
    const QString connect = translated("Connect");
    const QString find = translated("Find");
    const QString warning = translated("Warning!");
    const QString cannotConnect = translated("Cannot connect to the IP Gateway");
    const QString close = translated("Close");
    const QString cancel = translated("Cancel");
    const QString ipAddress = translated("IP Address");
    const QString subnet = translated("Subnet");
    const QString macAddress = translated("MAC Address");
    const QString interface = translated("Interface");
    const QString note = translated("Note");

    mainFindButton()->setText(find);
    currentIPAddressLabel()->setText(currentIPAddress);
    warningTitle()->setText(warning);
    warningText()->setText(cannotConnect);
    warningDetail()->clear();
    warningDetail()->hide();
    reconnectButton()->hide();
    m_warningSheet->setAccessibleName(warning);
    m_warningSheet->setAccessibleDescription(cannotConnect);
    closeButton()->setText(close);
    reconnectButton()->setText(translated("Reconnect"));
    connectButton()->setText(connect);
    cancelButton()->setText(cancel);
    m_findTableModel->setHeaderTitles({ipAddress, subnet, macAddress, interface, note});
    const auto translate = [this](const QString& text) { return getTranslationForString(text, m_currentLanguage); };
    m_mainMenu->setLanguage(translate);
    m_aboutBox->setLanguage(translate);
    languageLabel()->setText(translated("Language:"));
    m_sessionRecording->setLanguage();
    if (m_libraryController)
        m_libraryController->setLanguage();

    // The Connect button's title and the status text follow the connection itself.
    const bool socketConnected = m_socketManager && m_socketManager->isConnected();
    showConnectionTexts(socketConnected  ? ConnectionDisplay::Connected
                        : m_isConnecting ? ConnectionDisplay::Connecting
                                         : ConnectionDisplay::Disconnected);
}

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
    const Texts& shown = texts[static_cast<int>(state)];
    connectionStatus()->setText(translated(shown.status));
    mainConnectButton()->setText(translated(shown.button));
    connectionStatusImageView()->setAccessibleName(translated(shown.lampName));
    connectionStatusImageView()->setAccessibleDescription(translated(shown.lampDescription));
}

void AppDelegate::showConnectionState(ConnectionDisplay state) {
    showConnectionTexts(state);
    const char* image = state == ConnectionDisplay::Connected    ? StatusImages::available
                        : state == ConnectionDisplay::Connecting ? StatusImages::connecting
                                                                 : StatusImages::unavailable;
    StatusImages::setStatusImage(connectionStatusImageView(), QString::fromLatin1(image));
    // Neither another address nor another search while an attempt or a connection stands.
    const bool idle = state == ConnectionDisplay::Disconnected;
    mainFindButton()->setEnabled(idle);
    IPAddressTextField()->setEnabled(idle);
}

void AppDelegate::showAboutBox() {
    m_aboutBox->open();
}

int AppDelegate::numberOfRowsInTableView() const {
    return m_findManager ? static_cast<int>(m_findManager->varnelCSet().size()) : 0;
}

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

void AppDelegate::showCommissioningCheck() {
    if (!m_isConnected)
        return;
    if (!m_commissioningDialog) {
        // Each run borrows the window's connection and the panel's COM channels as they are at that moment.
        m_commissioningDialog = new KVCommissioningDialog(
            [this]() -> std::unique_ptr<CommissionTransport> {
                return std::make_unique<CommissionEventTransport>(
                    IPAddressTextField()->text(), [this] { return m_socketManager.get(); },
                    [this](int com) { return m_masterViewController->serialChannels().channel(com); },
                    [this](const QString& text) { m_masterViewController->updateSentDataField(text); });
            },
            m_window.get());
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
    m_commissioningDialog->setLanguage();
    m_commissioningDialog->open();
}

QString AppDelegate::getTranslationForString(const QString& text, qint32 language) const {
    return Localisation::getTranslationForString(text, language);
}

QString AppDelegate::translated(const char* text) const {
    return getTranslationForString(QString::fromUtf8(text), m_currentLanguage);
}

QLineEdit* AppDelegate::IPAddressTextField() const {
    return m_titleView->ui()->IPAddressTextField;
}

QWidget* AppDelegate::window() const {
    return m_window.get();
}

QLabel* AppDelegate::currentIPAddressLabel() const {
    return m_titleView->ui()->currentIPAddressLabel;
}

QPushButton* AppDelegate::mainConnectButton() const {
    return m_titleView->ui()->mainConnectButton;
}

QPushButton* AppDelegate::mainFindButton() const {
    return m_titleView->ui()->mainFindButton;
}

QLabel* AppDelegate::connectionStatus() const {
    return m_titleView->ui()->connectionStatus;
}

QLabel* AppDelegate::languageLabel() const {
    return m_titleView->ui()->languageLabel;
}

QLabel* AppDelegate::connectionStatusImageView() const {
    return m_titleView->ui()->connectionStatusImageView;
}

QComboBox* AppDelegate::languageSelectPopUp() const {
    return m_titleView->ui()->languageSelectPopUp;
}

QTableView* AppDelegate::tableView() const {
    return m_findSheetUi->tableView;
}

QPushButton* AppDelegate::connectButton() const {
    return m_findSheetUi->connectButton;
}

QPushButton* AppDelegate::cancelButton() const {
    return m_findSheetUi->cancelButton;
}

QLabel* AppDelegate::warningTitle() const {
    return m_warningSheetUi->warningTitle;
}

QLabel* AppDelegate::warningText() const {
    return m_warningSheetUi->warningText;
}

QLabel* AppDelegate::warningDetail() const {
    return m_warningSheetUi->warningDetail;
}

QPushButton* AppDelegate::reconnectButton() const {
    return m_warningSheetUi->reconnectButton;
}

QPushButton* AppDelegate::closeButton() const {
    return m_warningSheetUi->closeButton;
}
