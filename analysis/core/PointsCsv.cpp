#include "PointsCsv.h"
#include "CoreShare.h"
#include "CsvNumber.h"
#include "DelimitedTextFile.h"
#include "DistinctTitles.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
QByteArray headerRow(const QList<PointsSeries>& series)
{
    QStringList titles;
    for (const PointsSeries& one : series)
        titles << one.title;
    QStringList header;
    for (const QString& title : DistinctTitles(titles))
        header << CsvField(title + QStringLiteral(" x")) << CsvField(title + QStringLiteral(" y"));
    return (header.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

// The text of one stretch of rows, made in a buffer kept from stretch to
// stretch. Room is made a row at a time (row()), so that numbers and marks
// go in unchecked.
class StretchText {
public:
    void clear() { end_ = 0; }
    QByteArrayView text() const { return QByteArrayView(bytes_.data(), static_cast<qsizetype>(end_)); }

    // Room for a row of that many bytes at the most.
    void row(std::size_t bytes) { room(bytes); }
    void number(double value)
    {
        end_ = static_cast<std::size_t>(AppendCsvNumber(bytes_.data() + end_, value) - bytes_.data());
    }
    void mark(char c) { bytes_[end_++] = c; }
    // Text beside the row's room, which it makes its own room for.
    void text(const QByteArray& text, std::size_t rowLeft)
    {
        room(static_cast<std::size_t>(text.size()) + rowLeft);
        std::memcpy(bytes_.data() + end_, text.constData(), static_cast<std::size_t>(text.size()));
        end_ += static_cast<std::size_t>(text.size());
    }

private:
    void room(std::size_t bytes)
    {
        if (bytes_.size() - end_ < bytes)
            bytes_.resize(std::max(2 * bytes_.size(), end_ + bytes));
    }

    std::vector<char> bytes_ = std::vector<char>(std::size_t{1} << 16);
    std::size_t end_ = 0;
};

// The points of one stretch of rows of every series, and their text.
struct Stretch {
    Stretch(qsizetype seriesCount, qsizetype rows)
        : x(static_cast<std::size_t>(seriesCount), std::vector<double>(static_cast<std::size_t>(rows))),
          y(x),
          held(static_cast<std::size_t>(seriesCount))
    {
    }

    void read(const QList<PointsSeries>& series, qsizetype from, qsizetype n)
    {
        rows = n;
        for (std::size_t s = 0; s < held.size(); ++s) {
            const PointsSeries& one = series[static_cast<qsizetype>(s)];
            held[s] = std::clamp<qsizetype>(one.count - from, 0, n);
            if (held[s] > 0)
                one.read(from, held[s], x[s].data(), y[s].data());
        }
    }

    void format(const QList<PointsSeries>& series)
    {
        // Each series's two numbers and their two commas, and the CR LF.
        constexpr std::size_t kSeriesBytes = 2 * kCsvNumberMaxBytes + 2;
        const std::size_t rowBytes = held.size() * kSeriesBytes + 2;
        text.clear();
        for (qsizetype r = 0; r < rows; ++r) {
            const auto row = static_cast<std::size_t>(r);
            text.row(rowBytes);
            for (std::size_t s = 0; s < held.size(); ++s) {
                if (s > 0)
                    text.mark(',');
                if (r < held[s]) {
                    const std::optional<DateTimeAxis>& dates = series[static_cast<qsizetype>(s)].dates;
                    if (dates)
                        text.text(DateTimeIsoText(dates->clockAtZero + x[s][row], dates->timeOfDay).toUtf8(),
                                  (held.size() - s) * kSeriesBytes + 2);
                    else
                        text.number(x[s][row]);
                    text.mark(',');
                    text.number(y[s][row]);
                } else {
                    text.mark(',');
                }
            }
            text.mark('\r');
            text.mark('\n');
        }
    }

    std::vector<std::vector<double>> x;
    std::vector<std::vector<double>> y;
    // The points of each series in the stretch: fewer than its rows below
    // a shorter series's end.
    std::vector<qsizetype> held;
    qsizetype rows = 0;
    StretchText text;
};
}

void WritePointsCsv(const QList<PointsSeries>& series, const std::function<void(QByteArrayView)>& write, int cores,
                    qsizetype stretchRows)
{
    write(headerRow(series));
    qsizetype rows = 0;
    for (const PointsSeries& one : series)
        rows = std::max(rows, one.count);
    // A round of stretches: their points are read here, in order, then
    // their rows are formatted on the cores at once, a few stretches each,
    // and written in order.
    const int stretchesPerRound = 2 * std::max(cores, 1);
    std::vector<Stretch> round(static_cast<std::size_t>(stretchesPerRound), Stretch(series.size(), stretchRows));
    for (qsizetype first = 0; first < rows;) {
        int taken = 0;
        for (; taken < stretchesPerRound && first < rows; ++taken, first += stretchRows)
            round[static_cast<std::size_t>(taken)].read(series, first, std::min(stretchRows, rows - first));
        const int workers = std::min(std::max(cores, 1), taken);
        OnCores(workers, [&](int worker) {
            for (int k = worker; k < taken; k += workers)
                round[static_cast<std::size_t>(k)].format(series);
        });
        for (int k = 0; k < taken; ++k)
            write(round[static_cast<std::size_t>(k)].text.text());
    }
}
