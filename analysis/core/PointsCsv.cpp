#include "PointsCsv.h"
#include "CoreShare.h"
#include "CsvNumber.h"
#include "DelimitedTextFile.h"
#include "DistinctTitles.h"
#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>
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
// stretch: room is made a row at a time, and the row is written through a
// pointer of the caller's, which the compiler keeps in a register.
class StretchText {
public:
    void clear() { end_ = 0; }
    QByteArrayView text() const { return QByteArrayView(bytes_.data(), static_cast<qsizetype>(end_)); }

    // Where a row of that many bytes at the most goes.
    char* row(std::size_t bytes)
    {
        if (bytes_.size() - end_ < bytes)
            bytes_.resize(std::max(2 * bytes_.size(), end_ + bytes));
        return bytes_.data() + end_;
    }
    // The row written up to `end`.
    void rowEnd(const char* end) { end_ = static_cast<std::size_t>(end - bytes_.data()); }

private:
    std::vector<char> bytes_ = std::vector<char>(std::size_t{1} << 16);
    std::size_t end_ = 0;
};

// The points of one stretch of rows of every series, and their text; a
// cache line of its own, as the cores format stretches side by side.
struct alignas(64) Stretch {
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
            char* out = text.row(rowBytes);
            for (std::size_t s = 0; s < held.size(); ++s) {
                if (s > 0)
                    *out++ = ',';
                if (r < held[s]) {
                    if (const std::optional<DateTimeAxis>& dates = series[static_cast<qsizetype>(s)].dates) {
                        const QByteArray time =
                            DateTimeIsoText(dates->clockAtZero + x[s][row], dates->timeOfDay).toUtf8();
                        // The time takes the room of a number and more: the
                        // rest of the row gets room of its own again.
                        text.rowEnd(out);
                        out = text.row(static_cast<std::size_t>(time.size()) + (held.size() - s) * kSeriesBytes + 2);
                        out = std::copy(time.begin(), time.end(), out);
                    } else {
                        out = AppendCsvNumber(out, x[s][row]);
                    }
                    *out++ = ',';
                    out = AppendCsvNumber(out, y[s][row]);
                } else {
                    *out++ = ',';
                }
            }
            *out++ = '\r';
            *out++ = '\n';
            text.rowEnd(out);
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
    // Rounds of stretches: a round's points are read here, in order, while
    // the rows of the round before are formatted on the cores at once, a few
    // stretches each; then those are written in order.
    cores = std::max(cores, 1);
    const int stretchesPerRound = 2 * cores;
    std::vector<Stretch> rounds[2];
    for (std::vector<Stretch>& round : rounds)
        round.assign(static_cast<std::size_t>(stretchesPerRound), Stretch(series.size(), stretchRows));
    int taken[2] = {0, 0};
    qsizetype first = 0;
    const auto readRound = [&](int r) {
        for (taken[r] = 0; taken[r] < stretchesPerRound && first < rows; ++taken[r], first += stretchRows)
            rounds[r][static_cast<std::size_t>(taken[r])].read(series, first, std::min(stretchRows, rows - first));
    };
    const auto formatRound = [&](int r) {
        const int workers = std::min(cores, taken[r]);
        OnCores(workers, [&](int worker) {
            for (int k = worker; k < taken[r]; k += workers)
                rounds[r][static_cast<std::size_t>(k)].format(series);
        });
    };
    readRound(0);
    for (int now = 0; taken[now] > 0; now ^= 1) {
        const int next = now ^ 1;
        if (cores == 1) {
            formatRound(now);
            readRound(next);
        } else {
            std::exception_ptr failure;
            std::thread formatting([&] {
                try {
                    formatRound(now);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            try {
                readRound(next);
            } catch (...) {
                formatting.join();
                throw;
            }
            formatting.join();
            if (failure)
                std::rethrow_exception(failure);
        }
        for (int k = 0; k < taken[now]; ++k)
            write(rounds[now][static_cast<std::size_t>(k)].text.text());
    }
}
