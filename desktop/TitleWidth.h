#pragma once
#include <QString>

class QFontMetrics;

// The width a window needs for the window manager to show its whole title:
// the title's text and the title bar's icon and buttons beside it.
int TitleWidth(const QFontMetrics& metrics, const QString& title);
