/*
 * Adds a fixed 120 pixels to the title's measured text width.
 */
#include "TitleWidth.h"
#include <QFontMetrics>

int TitleWidth(const QFontMetrics& metrics, const QString& title)
{
    constexpr int kTitleBarButtons = 120;
    return metrics.horizontalAdvance(title) + kTitleBarButtons;
}
