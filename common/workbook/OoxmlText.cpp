/*
 * Collects the UTF-8 text of the "t" elements outside phonetic guides and, when it is taken,
 * converts it and restores escaped characters. The caller forwards the parser's events and calls
 * take at the end of each item, which empties the buffer for the next.
 */
#include "OoxmlText.h"

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// "_x000D_" is a carriage return, "_x005F_" an underscore that would
// otherwise start an escape; anything else stays as written.
QString unescaped(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The escape spans seven characters: skipping six here and one in the loop passes it
        // whole. The result is not scanned again, so "_x005F_x000D_" gives the literal text
        // "_x000D_".
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (qsizetype k = i + 2; k < i + 6 && hex; ++k) {
                const int digit = hexDigit(text[k]);
                hex = digit >= 0;
                code = code * 16 + digit;
            }
            if (hex) {
                result.append(QChar(static_cast<char16_t>(code)));
                i += 6;
                continue;
            }
        }
        result.append(text[i]);
    }
    return result;
}

}

void OoxmlText::startElement(XmlName name)
{
    if (name.is(XmlSpace::Spreadsheet, "rPh"))
        ++phonetic_;
    else if (name.is(XmlSpace::Spreadsheet, "t") && phonetic_ == 0)
        inText_ = true;
}

void OoxmlText::endElement(XmlName name)
{
    if (name.is(XmlSpace::Spreadsheet, "rPh"))
        --phonetic_;
    else if (name.is(XmlSpace::Spreadsheet, "t"))
        inText_ = false;
}

QString OoxmlText::take()
{
    // Decoding waits for the whole text, since the parser may deliver one escape or one UTF-8
    // character in pieces.
    QString text = unescaped(QString::fromUtf8(utf8_.data(), static_cast<qsizetype>(utf8_.size())));
    utf8_.clear();
    return text;
}
