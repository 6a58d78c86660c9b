// The "5 Graphs" tab driven by object name: which chart draws what, the
// time label and the progress of both timers, columns of different
// lengths, pause and abort of all five, and the chooser rules.
#include "FiveGraphsView.h"
#include "MainWindowNames.h"
#include "ViewTabs.h"
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QToolTip>

namespace {
// The tests pick these columns by their chooser position, where entry 0 means no column: 1 is
// "long" with 21 values, 2 "short" with five, 3 "wide" with three, 4 "empty" with none. Adding,
// dropping or reordering a column here shifts those numbers and the expected count of five
// entries.
std::vector<TableColumn> sampleColumns()
{
    return {{"long", WindowFixture::counting(21)},
            {"short", {"3", "1", "2", "5", "4"}},
            {"wide", {"-1500", "200", "7"}},
            {"empty", {}}};
}

// The tab's widgets and timers, looked up once by object name so the tests can address them by
// chart number. The pointers are borrowed from the fixture's window, so a FiveTab must not be used
// after that fixture is gone.
struct FiveTab {
    explicit FiveTab(WindowFixture& f)
        : construct(f.find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct)),
          no(f.find<QRadioButton>(MainWindowNames::FiveGraphs::kNoSmoothing)),
          lsm(f.find<QRadioButton>(MainWindowNames::FiveGraphs::kLsm)),
          spline(f.find<QRadioButton>(MainWindowNames::FiveGraphs::kSpline)),
          time(f.find<QLabel>(MainWindowNames::FiveGraphs::kTime)),
          progress(f.find<QProgressBar>(MainWindowNames::FiveGraphs::kProgress)),
          pause(f.find<QPushButton>(MainWindowNames::FiveGraphs::kPauseButton)),
          abort(f.find<QPushButton>(MainWindowNames::FiveGraphs::kAbortButton)),
          values(f.find<QTimer>(MainWindowNames::FiveGraphs::kTimer)),
          splines(f.find<QTimer>(MainWindowNames::FiveGraphs::kSplineTimer)),
          controls(f.find<AnimationControls>(MainWindowNames::FiveGraphs::kAnimation))
    {
        // One index ties the five parallel arrays together: chooser k feeds chart k, whose name
        // and maximum stand in the labels k.
        for (int k = 0; k < 5; ++k) {
            choosers[k] = f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[k]);
            charts[k] = f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[k]);
            nameLabels[k] = f.find<QLabel>(MainWindowNames::FiveGraphs::kNameLabels[k]);
            maximumLabels[k] = f.find<QLabel>(MainWindowNames::FiveGraphs::kMaximumLabels[k]);
        }
    }
    // Chart k holds its graph as series k, not as series 0, so the chart number serves as the
    // series number too.
    int points(int k) const { return charts[k]->pointCount(k); }
    // True only when all five charts have no points and both labels of each are blank; one
    // leftover text is enough to fail it.
    bool allEmpty() const
    {
        for (int k = 0; k < 5; ++k) {
            if (points(k) != 0 || !nameLabels[k]->text().isEmpty() || !maximumLabels[k]->text().isEmpty())
                return false;
        }
        return true;
    }

    QPushButton* construct;
    QRadioButton* no;
    QRadioButton* lsm;
    QRadioButton* spline;
    QLabel* time;
    QProgressBar* progress;
    QPushButton* pause;
    QPushButton* abort;
    // The plain and LSM drawing tick on this timer, the spline drawing on the next one; the tests
    // expect only the one in use to be active, and neither while paused.
    QTimer* values;
    QTimer* splines;
    AnimationControls* controls;
    QComboBox* choosers[5];
    Chart* charts[5];
    QLabel* nameLabels[5];
    QLabel* maximumLabels[5];
};
}

// Each test gets a new window with the sample table loaded and this tab in front. Most of them
// move the drawing on with stepOnce() rather than by waiting for the timers, so the state after a
// given number of ticks is exact.
class FiveGraphsViewTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = WindowWithTable(sampleColumns(), MainWindowNames::kFiveGraphsTab);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // FiveTab looks its widgets up in its constructor, so the window has to exist first.
        g = std::make_unique<FiveTab>(*f);
    }
    void cleanup()
    {
        // The borrowed pointers go before the window that owns the widgets.
        g.reset();
        f.reset();
    }

    void choosersOfferNoColumnFirst()
    {
        for (QComboBox* chooser : g->choosers) {
            // Four columns and the blank entry in front of them.
            QCOMPARE(chooser->count(), 5);
            QCOMPARE(chooser->currentIndex(), 0);
            QVERIFY(chooser->itemText(0).isEmpty());
            QCOMPARE(chooser->itemText(1), QString("long"));
        }
        QCOMPARE(g->time->text(), QString("T= 0 s."));
        QCOMPARE(g->time->font().pixelSize(), 19);
        QVERIFY(g->no->isChecked());
        // With no smoothing chosen there is no degree to set, so its control is disabled and its
        // caption grey.
        QVERIFY(!f->find<UpDown>(MainWindowNames::FiveGraphs::kDegreeUpDown)->isEnabled());
        QCOMPARE(TextColour(f->find<QLabel>(MainWindowNames::FiveGraphs::kDegreeCaption)), QColor(128, 128, 128));
        QCOMPARE(f->find<QLabel>(MainWindowNames::FiveGraphs::kAnimateCaption)->text(), QString("Animate"));
    }

    // Save points names every series by its column and smoothing, as the
    // other tabs do; Ctrl+C copies the five charts as one picture.
    void savePointsNamesEverySeriesAndCopyTakesAllFive()
    {
        g->choosers[0]->setCurrentIndex(1);
        g->choosers[3]->setCurrentIndex(2);
        ClickIndicator(g->lsm);
        SetDegree(f->find<UpDown>(MainWindowNames::FiveGraphs::kDegreeUpDown), 3);
        Click(g->construct);
        // Runs the drawing to its end without the timers, so that the save finds complete series.
        while (g->controls->state() != DrawingState::Idle)
            g->controls->stepOnce();
        f->answerSave(f->path("five"));
        // The menu is not really opened here, so the signal that precedes its showing is raised by
        // hand before the action is triggered.
        QMetaObject::invokeMethod(f->find<QMenu>(MainWindowNames::kFileMenu), "aboutToShow");
        f->action(MainWindowNames::kSavePointsAction)->trigger();
        // The answer given was "five" without an extension; the file is looked for with ".csv"
        // added.
        QFile points(f->path("five.csv"));
        QVERIFY(points.open(QIODevice::ReadOnly));
        // The three charts without a column add nothing to the header; each drawn series takes an
        // x and a y column.
        QCOMPARE(points.readLine(), QByteArray("long - LSM 3 x,long - LSM 3 y,short - LSM 3 x,short - LSM 3 y\r\n"));

        QGuiApplication::clipboard()->clear();
        f->action(MainWindowNames::kCopyPictureAction)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        // The charts are stacked from first to last, so the rectangle around the first and the
        // fifth covers all five.
        const QRect all = g->charts[0]->geometry().united(g->charts[4]->geometry());
        QCOMPARE(copied.size(), all.size());
        // The first chart's red graph and the fourth's black one are on it.
        const auto holds = [&copied](const QRect& area, QColor colour) {
            // Looks for one pixel of exactly the pen's colour, as blended edge pixels would not
            // match.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (copied.pixelColor(x, y) == colour)
                        return true;
                }
            }
            return false;
        };
        // Chart geometries are in the view's coordinates while the picture begins at the first
        // chart's corner, so each area is shifted by that corner before the search.
        const QPoint origin = all.topLeft();
        QVERIFY(holds(g->charts[0]->geometry().translated(-origin), QColor(Qt::red)));
        QVERIFY(holds(g->charts[3]->geometry().translated(-origin), QColor(Qt::black)));
    }

    void onlyTheThirdChartDrawsItsColumn()
    {
        g->choosers[2]->setCurrentIndex(1);
        Click(g->construct);
        QCOMPARE(g->controls->state(), DrawingState::Running);
        // Without smoothing the values timer drives the drawing.
        QVERIFY(g->values->isActive() && !g->splines->isActive());
        QCOMPARE(g->progress->maximum(), 21);
        // The x axis runs over the value's index, so 21 values end at 20.
        QCOMPARE(g->charts[2]->xAxis->range(), QCPRange(0, 20));
        QCOMPARE(g->charts[2]->lineSeries(2)->pen().color(), QColor(0, 128, 0));
        QCOMPARE(g->nameLabels[2]->text(), QString("long"));
        QCOMPARE(g->maximumLabels[2]->text(), QString("21"));
        // While a drawing runs, the construct buttons, the language group, the choosers and the
        // smoothing choice are all locked; the end of the drawing must release them again.
        QVERIFY(NoneEnabled(ConstructButtons(*f)));
        QVERIFY(!LanguageGroup(*f)->isEnabled());
        for (QComboBox* chooser : g->choosers)
            QVERIFY(!chooser->isEnabled());
        QVERIFY(!g->no->isEnabled() && !g->lsm->isEnabled() && !g->spline->isEnabled());

        for (int tick = 0; tick < 21; ++tick) {
            g->controls->stepOnce();
            // Each value stands for half a second and the label shows whole seconds by integer
            // division: ticks 0 and 1 give 0, tick 20 gives 10.
            QCOMPARE(g->time->text(), QString("T= %1 s.").arg(tick / 2));
            QCOMPARE(g->points(2), tick + 1);
        }
        QCOMPARE(g->time->text(), QString("T= 10 s."));
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        const auto data = g->charts[2]->lineSeries(2)->data();
        // Values are drawn scaled to -1..1: the first becomes -1, the middle one 0 and the
        // largest, 21, becomes 1. The maximum label keeps the unscaled 21.
        QCOMPARE(data->at(0)->value, -1.0);
        QCOMPARE(data->at(20)->key, 20.0);
        QCOMPARE(data->at(20)->value, 1.0);
        QCOMPARE(data->at(10)->value, 0.0);
        for (int k : {0, 1, 3, 4}) {
            QCOMPARE(g->charts[k]->pointCount(k), 0);
            QVERIFY(g->nameLabels[k]->text().isEmpty());
        }
        QCOMPARE(g->progress->value(), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        for (QComboBox* chooser : g->choosers)
            QVERIFY(chooser->isEnabled());
        QVERIFY(!g->pause->isEnabled() && !g->abort->isEnabled());
    }

    // A name longer than its label shows its start with "…", and the whole
    // name as the label's tooltip.
    void aLongNameShowsItsStartAndTellsTheRestInItsTooltip()
    {
        const QString name = "Damped oscillation of the long pendulum arm";
        // Opening another table refills the choosers of the same window, so the pointers in g
        // still hold and entry 1 is now the long name.
        f->open(f->writeDataBase("long.tsdb", {{name, WindowFixture::counting(5)}}), 2);
        g->choosers[0]->setCurrentIndex(1);
        Click(g->construct);
        QLabel* label = g->nameLabels[0];
        // The label keeps the full text; the shortening happens only when it is painted, so it has
        // to be checked on pixels.
        QCOMPARE(label->text(), name);
        QImage shown(label->size(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        label->render(&shown);
        // The expected picture is drawn with the label's own font and alignment on a wider image,
        // then cut to the label's size for a pixel by pixel comparison.
        QImage whole(QSize(label->fontMetrics().horizontalAdvance(name) + 10, label->height()), QImage::Format_ARGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setFont(label->font());
        painter.drawText(whole.rect(), int(label->alignment()),
                         label->fontMetrics().elidedText(name, Qt::ElideRight, label->contentsRect().width()));
        painter.end();
        QCOMPARE(shown, whole.copy(label->rect()));
        // The event is sent directly, which spares the test the hover delay.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(label, &tip);
        QCOMPARE(QToolTip::text(), name);
    }

    void splineDrawsAnIntervalATickOnItsOwnTimer()
    {
        ClickIndicator(g->spline);
        g->choosers[0]->setCurrentIndex(2);
        Click(g->construct);
        QVERIFY(g->splines->isActive() && !g->values->isActive());
        QVERIFY(f->window().fiveGraphsView()->splineMode());
        // The progress still counts the five values, though they have only four intervals between
        // them to draw.
        QCOMPARE(g->progress->maximum(), 5);
        QCOMPARE(g->charts[0]->xAxis->range(), QCPRange(0, 200));
        for (int tick = 1; tick <= 3; ++tick) {
            g->controls->stepOnce();
            // Each tick adds one interval of 50 points, so four intervals make 200 points with
            // keys 0 to 199.
            QCOMPARE(g->points(0), 50 * tick);
            QCOMPARE(g->progress->value(), tick - 1);
        }
        QCOMPARE(g->time->text(), QString("T= 1 s."));
        g->controls->stepOnce();
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->points(0), 200);
        QCOMPARE(g->charts[0]->lineSeries(0)->data()->at(199)->key, 199.0);
    }

    void differentLengthsRunToTheLongestColumn()
    {
        g->choosers[0]->setCurrentIndex(2);
        g->choosers[1]->setCurrentIndex(1);
        g->choosers[4]->setCurrentIndex(3);
        Click(g->construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(g->progress->maximum(), 21);
        QCOMPARE(g->charts[0]->xAxis->range(), QCPRange(0, 4));
        QCOMPARE(g->charts[4]->xAxis->range(), QCPRange(0, 2));
        // The maximum is the largest signed value: of -1500, 200 and 7 it is 200, not the 1500 of
        // greater size.
        QCOMPARE(g->maximumLabels[4]->text(), QString("200"));
        // After 20 ticks the short columns have stopped at their own 5 and 3 points, while the
        // longest still lacks its last value and keeps the drawing running; tick 21 ends it.
        for (int tick = 0; tick < 20; ++tick)
            g->controls->stepOnce();
        QCOMPARE(g->controls->state(), DrawingState::Running);
        QCOMPARE(g->points(0), 5);
        QCOMPARE(g->points(4), 3);
        QCOMPARE(g->points(1), 20);
        g->controls->stepOnce();
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->points(1), 21);
        QCOMPARE(g->points(0), 5);
    }

    void pauseStopsAllAndAbortClearsAll()
    {
        for (int k = 0; k < 5; ++k)
            g->choosers[k]->setCurrentIndex(1 + k % 2);
        Click(g->construct);
        g->controls->stepOnce();
        g->controls->stepOnce();
        Click(g->pause);
        QCOMPARE(g->pause->text(), QString("Start"));
        QCOMPARE(g->controls->state(), DrawingState::Paused);
        QVERIFY(!g->values->isActive() && !g->splines->isActive());
        // The wait lets the event loop run, so a timer left active would get the chance to add
        // points to the two already drawn.
        QTest::qWait(80);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(g->points(k), 2);
        // The same button resumes, and abort is then pressed on a running drawing rather than a
        // paused one.
        Click(g->pause);
        QVERIFY(g->values->isActive());
        Click(g->abort);
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QVERIFY(g->allEmpty());
        QCOMPARE(g->time->text(), QString("T= 0 s."));
        QCOMPARE(g->pause->text(), QString("Stop"));
        QCOMPARE(g->progress->value(), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
    }

    void pausedSplineDrawingResumesOnItsTimer()
    {
        ClickIndicator(g->spline);
        g->choosers[3]->setCurrentIndex(2);
        Click(g->construct);
        Click(g->pause);
        QVERIFY(!g->splines->isActive());
        // The speed slider sets the interval of both timers, even during a pause, and must not
        // start either of them.
        f->find<QSlider>(MainWindowNames::FiveGraphs::kSpeed)->setValue(1);
        QCOMPARE(g->splines->interval(), 1);
        QCOMPARE(g->values->interval(), 1);
        Click(g->pause);
        QVERIFY(g->splines->isActive() && !g->values->isActive());
        // Here the real timer does the drawing, so this also shows that resuming picks the spline
        // timer and carries on to the last point.
        QTRY_COMPARE_WITH_TIMEOUT(g->controls->state(), DrawingState::Idle, 3000);
        QCOMPARE(g->points(3), 200);
    }

    void nothingChosenEndsAtOnce()
    {
        Click(g->construct);
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        // Choosing no column is no error: no message appears, and whatever the construction locks
        // is free again.
        QVERIFY(f->messages.isEmpty());
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(g->no->isEnabled());
        for (QComboBox* chooser : g->choosers)
            QVERIFY(chooser->isEnabled());
    }

    void columnWithoutNumbersEndsTheConstruction()
    {
        // A good column comes before the empty one on purpose: the message must stop the whole
        // construction, leaving the first chart without points too.
        g->choosers[0]->setCurrentIndex(1);
        g->choosers[2]->setCurrentIndex(4);
        QCOMPARE(g->choosers[2]->currentText(), QString("empty"));
        Click(g->construct);
        QCOMPARE(f->messages, QStringList{"There is no number in column!"});
        QCOMPARE(g->controls->state(), DrawingState::Idle);
        QCOMPARE(g->points(0), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
    }

    void chartsNeitherZoomNorScroll()
    {
        g->choosers[0]->setCurrentIndex(1);
        Click(g->construct);
        Chart* chart = g->charts[0];
        DragOver(chart, true);
        QVERIFY(!chart->isZoomed());
        const QPoint middle = chart->axisRect()->rect().center();
        QTest::mousePress(chart, Qt::MiddleButton, {}, middle);
        QTest::mouseMove(chart, middle + QPoint(40, 20));
        QTest::mouseRelease(chart, Qt::MiddleButton, {}, middle + QPoint(40, 20));
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 20));
        // The scaled values span -1 to 1, and the axis leaves 0.02 beyond each end.
        QCOMPARE(chart->yAxis->range(), QCPRange(-1.02, 1.02));
    }

    void layoutFollowsTheLeftEdge()
    {
        auto* view = f->find<FiveGraphsView>(MainWindowNames::kFiveGraphsTab);
        const int h = view->height() / 5;
        for (int k = 0; k < 5; ++k) {
            const QRect chart = g->charts[k]->geometry();
            QCOMPARE(chart.left(), 204);
            QCOMPARE(chart.width(), view->width() - 204);
            QCOMPARE(chart.height(), h);
            // The first two charts touch, and each later one sits one pixel further down: the tops
            // are 0, h, 2h+1, 3h+2 and 4h+3.
            QCOMPARE(chart.top(), k * h + std::max(0, k - 1));
            QCOMPARE(g->nameLabels[k]->y(), chart.top());
            QCOMPARE(g->maximumLabels[k]->y(), chart.top() + 25);
            QCOMPARE(g->nameLabels[k]->x(), 142);
        }
    }

private:
    // Declared before g so that, should cleanup() not have run, the window is still destroyed
    // after the pointers into it.
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<FiveTab> g;
};

QTEST_MAIN(FiveGraphsViewTest)
#include "FiveGraphsViewTest.moc"
