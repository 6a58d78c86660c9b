#include "AnalysisState.h"
#include "ColumnExtraction.h"
#include "Failure.h"
#include "LeastSquares.h"
#include "Spline.h"
#include "tvcalc.h"
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The smoothings read the first seriesLength values of rawSeries; an
// animated spline drawing may have left seriesLength at splineCount, which
// must not send them past the end of the series.
std::size_t SmoothedLength(const AnalysisState& state)
{
    if (state.seriesLength < 0 || static_cast<std::size_t>(state.seriesLength) > state.rawSeries.size())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(state.rawSeries.size()));
    return static_cast<std::size_t>(state.seriesLength);
}

} // namespace

bool AnalysisState::CM(const TDataTable& table, int combo, QChar decimalSeparator)
{
    std::optional<ColumnSeries> column = ::CM(table, combo, decimalSeparator);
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

void AnalysisState::mnk(int m)
{
    const std::size_t n = SmoothedLength(*this);
    TArray c = LeastSquaresCoefficients(rawSeries, n, m);
    TArray values;
    TArray derivs;
    PolynomialAtSamples(c, n, values, derivs);

    coefB = std::move(c);
    lsmSeries = std::move(values);
    lsmDeriv = std::move(derivs);
    lsmMax = Maxa(lsmSeries, n);
    lsmDerivMax = Maxa(lsmDeriv, n);
}

void AnalysisState::spline()
{
    const std::size_t n = SmoothedLength(*this);
    SplinePointCount(n);  // fails before anything is allocated
    SplineCoefficients pieces = SetSystem3D(rawSeries, n);
    TArray values;
    TArray derivs;
    SampleSpline(pieces, n, values, derivs);

    coefA = std::move(pieces.coefA);
    coefB = std::move(pieces.coefB);
    coefC = std::move(pieces.coefC);
    coefD = std::move(pieces.coefD);
    splineSeries = std::move(values);
    splineDeriv = std::move(derivs);
    splineCount = static_cast<int>(splineSeries.size());
    splineMax = Maxa(splineSeries, splineSeries.size());
    splineDerivMax = Maxa(splineDeriv, splineDeriv.size());
}

void AnalysisState::graphspostr(TArray& mas, const TArray& rarray, int n)
{
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    const std::size_t available = std::min(mas.size(), rarray.size());
    if (count > available)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(available));
    for (pointIndex = 0; pointIndex < n; ++pointIndex)
        mas[pointIndex] = rarray[pointIndex];
}
