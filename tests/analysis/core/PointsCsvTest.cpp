// The file of drawn points, written stretch by stretch, is the file that
// the whole series give when written in one piece, and no stretch holds
// more than its rows.
#include "DateTimeTicks.h"
#include "DelimitedTextFile.h"
#include "DistinctTitles.h"
#include "PointsCsv.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {
// One curve held whole. x and y must be equally long: rows are counted from x alone, and y is read
// at the same index. With dates set, x is written as a date-time text, otherwise as a number.
struct Series {
    QString title;
    std::vector<double> x;
    std::vector<double> y;
    std::optional<DateTimeAxis> dates = std::nullopt;
};

// The file as a render wrote it when it built the whole text at once.
QByteArray wholeFile(const std::vector<Series>& series)
{
    QStringList titles;
    std::size_t rows = 0;
    for (const Series& one : series) {
        titles << one.title;
        rows = std::max(rows, one.x.size());
    }
    // Titles are made distinct over all series together before the fields are built. With no
    // series the header is empty and the file is one line break.
    QStringList header;
    for (const QString& title : DistinctTitles(titles))
        header << CsvField(title + " x") << CsvField(title + " y");
    QString text = header.join(',') + "\r\n";
    for (std::size_t r = 0; r < rows; ++r) {
        QStringList row;
        for (const Series& one : series) {
            // A series that has run out still gives two empty fields, so the series after it keep
            // their columns. x is a lambda so that one.x[r] is read only where has is true.
            const bool has = r < one.x.size();
            const auto x = [&] {
                return one.dates ? DateTimeIsoText(one.dates->clockAtZero + one.x[r], one.dates->timeOfDay)
                                 : QString::number(one.x[r], 'g', 17);
            };
            row << (has ? x() : QString()) << (has ? QString::number(one.y[r], 'g', 17) : QString());
        }
        text += row.join(',') + "\r\n";
    }
    return text.toUtf8();
}

// x moves by step from 0; y for k = 0, 1, 2 is about 0.083, exactly 0 and about -0.05, so both
// signs and zero are written.
Series made(const QString& title, std::size_t count, double step)
{
    Series one{title, {}, {}};
    for (std::size_t k = 0; k < count; ++k) {
        one.x.push_back(static_cast<double>(k) * step);
        one.y.push_back(1.0 / (static_cast<double>(k) + 3) - 0.25);
    }
    return one;
}
}

TEST(PointsCsv, StretchesMakeTheWholeFile)
{
    // The cases fall around this size: 4 rows fill one stretch, 5 leave one row over, 9 make two
    // full stretches and one row.
    static constexpr qsizetype kStretch = 4;
    Series stamped = made("Stamped", 6, 0.25);
    stamped.dates = DateTimeAxis{1709280000, false};
    const struct {
        const char* name;
        std::vector<Series> series;
    } cases[] = {
        {"one point", {made("T", 1, 0.5)}},
        {"one stretch exactly", {made("T", 4, 0.5)}},
        {"ends one row into a stretch", {made("T", 5, 0.5)}},
        {"shorter series end before, at and after a stretch's end",
         {made("T", 3, 0.1), made("T", 9, 1e-7), made("say \"hi\", then", 8, 1e20), made("p", 4, -3)}},
        {"a series with no points", {made("a", 0, 1), made("b", 2, 1)}},
        {"a date-time series", {stamped, made("T", 7, 1)}},
        {"no series", {}},
    };
    for (const auto& c : cases) {
        QList<PointsSeries> series;
        for (const Series& one : c.series) {
            // The callback holds a reference to one, which lives in cases and so outlasts the
            // writer's calls.
            series.append({one.title, static_cast<qsizetype>(one.x.size()),
                           [&one](qsizetype from, qsizetype n, double* x, double* y) {
                               EXPECT_LE(n, kStretch);
                               std::copy_n(one.x.begin() + from, n, x);
                               std::copy_n(one.y.begin() + from, n, y);
                           },
                           one.dates});
        }
        // On one core, and on three taking turns over the stretches.
        for (const int cores : {1, 3}) {
            QByteArray written;
            int stretches = 0;
            WritePointsCsv(
                series,
                [&](QByteArrayView stretch) {
                    // A piece must end on a whole row. The postfix increment compares the first
                    // piece with 1, while stretches is still 0, and later ones with kStretch.
                    EXPECT_TRUE(stretch.endsWith("\r\n")) << c.name;
                    // The header, then stretches of at most kStretch rows.
                    EXPECT_LE(stretch.count("\r\n"), stretches++ == 0 ? 1 : kStretch) << c.name;
                    written += stretch;
                },
                cores, kStretch);
            // Pieces are appended in the order they arrive, so with 3 cores a stretch handed over
            // out of turn would show here.
            EXPECT_EQ(written.toStdString(), wholeFile(c.series).toStdString()) << c.name << ", cores " << cores;
        }
    }
}
