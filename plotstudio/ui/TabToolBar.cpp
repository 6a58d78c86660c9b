#include "TabToolBar.h"
#include <QAction>

TabToolBar::TabToolBar(QWidget* parent) : QToolBar(parent)
{
    setIconSize(QSize(16, 16));
    setMovable(false);
    setFloatable(false);
    // As tall as a 16-pixel button needs and no taller: the rest of the tab
    // belongs to the drawing or the picture below.
    setFixedHeight(kHeight);
}

QAction* TabToolBar::addButton(ObjectName name, ImageIndex picture, const QString& hint)
{
    QAction* action = addAction(ImageListIcon(picture), hint);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}
