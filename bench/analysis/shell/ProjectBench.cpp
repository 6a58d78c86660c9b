// Times projects against the data-base file on a 20 x 65,535 table with six
// spline graphs (3.3 M points each) and both portraits drawn:
// - saving the project against saving the same table as a data-base file;
// - opening the project (read, check, replay, draw) against opening the
//   data-base file and constructing the same graphs and portraits by hand.
//
//   QT_QPA_PLATFORM=offscreen build/bin/project_bench [rounds]
//
// Each line reads NAME min max unit over the rounds, then the ratio of the
// two medians.
#include "AnalysisState.h"
#include "Chart.h"
#include "DataBaseFile.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "ProjectFile.h"
#include "UserLocale.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {
constexpr int kColumns = 20;
constexpr int kRows = 65'535;

TDataTable sampleTable()
{
    TDataTable table(kColumns, kRows);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 0.05);
    for (int c = 0; c < kColumns; ++c) {
        table.setCell(c, 0, QStringLiteral("signal %1").arg(c + 1));
        for (int r = 1; r < kRows; ++r) {
            const double value = std::sin(r * 0.001 * (c + 1)) + noise(random);
            table.setCell(c, r, QString::number(value, 'g', 10).replace(QLatin1Char('.'), userDecimalSeparator()));
        }
    }
    return table;
}

struct Range {
    std::vector<double> seconds;
    double median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

Range timeRounds(int rounds, const std::function<void()>& setUp, const std::function<void()>& work)
{
    Range range;
    for (int k = 0; k < rounds; ++k) {
        setUp();
        QElapsedTimer clock;
        clock.start();
        work();
        range.seconds.push_back(clock.nsecsElapsed() / 1e9);
    }
    return range;
}

void report(const char* name, const Range& range)
{
    const auto [low, high] = std::minmax_element(range.seconds.begin(), range.seconds.end());
    std::printf("%-40s %8.3f %8.3f s\n", name, *low, *high);
    std::fflush(stdout);
}

void reportRatio(const char* name, const Range& ours, const Range& peer, double goal)
{
    std::printf("%-40s %8.3f   (goal: at most %.1f)\n", name, ours.median() / peer.median(), goal);
    std::fflush(stdout);
}

// A fresh window, as after a restart; every message goes to stderr.
class Window {
public:
    Window()
    {
        window_ = std::make_unique<TForm1>();
        window_->resize(1600, 1000);
        window_->show();
        QCoreApplication::processEvents();
    }
    TForm1& operator*() { return *window_; }
    TForm1* operator->() { return window_.get(); }
    template <class T>
    T* find(ObjectName name)
    {
        return window_->findChild<T*>(name);
    }

    void openDataBase(const QString& path)
    {
        DesktopServices services;
        services.chooseFileToOpen = [path](QWidget*, const QString&, const QString&) {
            return std::optional<ChosenFile>(ChosenFile{path, 2});
        };
        window_->setDesktopServices(services);
        find<QAction>(MainWindowNames::kOpenAction)->trigger();
    }

    // Six spline graphs of columns 1..6, the phase portrait of column 7 and
    // the pseudo-phase portrait of columns 8 and 9, all by spline, clicked
    // as a user clicks them.
    void constructByHand()
    {
        find<QRadioButton>(MainWindowNames::Graph::kSpline)->setChecked(true);
        for (int k = 0; k < 6; ++k) {
            find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->setCurrentIndex(k);
            find<QPushButton>(MainWindowNames::Graph::kConstruct)->click();
        }
        find<QComboBox>(MainWindowNames::Phase::kColumnChooser)->setCurrentIndex(6);
        find<QRadioButton>(MainWindowNames::Phase::kSpline)->setChecked(true);
        find<QPushButton>(MainWindowNames::Phase::kConstruct)->click();
        find<QComboBox>(MainWindowNames::PseudoPhase::kXChooser)->setCurrentIndex(7);
        find<QComboBox>(MainWindowNames::PseudoPhase::kYChooser)->setCurrentIndex(8);
        find<QRadioButton>(MainWindowNames::PseudoPhase::kSpline)->setChecked(true);
        find<QPushButton>(MainWindowNames::PseudoPhase::kConstruct)->click();
    }

    // The three charts drawn on the screen.
    void draw()
    {
        for (ObjectName chart :
             {MainWindowNames::Graph::kChart, MainWindowNames::Phase::kChart, MainWindowNames::PseudoPhase::kChart})
            find<Chart>(chart)->replot(QCustomPlot::rpImmediateRefresh);
    }

private:
    std::unique_ptr<TForm1> window_;
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    SetMessageFunction(
        [](QWidget*, MessageKind, const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    QTemporaryDir dir;
    const QString dataBase = dir.filePath(QStringLiteral("table.tsdb"));
    const QString project = dir.filePath(QStringLiteral("analysis.tsp"));
    const TDataTable table = sampleTable();
    SaveDataBaseFile(table, dataBase, userDecimalSeparator());

    // The analysis to save: drawn once by hand.
    QStringList settings;
    {
        Window drawn;
        drawn.openDataBase(dataBase);
        drawn.constructByHand();
        if (drawn->state().graphHistory.size() != 24 || !drawn->state().phaseBuilt || !drawn->state().pseudoBuilt) {
            std::fprintf(stderr, "the analysis was not drawn whole\n");
            return 1;
        }
        settings = ProjectSettingLines(drawn->state(), drawn->table());
        const Range projectSave = timeRounds(
            rounds, [] {}, [&] { SaveProjectFile(project, settings, drawn->table()); });
        const Range dataBaseSave = timeRounds(
            rounds, [] {}, [&] { SaveDataBaseFile(drawn->table(), dataBase, userDecimalSeparator()); });
        report("save_project_s", projectSave);
        report("save_data_base_s", dataBaseSave);
        reportRatio("save_project_over_data_base", projectSave, dataBaseSave, 2.0);
    }

    std::unique_ptr<Window> window;
    auto freshWindow = [&window] {
        window.reset();
        window = std::make_unique<Window>();
    };
    const Range projectOpen = timeRounds(rounds, freshWindow, [&] {
        if (!(*window)->openProject(project))
            std::fprintf(stderr, "the replay stopped\n");
        window->draw();
    });
    const Range byHand = timeRounds(rounds, freshWindow, [&] {
        window->openDataBase(dataBase);
        window->constructByHand();
        window->draw();
    });
    window.reset();
    report("open_project_replay_draw_s", projectOpen);
    report("open_data_base_construct_by_hand_s", byHand);
    reportRatio("open_project_over_by_hand", projectOpen, byHand, 1.5);
    return 0;
}
