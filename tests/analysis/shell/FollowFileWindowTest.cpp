// File -> "Follow file" as a user meets it while a logger writes: the rows
// appear in the grid and on the charts, a cut last line waits for its end,
// a file cut short or replaced stops following with its notice, and a
// project saved meanwhile holds the table as it then stood.
#include "AddedCaptions.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "FileFollowing.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "ProjectFile.h"
#include "TextFile.h"
#include "UserLocale.h"
#include "WindowFixture.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <utility>

namespace {
namespace Names = MainWindowNames;

// Adds to the end of the same file, as a logger does. The file is closed on return, so the bytes
// have left the buffer before the test asks for a read.
void appendTo(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(bytes);
}

// Creates the file, or empties an existing one and writes it anew in place. On a file being
// followed the second effect is what "cut short" means in the tests below.
QString writeBytes(WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}
}

// Most tests append to the log and call readNow, so the result can be checked right away without
// waiting for a notice or a timer. Where the timing itself is tested, QTRY_COMPARE waits instead.
class FollowFileWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;
    // Path of the file being followed, set by openLogAndDrawColumnV.
    QString log;

    QAction* follow() const { return f->action(Names::kFollowFileAction); }
    // What the writer appended is read at once, as a change notice would.
    void readNow() const { f->window().findChild<FileFollowing*>()->readNow(); }
    // The row of column names counts as well: a log with two lines of values gives 3.
    int gridRows() const { return f->find<QTableView>(Names::kTableGrid)->model()->rowCount(); }
    // Points of the first series on the Graph page. Unlike the grid's rows they leave out the
    // names, so two lines of values give 2.
    int graphPoints() const { return f->find<Chart>(Names::Graph::kChart)->pointCount(0); }

    // The common start: two lines of values, with column v, the second, drawn without a spline.
    // Following is not switched on yet; each test does that itself.
    void openLogAndDrawColumnV()
    {
        log = writeBytes(*f, "log.csv", "t,v\n0,1\n1,2\n");
        f->window().openCommandLineFile(log);
        f->find<QComboBox>(Names::Graph::kColumnChooser)->setCurrentIndex(1);
        f->find<QPushButton>(Names::Graph::kConstruct)->click();
        QCOMPARE(graphPoints(), 2);
    }

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    // Follows one log through all its stages, each building on the rows before: two whole lines
    // and a cut one, the end of the cut line, a line found by the window itself, and a line
    // written while following is off.
    void rowsAppearInTheGridAndOnTheChartsAndACutLineWaits()
    {
        openLogAndDrawColumnV();
        auto* fiveChooser = f->find<QComboBox>(Names::FiveGraphs::kColumnChoosers[0]);
        // This chooser has an empty entry first, so v is entry 2 here and entry 1 on the Graph
        // page.
        fiveChooser->setCurrentIndex(2);
        f->find<QPushButton>(Names::FiveGraphs::kConstruct)->click();
        FiveGraphsView* five = f->window().fiveGraphsView();
        // The five graphs may be drawn step by step. The drawing has to be finished before
        // following starts, or the point counts below would depend on how far it had got.
        QTRY_COMPARE(five->animation()->state(), DrawingState::Idle);
        QVERIFY(follow()->isEnabled());
        QVERIFY(f->window().setFollowing(true));
        QVERIFY(follow()->isChecked());
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - log.csv (following)"));
        // Animation is off while following.
        QCheckBox* animate = f->window().graphView()->animation()->animateCheck();
        QVERIFY(!animate->isChecked() && !animate->isEnabled());

        // Two whole lines and the start of a third. "4," has no line end yet, so it is held back:
        // the table goes from 3 rows to 5 and the graph from 2 points to 4.
        appendTo(log, "2,3\n3,4\n4,");
        readNow();
        QCOMPARE(f->window().table().RowCount(), 5);
        QCOMPARE(gridRows(), 5);
        QCOMPARE(graphPoints(), 4);
        // 5 Graphs, not shown, catches up when its tab is.
        QCOMPARE(five->chart(0)->pointCount(0), 2);
        auto* tabs = f->find<QTabWidget>(Names::kPages);
        tabs->setCurrentWidget(five);
        // Showing the tab is enough to bring the hidden chart from 2 points to 4; no further read
        // is needed.
        QCOMPARE(five->chart(0)->pointCount(0), 4);
        tabs->setCurrentIndex(1);
        QCOMPARE(f->find<QLabel>(Names::Graph::kInfoTime)->text(), QString("T= 1 s."));
        // The first line of the label is cut off, leaving the maximum. It is 4, a value that came
        // with the appended rows, so the label is renewed along with the curve.
        QCOMPARE(f->find<QLabel>(Names::Graph::kInfoName)->text().section('\n', 1), QString("max= 4"));
        QCOMPARE(five->timeLabel()->text(), QString("T= 1 s."));

        // Completes the line held back. "4," and "5" must join into one row with 4 and 5, not
        // become two rows or lose the part read earlier.
        appendTo(log, "5\n");
        readNow();
        QCOMPARE(f->window().table().Cells(0, 5), QString("4"));
        QCOMPARE(f->window().table().Cells(1, 5), QString("5"));
        QCOMPARE(gridRows(), 6);
        QCOMPARE(graphPoints(), 5);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));

        // The change notice reads it without being asked.
        appendTo(log, "5,6\n");
        // Waits for the window to notice the line by itself; the sixth line of values gives the
        // sixth point.
        QTRY_COMPARE(graphPoints(), 6);

        // Off, nothing is read; on again, what came meanwhile is.
        QVERIFY(f->window().setFollowing(false));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - log.csv"));
        QVERIFY(animate->isEnabled());
        appendTo(log, "6,7\n");
        // Even a read asked for outright does nothing while following is off: the grid stays at 7
        // rows, the names and six lines of values.
        readNow();
        QCOMPARE(gridRows(), 7);
        f->window().setFollowing(true);
        // Switching on reads at once, without readNow, and goes on from where the last read ended.
        // The line "6,7" becomes row 8 and none is read twice.
        QCOMPARE(gridRows(), 8);
    }

    // The curve is drawn within fixed bounds: a point's place along the axis is its index divided
    // by the last index, and its height is the value divided by the largest magnitude in the
    // column. New rows can therefore move points already drawn.
    void aGrownNormalisedGraphStandsAtEachReadWhereADrawingOfTheWholeColumnWould()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        auto* chart = f->find<Chart>(Names::Graph::kChart);
        // A new extreme moves every point up or down, a smaller value only
        // along; both at the read, not with the fits a second later.
        const std::pair<QByteArray, QList<double>> reads[] = {
            {"2,-8\n", {1, 2, -8}},
            {"3,4\n4,0\n", {1, 2, -8, 4, 0}},
        };
        // After the first read the three points stand at 0, 0.5 and 1, with heights 1/8, 2/8 and
        // -1. The second read keeps the divisor 8 but makes five points, so the one at 0.5 moves
        // to 0.25.
        for (const auto& [rows, values] : reads) {
            appendTo(log, rows);
            readNow();
            const QCPGraphDataContainer& data = *chart->lineSeries(0)->data();
            QCOMPARE(data.size(), values.size());
            for (int i = 0; i < values.size(); ++i) {
                QCOMPARE(data.at(i)->key, double(i) / (values.size() - 1));
                QCOMPARE(data.at(i)->value, values[i] / 8);
            }
        }
    }

    void aSplineGraphIsFittedAgainAsItsConstructFittedIt()
    {
        // Either spline: 50 points an interval.
        for (const ObjectName& smoothing : {Names::Graph::kSpline, Names::Graph::kSmoothingSpline}) {
            // The choice of spline and the drawn graph belong to the window, so each spline gets a
            // new one.
            f.reset();
            f = std::make_unique<WindowFixture>();
            log = writeBytes(*f, "log.csv", "t,v\n0,1\n1,2\n2,4\n");
            f->window().openCommandLineFile(log);
            f->find<QComboBox>(Names::Graph::kColumnChooser)->setCurrentIndex(1);
            f->find<QRadioButton>(smoothing)->setChecked(true);
            f->find<QPushButton>(Names::Graph::kConstruct)->click();
            // Three values make two intervals, so 2 × 50 = 100 points.
            QCOMPARE(graphPoints(), 100);
            f->window().setFollowing(true);
            appendTo(log, "3,5\n4,3\n");
            readNow();
            // The fits a second later, asked for at once.
            f->window().graphView()->tableGrew(true);
            // Five values make four intervals, so 200 points. The whole curve has been fitted
            // again, with the spline chosen when it was constructed.
            QCOMPARE(graphPoints(), 200);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        }
    }

    // Each case changes the log in its own way between two reads. All must end alike: one notice,
    // following off and its command disabled, the rows read so far kept.
    void aFileCutShortOrReplacedStopsFollowingWithItsNotice()
    {
        // "change" gets the path of the log, and the %1 in "notice" is later replaced by that path
        // in the platform's own form.
        struct Case {
            const char* what;
            std::function<void(const QString&)> change;
            const char* notice;
        };
        const std::vector<Case> cases = {
            {"cut short", [this](const QString&) { writeBytes(*f, "log.csv", "t,v\n"); },
             "\"%1\" was cut short; following stopped."},
            {"replaced",
             [this](const QString& path) {
                 // The new file begins with the same bytes as the old one and is longer, so
                 // neither its size nor its start gives it away. Only its being a different file
                 // under the same name does, and without that check the row 7,7 would be added as
                 // if the logger had written it.
                 const QString next = writeBytes(*f, "next.csv", "t,v\n0,1\n1,2\n7,7\n");
                 // The old file has to go first, since QFile::rename does not overwrite an
                 // existing one.
                 QFile::remove(path);
                 QFile::rename(next, path);
             },
             "\"%1\" was replaced; following stopped."},
            {"gone", [](const QString& path) { QFile::remove(path); }, "\"%1\" is gone; following stopped."},
        };
        for (const Case& c : cases) {
            f.reset();  // the next one's messages are its own
            f = std::make_unique<WindowFixture>();
            openLogAndDrawColumnV();
            QVERIFY(f->window().setFollowing(true));
            c.change(log);
            readNow();
            QCOMPARE(f->messages, QStringList{QString(c.notice).arg(QDir::toNativeSeparators(log))});
            // The command is not just unchecked but disabled, so following this file cannot simply
            // be switched on again.
            QVERIFY2(!follow()->isEnabled() && !follow()->isChecked(), c.what);
            QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - log.csv"));
            QCOMPARE(f->window().table().RowCount(), 3);  // nothing of the new file mixed in
            QCOMPARE(graphPoints(), 2);
        }
    }

    // A third field where the header has two names is no reason to drop the row. The table gains a
    // column with a name of its own, "Column 3", and the notice tells the user.
    void aLineBreakingTheLayoutIsKeptWithTheNotice()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        appendTo(log, "2,3,9\n");
        readNow();
        QCOMPARE(f->messages.size(), qsizetype(1));
        // Rows are counted from the first line of values, so the line after 0,1 and 1,2 is row 3.
        QVERIFY2(f->messages[0].contains("Row 3 has more fields than the header"), qPrintable(f->messages[0]));
        QCOMPARE(f->window().table().Cells(2, 0), QString("Column 3"));
        QCOMPARE(f->find<QTableView>(Names::kTableGrid)->model()->columnCount(), 3);
        // The value 3 under v is still drawn: the extra field does not disturb the columns before
        // it.
        QCOMPARE(graphPoints(), 3);
    }

    void aTextWhereAColumnHeldNumbersIsToldOnceAColumnInTheLanguageShown()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        // Column v gets two texts in one read, at rows 3 and 5, but only the first is reported.
        // The 4 between them is a number, yet the graph stays at 2 points, since it ends at the
        // first text.
        appendTo(log, "2,err\n3,4\n4,bad\n");
        readNow();
        QCOMPARE(f->messages,
                 QStringList{
                     "The column 'v' holds a text at row 3 where it held numbers: 'err'. Its graphs go no further."});
        QCOMPARE(graphPoints(), 2);
        // A further text in the same column in a later read stays silent too: the notice comes
        // once a column, not once a read.
        appendTo(log, "5,worse\n");
        readNow();
        QCOMPARE(f->messages.size(), qsizetype(1));

        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Rus.ln")));
        // Column t has held only numbers so far, so its first text is reported, at row 7, in the
        // language loaded just before.
        appendTo(log, "x,6\n");
        readNow();
        // English is put back before the comparisons, because a failed one leaves the method at
        // once and the captions are shared by all windows of the program.
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Eng.ln")));
        QCOMPARE(f->messages.size(), qsizetype(2));
        QCOMPARE(f->messages[1], QString("В столбце 't' в строке 7, где были числа, стоит текст: 'x'. "
                                         "Графики этого столбца дальше не строятся."));
    }

    // A notice box runs the event loop: a read its timers start meanwhile
    // must wait, not stop following beneath the read that shows the box.
    void aReadWhileANoticeIsShownWaitsForIt()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        appendTo(log, "2,3,9\n");
        bool nested = false;
        // Declared on its own because the function below refers to it. SetMessageFunction returns
        // the function it replaces, the fixture's collector, which the new one calls first so that
        // messages are still gathered.
        MessageFunction collect;
        collect = SetMessageFunction([&](QWidget* parent, MessageKind kind, const QString& text) {
            collect(parent, kind, text);
            // The first notice finds false and goes on, leaving true behind. Later notices return
            // here, so the file is cut and read from inside a notice only once.
            if (std::exchange(nested, true))
                return;
            // Cuts the file and asks for a read while the first notice is still being shown, as a
            // timer could while the box is open.
            writeBytes(*f, "log.csv", "t,v\n");
            readNow();
        });
        readNow();
        // Only the notice about the extra field has come. The read from inside did nothing, so the
        // cut has not been noticed and following is still on.
        QCOMPARE(f->messages.size(), qsizetype(1));
        QVERIFY(f->window().following());
        // With the notice gone, the next ordinary read finds the file shorter than what was
        // already read and stops.
        readNow();
        // Puts the collector back, since the function replaced here uses variables of this method.
        SetMessageFunction(collect);
        QCOMPARE(f->messages.size(), qsizetype(2));
        QVERIFY2(f->messages[1].contains("was cut short"), qPrintable(f->messages[1]));
        QVERIFY(!f->window().following());
    }

    void savingAProjectWhileFollowingSavesTheTableAsItStands()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        appendTo(log, "2,3\n");
        readNow();
        f->answerSave(f->path("run.tsp"));
        f->action(Names::kSaveProjectAsAction)->trigger();
        // Saving does not end following; the project is a picture of the table at that moment.
        QVERIFY(f->window().following());
        const ProjectFile project = LoadProjectFile(f->path("run.tsp"), userDecimalSeparator());
        // The names and three lines of values, including the one that came while following, which
        // shows that the project holds the grown table and not the one first opened.
        QCOMPARE(project.table.RowCount(), 4);
        QCOMPARE(project.table.Cells(1, 3), QString("3"));
    }

    // A data base file states its size at its head and cannot simply grow by a line, so the
    // command stays disabled for it and setFollowing refuses with false. A text file of one column
    // grows line by line like a log.
    void onlyDelimitedAndTextFilesCanBeFollowed()
    {
        f->open(f->writeDataBase("table.tsdb", {{"v", {"1", "2"}}}), 2);
        QVERIFY(!follow()->isEnabled());
        QVERIFY(!f->window().setFollowing(true));
        f->open(f->writeFile("series.txt", {"v", "1"}), 3);
        QVERIFY(follow()->isEnabled());
        QVERIFY(f->window().setFollowing(true));
        // The line ends as on Windows. The carriage return must not stay in the cell, which has to
        // read exactly "2".
        appendTo(f->path("series.txt"), "2\r\n");
        readNow();
        QCOMPARE(f->window().table().Cells(0, 2), QString("2"));
        // Another file shown ends following the first.
        f->open(f->writeDataBase("other.tsdb", {{"v", {"1"}}}), 2);
        QVERIFY(!f->window().following());
        QVERIFY(!follow()->isEnabled());
    }

    // Checks two things that happen at different times: the axis range moves with the read itself,
    // while the phase portrait waits for the slower fits.
    void theLastSecondsKeepTheAxisOnTheNewestStretch()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        appendTo(log, "2,3\n3,4\n");
        readNow();
        f->find<QComboBox>(Names::Phase::kColumnChooser)->setCurrentIndex(1);
        f->find<QRadioButton>(Names::Phase::kSpline)->setChecked(true);
        f->find<QPushButton>(Names::Phase::kConstruct)->click();
        auto* phaseChart = f->find<Chart>(Names::Phase::kChart);
        const int phasePoints = phaseChart->pointCount(0);
        QCOMPARE(phasePoints, 150);  // four values, 50 spline points an interval

        // Set directly in the state rather than through a dialog, so it first takes effect at the
        // next read.
        f->window().state().followLastSeconds = 1;
        appendTo(log, "4,5\n");
        readNow();
        // Five values span 2 s: the last second is the last half of the width.
        const QCPRange x = f->find<Chart>(Names::Graph::kChart)->fixedXRange();
        // The axis runs from 0 to 1 over the whole column. The upper end stays at the newest value
        // and the lower one moves up to 0.5.
        QCOMPARE(x.upper, 1.0);
        QVERIFY2(qAbs(x.lower - 0.5) < 1e-9, qPrintable(QString::number(x.lower)));
        // The portraits are constructed again with the fits, once a second.
        QCOMPARE(phaseChart->pointCount(0), phasePoints);
        // Five values make four intervals of 50 points. Right after the read the portrait still
        // had its 150, so the wait here shows that the growth came later by itself.
        QTRY_COMPARE(phaseChart->pointCount(0), 200);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }

    // Loading a language changes the command and the caption at once, with no read and no new
    // opening of the file; the mark for following in the caption is translated too.
    void theCommandAndTheCaptionSpeakTheLanguageShown()
    {
        openLogAndDrawColumnV();
        f->window().setFollowing(true);
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Rus.ln")));
        const QString russianText = follow()->text();
        const QString russianTitle = f->window().windowTitle();
        // The Russian texts were stored first, so English can be restored before anything is
        // compared. A failed comparison would otherwise leave Russian to the tests that follow.
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Eng.ln")));
        QCOMPARE(russianText, QString("Следить за файлом"));
        QCOMPARE(russianTitle, QString("\"TORVELL\" system - log.csv (слежение)"));
        QCOMPARE(follow()->text(), QString("Follow file"));
    }
};

QTEST_MAIN(FollowFileWindowTest)
#include "FollowFileWindowTest.moc"
