#include "ColumnChooserBox.h"
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

ColumnChooserBox::ColumnChooserBox(const QString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    setEditable(true);
    // A closed box shows the start of a long name, where names differ most,
    // whenever the box sets its text itself: a new item chosen, or the
    // items' tooltips given (which sets the text again).
    const auto showStart = [this] {
        if (lineEdit())
            lineEdit()->setCursorPosition(0);
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this, showStart](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            setItemData(row, itemText(row), Qt::ToolTipRole);
        showStart();
    });
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    connect(this, &QComboBox::currentIndexChanged, this, showStart);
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
