#include "MessageText.h"

QString MessageQuote(const QString& text)
{
    constexpr qsizetype kLongest = 100;
    if (text.size() <= kLongest)
        return text;
    return text.left(kLongest) + QChar(0x2026);
}
