/*
 * Drives the main window offscreen: fills in a formula and its interval, clicks Construct, then
 * pumps the event loop until the save button is enabled. One clock serves both the reported time
 * and the 10 ms ticker, whose longest gap between ticks shows how long the loop was blocked. The
 * window, the paint filter and the timer are made anew for each iteration, while one application
 * object serves all the runs.
 */
#include "MainWindow.h"
#include "PlotStudioNames.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Counts the progress bar's repaints while a Construct runs.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // False lets the event go on to the bar, which therefore still paints as usual while it is
        // counted.
        return false;
    }
};

// A Construct of 1,000,000 (or 16,000,000) points of «2x^2+sin (x/2)» in the
// window, as the user starts it: how long it takes, and how long the event
// loop was kept from answering at the worst (a 10 ms timer measures its
// lateness).
void BM_ConstructMillionPointsInWindow(benchmark::State& state)
{
    // Must come before the QApplication below, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "plotstudio_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    for (auto _ : state) {
        TForm1 window(QLatin1Char(','));
        window.show();
        auto* tabs = window.findChild<QTabWidget*>(PlotStudioNames::kTabs);
        tabs->setCurrentIndex(2);
        window.findChild<QLineEdit*>(PlotStudioNames::kFormula)->setText(QStringLiteral("2x^2+sin (x/2)"));
        window.findChild<QLineEdit*>(PlotStudioNames::kStart)->setText(QStringLiteral("0"));
        window.findChild<QLineEdit*>(PlotStudioNames::kEnd)->setText(QString::number(state.range(0) - 1));
        auto* gauge = window.findChild<QProgressBar*>(PlotStudioNames::kProgress);
        auto* save = window.findChild<QPushButton*>(PlotStudioNames::kCreationSave);
        PaintCounter counter;
        gauge->installEventFilter(&counter);
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 worstGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            // The timer's own interval is part of the gap: ticks at 20 ms and 95 ms give 75.
            worstGap = std::max(worstGap, now - lastTick);
            lastTick = now;
        });
        clock.start();
        ticker.start();
        window.findChild<QPushButton*>(PlotStudioNames::kConstruct)->click();
        // Relies on the button being disabled once click() returns; otherwise the wait ends at
        // once. The ticker also wakes this sleeping loop, so the condition is looked at regularly.
        while (!save->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = clock.elapsed() / 1000.0;
        state.SetIterationTime(seconds);
        state.counters["points_per_second"] = static_cast<double>(state.range(0)) / seconds;
        state.counters["worst_event_gap_ms"] = static_cast<double>(worstGap);
        state.counters["progress_bar_paints"] = counter.paints;
    }
}
BENCHMARK(BM_ConstructMillionPointsInWindow)
    ->Arg(1'000'000)
    ->Arg(16'000'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}
