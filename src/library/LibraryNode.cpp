/*
 * Builds and compares the library tree's nodes. The factory functions stamp each new node with an
 * id from one process-wide counter. sameContent compares everything that is saved but leaves ids
 * out, and withFreshIds re-stamps a whole subtree so that a duplicate counts as a different item.
 */
#include "LibraryNode.h"

#include <atomic>

bool LibraryNode::sameContent(const LibraryNode& other) const {
    // The id is not compared, so a node and a copy with fresh ids still have the same content.
    if (type != other.type || name != other.name || note != other.note || unknownFields != other.unknownFields)
        return false;
    // Entries compare their action and expect, while groups compare only their children, in order.
    if (!isGroup())
        return action == other.action && expect == other.expect;
    if (children.size() != other.children.size())
        return false;
    for (qsizetype i = 0; i < children.size(); ++i)
        if (!children.at(i).sameContent(other.children.at(i)))
            return false;
    return true;
}

LibraryNode LibraryNode::group(const QString& name, const QString& note) {
    LibraryNode node;
    node.type = Type::Group;
    node.name = name;
    node.note = note;
    node.id = nextId();
    return node;
}

LibraryNode LibraryNode::entry(const QString& name, const LibraryAction& action) {
    LibraryNode node;
    node.name = name;
    node.action = action;
    node.id = nextId();
    return node;
}

quint64 LibraryNode::nextId() {
    // Pre-incremented, so the first id handed out is 1 and 0 stays the mark of a node built
    // without a factory.
    static std::atomic<quint64> last{0};
    return ++last;
}

LibraryNode LibraryNode::withFreshIds() const {
    LibraryNode copy = *this;
    copy.id = nextId();
    for (LibraryNode& child : copy.children)
        child = child.withFreshIds();
    return copy;
}
