// The axes choice through projects and --render: a normalised project is
// the file it always was, one in data units comes back the same with each
// graph's time column, and a render draws (and writes as CSV) in the
// project's axes or in those --axes asks for.
#include "AnalysisState.h"
#include "Chart.h"
#include "ChartPointsText.h"
#include "CommandLine.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "ProjectFile.h"
#include "ProjectRender.h"
#include "StoreFolder.h"
#include "TextFile.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// TORVELL_EXAMPLES has to be a string literal supplied by the build, because the file name is
// joined to it by literal concatenation.
const QString kSample = QStringLiteral(TORVELL_EXAMPLES "/oscillation.tsp");

// Opens without the Text flag, so line endings reach the comparisons untouched; a CR LF turned
// into a bare LF would fail them.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Checking the radio button is enough: no OK is clicked, and the saves and graphs that follow
// already expect data units.
void chooseDataUnits(WindowFixture& f)
{
    f.window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
}

// The answer is queued before the action is triggered, since the save asks for its file name while
// it runs. The name returned is the one the window's state holds afterwards, so callers read the
// file the window believes it saved.
QString saveAs(WindowFixture& f, const QString& path)
{
    f.answerSave(path);
    f.action(MainWindowNames::kSaveProjectAsAction)->trigger();
    return f.window().state().projectFileName;
}

Chart* graphChart(WindowFixture& f)
{
    return f.find<Chart>(MainWindowNames::Graph::kChart);
}
}

// Each test builds its own window or fixture, so no axes choice carries over from one test to the
// next through a shared member.
class AxesProjectTest : public QObject {
    Q_OBJECT
private slots:
    void aNormalisedProjectIsWrittenAsItAlwaysWas()
    {
        WindowFixture f;
        f.openProject(kSample);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
        const QString saved = saveAs(f, f.path("again.tsp"));
        // The lines the layout names and the body, nothing after them.
        SaveProjectFile(f.path("layout.tsp"), ProjectSettingLines(f.window().state(), f.window().table()),
                        f.window().table());
        // The second file is written straight from the setting lines and the table, so anything
        // the window's save added or left out would show as a byte difference.
        QCOMPARE(bytesOf(saved), bytesOf(f.path("layout.tsp")));

        // In data units the same analysis gains its axes lines at the end.
        chooseDataUnits(f);
        const QString units = saveAs(f, f.path("units.tsp"));
        // The expected bytes are the normalised file plus a tail, which pins both the place of the
        // new lines and that nothing before them changed.
        QCOMPARE(bytesOf(units), bytesOf(saved) + QByteArray("Axes of the graphs\r\n2\r\n-1\r\n-1\r\n-1\r\n-1\r\n"));
    }

    void aProjectInDataUnitsComesBackTheSame()
    {
        // The project outlives the first window's folder.
        QTemporaryDir kept;
        QString project;
        QByteArray graphPoints;
        QString timeTitle;
        {
            // This scope closes the first window before the project is reopened, so what is
            // compared later can only have come through the file and the three values kept
            // outside.
            WindowFixture f;
            f.open(f.writeDataBase("sample.tsdb",
                                   {{"year", {"1990", "1992", "1994", "1996"}}, {"CO2", {"350", "352", "355", "359"}}}),
                   2);
            chooseDataUnits(f);
            f.find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->setCurrentIndex(1);
            // The two choosers count differently. Entry 1 of the column chooser is CO2, the
            // table's second column, while entry 1 here is year, which the project stores as
            // column 0.
            f.find<QComboBox>(MainWindowNames::Graph::kTimeChooser)->setCurrentIndex(1);
            Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
            // A second graph against the same time column: a chart keeps one time base.
            Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
            graphPoints = ChartPointsCsv(*graphChart(f));
            timeTitle = graphChart(f)->xAxis->label();
            project = saveAs(f, f.path("co2.tsp"));
            const QStringList lines = ReadTextFile(project);
            // After the heading and the 2 comes one line for each graph: two constructs against
            // year give 0 and 0.
            QCOMPARE(lines.mid(lines.size() - 4), QStringList({"Axes of the graphs", "2", "0", "0"}));
            QFile::copy(project, kept.filePath("co2.tsp"));
            project = kept.filePath("co2.tsp");
        }
        WindowFixture f;
        // A new window starts normalised, so the data units checked after opening must come from
        // the project.
        QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
        f.openProject(project);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        QCOMPARE(f.window().state().axes, AxesChoice::DataUnits);
        QCOMPARE(f.window().optionsDialog()->axesChoice(), AxesChoice::DataUnits);
        QCOMPARE(f.window().state().graphTimeColumns, QList<int>({0, 0}));
        QCOMPARE(ChartPointsCsv(*graphChart(f)), graphPoints);
        QCOMPARE(graphChart(f)->xAxis->label(), timeTitle);
        // Guards the comparison above against two charts that agree but are both scaled: the last
        // row must hold the table's own 1996 and 359, where normalised values would stay within
        // one.
        QVERIFY(graphPoints.contains("1996,359"));
    }

    void aRenderDrawsInTheAxesAskedFor()
    {
        QTemporaryDir out;
        QCOMPARE(RenderProject({kSample, out.path(), PictureFormat::Png}, AxesChoice::DataUnits), QString());
        WindowFixture f;
        // The window gets the same override as the render, so both draw the project in data units
        // and their points can be compared byte for byte.
        QVERIFY(f.window().openProject(kSample, AxesChoice::DataUnits));
        const std::pair<ObjectName, const char*> charts[] = {
            {MainWindowNames::Graph::kChart, "graph.csv"},
            {MainWindowNames::Phase::kChart, "phase.csv"},
            {MainWindowNames::PseudoPhase::kChart, "pseudo-phase.csv"}};
        for (const auto& [chart, file] : charts) {
            const QByteArray drawn = ChartPointsCsv(*f.find<Chart>(chart));
            QCOMPARE(bytesOf(QDir(out.path()).filePath(file)), drawn);
        }
        // In units, not in -1..1: the sample's values reach far beyond one.
        QVERIFY(f.find<Chart>(MainWindowNames::Graph::kChart)->fixedYRange().size() > 2.5);
    }

    void aProjectOnTheCommandLineKeepsItsAxesIntervalAndRuleOverTheStoredOnes()
    {
        StoreFolder store;
        store.setUp();
        SettingsAccessor options = StoreFolder::options();
        // Each stored option differs from what the project is expected to give: data units against
        // normalised, 2 against 0.5, a break against ending the column. If loading the options
        // overwrote the project's values, the checks below would fail.
        options.WriteString(kAxesValue, QStringLiteral("Data units"));
        options.WriteString(kSampleIntervalValue, QStringLiteral("2"));
        options.WriteString(kEmptyCellsValue, QStringLiteral("Leave a break"));
        // The program opens its command-line file before it first shows
        // and loads its options.
        TForm1 window;
        window.openCommandLineFile(kSample);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.state().axes, AxesChoice::Normalised);
        // The dialog is checked as well as the state, since it has to show the project's choice
        // and not the stored one.
        QCOMPARE(window.optionsDialog()->axesChoice(), AxesChoice::Normalised);
        QCOMPARE(window.state().secondsPerSample, 0.5);
        QCOMPARE(window.state().emptyCells, EmptyCells::EndColumn);
    }

    void theCommandLineTakesTheAxes()
    {
        const CommandLine data = ParseCommandLine({"--render", "p.tsp", "out", "--axes", "data"});
        QCOMPARE(data.mode, CommandLine::Mode::Render);
        QCOMPARE(data.renderAxes, std::optional<AxesChoice>(AxesChoice::DataUnits));
        QCOMPARE(data.render.outDir, QString("out"));
        // Without --axes the value stays unset rather than becoming Normalised, which keeps "not
        // asked for" distinct from an explicit choice.
        QCOMPARE(ParseCommandLine({"--render", "p.tsp", "out"}).renderAxes, std::nullopt);
        const CommandLine wrong = ParseCommandLine({"--render", "p.tsp", "out", "--axes", "up"});
        QCOMPARE(wrong.mode, CommandLine::Mode::Wrong);
        QCOMPARE(wrong.problem, QString("--axes takes normalised or data, not \"up\""));
    }

    void theCommandLineTakesTheSampleInterval()
    {
        const CommandLine second = ParseCommandLine({"--render", "p.tsp", "out", "--sample-interval", "1"});
        QCOMPARE(second.mode, CommandLine::Mode::Render);
        QCOMPARE(second.render.secondsPerSample, std::optional<double>(1.0));
        QCOMPARE(ParseCommandLine({"--render", "p.tsp", "out"}).render.secondsPerSample, std::nullopt);
        // Zero is the excluded end of the range, so it must be refused although it is a
        // well-formed number.
        const CommandLine wrong = ParseCommandLine({"--render", "p.tsp", "out", "--sample-interval", "0"});
        QCOMPARE(wrong.mode, CommandLine::Mode::Wrong);
        QCOMPARE(wrong.problem,
                 QString("--sample-interval takes the seconds of one sample, above 0 and at most a year, not \"0\""));
        // Rendered at 1 s a sample, a graph against samples spans twice the time.
        QTemporaryDir half;
        QTemporaryDir whole;
        // This request leaves secondsPerSample unset, so the project's own 0.5 s applies.
        QCOMPARE(RenderProject({kSample, half.path(), PictureFormat::Png}, AxesChoice::DataUnits), QString());
        RenderRequest slower{kSample, whole.path(), PictureFormat::Png};
        slower.secondsPerSample = 1.0;
        QCOMPARE(RenderProject(slower, AxesChoice::DataUnits), QString());
        // Takes the first field of the last row, the x of the last point drawn; it needs a file
        // with at least one row.
        const auto lastX = [](const QString& folder) {
            const QStringList rows = ReadTextFile(QDir(folder).filePath("graph.csv"));
            return rows.last().section(QLatin1Char(','), 0, 0).toDouble();
        };
        // The same last sample is compared in both files: sample 100, for example, lies at 50 s
        // with 0.5 s a sample and at 100 s with 1 s.
        QCOMPARE(lastX(whole.path()), 2 * lastX(half.path()));
    }
};

// Supplies a main with the application object that widgets need and runs the private slots as
// tests. The moc file is included after it because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(AxesProjectTest)
#include "AxesProjectTest.moc"
