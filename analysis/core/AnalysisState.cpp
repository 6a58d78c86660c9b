#include "AnalysisState.h"
#include "ColumnExtraction.h"
#include "Failure.h"
#include "FloatingPointCheck.h"
#include "LeastSquares.h"
#include "SeriesBreaks.h"
#include "SmoothingSpline.h"
#include "Spline.h"
#include "SplineOverTimes.h"
#include "SplinePoints.h"
#include "tvcalc.h"
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The smoothings read the first seriesLength values of rawSeries; a length
// set beyond the series (the count is a public member, which any caller may
// set) must not send them past its end.
std::size_t SmoothedLength(const AnalysisState& state)
{
    if (state.seriesLength < 0 || static_cast<std::size_t>(state.seriesLength) > state.rawSeries.size())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(state.rawSeries.size()));
    return static_cast<std::size_t>(state.seriesLength);
}

// The times a fit runs over, nullptr for the sample index; a time column
// shorter than the series fails before it is read past its end.
const double* TimesFor(const TArray* times, std::size_t n)
{
    if (!times)
        return nullptr;
    if (times->size() < n)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(times->size()));
    return times->data();
}

}  // namespace

bool AnalysisState::CM(const TDataTable& table, int combo, QChar decimalSeparator)
{
    std::optional<ColumnSeries> column = ::CM(table, combo, decimalSeparator, emptyCells);
    if (!column) {
        rawSeries.clear();
        seriesLength = 0;
        columnError = true;
        return false;
    }
    rawSeries = std::move(column->rawSeries);
    seriesLength = column->seriesLength;
    rawMax = column->rawMax;
    return true;
}

void AnalysisState::mnk(int m, const TArray* times)
{
    const std::size_t n = SmoothedLength(*this);
    const double* abscissa = TimesFor(times, n);
    TArray values;
    TArray derivs;
    TArray c;
    if (HasSeriesBreaks(rawSeries, n)) {
        // Fitted over the values present at their own times, and drawn at
        // them alone: a break stays a break in the curve and its slope.
        const PresentValues present = PresentValuesOf(rawSeries, n, abscissa);
        c = LeastSquaresCoefficientsOverTimes(present.values, present.at.data(), present.size(), m);
        PolynomialAtTimes(c, present.at.data(), present.size(), values, derivs);
        values = ScatteredAtPositions(values, present.positions, n);
        derivs = ScatteredAtPositions(derivs, present.positions, n);
    } else {
        c = LeastSquaresCoefficientsOverTimes(rawSeries, abscissa, n, m);
        PolynomialAtTimes(c, abscissa, n, values, derivs);
    }

    coefB = std::move(c);
    lsmSeries = std::move(values);
    lsmDeriv = std::move(derivs);
    lsmMax = PresentMaxa(lsmSeries, n);
    lsmDerivMax = PresentMaxa(lsmDeriv, n);
}

void AnalysisState::spline(const TArray* times)
{
    const std::size_t n = SmoothedLength(*this);
    const int count = SplinePointCount(n);  // fails before anything is allocated
    if (HasSeriesBreaks(rawSeries, n)) {
        const PresentValues present = PresentValuesOf(rawSeries, n, TimesFor(times, n));
        keepPiecesAcrossBreaks(SplineOverTimes(present.values, present.at, present.size()), present, n, count);
        return;
    }
    keepSplinePieces(TimesFor(times, n) ? SplineOverTimes(rawSeries, *times, n) : SetSystem3D(rawSeries, n), times, n,
                     count);
}

void AnalysisState::smoothingSpline(std::optional<double> strength, const TArray* times)
{
    const std::size_t n = SmoothedLength(*this);
    const int count = SplinePointCount(n);
    if (HasSeriesBreaks(rawSeries, n)) {
        const PresentValues present = PresentValuesOf(rawSeries, n, TimesFor(times, n));
        const std::size_t np = present.size();
        const SmoothingSplineFit fit =
            strength ? SmoothingSplineAt(present.at, present.values, np, SmoothingLambda(present.at, np, *strength))
                     : AutomaticSmoothingSpline(present.at, present.values, np);
        keepPiecesAcrossBreaks(SmoothingSplinePieces(fit, present.at, np), present, n, count);
        smoothingStrength = strength ? *strength : SmoothingStrength(present.at, np, fit.lambda);
        return;
    }
    // Over the time column's values where there is one, else over the
    // sample index: the pieces are then the natural spline's, drawn and
    // sampled alike.
    TArray samples;
    if (!TimesFor(times, n)) {
        samples.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            samples[k] = static_cast<double>(k);
    }
    const TArray& t = TimesFor(times, n) ? *times : samples;
    const SmoothingSplineFit fit = strength ? SmoothingSplineAt(t, rawSeries, n, SmoothingLambda(t, n, *strength))
                                            : AutomaticSmoothingSpline(t, rawSeries, n);
    keepSplinePieces(SmoothingSplinePieces(fit, t, n), times, n, count);
    smoothingStrength = strength ? *strength : SmoothingStrength(t, n, fit.lambda);
}

void AnalysisState::keepSplinePieces(SplineCoefficients&& pieces, const TArray* times, std::size_t n, int count)
{
    // The points' extremes in one pass over them, none kept: a failure
    // (an overflowing point) leaves the previous spline whole.
    auto points = TimesFor(times, n) ? std::make_shared<const SplinePoints>(pieces, *times, n)
                                     : std::make_shared<const SplinePoints>(pieces, n);
    const SplineSampleExtremes extremes = points->extremes();

    splinePoints = std::move(points);
    keepPieces(std::move(pieces), count, extremes);
}

void AnalysisState::keepPiecesAcrossBreaks(SplineCoefficients&& pieces, const PresentValues& present, std::size_t n,
                                           int count)
{
    auto points = std::make_shared<const SplinePoints>(pieces, present, n);
    const SplineSampleExtremes extremes = points->extremes();
    splinePoints = std::move(points);
    keepPieces(std::move(pieces), count, extremes);
}

void AnalysisState::keepPieces(SplineCoefficients&& pieces, int count, const SplineSampleExtremes& extremes)
{
    coefA = std::move(pieces.coefA);
    coefB = std::move(pieces.coefB);
    coefC = std::move(pieces.coefC);
    coefD = std::move(pieces.coefD);
    splineCount = count;
    splineMax = extremes.valueMax;
    splineDerivMax = extremes.derivMax;
}

void AnalysisState::graphspostr(TArray& mas, const TArray& rarray, int n)
{
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    const std::size_t available = std::min(mas.size(), rarray.size());
    if (count > available)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(available));
    std::copy_n(rarray.begin(), count, mas.begin());
}
