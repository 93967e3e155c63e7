/*
 * Adapts the core payout list to Qt's table model interface. Row count, cell text, alignment and
 * the column 0 check box are read from the referenced MoneyListModel at each call, and a tick made
 * in the view is written back into it. The owner calls Reload after the list is refilled or
 * re-sorted, and ChecksChanged after ticks change elsewhere, so that attached views read again.
 */
#include "ui/MoneyTableModel.h"

#include "ui/toolkit/QtText.h"

namespace brenvik::ui {

MoneyTableModel::MoneyTableModel(MoneyListModel& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

int MoneyTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so any valid parent gets zero.
    return parent.isValid() ? 0 : list_.RowCount();
}

int MoneyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : MoneyListModel::ColumnCount;
}

QVariant MoneyTableModel::data(const QModelIndex& index, int role) const {
    // A row at or beyond the core list's current count gets an empty value instead of reaching the
    // list.
    if (!index.isValid() || index.row() >= list_.RowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return toQ(list_.Text(index.row(), index.column()));
        case Qt::TextAlignmentRole: {
            const auto a = MoneyListModel::Columns()[static_cast<std::size_t>(index.column())];
            const Qt::Alignment h = a.alignment == ColumnAlignment::Right    ? Qt::AlignRight
                                    : a.alignment == ColumnAlignment::Center ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft;
            // The core alignment is mapped to a horizontal Qt flag, with anything that is not
            // Right or Center falling back to left. It is always combined with vertical centring,
            // so Right gives AlignRight | AlignVCenter.
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        case Qt::CheckStateRole:
            if (index.column() != 0) return {};
            // Only column 0 carries a check box; every other column returns no check state.
            return list_.Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
    }
}

QVariant MoneyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= MoneyListModel::ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(
            MoneyListModel::Columns()[static_cast<std::size_t>(section)].title);
    return {};
}

Qt::ItemFlags MoneyTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool MoneyTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) return false;
    // Any value other than Qt::Checked, PartiallyChecked included, stores an untick.
    list_.SetChecked(index.row(), value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit CheckChanged();
    return true;
}

void MoneyTableModel::Reload() {
    // The begin/end pair has nothing between it, because the data already lives in the core list.
    // The reset only makes views drop their indexes and ask again.
    beginResetModel();
    endResetModel();
}

void MoneyTableModel::ChecksChanged() {
    // With no rows, index(0, 0) would be invalid, so nothing is signalled. Otherwise column 0 is
    // signalled from the first row to the last: 5 rows give (0,0) to (4,0).
    if (list_.RowCount() == 0) return;
    emit dataChanged(index(0, 0), index(list_.RowCount() - 1, 0), {Qt::CheckStateRole});
}

}  // namespace brenvik::ui
