#pragma once
#include <QString>
#include <optional>

// The time of "Time: samples": one value of a column every so many seconds.
// 0.5 s unless the user's option or a project says otherwise.
inline constexpr double kDefaultSecondsPerSample = 0.5;

// The interval as the settings store and a project keep it: the shortest
// decimal text that reads back the same, with ".".
QString SampleIntervalText(double seconds);

// The interval a text names: a finite number of seconds above 0 and at most
// a year, with "." or "," as its mark and spaces around allowed; nullopt
// for any other text.
std::optional<double> SampleIntervalFromText(const QString& text);

// The whole seconds of a time label ("T= 3 s.") at `seconds`: as the
// program always counted them at 0.5 s a sample (point div 2, spline
// point div 100), and rounded down at any other interval.
long long WholeSecondsAt(long long point, bool splinePoint, double secondsPerSample);
