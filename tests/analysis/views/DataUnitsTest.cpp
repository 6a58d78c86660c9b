// Every view in both axes: ranges, titles and tick numbers of a known
// series; the Graph view's time column; a raw series and its smoothing
// sharing one axis; graphs drawn again when the axes change; the notice of
// a column cut short by an empty cell.
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ChartPointsText.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "UnitAxes.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// "time" rises by 2 over 11 values, "rise" counts 1 .. 11, "fall" holds 5
// values, "back" falls.
std::vector<TableColumn> sampleColumns()
{
    // Both lists get eleven cells: time runs 0, 2 .. 20 and back runs 10, 9 .. 0.
    QStringList time;
    QStringList back;
    for (int k = 0; k <= 10; ++k) {
        time << QString::number(2 * k);
        back << QString::number(10 - k);
    }
    // The order fixes the item numbers used by the tests: 0 is "time", 1 "rise", 2 "fall" and 3
    // "back". In the time chooser and the five-graphs choosers each is one higher, because an
    // extra item comes first.
    return {{"time", time}, {"rise", WindowFixture::counting(11)}, {"fall", {"5", "4", "3", "2", "1"}}, {"back", back}};
}

void chooseAxes(WindowFixture& f, AxesChoice axes)
{
    // The choice is made through the dialog's radio button, the way a user makes it, and not by
    // writing to the state. It alone redraws nothing; the next Construct applies it.
    const ObjectName name =
        axes == AxesChoice::DataUnits ? OptionsDialogNames::kAxesDataUnits : OptionsDialogNames::kAxesNormalised;
    f.window().optionsDialog()->findChild<QRadioButton*>(name)->setChecked(true);
}

// Every point of the series, of the line it stands for too.
QVector<QPointF> points(const QCPAbstractPlottable* series)
{
    // SeriesPoints() takes an index, so the series is searched for in its own chart by pointer. A
    // series that is not there gives an empty list.
    const auto* chart = qobject_cast<const Chart*>(series->parentPlot());
    for (int k = 0; k < chart->seriesCount(); ++k) {
        if (chart->series(k) == series)
            return SeriesPoints(*chart, k);
    }
    return {};
}

QStringList tickLabels(Chart* chart, QCPAxis* axis)
{
    // QCustomPlot works out the tick labels during a replot, so without this one the vector could
    // still be that of the former range.
    chart->replot(QCustomPlot::rpImmediateRefresh);
    const QVector<QString> labels = axis->tickVectorLabels();
    // The label texts can exist while their display is switched off. Such an axis counts as having
    // none, because the user sees none.
    return axis->tickLabels() ? QStringList(labels.begin(), labels.end()) : QStringList();
}

bool sameRange(const QCPRange& a, const QCPRange& b)
{
    // qFuzzyCompare is relative and so is of no use near zero: 0 and 1e-17 would differ. With 10
    // added to both sides such a pair compares equal, and the bounds used here stay clear of zero.
    return qFuzzyCompare(a.lower + 10, b.lower + 10) && qFuzzyCompare(a.upper + 10, b.upper + 10);
}
}

class DataUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new window for each test, so the axes choice and the drawn graphs do not carry over.
        // The pointers fetched below lead into this window and have to be fetched again each time.
        f = std::make_unique<WindowFixture>();
        f->open(f->writeDataBase("sample.tsdb", sampleColumns()), 2);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        chart = f->find<Chart>(MainWindowNames::Graph::kChart);
        chooser = f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser);
        timeChooser = f->find<QComboBox>(MainWindowNames::Graph::kTimeChooser);
        construct = f->find<QPushButton>(MainWindowNames::Graph::kConstruct);
    }
    // Destroys the window, after which chart, the choosers and construct point to nothing until
    // the next init().
    void cleanup() { f.reset(); }

    void normalisedIsTheDefaultAndDrawsAsAlways()
    {
        QCOMPARE(f->window().state().axes, AxesChoice::Normalised);
        QVERIFY(
            f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesNormalised)->isChecked());
        QCOMPARE(timeChooser->itemText(0), QString("Time: samples"));
        // Four columns and the "Time: samples" item in front of them.
        QCOMPARE(timeChooser->count(), 5);
        chooser->setCurrentIndex(1);
        // A time column is chosen on purpose although the axes are normalised: the points below
        // must come out as if it were not.
        timeChooser->setCurrentIndex(1);
        Click(construct);
        QVERIFY(sameRange(chart->fixedXRange(), QCPRange(0, 1)));
        QVERIFY(sameRange(chart->fixedYRange(), QCPRange(-1.01, 1.01)));
        QVERIFY(chart->xAxis->label().isEmpty() && chart->yAxis->label().isEmpty());
        QVERIFY(tickLabels(chart, chart->xAxis).isEmpty());
        // The time column has no say here: every graph spans the width.
        const QVector<QPointF> drawn = points(chart->series(0));
        QCOMPARE(drawn.size(), 11);
        // Sample 5 of 0 .. 10 lies at 5 / 10 = 0.5 of the width, and its value 6 is divided by the
        // column's largest, 11.
        QCOMPARE(drawn[5], QPointF(0.5, 6.0 / 11));
        QCOMPARE(chart->series(0)->name(), QString("rise"));
    }

    void aRawSeriesAndItsSmoothingShareOneAxisInUnits()
    {
        chooseAxes(*f, AxesChoice::DataUnits);
        chooser->setCurrentIndex(1);
        Click(construct);
        QCOMPARE(f->find<QLabel>(MainWindowNames::Graph::kInfoName)->text(), QString("min= 1\nmax= 11"));
        // The three Constructs add to one chart: series 0 is the raw column, 1 its smoothing and 2
        // the derivative. All have to use the same axis, with no scaling of their own.
        ClickIndicator(f->find<QRadioButton>(MainWindowNames::Graph::kLsm));
        Click(construct);
        ClickIndicator(f->find<QCheckBox>(MainWindowNames::Graph::kDerivative));
        Click(construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));

        const QVector<QPointF> raw = points(chart->series(0));
        const QVector<QPointF> smooth = points(chart->series(1));
        const QVector<QPointF> slope = points(chart->series(2));
        const AnalysisState& state = f->window().state();
        for (int i = 0; i < 11; ++i) {
            // No time column is chosen, so the samples stand half a second apart: sample 10 is at
            // 5 s with the value 11.
            QCOMPARE(raw[i], QPointF(0.5 * i, i + 1));
            // The smoothed values are drawn just as the state holds them, without division by a
            // largest value.
            QCOMPARE(smooth[i].y(), state.lsmSeries[i]);
            // One a sample, two a second.
            QVERIFY(qAbs(slope[i].y() - 2) < 1e-9);
        }
        // The 7 is the degree the control starts with.
        QCOMPARE(chart->series(1)->name(), QString("rise - LSM 7"));
        QCOMPARE(chart->series(2)->name(), QString("d(rise - LSM 7)/dt"));
        // The axis names each quantity once: the smoothing adds no title of its own beside "rise",
        // while the derivative does.
        QCOMPARE(chart->yAxis->label(), QString("rise, d(rise)/dt"));
        QCOMPARE(chart->xAxis->label(), QString("t, s"));
        // Eleven samples make ten steps of 0.5 s, so the time runs from 0 to 5.
        QVERIFY(sameRange(chart->fixedXRange(), UnitAxes::padded(QCPRange(0, 5))));
        // The raw range 1 .. 11 also takes in the slope of 2, so the derivative does not widen the
        // axis.
        QVERIFY(sameRange(chart->fixedYRange(), UnitAxes::padded(QCPRange(1, 11))));
        QCOMPARE(tickLabels(chart, chart->yAxis).first(), QString("2"));
        QVERIFY(tickLabels(chart, chart->xAxis).contains("5"));
        QVERIFY(!chart->middleAxisShown(Qt::Horizontal));
    }

    void anAnimatedGraphInUnitsEndsAsOneDrawnAtOnceAndZoomsInUnits()
    {
        chooseAxes(*f, AxesChoice::DataUnits);
        chooser->setCurrentIndex(1);
        timeChooser->setCurrentIndex(1);
        ClickIndicator(f->find<QRadioButton>(MainWindowNames::Graph::kSpline));
        Click(construct);
        // A copy of the points, kept because the second Construct goes on changing the same chart.
        const QVector<QPointF> atOnce = points(chart->series(0));
        const QCPRange fixedX = chart->fixedXRange();
        ClickIndicator(f->find<QCheckBox>(MainWindowNames::Graph::kAnimate));
        Click(construct);
        auto* controls = f->find<AnimationControls>(MainWindowNames::Graph::kAnimation);
        // The axes hold the whole graph before its first point.
        QVERIFY(sameRange(chart->fixedXRange(), fixedX));
        // Ticks are run by hand until the drawing ends, so the timer's speed plays no part.
        while (controls->state() != DrawingState::Idle)
            controls->stepOnce();
        // The animated graph is series 1, drawn beside the first one, and must match it point for
        // point.
        QCOMPARE(points(chart->series(1)), atOnce);
        // The last point takes its time from the "time" column, 20, and not from the sample count,
        // which would give 5.
        QCOMPARE(atOnce.back(), QPointF(20, 11));

        // A zoom and its undo come back to the ranges in units, the frame
        // axes numbered and no axis through the middle.
        chart->xAxis->setRange(2, 4);
        chart->resetZoom();
        QVERIFY(sameRange(chart->xAxis->range(), fixedX));
        QVERIFY(!chart->middleAxisShown(Qt::Horizontal));
        QVERIFY(chart->xAxis->tickLabels());
    }

    void aTimeColumnMustBeAsLongAndRise_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("message");
        QTest::newRow("increasing") << 1 << 1 << QString();
        // "fall" is both too short and decreasing. The expected text speaks of the length, so that
        // check has to come before the one for order.
        QTest::newRow("shorter")
            << 1 << 3 << "The time column 'fall' holds 5 values, fewer than the 11 of 'rise': nothing is drawn.";
        // Rows are counted with the heading as row 1. The 10 is in row 2, and the 9 in row 3 is
        // the first value not above the one before it.
        QTest::newRow("decreasing") << 1 << 4 << "The time column 'back' does not increase at row 3: nothing is drawn.";
    }
    void aTimeColumnMustBeAsLongAndRise()
    {
        QFETCH(int, column);
        QFETCH(int, time);
        QFETCH(QString, message);
        chooseAxes(*f, AxesChoice::DataUnits);
        chooser->setCurrentIndex(column);
        timeChooser->setCurrentIndex(time);
        Click(construct);
        const QVector<QPointF> drawn = points(chart->series(0));
        if (message.isEmpty()) {
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            QCOMPARE(drawn.size(), 11);
            // The last "time" value against the last "rise" value.
            QCOMPARE(drawn[10], QPointF(20, 11));
            QCOMPARE(chart->xAxis->label(), QString("time"));
            QCOMPARE(f->find<QLabel>(MainWindowNames::Graph::kInfoTime)->text(), QString("time= 20"));
        } else {
            // The whole list is compared, so a second message would fail as well.
            QCOMPARE(f->messages, QStringList{message});
            QVERIFY(drawn.isEmpty());
            // A refused graph must not enter the history, since graphs already on the chart are
            // drawn again when the axes change.
            QVERIFY(f->window().state().graphHistory.isEmpty());
            QVERIFY(construct->isEnabled());
        }
    }

    void graphsOnTheChartAreDrawnAgainWhenTheAxesChange()
    {
        chooser->setCurrentIndex(1);
        Click(construct);
        chooseAxes(*f, AxesChoice::DataUnits);
        // Nothing changes until the next Construct.
        QCOMPARE(points(chart->series(0))[10], QPointF(1, 1));
        chooser->setCurrentIndex(2);
        Click(construct);
        // Both graphs are now in units, the earlier one too: sample 10 of "rise" moves from (1, 1)
        // to 10 * 0.5 = 5 s and 11, and sample 4 of "fall" is at 2 s with the value 1.
        QCOMPARE(points(chart->series(0))[10], QPointF(5, 11));
        QCOMPARE(points(chart->series(1))[4], QPointF(2, 1));
        QCOMPARE(chart->yAxis->label(), QString("rise, fall"));
        chooseAxes(*f, AxesChoice::Normalised);
        // Going back is tested as well: "rise" is again at (1, 1), its last sample at the full
        // width and 11 / 11, and the title in units is gone.
        Click(construct);
        QCOMPARE(points(chart->series(0))[10], QPointF(1, 1));
        QVERIFY(chart->yAxis->label().isEmpty());
        QVERIFY(sameRange(chart->fixedYRange(), QCPRange(-1.01, 1.01)));
    }

    void eachPortraitAndEachOfTheFiveChartsInItsUnits_data()
    {
        QTest::addColumn<int>("axes");
        // The enum goes through the table as an int, a type Qt Test can store without
        // registration, and is cast back after the fetch.
        QTest::newRow("normalised") << int(AxesChoice::Normalised);
        QTest::newRow("data units") << int(AxesChoice::DataUnits);
    }
    void eachPortraitAndEachOfTheFiveChartsInItsUnits()
    {
        QFETCH(int, axes);
        const bool units = AxesChoice(axes) == AxesChoice::DataUnits;
        chooseAxes(*f, AxesChoice(axes));
        // The phase portrait of "rise" by a straight line: the value against
        // a slope of one a sample, two a second.
        ClickIndicator(f->find<QRadioButton>(MainWindowNames::Phase::kLsm));
        f->find<QComboBox>(MainWindowNames::Phase::kColumnChooser)->setCurrentIndex(1);
        Click(f->find<QPushButton>(MainWindowNames::Phase::kConstruct));
        auto* phase = f->find<Chart>(MainWindowNames::Phase::kChart);
        QCOMPARE(phase->xAxis->label(), units ? QString("rise") : QString());
        QCOMPARE(phase->yAxis->label(), units ? QString("d(rise)/dt") : QString());
        // The caption beside the chart gives way to the axis title in units, so the two never show
        // together. isVisibleTo() answers for the label even when the page itself is not on
        // screen.
        QCOMPARE(f->find<QLabel>(MainWindowNames::Phase::kVerticalCaption)->isVisibleTo(phase), !units);
        const QPointF last = points(phase->series(0)).back();
        // The point comes out of a least-squares fit, so it is compared with a tolerance. The
        // value is 11 in units and 11 / 11 = 1 normalised; the constant slope is 2 a second, or 1
        // when divided by its own largest value.
        QVERIFY(qAbs(last.x() - (units ? 11 : 1)) < 1e-9);
        QVERIFY(qAbs(last.y() - (units ? 2 : 1)) < 1e-9);
        // The slope is the same everywhere, so its range has no width, 2 .. 2, and the padding has
        // to make a usable axis of it.
        QVERIFY(sameRange(phase->fixedYRange(), units ? UnitAxes::padded(QCPRange(2, 2)) : QCPRange(-1.01, 1.01)));
        QCOMPARE(tickLabels(phase, phase->xAxis).contains("10"), units);

        f->find<QComboBox>(MainWindowNames::PseudoPhase::kXChooser)->setCurrentIndex(0);
        f->find<QComboBox>(MainWindowNames::PseudoPhase::kYChooser)->setCurrentIndex(1);
        ClickIndicator(f->find<QRadioButton>(MainWindowNames::PseudoPhase::kLsm));
        Click(f->find<QPushButton>(MainWindowNames::PseudoPhase::kConstruct));
        auto* pseudo = f->find<Chart>(MainWindowNames::PseudoPhase::kChart);
        QCOMPARE(pseudo->xAxis->label(), units ? QString("time") : QString());
        QCOMPARE(pseudo->yAxis->label(), units ? QString("rise") : QString());
        QVERIFY(sameRange(pseudo->fixedXRange(), units ? UnitAxes::padded(QCPRange(0, 20)) : QCPRange(-1.01, 1.01)));

        // Item 2 is "rise" and item 3 "fall" here, one higher than in the portraits' choosers.
        f->find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(2);
        f->find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[1])->setCurrentIndex(3);
        Click(f->find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct));
        // This view has no switch for drawing at once, so the test runs the event loop until the
        // drawing ends; the Construct button is enabled again at that point.
        QTRY_VERIFY(f->find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct)->isEnabled());
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        auto* top = f->find<Chart>(MainWindowNames::FiveGraphs::kCharts[0]);
        auto* second = f->find<Chart>(MainWindowNames::FiveGraphs::kCharts[1]);
        QCOMPARE(top->yAxis->label(), units ? QString("rise") : QString());
        QCOMPARE(second->yAxis->label(), units ? QString("fall") : QString());
        // Each of the five charts has the range of its own column, 1 .. 5 for "fall". Normalised,
        // they use 1.02 where the other views use 1.01.
        QVERIFY(sameRange(second->fixedYRange(), units ? UnitAxes::padded(QCPRange(1, 5)) : QCPRange(-1.02, 1.02)));
        // In units the last sample is at 10 * 0.5 = 5 s. Normalised, this view puts the sample
        // number itself on the horizontal axis, hence 10 and not 1.
        QCOMPARE(points(top->series(0)).back(), units ? QPointF(5, 11) : QPointF(10, 1));
        QCOMPARE(tickLabels(top, top->yAxis).contains("10"), units);
    }

    void aColumnCutShortByAnEmptyCellIsSaidOnce()
    {
        // Each view has its notice line; the Graph view's is beside its chart.
        auto* notice = NoticeBeside(chart);
        // A column without a gap comes first, to show that the notice stays hidden when there is
        // nothing to say.
        chooser->setCurrentIndex(1);
        Click(construct);
        QVERIFY(!notice->isVisibleTo(notice->parentWidget()));
        f->open(f->writeFile("gap.txt", {"CO2", "313", "314", "", "316", "", "318"}), 3);
        // Drops whatever the opening has reported, so the check below speaks for the Construct
        // alone.
        f->messages.clear();
        chooser->setCurrentIndex(0);
        Click(construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(points(chart->series(0)).size(), 2);
        // With the heading in row 1, the values 313 and 314 fill rows 2 and 3 and the gap is row
        // 4. Of the cells below it 316 and 318 are counted, the second empty cell is not.
        QCOMPARE(notice->text(), QString("'CO2' stops at row 4, an empty cell; 2 values below it are not drawn"));
        QVERIFY(notice->isVisibleTo(notice->parentWidget()));
        // A label can be visible and still have no room, so its height is checked too.
        QVERIFY(notice->height() > 0);
        // The column without a gap clears it again.
        f->open(f->writeFile("plain.txt", {"CO2", "313", "314"}), 3);
        Click(construct);
        QVERIFY(!notice->isVisibleTo(notice->parentWidget()));
    }

private:
    // Owns the window that the pointers below lead into, so they are valid only between init() and
    // cleanup().
    std::unique_ptr<WindowFixture> f;
    Chart* chart = nullptr;
    QComboBox* chooser = nullptr;
    QComboBox* timeChooser = nullptr;
    QPushButton* construct = nullptr;
};

QTEST_MAIN(DataUnitsTest)
#include "DataUnitsTest.moc"
