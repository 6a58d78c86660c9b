#include "ColumnChooserBox.h"
#include "MessageText.h"
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int kWholeNameRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;
// A tooltip wraps a long name over lines: a few screens of it are as much
// as anyone reads there.
constexpr qsizetype kTooltipLongest = 4096;
}  // namespace

ColumnChooserBox::ColumnChooserBox(const QString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    setEditable(true);
    // A closed box shows the start of a long name, where names differ most,
    // whenever the box sets its text itself: a new item chosen, or the
    // items' tooltips given (which sets the text again).
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            setItemData(row, itemText(row), Qt::ToolTipRole);
        showNameStart();
    });
    connect(this, &QComboBox::currentTextChanged, this, &ColumnChooserBox::showChosenTooltip);
    connect(this, &QComboBox::currentIndexChanged, this, &ColumnChooserBox::showChosenTooltip);
    connect(this, &QComboBox::currentIndexChanged, this, &ColumnChooserBox::showNameStart);
}

void ColumnChooserBox::showNameStart()
{
    if (lineEdit())
        lineEdit()->setCursorPosition(0);
}

void ColumnChooserBox::addColumnNames(const QStringList& names)
{
    QStringList shown;
    shown.reserve(names.size());
    for (const QString& name : names)
        shown << ShownPrefix(name);
    const int first = count();
    addItems(shown);
    for (int k = 0; k < names.size(); ++k) {
        setItemData(first + k, names[k], kWholeNameRole);
        setItemData(first + k, ShownPrefix(names[k], kTooltipLongest), Qt::ToolTipRole);
    }
    showChosenTooltip();
    showNameStart();
}

void ColumnChooserBox::addColumnNames(const QStringList& names, const QList<int>& columns)
{
    const int first = count();
    QStringList chosen;
    chosen.reserve(columns.size());
    for (const int column : columns)
        chosen << names.value(column);
    addColumnNames(chosen);
    for (int k = 0; k < columns.size(); ++k)
        setItemData(first + k, columns[k], kColumnRole);
}

int ColumnChooserBox::columnAt(int item) const
{
    const QVariant column = itemData(item, kColumnRole);
    return column.isValid() ? column.toInt() : -1;
}

int ColumnChooserBox::itemOfColumn(int column) const
{
    return column < 0 ? -1 : findData(column, kColumnRole);
}

QString ColumnChooserBox::chosenName() const
{
    const int index = currentIndex();
    if (index < 0 || itemText(index) != currentText())
        return currentText();
    const QVariant whole = itemData(index, kWholeNameRole);
    return whole.isValid() ? whole.toString() : currentText();
}

void ColumnChooserBox::showChosenTooltip()
{
    const int index = currentIndex();
    setToolTip(index >= 0 && itemText(index) == currentText() ? itemData(index, Qt::ToolTipRole).toString()
                                                              : ShownPrefix(currentText(), kTooltipLongest));
}

void ColumnChooserBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    QLineEdit* edit = lineEdit();
    if (!edit || event->reason() == Qt::MouseFocusReason)
        return;
    const int length = static_cast<int>(edit->text().size());
    if (edit->hasSelectedText() && edit->selectedText().size() == length)
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

int ColumnChooserBox::listWidthNeeded() const
{
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row)));
    // The item's own margins, the list's frame and a vertical scroll bar.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 16;
    const int frame = 2 * view()->frameWidth();
    return widest + margins + frame + view()->verticalScrollBar()->sizeHint().width();
}

void ColumnChooserBox::showPopup()
{
    const QRect screen = this->screen()->availableGeometry();
    view()->setMinimumWidth(std::max(width(), listWidthNeeded()));
    QComboBox::showPopup();
    // The list with its frame stays on the screen: no wider than it, and
    // moved left when there is no room right of the chooser.
    QWidget* popup = view()->window();
    QRect list = popup->geometry();
    if (list.width() > screen.width()) {
        view()->setMinimumWidth(view()->minimumWidth() - (list.width() - screen.width()));
        if (popup->layout())
            popup->layout()->activate();
        list.setWidth(screen.width());
    }
    if (list.right() > screen.right())
        list.moveRight(screen.right());
    list.moveLeft(std::max(list.left(), screen.left()));
    popup->setGeometry(list);
}
