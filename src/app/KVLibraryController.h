#pragma once

#include "library/CommandLibrary.h"
#include "uicommon/KVRememberedSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AppContext;
class KVLibraryPane;
class KVMainMenu;
class KVMasterViewController;
class KVPanelLibraryTransport;
class LibraryRunner;
class QAction;
class QMainWindow;
class QMenu;
class QPushButton;
class QSettings;

// The command library in the window: keeps the current library file (in the application data folder
// unless another was opened), saves it after every change, runs File ▸ Open Library…, Save Library As…,
// the recent ones and the CSV import and export, View ▸ Command Library, the pane, and "Save to Library…"
// beside the panel's send actions.
class KVLibraryController : public QObject {
    Q_OBJECT

public:
    // The settings keys: whether the pane shows, the library file in use and the recent ones.
    static constexpr char paneVisibleSettingsKey[] = "com.kelvora.testtool.libraryPaneVisible";
    static constexpr char pathSettingsKey[] = "com.kelvora.testtool.libraryPath";
    static constexpr char recentSettingsKey[] = "com.kelvora.testtool.recentLibraries";
    static constexpr int recentLimit = 8;

    // None of the arguments is owned; all must outlive the controller. defaultPath is the library file
    // used when the settings name none (empty: library.json in the application data folder).
    KVLibraryController(const AppContext& context,
                        QSettings* settings,
                        QMainWindow* window,
                        KVMainMenu* menu,
                        KVMasterViewController* panel,
                        const QString& defaultPath = QString(),
                        QObject* parent = nullptr);
    ~KVLibraryController() override;

    // Every text in the application's current language.
    void setLanguage();
    void setConnected(bool connected);

    // Opens a library file and makes it the current one; a damaged or newer file is refused with a message
    // and left as it is. Returns whether it was opened.
    bool openLibrary(const QString& path);
    // Saves the library under a new name and goes on with that file.
    bool saveLibraryAs(const QString& path);
    bool importCsv(const QString& path);
    bool exportCsv(const QString& path);
    void chooseLibraryToOpen();
    void chooseWhereToSaveLibrary();
    void chooseCsvToImport();
    void chooseWhereToExportCsv();
    // "Save to Library…" beside a send action: a new entry from the panel's fields for that action.
    void saveIrToLibrary();
    void saveComDataToLibrary();
    void saveRelayToLibrary();
    void saveLastCommandToLibrary();

    CommandLibrary* library() { return &m_library; }
    KVLibraryPane* pane() const;
    LibraryRunner* runner() const { return m_runner.get(); }
    // The file edits are saved to; empty when the library could not be read and nothing is saved.
    QString currentPath() const { return m_path; }
    QStringList recentLibraries() const;
    QAction* openAction() const { return m_openAction; }
    QAction* saveAsAction() const { return m_saveAsAction; }
    QMenu* recentMenu() const { return m_recentMenu; }
    QAction* importCsvAction() const { return m_importAction; }
    QAction* exportCsvAction() const { return m_exportAction; }
    QAction* paneToggleAction() const;
    QMenu* viewMenu() const { return m_viewMenu; }
    QPushButton* saveIrButton() const { return m_saveIr; }
    QPushButton* saveComDataButton() const { return m_saveCom; }
    QPushButton* saveRelayButton() const { return m_saveRelay; }
    QPushButton* saveLastCommandButton() const { return m_saveLastCommand; }

private:
    // Widens the window by the pane's width instead of taking it from the panel.
    void makeRoomForPane();
    static constexpr int paneWidth = 440;
    void buildMenus(KVMainMenu* menu);
    void addPanelButtons();
    void saveAfterEdit();
    void rememberRecent(const QString& path);
    // The library now lives in this file: remembered for the next start and in the recent list, and any
    // earlier problem with another file is cleared.
    void makeCurrentFile(const QString& path);
    void updateRecentMenu();
    void showProblem(const QString& englishWording, const QString& text);
    QString translated(const char* text) const;
    QString translatedText(const QString& text) const;

    const AppContext& m_context;
    QSettings* m_settings;
    // Where the library and CSV file dialogs start.
    KVRememberedSettings m_remembered;
    QMainWindow* m_window;
    KVMasterViewController* m_panel;
    CommandLibrary m_library;
    QString m_path;
    std::unique_ptr<KVPanelLibraryTransport> m_transport;
    std::unique_ptr<LibraryRunner> m_runner;
    // A child of the window; it goes first when the controller goes, as its tree follows m_library.
    QPointer<KVLibraryPane> m_pane;
    QMenu* m_viewMenu = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_exportAction = nullptr;
    QPushButton* m_saveIr = nullptr;
    QPushButton* m_saveCom = nullptr;
    QPushButton* m_saveRelay = nullptr;
    QPushButton* m_saveLastCommand = nullptr;
    // The last problem shown in the pane (a file that could not be read or saved), kept as its English
    // wording's parts so a change of language shows it again.
    QString m_problem;
};
