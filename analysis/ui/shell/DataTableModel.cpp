#include "DataTableModel.h"
#include "ColumnLetters.h"
#include "DataTable.h"
#include "MessageText.h"

DataTableModel::DataTableModel(const TDataTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

void DataTableModel::beginChange()
{
    if (changing_)
        return;
    changing_ = true;
    beginResetModel();
}

void DataTableModel::endChange()
{
    if (!changing_)
        return;
    changing_ = false;
    shownRows_ = table_.RowCount();
    shownColumns_ = table_.ColCount();
    endResetModel();
}

void DataTableModel::showGrowth(int rowsBefore)
{
    const int columns = table_.ColCount();
    if (columns > shownColumns_) {
        beginInsertColumns({}, shownColumns_, columns - 1);
        shownColumns_ = columns;
        endInsertColumns();
    }
    // Rows already shown that now hold other texts (a text file's first
    // line in the empty row 0, a cut line taken back and completed).
    if (rowsBefore < shownRows_)
        emit dataChanged(index(rowsBefore, 0), index(shownRows_ - 1, shownColumns_ - 1));
    const int rows = table_.RowCount();
    if (rows > shownRows_) {
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
}

int DataTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || changing_ ? 0 : shownRows_;
}

int DataTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || changing_ ? 0 : shownColumns_;
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A cell shows a bounded start of its text; its tool tip shows more.
    constexpr qsizetype kLongestTip = 4096;
    const QString text = table_.Cells(index.column(), index.row());
    return role == Qt::DisplayRole ? ShownPrefix(text) : ShownPrefix(text, kLongestTip);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // As a workbook shows its sheet: columns by letter, rows from 1, the
    // names' row first.
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(ColumnLetters(section));
    return section + 1;
}
