// Follows a file a logger appends to (follow-writer.py), in the window as a
// user would: the Graph tab drawing column c1 raw, 5 Graphs drawing c1 to
// c5, File -> "Follow file" on. Measures for SECONDS:
// - the latency from a row's writing (its first column) to its point on
//   the Graph chart, at each replot that shows new rows, for the oldest of
//   them;
// - the event loop's delays, by a 10 ms timer's lateness;
// - the program's CPU time against the wall clock, and its memory at the
//   start and the end beside the file's size.
//
//   QT_QPA_PLATFORM=offscreen build/bin/follow_bench FILE SECONDS [WIDTHxHEIGHT [data]]
//
// "data" draws in data units (the options' "Axes"), where a raw graph
// grows by appending points; normalised, every point moves as it grows.
// (on a display, at the window size given, it is also a way to look at
// the window while a writer appends).
// The writer is started first; compare-follow starts both, and KST.
#include "AnimationControls.h"
#include "Chart.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>
#include <vector>

namespace {
namespace Names = MainWindowNames;

double wallNow()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

// Runs the event loop, as the program's own does, until done (looked at
// every 20 ms) or 30 s.
void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > 30'000)
            loop.quit();
    });
    look.start();
    if (!done())
        loop.exec();
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: follow_bench FILE SECONDS [WIDTHxHEIGHT [data]]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double seconds = QString::fromLocal8Bit(argv[2]).toDouble();
    SetMessageFunction([](QWidget*, MessageKind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text.left(300)));
    });
    // A header and a few rows to choose the columns from.
    waitUntil([&] { return QFileInfo(path).size() > 400; });

    TForm1 window;
    const QStringList size = QString::fromLocal8Bit(argc >= 4 ? argv[3] : "1600x1000").split('x');
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    if (argc == 5 && QByteArray(argv[4]) == "data")
        window.state().axes = AxesChoice::DataUnits;
    window.openCommandLineFile(path);
    const TDataTable& table = window.table();
    window.findChild<QComboBox*>(Names::Graph::kColumnChooser)->setCurrentIndex(1);
    window.findChild<QPushButton*>(Names::Graph::kConstruct)->click();
    FiveGraphsView* five = window.fiveGraphsView();
    for (int k = 0; k < FiveGraphsView::kCharts && k + 1 < table.ColCount(); ++k)
        window.findChild<QComboBox*>(Names::FiveGraphs::kColumnChoosers[k])->setCurrentIndex(k + 2);
    auto* speed = window.findChild<QSlider*>(Names::FiveGraphs::kSpeed);
    speed->setValue(speed->minimum());
    window.findChild<QPushButton*>(Names::FiveGraphs::kConstruct)->click();
    waitUntil([&] { return five->animation()->state() == DrawingState::Idle; });

    auto* chart = window.findChild<Chart*>(Names::Graph::kChart);
    std::vector<double> latencies;
    double followedFrom = 0;
    int shown = chart->pointCount(0);
    QObject::connect(chart, &QCustomPlot::afterReplot, [&] {
        const int points = chart->pointCount(0);
        if (points <= shown)
            return;
        // Point i is row i + 1: the oldest row the replot shows first. Rows
        // written before following began are caught up with, not timed.
        const double written = table.Cells(0, shown + 1).toDouble();
        if (written >= followedFrom)
            latencies.push_back(wallNow() - written);
        shown = points;
    });
    std::vector<double> delays;
    QElapsedTimer tick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        delays.push_back(std::max(0.0, tick.nsecsElapsed() / 1e6 - 10));
        tick.restart();
    });

    const int startRows = table.RowCount();
    const double startRss = residentMiB();
    const qint64 startBytes = QFileInfo(path).size();
    followedFrom = wallNow();
    if (!window.setFollowing(true)) {
        std::fprintf(stderr, "the file cannot be followed\n");
        return 1;
    }
    const double startCpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    tick.start();
    probe.start();
    QEventLoop following;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &following, &QEventLoop::quit);
    following.exec();
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - startCpu;
    probe.stop();
    // What the writer had written by now that the table does not hold yet.
    const double lastRowAge = wallNow() - table.Cells(0, table.RowCount() - 1).toDouble();

    std::printf("%-34s %10.1f s\n", "followed_for", wall);
    std::printf("%-34s %10d\n", "rows_added", table.RowCount() - startRows);
    std::printf("%-34s %10.1f rows/s\n", "rows_added_per_s", (table.RowCount() - startRows) / wall);
    std::printf("%-34s %10.3f s\n", "latency_mean",
                latencies.empty() ? 0.0 : std::accumulate(latencies.begin(), latencies.end(), 0.0) / latencies.size());
    std::printf("%-34s %10.3f s\n", "latency_p99", quantile(latencies, 0.99));
    std::printf("%-34s %10.3f s\n", "latency_max", quantile(latencies, 1.0));
    std::printf("%-34s %10.3f s\n", "newest_row_age_at_end", lastRowAge);
    std::printf("%-34s %10.1f ms\n", "event_loop_delay_p99", quantile(delays, 0.99));
    std::printf("%-34s %10.1f ms\n", "event_loop_delay_max", quantile(delays, 1.0));
    std::printf("%-34s %10.1f %%\n", "cpu_of_one_core", 100 * cpu / wall);
    std::printf("%-34s %10.1f MiB\n", "rss_start", startRss);
    std::printf("%-34s %10.1f MiB\n", "rss_end", residentMiB());
    std::printf("%-34s %10.1f MiB\n", "file_growth", (QFileInfo(path).size() - startBytes) / 1048576.0);
    return 0;
}
