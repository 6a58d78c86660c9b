#pragma once
#include <QLabel>

// The large type of the captions that name a chart's axes or columns and
// of the five-graphs time label: 19 pixels high.
inline void UseCaptionFont(QLabel* label)
{
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
}
