/*
 * Presents a commissioning run as a flat table with six columns. setChecks resets all rows for a
 * new run. As the runner reports progress, updateCheck and setRunningRow signal changes only for
 * the cells they touch. setTranslate redraws every cell and header when the language changes. All
 * cell text comes from cellText. data then flattens and shortens that text for display, or escapes
 * it for the tooltip.
 */
#include "KVCommissionTableModel.h"

#include "link/HexCode.h"

#include <QBrush>
#include <QColor>

namespace {
// Cells show the start of long texts; the tooltip has all of it.
constexpr qsizetype cellLength = 120;

QString serialText(const QByteArray& bytes) {
    // An empty serial buffer gives an empty last line, which the trimmed join in cellText drops.
    return bytes.isEmpty() ? QString() : HexByteString::escapedHexString(bytes);
}
} // namespace

KVCommissionTableModel::KVCommissionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void KVCommissionTableModel::setTranslate(CommissionTexts::Translate translate) {
    m_translate = std::move(translate);
    // With no rows, index(0, 0) and the end index would be invalid, so only the header change is
    // signalled.
    if (!m_checks.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void KVCommissionTableModel::setChecks(const QList<CommissionCheck>& checks) {
    beginResetModel();
    m_checks = checks;
    // A new run has no running row, and an old index could lie beyond the new row count.
    m_runningRow = -1;
    endResetModel();
}

void KVCommissionTableModel::updateCheck(int row, const CommissionCheck& check) {
    if (row < 0 || row >= m_checks.size())
        return;
    m_checks[row] = check;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void KVCommissionTableModel::setRunningRow(int row) {
    // Both the old and the new running row need their Result cell redrawn: the old row loses its
    // running text and the new row gains it. Rows out of range, such as -1, are skipped.
    const int old = std::exchange(m_runningRow, row);
    if (old >= 0 && old < m_checks.size())
        emit dataChanged(index(old, ResultColumn), index(old, ResultColumn));
    if (row >= 0 && row < m_checks.size())
        emit dataChanged(index(row, ResultColumn), index(row, ResultColumn));
}

int KVCommissionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_checks.size());
}

int KVCommissionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DurationColumn + 1;
}

QString KVCommissionTableModel::cellText(const CommissionCheck& check, int row, int column) const {
    switch (column) {
    case CheckColumn:
        return CommissionTexts::title(check, m_translate);
    case ResultColumn:
        // An unfinished check shows the running text only on the running row; other pending rows
        // stay blank.
        if (!check.isFinished())
            return row == m_runningRow ? CommissionTexts::text(m_translate, CommissionTexts::running) : QString();
        return CommissionTexts::resultName(check.result, m_translate);
    case DetailsColumn:
        return CommissionTexts::notesText(check, m_translate);
    case CommandsColumn:
        // The serial bytes go on the last line, after the text commands. trimmed removes the
        // trailing newline left when there are no serial bytes. Example: commands {"A", "B"} with
        // empty serial give "A\nB\n", trimmed to "A\nB".
        return (check.commands + QStringList{serialText(check.serialSent)}).join(u'\n').trimmed();
    case RepliesColumn:
        return (check.replies + QStringList{serialText(check.serialReceived)}).join(u'\n').trimmed();
    case DurationColumn:
        return check.isFinished() ? CommissionTexts::durationText(check.durationMs) : QString();
    }
    return QString();
}

QVariant KVCommissionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_checks.size())
        return {};
    const CommissionCheck& check = m_checks.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        // One line per cell: a row stays one line high however much a gateway says.
        QString text = cellText(check, index.row(), index.column());
        // Every line break becomes a middle-dot separator, so a multi-line cell stays one line.
        text.replace(u'\n', QStringLiteral("  ·  "));
        // Example: a flattened text of 130 characters shows its first 120 followed by an ellipsis.
        return text.size() > cellLength ? text.left(cellLength) + QStringLiteral("…") : text;
    }
    case Qt::ToolTipRole: {
        // A tooltip that starts with a tag would be drawn as rich text; a gateway's reply is shown as the
        // characters it sent, so the text goes in already escaped.
        const QString text = cellText(check, index.row(), index.column());
        if (text.isEmpty())
            return {};
        // Only the first 4096 characters go into the tooltip. pre-wrap keeps the line breaks and
        // spacing of the raw text.
        return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.left(4096).toHtmlEscaped());
    }
    case Qt::ForegroundRole:
        if (index.column() != ResultColumn)
            return {};
        // Only the Result column is coloured. Passed and Failed each have their own fixed colour.
        // Skipped, NotVerifiable and NotRun share a third. Pending keeps the view's default
        // colour.
        switch (check.result) {
        case CheckResult::Passed:
            return QBrush(QColor(0x1a, 0x7f, 0x37));
        case CheckResult::Failed:
            return QBrush(QColor(0xc6, 0x28, 0x28));
        case CheckResult::Skipped:
        case CheckResult::NotVerifiable:
        case CheckResult::NotRun:
            return QBrush(QColor(0x8a, 0x6d, 0x00));
        case CheckResult::Pending:
            return {};
        }
        return {};
    default:
        return {};
    }
}

QVariant KVCommissionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // The titles follow the order of the Column enum, and the range check below keeps section
    // within this array.
    static const char* const titles[] = {CommissionTexts::check,   CommissionTexts::result,
                                         CommissionTexts::details, CommissionTexts::commands,
                                         CommissionTexts::replies, CommissionTexts::duration};
    if (section < 0 || section > DurationColumn)
        return {};
    return CommissionTexts::text(m_translate, titles[section]);
}
