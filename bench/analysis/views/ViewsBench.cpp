// Drawing speed of the portrait and five-graphs tabs in a real main window
// (run it offscreen or under Xvfb):
//  - ImmediatePortrait: Construct of a spline portrait of a 65,535-value
//    column (3,276,700 points) until its picture is drawn, normalised and
//    in data units;
//  - Tick: one animation tick of a portrait, against the points already
//    drawn (the tick's cost must not grow with them), and Replot: one
//    picture of a portrait of that many points (paid once per timeout);
//  - Pace: animations at 1 ms/p run to their end; "ratio" is the time they
//    took over their nominal time (ticks x 1 ms);
//  - ImmediateGraph and GraphPace: the Graph view's spline of a 65,535-value
//    column at once, and an animated graph, normalised and in data units
//    (the two must cost alike).
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "TextFile.h"
#include "UserLocale.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {
QApplication& App()
{
    static int argc = 1;
    static char name[] = "analysis_views_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

QString Number(double value)
{
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), userDecimalSeparator());
}

// A main window with a table of noisy swings, one column of `values` values
// for each name.
class Window {
public:
    Window(int values, const QStringList& names)
    {
        App();
        SetMessageFunction([](QWidget*, MessageKind, const QString& text) { qFatal("%s", qPrintable(text)); });
        QStringList lines{QString::number(names.size()), QString::number(values + 1)};
        std::uint64_t seed = 20261220;
        for (int c = 0; c < names.size(); ++c) {
            lines << names[c];
            for (int k = 0; k < values; ++k) {
                seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                const double noise = static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5;
                lines << Number(3 * std::sin(k * (0.01 + 0.003 * c)) + 0.2 * noise);
            }
        }
        const QString file = dir_.filePath(QStringLiteral("swings.tsdb"));
        WriteTextFile(file, lines);
        window_ = std::make_unique<TForm1>();
        window_->resize(1200, 800);
        window_->show();
        window_->openCommandLineFile(file);
        QCoreApplication::processEvents();
    }
    ~Window() { SetMessageFunction({}); }

    template <class T>
    T* find(ObjectName name) const
    {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no %s", name.data());
        return found;
    }
    void showTab(int index) const
    {
        window_->findChild<QTabWidget*>()->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    AnalysisState& state() const { return window_->state(); }

    // Clicks Construct and runs the event loop until the animated drawing
    // is over; "ratio" is the time it took over ticks x 1 ms.
    void runAtPace(benchmark::State& state, ObjectName construct, ObjectName controlsName, int ticks) const
    {
        auto* controls = find<AnimationControls>(controlsName);
        double ratio = 0;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            find<QPushButton>(construct)->click();
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (controls->state() == DrawingState::Idle)
                    loop.quit();
            });
            poll.start(5);
            loop.exec();
            ratio = clock.elapsed() / double(ticks);
        }
        state.counters["ratio"] = ratio;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> window_;
};

struct Portrait {
    const char* page;
    int tab;
    ObjectName construct;
    ObjectName spline;
    ObjectName lsm;
    ObjectName animate;
    ObjectName trackBar;
    ObjectName chart;
    ObjectName controls;
};

// A portrait tab's controls, from its part of MainWindowNames.
template <class Names>
constexpr Portrait PortraitOf(const char* page, int tab)
{
    return {.page = page,
            .tab = tab,
            .construct = Names::kConstruct,
            .spline = Names::kSpline,
            .lsm = Names::kLsm,
            .animate = Names::kAnimate,
            .trackBar = Names::kSpeed,
            .chart = Names::kChart,
            .controls = Names::kAnimation};
}
const Portrait kPhase = PortraitOf<MainWindowNames::Phase>("phase", 2);
const Portrait kPseudo = PortraitOf<MainWindowNames::PseudoPhase>("pseudo", 3);

void ImmediatePortrait(benchmark::State& state, const Portrait& view, AxesChoice axes)
{
    Window window(65535, {QStringLiteral("swing")});
    window.state().axes = axes;
    window.showTab(view.tab);
    window.find<QRadioButton>(view.spline)->setChecked(true);
    auto* construct = window.find<QPushButton>(view.construct);
    auto* chart = window.find<Chart>(view.chart);
    for (auto _ : state) {
        construct->click();
        chart->replot(QCustomPlot::rpImmediateRefresh);
    }
    state.counters["points"] = chart->pointCount(0);
}
BENCHMARK_CAPTURE(ImmediatePortrait, phase, kPhase, AxesChoice::Normalised)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(ImmediatePortrait, phase_data_units, kPhase, AxesChoice::DataUnits)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(ImmediatePortrait, pseudo, kPseudo, AxesChoice::Normalised)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(ImmediatePortrait, pseudo_data_units, kPseudo, AxesChoice::DataUnits)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The parts of an immediate spline portrait: the smoothing alone.
void SplineOf65535(benchmark::State& state)
{
    Window window(65535, {QStringLiteral("swing")});
    window.find<QRadioButton>(kPhase.spline)->setChecked(true);
    window.find<QPushButton>(kPhase.construct)->click();
    AnalysisState& analysis = window.state();
    for (auto _ : state)
        analysis.spline();
}
BENCHMARK(SplineOf65535)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One tick of an animated phase portrait after range(0) points (LSM, one
// point a tick) or range(0) spline points (50 a tick).
void Tick(benchmark::State& state, bool spline)
{
    Window window(65535, {QStringLiteral("swing")});
    window.showTab(kPhase.tab);
    window.find<QRadioButton>(spline ? kPhase.spline : kPhase.lsm)->setChecked(true);
    window.find<QCheckBox>(kPhase.animate)->setChecked(true);
    auto* controls = window.find<AnimationControls>(kPhase.controls);
    window.find<QPushButton>(kPhase.construct)->click();
    const int perTick = spline ? 50 : 1;
    for (int drawn = 0; drawn < state.range(0); drawn += perTick)
        controls->stepOnce();
    for (auto _ : state)
        controls->stepOnce();
    state.counters["drawn"] = window.find<Chart>(kPhase.chart)->pointCount(0);
    controls->abort();
}
BENCHMARK_CAPTURE(Tick, lsm, false)->Arg(0)->Arg(30000)->Arg(60000)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, spline, true)
    ->Arg(0)
    ->Arg(1500000)
    ->Arg(3000000)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// One picture of a phase portrait of range(0) values drawn at once by LSM.
void Replot(benchmark::State& state)
{
    Window window(static_cast<int>(state.range(0)), {QStringLiteral("swing")});
    window.showTab(kPhase.tab);
    window.find<QPushButton>(kPhase.construct)->click();
    auto* chart = window.find<Chart>(kPhase.chart);
    for (auto _ : state)
        chart->replot(QCustomPlot::rpImmediateRefresh);
    state.counters["points"] = chart->pointCount(0);
}
BENCHMARK(Replot)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();

// An animated portrait at 1 ms/p of `values` values run to its end.
void PortraitPace(benchmark::State& state, const Portrait& view, bool spline, int values)
{
    Window window(values, {QStringLiteral("swing")});
    window.showTab(view.tab);
    window.find<QRadioButton>(spline ? view.spline : view.lsm)->setChecked(true);
    window.find<QCheckBox>(view.animate)->setChecked(true);
    window.find<QSlider>(view.trackBar)->setValue(1);
    window.runAtPace(state, view.construct, view.controls, spline ? values - 1 : values);
    state.counters["points"] = window.find<Chart>(view.chart)->pointCount(0);
}
BENCHMARK_CAPTURE(PortraitPace, phase_lsm_3000, kPhase, false, 3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PortraitPace, phase_spline_4000, kPhase, true, 4000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PortraitPace, pseudo_spline_1311, kPseudo, true, 1311)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A spline graph of a 65,535-value column (3,276,700 points) drawn at once
// until its picture is drawn, in the axes given.
void ImmediateGraph(benchmark::State& state, AxesChoice axes)
{
    Window window(65535, {QStringLiteral("swing")});
    window.state().axes = axes;
    window.showTab(1);
    window.find<QRadioButton>(MainWindowNames::Graph::kSpline)->setChecked(true);
    auto* construct = window.find<QPushButton>(MainWindowNames::Graph::kConstruct);
    auto* clear = window.find<QPushButton>(MainWindowNames::Graph::kClearButton);
    auto* chart = window.find<Chart>(MainWindowNames::Graph::kChart);
    for (auto _ : state) {
        construct->click();
        chart->replot(QCustomPlot::rpImmediateRefresh);
        state.PauseTiming();
        clear->click();
        state.ResumeTiming();
    }
    state.counters["points"] = 50.0 * 65534;
}
BENCHMARK_CAPTURE(ImmediateGraph, normalised, AxesChoice::Normalised)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(ImmediateGraph, data_units, AxesChoice::DataUnits)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// An animated LSM graph of 3,000 values at 1 ms/p, in the axes given.
void GraphPace(benchmark::State& state, AxesChoice axes)
{
    const int values = 3000;
    Window window(values, {QStringLiteral("swing")});
    window.state().axes = axes;
    window.showTab(1);
    window.find<QRadioButton>(MainWindowNames::Graph::kLsm)->setChecked(true);
    window.find<QCheckBox>(MainWindowNames::Graph::kAnimate)->setChecked(true);
    window.find<QSlider>(MainWindowNames::Graph::kSpeed)->setValue(1);
    window.runAtPace(state, MainWindowNames::Graph::kConstruct, MainWindowNames::Graph::kAnimation, values);
}
BENCHMARK_CAPTURE(GraphPace, normalised, AxesChoice::Normalised)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(GraphPace, data_units, AxesChoice::DataUnits)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void PortraitPaceInUnits(benchmark::State& state, const Portrait& view, bool spline, int values)
{
    Window window(values, {QStringLiteral("swing")});
    window.state().axes = AxesChoice::DataUnits;
    window.showTab(view.tab);
    window.find<QRadioButton>(spline ? view.spline : view.lsm)->setChecked(true);
    window.find<QCheckBox>(view.animate)->setChecked(true);
    window.find<QSlider>(view.trackBar)->setValue(1);
    window.runAtPace(state, view.construct, view.controls, spline ? values - 1 : values);
}
BENCHMARK_CAPTURE(PortraitPaceInUnits, phase_lsm_3000, kPhase, false, 3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PortraitPaceInUnits, pseudo_spline_1311, kPseudo, true, 1311)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Five charts animated together at 1 ms/p over 10,000 values each.
void FiveGraphsPace(benchmark::State& state, AxesChoice axes)
{
    const int values = 10000;
    Window window(values, {"a", "b", "c", "d", "e"});
    window.state().axes = axes;
    window.showTab(4);
    for (int k = 0; k < 5; ++k)
        window.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[k])->setCurrentIndex(1 + k);
    window.find<QSlider>(MainWindowNames::FiveGraphs::kSpeed)->setValue(1);
    window.runAtPace(state, MainWindowNames::FiveGraphs::kConstruct, MainWindowNames::FiveGraphs::kAnimation, values);
}
BENCHMARK_CAPTURE(FiveGraphsPace, normalised, AxesChoice::Normalised)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FiveGraphsPace, data_units, AxesChoice::DataUnits)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}
