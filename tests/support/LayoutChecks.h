#pragma once
// Positions as a user judges them: a control is wholly inside the window's
// page, and no two controls cover one another. Pixel numbers are the
// layout's business.
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

// The widget's rectangle in the page's coordinates.
inline QRect RectIn(const QWidget* page, const QWidget* widget)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// Every shown widget lies inside page and none overlaps another or one of
// neighbours (which may reach past the page's edge, as charts laid out by
// the window's rules do); what fails is named in the message, the empty
// text when all is well.
inline QString InsideAndApart(const QWidget* page, const QList<const QWidget*>& widgets,
                              const QList<const QWidget*>& neighbours = {})
{
    QList<const QWidget*> shown;
    for (const QWidget* widget : widgets) {
        if (widget->isVisibleTo(page))
            shown << widget;
    }
    for (const QWidget* widget : shown) {
        if (!page->rect().contains(RectIn(page, widget)))
            return widget->objectName() + " is not inside the page";
    }
    for (const QWidget* neighbour : neighbours) {
        if (neighbour->isVisibleTo(page))
            shown << neighbour;
    }
    for (qsizetype a = 0; a < shown.size(); ++a) {
        for (qsizetype b = a + 1; b < shown.size(); ++b) {
            if (RectIn(page, shown[a]).intersects(RectIn(page, shown[b])))
                return shown[a]->objectName() + " overlaps " + shown[b]->objectName();
        }
    }
    return QString();
}
