/*
 * Presents the find manager's found gateways as a table while keeping only a row count of its own.
 * Every cell is asked of the data source when it is shown: the address columns by column
 * identifier, and the Note column built here from the find manager's answering and subnet checks.
 * reloadData matches the count to the data source by inserting or removing rows at the end, then
 * marks every cell changed. setHeaderTitles does the same for display texts and tool tips, because
 * notes follow the titles' language.
 */
#include "KVFindTableModel.h"

#include "AppDelegate.h"
#include "discovery/KVVarnelFindManager.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

KVFindTableModel::KVFindTableModel(const AppDelegate* dataSource, QObject* parent)
    : QAbstractTableModel(parent), m_dataSource(dataSource), m_headerTitles(columnIdentifiers()) {}

QStringList KVFindTableModel::columnIdentifiers() {
    return {QStringLiteral("IPAddress"), QStringLiteral("Subnet"), QStringLiteral("MACAddress"),
            QStringLiteral("Interface"), QStringLiteral("Note")};
}

void KVFindTableModel::setHeaderTitles(const QStringList& titles) {
    m_headerTitles = titles;
    // With five identifiers this covers sections 0 through 4.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The rows' notes are in the same language as the titles.
    if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

void KVFindTableModel::reloadData() {
    const int newCount = m_dataSource->numberOfRowsInTableView();
    // For example, going from 3 to 5 rows inserts rows 3 and 4, and going from 5 to 2 removes rows
    // 2 through 4. Rows that stay keep their selection.
    if (newCount > m_rowCount) {
        beginInsertRows(QModelIndex(), m_rowCount, newCount - 1);
        m_rowCount = newCount;
        endInsertRows();
    } else if (newCount < m_rowCount) {
        beginRemoveRows(QModelIndex(), newCount, m_rowCount - 1);
        m_rowCount = newCount;
        endRemoveRows();
    }
    // An empty table is skipped, since index(-1, …) would not be a valid index.
    if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1), {Qt::DisplayRole});
    }
}

int KVFindTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int KVFindTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnIdentifiers().size());
}

QVariant KVFindTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    const KVVarnelFindManager* finder = m_dataSource->findManager();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == noteColumn) {
            return note(row);
        }
        // A column past the identifiers asks the data source with an empty identifier.
        return m_dataSource->objectValueForTableColumn(columnIdentifiers().value(index.column()), row);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString text = note(row);
        // An empty note gives no tool tip or description at all, rather than an empty one.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::ForegroundRole:
        // Without a find manager, every row keeps the normal text colour.
        if (finder && !finder->isAnswering(row)) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::DecorationRole:
        // The warning icon goes only in the first column, the IP address.
        if (index.column() == 0 && finder && finder->isOutsideLocalSubnets(row)) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return {};
    default:
        return {};
    }
}

QString KVFindTableModel::note(int row) const {
    const KVVarnelFindManager* finder = m_dataSource->findManager();
    // The row count can lag behind the found set until the next reloadData, so out-of-range rows
    // give an empty note.
    if (!finder || row < 0 || row >= finder->varnelCSet().size()) {
        return {};
    }
    const auto translated = [this](const char* text) {
        return m_dataSource->getTranslationForString(QString::fromUtf8(text), m_dataSource->currentLanguage());
    };
    // A dictionary without the entry gives an empty text, which takes no argument.
    const auto filledIn = [](const QString& text, const QString& value) {
        return text.contains(QLatin1String("%1")) ? text.arg(value) : text;
    };
    QStringList hints;
    if (!finder->isAnswering(row)) {
        // The hint's %1 becomes unansweredSearchLimit, for example "no reply to the last 3
        // searches" when the limit is 3.
        hints << filledIn(translated(notAnsweringHint), QString::number(KVVarnelFindManager::unansweredSearchLimit));
    }
    if (finder->isOutsideLocalSubnets(row)) {
        const KVVarnelC& gateway = finder->varnelCSet().at(row);
        hints << filledIn(translated(KVVarnelFindManager::notOnLocalNetworkHint),
                          LocalInterfaces::addressWithPrefix(gateway.ipAddress(), gateway.subnetAddress()));
    }
    // Empty translations are dropped so the join leaves no blank lines. For example, an empty
    // first hint and a filled second one give a single line.
    hints.removeAll(QString());
    return hints.join(QLatin1Char('\n'));
}

QVariant KVFindTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles keep the base class's behaviour.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // value() gives an empty title for a section without one.
    return m_headerTitles.value(section);
}
