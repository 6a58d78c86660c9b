// Projects through the window: an analysis saved, the program started
// afresh and the project opened again shows the same charts, history,
// settings and commands; the failures of a bad file or a failed save cost
// nothing on screen or on disk; a project named on the command line.
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ChartPointsText.h"
#include "FileSizeLimit.h"
#include "MainWindowNames.h"
#include "SmoothingStrengthBox.h"
#include "TextFile.h"
#include "UpDown.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Both data columns repeat without being monotonic, so curves drawn from different columns can be
// told apart. With k = 1, wave is 37 % 23 - 11 = 3 and bumps is 1; with k = 39, bumps is 1521 % 31
// = 2. The lists must stay 40 long, because the projects written by hand below declare 41 rows,
// the name included.
std::vector<TableColumn> sampleColumns()
{
    QStringList wave;
    QStringList bumps;
    for (int k = 0; k < 40; ++k) {
        wave << QString::number((k * 37) % 23 - 11);
        bumps << QString::number((k * k) % 31);
    }
    return {{"t", WindowFixture::counting(40)}, {"wave", wave}, {"bumps", bumps}};
}

void showTab(WindowFixture& f, ObjectName page)
{
    // The page is looked up among the tab widget's own descendants, so the name has to belong to
    // one of its pages.
    auto* tabs = f.find<QTabWidget>(MainWindowNames::kPages);
    tabs->setCurrentWidget(tabs->findChild<QWidget*>(page));
}

// Steps are relative to the degree the control already shows: positive clicks up, negative clicks
// down, and zero leaves it alone. The degree therefore carries over from one construction to the
// next.
void stepDegree(WindowFixture& f, ObjectName upDown, int steps)
{
    auto* control = f.find<UpDown>(upDown);
    for (int k = 0; k < std::abs(steps); ++k)
        Click(steps > 0 ? control->upButton() : control->downButton());
}

// A click toggles the box, so it is clicked only when its state differs from the wanted one;
// asking twice for the same state changes nothing.
void setBox(WindowFixture& f, ObjectName name, bool checked)
{
    auto* box = f.find<QCheckBox>(name);
    if (box->isChecked() != checked)
        ClickIndicator(box);
}

// A graph as the user draws it on the Graph tab.
struct GraphChoice {
    // Index in the column chooser, counted from 0 as the table's columns are.
    int column;
    ObjectName smoothing;  // the Graph tab's kNoSmoothing, kLsm or kSpline
    bool derivative;
    // Clicks on the degree control relative to where the previous graph left it, not a degree.
    int degreeSteps;
};

// Sets the controls in the order a user would and presses Construct last, so that the graph is
// built from all of them. With the Animate box checked it returns while the drawing is still
// running, which the tests of aborted and interrupted drawings rely on.
void drawGraph(WindowFixture& f, const GraphChoice& graph)
{
    showTab(f, MainWindowNames::kGraphTab);
    f.find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->setCurrentIndex(graph.column);
    ClickIndicator(f.find<QRadioButton>(graph.smoothing));
    setBox(f, MainWindowNames::Graph::kDerivative, graph.derivative);
    stepDegree(f, MainWindowNames::Graph::kDegreeUpDown, graph.degreeSteps);
    Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
}

// A phase portrait takes one column and has a degree control of its own, so steps made here do not
// move the degree used by drawGraph.
void drawPhase(WindowFixture& f, int column, ObjectName smoothing, int degreeSteps)
{
    showTab(f, MainWindowNames::kPhaseTab);
    f.find<QComboBox>(MainWindowNames::Phase::kColumnChooser)->setCurrentIndex(column);
    ClickIndicator(f.find<QRadioButton>(smoothing));
    stepDegree(f, MainWindowNames::Phase::kDegreeUpDown, degreeSteps);
    Click(f.find<QPushButton>(MainWindowNames::Phase::kConstruct));
}

// Two columns are chosen here, horizontal first. Swapping them would still draw a portrait, but
// with the captions and the legend exchanged.
void drawPseudoPhase(WindowFixture& f, int xColumn, int yColumn, ObjectName smoothing, int degreeSteps)
{
    showTab(f, MainWindowNames::kPseudoPhaseTab);
    f.find<QComboBox>(MainWindowNames::PseudoPhase::kXChooser)->setCurrentIndex(xColumn);
    f.find<QComboBox>(MainWindowNames::PseudoPhase::kYChooser)->setCurrentIndex(yColumn);
    ClickIndicator(f.find<QRadioButton>(smoothing));
    stepDegree(f, MainWindowNames::PseudoPhase::kDegreeUpDown, degreeSteps);
    Click(f.find<QPushButton>(MainWindowNames::PseudoPhase::kConstruct));
}

// What the user sees of an analysis and what the next save would write.
struct Analysis {
    // Legend names of the graph chart's series in drawing order, followed by the phase portrait's
    // and then the pseudo phase portrait's.
    QStringList titles;
    QList<QVector<QPointF>> graphs;
    QStringList history;
    // The four portrait captions, vertical before horizontal for each portrait, then the three
    // degree labels. The smoothing spline test picks the captions out by position, so their order
    // matters.
    QStringList labels;
    QVector<QPointF> phase;
    QVector<QPointF> pseudo;
    // Phase settings first, then the pseudo phase ones, with the built flags stored as 0 or 1.
    // Manual strengths are not among them; they show up through the names in titles and labels.
    QList<int> portraitSettings;

    // Copies everything out of the window, so the snapshot stays valid after restart() has
    // destroyed that window. It reads series 0 of both portraits even when none was drawn, so
    // those charts need a first series that exists while empty.
    explicit Analysis(WindowFixture& f)
    {
        const Chart* chart = f.find<Chart>(MainWindowNames::Graph::kChart);
        for (int k = 0; k < chart->seriesCount(); ++k) {
            titles << chart->series(k)->name();
            graphs << SeriesPoints(*chart, k);
        }
        for (ObjectName chartName : {MainWindowNames::Phase::kChart, MainWindowNames::PseudoPhase::kChart})
            titles << f.find<Chart>(chartName)->series(0)->name();
        phase = SeriesPoints(*f.find<Chart>(MainWindowNames::Phase::kChart), 0);
        pseudo = SeriesPoints(*f.find<Chart>(MainWindowNames::PseudoPhase::kChart), 0);
        for (ObjectName label :
             {MainWindowNames::Phase::kVerticalCaption, MainWindowNames::Phase::kHorizontalCaption,
              MainWindowNames::PseudoPhase::kVerticalCaption, MainWindowNames::PseudoPhase::kHorizontalCaption,
              MainWindowNames::Graph::kDegree, MainWindowNames::Phase::kDegree, MainWindowNames::PseudoPhase::kDegree})
            labels << f.find<QLabel>(label)->text();
        const AnalysisState& s = f.window().state();
        history = s.graphHistory;
        portraitSettings = {s.phaseBuilt,    s.phaseColumn,   s.phaseSmoothing,  s.phaseDegree, s.pseudoBuilt,
                            s.pseudoXColumn, s.pseudoYColumn, s.pseudoSmoothing, s.pseudoDegree};
    }
};

// A failed QCOMPARE returns from this function only: the first difference is recorded as a
// failure, but the calling test runs on to its next statement.
void compareAnalyses(const Analysis& actual, const Analysis& expected)
{
    QCOMPARE(actual.titles, expected.titles);
    QCOMPARE(actual.history, expected.history);
    QCOMPARE(actual.labels, expected.labels);
    QCOMPARE(actual.portraitSettings, expected.portraitSettings);
    QCOMPARE(actual.graphs, expected.graphs);
    QCOMPARE(actual.phase, expected.phase);
    QCOMPARE(actual.pseudo, expected.pseudo);
}

// A name may belong to an action or to a widget. Actions are tried first, so tables of names can
// mix menu commands with buttons.
bool enabled(WindowFixture& f, ObjectName name)
{
    if (QAction* action = f.action(name))
        return action->isEnabled();
    return f.find<QWidget>(name)->isEnabled();
}

// An unused setting is written as -1. An empty graph slot takes four such lines, an undrawn phase
// portrait three and an undrawn pseudo phase portrait four, so a project with nothing drawn has 24
// + 3 + 4 = 31.
QStringList noneLines(int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << "-1";
    return lines;
}

// The steps add up along the array, so these are meant to be drawn in order. The degree starts at
// 7, the second entry lowers it to 4, and the last raises it by 2 to 6. Drawing a single entry
// gives the degree reached by the steps made until then.
const GraphChoice kSixGraphs[] = {
    {1, MainWindowNames::Graph::kNoSmoothing, false, 0},  // raw values
    {1, MainWindowNames::Graph::kLsm, false, -3},         // LSM of degree 4
    {2, MainWindowNames::Graph::kLsm, true, 0},           // its derivative
    {0, MainWindowNames::Graph::kSpline, false, 0},       // spline
    {2, MainWindowNames::Graph::kSpline, true, 0},        // spline derivative
    {1, MainWindowNames::Graph::kLsm, true, 2},           // LSM derivative of degree 6
};
}

class ProjectWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so no window, message or project file carries
    // over from one test to the next.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        projects = std::make_unique<QTemporaryDir>();
    }
    // The window goes before the directory that holds the projects it may have open.
    void cleanup()
    {
        f.reset();
        projects.reset();
    }

    void sixGraphsAndBothPortraitsComeBackAfterARestart()
    {
        openSample();
        for (const GraphChoice& graph : kSixGraphs)
            drawGraph(*f, graph);
        drawPhase(*f, 2, MainWindowNames::Phase::kLsm, -2);
        drawPseudoPhase(*f, 0, 1, MainWindowNames::PseudoPhase::kSpline, 0);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const Analysis drawn(*f);
        // Six graphs of four entries each, which fills every graph slot a project has.
        QCOMPARE(drawn.history.size(), 24);

        const QString project = saveAs("analysis");
        // The name was given without an extension, and the save added it.
        QCOMPARE(project, projectPath("analysis.tsp"));
        QVERIFY(QFile::exists(project));
        // Saving leaves nothing unsaved, so Save is disabled until the analysis changes.
        QVERIFY(!enabled(*f, MainWindowNames::kSaveProjectAction));

        restart();
        f->openProject(project);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        compareAnalyses(Analysis(*f), drawn);
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - analysis.tsp"));
        QCOMPARE(f->window().state().projectFileName, project);
        QCOMPARE(f->window().state().seriesIndex, 6);
        // Graph Construct is disabled as all six slots are taken, and Redo because nothing has
        // been undone. Five graphs stays disabled here, although the same command is enabled when
        // a project comes from the command line.
        const struct {
            ObjectName name;
            bool enabled;
        } commands[] = {
            {MainWindowNames::kSaveProjectAction, false},    {MainWindowNames::kSaveProjectAsAction, true},
            {MainWindowNames::Graph::kUndoAction, true},     {MainWindowNames::Graph::kRedoAction, false},
            {MainWindowNames::Graph::kClearAction, true},    {MainWindowNames::Graph::kConstruct, false},
            {MainWindowNames::Phase::kConstruct, true},      {MainWindowNames::PseudoPhase::kConstruct, true},
            {MainWindowNames::FiveGraphs::kConstruct, false}};
        for (const auto& command : commands)
            QVERIFY2(enabled(*f, command.name) == command.enabled, command.name.data());
        // Every replayed construction drew at once.
        for (ObjectName animate : {MainWindowNames::Graph::kAnimate, MainWindowNames::Phase::kAnimate,
                                   MainWindowNames::PseudoPhase::kAnimate})
            QVERIFY2(!f->find<QCheckBox>(animate)->isChecked(), animate.data());

        // Saved again unchanged, the project reads the same line for line.
        const QStringList first = ReadTextFile(project);
        // Redirects the next Save to a second file, so the first stays as it was for comparison.
        f->window().state().projectFileName = projectPath("again.tsp");
        setBox(*f, MainWindowNames::Graph::kAnimate, false);
        // Save is disabled after opening, so something has to change first. Undoing the sixth
        // graph and drawing it again enables the command and ends in the same analysis. Zero
        // degree steps are right here, because the replay left the degree control at 6.
        f->action(MainWindowNames::Graph::kUndoAction)->trigger();
        drawGraph(*f, {1, MainWindowNames::Graph::kLsm, true, 0});
        f->action(MainWindowNames::kSaveProjectAction)->trigger();
        QCOMPARE(ReadTextFile(projectPath("again.tsp")), first);
    }

    // Smoothing splines, automatic and of a manual strength, on the graph
    // chart and both portraits: their legends name the strength, and a
    // restart brings back each with its own. Only the manual ones are
    // written after the table.
    void smoothingSplinesComeBackWithTheirStrengths()
    {
        openSample();
        using Graph = MainWindowNames::Graph;
        // The strength box is enabled only while the smoothing spline is the chosen smoothing, as
        // the checks around the next drawings show.
        auto* strength = f->find<SmoothingStrengthBox>(Graph::kSmoothingStrength);
        QVERIFY(!strength->isEnabled());
        drawGraph(*f, {1, Graph::kSmoothingSpline, false, 0});
        QVERIFY(strength->isEnabled());
        // Set after the first graph was drawn, so that graph keeps its automatic strength and only
        // the second one gets 6.5.
        strength->setStrength(6.5);
        drawGraph(*f, {2, Graph::kSmoothingSpline, true, 0});
        ClickIndicator(f->find<QRadioButton>(Graph::kLsm));
        QVERIFY(!strength->isEnabled());
        drawGraph(*f, {1, Graph::kLsm, false, 0});
        f->find<SmoothingStrengthBox>(MainWindowNames::Phase::kSmoothingStrength)->setStrength(3);
        drawPhase(*f, 1, MainWindowNames::Phase::kSmoothingSpline, 0);
        drawPseudoPhase(*f, 1, 2, MainWindowNames::PseudoPhase::kSmoothingSpline, 0);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const Analysis drawn(*f);
        QCOMPARE(drawn.titles.mid(0, 2),
                 QStringList({"wave - smoothing spline, auto", "d(bumps - smoothing spline, 6.5)"}));
        QCOMPARE(drawn.labels.mid(0, 4),
                 QStringList({"d(wave - smoothing spline, 3)", "wave - smoothing spline, 3",
                              "bumps - smoothing spline, auto", "wave - smoothing spline, auto"}));
        // Two records of column, smoothing, derivative and degree. Smoothing 4 is the smoothing
        // spline, and the degree 7 is recorded although the spline's name does not show it.
        QCOMPARE(drawn.history.mid(0, 8), QStringList({"1", "4", "0", "7", "2", "4", "1", "7"}));

        const QString project = saveAs("smoothed");
        const QStringList lines = ReadTextFile(project);
        QCOMPARE(lines.value(27), QString("3"));
        QCOMPARE(lines.value(31), QString("3"));
        // After the heading come pairs of a slot number and a strength in hundredths. Graph 2 with
        // 6.5 gives "2", "650", and the phase portrait, numbered 7 after the six graphs, gives
        // "7", "300" for 3. Graph 1 and the pseudo phase portrait are automatic and have no pair.
        QCOMPARE(lines.mid(lines.size() - 5), QStringList({"Smoothing strengths", "2", "650", "7", "300"}));

        restart();
        f->openProject(project);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        compareAnalyses(Analysis(*f), drawn);
        // Portrait strengths are outside the compared settings, so the stored value is checked on
        // its own.
        QCOMPARE(f->window().state().phaseStrength, std::optional<double>(3));
    }

    // A logger's table of time stamps and a channel with a gap once
    // reopened as columns named by the stamps, or with every value after
    // the gap drawn early.
    void aTableOfTimeStampsAndGapsComesBack()
    {
        // One row a minute from 12:00 to 12:59. Rows 20 to 29 leave T empty, so ten blank cells
        // have to survive in place; dropping them would shift the later values up by ten rows.
        QStringList lines{"Timestamp,T,U"};
        for (int k = 0; k < 60; ++k)
            lines << QStringLiteral("2024-03-01 12:%1:00,%2,%3")
                         .arg(k, 2, 10, QLatin1Char('0'))
                         .arg(k >= 20 && k < 30 ? QString() : QString::number((k * 37) % 23 - 11))
                         .arg((k * k) % 31);
        f->window().openCommandLineFile(f->writeFile("logger.csv", lines));
        drawGraph(*f, {1, MainWindowNames::Graph::kNoSmoothing, false, 0});
        drawGraph(*f, {2, MainWindowNames::Graph::kLsm, false, 0});
        drawPhase(*f, 2, MainWindowNames::Phase::kLsm, 0);
        drawPseudoPhase(*f, 1, 2, MainWindowNames::PseudoPhase::kLsm, 0);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const Analysis drawn(*f);
        // Taken by value, because restart() destroys the window that owns the original. The
        // reopened table can be a reference, as its window lives to the end of the test.
        const TDataTable table = f->window().table();
        const QString project = saveAs("logger");

        restart();
        f->openProject(project);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        compareAnalyses(Analysis(*f), drawn);
        const TDataTable& reopened = f->window().table();
        QCOMPARE(reopened.ColCount(), table.ColCount());
        QCOMPARE(reopened.RowCount(), table.RowCount());
        // Row 0 holds the column names, so the loops compare the names as well as the values and
        // the blank cells.
        for (int c = 0; c < table.ColCount(); ++c)
            for (int r = 0; r < table.RowCount(); ++r)
                QCOMPARE(reopened.Cells(c, r), table.Cells(c, r));
    }

    void aProjectOfNothingDrawnSelectsTheSecondColumnForThePortraits()
    {
        // Two counts, 31 unused settings and the table: the 33 settings lines are all present, but
        // none describes a drawing.
        const QString project = writeProject("empty.tsp", QStringList({"3", "41"}) + noneLines(31) + sampleBody());
        f->openProject(project);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // Row 0 is the name, so row 40 holds the fortieth and last value, which is "2" for bumps.
        // A table read one line off would fail here.
        QCOMPARE(f->window().table().Cells(2, 40), sampleColumns()[2].values.last());
        QCOMPARE(f->window().state().seriesIndex, 0);
        QVERIFY(f->window().state().graphHistory.isEmpty());
        for (ObjectName chooser : {MainWindowNames::Phase::kColumnChooser, MainWindowNames::PseudoPhase::kXChooser,
                                   MainWindowNames::PseudoPhase::kYChooser})
            QVERIFY2(f->find<QComboBox>(chooser)->currentIndex() == 1, chooser.data());
        QCOMPARE(f->find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 0);
        // No data file was opened before: the graph view's Construct keeps
        // its start state, the portraits' open up.
        QVERIFY(!enabled(*f, MainWindowNames::Graph::kConstruct));
        QVERIFY(enabled(*f, MainWindowNames::Phase::kConstruct));
        QVERIFY(enabled(*f, MainWindowNames::PseudoPhase::kConstruct));
    }

    void onlyTheGraphsStillOnTheChartAreSaved()
    {
        openSample();
        drawGraph(*f, kSixGraphs[0]);
        drawGraph(*f, kSixGraphs[1]);
        drawGraph(*f, kSixGraphs[3]);
        // Undo removes the spline, the third graph, so its slot must be written as empty.
        f->action(MainWindowNames::Graph::kUndoAction)->trigger();
        // An animated graph aborted part way leaves no record either.
        setBox(*f, MainWindowNames::Graph::kAnimate, true);
        drawGraph(*f, kSixGraphs[4]);
        // The abort below only means something if the drawing has not finished yet.
        QCOMPARE(f->find<AnimationControls>(MainWindowNames::Graph::kAnimation)->state(), DrawingState::Running);
        Click(f->find<QPushButton>(MainWindowNames::Graph::kAbortButton));
        const QStringList lines = ReadTextFile(saveAs("undone.tsp"));
        // The first two slots: column 1 with smoothing 1 (none) at degree 7, then column 1 with
        // smoothing 2 (LSM) at degree 4, three steps down from 7. The third slot is four lines of
        // -1, for the undone graph and the aborted one alike.
        QCOMPARE(lines.mid(2, 12), QStringList({"1", "1", "0", "7", "1", "2", "0", "4"}) + noneLines(4));
    }

    void portraitSettingsOutliveADataFileOpen()
    {
        openSample();
        drawPhase(*f, 2, MainWindowNames::Phase::kSpline, 0);
        // A new table of one column: the portrait's settings stay recorded.
        f->open(f->writeDataBase("other.tsdb", {{"a", WindowFixture::counting(5)},
                                                {"b", WindowFixture::counting(5)},
                                                {"c", {"3", "1", "4", "1", "5"}}}),
                2);
        // Opening the other data file empties the portrait's chart, but the settings checked next
        // are still saved.
        QCOMPARE(f->find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 0);
        const QString project = saveAs("kept.tsp");
        // The expected lines come to "2", "2", "7": column 2, spline, degree 7.
        QCOMPARE(ReadTextFile(project).mid(26, 3), QStringList({"2", "2", "-1"}).mid(0, 2) + QStringList{"7"});
        restart();
        f->openProject(project);
        // The recorded portrait is replayed on the table it was saved with, where column 2 is now
        // c.
        QCOMPARE(f->find<Chart>(MainWindowNames::Phase::kChart)->series(0)->name(), QString("c-S"));
        QCOMPARE(f->find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 200);
    }

    // Each column used lies beyond 255. An index cut to one byte would turn 290 into 34 and draw
    // c34 without any error, so the names are compared too.
    void columnsBeyondTwoHundredFiftySixReopenOnTheSameColumn()
    {
        std::vector<TableColumn> wide;
        wide.reserve(300);
        for (int c = 0; c < 300; ++c)
            wide.push_back({QStringLiteral("c%1").arg(c), {QString::number(c), QString::number(c + 1), "0"}});
        f->open(f->writeDataBase("wide.tsdb", wide), 2);
        drawGraph(*f, {290, MainWindowNames::Graph::kNoSmoothing, false, 0});
        // Each column has only three values, and five steps down take the phase degree from 7 to
        // 2, the highest that three points can determine.
        drawPhase(*f, 280, MainWindowNames::Phase::kLsm, -5);
        drawPseudoPhase(*f, 270, 299, MainWindowNames::PseudoPhase::kLsm, -5);
        const Analysis drawn(*f);
        const QString project = saveAs("wide.tsp");
        restart();
        f->openProject(project);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        compareAnalyses(Analysis(*f), drawn);
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Phase::kColumnChooser)->currentText(), QString("c280"));
        QCOMPARE(f->find<Chart>(MainWindowNames::PseudoPhase::kChart)->series(0)->name(), QString("c299 (c270)"));
    }

    void aBadFileLeavesTheAnalysisOnScreen()
    {
        // Two counts, one full graph slot and 27 unused lines make the 33 settings lines. The slot
        // is valid, so a reader that drew while still parsing would change the chart before
        // reaching a later bad line.
        const QStringList settings = QStringList({"3", "41", "1", "1", "0", "7"}) + noneLines(27);
        const struct {
            const char* file;
            QStringList lines;
            // Only the start of the message is compared, since the one for a missing file goes on
            // with a path that differs from run to run.
            QString message;
        } cases[] = {
            {"word.tsp", QStringList({"3", "41", "1", "1", "zero", "7"}) + noneLines(27) + sampleBody(),
             "''zero'' is not a valid integer value"},
            {"late.tsp", settings.mid(0, 32) + QStringList{"9.5"} + sampleBody(),
             "''9.5'' is not a valid integer value"},
            {"short.tsp", settings.mid(0, 30), "List index out of bounds (30)"},
            {"missing.tsp", {}, "Cannot open file \""},
        };
        openSample();
        drawGraph(*f, kSixGraphs[1]);
        drawPhase(*f, 1, MainWindowNames::Phase::kLsm, 0);
        const Analysis before(*f);
        // Set by hand, so that the checks can tell a kept project name from one that was cleared
        // or replaced by the bad file's.
        f->window().state().projectFileName = projectPath("current.tsp");
        for (const auto& c : cases) {
            f->messages.clear();
            // A case without lines is not written at all, which makes it the missing file.
            const QString path = c.lines.isEmpty() ? projectPath(c.file) : writeProject(c.file, c.lines);
            f->openProject(path);
            QCOMPARE(f->messages.size(), 1);
            QVERIFY2(f->messages[0].startsWith(c.message), qPrintable(f->messages[0]));
            compareAnalyses(Analysis(*f), before);
            QCOMPARE(f->window().table().Cells(1, 0), QString("wave"));
            QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - sample.tsdb"));
            QCOMPARE(f->window().state().projectFileName, projectPath("current.tsp"));
        }
    }

    // Unlike a bad number, a column index of 9 parses as an integer and fails only when the graph
    // is drawn, after the old analysis has been replaced.
    void aReplayThatFailsPartWayKeepsWhatWasReplayed()
    {
        // Slot 2 names a column the table does not have.
        const QStringList lines = QStringList({"3", "41", "1", "1", "0", "7", "9", "1", "0", "7", "2", "1", "0", "7"})
                                  + noneLines(19) + sampleBody();
        f->window().state().projectFileName = projectPath("before.tsp");
        f->openProject(writeProject("beyond.tsp", lines));
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].startsWith("List index out of bounds"), qPrintable(f->messages[0]));
        // Slot 1 was drawn and replay stopped at slot 2, so the valid slot 3 is absent too, from
        // the chart and from the history.
        QCOMPARE(f->window().state().seriesIndex, 1);
        QCOMPARE(f->find<Chart>(MainWindowNames::Graph::kChart)->series(0)->name(), QString("wave"));
        QCOMPARE(f->window().state().graphHistory, QStringList({"1", "1", "0", "7"}));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system"));
        // Neither project may be written over with what is on screen.
        QVERIFY(f->window().state().projectFileName.isEmpty());
    }

    // Constructions whose column holds no number are told in one box that
    // names them, and the others are drawn.
    void columnsWithoutNumbersAreToldInOneBox()
    {
        // Graphs 1 and 2 and the phase portrait use column 3, and graph 3 uses column 1. The
        // fourth column breaks off after its name, so its 40 values are missing. That is no error
        // in the table part, whereas a file that ends within the settings is refused.
        const QStringList lines = QStringList({"4", "41", "3", "1", "0", "7", "3", "1", "0", "7", "1", "1", "0", "7"})
                                  + noneLines(12) + QStringList({"3", "1", "7"}) + noneLines(4) + sampleBody()
                                  + QStringList{"empty"};
        f->openProject(writeProject("empty-column.tsp", lines));
        QCOMPARE(f->messages, QStringList{"There is no number in column! (graph 1, graph 2, the phase portrait)"});
        // The skipped graphs leave no empty series behind: the third slot's graph is the chart's
        // first series.
        QCOMPARE(f->find<Chart>(MainWindowNames::Graph::kChart)->series(0)->name(), QString("wave"));
    }

    // A name of megabytes shows as its start in the table, which would
    // otherwise take the window seconds to lay out.
    void aHugeColumnNameShowsItsStart()
    {
        QStringList body = sampleBody();
        // 1 << 20 is 1,048,576 characters. The grid shows 256 of them and an ellipsis, while the
        // table keeps the whole name, so a later save would not lose any of it.
        body[0] = QString(1 << 20, QLatin1Char('n'));
        f->openProject(writeProject("huge-name.tsp", QStringList({"3", "41"}) + noneLines(31) + body));
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const QString shown = QString(256, QLatin1Char('n')) + QChar(0x2026);
        const QAbstractItemModel* model = f->find<QTableView>(MainWindowNames::kTableGrid)->model();
        QCOMPARE(model->data(model->index(0, 0)).toString(), shown);
        QCOMPARE(f->window().table().Cells(0, 0), body[0]);
    }

    void aFailedSaveKeepsTheOldFileAndTheCommand()
    {
        // With 20,000 values the new project is far larger than the limit set below, so the save
        // has to fail part way.
        std::vector<TableColumn> big{{"big", WindowFixture::counting(20'000)}};
        f->open(f->writeDataBase("big.tsdb", big), 2);
        drawGraph(*f, {0, MainWindowNames::Graph::kNoSmoothing, false, 0});
        const QString project =
            writeProject("old.tsp", QStringList({"1", "2"}) + noneLines(31) + QStringList({"x", "1"}));
        // The old content is read before the failing save, to be compared with what is on disk
        // afterwards.
        const QByteArray before = ReadTextFile(project).join('\n').toUtf8();
        f->window().state().projectFileName = project;
        {
            // The limit holds only within this block. The second save, after it, runs without the
            // limit and must succeed.
            const FileSizeLimit limit(4096);
            f->action(MainWindowNames::kSaveProjectAction)->trigger();
        }
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].startsWith("Cannot create file \""), qPrintable(f->messages[0]));
        QCOMPARE(ReadTextFile(project).join('\n').toUtf8(), before);
        QVERIFY(enabled(*f, MainWindowNames::kSaveProjectAction));
        f->action(MainWindowNames::kSaveProjectAction)->trigger();
        // Still the one message from the failed save; the second save added none.
        QCOMPARE(f->messages.size(), 1);
        // 33 settings lines, then the column's name and its 20,000 values. No strengths follow, as
        // none was set by hand.
        QCOMPARE(ReadTextFile(project).size(), 33 + 20'001);
        QVERIFY(!enabled(*f, MainWindowNames::kSaveProjectAction));
    }

    void saveProjectAsksForANameOnlyOnce()
    {
        openSample();
        drawGraph(*f, kSixGraphs[0]);
        // Cancelled: nothing saved, so the command stays ready.
        f->answerSave(QString());
        f->action(MainWindowNames::kSaveProjectAction)->trigger();
        QVERIFY(enabled(*f, MainWindowNames::kSaveProjectAction));
        f->answerSave(projectPath("named.tsp"));
        f->action(MainWindowNames::kSaveProjectAction)->trigger();
        QCOMPARE(f->window().state().projectFileName, projectPath("named.tsp"));
        QVERIFY(!enabled(*f, MainWindowNames::kSaveProjectAction));
        // The next save goes to the same file without asking.
        drawGraph(*f, kSixGraphs[3]);
        // This answer is prepared but must not be used. If Save asked again, the project would
        // land in never.tsp and the next check would fail.
        f->answerSave(projectPath("never.tsp"));
        f->action(MainWindowNames::kSaveProjectAction)->trigger();
        QVERIFY(!QFile::exists(projectPath("never.tsp")));
        QCOMPARE(ReadTextFile(projectPath("named.tsp")).mid(6, 2), QStringList({"0", "3"}));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - sample.tsdb"));
    }

    // The project is written first and has nothing drawn, so any point left on the chart
    // afterwards would come from the interrupted drawing.
    void openingAProjectEndsADrawingInProgress()
    {
        const QString project = writeProject("plain.tsp", QStringList({"3", "41"}) + noneLines(31) + sampleBody());
        openSample();
        setBox(*f, MainWindowNames::Graph::kAnimate, true);
        drawGraph(*f, kSixGraphs[3]);
        QCOMPARE(f->find<AnimationControls>(MainWindowNames::Graph::kAnimation)->state(), DrawingState::Running);
        f->openProject(project);
        QCOMPARE(f->find<AnimationControls>(MainWindowNames::Graph::kAnimation)->state(), DrawingState::Idle);
        QCOMPARE(f->find<Chart>(MainWindowNames::Graph::kChart)->pointCount(0), 0);
        QVERIFY(f->messages.isEmpty());
    }

    void commandLineProjects()
    {
        // Six graphs fill the slots and leave Construct disabled; two leave room and it is
        // enabled. That differs from a project opened in a fresh window, where Construct keeps its
        // disabled start state.
        const struct {
            int graphs;
            bool graphConstruct;
        } cases[] = {{6, false}, {2, true}};
        for (const auto& c : cases) {
            // Each case needs a newly started window, so the fixture is rebuilt by hand. Without
            // this the second case would open its project over the six graphs of the first.
            cleanup();
            init();
            QStringList settings{"3", "41"};
            for (int k = 0; k < c.graphs; ++k)
                settings << "1"
                         << "2"
                         << "0"
                         << "7";
            // Pads to the 33 settings lines: six graphs make 26 and need 7 more, two graphs make
            // 10 and need 23.
            settings += noneLines(33 - settings.size());
            const QString project = writeProject("cl.tsp", settings + sampleBody());
            f->window().openCommandLineFile(project);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            QCOMPARE(f->window().state().seriesIndex, c.graphs);
            QCOMPARE(enabled(*f, MainWindowNames::Graph::kConstruct), c.graphConstruct);
            for (ObjectName name : {MainWindowNames::Phase::kConstruct, MainWindowNames::PseudoPhase::kConstruct,
                                    MainWindowNames::FiveGraphs::kConstruct, MainWindowNames::kSaveProjectAsAction})
                QVERIFY2(enabled(*f, name), name.data());
            QVERIFY(!enabled(*f, MainWindowNames::kSaveProjectAction));
            QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - cl.tsp"));
            QCOMPARE(f->window().state().projectFileName, project);
            QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->count(), 3);
        }
    }

private:
    void openSample()
    {
        f->open(f->writeDataBase("sample.tsdb", sampleColumns()), 2);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }
    // The old window is destroyed before the new one is built. A plain assignment would construct
    // the new fixture first, and both windows would exist at once. The project directory is a
    // separate member, so saved files outlive the restart.
    void restart()
    {
        f.reset();
        f = std::make_unique<WindowFixture>();
    }
    QString projectPath(const QString& name) const { return projects->filePath(name); }
    // Returns the name the window recorded, which may have gained an extension, rather than the
    // one passed in. The answer has to be set before the action is triggered, because the trigger
    // asks for it.
    QString saveAs(const QString& name)
    {
        f->answerSave(projectPath(name));
        f->action(MainWindowNames::kSaveProjectAsAction)->trigger();
        return f->window().state().projectFileName;
    }
    QString writeProject(const QString& name, const QStringList& lines) const
    {
        WriteTextFile(projectPath(name), lines);
        return projectPath(name);
    }
    // The table part of a project: each column's name followed by its 40 values, 41 lines a column
    // and 123 in all. This matches the counts "3" and "41" that the tests put in front.
    static QStringList sampleBody()
    {
        QStringList body;
        for (const TableColumn& column : sampleColumns())
            body << column.name << column.values;
        return body;
    }

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<QTemporaryDir> projects;
};

QTEST_MAIN(ProjectWindowTest)
#include "ProjectWindowTest.moc"
