// The "Phase portrait" tab driven by object name: the points of a portrait,
// titles and captions, animation with pause, speed and abort, the
// smoothing choice, zoom, and the settings kept for projects.
#include "MainWindowNames.h"
#include "ViewTabs.h"
#include <QTest>
#include <cmath>

namespace {
// A rising column of 11 values and a swing that rises and falls again.
std::vector<TableColumn> sampleColumns()
{
    // 21 samples of sin(0.3k) run to 6.0 radians, just short of a full turn, so the column climbs
    // to about 1, falls to about -1 and climbs again. Its 20 intervals set the point count
    // expected in pointsKeepTheOrderDrawn.
    QStringList swing;
    for (int k = 0; k < 21; ++k)
        swing << WindowFixture::number(std::sin(k * 0.3));
    // The order matters: tests pick columns by index and compare the saved state with it, so rise
    // is 0, swing 1 and empty 2. Keep the order when adding a column.
    return {{"rise", WindowFixture::counting(11)}, {"swing", swing}, {"empty", {}}};
}
}

// Qt Test runs init() before each test slot and cleanup() after it, so every test gets its own
// window and table and none relies on what another left behind.
class PhaseViewTest : public QObject {
    Q_OBJECT
private slots:
    // A failed check here keeps Qt Test from running the test slot, so the slots can use f and p
    // without testing them for null.
    void init()
    {
        f = WindowWithTable(sampleColumns(), MainWindowNames::kPhaseTab);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // The tab wrapper is built from the fixture, so the window has to exist first.
        p = std::make_unique<PortraitTab>(*f, kPhaseNames);
    }
    // Reverse order of init(): the wrapper goes before the window it was built from.
    void cleanup()
    {
        p.reset();
        f.reset();
    }

    // A first-degree fit of 1 to 11 is the same straight line, whose derivative is constant.
    // Divided by their maxima, the derivative is 1 everywhere and value i is (i + 1) / 11, from
    // about 0.09 to 1, so the portrait is a horizontal line at the top.
    void risingColumnByLsmOfDegreeOneLiesOnTheTopLine()
    {
        SetDegree(p->degree, 1);
        QCOMPARE(p->degreeLabel->text(), QString("1"));
        Click(p->construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const auto data = p->curve()->data();
        // LSM smoothing gives one point for each value of the column, unlike the spline, which
        // adds points between them.
        QCOMPARE(data->size(), 11);
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(data->at(i)->value, 1.0);
            QVERIFY(std::abs(data->at(i)->key - (i + 1) / 11.0) < 1e-12);
        }
        // The suffix tells the smoothing: "-L" for LSM here, "-S" for the spline in the next test.
        QCOMPARE(p->title(), QString("rise-L"));
        QCOMPARE(p->vertical->text(), QString("d(rise-L)"));
        QCOMPARE(p->horizontal->text(), QString("rise-L"));
        QCOMPARE(p->vertical->font().pixelSize(), 19);

        // The settings kept for a project: the column is its index in the table, and smoothing is
        // 1 for LSM and 2 for the spline.
        const AnalysisState& state = f->window().state();
        QVERIFY(state.phaseBuilt);
        QCOMPARE(state.phaseColumn, 0);
        QCOMPARE(state.phaseSmoothing, 1);
        QCOMPARE(state.phaseDegree, 1);
        QVERIFY(f->action(MainWindowNames::kSaveProjectAction)->isEnabled());
        // A drawing made without animation is finished when the click returns, so the controls
        // must already be free again.
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(p->lsm->isEnabled() && p->spline->isEnabled());
    }

    void pointsKeepTheOrderDrawn()
    {
        // Value against derivative of a swing turns back on itself: the
        // curve keeps its points in the order drawn, not sorted by value.
        p->chooser->setCurrentIndex(1);
        ClickIndicator(p->spline);
        Click(p->construct);
        const auto data = p->curve()->data();
        // The spline yields 50 points for each interval between neighbouring values: 21 values
        // have 20 intervals, hence 1000 points.
        QCOMPARE(data->size(), 50 * 20);
        bool turnsBack = false;
        for (int i = 0; i < data->size(); ++i) {
            // t is the drawing index, and QCPCurve sorts its points by t. That keeps the drawn
            // order even where the keys go backwards.
            QCOMPARE(data->at(i)->t, double(i));
            QVERIFY(std::abs(data->at(i)->key) <= 1.0 && std::abs(data->at(i)->value) <= 1.0);
            // One key smaller than its predecessor is enough: points sorted by value would never
            // show one.
            turnsBack = turnsBack || (i > 0 && data->at(i)->key < data->at(i - 1)->key);
        }
        QVERIFY(turnsBack);
        QCOMPARE(p->title(), QString("swing-S"));
        QCOMPARE(f->window().state().phaseSmoothing, 2);
        QCOMPARE(f->window().state().phaseColumn, 1);
    }

    // A spline of 30,000 values (1.5 million points) makes a curve longer
    // than the chart holds whole: it holds the points a share of a pixel
    // apart, the first and the last among them, and takes them again when
    // zoomed.
    void aLongSplinePortraitIsHeldAtItsResolution()
    {
        QStringList swing;
        // The angle reaches about 30 radians, so the portrait goes round its loop nearly five
        // times.
        for (int k = 0; k < 30000; ++k)
            swing << WindowFixture::number(1000 * std::sin(k * 0.001));
        f->open(f->writeDataBase("long.tsdb", {{"swing", swing}}), 2);
        ClickIndicator(p->spline);
        Click(p->construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        p->chart->replot(QCustomPlot::rpImmediateRefresh);
        // 50 points for each of 29,999 intervals make 1,499,950. pointCount() tells the full
        // length, while the curve's data holds the thinned points.
        QCOMPARE(p->chart->pointCount(0), 1499950);
        const auto data = p->curve()->data();
        QVERIFY2(data->size() > 1000 && data->size() < 1499950 / 10, qPrintable(QString::number(data->size())));
        QCOMPARE(data->at(0)->t, 0.0);
        // Thinned points keep their index in the full series, so the last one is 1,499,949 and not
        // the size of the data less one.
        QCOMPARE(data->at(data->size() - 1)->t, 1499949.0);
        const int whole = data->size();
        // Setting a range does not redraw by itself; the replot below makes the curve choose
        // points for the new ranges. In the narrower view a pixel covers a smaller step, so more
        // points are far enough apart to be kept.
        p->chart->xAxis->setRange(-0.1, 0.1);
        p->chart->yAxis->setRange(-0.1, 0.1);
        p->chart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY2(p->curve()->data()->size() > whole, qPrintable(QString::number(p->curve()->data()->size())));
        QCOMPARE(p->curve()->data()->at(p->curve()->data()->size() - 1)->t, 1499949.0);

        // A noisy series' portrait goes over the same pixels again and
        // again: it holds no more points than a curve held whole.
        QStringList noisy;
        // The sawtooth of (k % 7) * 30 adds 0 to 180 and drops back every seven values, so
        // neighbouring values jump about and the derivative swings widely.
        for (int k = 0; k < 30000; ++k)
            noisy << WindowFixture::number(std::round(1000 * std::sin(k * 0.01) + (k % 7) * 30));
        // Opening another table leaves the spline chosen, which is why the same 1,499,950 points
        // are expected without another click on it.
        f->open(f->writeDataBase("noisy.tsdb", {{"noisy", noisy}}), 2);
        Click(p->construct);
        p->chart->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(p->chart->pointCount(0), 1499950);
        // 1 << 20 is 1,048,576, less than the 1,499,950 points of the full portrait.
        QVERIFY2(p->curve()->data()->size() <= 1 << 20, qPrintable(QString::number(p->curve()->data()->size())));
        QCOMPARE(p->curve()->data()->at(p->curve()->data()->size() - 1)->t, 1499949.0);
    }

    // The vertical caption stands where the layout puts it, about the
    // window's middle, unless a long one would run past the chart's right
    // edge: it then ends at the edge.
    void theVerticalCaptionKeepsWithinTheChart()
    {
        // The short caption's place is the reference: the long one must start further left than
        // this.
        Click(p->construct);
        const QRect shortCaption = p->vertical->geometry();
        QVERIFY(shortCaption.right() < p->chart->width() - 4);
        const QString name = QString("A temperature logged at the inlet of the second heat exchanger");
        f->open(f->writeDataBase("named.tsdb", {{name, WindowFixture::counting(11)}}), 2);
        ClickIndicator(p->spline);
        Click(p->construct);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QVERIFY(p->vertical->text().startsWith("d(" + name));
        QVERIFY(p->vertical->x() < shortCaption.x());
        // QRect::right() is the last column inside the rectangle, left + width - 1, so 1 is added
        // to get the edge itself. The caption ends 4 pixels before the chart's width.
        QCOMPARE(p->vertical->geometry().right() + 1, p->chart->width() - 4);
    }

    void splineAnimationMovesFiftyATick()
    {
        ClickIndicator(p->spline);
        ClickIndicator(p->animate);
        Click(p->construct);
        QCOMPARE(p->controls->state(), DrawingState::Running);
        // The bar counts points on this tab: 11 values have 10 intervals of 50 points.
        QCOMPARE(p->progress->maximum(), 500);
        QVERIFY(NoneEnabled(ConstructButtons(*f)));
        QVERIFY(!LanguageGroup(*f)->isEnabled());
        QVERIFY(!p->animate->isEnabled() && !p->lsm->isEnabled() && !p->spline->isEnabled());
        QVERIFY(p->pause->isEnabled() && p->abort->isEnabled());
        // Ticks are made by hand, so the counts do not hang on timing. The bar shows the index of
        // the last point drawn: 49 after the first tick, 449 after the ninth. The tenth is checked
        // apart because it ends the drawing and sets the bar back to 0.
        for (int tick = 1; tick <= 9; ++tick) {
            p->controls->stepOnce();
            QCOMPARE(p->progress->value(), 50 * tick - 1);
            QCOMPARE(p->curve()->dataCount(), 50 * tick);
        }
        p->controls->stepOnce();
        QCOMPARE(p->controls->state(), DrawingState::Idle);
        QCOMPARE(p->curve()->dataCount(), 500);
        QCOMPARE(p->progress->value(), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(p->animate->isEnabled() && p->lsm->isEnabled() && p->spline->isEnabled());
        // The end of the drawing frees the controls, but the degree stays off because the spline
        // is still chosen.
        QVERIFY(!p->degree->isEnabled());
        QVERIFY(!p->pause->isEnabled() && !p->abort->isEnabled());
    }

    void pauseChangeSpeedAndResumeContinuesThePortrait()
    {
        ClickIndicator(p->animate);
        Click(p->construct);
        QCOMPARE(p->progress->maximum(), 11);
        QVERIFY(!p->degree->isEnabled());
        p->controls->stepOnce();
        p->controls->stepOnce();
        // LSM draws one point a tick, so two ticks leave the bar at index 1.
        QCOMPARE(p->progress->value(), 1);
        Click(p->pause);
        QCOMPARE(p->pause->text(), QString("Start"));
        QCOMPARE(p->controls->state(), DrawingState::Paused);
        QVERIFY(!p->timer->isActive());
        // While paused, a new speed reaches the timer at once, and resuming must not put the old
        // interval back.
        p->trackBar->setValue(2);
        QCOMPARE(p->timer->interval(), 2);
        Click(p->pause);
        QCOMPARE(p->pause->text(), QString("Stop"));
        QVERIFY(p->timer->isActive());
        QCOMPARE(p->timer->interval(), 2);
        // From here the real timer draws the nine points left, with the event loop running; the
        // limit is far above the time they need at 2 ms each.
        QTRY_COMPARE_WITH_TIMEOUT(p->controls->state(), DrawingState::Idle, 3000);
        const auto data = p->curve()->data();
        QCOMPARE(data->size(), 11);
        // Indices 0 to 10 without a gap show that the pause neither lost nor repeated a point.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(data->at(i)->t, double(i));
        QVERIFY(p->degree->isEnabled());
    }

    void abortEmptiesPortraitAndCaptions()
    {
        ClickIndicator(p->animate);
        Click(p->construct);
        p->controls->stepOnce();
        Click(p->pause);
        Click(p->abort);
        QCOMPARE(p->controls->state(), DrawingState::Idle);
        QCOMPARE(p->curve()->dataCount(), 0);
        // An empty title is a single space, not an empty string, whereas the captions are truly
        // empty.
        QCOMPARE(p->title(), QString(" "));
        QVERIFY(p->vertical->text().isEmpty() && p->horizontal->text().isEmpty());
        QCOMPARE(p->pause->text(), QString("Stop"));
        QCOMPARE(p->progress->value(), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(p->animate->isEnabled() && p->degree->isEnabled());
        // Abort clears the drawing but not the record that a portrait was built.
        QVERIFY(f->window().state().phaseBuilt);

        // With animation switched off again, one click must draw all 11 points and bring the
        // captions back, so abort leaves nothing blocked.
        ClickIndicator(p->animate);
        Click(p->construct);
        QCOMPARE(p->curve()->dataCount(), 11);
        QCOMPARE(p->vertical->text(), QString("d(rise-L)"));
    }

    void smoothingChoiceGreysTheDegree()
    {
        QVERIFY(p->lsm->isChecked());
        QVERIFY(p->degree->isEnabled());
        QCOMPARE(p->degreeCaption->text(), QString("LSM degree"));
        ClickIndicator(p->spline);
        QVERIFY(!p->degree->isEnabled());
        // Both the number and its caption must change colour, grey when off and black when on.
        QCOMPARE(TextColour(p->degreeLabel), QColor(128, 128, 128));
        QCOMPARE(TextColour(p->degreeCaption), QColor(128, 128, 128));
        ClickIndicator(p->lsm);
        QVERIFY(p->degree->isEnabled());
        QCOMPARE(TextColour(p->degreeLabel), QColor(0, 0, 0));
        QCOMPARE(TextColour(p->degreeCaption), QColor(0, 0, 0));
    }

    void zoomHidesAxesAndCaptions()
    {
        Click(p->construct);
        QVERIFY(p->chart->middleAxisShown(Qt::Horizontal) && p->chart->middleAxisShown(Qt::Vertical));
        QVERIFY(p->vertical->isVisible() && p->horizontal->isVisible());
        // DragOver() with true zooms in and with false returns to the whole chart.
        DragOver(p->chart, true);
        QVERIFY(p->chart->isZoomed());
        QVERIFY(!p->chart->middleAxisShown(Qt::Horizontal) && !p->chart->middleAxisShown(Qt::Vertical));
        QCOMPARE(p->chart->xAxis->basePen().style(), Qt::NoPen);
        QCOMPARE(p->chart->yAxis->basePen().style(), Qt::NoPen);
        QVERIFY(!p->vertical->isVisible() && !p->horizontal->isVisible());
        DragOver(p->chart, false);
        QVERIFY(!p->chart->isZoomed());
        QVERIFY(p->chart->middleAxisShown(Qt::Horizontal) && p->chart->middleAxisShown(Qt::Vertical));
        QVERIFY(p->vertical->isVisible() && p->horizontal->isVisible());

        // A new construction starts from the whole chart.
        DragOver(p->chart, true);
        Click(p->construct);
        QVERIFY(!p->chart->isZoomed());
        // The whole chart spans the normalised values, -1 to 1, with a margin of 0.01 on each
        // side.
        QCOMPARE(p->chart->xAxis->range(), QCPRange(-1.01, 1.01));
        QVERIFY(p->vertical->isVisible());
    }

    // A failed construction changes nothing: the points, the title and the saved column stay those
    // of the portrait drawn before. The pseudo-phase tab behaves differently and empties its
    // chart.
    void columnWithoutNumbersKeepsThePortrait()
    {
        Click(p->construct);
        p->chooser->setCurrentIndex(2);
        Click(p->construct);
        QCOMPARE(f->messages, QStringList{"There is no number in column!"});
        QCOMPARE(p->curve()->dataCount(), 11);
        QCOMPARE(p->title(), QString("rise-L"));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QCOMPARE(f->window().state().phaseColumn, 0);
    }

    // The old portrait belongs to a table that is gone, so opening another clears it without a new
    // construction.
    void newTableEmptiesThePortrait()
    {
        Click(p->construct);
        f->open(f->writeDataBase("other.tsdb", {{"other", {"1", "2", "3"}}}), 2);
        QCOMPARE(p->curve()->dataCount(), 0);
        QCOMPARE(p->title(), QString(" "));
        QVERIFY(p->vertical->text().isEmpty() && p->horizontal->text().isEmpty());
    }

private:
    // Members are destroyed in reverse order, so p goes before f even without cleanup().
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<PortraitTab> p;
};

QTEST_MAIN(PhaseViewTest)
#include "PhaseViewTest.moc"
