#include "SubstituteVariable.h"
#include "ExtendedText.h"
#include <algorithm>

namespace {

// Writes into a text sized beforehand.
struct TextWriter {
    QChar* first;
    QChar* out;
    const QString& magnitude;

    qsizetype count() const { return out - first; }
    QChar last() const { return out[-1]; }
    void dropLast() { --out; }
    void put(QChar c) { *out++ = c; }
    void putMagnitude() { out = std::copy(magnitude.cbegin(), magnitude.cend(), out); }
};

}

QString SubstituteVariable(const QString& prepared, long double x)
{
    const QString magnitude = ExtendedToPlainText(std::fabs(x), QLatin1Char(','));
    // Each character read adds at most one sign and the magnitude.
    QString text(prepared.size() * (magnitude.size() + 1), Qt::Uninitialized);
    TextWriter writer{text.data(), text.data(), magnitude};
    SubstituteVariableInto(prepared, x < 0, writer);
    text.truncate(writer.count());
    return text;
}
