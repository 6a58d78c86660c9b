#pragma once
#include "AxesChoice.h"
#include "DataTable.h"
#include "EmptyCells.h"
#include "SampleInterval.h"
#include "SeriesValues.h"
#include "TArray.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The working data that the four views of the analysis program share: the
// series computed from the chosen column, their extremes, the Graph view's
// bookkeeping, the settings a project stores and a few flags. What only one
// view needs while it draws (its running point, where its drawing ends)
// stays in that view. One instance, owned by the main window, alive for
// the whole run. Everything starts at zero, empty or false except
// `fiveGraphsLeft`.
//
// Series are replaced, never appended to, by each computation, and keep
// their last contents until recomputed. A view draws a series only with the
// extreme computed together with it.
//
// Counters, lengths and chooser indexes are plain ints: a column may be far
// longer than 65,535 values and a spline far denser, so nothing here wraps
// around at 16 or 8 bits.
struct PresentValues;
struct SplineCoefficients;
struct SplineSampleExtremes;
class SplinePoints;

class AnalysisState {
public:
    // ---- Series -------------------------------------------------------

    // The numbers of the column extracted last, rows 1 downward
    // (rawSeries[i] is row i + 1); seriesLength values.
    TArray rawSeries;
    // Least-squares polynomial at x = 0 .. N-1, and its derivative per
    // sample step; N values each after mnk.
    TArray lsmSeries;
    TArray lsmDeriv;
    // After mnk: the polynomial's coefficients c0 .. cm in the Chebyshev
    // basis over the samples mapped onto -1 .. 1 (LeastSquaresCoefficients).
    // After spline: the spline's linear coefficients. Whichever smoothing
    // ran last owns it.
    TArray coefB;
    // The spline's constant, quadratic and cubic coefficients, N each.
    // Element i (1 .. N-1) is the piece between knots i-1 and i, expanded
    // about its right knot: S_i(u) = A + B*s + C*s^2 + D*s^3, s = u - i.
    TArray coefA;
    TArray coefC;
    TArray coefD;
    // Spline value and derivative at splineCount points, 50 per interval:
    // point p lies at u = (p + 1) / 50, so point 50*k - 1 is knot k. They
    // are made from the pieces when asked for, any stretch at a time
    // (SplinePoints.h), never all in memory; whatever draws or writes them
    // keeps them. Across breaks they are laid out over the whole series, a
    // break wherever an interval touches an empty cell.
    std::shared_ptr<const SplinePoints> splinePoints;
    // Copies of the smoothed series of the pseudo-phase view's X and Y
    // columns (of a spline, its points as splinePoints gives them).
    SeriesValues pseudoXSeries;
    SeriesValues pseudoYSeries;
    // The series of the five charts of the 5 Graphs view, top to bottom:
    // fiveSeries[0] is the top chart's series ("fiveSeries1"), ...,
    // fiveSeries[4] the bottom one's ("fiveSeries5").
    TArray fiveSeries[5];

    // ---- Lengths and counters -----------------------------------------

    // N: the number of values in rawSeries, set by every extraction.
    int seriesLength = 0;
    // M: the number of points of the last spline, 50 * (N - 1).
    int splineCount = 0;

    // ---- Extremes (each computed with its series) ----------------------

    double rawMax = 0;          // Maxa(rawSeries, N)
    double lsmMax = 0;          // Maxa(lsmSeries, N)
    double lsmDerivMax = 0;     // Maxa(lsmDeriv, N)
    double splineMax = 0;       // Maxa of the spline's M values
    double splineDerivMax = 0;  // Maxa of its M derivatives
    double pseudoXMax = 0;      // Maxa(pseudoXSeries)
    double pseudoYMax = 0;      // Maxa(pseudoYSeries)
    // Maxm and Mina of fiveSeries[c]: fiveMax[0] is "fiveMax1", and so on.
    double fiveMax[5] = {};
    double fiveMin[5] = {};

    // ---- Graph view bookkeeping ---------------------------------------

    // Completed graphs on the Graph chart, which is also the index (0..5) of
    // the chart series the next graph goes into; never above 6.
    int seriesIndex = 0;
    int lastColumn = 0;                  // column chooser's item index at the last construction
    int lastDegree = 0;                  // degree up-down's position at the last construction
    int lastSmoothing = 0;               // 1 = LSM, 2 = Spline, 3 = No, 4 = smoothing spline
    std::optional<double> lastStrength;  // the smoothing spline's manual strength
    bool lastDerivative = false;
    // One record of four lines per graph on the chart, oldest first, at
    // most six: column index; smoothing "1" = No, "2" = LSM, "3" = Spline,
    // "4" = smoothing spline;
    // "1"/"0" for Derivative; the degree label's text.
    QStringList graphHistory;
    // The time column of each graph on the chart, oldest first, in step
    // with graphHistory's records: the chooser's column index, or -1 for
    // time in samples (0.5 s each).
    QList<int> graphTimeColumns;

    // The strength of each graph on the chart, in step with graphHistory's
    // records: set for a smoothing spline of a manual strength, empty for
    // an automatic one and for every other smoothing.
    QList<std::optional<double>> graphStrengths;
    // The strength the last smoothing spline was made with.
    double smoothingStrength = 0;

    // ---- Phase and pseudo-phase settings, kept for projects -----------

    bool phaseBuilt = false;
    int phaseColumn = 0;
    int phaseSmoothing = 0;  // 1 = LSM, 2 = Spline, 3 = smoothing spline
    int phaseDegree = 0;
    std::optional<double> phaseStrength;  // a smoothing spline's manual strength
    bool pseudoBuilt = false;
    int pseudoXColumn = 0;
    int pseudoYColumn = 0;
    int pseudoSmoothing = 0;  // 1 = LSM, 2 = Spline, 3 = smoothing spline
    int pseudoDegree = 0;
    std::optional<double> pseudoStrength;

    // ---- Flags and further main-window state --------------------------

    // A data table has been loaded since the start; never cleared.
    bool dataLoaded = false;
    // The last extraction found no number in its column. Views clear it
    // before each extraction and end their construction when it is set.
    bool columnError = false;
    int fiveGraphsLeft = 204;
    // How the views place their series, from their next Construct on: the
    // options dialog's "Axes" choice, or a project's.
    AxesChoice axes = AxesChoice::Normalised;
    // While a file is followed, the graphs show only their last this many
    // seconds, as a scope does; 0 shows them whole.
    int followLastSeconds = 0;
    // The time of "Time: samples": the options dialog's "Seconds per
    // sample", or a project's.
    double secondsPerSample = kDefaultSecondsPerSample;
    // What an empty cell inside a column does to its series: the options
    // dialog's "Empty cells", or a project's.
    EmptyCells emptyCells = EmptyCells::EndColumn;
    QString projectFileName;

    // ---- Operations ---------------------------------------------------

    // Extracts column `combo` (from 0) of the table into rawSeries,
    // seriesLength and rawMax under the emptyCells rule and returns true.
    // Leaving breaks, the smoothings below fit over the values present, at
    // their own positions or times, and leave a break in their series (and
    // derivatives) wherever a value is missing. When the column holds no
    // number, empties rawSeries, sets seriesLength to 0 and columnError
    // (never clears it) and returns false; the caller shows "There is no
    // number in column!". A cell that does not convert, or a negative
    // column, fails with Failure and leaves the previous series whole.
    bool CM(const TDataTable& table, int combo, QChar decimalSeparator);

    // Least-squares polynomial of degree m (1..10) through (k, rawSeries[k]),
    // k = 0 .. N-1: fills coefB, lsmSeries, lsmDeriv, lsmMax, lsmDerivMax.
    // A floating-point division by zero, invalid operation or overflow fails
    // with Failure carrying its message and leaves all of them as they were
    // (for instance N = 1 with m = 1 is an invalid operation).
    // With `times` (a time column's values, rising over the first N), the
    // polynomial is fitted through (times[k], rawSeries[k]) and lsmDeriv is
    // per unit of that time.
    void mnk(int m, const TArray* times = nullptr);

    // Natural cubic spline through (k, rawSeries[k]), 50 points per
    // interval: fills coefA .. coefD, splinePoints, splineCount, splineMax,
    // splineDerivMax. Fails with Failure, leaving every one of them as it
    // was, for a single value (no spline exists), for two values (the system
    // has no unknown: invalid operation), on a floating-point failure, and
    // when the points are more than a view can count (SplinePointCount).
    // With `times`, the spline through
    // (times[k], rawSeries[k]), its points spread over each interval of
    // time and its derivatives per unit of that time.
    void spline(const TArray* times = nullptr);

    // The smoothing spline through (k, rawSeries[k]) at a manual strength
    // (SmoothingSpline.h), or at the one generalised cross-validation
    // chooses when there is none; its pieces and samples fill the natural
    // spline's outputs, as spline() does, and smoothingStrength the strength
    // it was made with. Fails as spline() does, leaving all of them as they
    // were, and for fewer than three values.
    // With `times`, over the time column's values, as spline() does.
    void smoothingSpline(std::optional<double> strength, const TArray* times = nullptr);

    // Copies rarray[0 .. n-1] into mas[0 .. n-1]. mas is not resized: it
    // must already hold n values. When mas or
    // rarray is shorter, fails with "List index out of bounds (%d)" before
    // copying anything.
    void graphspostr(TArray& mas, const TArray& rarray, int n);

private:
    // Keeps the pieces of a spline through n values (over `times` where
    // given) and the extremes of its points.
    void keepSplinePieces(SplineCoefficients&& pieces, const TArray* times, std::size_t n, int count);
    // The same for the pieces through the values present of a series with
    // breaks, sampled in the whole series' layout.
    void keepPiecesAcrossBreaks(SplineCoefficients&& pieces, const PresentValues& present, std::size_t n, int count);
    // What both keep of a spline sampled into count points.
    void keepPieces(SplineCoefficients&& pieces, int count, const SplineSampleExtremes& extremes);
};
