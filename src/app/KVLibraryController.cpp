/*
 * Ties one CommandLibrary to a file on disk, a dock pane, File and View menu entries, and "Save to
 * Library…" buttons on the panel. The constructor builds the pane, menus and buttons, routes every
 * library edit to saveAfterEdit, then loads the file named in the settings, the given default or
 * library.json in the application data folder. If that file cannot be read, m_path stays empty and
 * edits are kept only in memory. Open Library…, Save Library As…, the recent entries and CSV
 * import and export run through file dialogs into openLibrary, saveLibraryAs, importCsv and
 * exportCsv. Opening and saving end in makeCurrentFile, and every failure goes through
 * showProblem.
 */
#include "KVLibraryController.h"

#include "KVLibraryPane.h"
#include "KVMainMenu.h"
#include "KVPanelLibraryTransport.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "library/LibraryCsv.h"
#include "library/LibraryFile.h"
#include "library/LibraryRunner.h"
#include "link/GatewayCommands.h"
#include "panel/KVMasterViewController.h"
#include "panel/RememberedFileDialog.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/AppContext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

// autoDefault is off so the button never becomes a default button that Return presses when it has
// the focus.
QPushButton* saveButton(const char* name) {
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A name for a captured entry: its text, shortened.
QString proposedName(const QString& text) {
    // simplified() trims the text and collapses inner whitespace runs to single spaces. A
    // 40-character result becomes its first 31 characters plus an ellipsis, 32 in all; a result of
    // exactly 32 characters is kept whole.
    QString name = GatewayCommands::withoutTerminator(text).simplified();
    return name.size() > 32 ? name.left(31) + QChar(0x2026) : name;
}

} // namespace

// m_runner is given m_transport's pointer, which works because m_transport is declared, and so
// constructed, before m_runner.
KVLibraryController::KVLibraryController(const AppContext& context,
                                         QSettings* settings,
                                         QMainWindow* window,
                                         KVMainMenu* menu,
                                         KVMasterViewController* panel,
                                         const QString& defaultPath,
                                         QObject* parent)
    : QObject(parent), m_context(context), m_settings(settings), m_remembered(settings), m_window(window),
      m_panel(panel), m_transport(std::make_unique<KVPanelLibraryTransport>(panel, context)),
      m_runner(std::make_unique<LibraryRunner>(m_transport.get())) {
    // The pane is created before buildMenus and addPanelButtons because buildMenus uses its
    // toggleViewAction and filterField.
    m_pane = new KVLibraryPane(&m_library, m_runner.get(), window);
    window->addDockWidget(Qt::RightDockWidgetArea, m_pane);
    // With no saved setting, the pane shows.
    m_pane->setVisible(m_settings->value(QLatin1String(paneVisibleSettingsKey), true).toBool());
    buildMenus(menu);
    addPanelButtons();
    // Every edit of m_library is written straight to m_path; there is no separate Save command.
    m_library.setEditedHandler([this] { saveAfterEdit(); });

    // The path is chosen in order: the saved setting, then defaultPath, then library.json in the
    // application data folder, which is created if it does not exist yet.
    QString path = m_settings->value(QLatin1String(pathSettingsKey)).toString();
    if (path.isEmpty())
        path = defaultPath;
    if (path.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        path = QDir(folder).filePath(QStringLiteral("library.json"));
    }
    if (QFileInfo::exists(path)) {
        LibraryFile::ReadResult read = LibraryFile::read(path);
        // Only the items, unknownFields and minorVersion are taken from the read library, so
        // fields this version does not know are written back on the next save.
        if (read.library) {
            m_library.setItems(read.library->items());
            m_library.unknownFields = read.library->unknownFields;
            m_library.minorVersion = read.library->minorVersion;
            m_path = path;
        } else {
            // The file stays as it is: nothing is saved over it. The user can go on with Save Library As….
            m_problem = read.error.wording;
            showProblem(read.error.wording, read.error.text([this](const QString& t) { return translatedText(t); }));
        }
    } else {
        // A path with no file yet still becomes current, so the first edit creates the file there.
        m_path = path;
    }
    // The pane starts as not connected, and any run is cancelled until the caller reports a
    // connection.
    setConnected(false);
    updateRecentMenu();
    // Once the window has its size and shows.
    QTimer::singleShot(0, this, &KVLibraryController::makeRoomForPane);
}

// Worked example: minimumWidth 800 plus paneWidth 440 asks for 1240. On a screen with 1366
// available and a frame border of 16 in total, the cap is 1350, so 1240 stays. A 1000-wide window
// is resized to 1240.
void KVLibraryController::makeRoomForPane() {
    // A hidden or floating pane takes no room from the window, so nothing is resized.
    if (!m_pane || m_pane->isHidden() || m_pane->isFloating())
        return;
    // Wider for the pane, but never wider than the screen: on a laptop the panel gives up the room.
    int wanted = m_window->minimumWidth() + paneWidth;
    if (const QScreen* screen = m_window->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() -
                                      (m_window->frameGeometry().width() - m_window->width()));
    if (m_window->width() < wanted) {
        m_window->resize(wanted, m_window->height());
        // Grown to the right, the window may now stand past the screen's edge: bring it back in whole.
        if (const QScreen* screen = m_window->screen()) {
            const QRect available = screen->availableGeometry();
            const QRect frame = m_window->frameGeometry();
            // The window is moved left so its right edge meets the screen's. std::max keeps its
            // left edge from going past the screen's left edge if the frame is still too wide.
            if (frame.right() > available.right())
                m_window->move(std::max(available.left(), available.right() - frame.width() + 1), frame.top());
        }
    }
    // Runs even when the window was already wide enough, so the pane always gets paneWidth and the
    // panel keeps the rest.
    m_window->resizeDocks({m_pane.data()}, {paneWidth}, Qt::Horizontal);
}

KVLibraryController::~KVLibraryController() {
    // The runner is stopped before members are destroyed so no run goes on against a transport or
    // pane that is going away.
    m_runner->cancel();
    // m_pane is a QPointer: if the window has already deleted the pane, it is null here and the
    // delete does nothing.
    delete m_pane;
}

KVLibraryPane* KVLibraryController::pane() const {
    return m_pane;
}

QString KVLibraryController::translatedText(const QString& text) const {
    return m_context.getTranslationForString(text, m_context.currentLanguage());
}

QString KVLibraryController::translated(const char* text) const {
    return translatedText(QString::fromUtf8(text));
}

void KVLibraryController::buildMenus(KVMainMenu* menu) {
    QMenu* file = menu->fileMenu();
    // Before the recording's actions, where a user looks for opening and saving.
    QAction* first = file->actions().value(0);
    m_openAction = new QAction(file);
    m_openAction->setObjectName(QStringLiteral("openLibraryAction"));
    m_saveAsAction = new QAction(file);
    m_saveAsAction->setObjectName(QStringLiteral("saveLibraryAsAction"));
    m_recentMenu = new QMenu(file);
    m_recentMenu->setObjectName(QStringLiteral("recentLibrariesMenu"));
    m_importAction = new QAction(file);
    m_importAction->setObjectName(QStringLiteral("importCsvAction"));
    m_exportAction = new QAction(file);
    m_exportAction->setObjectName(QStringLiteral("exportCsvAction"));
    file->insertAction(first, m_openAction);
    file->insertAction(first, m_saveAsAction);
    file->insertMenu(first, m_recentMenu);
    file->insertAction(first, m_importAction);
    file->insertAction(first, m_exportAction);
    file->insertSeparator(first);

    m_viewMenu = new QMenu(m_window);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    // View goes just before Tools in the menu bar.
    m_window->menuBar()->insertMenu(menu->toolsMenu()->menuAction(), m_viewMenu);
    // The toggle is the dock widget's own action, so its checked state follows the pane however
    // the pane is shown or hidden.
    QAction* toggle = m_pane->toggleViewAction();
    toggle->setObjectName(QStringLiteral("showLibraryAction"));
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    m_viewMenu->addAction(toggle);
    // Only the user's choice is remembered, not the pane hiding with the window.
    connect(toggle, &QAction::triggered, this, [this](bool shown) {
        m_settings->setValue(QLatin1String(paneVisibleSettingsKey), shown);
        if (shown) {
            makeRoomForPane();
            m_pane->filterField()->setFocus();
        }
    });
    // visibilityChanged also fires when the whole window hides or the pane is tabbed away. Only a
    // hidden pane in a visible window is taken as the user closing it.
    connect(m_pane, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // The pane's own close button hides it as the menu does.
        if (!visible && m_window->isVisible() && m_pane->isHidden())
            m_settings->setValue(QLatin1String(paneVisibleSettingsKey), false);
    });

    connect(m_openAction, &QAction::triggered, this, &KVLibraryController::chooseLibraryToOpen);
    connect(m_saveAsAction, &QAction::triggered, this, &KVLibraryController::chooseWhereToSaveLibrary);
    connect(m_importAction, &QAction::triggered, this, &KVLibraryController::chooseCsvToImport);
    connect(m_exportAction, &QAction::triggered, this, &KVLibraryController::chooseWhereToExportCsv);
}

void KVLibraryController::addPanelButtons() {
    const Ui::KVMasterViewController* ui = m_panel->ui();
    m_saveIr = saveButton("saveIRToLibraryButton");
    m_saveCom = saveButton("saveCOMDataToLibraryButton");
    m_saveRelay = saveButton("saveRelayToLibraryButton");
    m_saveLastCommand = saveButton("saveLastCommandToLibraryButton");
    ui->irSendRow->addWidget(m_saveIr);
    ui->comSendRow->addWidget(m_saveCom);
    ui->relayButtonRow->addWidget(m_saveRelay);
    // Index 1 places the button right after the first widget of the sent row.
    ui->sentRow->insertWidget(1, m_saveLastCommand);
    connect(m_saveIr, &QPushButton::clicked, this, &KVLibraryController::saveIrToLibrary);
    connect(m_saveCom, &QPushButton::clicked, this, &KVLibraryController::saveComDataToLibrary);
    connect(m_saveRelay, &QPushButton::clicked, this, &KVLibraryController::saveRelayToLibrary);
    connect(m_saveLastCommand, &QPushButton::clicked, this, &KVLibraryController::saveLastCommandToLibrary);
    // Ctrl+S in a field that is sent: keep what was typed there.
    const std::pair<QWidget*, void (KVLibraryController::*)()> fields[] = {
        {ui->IRCommandTextField, &KVLibraryController::saveIrToLibrary},
        {ui->comPortSendDataTextField, &KVLibraryController::saveComDataToLibrary},
        {ui->lastCommandSentTextField, &KVLibraryController::saveLastCommandToLibrary}};
    // WidgetShortcut limits each Ctrl+S to its own field while it has focus, so the same key can
    // be bound in all three fields without ambiguity.
    for (const auto& [field, slot] : fields) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), field);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
}

// updateRecentMenu is rebuilt here too, keeping it in step after the other texts change.
void KVLibraryController::setLanguage() {
    const auto translate = [this](const QString& text) { return translatedText(text); };
    m_pane->setTranslate(translate);
    m_openAction->setText(translated("Open Library…"));
    m_saveAsAction->setText(translated("Save Library As…"));
    m_recentMenu->setTitle(translated("Recent Libraries"));
    m_importAction->setText(translated("Import Library from CSV…"));
    m_exportAction->setText(translated("Export Library to CSV…"));
    m_viewMenu->setTitle(translated("View"));
    paneToggleAction()->setText(translated("Command Library"));
    for (QPushButton* button : {m_saveIr, m_saveCom, m_saveRelay, m_saveLastCommand}) {
        button->setText(translated("Save to Library…"));
        button->setToolTip(translated("Keep this as an entry of the command library (Ctrl+S in its field)"));
    }
    m_saveIr->setAccessibleName(translated("Save the IR code to the library"));
    m_saveCom->setAccessibleName(translated("Save the serial data to the library"));
    m_saveRelay->setAccessibleName(translated("Save the relay action to the library"));
    m_saveLastCommand->setAccessibleName(translated("Save the last command sent to the library"));
    updateRecentMenu();
}

void KVLibraryController::setConnected(bool connected) {
    m_pane->setConnected(connected);
    // Losing the connection stops any library run that is under way.
    if (!connected)
        m_runner->cancel();
}

QAction* KVLibraryController::paneToggleAction() const {
    return m_pane->toggleViewAction();
}

// With an empty m_path, the file that could not be read at start is never overwritten. After a
// failed save, m_path is kept, so the next edit tries again.
void KVLibraryController::saveAfterEdit() {
    if (m_path.isEmpty())
        return;
    const LibraryMessage error = LibraryFile::save(m_library, m_path);
    if (error.isEmpty()) {
        // A successful save clears a problem shown earlier, such as a failed save or an unreadable
        // file.
        if (!m_problem.isEmpty()) {
            m_problem.clear();
            m_pane->showStatus(QString(), false);
        }
        return;
    }
    m_problem = error.wording;
    showProblem(error.wording, error.text([this](const QString& t) { return translatedText(t); }));
}

// The English wording argument is not used here; the pane shows the translated text, and a warning
// notification carries the same text.
void KVLibraryController::showProblem(const QString&, const QString& text) {
    m_pane->showStatus(text, true);
    QVariantMap info;
    info.insert(EventKeys::title, translated("Command Library"));
    info.insert(EventKeys::message, text);
    NotificationCenter::defaultCenter().post(EventNames::showWarningMessage, std::nullopt, info);
}

// On a read failure, the current library, m_path and the runner are left untouched.
bool KVLibraryController::openLibrary(const QString& path) {
    LibraryFile::ReadResult read = LibraryFile::read(path);
    if (!read.library) {
        showProblem(read.error.wording, read.error.text([this](const QString& t) { return translatedText(t); }));
        return false;
    }
    // The runner is cancelled before the items are replaced, so it does not go on with entries of
    // the previous library.
    m_runner->cancel();
    m_library.setItems(read.library->items());
    m_library.unknownFields = read.library->unknownFields;
    m_library.minorVersion = read.library->minorVersion;
    makeCurrentFile(path);
    return true;
}

void KVLibraryController::makeCurrentFile(const QString& path) {
    // The absolute path is what is stored and listed in recents, so one file reached by different
    // relative spellings gets a single recent entry.
    m_path = QFileInfo(path).absoluteFilePath();
    m_settings->setValue(QLatin1String(pathSettingsKey), m_path);
    m_problem.clear();
    m_pane->showStatus(QString(), false);
    rememberRecent(m_path);
}

// On failure, m_path is unchanged and edits go on saving to the previous file.
bool KVLibraryController::saveLibraryAs(const QString& path) {
    const LibraryMessage error = LibraryFile::save(m_library, path);
    if (!error.isEmpty()) {
        showProblem(error.wording, error.text([this](const QString& t) { return translatedText(t); }));
        return false;
    }
    makeCurrentFile(path);
    return true;
}

// A failed read changes nothing in the library.
bool KVLibraryController::importCsv(const QString& path) {
    const LibraryCsv::ImportResult imported = LibraryCsv::read(path);
    if (!imported.library) {
        showProblem(imported.error.wording,
                    imported.error.text([this](const QString& t) { return translatedText(t); }));
        return false;
    }
    // One group for the whole table: the import is one edit, and Undo takes it back whole.
    LibraryNode group = LibraryNode::group(QFileInfo(path).completeBaseName());
    group.children = imported.library->items();
    // The group is inserted at the root ({}) after the last top-level item, as a single insert
    // that also triggers saveAfterEdit.
    m_library.insert({}, int(m_library.items().size()), group);
    m_pane->selectItem(group.id);
    return true;
}

// Exporting writes a copy only; the current file and m_path stay as they are.
bool KVLibraryController::exportCsv(const QString& path) {
    const LibraryMessage error = LibraryCsv::write(m_library, path);
    if (!error.isEmpty()) {
        showProblem(error.wording, error.text([this](const QString& t) { return translatedText(t); }));
        return false;
    }
    return true;
}

void KVLibraryController::chooseLibraryToOpen() {
    RememberedFileDialog(&m_remembered, KVRememberedSettings::Folder::Library)
        .chooseFileToOpen(m_window, {translated("Command library (*.json)")},
                          [this](const std::optional<QString>& path) {
                              // Nothing happens when the dialog returns no path.
                              if (path)
                                  openLibrary(*path);
                          });
}

void KVLibraryController::chooseWhereToSaveLibrary() {
    // Save As starts beside the library in use, as it does for any document.
    const QString proposed = m_path.isEmpty() ? QStringLiteral("library.json") : m_path;
    RememberedFileDialog(&m_remembered, KVRememberedSettings::Folder::Library)
        .chooseFileToSaveAs(m_window, proposed, QDir::homePath(), {translated("Command library (*.json)")},
                            [this](const std::optional<QString>& path) {
                                // An empty path is ignored as well as a cancelled dialog.
                                if (path && !path->isEmpty())
                                    saveLibraryAs(*path);
                            });
}

void KVLibraryController::chooseCsvToImport() {
    RememberedFileDialog(&m_remembered, KVRememberedSettings::Folder::Csv)
        .chooseFileToOpen(m_window, {translated("CSV table (*.csv)")}, [this](const std::optional<QString>& path) {
            if (path)
                importCsv(*path);
        });
}

void KVLibraryController::chooseWhereToExportCsv() {
    RememberedFileDialog(&m_remembered, KVRememberedSettings::Folder::Csv)
        .chooseFileToSaveAs(m_window, QStringLiteral("library.csv"), QDir::homePath(),
                            {translated("CSV table (*.csv)")}, [this](const std::optional<QString>& path) {
                                if (path && !path->isEmpty())
                                    exportCsv(*path);
                            });
}

QStringList KVLibraryController::recentLibraries() const {
    return m_settings->value(QLatin1String(recentSettingsKey)).toStringList();
}

// Moves the path to the front without duplicating it, then keeps at most recentLimit entries.
// Example: [a, b, c] and b gives [b, a, c].
void KVLibraryController::rememberRecent(const QString& path) {
    QStringList recent = recentLibraries();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > recentLimit)
        recent.removeLast();
    m_settings->setValue(QLatin1String(recentSettingsKey), recent);
    updateRecentMenu();
}

void KVLibraryController::updateRecentMenu() {
    m_recentMenu->clear();
    const QStringList recent = recentLibraries();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        // Each entry is "&N path", with N from 1 to at most recentLimit, giving mnemonics 1 to 8.
        // The lambda captures path by value, since the loop variable goes out of scope.
        QAction* action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        connect(action, &QAction::triggered, this, [this, path] { openLibrary(path); });
    }
    // With no recent files, the submenu is disabled rather than shown empty.
    m_recentMenu->setEnabled(!recent.isEmpty());
}

void KVLibraryController::saveIrToLibrary() {
    const Ui::KVMasterViewController* ui = m_panel->ui();
    LibraryAction action;
    action.kind = LibraryAction::Kind::Ir;
    action.text = ui->IRCommandTextField->text().trimmed();
    // Combo index 0 is port 1. A missing selection (index -1) gives 0, which the clamp raises to
    // 1.
    action.port = std::clamp(ui->IRPortSelectionPopUpButton->currentIndex() + 1, 1, LibraryAction::irPortCount);
    // The pane is shown first so the captured entry is visible even when the pane was hidden.
    m_pane->show();
    m_pane->captureEntry(LibraryNode::entry(proposedName(action.text), action));
}

void KVLibraryController::saveComDataToLibrary() {
    const Ui::KVMasterViewController* ui = m_panel->ui();
    LibraryAction action;
    action.kind = LibraryAction::Kind::Serial;
    // Serial data is taken untrimmed, unlike the IR code.
    action.text = ui->comPortSendDataTextField->text();
    action.port = std::clamp(ui->comPortPopUp->currentIndex() + 1, 1, LibraryAction::comPortCount);
    m_pane->show();
    m_pane->captureEntry(LibraryNode::entry(proposedName(action.text), action));
}

void KVLibraryController::saveRelayToLibrary() {
    const Ui::KVMasterViewController* ui = m_panel->ui();
    LibraryAction action;
    action.kind = LibraryAction::Kind::Relay;
    action.relay = std::clamp(ui->relaySelectPopUpButton->currentIndex() + 1, 1, LibraryAction::relayCount);
    // The action last pressed on the relay tab, as the last command sent shows it.
    const QString last = GatewayCommands::withoutTerminator(ui->lastCommandSentTextField->text());
    // The operation is found by comparing the last sent command, without its terminator, to the
    // open and status commands for this relay. Anything else, including an empty field, counts as
    // Close.
    action.relayOperation = last == GatewayCommands::relayOpen(action.relay)     ? LibraryAction::RelayOperation::Open
                            : last == GatewayCommands::relayStatus(action.relay) ? LibraryAction::RelayOperation::Status
                                                                                 : LibraryAction::RelayOperation::Close;
    // names is indexed by int(relayOperation), so its order has to follow that enumeration's
    // values.
    const char* names[] = {"Open relay %1", "Close relay %1", "Status of relay %1"};
    m_pane->show();
    m_pane->captureEntry(LibraryNode::entry(translated(names[int(action.relayOperation)]).arg(action.relay), action));
}

void KVLibraryController::saveLastCommandToLibrary() {
    // The action keeps its default kind; only the text of the last command sent is filled in.
    LibraryAction action;
    action.text = m_panel->ui()->lastCommandSentTextField->text();
    m_pane->show();
    m_pane->captureEntry(LibraryNode::entry(proposedName(action.text), action));
}
