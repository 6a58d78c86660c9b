#pragma once
#include "CoreShare.h"
#include "DateTimeTicks.h"
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One series of a file of drawn points: two columns, its x and its y.
struct PointsSeries {
    QString title;
    qsizetype count = 0;
    // Hands over points [from, from + n) in the order drawn, their x into
    // x[0 .. n) and their y into y[0 .. n).
    std::function<void(qsizetype from, qsizetype n, double* x, double* y)> read;
    // The clock of a series timed by a date-time column: its x is written
    // as ISO 8601 text.
    std::optional<DateTimeAxis> dates = std::nullopt;
};

// The rows of points one stretch of a file holds.
inline constexpr qsizetype kPointsStretchRows = 4096;

// The series as CSV: a header row naming each series by its title (its x
// column "title x", its y column "title y", repeats told apart), then the
// points as x,y column pairs (AppendCsvNumber), fields quoted as RFC 4180
// says, CR LF after every row; a shorter series leaves its cells empty
// below its end. The text goes to `write` as it is made, the header first,
// then stretches of `stretchRows` whole rows: a file of any length takes
// the memory of a few stretches. Their rows are formatted on `cores` cores
// at once (the points are read on the calling thread), the text the same.
void WritePointsCsv(const QList<PointsSeries>& series, const std::function<void(QByteArrayView)>& write,
                    int cores = ProcessCores().cores, qsizetype stretchRows = kPointsStretchRows);
