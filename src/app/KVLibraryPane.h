#pragma once

#include "library/CommandLibrary.h"

#include <QDockWidget>

#include <functional>

class KVLibraryEntryDialog;
class KVLibraryRunDialog;
class KVLibraryTreeModel;
class LibraryRunner;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

// The Library pane beside the panel: the library's groups and entries as a tree with a filter, and for
// the selected item Send (Enter, double-click), Edit, Duplicate, Delete, New Group and Run Group; moving
// by drag and drop or Ctrl+Up/Down; Undo and Redo of every edit. Sending needs a connection; everything
// else works offline.
class KVLibraryPane : public QDockWidget {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString&)>;

    // Neither the library nor the runner is owned; both must outlive the pane.
    KVLibraryPane(CommandLibrary* library, LibraryRunner* runner, QWidget* parent = nullptr);
    ~KVLibraryPane() override;

    void setTranslate(Translate translate);
    void setConnected(bool connected);
    // Every text the pane, its dialogs, the library's menus and its messages show, for the dictionaries.
    static QStringList texts();

    // The selected item (in the library's terms), or nothing.
    std::optional<LibraryPath> selectedPath() const;
    void selectItem(quint64 id);
    void setFilterText(const QString& text);

    void sendSelected();
    void editSelected();
    void duplicateSelected();
    void deleteSelected();
    void newGroup();
    void runSelectedGroup();
    // Moves the selected item up (-1) or down (+1) among its siblings.
    void moveSelected(int delta);
    void undo();
    void redo();
    // Opens the entry dialog on a new entry made from the panel's fields; OK adds it beside the selection.
    void captureEntry(const LibraryNode& node);
    // A line under the tree: the last send's result, or a problem with the library file.
    void showStatus(const QString& text, bool isError);

    QLineEdit* filterField() const { return m_filter; }
    QTreeView* treeView() const { return m_tree; }
    KVLibraryTreeModel* treeModel() const { return m_model; }
    QSortFilterProxyModel* filterModel() const { return m_proxy; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* runGroupButton() const { return m_runGroup; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* duplicateButton() const { return m_duplicate; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* newGroupButton() const { return m_newGroup; }
    QPushButton* undoButton() const { return m_undoButton; }
    QPushButton* redoButton() const { return m_redoButton; }
    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    QLabel* statusLabel() const { return m_status; }
    KVLibraryEntryDialog* entryDialog() const { return m_entryDialog; }
    KVLibraryRunDialog* runDialog() const { return m_runDialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTexts();
    void updateControls();
    QString translated(const char* text) const;
    // Where a new item goes: after the selected entry in its group, or at the end of the selected group.
    std::pair<LibraryPath, int> insertionPoint() const;
    void showSendResult(int index);

    CommandLibrary* m_library;
    LibraryRunner* m_runner;
    Translate m_translate;
    bool m_connected = false;
    KVLibraryTreeModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QLineEdit* m_filter;
    QTreeView* m_tree;
    QPushButton* m_send;
    QPushButton* m_runGroup;
    QPushButton* m_edit;
    QPushButton* m_duplicate;
    QPushButton* m_delete;
    QPushButton* m_newGroup;
    QPushButton* m_undoButton;
    QPushButton* m_redoButton;
    QAction* m_undo;
    QAction* m_redo;
    QLabel* m_status;
    QString m_statusWording;
    bool m_statusIsError = false;
    KVLibraryEntryDialog* m_entryDialog;
    KVLibraryRunDialog* m_runDialog;
    // What the open entry dialog edits: an existing item (its id), or a new one to insert.
    quint64 m_editedId = 0;
    bool m_singleSend = false;
};
