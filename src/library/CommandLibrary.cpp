/*
 * Keeps a tree of LibraryNode items addressed by LibraryPath, one row per level, with lookups by
 * path, id and slash-joined name. Public edits check their arguments, become Edit records, go
 * through apply to insertAt, removeAt or setAt, which tell each observer around the change, and
 * are then recorded in a bounded history. Undo and redo replay the same Edit backward or forward
 * and move m_done, the count of history entries in effect, and each recorded edit, undo and redo
 * then calls the edited handler. setItems replaces the whole tree and clears the history between
 * the aboutToReset and reset calls.
 */
#include "CommandLibrary.h"

namespace {

// A non-group node is appended itself; a group adds only the entries found at any depth below it,
// never itself.
void collectEntries(const LibraryNode& node, QList<LibraryNode>& out) {
    if (!node.isGroup()) {
        out << node;
        return;
    }
    for (const LibraryNode& child : node.children)
        collectEntries(child, out);
}

// The same walk as collectEntries, yielding path names: each child's name is joined to its
// parent's with '/'.
void collectEntryNames(const LibraryNode& node, const QString& name, QStringList& out) {
    if (!node.isGroup()) {
        out << name;
        return;
    }
    for (const LibraryNode& child : node.children)
        collectEntryNames(child, name + u'/' + child.name, out);
}

// An empty group counts as zero.
qsizetype countEntries(const QList<LibraryNode>& items) {
    qsizetype count = 0;
    for (const LibraryNode& node : items)
        count += node.isGroup() ? countEntries(node.children) : 1;
    return count;
}

// Rows are pushed on the way down and popped when the search backs out, so on success path leads
// to the first node with that id in depth-first order, groups included; on failure path is as it
// was.
bool findId(const QList<LibraryNode>& items, quint64 id, LibraryPath& path) {
    for (int row = 0; row < items.size(); ++row) {
        path << row;
        const LibraryNode& node = items.at(row);
        if (node.id == id || (node.isGroup() && findId(node.children, id, path)))
            return true;
        path.removeLast();
    }
    return false;
}

// A node is followed only when its full name is a prefix of wanted, and a group only when the next
// character of wanted is '/'. Example: a group "A" holding "B/C", with wanted "A/B/C": "A" is a
// prefix followed by '/', and the child's name "A/B/C" equals wanted. A group that leads nowhere
// is popped and later siblings are still tried.
bool findName(const QList<LibraryNode>& items, const QString& prefix, const QString& wanted, LibraryPath& path) {
    for (int row = 0; row < items.size(); ++row) {
        const LibraryNode& node = items.at(row);
        const QString name = prefix.isEmpty() ? node.name : prefix + u'/' + node.name;
        // Names may hold '/' themselves, so the whole path name is compared, never split.
        if (!wanted.startsWith(name))
            continue;
        path << row;
        // startsWith already holds, so equal sizes mean an exact match, and otherwise wanted is
        // longer, which keeps at(name.size()) in range.
        if (name.size() == wanted.size() ||
            (node.isGroup() && wanted.at(name.size()) == u'/' && findName(node.children, name, wanted, path)))
            return true;
        path.removeLast();
    }
    return false;
}

} // namespace

CommandLibrary::CommandLibrary(QList<LibraryNode> items) : m_items(std::move(items)) {}

// The handle returned here is the one removeObserver takes.
int CommandLibrary::addObserver(Observer observer) {
    const int handle = m_nextObserver++;
    m_observers.append({handle, std::move(observer)});
    return handle;
}

// An unknown handle removes nothing.
void CommandLibrary::removeObserver(int handle) {
    m_observers.removeIf([handle](const auto& entry) { return entry.first == handle; });
}

void CommandLibrary::setItems(QList<LibraryNode> items) {
    for (const auto& [handle, observer] : m_observers)
        if (observer.aboutToReset)
            observer.aboutToReset();
    m_items = std::move(items);
    // Old edits hold paths into the old tree, so they are dropped and m_done goes back to zero.
    m_history.clear();
    m_done = 0;
    for (const auto& [handle, observer] : m_observers)
        if (observer.reset)
            observer.reset();
}

// The const lookups reuse the mutable walkers, which only read here, and hand the result back as
// const.
const QList<LibraryNode>* CommandLibrary::childrenOf(const LibraryPath& parent) const {
    return const_cast<CommandLibrary*>(this)->mutableChildren(parent);
}

const LibraryNode* CommandLibrary::node(const LibraryPath& path) const {
    return const_cast<CommandLibrary*>(this)->mutableNode(path);
}

// The empty path gives the top level; null when a row is out of range or lands on a non-group.
QList<LibraryNode>* CommandLibrary::mutableChildren(const LibraryPath& parent) {
    QList<LibraryNode>* level = &m_items;
    for (const int row : parent) {
        if (row < 0 || row >= level->size() || !level->at(row).isGroup())
            return nullptr;
        level = &(*level)[row].children;
    }
    return level;
}

LibraryNode* CommandLibrary::mutableNode(const LibraryPath& path) {
    // The empty path names the top level, not a node.
    if (path.isEmpty())
        return nullptr;
    QList<LibraryNode>* level = mutableChildren(path.first(path.size() - 1));
    const int row = path.last();
    if (!level || row < 0 || row >= level->size())
        return nullptr;
    return &(*level)[row];
}

std::optional<LibraryPath> CommandLibrary::pathOf(quint64 id) const {
    LibraryPath path;
    if (findId(m_items, id, path))
        return path;
    return std::nullopt;
}

// Empty text for a path that does not resolve, and for the empty path, where no names are joined.
QString CommandLibrary::pathName(const LibraryPath& path) const {
    QStringList names;
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
        const LibraryNode* item = node(path.first(depth));
        if (!item)
            return QString();
        names << item->name;
    }
    return names.join(u'/');
}

std::optional<LibraryPath> CommandLibrary::find(const QString& pathName) const {
    LibraryPath path;
    // The empty name never matches.
    if (!pathName.isEmpty() && findName(m_items, QString(), pathName, path))
        return path;
    return std::nullopt;
}

QList<LibraryNode> CommandLibrary::entriesUnder(const LibraryPath& path) const {
    QList<LibraryNode> out;
    if (const LibraryNode* item = node(path))
        collectEntries(*item, out);
    return out;
}

QStringList CommandLibrary::entryPathNamesUnder(const LibraryPath& path) const {
    QStringList out;
    // The names start from the node's own path name; for a non-group node the list holds just that
    // name.
    if (const LibraryNode* item = node(path))
        collectEntryNames(*item, pathName(path), out);
    return out;
}

qsizetype CommandLibrary::entryCount() const {
    return countEntries(m_items);
}

// The parent and row must already be checked, as insert and the history replay ensure; observers
// get both before the change and a bare call after it.
void CommandLibrary::insertAt(const LibraryPath& path, const LibraryNode& node) {
    const LibraryPath parent = path.first(path.size() - 1);
    for (const auto& [handle, observer] : m_observers)
        if (observer.aboutToInsert)
            observer.aboutToInsert(parent, path.last());
    mutableChildren(parent)->insert(path.last(), node);
    for (const auto& [handle, observer] : m_observers)
        if (observer.inserted)
            observer.inserted();
}

LibraryNode CommandLibrary::removeAt(const LibraryPath& path) {
    const LibraryPath parent = path.first(path.size() - 1);
    for (const auto& [handle, observer] : m_observers)
        if (observer.aboutToRemove)
            observer.aboutToRemove(parent, path.last());
    LibraryNode node = mutableChildren(parent)->takeAt(path.last());
    for (const auto& [handle, observer] : m_observers)
        if (observer.removed)
            observer.removed();
    return node;
}

// Only the changed call is made, after the node is replaced.
void CommandLibrary::setAt(const LibraryPath& path, const LibraryNode& node) {
    *mutableNode(path) = node;
    for (const auto& [handle, observer] : m_observers)
        if (observer.changed)
            observer.changed(path);
}

// Row may equal the child count, to append. A node with id 0 gets a fresh id before it is
// recorded, so a redo inserts it again with that same id.
bool CommandLibrary::insert(const LibraryPath& parent, int row, const LibraryNode& node) {
    const QList<LibraryNode>* level = mutableChildren(parent);
    if (!level || row < 0 || row > level->size())
        return false;
    Edit edit{Edit::Kind::Insert, parent + LibraryPath{row}, {}, {}, node};
    if (edit.after.id == 0)
        edit.after.id = LibraryNode::nextId();
    apply(edit, true);
    record(std::move(edit));
    return true;
}

bool CommandLibrary::remove(const LibraryPath& path) {
    const LibraryNode* item = node(path);
    if (!item)
        return false;
    // The removed node is kept whole, with its subtree, so that undo can insert it again.
    Edit edit{Edit::Kind::Remove, path, {}, *item, {}};
    apply(edit, true);
    record(std::move(edit));
    return true;
}

// The type must match; the id is kept, and so are a group's children, so an update never changes
// what a group holds. An unchanged node returns true without a history entry.
bool CommandLibrary::update(const LibraryPath& path, const LibraryNode& node) {
    const LibraryNode* item = this->node(path);
    if (!item || item->type != node.type)
        return false;
    LibraryNode after = node;
    after.id = item->id;
    if (item->isGroup())
        after.children = item->children;
    if (after.sameContent(*item))
        return true;
    Edit edit{Edit::Kind::Update, path, {}, *item, after};
    apply(edit, true);
    record(std::move(edit));
    return true;
}

std::optional<LibraryPath> CommandLibrary::move(const LibraryPath& from, const LibraryPath& toParent, int row) {
    const QList<LibraryNode>* target = mutableChildren(toParent);
    if (!node(from) || !target || row < 0 || row > target->size())
        return std::nullopt;
    // Into itself or below itself.
    if (toParent.size() >= from.size() && toParent.first(from.size()) == from)
        return std::nullopt;
    const LibraryPath fromParent = from.first(from.size() - 1);
    const int fromRow = from.last();
    // The destination as it reads once the item has left its place.
    LibraryPath parentAfter = toParent;
    // A destination beneath a later sibling of the source moves up by one row at the source's
    // level. Example: from [1] to parent [3,0] at row 0 gives [2,0,0].
    const qsizetype level = fromParent.size();
    if (parentAfter.size() > level && parentAfter.first(level) == fromParent && parentAfter.at(level) > fromRow)
        --parentAfter[level];
    int rowAfter = row;
    // Within one parent, rows past the source move up by one. Example: from [0,1] to parent [0] at
    // row 3 gives [0,2].
    if (toParent == fromParent && row > fromRow)
        --rowAfter;
    const LibraryPath to = parentAfter + LibraryPath{rowAfter};
    // For example from [0,1] to parent [0] at row 2: the item stays where it is, and nothing is
    // recorded.
    if (to == from)
        return to;
    Edit edit{Edit::Kind::Move, from, to, {}, {}};
    apply(edit, true);
    record(std::move(edit));
    return to;
}

// Backward undoes what forward did; it relies on edits being undone in reverse order, so that each
// stored path is valid in the tree it meets.
void CommandLibrary::apply(const Edit& edit, bool forward) {
    switch (edit.kind) {
    case Edit::Kind::Insert:
        if (forward)
            insertAt(edit.path, edit.after);
        else
            removeAt(edit.path);
        break;
    case Edit::Kind::Remove:
        if (forward)
            removeAt(edit.path);
        else
            insertAt(edit.path, edit.before);
        break;
    case Edit::Kind::Update:
        setAt(edit.path, forward ? edit.after : edit.before);
        break;
    case Edit::Kind::Move: {
        // Both places are read in the tree without the item, so each is where the other puts it back.
        const LibraryNode moved = removeAt(forward ? edit.path : edit.movedTo);
        insertAt(forward ? edit.movedTo : edit.path, moved);
        break;
    }
    }
}

void CommandLibrary::record(Edit edit) {
    // Any undone entries past m_done are dropped before the new edit is appended, and the oldest
    // entry goes once historyLimit is passed.
    m_history.resize(m_done);
    m_history.append(std::move(edit));
    if (m_history.size() > historyLimit)
        m_history.removeFirst();
    m_done = m_history.size();
    notifyEdited();
}

void CommandLibrary::undo() {
    if (!canUndo())
        return;
    // m_done is lowered first so that it indexes the last edit in effect.
    --m_done;
    apply(m_history.at(m_done), false);
    notifyEdited();
}

void CommandLibrary::redo() {
    if (!canRedo())
        return;
    apply(m_history.at(m_done), true);
    ++m_done;
    notifyEdited();
}

void CommandLibrary::notifyEdited() const {
    // handler is a copy, so the function that was set is the one called, even if m_edited is
    // replaced during the call.
    if (const auto handler = m_edited)
        handler();
}
