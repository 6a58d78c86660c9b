/*
 * Works in place on the text with its sign set aside, and puts the sign back only on a nonzero
 * number, so "-0,0" gives "0".
 */
#include "MyMath.h"

void NormalizeNumber(TOtv& R)
{
    QString& text = R.Resh;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        return;
    }

    qsizetype zeros = 0;
    while (zeros < text.size() && text[zeros] == u'0')
        ++zeros;
    if (zeros == text.size()) {
        text = QStringLiteral("0");
    } else {
        text.remove(0, zeros);
        if (text.contains(u',')) {
            qsizetype end = text.size();
            // The "," stops this loop before it can run off the front: ",50" becomes ",5" and ",0"
            // becomes ",".
            while (text[end - 1] == u'0')
                --end;
            text.truncate(end);
        }
        if (text.endsWith(u','))
            text.chop(1);
        if (text.isEmpty())
            text = QStringLiteral("0");
        if (text.startsWith(u','))
            text.prepend(u'0');
    }
    if (negative && text != u"0")
        text.prepend(u'-');
}
