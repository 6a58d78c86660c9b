// Drives the analysis window offscreen as a user would and prints how long
// the Graph view takes: an immediate spline drawing of a 65,535-value
// column, zooming with six such graphs, an animated drawing at 1 ms/p, and
// the cost of an animation tick at the start and at the end of a long one.
//
//   QT_QPA_PLATFORM=offscreen build/bin/analysis_window_bench [--quick]
//
// Each line reads NAME value unit [note].
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "GraphView.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "TextFile.h"
#include "UserLocale.h"
#include <QAbstractButton>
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
#include <QTimerEvent>
#include <cmath>
#include <cstdio>
#include <random>

namespace {
void report(const char* name, double value, const char* unit, const QString& note = {})
{
    std::printf("%-44s %10.3f %s %s\n", name, value, unit, qPrintable(note));
    // Flushed line by line, so that results show at once through a pipe and survive an abort later
    // in the run.
    std::fflush(stdout);
}

// A noisy sine of n values, written as a one-column data base.
QString writeColumn(const QTemporaryDir& dir, int n)
{
    // The second line counts the heading with the values: 65535 values give 65536.
    QStringList lines{"1", QString::number(n + 1), "signal"};
    // The fixed seed gives the same column on every run, so timings can be compared.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.05);
    for (int k = 0; k < n; ++k) {
        const double value = std::sin(k * 0.01) + noise(random);
        lines << QString::number(value, 'g', 10).replace('.', userDecimalSeparator());
    }
    QString path = dir.filePath(QStringLiteral("column%1.tsdb").arg(n));
    WriteTextFile(path, lines);
    return path;
}

void processEventsFor(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    // Repeats even when the queue is empty, so the call lasts at least the given time.
    while (waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Times each timeout of the drawing's timer: the catch-up ticks it carries
// out and how many of them there were.
class TickMeter : public QObject {
public:
    TickMeter(QTimer* timer, const std::function<int()>& pointIndex) : pointIndex_(pointIndex)
    {
        // An event filter sees the timer event before the timer does, so the clock starts ahead of
        // the drawing's own work; timeoutDone() stops it.
        timer->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            started_.start();
            pointsBefore_ = pointIndex_();
        }
        // Returning true would swallow the timeout and the drawing would never advance.
        return false;
    }
    // Called on ticksDone: the timeout's work is over.
    void timeoutDone()
    {
        // Without a timer event before it there is no start to measure from. Invalidating the
        // clock below also keeps a second call for the same timeout from adding a sample.
        if (!started_.isValid())
            return;
        samples.push_back({pointsBefore_, pointIndex_() - pointsBefore_, started_.nsecsElapsed() / 1e6});
        started_.invalidate();
    }
    // One timeout: the point index when it began, how far the index moved during it, and its
    // duration in milliseconds.
    struct Sample {
        int pointsBefore;
        int ticks;
        double ms;
    };
    std::vector<Sample> samples;

private:
    std::function<int()> pointIndex_;
    QElapsedTimer started_;
    int pointsBefore_ = 0;
};

class Bench {
public:
    explicit Bench(bool quick) : quick_(quick)
    {
        // Messages go to stderr, so the unattended run has no box to wait on and stdout keeps to
        // the results.
        SetMessageFunction([](QWidget*, MessageKind, const QString& text) {
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        });
        window_.resize(1200, 800);
        window_.show();
        QCoreApplication::processEvents();
        construct_ = find<QPushButton>(MainWindowNames::Graph::kConstruct);
        chart_ = find<Chart>(MainWindowNames::Graph::kChart);
        controls_ = find<AnimationControls>(MainWindowNames::Graph::kAnimation);
    }

    // Opens a file through the window's own Open action, with the file dialog replaced by a
    // function that answers with the path. The path is captured by value, so the function stays
    // valid after this call returns.
    void open(const QString& path)
    {
        DesktopServices services;
        services.chooseFileToOpen = [path](QWidget*, const QString&, const QString&) {
            return std::optional<ChosenFile>(ChosenFile{path, 2});
        };
        window_.setDesktopServices(services);
        find<QAction>(MainWindowNames::kOpenAction)->trigger();
    }

    void immediateSpline(const QTemporaryDir& dir)
    {
        open(writeColumn(dir, 65535));
        find<QRadioButton>(MainWindowNames::Graph::kSpline)->setChecked(true);
        QElapsedTimer clock;
        clock.start();
        construct_->click();
        // The immediate refresh paints before it returns, so the painting falls inside the
        // measured time rather than in a later event.
        chart_->replot(QCustomPlot::rpImmediateRefresh);
        report("immediate_spline_65535_values_s", clock.nsecsElapsed() / 1e9, "s",
               QStringLiteral("(%1 points, click to drawn)").arg(chart_->pointCount(0)));
        // Five more drawings on top of the first make the six graphs; they are not timed, as the
        // clock restarts afterwards.
        for (int k = 1; k < 6; ++k)
            construct_->click();
        clock.start();
        chart_->replot(QCustomPlot::rpImmediateRefresh);
        report("replot_six_spline_graphs_ms", clock.nsecsElapsed() / 1e6, "ms");
        chart_->xAxis->setRange(0.3, 0.4);
        clock.start();
        chart_->replot(QCustomPlot::rpImmediateRefresh);
        report("replot_six_spline_graphs_zoomed_ms", clock.nsecsElapsed() / 1e6, "ms");
        // Zoom, pen width and depth are each put back before the next measurement, so that a
        // figure shows the cost of one setting alone.
        chart_->resetZoom();
        chart_->setPenWidth(2);
        clock.start();
        chart_->replot(QCustomPlot::rpImmediateRefresh);
        report("replot_six_spline_graphs_fat_lines_ms", clock.nsecsElapsed() / 1e6, "ms");
        chart_->setPenWidth(1);
        chart_->setDepthShown(true);
        clock.start();
        chart_->replot(QCustomPlot::rpImmediateRefresh);
        report("replot_six_spline_graphs_3d_ms", clock.nsecsElapsed() / 1e6, "ms");
        chart_->setDepthShown(false);
        // Leaves an empty chart without smoothing, the state animated() starts from.
        find<QAction>(MainWindowNames::Graph::kClearAction)->trigger();
        find<QRadioButton>(MainWindowNames::Graph::kNoSmoothing)->setChecked(true);
    }

    // Draws n points with animation on and reports the whole duration, then the cost of ticks and
    // replots early and late in the drawing, which shows whether they grow with the points already
    // drawn.
    void animated(const QTemporaryDir& dir, int n, const char* name)
    {
        open(writeColumn(dir, n));
        find<QSlider>(MainWindowNames::Graph::kSpeed)->setValue(1);
        find<QCheckBox>(MainWindowNames::Graph::kAnimate)->setChecked(true);
        const GraphView* graph = window_.graphView();
        TickMeter meter(controls_->timer(), [graph] { return graph->nextPoint(); });
        // The meter is the context of both connections, so they end with it when this function
        // returns and a later drawing cannot reach the dead locals.
        QObject::connect(controls_, &AnimationControls::ticksDone, &meter, [&meter] { meter.timeoutDone(); });
        std::vector<double> replots;
        QObject::connect(chart_, &QCustomPlot::afterReplot, &meter,
                         [this, &replots] { replots.push_back(chart_->replotTime(false)); });

        QElapsedTimer clock;
        clock.start();
        construct_->click();
        // The drawing advances by timer events, so they must be processed here until it reports
        // Idle.
        while (controls_->state() != DrawingState::Idle)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        const double seconds = clock.nsecsElapsed() / 1e9;
        // At 1 ms per point 10000 points should take 10 s; a drawing of 12 s gives the ratio 1.2.
        const double nominal = n / 1000.0;
        report(name, seconds, "s",
               QStringLiteral("(nominal %1 s, ratio %2)").arg(nominal).arg(seconds / nominal, 0, 'f', 3));

        // The work per tick over the first and the last tenth of the points.
        auto perTick = [&meter](int from, int to) {
            double ms = 0;
            int ticks = 0;
            for (const TickMeter::Sample& s : meter.samples) {
                if (s.pointsBefore >= from && s.pointsBefore < to) {
                    ms += s.ms;
                    ticks += s.ticks;
                }
            }
            return ticks ? ms * 1000 / ticks : 0.0;
        };
        const int tenth = n / 10;
        report(qPrintable(QString(name) + "_tick_us_first_tenth"), perTick(0, tenth), "us");
        report(qPrintable(QString(name) + "_tick_us_last_tenth"), perTick(n - tenth, n), "us");
        const std::size_t r = replots.size();
        // With 20 replots a tenth holds at least two; below 10 it would be empty and the mean
        // would divide by zero.
        if (r >= 20) {
            auto mean = [&replots](std::size_t from, std::size_t to) {
                double sum = 0;
                for (std::size_t k = from; k < to; ++k)
                    sum += replots[k];
                return sum / double(to - from);
            };
            report(qPrintable(QString(name) + "_replot_ms_first_tenth"), mean(0, r / 10), "ms");
            report(qPrintable(QString(name) + "_replot_ms_last_tenth"), mean(r - r / 10, r), "ms",
                   QStringLiteral("(%1 replots for %2 points)").arg(r).arg(n));
        }
        find<QCheckBox>(MainWindowNames::Graph::kAnimate)->setChecked(false);
        find<QAction>(MainWindowNames::Graph::kClearAction)->trigger();
        // Lets events left over from clearing run now instead of inside the next measurement.
        processEventsFor(50);
    }

    void run()
    {
        QTemporaryDir dir;
        immediateSpline(dir);
        animated(dir, 10000, "animated_no_10000_points_at_1ms_s");
        if (!quick_)
            animated(dir, 65535, "animated_no_65535_points_at_1ms_s");
    }

private:
    template <class T>
    T* find(ObjectName name)
    {
        // Looked up by type and object name. A missing child ends the program here, so callers use
        // the result without a check.
        T* child = window_.findChild<T*>(name);
        if (!child)
            qFatal("no %s in the window", name.data());
        return child;
    }

    bool quick_;
    // Owns the widgets that the pointers below refer to.
    TForm1 window_;
    QPushButton* construct_;
    Chart* chart_;
    AnimationControls* controls_;
};
}

int main(int argc, char* argv[])
{
    // Must be set before QApplication is constructed, which loads the platform plugin; a platform
    // chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Built after the application, because widgets need one, and so destroyed before it.
    Bench bench(app.arguments().contains(QStringLiteral("--quick")));
    bench.run();
    return 0;
}
