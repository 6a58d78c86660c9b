// The smoothings of a series with breaks (empty cells left as breaks): each
// is fitted over the values present at their own times and equals the same
// smoothing of those values alone, given their times; nothing is drawn
// across a gap, neither the curve nor its derivative.
#include "AllSplinePoints.h"
#include "AnalysisState.h"
#include "SeriesBreaks.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kPoints = 50;

struct BreaksCase {
    const char* what;
    TArray series;
    // A time column's values, one for every row; empty for samples.
    TArray times;
};

const BreaksCase kCases[] = {
    {"a gap in the middle, over samples", {1, 3, 2, kSeriesBreak, kSeriesBreak, 5, -1, 4, 2}, {}},
    {"gaps at the start and between, over a time column",
     {kSeriesBreak, 2, 3, 1, kSeriesBreak, 4, 0, kSeriesBreak, 2, 6},
     {0, 0.1, 0.3, 0.7, 1.5, 3.1, 3.2, 4, 4.4, 6}},
    {"one-row gaps, over samples", {0, kSeriesBreak, 2, 1, kSeriesBreak, 3, 5, 4}, {}},
};

AnalysisState WithSeries(const TArray& series)
{
    AnalysisState state;
    state.rawSeries = series;
    state.seriesLength = static_cast<int>(series.size());
    return state;
}

// The reference: the values present alone, fitted over their times.
struct Reference {
    AnalysisState state;
    TArray times;
    std::vector<std::size_t> positions;
};

Reference ReferenceOf(const BreaksCase& c)
{
    const PresentValues present =
        PresentValuesOf(c.series, c.series.size(), c.times.empty() ? nullptr : c.times.data());
    return {WithSeries(present.values), present.at, present.positions};
}

const TArray* TimesOf(const BreaksCase& c)
{
    return c.times.empty() ? nullptr : &c.times;
}

TEST(FitsAcrossBreaks, LeastSquaresOverTheValuesPresentAtTheirTimes)
{
    for (const BreaksCase& c : kCases) {
        SCOPED_TRACE(c.what);
        AnalysisState state = WithSeries(c.series);
        Reference reference = ReferenceOf(c);
        state.mnk(3, TimesOf(c));
        reference.state.mnk(3, &reference.times);
        ASSERT_EQ(state.lsmSeries.size(), c.series.size());
        std::size_t k = 0;
        for (std::size_t i = 0; i < c.series.size(); ++i) {
            if (k < reference.positions.size() && reference.positions[k] == i) {
                EXPECT_EQ(state.lsmSeries[i], reference.state.lsmSeries[k]) << i;
                EXPECT_EQ(state.lsmDeriv[i], reference.state.lsmDeriv[k]) << i;
                ++k;
            } else {
                EXPECT_TRUE(IsSeriesBreak(state.lsmSeries[i]) && IsSeriesBreak(state.lsmDeriv[i])) << i;
            }
        }
        EXPECT_EQ(state.lsmMax, reference.state.lsmMax);
        EXPECT_EQ(state.lsmDerivMax, reference.state.lsmDerivMax);
    }
}

// Splines: an interval between neighbouring values present has the
// reference's 50 points; an interval touching a break has none but the
// knot at its right end, value and slope alike.
void ExpectSplineAcrossBreaks(const AnalysisState& state, const Reference& reference, std::size_t n, bool throughValues)
{
    ASSERT_EQ(state.splineCount, static_cast<int>(kPoints * (n - 1)));
    const AllSplinePoints drawn(*state.splinePoints);
    const AllSplinePoints expected(*reference.state.splinePoints);
    ASSERT_EQ(drawn.values.size(), kPoints * (n - 1));
    TArray values(drawn.values.size(), kSeriesBreak);
    TArray derivs(values.size(), kSeriesBreak);
    const std::vector<std::size_t>& at = reference.positions;
    for (std::size_t j = 1; j < at.size(); ++j) {
        const std::size_t from = at[j] == at[j - 1] + 1 ? 0 : kPoints - 1;
        for (std::size_t p = from; p < kPoints; ++p) {
            values[kPoints * (at[j] - 1) + p] = expected.values[kPoints * (j - 1) + p];
            derivs[kPoints * (at[j] - 1) + p] = expected.derivs[kPoints * (j - 1) + p];
        }
    }
    for (std::size_t p = 0; p < values.size(); ++p) {
        if (at[0] > 0 && p == kPoints * at[0] - 1) {
            // The first value's own point, at the right end of a gap: the
            // natural spline passes through the value itself.
            if (throughValues) {
                EXPECT_NEAR(drawn.values[p], state.rawSeries[at[0]], 1e-12);
            }
            EXPECT_TRUE(std::isfinite(drawn.values[p]) && std::isfinite(drawn.derivs[p]));
            continue;
        }
        if (IsSeriesBreak(values[p])) {
            EXPECT_TRUE(IsSeriesBreak(drawn.values[p]) && IsSeriesBreak(drawn.derivs[p])) << p;
            continue;
        }
        EXPECT_EQ(drawn.values[p], values[p]) << p;
        EXPECT_EQ(drawn.derivs[p], derivs[p]) << p;
    }
}

TEST(FitsAcrossBreaks, SplinesOverTheValuesPresentAreNotDrawnAcrossAGap)
{
    for (const BreaksCase& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const bool smoothing : {false, true}) {
            SCOPED_TRACE(smoothing ? "smoothing spline" : "natural spline");
            AnalysisState state = WithSeries(c.series);
            Reference reference = ReferenceOf(c);
            if (smoothing) {
                state.smoothingSpline(0.5, TimesOf(c));
                reference.state.smoothingSpline(0.5, &reference.times);
            } else {
                state.spline(TimesOf(c));
                reference.state.spline(&reference.times);
            }
            ExpectSplineAcrossBreaks(state, reference, c.series.size(), !smoothing);
        }
    }
}

// The points of a spline across breaks are its own, laid out over the
// whole series: an earlier spline's must not stand for it.
TEST(FitsAcrossBreaks, TheStretchPointsOfASplineAcrossBreaksAreItsOwn)
{
    AnalysisState state = WithSeries({1, 3, 2, 5, -1, 4});
    state.spline();
    const std::shared_ptr<const SplinePoints> before = state.splinePoints;
    state.rawSeries[2] = kSeriesBreak;
    state.spline();
    ASSERT_NE(state.splinePoints, before);
    ASSERT_EQ(state.splinePoints->count(), 250u);
    EXPECT_TRUE(IsSeriesBreak(AllSplinePoints(*state.splinePoints).values[75]));
}

}  // namespace
