// A natural spline of a long column drawn at once on the Graph tab, in the
// window offscreen as a user draws it: the time from Construct to the chart
// drawn, and the memory it takes beyond the table's. The column (a noisy
// sine) is written as a data base and opened first; the peak memory is
// measured from the open table on (the kernel's high-water mark reset), so
// that what the drawing adds stands apart from what the table holds.
//
//   QT_QPA_PLATFORM=offscreen build/bin/long_spline_bench [VALUES [RUNS [WIDTHxHEIGHT]]]
//
// VALUES 1000000, RUNS 5 (the best is reported), 1600x1000 by default. Each
// line reads NAME value unit.
#include "Chart.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "UserLocale.h"
#include "WindowChild.h"
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {
void report(const char* name, double value, const char* unit)
{
    std::printf("%-36s %10.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// A line of /proc/self/status in MiB (VmRSS, VmHWM).
double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// Sets the high-water mark of resident memory back to what is resident now.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Written line by line, so that building it leaves no freed memory behind
// for the table to take unseen.
QString writeColumn(const QTemporaryDir& dir, int n)
{
    const QString path = dir.filePath(QStringLiteral("column.tsdb"));
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        qFatal("cannot write %s", qPrintable(path));
    std::fprintf(file, "1\r\n%d\r\nsignal\r\n", n + 1);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.05);
    const QChar separator = userDecimalSeparator();
    for (int k = 0; k < n; ++k) {
        QByteArray value = QByteArray::number(std::sin(k * 0.001) + noise(random), 'g', 10);
        value.replace('.', separator.toLatin1());
        std::fprintf(file, "%s\r\n", value.constData());
    }
    std::fclose(file);
    return path;
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int n = args.size() > 1 ? args[1].toInt() : 1000000;
    const int runs = args.size() > 2 ? args[2].toInt() : 5;
    const QStringList size = (args.size() > 3 ? args[3] : QStringLiteral("1600x1000")).split('x');
    SetMessageFunction(
        [](QWidget*, MessageKind, const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });

    QTemporaryDir dir;
    const QString path = writeColumn(dir, n);
    TForm1 window;
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    QCoreApplication::processEvents();
    const double startMiB = statusMiB("VmRSS:");
    DesktopServices services;
    services.chooseFileToOpen = [path](QWidget*, const QString&, const QString&) {
        return std::optional<ChosenFile>(ChosenFile{path, 2});
    };
    window.setDesktopServices(services);
    auto* construct = FindWindowChild<QPushButton>(window, MainWindowNames::Graph::kConstruct);
    FindWindowChild<QAction>(window, MainWindowNames::kOpenAction)->trigger();
    // The table is read on other cores: it is open once Construct is on.
    QElapsedTimer opening;
    opening.start();
    while (!construct->isEnabled() && opening.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double tableMiB = statusMiB("VmRSS:") - startMiB;

    auto* chart = FindWindowChild<Chart>(window, MainWindowNames::Graph::kChart);
    FindWindowChild<QRadioButton>(window, MainWindowNames::Graph::kSpline)->setChecked(true);
    double best = 1e300;
    double extraMiB = 0;
    for (int run = 0; run < runs; ++run) {
        FindWindowChild<QAction>(window, MainWindowNames::Graph::kClearAction)->trigger();
        chart->replot(QCustomPlot::rpImmediateRefresh);
        const double before = statusMiB("VmRSS:");
        resetPeak();
        QElapsedTimer clock;
        clock.start();
        construct->click();
        chart->replot(QCustomPlot::rpImmediateRefresh);
        best = std::min(best, clock.nsecsElapsed() / 1e9);
        extraMiB = std::max(extraMiB, statusMiB("VmHWM:") - before);
    }
    report("values", n, "");
    report("chart_points_held", chart->lineSeries(0)->dataCount(), "");
    report("spline_points", chart->pointCount(0), "");
    report("spline_drawn_at_once_s", best, "s");
    report("resident_before_open_MiB", startMiB, "MiB");
    report("table_MiB", tableMiB, "MiB");
    report("drawing_peak_above_table_MiB", extraMiB, "MiB");
    return 0;
}
