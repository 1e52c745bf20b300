#pragma once

#include "library/CommandLibrary.h"
#include "library/LibraryResult.h"

#include <QAbstractItemModel>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The command library as a tree for the Library pane: name, what the entry sends, and its last result.
// Follows the library's edits row by row, so the view keeps its selection and what is expanded; moving
// by drag and drop becomes a library edit, which can be undone.
class KVLibraryTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { NameColumn, ActionColumn, ResultColumn, ColumnCount };
    // The item's id (qulonglong), for finding it again after edits.
    static constexpr int IdRole = Qt::UserRole + 1;
    // Whether the item is a group (bool).
    static constexpr int IsGroupRole = Qt::UserRole + 2;
    // The case-folded text the filter searches: name, note, command text and expected answer, a line each.
    static constexpr int SearchTextRole = Qt::UserRole + 3;

    using Translate = std::function<QString(const QString&)>;

    // The library is not owned and must outlive the model.
    explicit KVLibraryTreeModel(CommandLibrary* library, QObject* parent = nullptr);
    ~KVLibraryTreeModel() override;

    void setTranslate(Translate translate);
    void setResult(quint64 id, const LibraryResult& result);
    std::optional<LibraryResult> result(quint64 id) const;

    LibraryPath pathOf(const QModelIndex& index) const;
    QModelIndex indexOf(const LibraryPath& path, int column = 0) const;
    const LibraryNode* nodeOf(const QModelIndex& index) const;
    // Whether the item's search text contains a needle already folded with QString::toCaseFolded(). The
    // folded text is made once per item and kept until the item changes, so filtering as the user types
    // costs one substring search per item.
    bool searchTextContains(const QModelIndex& index, const QString& foldedNeedle) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool
    dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;

    // The text of the action column for an entry, in the current language.
    QString actionText(const LibraryNode& node) const;
    QString resultText(const LibraryResult& result) const;

private:
    struct Item {
        Item* parent = nullptr;
        int row = 0;
        std::vector<std::unique_ptr<Item>> children;
        // The folded search text, once asked for; cleared when the item changes.
        mutable std::optional<QString> searchText;
    };

    const QString& searchText(const Item* item, const QModelIndex& index) const;

    void rebuild();
    static void build(Item* item, const QList<LibraryNode>& nodes);
    Item* itemAt(const LibraryPath& path) const;
    static void renumber(Item* parent, int from);
    QString translated(const char* text) const;

    CommandLibrary* m_library;
    int m_observer = 0;
    Item m_root;
    // Where the library's announced change happens, between its before and after calls.
    LibraryPath m_pendingParent;
    int m_pendingRow = 0;
    QHash<quint64, LibraryResult> m_results;
    Translate m_translate;
};
