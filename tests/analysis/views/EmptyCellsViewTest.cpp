// "Empty cells" in the options dialog as a user meets it with a logger's
// channel that has gaps: by default the column ends at its first empty
// cell, as it always did; leaving breaks, the Graph, the portraits and 5
// Graphs draw past the gaps with a break in the line, the notice says how
// many empty cells were gone past and where, in English and in Russian, a
// project (and --render) keeps the choice, and a followed file's new rows
// come in under it.
#include "AnimationControls.h"
#include "Chart.h"
#include "FileFollowing.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "ProjectRender.h"
#include "StoreFolder.h"
#include "TextFile.h"
#include "WindowFixture.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
namespace Names = MainWindowNames;

// A logger's channel "Level" with an empty stretch and an empty cell, on an
// irregular time column.
const QStringList kLogger{"t;Level;Other", "0;1;5",  "0.5;2;6", "1.5;;7", "3;;8",
                          "3.2;5;9",       "4;6;10", "4.4;;11", "6;8;12"};

// The points of a series as text, a break as "_": the key of a graph's
// point, the running number of a portrait's.
template <class Data>
QString Shown(const Data& data)
{
    QStringList points;
    for (auto point = data.constBegin(); point != data.constEnd(); ++point)
        points << (std::isnan(point->value) ? QStringLiteral("_") : QStringLiteral("%1").arg(point->sortKey()));
    return points.join(' ');
}
}  // namespace

class EmptyCellsViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<StoreFolder> store;
    std::unique_ptr<WindowFixture> f;

    QComboBox* rule() const
    {
        return f->window().optionsDialog()->findChild<QComboBox*>(OptionsDialogNames::kEmptyCells);
    }
    void openLogger()
    {
        f->open(f->writeFile("logger.csv", kLogger), 4);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        f->find<QComboBox>(Names::Graph::kColumnChooser)->setCurrentIndex(1);
    }
    const QCPGraph* graph(int k = 0) const
    {
        return qobject_cast<const QCPGraph*>(f->find<Chart>(Names::Graph::kChart)->series(k));
    }
    void construct() const { f->find<QPushButton>(Names::Graph::kConstruct)->click(); }
    QString notice(ObjectName chart) const { return NoticeBeside(f->find<Chart>(chart))->text(); }
    void switchLanguage(ObjectName language) const
    {
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(language));
    }

private slots:
    void init()
    {
        store = std::make_unique<StoreFolder>();
        store->setUp();
        f = std::make_unique<WindowFixture>();
    }
    void cleanup()
    {
        f.reset();
        store.reset();
    }

    void byDefaultTheColumnEndsAtItsFirstEmptyCell()
    {
        QCOMPARE(rule()->currentText(), QString("End the column"));
        openLogger();
        construct();
        QCOMPARE(Shown(*graph()->data()), QString("0 1"));
        QCOMPARE(notice(Names::Graph::kChart),
                 QString("'Level' stops at row 4, an empty cell; 3 values below it are not drawn"));
    }

    void leavingBreaksTheGraphGoesOnWithABreakInBothLanguages()
    {
        openLogger();
        rule()->setCurrentIndex(1);
        QCOMPARE(rule()->currentText(), QString("Leave a break"));
        QCOMPARE(f->window().state().emptyCells, EmptyCells::LeaveBreak);
        construct();
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // Normalised, each value at its own row's place.
        QCOMPARE(Shown(*graph()->data()), QString("0 0.142857 _ _ 0.571429 0.714286 _ 1"));
        QCOMPARE(notice(Names::Graph::kChart),
                 QString("'Level' goes on past 3 empty cells (rows 4\u20135, 8): the line breaks there"));

        // In data units against the time column, each value at its row's time.
        f->window().graphView()->clearAction()->trigger();
        f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
        f->find<QComboBox>(Names::Graph::kTimeChooser)->setCurrentIndex(1);
        QCOMPARE(f->find<QComboBox>(Names::Graph::kTimeChooser)->currentText(), QString("t"));
        f->find<QRadioButton>(Names::Graph::kLsm)->setChecked(true);
        construct();
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(Shown(*graph()->data()), QString("0 0.5 _ _ 3.2 4 _ 6"));

        switchLanguage(OptionsDialogNames::kRussian);
        QCOMPARE(rule()->currentText(), QString("Оставляют разрыв"));
        construct();
        QCOMPARE(notice(Names::Graph::kChart),
                 QString("'Level' продолжается после 3 пустых ячеек (строки 4\u20135, 8): линия там прерывается"));
        switchLanguage(OptionsDialogNames::kEnglish);
    }

    void thePortraitsAndFiveGraphsBreakToo()
    {
        openLogger();
        rule()->setCurrentIndex(1);
        f->find<QComboBox>(Names::Phase::kColumnChooser)->setCurrentIndex(1);
        f->find<QPushButton>(Names::Phase::kConstruct)->click();
        const auto* phase = qobject_cast<const QCPCurve*>(f->find<Chart>(Names::Phase::kChart)->series(0));
        QCOMPARE(Shown(*phase->data()), QString("0 1 _ _ 4 5 _ 7"));
        QCOMPARE(notice(Names::Phase::kChart),
                 QString("'Level' goes on past 3 empty cells (rows 4\u20135, 8): the line breaks there"));

        f->find<QComboBox>(Names::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(2);
        f->find<QPushButton>(Names::FiveGraphs::kConstruct)->click();
        QTRY_COMPARE(f->window().fiveGraphsView()->animation()->state(), DrawingState::Idle);
        const auto* five = qobject_cast<const QCPGraph*>(f->find<Chart>(Names::FiveGraphs::kCharts[0])->series(0));
        QCOMPARE(Shown(*five->data()), QString("0 1 _ _ 4 5 _ 7"));
    }

    void aProjectKeepsTheChoice()
    {
        openLogger();
        rule()->setCurrentIndex(1);
        construct();
        f->answerSave(f->path("breaks.tsp"));
        f->window().findChild<QAction*>(Names::kSaveProjectAsAction)->trigger();
        const QStringList lines = ReadTextFile(f->path("breaks.tsp"));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"Empty cells", "2"}));
        rule()->setCurrentIndex(0);
        f->openProject(f->path("breaks.tsp"));
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(f->window().state().emptyCells, EmptyCells::LeaveBreak);
        QCOMPARE(Shown(*graph()->data()), QString("0 0.142857 _ _ 0.571429 0.714286 _ 1"));
        // --render draws it so too: the graph's points file holds the breaks.
        QTemporaryDir out;
        QCOMPARE(RenderProject({f->path("breaks.tsp"), out.path(), PictureFormat::Png}), QString());
        const QStringList rows = ReadTextFile(QDir(out.path()).filePath("graph.csv"));
        QCOMPARE(rows.mid(1, 4), (QStringList{"0,0.125", "0.14285714285714285,0.25", "0.2857142857142857,nan",
                                              "0.42857142857142855,nan"}));
    }

    // The follower reads its new rows through the extraction: under either
    // rule they come in as a whole extraction would read them.
    void aFollowedFilesNewRowsComeInUnderTheRule()
    {
        for (const EmptyCells chosen : {EmptyCells::EndColumn, EmptyCells::LeaveBreak}) {
            f = std::make_unique<WindowFixture>();
            const QString log = f->writeFile("log.csv", {"t,v", "0,1", "1,2"});
            f->window().openCommandLineFile(log);
            rule()->setCurrentIndex(chosen == EmptyCells::LeaveBreak ? 1 : 0);
            f->find<QComboBox>(Names::Graph::kColumnChooser)->setCurrentIndex(1);
            construct();
            QVERIFY(f->window().setFollowing(true));
            QFile file(log);
            QVERIFY(file.open(QIODevice::Append));
            file.write("2,\r\n3,4\r\n4,5\r\n");
            file.close();
            f->window().findChild<FileFollowing*>()->readNow();
            QCOMPARE(Shown(*graph()->data()), QString(chosen == EmptyCells::LeaveBreak ? "0 0.25 _ 0.75 1" : "0 1"));
        }
    }
};

QTEST_MAIN(EmptyCellsViewTest)
#include "EmptyCellsViewTest.moc"
