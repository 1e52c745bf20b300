/*
 * Mirrors the CommandLibrary as a tree of Item shadows that hold only parent, row and children,
 * while names, actions and notes are read from the library by path on each data call. The
 * constructor registers observer callbacks that pair the library's before and after notifications
 * with Qt's begin and end insert, remove and reset calls, carrying the affected location in
 * m_pendingParent and m_pendingRow between the two halves. Index internal pointers are Item
 * addresses: pathOf walks parents up to a LibraryPath and indexOf walks back down. Last results
 * are kept by entry id in m_results, and drag and drop carries only that id.
 */
#include "KVLibraryTreeModel.h"

#include "library/LibraryFile.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {
// A private MIME type, so only drags made by this model are accepted for drops.
const QString itemMimeType = QStringLiteral("application/x-varnel-library-item");
} // namespace

KVLibraryTreeModel::KVLibraryTreeModel(CommandLibrary* library, QObject* parent)
    : QAbstractItemModel(parent), m_library(library) {
    // The shadow tree is built before observing, so it matches the library when the first
    // notification arrives.
    rebuild();
    m_observer = m_library->addObserver(
        {[this](const LibraryPath& parentPath, int row) {
             m_pendingParent = parentPath;
             m_pendingRow = row;
             beginInsertRows(indexOf(parentPath), row, row);
         },
         [this] {
             // Insert, after: the new node now exists in the library, so its children are built
             // too and an inserted group shows its whole subtree.
             Item* parentItem = itemAt(m_pendingParent);
             auto item = std::make_unique<Item>();
             item->parent = parentItem;
             const LibraryNode* node = m_library->node(m_pendingParent + LibraryPath{m_pendingRow});
             if (node)
                 build(item.get(), node->children);
             // Inserting at the kept row and renumbering from it shifts later siblings, e.g.
             // inserting at row 1 among three children turns old rows 1 and 2 into 2 and 3.
             parentItem->children.insert(parentItem->children.begin() + m_pendingRow, std::move(item));
             renumber(parentItem, m_pendingRow);
             endInsertRows();
         },
         [this](const LibraryPath& parentPath, int row) {
             m_pendingParent = parentPath;
             m_pendingRow = row;
             beginRemoveRows(indexOf(parentPath), row, row);
         },
         [this] {
             Item* parentItem = itemAt(m_pendingParent);
             // Erasing destroys the item and its subtree; renumbering from the same row moves
             // later siblings up by one.
             parentItem->children.erase(parentItem->children.begin() + m_pendingRow);
             renumber(parentItem, m_pendingRow);
             endRemoveRows();
         },
         [this](const LibraryPath& path) {
             // A changed entry drops its cached search text so the next filter pass rebuilds it,
             // and every column of its row is repainted.
             if (Item* item = itemAt(path))
                 item->searchText.reset();
             emit dataChanged(indexOf(path, 0), indexOf(path, ColumnCount - 1));
         },
         [this] { beginResetModel(); },
         [this] {
             rebuild();
             endResetModel();
         }});
}

KVLibraryTreeModel::~KVLibraryTreeModel() {
    // Unregisters with the handle from addObserver so the library stops calling into this model.
    m_library->removeObserver(m_observer);
}

void KVLibraryTreeModel::setTranslate(Translate translate) {
    m_translate = std::move(translate);
    // After a language change the headers and the top-level rows are announced again.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Guarded because an empty model has no row to use as the end of the range.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void KVLibraryTreeModel::setResult(quint64 id, const LibraryResult& result) {
    // The result is stored even when the id has no path; only a found item is repainted.
    m_results.insert(id, result);
    if (const auto path = m_library->pathOf(id)) {
        const QModelIndex cell = indexOf(*path, ResultColumn);
        emit dataChanged(cell, cell);
    }
}

std::optional<LibraryResult> KVLibraryTreeModel::result(quint64 id) const {
    const auto it = m_results.constFind(id);
    if (it == m_results.cend())
        return std::nullopt;
    return *it;
}

void KVLibraryTreeModel::rebuild() {
    m_root.children.clear();
    build(&m_root, m_library->items());
}

void KVLibraryTreeModel::build(Item* item, const QList<LibraryNode>& nodes) {
    // Builds depth-first, each child's row equal to its position in the node list.
    item->children.reserve(std::size_t(nodes.size()));
    for (int row = 0; row < nodes.size(); ++row) {
        auto child = std::make_unique<Item>();
        child->parent = item;
        child->row = row;
        build(child.get(), nodes.at(row).children);
        item->children.push_back(std::move(child));
    }
}

void KVLibraryTreeModel::renumber(Item* parent, int from) {
    // Rows before from are unchanged, so only the tail is renumbered.
    for (std::size_t row = std::size_t(from); row < parent->children.size(); ++row)
        parent->children[row]->row = int(row);
}

KVLibraryTreeModel::Item* KVLibraryTreeModel::itemAt(const LibraryPath& path) const {
    // An empty path gives the root; any row out of range on the way down gives null.
    const Item* item = &m_root;
    for (const int row : path) {
        if (row < 0 || std::size_t(row) >= item->children.size())
            return nullptr;
        item = item->children[std::size_t(row)].get();
    }
    // The cast lets the observer callbacks change items through this const lookup.
    return const_cast<Item*>(item);
}

LibraryPath KVLibraryTreeModel::pathOf(const QModelIndex& index) const {
    LibraryPath path;
    // Rows are prepended while walking up to the root, e.g. row 2 under top-level row 0 gives [0,
    // 2]; an invalid index gives the empty path, meaning the root.
    for (const Item* item = static_cast<const Item*>(index.internalPointer());
         index.isValid() && item && item != &m_root; item = item->parent)
        path.prepend(item->row);
    return path;
}

QModelIndex KVLibraryTreeModel::indexOf(const LibraryPath& path, int column) const {
    // The root has no index, by Qt's convention, so the empty path maps to an invalid one.
    if (path.isEmpty())
        return QModelIndex();
    Item* item = itemAt(path);
    return item ? createIndex(item->row, column, item) : QModelIndex();
}

const LibraryNode* KVLibraryTreeModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? m_library->node(pathOf(index)) : nullptr;
}

const QString& KVLibraryTreeModel::searchText(const Item* item, const QModelIndex& index) const {
    // Built on first use and kept in the mutable optional until the item changes.
    if (!item->searchText) {
        QString text;
        if (const LibraryNode* node = nodeOf(index)) {
            // Name and note for every item; entries add command text and expected answer, an empty
            // line when nothing is expected.
            text = node->name + u'\n' + node->note;
            if (!node->isGroup())
                text += u'\n' + node->action.text + u'\n' + (node->expect ? node->expect->text : QString());
        }
        item->searchText = text.toCaseFolded();
    }
    return *item->searchText;
}

bool KVLibraryTreeModel::searchTextContains(const QModelIndex& index, const QString& foldedNeedle) const {
    const auto* item = static_cast<const Item*>(index.internalPointer());
    // The pointer is read before the validity test but used only after it passes.
    return index.isValid() && item && searchText(item, index).contains(foldedNeedle);
}

QModelIndex KVLibraryTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // An invalid parent stands for the root.
    const Item* parentItem = parent.isValid() ? static_cast<const Item*>(parent.internalPointer()) : &m_root;
    if (row < 0 || column < 0 || column >= ColumnCount || std::size_t(row) >= parentItem->children.size())
        return QModelIndex();
    return createIndex(row, column, parentItem->children[std::size_t(row)].get());
}

QModelIndex KVLibraryTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return QModelIndex();
    const Item* parentItem = static_cast<const Item*>(child.internalPointer())->parent;
    // Top-level items have the root as parent, which has no index.
    if (!parentItem || parentItem == &m_root)
        return QModelIndex();
    return createIndex(parentItem->row, 0, const_cast<Item*>(parentItem));
}

int KVLibraryTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, as Qt tree views expect.
    if (parent.column() > 0)
        return 0;
    const Item* item = parent.isValid() ? static_cast<const Item*>(parent.internalPointer()) : &m_root;
    return int(item->children.size());
}

int KVLibraryTreeModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QString KVLibraryTreeModel::translated(const char* text) const {
    const QString english = QString::fromUtf8(text);
    return m_translate ? m_translate(english) : english;
}

QString KVLibraryTreeModel::actionText(const LibraryNode& node) const {
    const LibraryAction& action = node.action;
    switch (action.kind) {
    case LibraryAction::Kind::Control:
        return translated("Control: %1").arg(action.text);
    case LibraryAction::Kind::Ir:
        // simplified folds a multi-line IR code into one line for the column.
        return translated("IR port %1: %2").arg(action.port).arg(action.text.simplified());
    case LibraryAction::Kind::Serial:
        return translated("COM%1: %2").arg(action.port).arg(action.text);
    case LibraryAction::Kind::Relay: {
        // Any operation other than Open or Close is shown as a status query.
        const char* operation = action.relayOperation == LibraryAction::RelayOperation::Open    ? "Open relay %1"
                                : action.relayOperation == LibraryAction::RelayOperation::Close ? "Close relay %1"
                                                                                                : "Status of relay %1";
        return translated(operation).arg(action.relay);
    }
    }
    return QString();
}

QString KVLibraryTreeModel::resultText(const LibraryResult& result) const {
    // Indexed by the outcome's integer value, the same order as in the run dialog.
    static constexpr const char* names[] = {"sent", "matched", "no match", "no answer", "not sent"};
    const QString outcome = translated(names[int(result.outcome)]);
    if (!result.sentAt.isValid())
        return outcome;
    // Time to the second here, e.g. "12:00:01  matched"; never-sent results show the outcome
    // alone.
    return result.sentAt.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + outcome;
}

QVariant KVLibraryTreeModel::data(const QModelIndex& index, int role) const {
    const LibraryNode* node = nodeOf(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case NameColumn:
            return node->name;
        case ActionColumn:
            return node->isGroup() ? QString() : actionText(*node);
        case ResultColumn:
            // The result column stays empty until setResult has stored something for this id.
            if (const auto it = m_results.constFind(node->id); it != m_results.cend())
                return resultText(*it);
            return QString();
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QStringList lines;
        // Tooltip lines are the note, the expectation and the last received answer; with none,
        // there is no tooltip.
        if (!node->note.isEmpty())
            lines << node->note;
        if (node->expect)
            lines << translated("Expects \"%1\" within %2 ms").arg(node->expect->text).arg(node->expect->timeoutMs);
        if (const auto it = m_results.constFind(node->id); it != m_results.cend() && !it->received.isEmpty())
            lines << translated("Received: %1").arg(it->receivedText());
        if (lines.isEmpty())
            return QVariant();
        return lines.join(u'\n');
    }
    case IdRole:
        return QVariant::fromValue<qulonglong>(node->id);
    case IsGroupRole:
        return node->isGroup();
    case SearchTextRole:
        // Exposes the folded text so a proxy can filter with the role.
        return searchText(static_cast<const Item*>(index.internalPointer()), index);
    default:
        return QVariant();
    }
}

QVariant KVLibraryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return translated("Name");
    case ActionColumn:
        return translated("Sends");
    case ResultColumn:
        return translated("Last result");
    default:
        return QVariant();
    }
}

Qt::ItemFlags KVLibraryTreeModel::flags(const QModelIndex& index) const {
    // The invalid index is the top level, which accepts drops.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    // Only groups accept items dropped onto them.
    if (index.data(IsGroupRole).toBool())
        flags |= Qt::ItemIsDropEnabled;
    return flags;
}

Qt::DropActions KVLibraryTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList KVLibraryTreeModel::mimeTypes() const {
    return {itemMimeType};
}

QMimeData* KVLibraryTreeModel::mimeData(const QModelIndexList& indexes) const {
    // One item moves at a time (the view selects one row); its id finds it wherever it is at the drop.
    for (const QModelIndex& index : indexes) {
        if (!index.isValid())
            continue;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // Only the 64-bit id is written, via QDataStream.
        stream << index.data(IdRole).toULongLong();
        auto* data = new QMimeData;
        data->setData(itemMimeType, bytes);
        return data;
    }
    return nullptr;
}

bool KVLibraryTreeModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent) {
    if (action != Qt::MoveAction || !data || !data->hasFormat(itemMimeType))
        return false;
    QDataStream stream(data->data(itemMimeType));
    quint64 id = 0;
    stream >> id;
    const auto from = m_library->pathOf(id);
    // An id the library no longer knows, such as an entry deleted during the drag, rejects the
    // drop.
    if (!from)
        return false;
    // An invalid parent gives the empty path, so the item goes to the top level.
    const LibraryPath toParent = pathOf(parent);
    // row is -1 when dropped onto an item rather than between rows; the item is then appended as
    // its last child.
    if (row < 0)
        row = rowCount(parent);
    m_library->move(*from, toParent, row);
    // The library has moved the item itself; the view must not remove the dragged row again.
    return false;
}
