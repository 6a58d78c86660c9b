/*
 * Runs an AnalysisState through column extraction, least squares, the spline, the smoothing spline
 * and series copying, and compares the fields each one leaves behind. A test first gives the state
 * a series, through CM or by setting rawSeries and seriesLength together, and only then smooths
 * it. Results stay in the same object from one call to the next, and coefB is written by both mnk
 * and spline, so several tests run two calculations in a row to find leftovers. Failed
 * calculations must leave the earlier results standing.
 */
#include "AllSplinePoints.h"
#include "AnalysisState.h"
#include "FailureMessage.h"
#include "LeastSquares.h"
#include "Spline.h"
#include "tvcalc.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class AnalysisStateTest : public testing::Test {
protected:
    // Sets the length along with the values, since the smoothings take seriesLength as the number
    // of values to read. rawMax is not updated, so tests that load this way must not rely on it.
    void load(const TArray& y)
    {
        state.rawSeries = y;
        state.seriesLength = static_cast<int>(y.size());
    }

    AnalysisState state;
};

TEST_F(AnalysisStateTest, StartsEmpty)
{
    EXPECT_EQ(state.seriesIndex, 0);
    EXPECT_TRUE(state.graphHistory.isEmpty());
    EXPECT_EQ(state.seriesLength, 0);
    EXPECT_EQ(state.splineCount, 0);
    EXPECT_FALSE(state.dataLoaded);
    EXPECT_FALSE(state.columnError);
    EXPECT_EQ(state.fiveGraphsLeft, 204);
}

// ---- Column extraction ------------------------------------------------

TDataTable TableOf(const QStringList& column)
{
    // Row 0 is the column's name, so the first string given never becomes part of the series.
    TDataTable table(1, column.size());
    for (int r = 0; r < column.size(); ++r)
        table.setCell(0, r, column[r]);
    return table;
}

TEST_F(AnalysisStateTest, ExtractsAColumnWithItsExtreme)
{
    ASSERT_TRUE(state.CM(TableOf({"T", "1.5", "-4", "2"}), 0, QLatin1Char('.')));
    EXPECT_EQ(state.rawSeries, (TArray{1.5, -4, 2}));
    EXPECT_EQ(state.seriesLength, 3);
    // The extreme is a magnitude: of 1.5, -4 and 2 it is 4, with the sign dropped.
    EXPECT_EQ(state.rawMax, 4);
    EXPECT_FALSE(state.columnError);
}

TEST_F(AnalysisStateTest, AColumnWithoutNumbersSetsTheErrorAndEmptiesTheSeries)
{
    // Fills the state first, so that the emptied series below is the work of the second call and
    // not the starting state.
    state.CM(TableOf({"T", "1", "2"}), 0, QLatin1Char('.'));
    EXPECT_FALSE(state.CM(TableOf({"T", "  "}), 0, QLatin1Char('.')));
    EXPECT_TRUE(state.columnError);
    EXPECT_EQ(state.seriesLength, 0);
    EXPECT_TRUE(state.rawSeries.empty());
}

TEST_F(AnalysisStateTest, AConversionFailureKeepsThePreviousSeries)
{
    state.CM(TableOf({"T", "1", "-2"}), 0, QLatin1Char('.'));
    // The 3 above the bad cell converts well. Were the series filled in place, it would have
    // replaced the earlier values before the failure at x.
    EXPECT_THROW(state.CM(TableOf({"T", "3", "x"}), 0, QLatin1Char('.')), Failure);
    EXPECT_EQ(state.rawSeries, (TArray{1, -2}));
    EXPECT_EQ(state.seriesLength, 2);
    EXPECT_EQ(state.rawMax, 2);
}

// ---- Smoothings write their outputs together with their extremes -----

TEST_F(AnalysisStateTest, LeastSquaresFillsSeriesCoefficientsAndExtremes)
{
    load({0, 2, 4, 6, 8});  // y = 2k
    state.mnk(1);
    // A polynomial of degree 1 has two coefficients, while the fitted series and its derivative
    // have one entry for each of the five values.
    ASSERT_EQ(state.coefB.size(), 2u);
    ASSERT_EQ(state.lsmSeries.size(), 5u);
    ASSERT_EQ(state.lsmDeriv.size(), 5u);
    EXPECT_NEAR(state.lsmMax, 8, 1e-12);
    EXPECT_NEAR(state.lsmDerivMax, 2, 1e-12);
}

TEST_F(AnalysisStateTest, SplineFillsPointsCoefficientsAndExtremes)
{
    load({0, 3, -1});
    state.spline();
    // Each interval between neighbouring values gets 50 points, so three values with two intervals
    // give 100.
    EXPECT_EQ(state.splineCount, 100);
    ASSERT_EQ(state.splinePoints->count(), 100u);
    EXPECT_EQ(state.coefA.size(), 3u);
    EXPECT_EQ(state.coefD.size(), 3u);
    const AllSplinePoints points(*state.splinePoints);
    double largest = 0, steepest = 0;
    for (int p = 0; p < state.splineCount; ++p) {
        largest = std::max(largest, std::fabs(points.values[p]));
        steepest = std::max(steepest, std::fabs(points.derivs[p]));
    }
    // Compared exactly, without a tolerance: the stored extremes have to come from the very
    // samples that the points give back.
    EXPECT_EQ(state.splineMax, largest);
    EXPECT_EQ(state.splineDerivMax, steepest);
}

TEST_F(AnalysisStateTest, SplineAfterLeastSquaresOwnsCoefB)
{
    const TArray y{1, 5, 2, 8, 3};
    load(y);
    // A cubic leaves four coefficients in coefB. The spline has to replace them all with its own,
    // or a mixture of both calculations would remain.
    state.mnk(3);
    ASSERT_EQ(state.coefB.size(), 4u);
    state.spline();
    EXPECT_EQ(state.coefB, SetSystem3D(y, y.size()).coefB);
}

// ---- A failed smoothing leaves every earlier result -------------------

struct KeptCase {
    // Becomes the suffix of the test's name, so it must be unique and made of characters that
    // googletest accepts in names, without spaces.
    const char* name;
    TArray y;
    bool spline;  // else least squares of degree 1
    const char* message;
};

class FailedSmoothing : public testing::TestWithParam<KeptCase> {};

TEST_P(FailedSmoothing, KeepsTheEarlierResults)
{
    const KeptCase& p = GetParam();
    AnalysisState state;
    state.rawSeries = {1, 4, 9, 16};
    state.seriesLength = 4;
    // Both smoothings run before the copy is taken, so the fields compared below hold real
    // results. The spline comes second, so the coefB to be kept is the spline's.
    state.mnk(2);
    state.spline();
    const AnalysisState before = state;

    state.rawSeries = p.y;
    state.seriesLength = static_cast<int>(p.y.size());
    // The failure is caught inside FailureMessage and comes back as text, so the test can go on to
    // look at the state afterwards.
    EXPECT_EQ(FailureMessage([&] { p.spline ? state.spline() : state.mnk(1); }), p.message);
    EXPECT_EQ(state.lsmSeries, before.lsmSeries);
    EXPECT_EQ(state.lsmDeriv, before.lsmDeriv);
    EXPECT_EQ(state.lsmMax, before.lsmMax);
    EXPECT_EQ(state.lsmDerivMax, before.lsmDerivMax);
    EXPECT_EQ(state.coefA, before.coefA);
    EXPECT_EQ(state.coefB, before.coefB);
    EXPECT_EQ(state.coefC, before.coefC);
    EXPECT_EQ(state.coefD, before.coefD);
    EXPECT_EQ(state.splinePoints, before.splinePoints);
    EXPECT_EQ(state.splineCount, before.splineCount);
    EXPECT_EQ(state.splineMax, before.splineMax);
    EXPECT_EQ(state.splineDerivMax, before.splineDerivMax);
}

// A single value is refused by the spline with a message of its own. Two values satisfy that
// message's minimum and still fail, with the floating point error. In the overflow case neighbours
// differ by 1e308 + 1e308 = 2e308, past the largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSmoothing,
    testing::Values(KeptCase{"LeastSquaresOfOneValue", {2.0}, false, "Invalid floating point operation"},
                    KeptCase{"SplineOfOneValue", {2.0}, true, "A spline needs at least two values in the column."},
                    KeptCase{"SplineOfTwoValues", {2.0, 3.0}, true, "Invalid floating point operation"},
                    KeptCase{"SplineOverflow", {-1e308, 1e308, -1e308}, true, "Floating point overflow"}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// ---- A spline after another is the spline a fresh state computes -----

struct SecondSplineCase {
    const char* name;
    TArray first, second;
};

class SecondSpline : public testing::TestWithParam<SecondSplineCase> {};

// A sine of about nine samples a period on a slow rise of 0.1 per sample. A different scale gives
// a clearly different curve, so points left over from the first series would show.
TArray Wave(int n, double scale)
{
    TArray y(n);
    for (int k = 0; k < n; ++k)
        y[k] = scale * std::sin(0.7 * k) + 0.1 * k;
    return y;
}

TEST_P(SecondSpline, EqualsTheSplineOfAFreshState)
{
    const SecondSplineCase& p = GetParam();
    // This state computes both splines one after the other; the fresh one below computes the
    // second only. Whatever differs between them was carried over from the first.
    AnalysisState reused;
    reused.rawSeries = p.first;
    reused.seriesLength = static_cast<int>(p.first.size());
    reused.spline();
    reused.rawSeries = p.second;
    reused.seriesLength = static_cast<int>(p.second.size());
    reused.spline();

    AnalysisState fresh;
    fresh.rawSeries = p.second;
    fresh.seriesLength = static_cast<int>(p.second.size());
    fresh.spline();
    EXPECT_EQ(reused.splineCount, fresh.splineCount);
    // Reads all points out of both states, so that the samples themselves are compared, exactly,
    // and not the way they are held.
    const AllSplinePoints reusedPoints(*reused.splinePoints), freshPoints(*fresh.splinePoints);
    EXPECT_EQ(reusedPoints.values, freshPoints.values);
    EXPECT_EQ(reusedPoints.derivs, freshPoints.derivs);
    EXPECT_EQ(reused.splineMax, fresh.splineMax);
    EXPECT_EQ(reused.splineDerivMax, fresh.splineDerivMax);
    EXPECT_EQ(reused.coefC, fresh.coefC);
    // The extremes are those of the series, as Maxa gives them.
    EXPECT_EQ(fresh.splineMax, Maxa(freshPoints.values, freshPoints.values.size()));
    EXPECT_EQ(fresh.splineDerivMax, Maxa(freshPoints.derivs, freshPoints.derivs.size()));
}

// The sizes make the second result equal to, smaller than or larger than the first. In MuchShorter
// the count falls from 50 * 399 = 19950 points to 50 * 11 = 550, so a stale tail would be long.
INSTANTIATE_TEST_SUITE_P(Sizes, SecondSpline,
                         testing::Values(SecondSplineCase{"SameSize", Wave(40, 2), Wave(40, -3)},
                                         SecondSplineCase{"SomewhatShorter", Wave(40, 2), Wave(25, 5)},
                                         SecondSplineCase{"MuchShorter", Wave(400, 2), Wave(12, 5)},
                                         SecondSplineCase{"Longer", Wave(12, 2), Wave(400, 1)},
                                         // Near the largest double no bound proves the samples
                                         // finite: they go to fresh arrays and are checked.
                                         SecondSplineCase{"HugeValues", Wave(40, 2), {0, 1e308, 1e308, 1e308, 0}}),
                         [](const testing::TestParamInfo<SecondSplineCase>& info) {
                             return std::string(info.param.name);
                         });

// A length set beyond the raw series (here the spline's point count):
// smoothing again must not read past its end.
TEST_F(AnalysisStateTest, SmoothingBeyondTheRawSeriesFails)
{
    load({1, 2, 3});
    state.spline();
    // Now 100 values are claimed where the raw series holds 3.
    state.seriesLength = state.splineCount;
    EXPECT_THROW(state.mnk(1), Failure);
    EXPECT_THROW(state.spline(), Failure);
    // Still the count of the first spline: neither failure touched it.
    EXPECT_EQ(state.splineCount, 100);
}

// Without the 16-bit counters a column of 65,535 values gives 3,276,700
// spline points.
TEST_F(AnalysisStateTest, SplineOfTheLongestSixteenBitColumn)
{
    TArray y(65535);
    for (std::size_t k = 0; k < y.size(); ++k)
        y[k] = std::sin(k * 0.01);
    load(y);
    state.spline();
    // 65535 values have 65534 intervals, and 50 * 65534 = 3276700.
    EXPECT_EQ(state.splineCount, 3276700);
    double last = 0, slope = 0;
    // Asks for one point only, the last, whose index is the count less one. It must fall exactly
    // on the column's last value; the slope is fetched along with it but not checked.
    state.splinePoints->sample(3276699, 1, &last, &slope);
    EXPECT_EQ(last, y.back());
}

// ---- Copying a series for the portraits --------------------------------

TEST_F(AnalysisStateTest, GraphspostrCopiesTheFirstNValues)
{
    // The filler -1 shows which entries were written: with n = 3 the fourth keeps it, and the
    // source's 10 and 11 are not copied.
    TArray mas(4, -1.0);
    state.graphspostr(mas, {7, 8, 9, 10, 11}, 3);
    EXPECT_EQ(mas, (TArray{7, 8, 9, -1}));
}

TEST_F(AnalysisStateTest, GraphspostrIntoAShortSeriesFailsWithoutWriting)
{
    // Three values do not fit into two places, and the message names index 2, the first one
    // missing. The room has to be checked before copying, or 7 and 8 would already stand in the
    // series.
    TArray mas(2, -1.0);
    EXPECT_EQ(FailureMessage([&] { state.graphspostr(mas, {7, 8, 9}, 3); }), "List index out of bounds (2)");
    EXPECT_EQ(mas, (TArray{-1, -1}));
}

}  // namespace

// ---- The smoothing spline fills the spline's outputs ------------------------

TEST(AnalysisStateSmoothingSpline, SamplesLikeTheSplineAndKeepsItsStrength)
{
    AnalysisState state;
    state.rawSeries = {0, 1.2, 1.8, 3.1, 3.9, 5.2, 5.8, 7.1};
    state.seriesLength = 8;
    // Without a given strength the call settles on one itself and leaves it in smoothingStrength.
    // The test asks only that it lies from -4 to 16.
    state.smoothingSpline(std::nullopt);
    EXPECT_EQ(state.splineCount, 50 * 7);
    ASSERT_EQ(state.splinePoints->count(), 350u);
    EXPECT_GE(state.smoothingStrength, -4);
    EXPECT_LE(state.smoothingStrength, 16);
    const AllSplinePoints points(*state.splinePoints);
    EXPECT_DOUBLE_EQ(state.splineMax, Maxa(points.values, points.values.size()));

    // At the strongest smoothing the curve is the line through the values:
    // its slope everywhere about one per sample.
    state.smoothingSpline(16.0);
    // A strength that is given is kept as it stands.
    EXPECT_EQ(state.smoothingStrength, 16);
    const AllSplinePoints strongest(*state.splinePoints);
    // Steps of 49 look at eight of the 350 points, from 0 to 343. The least squares line through
    // these values has a slope of 41.85 / 42, about 0.996, well within the tolerance.
    for (std::size_t p = 0; p < strongest.derivs.size(); p += 49)
        EXPECT_NEAR(strongest.derivs[p], 1.0, 0.02) << p;
}
