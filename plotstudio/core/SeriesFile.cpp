#include "SeriesFile.h"
#include "ExtendedText.h"
#include "TextFile.h"
#include <QStringList>

namespace {

template <typename Values, typename ToText>
void writeSeries(const QString& path, const QString& name, const Values& values, ToText toText)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(values.size()) + 1);
    lines.append(name);
    for (const auto& value : values)
        lines.append(toText(value));
    WriteTextFile(path, lines);
}

}

void WriteSeriesFile(const QString& path, const QString& name, const std::vector<long double>& values,
                     QChar userSeparator)
{
    writeSeries(path, name, values, [&](long double v) { return ExtendedToText(v, userSeparator); });
}

void WriteSeriesFile(const QString& path, const QString& name, const QList<int>& heights)
{
    writeSeries(path, name, heights, [](int h) { return QString::number(h); });
}
