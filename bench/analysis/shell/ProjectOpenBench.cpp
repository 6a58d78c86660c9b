// Times opening one project in a fresh window offscreen, as a user opens
// it: read, check, replay and draw the three charts. For a project of a
// huge column name or cell against one of ordinary names.
//
//   QT_QPA_PLATFORM=offscreen build/bin/project_open_bench PROJECT.tsp
//
// Prints open_project_s and the seconds it took.
#include "Chart.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: project_open_bench PROJECT.tsp\n");
        return 2;
    }
    SetMessageFunction([](QWidget*, MessageKind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text.left(200)));
    });
    TForm1 window;
    window.resize(1600, 1000);
    window.show();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    const bool replayed = window.openProject(QString::fromLocal8Bit(argv[1]));
    for (ObjectName name :
         {MainWindowNames::Graph::kChart, MainWindowNames::Phase::kChart, MainWindowNames::PseudoPhase::kChart})
        window.findChild<Chart*>(name)->replot(QCustomPlot::rpImmediateRefresh);
    QCoreApplication::processEvents();
    std::printf("%-40s %8.3f s%s\n", "open_project_s", clock.nsecsElapsed() / 1e9,
                replayed ? "" : " (the replay stopped)");
    return replayed ? 0 : 1;
}
