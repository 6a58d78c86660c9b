#pragma once
#include "ImageList.h"
#include "ObjectName.h"
#include <QToolBar>

// The toolbar at the top of a tab: buttons with a 16 by 16 picture whose
// hint shows as tool tip and in the status line.
class TabToolBar : public QToolBar {
public:
    explicit TabToolBar(QWidget* parent);

    static constexpr int kHeight = 24;

    // A button, reachable as the action of that object name.
    QAction* addButton(ObjectName name, ImageIndex picture, const QString& hint);
};
