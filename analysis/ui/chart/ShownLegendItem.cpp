/*
 * Measures and draws a legend line under a shortened series name, both through the same swap, so
 * the room reserved matches the text drawn.
 */
#include "ShownLegendItem.h"
#include "MessageText.h"
#include <QScopeGuard>

ShownLegendItem::ShownLegendItem(QCPLegend* legend, QCPAbstractPlottable* series)
    : QCPPlottableLegendItem(legend, series)
{
}

template <class Step>
auto ShownLegendItem::withShownName(Step step) const
{
    const QString whole = mPlottable->name();
    mPlottable->setName(ShownPrefix(whole));
    // Gives the whole name back after the step's result is made, even if the step throws.
    const auto restore = qScopeGuard([&] { mPlottable->setName(whole); });
    return step();
}

void ShownLegendItem::draw(QCPPainter* painter)
{
    withShownName([&] { QCPPlottableLegendItem::draw(painter); });
}

QSize ShownLegendItem::minimumOuterSizeHint() const
{
    return withShownName([&] { return QCPPlottableLegendItem::minimumOuterSizeHint(); });
}
