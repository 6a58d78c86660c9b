#include "SeriesFile.h"
#include "ExtendedText.h"
#include "InOrderBlocks.h"
#include "TextFileWriter.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Each value's text, in UTF-8, goes to a slot of its own of at most this
// many bytes.
constexpr std::size_t kSlot = kLongestExtendedText;
// 8 MB of texts a block: few enough blocks that starting the cores for each
// costs little.
constexpr std::size_t kBlock = 1 << 18;

}

// The values' texts are made on all cores a block at a time and written in
// order, so a long series never needs all its lines at once.
// writeText(value, slot) writes a value's text into its slot and returns
// its end.
class SeriesFileWriter::Lines {
public:
    explicit Lines(const QString& path) : writer(path) {}

    template <typename Values, typename WriteText>
    void write(const Values& values, WriteText writeText)
    {
        const auto size = static_cast<std::size_t>(values.size());
        const std::size_t room = std::min(size, kBlock);
        if (texts_.size() < room * kSlot) {
            texts_.resize(room * kSlot);
            lengths_.resize(room);
        }
        for (std::size_t from = 0; from < size; from += kBlock) {
            const std::size_t to = std::min(size, from + kBlock);
            std::size_t done = 0;
            ForEachInOrder(from, to, done, [&](std::size_t i) {
                char* const slot = texts_.data() + (i - from) * kSlot;
                lengths_[i - from] = static_cast<std::uint8_t>(
                    writeText(values[static_cast<typename Values::size_type>(i)], slot) - slot);
            });
            for (std::size_t i = 0; i < to - from; ++i)
                writer.writeLine(QUtf8StringView(texts_.data() + i * kSlot, lengths_[i]));
        }
    }

    TextFileWriter writer;

private:
    std::vector<char> texts_;
    std::vector<std::uint8_t> lengths_;
};

SeriesFileWriter::SeriesFileWriter(const QString& path, const QString& name) : lines_(std::make_unique<Lines>(path))
{
    lines_->writer.writeLine(name);
}

SeriesFileWriter::~SeriesFileWriter() = default;

void SeriesFileWriter::writeValues(std::span<const long double> values, QChar userSeparator)
{
    lines_->write(values, [&](const long double& v, char* slot) { return WriteExtendedText(v, userSeparator, slot); });
}

void SeriesFileWriter::writeHeights(const QList<int>& heights)
{
    lines_->write(heights, [](int h, char* slot) { return std::to_chars(slot, slot + kSlot, h).ptr; });
}

void SeriesFileWriter::commit()
{
    lines_->writer.commit();
}

void WriteSeriesFile(const QString& path, const QString& name, std::span<const long double> values, QChar userSeparator)
{
    SeriesFileWriter file(path, name);
    file.writeValues(values, userSeparator);
    file.commit();
}

void WriteSeriesFile(const QString& path, const QString& name, const QList<int>& heights)
{
    SeriesFileWriter file(path, name);
    file.writeHeights(heights);
    file.commit();
}
