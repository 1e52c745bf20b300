/*
 * Shows the command library as a tree behind a filter proxy and turns buttons, keys and double
 * clicks into operations on the selected item. selectedPath() maps the tree's current row through
 * the proxy to a library path. Edits go to CommandLibrary (insert, update, remove, move, undo,
 * redo), and sends go to LibraryRunner, whose entryFinished signal writes each result into the
 * tree model and, for a single send, into the status line. One entry dialog serves both editing
 * and adding: m_editedId, set before the dialog opens, decides what its accepted handler does.
 * updateControls() recomputes which buttons are enabled after any change of selection, model,
 * runner or connection.
 */
#include "KVLibraryPane.h"

#include "KVLibraryEntryDialog.h"
#include "KVLibraryRunDialog.h"
#include "KVLibraryTreeModel.h"
#include "library/LibraryRunner.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Matches the filter text against each item's names, notes and texts; a group shows when something in it
// matches, and everything in a matching group shows.
class LibraryFilterModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The needle is compared case-folded, so typing "ABC" after "abc" leaves it unchanged and does
    // not refilter.
    void setNeedle(const QString& needle) {
        const QString folded = needle.toCaseFolded();
        if (folded == m_needle)
            return;
        m_needle = folded;
        // One layout change for the whole tree: removing and inserting row by row costs the view a walk
        // over its expanded rows for every range, which makes a keystroke in a large library take frames.
        invalidate();
    }

protected:
    // An empty needle accepts every row. Otherwise the source model's searchTextContains decides
    // for the row's column-0 item. Because recursive filtering and auto-accepted children are
    // turned on in the pane's constructor, a group also stays when a descendant matches, and all
    // rows under a matching group stay. The static_cast requires the source model to be a
    // KVLibraryTreeModel, which the pane always sets.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (m_needle.isEmpty())
            return true;
        const auto* model = static_cast<const KVLibraryTreeModel*>(sourceModel());
        return model->searchTextContains(model->index(row, 0, parent), m_needle);
    }

private:
    QString m_needle;
};

// The object name lets the pane's buttons be found by name. Auto-default is turned off so a
// focused button is not made the default button that Enter presses.
QPushButton* button(const char* name) {
    auto* pushButton = new QPushButton;
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

// The proxy is fully configured before the tree receives it. Event filters on the tree and the
// filter field route key presses through eventFilter() before those widgets see them.
KVLibraryPane::KVLibraryPane(CommandLibrary* library, LibraryRunner* runner, QWidget* parent)
    : QDockWidget(parent), m_library(library), m_runner(runner) {
    setObjectName(QStringLiteral("libraryPane"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_model = new KVLibraryTreeModel(library, this);
    auto* proxy = new LibraryFilterModel(this);
    // Keeps an unmatched group visible when something below it matches.
    proxy->setRecursiveFilteringEnabled(true);
    // Keeps every child of a matching group visible even when the children do not match
    // themselves.
    proxy->setAutoAcceptChildRows(true);
    proxy->setSourceModel(m_model);
    m_proxy = proxy;

    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("libraryFilterField"));
    m_filter->setClearButtonEnabled(true);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("libraryTreeView"));
    m_tree->setModel(m_proxy);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Drags only move rows inside this tree; nothing is copied in or out.
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setDragEnabled(true);
    m_tree->setAcceptDrops(true);
    m_tree->setDropIndicatorShown(true);
    m_tree->setUniformRowHeights(true);
    // In-place editing is off; names and settings change only through the entry dialog.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(KVLibraryTreeModel::NameColumn, 140);
    m_tree->setColumnWidth(KVLibraryTreeModel::ActionColumn, 125);
    // The filter gets Enter, Delete, F2 and Ctrl+Up/Down; the filter field gets Down.
    m_tree->installEventFilter(this);
    m_filter->installEventFilter(this);

    m_send = button("librarySendButton");
    m_runGroup = button("libraryRunGroupButton");
    m_edit = button("libraryEditButton");
    m_duplicate = button("libraryDuplicateButton");
    m_delete = button("libraryDeleteButton");
    m_newGroup = button("libraryNewGroupButton");
    m_undoButton = button("libraryUndoButton");
    m_redoButton = button("libraryRedoButton");
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("libraryStatusLabel"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QGridLayout;
    buttons->addWidget(m_send, 0, 0);
    buttons->addWidget(m_runGroup, 0, 1);
    buttons->addWidget(m_edit, 0, 2);
    buttons->addWidget(m_duplicate, 0, 3);
    buttons->addWidget(m_newGroup, 1, 0);
    buttons->addWidget(m_delete, 1, 1);
    buttons->addWidget(m_undoButton, 1, 2);
    buttons->addWidget(m_redoButton, 1, 3);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("libraryPaneContent"));
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_filter);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    setWidget(content);

    // Only while the pane has the focus: Ctrl+Z in one of the panel's fields still undoes its typing.
    m_undo = new QAction(this);
    m_undo->setObjectName(QStringLiteral("libraryUndoAction"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_redo = new QAction(this);
    m_redo->setObjectName(QStringLiteral("libraryRedoAction"));
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcuts only fire for actions that are attached to a widget, and
    // WidgetWithChildrenShortcut limits them to focus inside this pane.
    addAction(m_undo);
    addAction(m_redo);

    // Both dialogs are created once and reused for every edit and every run.
    m_entryDialog = new KVLibraryEntryDialog(this);
    m_runDialog = new KVLibraryRunDialog(runner, this);

    connect(m_filter, &QLineEdit::textChanged, this, &KVLibraryPane::setFilterText);
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // A group opens and closes on a double click; an entry is sent.
        if (!index.data(KVLibraryTreeModel::IsGroupRole).toBool())
            sendSelected();
    });
    // Changes of the current row enable or disable the buttons.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &KVLibraryPane::updateControls);
    connect(m_send, &QPushButton::clicked, this, &KVLibraryPane::sendSelected);
    connect(m_runGroup, &QPushButton::clicked, this, &KVLibraryPane::runSelectedGroup);
    connect(m_edit, &QPushButton::clicked, this, &KVLibraryPane::editSelected);
    connect(m_duplicate, &QPushButton::clicked, this, &KVLibraryPane::duplicateSelected);
    connect(m_delete, &QPushButton::clicked, this, &KVLibraryPane::deleteSelected);
    connect(m_newGroup, &QPushButton::clicked, this, &KVLibraryPane::newGroup);
    connect(m_undoButton, &QPushButton::clicked, this, &KVLibraryPane::undo);
    connect(m_redoButton, &QPushButton::clicked, this, &KVLibraryPane::redo);
    connect(m_undo, &QAction::triggered, this, &KVLibraryPane::undo);
    connect(m_redo, &QAction::triggered, this, &KVLibraryPane::redo);
    // Filtering, inserting and removing can take the current row away, so the buttons are checked
    // again.
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &KVLibraryPane::updateControls);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &KVLibraryPane::updateControls);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &KVLibraryPane::updateControls);
    // The existing item is looked up by id when OK is pressed, since the path may have changed
    // while the dialog was open. If the item is gone, nothing is saved. A new item gets a fresh id
    // and goes to the insertion point of the selection at the moment of OK, and it is selected
    // only if the insert succeeded.
    connect(m_entryDialog, &QDialog::accepted, this, [this] {
        const LibraryNode node = m_entryDialog->node();
        if (m_editedId != 0) {
            if (const auto path = m_library->pathOf(m_editedId))
                m_library->update(*path, node);
            return;
        }
        const auto [parent, row] = insertionPoint();
        LibraryNode added = node;
        added.id = LibraryNode::nextId();
        if (m_library->insert(parent, row, added))
            selectItem(added.id);
    });
    // The index points into the runner's parallel entries and results lists. The model files the
    // result under the entry's id; the status line shows it only when the run was a single send.
    connect(m_runner, &LibraryRunner::entryFinished, this, [this](int index) {
        m_model->setResult(m_runner->entries().at(index).id, m_runner->results().at(index));
        if (m_singleSend)
            showSendResult(index);
    });
    // Clearing the flag here ends the single send, so later group runs do not write to the status
    // line. The buttons are re-enabled now that the runner is idle.
    connect(m_runner, &LibraryRunner::finished, this, [this] {
        m_singleSend = false;
        updateControls();
    });
    // A run started from the run dialog also ends by refreshing Send and the other buttons.
    m_runDialog->runEnded = [this] { updateControls(); };
    // This must come last, after every widget and action it touches exists; it also performs the
    // first updateControls().
    applyTexts();
}

KVLibraryPane::~KVLibraryPane() = default;

// These are the English wordings that translated() receives as keys, so any new wording shown by
// the pane or its dialogs needs a line here as well.
QStringList KVLibraryPane::texts() {
    static const char* const all[] = {
        "Command Library",
        "Filter names, notes and texts",
        "Filter the library",
        "Library entries",
        "Send",
        "Run Group…",
        "Edit…",
        "Duplicate",
        "Delete",
        "New Group",
        "Undo",
        "Redo",
        "Library status",
        "%1 (copy)",
        "Name",
        "Sends",
        "Last result",
        "Control: %1",
        "IR port %1: %2",
        "COM%1: %2",
        "Open relay %1",
        "Close relay %1",
        "Status of relay %1",
        "Expects \"%1\" within %2 ms",
        "Received: %1",
        "sent",
        "matched",
        "no match",
        "no answer",
        "not sent",
        "Library Entry",
        "Edit Group",
        "Name:",
        "Note:",
        "Sends:",
        "Control command",
        "IR code",
        "Serial data",
        "Relay",
        "Open",
        "Close",
        "Status",
        "Command:",
        "IR code:",
        "Data:",
        "IR port:",
        "COM port:",
        "Relay:",
        "Set COM parameters first",
        "Expect an answer containing:",
        "within (ms):",
        "OK",
        "Cancel",
        "Note",
        "What the entry sends",
        "Text to send",
        "Port",
        "Relay action",
        "Baud rate",
        "Data bits",
        "Parity",
        "Stop bits",
        "Expected answer",
        "Time limit in milliseconds",
        "Problem",
        "The entry needs a name.",
        "The expected answer is empty.",
        "The command is empty.",
        "The IR code cannot be converted.",
        "The serial data is empty.",
        "Not connected to a gateway.",
        "The COM port is not open.",
        "Run Group",
        "Group: %1 (%2 entries)",
        "Delay after each entry (ms):",
        "Stop at the first \"no match\"",
        "Start",
        "Copy Summary",
        "Delay after each entry in milliseconds",
        "Progress",
        "Results",
        "Done: %1 of %2 entries sent as expected.",
        "Cancelled after %3 of %2 entries; %1 as expected.",
        "Stopped at the first \"no match\" after %3 of %2 entries; %1 as expected.",
        "Stopped: not connected to a gateway.",
        "Open Library…",
        "Save Library As…",
        "Recent Libraries",
        "Import Library from CSV…",
        "Export Library to CSV…",
        "View",
        "Save to Library…",
        "Keep this as an entry of the command library (Ctrl+S in its field)",
        "Save the IR code to the library",
        "Save the serial data to the library",
        "Save the relay action to the library",
        "Save the last command sent to the library",
        "Command library (*.json)",
        "CSV table (*.csv)",
        "%1 is not valid JSON: %2 at line %3, column %4",
        "%1 is not a command library: %2",
        "expected an object",
        "it has no \"version\" field",
        "its \"version\" is not of the form \"1.0\"",
        "its \"format\" is another one",
        "%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the "
        "tester to open it.",
        "%1 is damaged at %2: %3",
        "the field is missing",
        "expected a text",
        "expected a whole number",
        "the number is out of range",
        "unknown action kind",
        "unknown relay operation",
        "not four serial values the gateway knows",
        "the expected answer is empty",
        "an item needs either \"items\" (a group) or \"action\" (an entry)",
        "a group has no expected answer",
        "expected a list",
        "Cannot read %1: %2",
        "Cannot save %1: %2",
        "%1 is not UTF-8 text",
        "%1, line %2: %3 ('%4')",
        "a quote is not closed or stands inside a cell",
        "%1 has no header row",
        "%1 has no column '%2' (the header must name group,name,kind,port,text,expect)",
        "the name is empty",
        "not a relay number",
        "not a port number",
        "not a time limit in milliseconds",
    };
    // The texts are decoded as UTF-8 because some contain "…".
    QStringList out;
    for (const char* text : all)
        out << QString::fromUtf8(text);
    return out;
}

// The model and both dialogs receive the same translator, and then the pane's own texts are set
// again.
void KVLibraryPane::setTranslate(Translate translate) {
    m_translate = translate;
    m_model->setTranslate(translate);
    m_entryDialog->setTranslate(translate);
    m_runDialog->setTranslate(translate);
    applyTexts();
}

// Without a translator, the English wording is shown as it is.
QString KVLibraryPane::translated(const char* text) const {
    const QString english = QString::fromUtf8(text);
    return m_translate ? m_translate(english) : english;
}

void KVLibraryPane::applyTexts() {
    setWindowTitle(translated("Command Library"));
    m_filter->setPlaceholderText(translated("Filter names, notes and texts"));
    m_filter->setAccessibleName(translated("Filter the library"));
    m_tree->setAccessibleName(translated("Library entries"));
    // Each button's accessible name is copied from its translated text, so screen readers hear the
    // same words that are shown.
    const std::pair<QPushButton*, const char*> texts[] = {
        {m_send, "Send"},     {m_runGroup, "Run Group…"}, {m_edit, "Edit…"},      {m_duplicate, "Duplicate"},
        {m_delete, "Delete"}, {m_newGroup, "New Group"},  {m_undoButton, "Undo"}, {m_redoButton, "Redo"}};
    for (const auto& [pushButton, text] : texts) {
        pushButton->setText(translated(text));
        pushButton->setAccessibleName(pushButton->text());
    }
    m_undo->setText(translated("Undo"));
    m_redo->setText(translated("Redo"));
    m_status->setAccessibleName(translated("Library status"));
    // A message from showStatus() is shown again to reapply its colour. A send result cleared
    // m_statusWording, so it stays as it is.
    if (!m_statusWording.isEmpty())
        showStatus(m_statusWording, m_statusIsError);
    updateControls();
}

// The run dialog keeps its own copy of the connection state, so both are updated together.
void KVLibraryPane::setConnected(bool connected) {
    m_connected = connected;
    m_runDialog->setConnected(connected);
    updateControls();
}

// Send needs a connection, an idle runner and a selected entry that is not a group. Run Group
// needs a group with at least one entry under it. Edit, Duplicate and Delete need any selected
// item. Undo and Redo follow the library's stacks, for both the shortcuts and the buttons.
void KVLibraryPane::updateControls() {
    const auto path = selectedPath();
    const LibraryNode* node = path ? m_library->node(*path) : nullptr;
    const bool idle = !m_runner->isRunning();
    m_send->setEnabled(m_connected && idle && node && !node->isGroup());
    m_runGroup->setEnabled(node && node->isGroup() && !m_library->entriesUnder(*path).isEmpty());
    m_edit->setEnabled(node != nullptr);
    m_duplicate->setEnabled(node != nullptr);
    m_delete->setEnabled(node != nullptr);
    m_undo->setEnabled(m_library->canUndo());
    m_redo->setEnabled(m_library->canRedo());
    m_undoButton->setEnabled(m_library->canUndo());
    m_redoButton->setEnabled(m_library->canRedo());
}

// A current index alone is not enough: its row must also be selected, checked at column 0 because
// rows are selected whole. Otherwise nothing is returned. The proxy index is mapped to the source
// before the model turns it into a path.
std::optional<LibraryPath> KVLibraryPane::selectedPath() const {
    const QModelIndex current = m_tree->selectionModel()->currentIndex();
    if (!current.isValid() || !m_tree->selectionModel()->isSelected(current.siblingAtColumn(0)))
        return std::nullopt;
    const QModelIndex source = m_proxy->mapToSource(current);
    if (!source.isValid())
        return std::nullopt;
    return m_model->pathOf(source);
}

// Does nothing when the id is unknown (0 included) or when the filter hides the item, since its
// proxy index is then invalid.
void KVLibraryPane::selectItem(quint64 id) {
    const auto path = m_library->pathOf(id);
    if (!path)
        return;
    const QModelIndex index = m_proxy->mapFromSource(m_model->indexOf(*path));
    if (!index.isValid())
        return;
    m_tree->scrollTo(index);
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    updateControls();
}

// The guard stops the loop when the call comes from the field's textChanged: setText would emit
// textChanged again with the same text. Expanding every group makes matches inside collapsed
// groups visible.
void KVLibraryPane::setFilterText(const QString& text) {
    if (m_filter->text() != text)
        m_filter->setText(text);
    static_cast<LibraryFilterModel*>(m_proxy)->setNeedle(text.trimmed());
    if (!text.trimmed().isEmpty())
        m_tree->expandAll();
    updateControls();
}

// With nothing selected, the new item goes at the end of the top level. With the group at path {2}
// selected and holding 3 children, it goes to ({2}, 3). With the entry {2, 1} selected, it goes to
// ({2}, 2), right after that entry.
std::pair<LibraryPath, int> KVLibraryPane::insertionPoint() const {
    const auto path = selectedPath();
    if (!path)
        return {{}, int(m_library->items().size())};
    const LibraryNode* node = m_library->node(*path);
    if (node && node->isGroup())
        return {*path, int(node->children.size())};
    return {path->first(path->size() - 1), path->last() + 1};
}

// The flag is set before start() so that entryFinished already sees this run as a single send. The
// runner receives a one-entry list made from the node.
void KVLibraryPane::sendSelected() {
    const auto path = selectedPath();
    const LibraryNode* node = path ? m_library->node(*path) : nullptr;
    if (!node || node->isGroup() || !m_connected || m_runner->isRunning())
        return;
    m_singleSend = true;
    m_runner->start({*node});
    updateControls();
}

// Builds a line such as "Power: matched — <received text>", or ends with the translated reason
// when nothing was received. Clearing m_statusWording keeps applyTexts() from replacing this line
// with an older status. The line is red for a failure or for NotSent.
void KVLibraryPane::showSendResult(int index) {
    const LibraryResult& result = m_runner->results().at(index);
    QString text = m_runner->entries().at(index).name + QStringLiteral(": ") + m_model->resultText(result);
    if (!result.received.isEmpty())
        text += QStringLiteral(" — ") + result.receivedText();
    else if (!result.reason.isEmpty())
        text += QStringLiteral(" — ") + translated(result.reason.toUtf8().constData());
    m_statusWording.clear();
    m_status->setStyleSheet(result.isFailure() || result.outcome == LibraryResult::Outcome::NotSent
                                ? QStringLiteral("color: #c62828;")
                                : QString());
    m_status->setText(text);
    m_status->setAccessibleDescription(text);
}

// The text and colour are kept so that applyTexts() can show them again.
void KVLibraryPane::showStatus(const QString& text, bool isError) {
    m_statusWording = text;
    m_statusIsError = isError;
    m_status->setStyleSheet(isError ? QStringLiteral("color: #c62828;") : QString());
    m_status->setText(text);
    m_status->setAccessibleDescription(text);
}

// open() returns at once; the result arrives later through the accepted handler, which finds the
// item by m_editedId.
void KVLibraryPane::editSelected() {
    const auto path = selectedPath();
    const LibraryNode* node = path ? m_library->node(*path) : nullptr;
    if (!node)
        return;
    m_editedId = node->id;
    m_entryDialog->setNode(*node);
    m_entryDialog->open();
}

// Setting m_editedId to 0 makes OK insert a new item. The name field is focused and fully
// selected, so typing replaces the proposed name.
void KVLibraryPane::captureEntry(const LibraryNode& node) {
    m_editedId = 0;
    m_entryDialog->setNode(node);
    m_entryDialog->open();
    m_entryDialog->nameField()->setFocus();
    m_entryDialog->nameField()->selectAll();
}

// The copy is named, for example, "Power (copy)" and is inserted right after the original in the
// same parent.
void KVLibraryPane::duplicateSelected() {
    const auto path = selectedPath();
    const LibraryNode* node = path ? m_library->node(*path) : nullptr;
    if (!node)
        return;
    LibraryNode copy = node->withFreshIds();
    copy.name = translated("%1 (copy)").arg(node->name);
    if (m_library->insert(path->first(path->size() - 1), path->last() + 1, copy))
        selectItem(copy.id);
}

// Removal goes through the library, so Undo can restore it.
void KVLibraryPane::deleteSelected() {
    const auto path = selectedPath();
    if (!path)
        return;
    // Undo brings it back, so no question is asked.
    m_library->remove(*path);
    updateControls();
}

// The group must be selected before editSelected() is called, because that method edits the
// selection.
void KVLibraryPane::newGroup() {
    const auto [parent, row] = insertionPoint();
    LibraryNode group = LibraryNode::group(translated("New Group"));
    if (m_library->insert(parent, row, group)) {
        selectItem(group.id);
        editSelected();
    }
}

// The dialog receives the group's path name and every entry under it. The connection state is
// refreshed in case it changed since the last run.
void KVLibraryPane::runSelectedGroup() {
    const auto path = selectedPath();
    const LibraryNode* node = path ? m_library->node(*path) : nullptr;
    if (!node || !node->isGroup())
        return;
    m_runDialog->setGroup(m_library->pathName(*path), m_library->entriesUnder(*path));
    m_runDialog->setConnected(m_connected);
    m_runDialog->open();
}

// Example with 5 siblings: row 3 moving up targets 2, and moving down targets 5 (before the old
// row 5, after row 4). Row 0 moving up gives -1, and row 4 moving down gives 6, which is more than
// 5; both return without moving.
void KVLibraryPane::moveSelected(int delta) {
    const auto path = selectedPath();
    if (!path)
        return;
    const quint64 id = m_library->node(*path)->id;
    const LibraryPath parent = path->first(path->size() - 1);
    const int row = path->last();
    // The row is counted before the move: one further down is two places on.
    const int target = delta < 0 ? row - 1 : row + 2;
    if (target < 0 || target > m_library->childrenOf(parent)->size())
        return;
    if (m_library->move(*path, parent, target))
        selectItem(id);
}

// The selected item's id is noted before the undo and selected again afterwards. If the undo
// removed it, or nothing was selected (id 0), selectItem() leaves the selection alone.
void KVLibraryPane::undo() {
    const auto path = selectedPath();
    const quint64 id = path ? m_library->node(*path)->id : 0;
    m_library->undo();
    selectItem(id);
    updateControls();
}

void KVLibraryPane::redo() {
    const auto path = selectedPath();
    const quint64 id = path ? m_library->node(*path)->id : 0;
    m_library->redo();
    selectItem(id);
    updateControls();
}

// Only key presses are handled; every other event goes to the base class.
bool KVLibraryPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDockWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_filter) {
        // From the filter, Down goes into the list so the keyboard reaches the entries found.
        if (key->key() == Qt::Key_Down) {
            m_tree->setFocus();
            // If nothing is selected yet, the first visible row becomes current, so the arrow keys
            // have a place to start.
            if (!selectedPath() && m_proxy->rowCount() > 0)
                m_tree->selectionModel()->setCurrentIndex(m_proxy->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                                    QItemSelectionModel::Rows);
            return true;
        }
        return QDockWidget::eventFilter(watched, event);
    }
    if (watched != m_tree)
        return QDockWidget::eventFilter(watched, event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is always consumed, even when neither running nor sending is possible.
        if (const auto path = selectedPath(); path && m_library->node(*path)->isGroup())
            runSelectedGroup();
        else
            sendSelected();
        return true;
    case Qt::Key_Delete:
        deleteSelected();
        return true;
    case Qt::Key_F2:
        editSelected();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Plain Up and Down fall through, so the tree still moves the cursor.
        if (!ctrl)
            break;
        moveSelected(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    default:
        break;
    }
    return QDockWidget::eventFilter(watched, event);
}
