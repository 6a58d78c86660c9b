#include "SeriesFile.h"
#include "ExtendedText.h"
#include "InOrderBlocks.h"
#include "TextFileWriter.h"
#include <vector>

namespace {

// The values' texts are made on all cores a block at a time and written in
// order, so a long series never needs all its lines at once.
template <typename Values, typename ToText>
void writeSeries(const QString& path, const QString& name, const Values& values, ToText toText)
{
    constexpr std::size_t kBlock = 1 << 16;
    const auto size = static_cast<std::size_t>(values.size());
    TextFileWriter writer(path);
    writer.writeLine(name);
    std::vector<QString> texts;
    for (std::size_t from = 0; from < size; from += kBlock) {
        const std::size_t to = std::min(size, from + kBlock);
        texts.resize(to - from);
        std::size_t done = 0;
        ForEachInOrder(from, to, done, [&](std::size_t i) {
            texts[i - from] = toText(values[static_cast<typename Values::size_type>(i)]);
        });
        for (const QString& text : texts)
            writer.writeLine(text);
    }
    writer.commit();
}

}

void WriteSeriesFile(const QString& path, const QString& name, std::span<const long double> values,
                     QChar userSeparator)
{
    writeSeries(path, name, values, [&](long double v) { return ExtendedToText(v, userSeparator); });
}

void WriteSeriesFile(const QString& path, const QString& name, const QList<int>& heights)
{
    writeSeries(path, name, heights, [](int h) { return QString::number(h); });
}
