/*
 * Presents a list of IrSignal values as a six-column table for Qt views, one row per signal.
 * setSignals replaces the whole list inside a model reset, and signalAt is the bounds-checked
 * lookup that data() and the name filter proxy share. Every visible wording goes through
 * translated(), so setTranslation re-announces the headers and all cells, making attached views
 * fetch the texts again in the new language. Signals that are not usable get red text, a tooltip
 * and a Problem cell giving their line and reason.
 */
#include "KVIrSignalTableModel.h"

#include <QColor>
#include <QLocale>

KVIrSignalTableModel::KVIrSignalTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Taking the list by value lets a caller move it in; the reset tells views and proxies that every
// row and index is gone, so nothing may hold row numbers across this call.
void KVIrSignalTableModel::setSignals(QList<IrSignal> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

// Any row outside 0 to size minus 1, including the -1 of an invalid index, gives nullptr instead
// of touching the list.
const IrSignal* KVIrSignalTableModel::signalAt(int row) const {
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

void KVIrSignalTableModel::setTranslation(Translate translate) {
    m_translate = std::move(translate);
    // Headers are refreshed even with no rows; the cell refresh is skipped on an empty list, where
    // index(0, 0) and index(-1, …) would not form a valid range.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_entries.size()) - 1, ColumnCount - 1));
}

QString KVIrSignalTableModel::translated(const QString& text) const {
    if (!m_translate)
        return text;
    const QString t = m_translate(text);
    // A dictionary without the text shows it in English rather than nothing.
    return t.isEmpty() ? text : t;
}

int KVIrSignalTableModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows, which keeps this a flat table; a valid parent gets zero so
    // tree-walking views stop there.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int KVIrSignalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString KVIrSignalTableModel::describe(const IrSignal& s) const {
    // Upper-case hex with a 0x prefix: address 4 gives 0x4, and 255 gives 0xFF.
    const auto hex = [](quint64 v) { return QStringLiteral("0x") + QString::number(v, 16).toUpper(); };
    switch (s.kind) {
    case IrSignal::Kind::Raw:
        // A raw signal that also names a protocol shows it in brackets after the translated word.
        return s.protocol.isEmpty() ? translated(QStringLiteral("raw"))
                                    : QStringLiteral("%1 (%2)").arg(translated(QStringLiteral("raw")), s.protocol);
    case IrSignal::Kind::Parsed:
    case IrSignal::Kind::Encoded:
        // Parsed and encoded signals look the same; without an address only the protocol name is
        // shown.
        return s.hasAddress ? QStringLiteral("%1 %2 %3").arg(s.protocol, hex(s.address), hex(s.command)) : s.protocol;
    case IrSignal::Kind::Pronto:
        return QStringLiteral("Pronto");
    case IrSignal::Kind::Sendir:
        return QStringLiteral("Global Caché");
    }
    // Reached only for a kind value outside the listed cases.
    return {};
}

QString KVIrSignalTableModel::problemText(const IrSignal& s) const {
    if (s.usable())
        return {};
    return translated(QStringLiteral("line %1: %2"))
        .arg(s.problemLine)
        .arg(s.problem.text(translated(s.problem.wording)));
}

QVariant KVIrSignalTableModel::data(const QModelIndex& index, int role) const {
    const IrSignal* s = index.isValid() ? signalAt(index.row()) : nullptr;
    if (!s)
        return {};
    // Roles are tried in order before the display role: a tooltip only for unusable signals, right
    // alignment for the three numeric columns, red text for unusable rows; every other non-display
    // role gets an empty value.
    if (role == Qt::ToolTipRole && !s->usable())
        return problemText(*s);
    if (role == Qt::TextAlignmentRole &&
        (index.column() == CarrierColumn || index.column() == LengthColumn || index.column() == PairsColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && !s->usable())
        return QColor(0xc6, 0x28, 0x28);
    if (role != Qt::DisplayRole)
        return {};
    // A default-built QLocale follows the application's default locale, so decimal separators
    // match it.
    const QLocale locale;
    switch (index.column()) {
    case NameColumn:
        return s->name;
    case SignalColumn:
        return describe(*s);
    case CarrierColumn:
        // The carrier is in hertz: 38000 shows as 38.0 kHz with one decimal; zero or less leaves
        // the cell empty.
        return s->carrier > 0 ? translated(QStringLiteral("%1 kHz")).arg(locale.toString(s->carrier / 1000.0, 'f', 1))
                              : QString();
    case LengthColumn:
        return s->durations.isEmpty() ? QString()
                                      : translated(QStringLiteral("%1 ms"))
                                            .arg(locale.toString(double(s->lengthMicroseconds()) / 1000.0, 'f', 1));
    case PairsColumn:
        return s->durations.isEmpty() ? QString() : QString::number(s->pairs());
    case ProblemColumn:
        return problemText(*s);
    default:
        return {};
    }
}

QVariant KVIrSignalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and every role other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order of the titles must match the Column enum, since a section number indexes them
    // directly.
    static const char* const titles[ColumnCount] = {"Name", "Signal", "Carrier", "Length", "Pairs", "Problem"};
    return section >= 0 && section < ColumnCount ? translated(QString::fromLatin1(titles[section])) : QVariant();
}
