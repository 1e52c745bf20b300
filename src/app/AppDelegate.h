#pragma once

#include "events/NotificationCenter.h"
#include "uicommon/AppContext.h"
#include "uicommon/KVRememberedSettings.h"

#include <QObject>
#include <QString>

#include <memory>

class KVAboutBox;
class KVBottomView;
class KVCommissioningDialog;
class KVFindSheet;
class KVLibraryController;
class KVMainMenu;
class KVMasterViewController;
class KVRecentGateways;
class KVSessionRecordingController;
class KVTitleView;
class KVVarnelFindManager;
class KVVarnelSocketManager;
class KVWarningSheet;
class KVWindowShell;
class QSettings;

// The application controller: builds the main window, owns the control connection, the discovery client
// and the tester panel, runs Connect/Disconnect, Find, the find and warning sheets and the language
// pop-up, and is the application context it hands every other controller it makes.
class AppDelegate : public QObject, public AppContext {
    Q_OBJECT

public:
    // settings holds the saved language and the connect timeout; it is not owned and must outlive the
    // controller.
    explicit AppDelegate(QSettings* settings, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    void applicationWillTerminate();

    void connectButtonPressed();
    void findButtonPressed();
    void connectionStatusChanged(const Notification& notification);
    void showWarningMessage(const Notification& notification);
    void updateFindTableView();
    void tableViewSelectionDidChange();
    void doneSheet();
    void closeFindSheetAction();
    void doneSheetAction();
    // The warning sheet's Reconnect: connects again to the gateway whose connection was lost.
    void reconnectSheetAction();
    void languageDidChange();
    void setUIElementsLanguage(qint32 language);
    // Opens the commissioning check on the open connection (made on first use).
    void showCommissioningCheck();
    void showAboutBox();

    // Find table data source.
    int numberOfRowsInTableView() const;
    QString objectValueForTableColumn(const QString& columnIdentifier, int row) const;

    // AppContext
    KVVarnelSocketManager* socketManager() const override { return m_socketManager.get(); }
    bool isConnected() const override { return m_isConnected; }
    // Between a Connect and the status that ends the attempt; the Connect button then cancels it.
    bool isConnecting() const { return m_isConnecting; }
    qint32 currentLanguage() const override { return m_currentLanguage; }
    QLineEdit* IPAddressTextField() const override;
    QWidget* window() const override;
    QString getTranslationForString(const QString& text, qint32 language) const override;

    KVWindowShell* windowShell() const { return m_window.get(); }
    KVTitleView* titleView() const { return m_titleView; }
    KVBottomView* bottomView() const { return m_bottomView; }
    KVMainMenu* mainMenu() const { return m_mainMenu; }
    KVSessionRecordingController* sessionRecording() const { return m_sessionRecording; }
    KVAboutBox* aboutBox() const { return m_aboutBox; }
    KVMasterViewController* masterViewController() const { return m_masterViewController; }
    KVVarnelFindManager* findManager() const { return m_findManager.get(); }
    KVFindSheet* discoverSheet() const { return m_discoverSheet; }
    KVWarningSheet* warningSheet() const { return m_warningSheet; }
    KVCommissioningDialog* commissioningDialog() const { return m_commissioningDialog; }
    KVLibraryController* libraryController() const { return m_libraryController; }
    KVRecentGateways* recentGateways() const { return m_recentGateways; }

    static constexpr qint32 controlPort = 7500;
    // Beside the language in the settings: how long a Connect may wait for the gateway to answer, in
    // milliseconds (a positive whole number; anything else gives the default). An attempt not connected by
    // then ends like a refused one.
    static constexpr char connectTimeoutSettingsKey[] = "com.kelvora.testtool.connectTimeoutMs";
    static constexpr int defaultConnectTimeoutMs = 5000;
    int connectTimeoutMs() const;

private:
    enum class ConnectionDisplay { Disconnected, Connecting, Connected };

    QString translated(const char* text) const;
    // The status text, the Connect button's title and the lamp's accessible texts for a state.
    void showConnectionTexts(ConnectionDisplay state);
    // Those, and the lamp, Find and the address field.
    void showConnectionState(ConnectionDisplay state);
    // The most lines each received-data view keeps, from the settings; large unless set otherwise.
    qint64 scrollbackLimit() const;

    QSettings* m_settings;
    // What the window keeps between runs, in the same settings.
    KVRememberedSettings m_remembered;
    std::unique_ptr<KVVarnelSocketManager> m_socketManager;
    std::unique_ptr<KVVarnelFindManager> m_findManager;
    std::unique_ptr<KVWindowShell> m_window;
    KVTitleView* m_titleView = nullptr;
    KVBottomView* m_bottomView = nullptr;
    KVMainMenu* m_mainMenu = nullptr;
    KVSessionRecordingController* m_sessionRecording = nullptr;
    KVAboutBox* m_aboutBox = nullptr;
    KVMasterViewController* m_masterViewController = nullptr;
    KVFindSheet* m_discoverSheet = nullptr;
    KVWarningSheet* m_warningSheet = nullptr;
    KVCommissioningDialog* m_commissioningDialog = nullptr;
    KVLibraryController* m_libraryController = nullptr;
    KVRecentGateways* m_recentGateways = nullptr;
    bool m_isConnected = false;
    bool m_isConnecting = false;
    qint32 m_currentLanguage = 0;
    bool m_observesFoundGateways = false;
};
