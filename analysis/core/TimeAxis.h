#pragma once
#include "DateTimeTicks.h"
#include "TArray.h"
#include <QString>
#include <optional>

// Where the samples of a series stand in time: one sample every 0.5 s (the
// time base of the program's time labels), or the values of a time column
// chosen by the user, sample i at the column's value i. Positions between
// samples (a spline's points) lie on the straight line between them.
class TimeAxis {
public:
    static constexpr double kSecondsPerSample = 0.5;

    // Samples every 0.5 s, or every `secondsPerSample`.
    TimeAxis() = default;
    explicit TimeAxis(double secondsPerSample) : perSample_(secondsPerSample) {}
    // The column's values; it holds at least as many values as the series
    // it times (see CheckTimeColumn). A date-time column's values are
    // seconds from its first row, and `dates` the clock they were written on.
    TimeAxis(QString columnName, TArray times, std::optional<DateTimeAxis> dates = std::nullopt);

    bool inSeconds() const noexcept { return times_.empty(); }
    // The time column's name; empty for seconds.
    const QString& columnName() const noexcept { return name_; }
    // The time column's values; empty for seconds.
    const TArray& times() const noexcept { return times_; }
    // The clock of a date-time column; nullopt for numbers and seconds.
    const std::optional<DateTimeAxis>& dates() const noexcept { return dates_; }

    // The time at sample position u (0 is the first sample).
    double at(double u) const;
    // How much time one sample step spans at u, for turning a derivative
    // per sample into one per unit of time: the step of the piece u lies in,
    // or at a sample itself the mean of the steps either side.
    double stepAt(double u) const;

private:
    double perSample_ = kSecondsPerSample;
    QString name_;
    TArray times_;
    std::optional<DateTimeAxis> dates_;
};

// What is wrong with a time column for a series of `seriesLength` values.
struct TimeColumnFault {
    enum Kind { None, Shorter, NotIncreasing } kind = None;
    // Shorter: the values the column holds. NotIncreasing: the row of the
    // first value not above the one before it, as a spreadsheet numbers
    // rows (the names' row is 1).
    int where = 0;
};

// The column must hold a value for every sample and increase strictly over
// them; values past the series' end are not looked at.
TimeColumnFault CheckTimeColumn(const TArray& times, int seriesLength);
