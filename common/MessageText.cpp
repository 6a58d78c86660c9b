#include "MessageText.h"

namespace {

// A control character as a C programmer writes it: a zero byte would cut
// the message where it is printed, a line break would split it.
QString escaped(QChar c)
{
    switch (c.unicode()) {
    case 0: return QStringLiteral("\\0");
    case '\t': return QStringLiteral("\\t");
    case '\n': return QStringLiteral("\\n");
    case '\r': return QStringLiteral("\\r");
    default: return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
}

}

QString MessageQuote(const QString& text)
{
    const QString shown = ShownPrefix(text, 100);
    QString quoted;
    quoted.reserve(shown.size());
    for (const QChar c : shown)
        quoted += c.category() == QChar::Other_Control ? escaped(c) : QString(c);
    return quoted;
}

QString ShownPrefix(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    return text.left(longest) + QChar(0x2026);
}
