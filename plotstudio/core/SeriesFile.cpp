#include "SeriesFile.h"
#include "ExtendedText.h"
#include "InOrderBlocks.h"
#include "TextFileWriter.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace {

// The values' texts are made on all cores a block at a time, each in a slot
// of its own, and written in order, so a long series never needs all its
// lines at once. writeText(value, slot) writes the value's text in UTF-8,
// at most kSlot bytes, and returns its end.
constexpr std::size_t kSlot = kLongestExtendedText;

template <typename Values, typename WriteText>
void writeSeries(const QString& path, const QString& name, const Values& values, WriteText writeText)
{
    // 8 MB of texts a block: few enough blocks that starting the cores for
    // each costs little.
    constexpr std::size_t kBlock = 1 << 18;
    const auto size = static_cast<std::size_t>(values.size());
    TextFileWriter writer(path);
    writer.writeLine(name);
    std::vector<char> texts(std::min(size, kBlock) * kSlot);
    std::vector<std::uint8_t> lengths(std::min(size, kBlock));
    for (std::size_t from = 0; from < size; from += kBlock) {
        const std::size_t to = std::min(size, from + kBlock);
        std::size_t done = 0;
        ForEachInOrder(from, to, done, [&](std::size_t i) {
            char* const slot = texts.data() + (i - from) * kSlot;
            lengths[i - from] = static_cast<std::uint8_t>(
                writeText(values[static_cast<typename Values::size_type>(i)], slot) - slot);
        });
        for (std::size_t i = 0; i < to - from; ++i)
            writer.writeLine(QUtf8StringView(texts.data() + i * kSlot, lengths[i]));
    }
    writer.commit();
}

}

void WriteSeriesFile(const QString& path, const QString& name, std::span<const long double> values,
                     QChar userSeparator)
{
    writeSeries(path, name, values,
                [&](const long double& v, char* slot) { return WriteExtendedText(v, userSeparator, slot); });
}

void WriteSeriesFile(const QString& path, const QString& name, const QList<int>& heights)
{
    writeSeries(path, name, heights, [](int h, char* slot) { return std::to_chars(slot, slot + kSlot, h).ptr; });
}
