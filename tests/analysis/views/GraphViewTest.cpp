// The Graph view driven by object name: construction, titles and colours,
// animation, pause and abort, Undo / Redo / Clear, failures, pictures.
#include "AnimationControls.h"
#include "Chart.h"
#include "ChartPointsText.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "PlotLine.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Looks up the Graph view's widgets and actions by object name once, so a test can write
// g->construct instead of repeating the search. The pointers are borrowed: the window held by the
// fixture owns what they point at, so a GraphTab must not outlive its WindowFixture. Tests that
// open a second file go on using the same GraphTab, which holds only while opening a file keeps
// these widgets alive.
struct GraphTab {
    // The members are initialised in the order they are declared below, whatever the order of this
    // list, so keep the two in step when a widget is added.
    explicit GraphTab(WindowFixture& f)
        : construct(f.find<QPushButton>(MainWindowNames::Graph::kConstruct)),
          chooser(f.find<QComboBox>(MainWindowNames::Graph::kColumnChooser)),
          no(f.find<QRadioButton>(MainWindowNames::Graph::kNoSmoothing)),
          lsm(f.find<QRadioButton>(MainWindowNames::Graph::kLsm)),
          spline(f.find<QRadioButton>(MainWindowNames::Graph::kSpline)),
          derivative(f.find<QCheckBox>(MainWindowNames::Graph::kDerivative)),
          animate(f.find<QCheckBox>(MainWindowNames::Graph::kAnimate)),
          chart(f.find<Chart>(MainWindowNames::Graph::kChart)),
          info(f.find<QLabel>(MainWindowNames::Graph::kInfoName)),
          time(f.find<QLabel>(MainWindowNames::Graph::kInfoTime)),
          progress(f.find<QProgressBar>(MainWindowNames::Graph::kProgress)),
          pause(f.find<QPushButton>(MainWindowNames::Graph::kPauseButton)),
          abort(f.find<QPushButton>(MainWindowNames::Graph::kAbortButton)),
          controls(f.find<AnimationControls>(MainWindowNames::Graph::kAnimation)),
          undo(f.action(MainWindowNames::Graph::kUndoAction)),
          redo(f.action(MainWindowNames::Graph::kRedoAction)),
          clear(f.action(MainWindowNames::Graph::kClearAction))
    {
    }
    QPushButton* construct;
    QComboBox* chooser;
    QRadioButton* no;
    QRadioButton* lsm;
    QRadioButton* spline;
    QCheckBox* derivative;
    QCheckBox* animate;
    Chart* chart;
    QLabel* info;
    QLabel* time;
    QProgressBar* progress;
    QPushButton* pause;
    QPushButton* abort;
    AnimationControls* controls;
    QAction* undo;
    QAction* redo;
    QAction* clear;
};

// A table of three columns: a rising one of 11 values, a falling one of 5,
// and a column of a single value.
std::vector<TableColumn> sampleColumns()
{
    // Tests pick a column by its place here: setCurrentIndex(1) is "fall" and setCurrentIndex(2)
    // is "single", while index 0, "rise", is what is drawn when a test chooses nothing. Reordering
    // the columns changes what those tests check.
    return {{"rise", WindowFixture::counting(11)}, {"fall", {"5", "4", "3", "2", "1"}}, {"single", {"3"}}};
}
}

// Each test works on a fresh window with sampleColumns() loaded, so tests may leave graphs,
// messages or a running animation behind. The usual pattern is to set the options through g, click
// Construct, then compare the chart, the labels and window().state(). Messages that the program
// shows are gathered in f->messages, which makes an unexpected one a failure with its text instead
// of a dialog that waits for a user.
class GraphViewTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, and before each data row of one. A failed
    // check here skips the test body, so tests may rely on the file being loaded. In this file
    // open() is given 2 with a file from writeDataBase() and 3 with one from writeFile().
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->open(f->writeDataBase("sample.tsdb", sampleColumns()), 2);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // Made after the window exists, since the constructor searches it at once.
        g = std::make_unique<GraphTab>(*f);
    }
    void cleanup()
    {
        // The lookup goes first because its pointers lead into the window that the fixture is
        // about to destroy.
        g.reset();
        f.reset();
    }

    void titlesAndColoursOfEachSmoothing()
    {
        // One construction and what it must produce. The radio button is a pointer to member
        // because the table is written without naming a particular GraphTab; (*g).*c.radio picks
        // the widget at run time.
        struct Case {
            QRadioButton* GraphTab::*radio;
            bool derivative;
            const char* title;
            QColor colour;
            int points;
        };
        // All cases draw the same 11 values. Plain and least squares lines keep one point a value,
        // while a spline gets 50 points for each of the 10 intervals, so 500. The derivative has
        // as many points as the line it comes from, and changes title and colour.
        const Case cases[] = {
            {&GraphTab::no, false, "rise", QColor(255, 0, 0), 11},
            {&GraphTab::lsm, false, "rise-L", QColor(255, 128, 0), 11},
            {&GraphTab::spline, false, "rise-S", QColor(0, 128, 0), 500},
            {&GraphTab::lsm, true, "d(rise-L)", QColor(0, 0, 0), 11},
            {&GraphTab::spline, true, "d(rise-S)", QColor(0, 0, 255), 500},
        };
        // The charts are not cleared between cases, so k is both the case and the series it lands
        // in: the third case must be series 2. Five cases fit, as the chart takes six graphs.
        for (int k = 0; k < int(std::size(cases)); ++k) {
            const Case& c = cases[k];
            ClickIndicator((*g).*c.radio);
            // The box is clicked only when it differs from what the case wants, since a click
            // toggles it. It stays checked from the fourth case to the fifth, because moving from
            // least squares to spline keeps the derivative on.
            if (g->derivative->isChecked() != c.derivative)
                ClickIndicator(g->derivative);
            Click(g->construct);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            QCPAbstractPlottable* series = g->chart->series(k);
            QCOMPARE(series->name(), QString(c.title));
            QCOMPARE(series->pen().color(), c.colour);
            QCOMPARE(g->chart->pointCount(k), c.points);
        }
        QCOMPARE(f->window().state().seriesIndex, 5);
        // Each graph adds four entries. The second follows the smoothing (1 none, 2 least squares,
        // 3 spline) and the third the derivative (0 or 1), so the fourth case, least squares with
        // derivative, reads "0", "2", "1", "7". The order matters as well as the values.
        QCOMPARE(f->window().state().graphHistory, QStringList({"0", "1", "0", "7", "0", "2", "0", "7", "0", "3",
                                                                "0", "7", "0", "2", "1", "7", "0", "3", "1", "7"}));
    }

    void immediateDrawingPointsAndLabels()
    {
        Click(g->construct);
        // Both axes are scaled to 0..1. Value k of n sits at k / (n - 1), so the last of 11 lies
        // at 10 / 10 = 1. Heights are divided by the largest value, so the fifth value, 5, is
        // drawn at 5 / 11 and the last at 11 / 11.
        const auto data = g->chart->lineSeries(0)->data();
        QCOMPARE(data->size(), 11);
        QCOMPARE(data->at(0)->key, 0.0);
        QCOMPARE(data->at(10)->key, 1.0);
        QCOMPARE(data->at(10)->value, 1.0);
        QCOMPARE(data->at(4)->value, 5.0 / 11.0);
        // The label shows half the index of the last value, in whole seconds: index 10 gives 5.
        // The info label keeps the unscaled maximum, 11, which can no longer be read off the
        // scaled line.
        QCOMPARE(g->time->text(), QString("T= 5 s."));
        QCOMPARE(g->info->text(), QString("rise\nmax= 11"));

        // Spline: 50 points an interval, the last at (M - 1) / M.
        ClickIndicator(g->spline);
        Click(g->construct);
        const QVector<QPointF> spline = SeriesPoints(*g->chart, 1);
        QCOMPARE(spline.size(), 500);
        // The spline is spaced by k / M with M = 500, so unlike the plain line it stops one step
        // short of 1.
        QCOMPARE(spline.at(499).x(), 499.0 / 500.0);
    }

    // A spline of a million values (fifty million points) is drawn at
    // once: the chart holds of it a few points a pixel column, the lowest
    // and highest of the whole line among them, and takes them again from
    // the spline's pieces when the window is resized and when it is zoomed.
    void aMillionValueSplineIsHeldAtTheChartsResolution()
    {
        QStringList values;
        // A slow wave with a sawtooth of 0 to 84 on top. Thousands of values fall in one pixel
        // column, so a line thinned by taking every n-th point would miss the peaks and fail the
        // checks on the extremes below.
        for (int k = 0; k < 1000000; ++k)
            values << WindowFixture::number(std::round(1000 * std::sin(k * 0.0007) + (k % 13) * 7));
        f->open(f->writeDataBase("long.tsdb", {{"wave", values}}), 2);
        ClickIndicator(g->spline);
        Click(g->construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // The held points are read right after this, so the replot has to be finished when the
        // call returns; the same goes for the two replots further down.
        g->chart->replot(QCustomPlot::rpImmediateRefresh);
        // 999,999 intervals of 50 points. pointCount() reports the length of the whole line, not
        // the number of points the chart holds.
        QCOMPARE(g->chart->pointCount(0), 49999950);
        const PlotLine* line = g->chart->seriesLine(0);
        QVERIFY(line);

        // Asks the graph again at each use, because a replot may change what it holds. The points
        // are compared with the width of the plot area in pixels, which is also read anew after
        // the resize.
        const auto held = [this] { return g->chart->lineSeries(0)->data(); };
        const auto heldPerColumn = [this, &held] { return double(held()->size()) / g->chart->axisRect()->width(); };
        // Four points a column, with a little room for the ends of the line: a plot area 500
        // pixels wide may hold 2050 points.
        QVERIFY2(heldPerColumn() <= 4.1, qPrintable(QString::number(heldPerColumn())));
        // The line's extremes, a stretch at a time, against those held.
        double lowest = 1e300, highest = -1e300;
        // The line computes its points on request, so they are read 65,536 at a time into one
        // buffer instead of storing fifty million. That takes 763 rounds.
        std::vector<PlotPoint> stretch(1 << 16);
        for (std::size_t first = 0; first < line->count(); first += stretch.size()) {
            // The last stretch is shorter: after 762 full ones 61,518 points remain. Asking for a
            // full buffer there would run past the end of the line.
            const std::size_t count = std::min(stretch.size(), line->count() - first);
            line->points(first, count, stretch.data());
            for (std::size_t k = 0; k < count; ++k) {
                lowest = std::min(lowest, stretch[k].y);
                highest = std::max(highest, stretch[k].y);
            }
        }
        // The starting values lie far outside the data, so the first point replaces both. If no
        // points were held they would stay and the comparisons would fail.
        double heldLowest = 1e300, heldHighest = -1e300;
        for (const QCPGraphData& point : *held()) {
            heldLowest = std::min(heldLowest, point.value);
            heldHighest = std::max(heldHighest, point.value);
        }
        QCOMPARE(heldLowest, lowest);
        QCOMPARE(heldHighest, highest);
        // The end of the line must be held exactly, or the drawing would stop short of it.
        PlotPoint last{};
        line->points(line->count() - 1, 1, &last);
        QCOMPARE(held()->at(held()->size() - 1)->key, last.x);
        QCOMPARE(held()->at(held()->size() - 1)->value, last.y);

        f->window().resize(900, 600);
        // Lets the resize reach the chart before the replot; otherwise the width used in the next
        // check could still be the old one.
        QCoreApplication::processEvents();
        g->chart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY2(heldPerColumn() <= 4.1, qPrintable(QString::number(heldPerColumn())));

        // Zoomed into a thousandth, about 50,000 points show: those held lie
        // in the range, but for one on either side.
        g->chart->xAxis->setRange(0.5, 0.501);
        g->chart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY2(heldPerColumn() <= 4.1, qPrintable(QString::number(heldPerColumn())));
        const auto inside = [](double key) { return key >= 0.5 && key <= 0.501; };
        // The neighbour outside the range on each side lets the line run up to the edges of the
        // plot instead of ending at the first and last visible points. The second and the last but
        // one must already lie inside, so exactly one extra is held at each end.
        QVERIFY(!inside(held()->at(0)->key) && inside(held()->at(1)->key));
        QVERIFY(inside(held()->at(held()->size() - 2)->key) && !inside(held()->at(held()->size() - 1)->key));
    }

    void singleValueIsOnePointAtTheStart()
    {
        // With one value the spacing k / (n - 1) would divide by zero, so the point is expected at
        // 0. Its height is 3 / 3 = 1.
        g->chooser->setCurrentIndex(2);
        Click(g->construct);
        const auto data = g->chart->lineSeries(0)->data();
        QCOMPARE(data->size(), 1);
        QCOMPARE(data->at(0)->key, 0.0);
        QCOMPARE(data->at(0)->value, 1.0);
    }

    // A name longer than a text field holds by default still names its
    // column in the chooser, and the column is drawn.
    void columnWithAVeryLongNameIsDrawn()
    {
        // Above 32,767 characters, the default limit of a Qt line edit. A column found again by
        // text cut to that limit would not match its name.
        const QString name(40000, QLatin1Char('N'));
        f->open(f->writeDataBase("long.tsdb", {{name, WindowFixture::counting(11)}}), 2);
        Click(g->construct);
        // Only the start of the messages is printed, since one could quote the whole name.
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n').left(200)));
        QCOMPARE(g->chart->pointCount(0), 11);
        QCOMPARE(g->chart->series(0)->name(), name);
    }

    // Graph info names the column on one line, its start kept where it is
    // too long for the box, and "max=" with its number on the next.
    void graphInfoKeepsMaxWithItsNumber()
    {
        const QString name("Time, ms of the long experiment");
        f->open(f->writeDataBase("long.tsdb", {{name, WindowFixture::counting(11)}}), 2);
        Click(g->construct);
        // The column name and the maximum are separated by a line break, so a name that wrapped by
        // adding another break would give more than two lines here.
        const QStringList lines = g->info->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(g->info->fontMetrics().horizontalAdvance(lines[0]) <= g->info->width(), qPrintable(lines[0]));
        // The character is the ellipsis that marks the cut. The visible start must still identify
        // the column, and the tool tip below gives the full name.
        QVERIFY2(lines[0].startsWith("Time, ms") && lines[0].endsWith(QChar(0x2026)), qPrintable(lines[0]));
        QCOMPARE(lines[1], QString("max= 11"));
        QCOMPARE(g->info->toolTip(), name);
    }

    // At every size the window allows, and below it, with Animate off and
    // on, the Graph info box lies inside the window and clear of the chart.
    void graphInfoStaysInsideTheWindow_data()
    {
        // Eight rows, four sizes each with Animate off and on. An empty QSize() is invalid and
        // stands for leaving the window as it opened.
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("animate");
        for (const bool animate : {false, true}) {
            const char* look = animate ? " animated" : "";
            QTest::addRow("start size%s", look) << QSize() << animate;
            QTest::addRow("900 x 600%s", look) << QSize(900, 600) << animate;
            QTest::addRow("minimum%s", look) << QSize(800, 500) << animate;
            QTest::addRow("below the minimum%s", look) << QSize(640, 400) << animate;
        }
    }
    void graphInfoStaysInsideTheWindow()
    {
        QFETCH(QSize, asked);
        QFETCH(bool, animate);
        TForm1& window = f->window();
        if (asked.isValid()) {
            window.resize(asked);
            // A window system may apply a resize later, so the size is polled for a while rather
            // than compared once. expandedTo() takes the larger of each dimension: 640 x 400 must
            // end as 800 x 500, while 900 x 600 stays as asked.
            QTRY_COMPARE(window.size(), asked.expandedTo(QSize(800, 500)));
        }
        if (animate)
            ClickIndicator(g->animate);
        // Also confirms that Animate starts unchecked in the rows that do not click it.
        QCOMPARE(g->animate->isChecked(), animate);
        auto* info = f->find<QGroupBox>(MainWindowNames::Graph::kGraphInfo);
        // The box's position is relative to its parent, so it is mapped to the window before the
        // two rectangles are compared.
        const QRect box(info->mapTo(&window, QPoint(0, 0)), info->size());
        QVERIFY2(window.rect().contains(box), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                             .arg(box.x())
                                                             .arg(box.y())
                                                             .arg(box.width())
                                                             .arg(box.height())
                                                             .arg(window.width())
                                                             .arg(window.height())));
        QVERIFY(info->isVisible());
        // These geometries are used unmapped, which is right only while the box, the chart and the
        // animation panel share one parent. Moving one of them into another container means
        // mapping them as above.
        QVERIFY(!info->geometry().intersects(g->chart->geometry()));
        QVERIFY(!info->geometry().intersects(f->find<QGroupBox>(MainWindowNames::Graph::kAnimationPanel)->geometry()));
        // The gap notice's line starts under the box, on the screen too.
        auto* notice = NoticeBeside(info);
        QVERIFY(notice);
        QVERIFY(window.rect().contains(notice->mapTo(&window, QPoint(0, 0))));
        QCOMPARE(notice->x(), info->x());
        // QRect::bottom() is the last row inside the box, so a notice that starts on the very next
        // row passes.
        QVERIFY(notice->y() > info->geometry().bottom());
    }

    // The chooser shows the start of a huge name, yet two names that
    // differ only after it still draw their own columns, each under its
    // whole name.
    void namesSharingALongStartChooseTheirOwnColumns()
    {
        // The names differ only in their last character, number 300,001, far beyond what the
        // chooser shows.
        const QString start(300'000, QLatin1Char('N'));
        const struct {
            QString name;
            int points;
        } columns[] = {{start + "A", 11}, {start + "B", 5}};
        f->open(f->writeDataBase("twins.tsdb", {{columns[0].name, WindowFixture::counting(11)},
                                                {columns[1].name, {"5", "4", "3", "2", "1"}}}),
                2);
        // Equal texts prove that the text cannot tell the columns apart, so the right one can be
        // found only by the chosen index. The different point counts, 11 and 5, show which column
        // was really drawn.
        QCOMPARE(g->chooser->itemText(0), g->chooser->itemText(1));
        for (int k = 0; k < 2; ++k) {
            g->chooser->setCurrentIndex(k);
            const QString shown = g->chooser->currentText();
            QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
            // The last character shown is dropped before the comparison, as it need not belong to
            // the name once the text is shortened.
            QVERIFY(columns[k].name.startsWith(shown.chopped(1)));
            Click(g->construct);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n').left(200)));
            QCOMPARE(g->chart->pointCount(k), columns[k].points);
            QCOMPARE(g->chart->series(k)->name(), columns[k].name);
        }
    }

    void sixGraphsThenUndoEnablesConstructAgain()
    {
        // The chart has six series. Construct must stay enabled up to the sixth click and be
        // disabled by it, so that a seventh graph has nowhere to go wrong.
        for (int k = 0; k < 6; ++k) {
            QVERIFY(g->construct->isEnabled());
            Click(g->construct);
        }
        QVERIFY(!g->construct->isEnabled());
        QCOMPARE(f->window().state().seriesIndex, 6);
        // Six graphs of four entries. Undo below takes the last four away, leaving 20; removing
        // any other number would shift the entries of later graphs.
        QCOMPARE(f->window().state().graphHistory.size(), 24);

        g->undo->trigger();
        QVERIFY(g->construct->isEnabled());
        QVERIFY(g->redo->isEnabled());
        // An undone series stays in the chart as an empty one named with a single space, so its
        // index remains valid and the next graph can reuse it.
        QCOMPARE(g->chart->pointCount(5), 0);
        QCOMPARE(g->chart->series(5)->name(), QString(" "));
        QCOMPARE(f->window().state().graphHistory.size(), 20);

        // A different column is drawn this time, so the title proves that series 5 was filled anew
        // and not merely shown again.
        g->chooser->setCurrentIndex(1);
        Click(g->construct);
        QCOMPARE(g->chart->series(5)->name(), QString("fall"));
        QVERIFY(!g->construct->isEnabled());
    }

    void undoToEmptyAndClear()
    {
        Click(g->construct);
        Click(g->construct);
        QVERIFY(g->undo->isEnabled() && g->clear->isEnabled());
        QVERIFY(f->action(MainWindowNames::kSaveProjectAction)->isEnabled());
        // Undoing the last graph disables Undo and Clear but keeps Redo, whereas Clear further
        // down also drops what could be redone.
        g->undo->trigger();
        g->undo->trigger();
        QVERIFY(!g->undo->isEnabled());
        QVERIFY(!g->clear->isEnabled());
        QVERIFY(g->redo->isEnabled());

        // Draws again so that Clear has two graphs to remove; after the undos the chart is empty.
        Click(g->construct);
        Click(g->construct);
        g->clear->trigger();
        for (int k = 0; k < 6; ++k)
            QCOMPARE(g->chart->pointCount(k), 0);
        QCOMPARE(f->window().state().seriesIndex, 0);
        QVERIFY(f->window().state().graphHistory.isEmpty());
        QVERIFY(g->info->text().isEmpty() && g->time->text().isEmpty());
        QVERIFY(!g->undo->isEnabled() && !g->redo->isEnabled() && !g->clear->isEnabled());
        QVERIFY(!f->action(MainWindowNames::kSaveProjectAction)->isEnabled());
    }

    void redoAfterUndoDrawsAtOnceWithTheSameTitle()
    {
        ClickIndicator(g->lsm);
        Click(g->construct);
        g->undo->trigger();
        // Every option is changed after the undo, so the graph can come back as "rise-L" only if
        // Redo takes its settings from the history and not from the controls.
        ClickIndicator(g->animate);
        ClickIndicator(g->no);
        g->chooser->setCurrentIndex(1);
        g->redo->trigger();
        // Redo switches Animate off and puts the smoothing choice back. All 11 points are there as
        // soon as trigger() returns, with no ticks needed.
        QVERIFY(!g->animate->isChecked());
        QVERIFY(g->lsm->isChecked());
        QCOMPARE(g->chart->series(0)->name(), QString("rise-L"));
        QCOMPARE(g->chart->pointCount(0), 11);
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QVERIFY(!g->redo->isEnabled());
    }

    void animatedTimeLabels()
    {
        ClickIndicator(g->animate);
        Click(g->construct);
        // Before the first tick the label shows the full length of the drawing; the ticks then
        // count up from 0.
        QCOMPARE(g->time->text(), QString("T= 5 s."));
        QCOMPARE(g->controls->state(), DrawingState::Running);
        QVERIFY(!g->construct->isEnabled());
        QVERIFY(!g->undo->isEnabled() && !g->redo->isEnabled());
        QVERIFY(g->pause->isEnabled() && g->abort->isEnabled());
        // A running drawing locks Construct in the other views too, so that a second one cannot
        // start beside it. The same three buttons must be released at the end.
        for (ObjectName name : {MainWindowNames::Phase::kConstruct, MainWindowNames::PseudoPhase::kConstruct,
                                MainWindowNames::FiveGraphs::kConstruct})
            QVERIFY2(!f->find<QPushButton>(name)->isEnabled(), name.data());
        // Tick k shows k / 2 in whole seconds: tick 3 gives 1, and the last, tick 10, gives 5, the
        // length announced at the start.
        const QStringList expected = {"0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5"};
        for (int tick = 0; tick < 11; ++tick) {
            // Advances the drawing by hand, so the test does not depend on the timer's pace.
            g->controls->stepOnce();
            QCOMPARE(g->time->text(), QString("T= %1 s.").arg(expected[tick]));
            // The last tick is left out because finishing resets the progress bar to 0, which is
            // checked after the loop.
            if (tick < 10)
                QCOMPARE(g->progress->value(), tick + 1);
        }
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->chart->pointCount(0), 11);
        QCOMPARE(g->progress->value(), 0);
        QVERIFY(g->construct->isEnabled() && g->undo->isEnabled() && g->redo->isEnabled());
        QVERIFY(!g->pause->isEnabled() && !g->abort->isEnabled());
        for (ObjectName name : {MainWindowNames::Phase::kConstruct, MainWindowNames::PseudoPhase::kConstruct,
                                MainWindowNames::FiveGraphs::kConstruct})
            QVERIFY2(f->find<QPushButton>(name)->isEnabled(), name.data());
    }

    void splineAnimationAdvancesOneIntervalATick()
    {
        ClickIndicator(g->spline);
        ClickIndicator(g->animate);
        Click(g->construct);
        // The maximum is the number of values, 11, although a spline is complete after its 10
        // intervals, one tick each.
        QCOMPARE(g->progress->maximum(), 11);
        for (int tick = 1; tick <= 3; ++tick) {
            g->controls->stepOnce();
            QCOMPARE(g->progress->value(), tick);
            QCOMPARE(g->chart->pointCount(0), 50 * tick);
        }
        // Ticks 4 to 10 finish the line at 10 x 50 points. The last has index 9, so the label ends
        // at 9 / 2 = 4 and not at the 5 of the plain line.
        for (int tick = 4; tick <= 10; ++tick)
            g->controls->stepOnce();
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->chart->pointCount(0), 500);
        QCOMPARE(g->time->text(), QString("T= 4 s."));
    }

    void abortingTheFirstAnimatedGraph()
    {
        ClickIndicator(g->animate);
        Click(g->construct);
        // Two ticks put some points on the chart first, so the checks after the abort show that a
        // partial line is removed and not just left as it was.
        g->controls->stepOnce();
        g->controls->stepOnce();
        Click(g->abort);
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->chart->pointCount(0), 0);
        QCOMPARE(g->chart->series(0)->name(), QString(" "));
        QVERIFY(!g->undo->isEnabled() && !g->clear->isEnabled());
        // Aborting must leave no trace of the graph: an entry left in the history would let Undo
        // or a saved project refer to a line that is not there.
        QVERIFY(f->window().state().graphHistory.isEmpty());
        QVERIFY(g->info->text().isEmpty() && g->time->text().isEmpty());
        QVERIFY(g->construct->isEnabled());
        QVERIFY(g->animate->isEnabled());
    }

    void pauseThenAbortLeavesStop()
    {
        ClickIndicator(g->animate);
        Click(g->construct);
        // The button and the timer change together: "Start" goes with a stopped timer and "Stop"
        // with a running one. The second click resumes the same drawing.
        Click(g->pause);
        QCOMPARE(g->pause->text(), QString("Start"));
        QCOMPARE(g->controls->state(), DrawingState::Paused);
        QVERIFY(!g->controls->timer()->isActive());
        Click(g->pause);
        QCOMPARE(g->pause->text(), QString("Stop"));
        QVERIFY(g->controls->timer()->isActive());
        // Aborts while paused, when the caption reads "Start". If it were not put back, the next
        // drawing would run under the wrong caption; the menu action has its own text and must be
        // reset as well.
        Click(g->pause);
        Click(g->abort);
        QCOMPARE(g->pause->text(), QString("Stop"));
        QCOMPARE(f->action(MainWindowNames::Graph::kPauseAction)->text(), QString("Stop"));
        QVERIFY(!g->controls->timer()->isActive());
    }

    void animateSwitchMovesGraphInfoAndBack()
    {
        auto* panel = f->find<QGroupBox>(MainWindowNames::Graph::kAnimationPanel);
        auto* info = f->find<QGroupBox>(MainWindowNames::Graph::kGraphInfo);
        // Taken before the first click, so the move is measured from wherever the layout placed
        // the box. The panel grows by 47 and the box goes down by 48; the second click must undo
        // both exactly.
        const int top = info->y();
        QCOMPARE(panel->height(), 102);
        ClickIndicator(g->animate);
        QCOMPARE(panel->height(), 149);
        QCOMPARE(info->y(), top + 48);
        ClickIndicator(g->animate);
        QCOMPARE(panel->height(), 102);
        QCOMPARE(info->y(), top);
    }

    void smoothingChoiceSetsDegreeAndDerivative()
    {
        auto* degree = f->find<QWidget>(MainWindowNames::Graph::kDegreeUpDown);
        auto* label = f->find<QLabel>(MainWindowNames::Graph::kDegree);
        // Without smoothing neither a degree nor a derivative applies, and this is how the view
        // starts.
        QVERIFY(!degree->isEnabled() && !g->derivative->isEnabled());
        ClickIndicator(g->lsm);
        QVERIFY(degree->isEnabled() && g->derivative->isEnabled());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        ClickIndicator(g->derivative);
        ClickIndicator(g->spline);
        // The degree belongs to least squares alone, so it is disabled for a spline, with its
        // label turned grey, while a checked derivative is kept.
        QVERIFY(!degree->isEnabled() && g->derivative->isEnabled() && g->derivative->isChecked());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        ClickIndicator(g->no);
        // Going back to no smoothing also unchecks the derivative; merely disabling the box would
        // leave a hidden choice behind.
        QVERIFY(!g->derivative->isEnabled() && !g->derivative->isChecked());
    }

    void failuresInsideConstructLeaveTheViewUsable()
    {
        // A way to make Construct fail. prepare gets the fixture and widgets as arguments because
        // both are replaced for each case, and the message is a part of the text expected.
        struct Case {
            const char* what;
            std::function<void(WindowFixture&, GraphTab&)> prepare;
            const char* message;
        };
        const Case cases[] = {
            // One value cannot be smoothed by least squares.
            {"smoothing",
             [](WindowFixture&, GraphTab& g) {
                 g.chooser->setCurrentIndex(2);
                 ClickIndicator(g.lsm);
                 // Animation is on, so the failure arises where a drawing would have been started;
                 // the checks below make sure that none is left running.
                 ClickIndicator(g.animate);
             },
             ""},
            // A text file keeps its lines verbatim, so a cell can hold a word.
            {"conversion",
             [](WindowFixture& f, GraphTab&) {
                 // The cell holds "x y" but the message quotes 'xy': blanks are taken out before
                 // the conversion is tried.
                 f.open(f.writeFile("bad.txt", {"name", "1", "x y"}), 3);
             },
             "'xy' is not a valid floating point value"},
            // A chooser typed over names no column.
            {"typed chooser", [](WindowFixture&, GraphTab& g) { g.chooser->setEditText("no such column"); },
             "List index out of bounds (-1)"},
        };
        for (const Case& c : cases) {
            // Qt Test runs these two only around the whole function, so they are called by hand to
            // give each case a clean window. The first round discards the window that was just
            // made, and the last one is left for the regular cleanup().
            cleanup();
            init();
            c.prepare(*f, *g);
            Click(g->construct);
            QVERIFY2(f->messages.size() == 1, c.what);
            QVERIFY2(f->messages[0].contains(c.message), qPrintable(f->messages[0]));
            // A failure has to undo all that starting a drawing changes: the state, the locked
            // buttons and options here and in the other views, and the history. Anything missed
            // would leave a control disabled with no drawing to release it.
            QCOMPARE(g->controls->state(), DrawingState::Idle);
            QVERIFY2(g->construct->isEnabled(), c.what);
            QVERIFY2(g->lsm->isEnabled() && g->no->isEnabled() && g->spline->isEnabled(), c.what);
            QVERIFY2(f->window().optionsDialog()->languageGroup()->isEnabled(), c.what);
            QVERIFY2(f->window().state().graphHistory.isEmpty(), c.what);
            QCOMPARE(g->chart->pointCount(0), 0);
            for (ObjectName name : {MainWindowNames::Phase::kConstruct, MainWindowNames::PseudoPhase::kConstruct,
                                    MainWindowNames::FiveGraphs::kConstruct})
                QVERIFY2(f->find<QPushButton>(name)->isEnabled(), name.data());
        }

        // The next construction of a good column runs as usual.
        g->chooser->setCurrentIndex(0);
        Click(g->construct);
        // The single message is the earlier failure, so this construction added none. The series
        // index of 1 shows that the failed attempt used up no series.
        QCOMPARE(f->messages.size(), 1);
        QCOMPARE(f->window().state().seriesIndex, 1);
    }

    void columnWithoutNumbers()
    {
        // The file has a name line and no values below it. The list is compared as a whole, so a
        // second message would fail too.
        f->open(f->writeFile("empty.txt", {"name"}), 3);
        Click(g->construct);
        QCOMPARE(f->messages, QStringList{"There is no number in column!"});
        QVERIFY(g->clear->isEnabled());
        // Nothing was drawn, so neither the index nor the history may move.
        QCOMPARE(f->window().state().seriesIndex, 0);
        QVERIFY(f->window().state().graphHistory.isEmpty());
    }

    void zoomHidesTheHorizontalAxis()
    {
        Click(g->construct);
        QVERIFY(g->chart->middleAxisShown(Qt::Horizontal));
        const QRect area = g->chart->axisRect()->rect();
        // The positions are in the chart's own coordinates, as is axisRect(). Starting 20 pixels
        // inside the corner keeps the press within the plot area, and dragging right and down
        // selects a rectangle.
        QTest::mousePress(g->chart, Qt::LeftButton, {}, area.topLeft() + QPoint(20, 20));
        QTest::mouseMove(g->chart, area.center());
        QTest::mouseRelease(g->chart, Qt::LeftButton, {}, area.center());
        QVERIFY(g->chart->isZoomed());
        QVERIFY(!g->chart->middleAxisShown(Qt::Horizontal));
        // Dragging leftwards undoes the zoom.
        QTest::mousePress(g->chart, Qt::LeftButton, {}, area.center());
        QTest::mouseMove(g->chart, area.topLeft() + QPoint(20, 20));
        QTest::mouseRelease(g->chart, Qt::LeftButton, {}, area.topLeft() + QPoint(20, 20));
        QVERIFY(!g->chart->isZoomed());
        QVERIFY(g->chart->middleAxisShown(Qt::Horizontal));
        // The ranges return to those of an unzoomed chart. The upper limit of 1.01 leaves a narrow
        // margin over the highest scaled value, 1.
        QCOMPARE(g->chart->xAxis->range().lower, 0.0);
        QCOMPARE(g->chart->yAxis->range().upper, 1.01);
    }

    void openingADataFileEndsTheRunningDrawing()
    {
        ClickIndicator(g->animate);
        Click(g->construct);
        // Leaves the animation in the middle, with 1 of 11 ticks done, when the new file arrives.
        g->controls->stepOnce();
        f->open(f->writeDataBase("other.tsdb", {{"other", {"1", "2", "3"}}}), 2);
        // The drawing belongs to a column that is gone, so it must be stopped and removed before
        // the chooser offers the new names.
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->chart->pointCount(0), 0);
        QVERIFY(g->construct->isEnabled());
        QCOMPARE(g->chooser->itemText(0), QString("other"));
    }

    // Only the charts that hold a drawing become pictures, and the user is
    // told which files were written.
    void picturesOfTheDrawnChartsOnly()
    {
        // The answer is set before the action is triggered, as the action asks for the name while
        // it runs.
        f->answerSave(f->path("blank"));
        f->action(MainWindowNames::kSavePictureAction)->trigger();
        QCOMPARE(f->messages, QStringList{"No chart holds a drawing: no picture was saved."});
        // The pattern matches any ending, so it would also catch a picture of one of the other
        // charts.
        QVERIFY(QDir(f->path(".")).entryList({"blank*"}).isEmpty());

        Click(g->construct);
        // A typed ".bmp" is the picture's own extension, not doubled.
        const struct {
            // The name given in the save dialog, and below it the name without extension that the
            // files are expected to have.
            const char* typed;
            const char* stem;
        } names[] = {{"pictures", "pictures"}, {"typed.bmp", "typed"}};
        for (const auto& name : names) {
            // Messages add up over a test, so the earlier one is dropped before the exact
            // comparison.
            f->messages.clear();
            f->answerSave(f->path(name.typed));
            f->action(MainWindowNames::kSavePictureAction)->trigger();
            QCOMPARE(f->messages, QStringList{QString("Pictures saved: %1.bmp").arg(name.stem)});
            QFile file(f->path(name.stem) + ".bmp");
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            // A bitmap file starts with the letters "BM", which tells a real picture from a file
            // that only has the right name.
            QCOMPARE(file.read(2), QByteArray("BM"));
            // These endings belong to the pictures of the other charts, which are empty here and
            // must not be written.
            for (const char* ending : {"-pp.bmp", "-ppp.bmp"})
                QVERIFY(!QFileInfo::exists(f->path(name.stem) + ending));
        }
        // The picture must be as large as the chart on the screen, pixel for pixel.
        const QImage graph(f->path("pictures.bmp"));
        QCOMPARE(graph.size(), g->chart->size());
    }

    void pictureIntoAFolderThatIsNotThere()
    {
        // Without a drawing the action would stop at the message that there is nothing to save and
        // never try the path.
        Click(g->construct);
        f->answerSave(f->path("missing/folder/picture"));
        f->action(MainWindowNames::kSavePictureAction)->trigger();
        QCOMPARE(f->messages.size(), 1);
        // Only the start is compared, because the path that follows changes with the fixture's
        // folder.
        QVERIFY2(f->messages[0].startsWith("Cannot create file \""), qPrintable(f->messages[0]));
    }

private:
    // Declared before g on purpose: members are destroyed in reverse order, so the lookup goes
    // before the window even when cleanup() has not run.
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<GraphTab> g;
};

// Supplies main() with the application object that widgets need, and runs the private slots as
// tests. The .moc file included after it is required because a class with Q_OBJECT is defined in
// this .cpp and not in a header.
QTEST_MAIN(GraphViewTest)
#include "GraphViewTest.moc"
