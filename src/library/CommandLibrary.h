#pragma once

#include "LibraryNode.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The command library in memory: a tree of groups and entries, the edits made to it, and their undo and
// redo. Knows nothing of files or windows; a view follows it through an observer.
class CommandLibrary {
public:
    // Told of every change, around it, so that an item model can announce rows before and after they move.
    struct Observer {
        std::function<void(const LibraryPath& parent, int row)> aboutToInsert;
        std::function<void()> inserted;
        std::function<void(const LibraryPath& parent, int row)> aboutToRemove;
        std::function<void()> removed;
        std::function<void(const LibraryPath& path)> changed;
        std::function<void()> aboutToReset;
        std::function<void()> reset;
    };

    CommandLibrary() = default;
    explicit CommandLibrary(QList<LibraryNode> items);

    // Several parties follow one library (the tree view, the saving); each observer stays until removed.
    int addObserver(Observer observer);
    void removeObserver(int handle);
    // Called after every edit, undo and redo (not after setItems): the moment to save.
    void setEditedHandler(std::function<void()> handler) { m_edited = std::move(handler); }

    const QList<LibraryNode>& items() const { return m_items; }
    // Replaces the whole tree (a file was opened); the edit history starts afresh.
    void setItems(QList<LibraryNode> items);
    bool isEmpty() const { return m_items.isEmpty(); }

    // The document's own fields that a newer minor version wrote, kept for saving.
    QJsonObject unknownFields;
    // The minor version of the format the document was written in; saving keeps the higher of it and ours.
    int minorVersion = 0;

    const LibraryNode* node(const LibraryPath& path) const;
    const QList<LibraryNode>* childrenOf(const LibraryPath& parent) const;
    std::optional<LibraryPath> pathOf(quint64 id) const;
    // The names from the top down, joined by '/': "Projector/Power on".
    QString pathName(const LibraryPath& path) const;
    // The item whose path name is exactly the text; the first one in tree order when names repeat.
    std::optional<LibraryPath> find(const QString& pathName) const;
    // The entries a send of this item runs, in order: the entry itself, or every entry below the group,
    // depth first.
    QList<LibraryNode> entriesUnder(const LibraryPath& path) const;
    // The path names of those entries, in the same order.
    QStringList entryPathNamesUnder(const LibraryPath& path) const;
    qsizetype entryCount() const;

    // --- edits; each can be undone. A path out of range changes nothing and returns false.
    bool insert(const LibraryPath& parent, int row, const LibraryNode& node);
    bool remove(const LibraryPath& path);
    // Puts new content in place; a group keeps its children whatever the node holds.
    bool update(const LibraryPath& path, const LibraryNode& node);
    // Moves an item into a group (or the top level) before the given row, both as the tree stands before
    // the move. A group never moves into itself or below itself. Returns the item's new path.
    std::optional<LibraryPath> move(const LibraryPath& from, const LibraryPath& toParent, int row);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_history.size(); }
    void undo();
    void redo();
    // The most edits kept for undo; the oldest go first.
    static constexpr qsizetype historyLimit = 500;

private:
    struct Edit {
        enum class Kind { Insert, Remove, Update, Move };
        Kind kind;
        LibraryPath path;    // Insert/Remove/Update: the item; Move: where it was
        LibraryPath movedTo; // Move: where it is after the move
        LibraryNode before;  // Remove/Update: the item as it was
        LibraryNode after;   // Insert/Update: the item as it is
    };

    QList<LibraryNode>* mutableChildren(const LibraryPath& parent);
    LibraryNode* mutableNode(const LibraryPath& path);
    void insertAt(const LibraryPath& path, const LibraryNode& node);
    LibraryNode removeAt(const LibraryPath& path);
    void setAt(const LibraryPath& path, const LibraryNode& node);
    void apply(const Edit& edit, bool forward);
    void record(Edit edit);
    void notifyEdited() const;

    QList<LibraryNode> m_items;
    QList<Edit> m_history;
    qsizetype m_done = 0;
    QList<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
    std::function<void()> m_edited;
};
