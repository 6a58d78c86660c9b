// The "Pseudo-phase portait" tab driven by object name: title and captions,
// the points of one column against another, columns of different lengths,
// animation with its speed rule, abort, and failures.
#include "MainWindowNames.h"
#include "ViewTabs.h"
#include <QTest>
#include <cmath>

namespace {
// Time t of 11 values, a speed v that swings, a short column of 5 values
// and a column without numbers.
std::vector<TableColumn> sampleColumns()
{
    // 3cos(0.5k) starts at 3, falls to about -3 at k = 6 and rises again, so it has both signs and
    // is not already normalised.
    QStringList v;
    for (int k = 0; k < 11; ++k)
        v << WindowFixture::number(std::cos(k * 0.5) * 3);
    // Tests choose by index: t is 0, v is 1, short is 2 and empty is 3. The lengths 11 and 5 give
    // the point counts expected below.
    return {{"t", WindowFixture::counting(11)}, {"v", v}, {"short", {"2", "4", "3", "5", "1"}}, {"empty", {}}};
}
}

class PseudoPhaseViewTest : public QObject {
    Q_OBJECT
private slots:
    // Besides the window and the tab, this finds the second chooser. The tab's ordinary chooser
    // serves as y, the vertical column, and x is looked up by its own name.
    void init()
    {
        f = WindowWithTable(sampleColumns(), MainWindowNames::kPseudoPhaseTab);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        p = std::make_unique<PortraitTab>(*f, kPseudoNames);
        x = f->find<QComboBox>(MainWindowNames::PseudoPhase::kXChooser);
        y = p->chooser;
    }
    void cleanup()
    {
        p.reset();
        f.reset();
    }

    void titleAndCaptionsNameBothColumns()
    {
        struct Case {
            // A pointer to member names the button without needing a tab object, so the table of
            // cases can be constant.
            QRadioButton* PortraitTab::*radio;
            const char* vertical;
            const char* horizontal;
            int smoothing;
        };
        const Case cases[] = {{&PortraitTab::lsm, "v-L", "t-L", 1}, {&PortraitTab::spline, "v-S", "t-S", 2}};
        for (const Case& c : cases) {
            // The parentheses are needed: std::unique_ptr has no ->* operator, so p is
            // dereferenced first and the member pointer applied to the result.
            ClickIndicator((*p).*c.radio);
            x->setCurrentIndex(0);
            y->setCurrentIndex(1);
            Click(p->construct);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            // The title is the vertical column, then the horizontal one in brackets, without the
            // smoothing suffix that the captions carry.
            QCOMPARE(p->title(), QString("v (t)"));
            QCOMPARE(p->vertical->text(), QString(c.vertical));
            QCOMPARE(p->horizontal->text(), QString(c.horizontal));
            QCOMPARE(p->horizontal->font().pixelSize(), 19);
            // Above the horizontal axis line through the chart's middle.
            QVERIFY(p->horizontal->geometry().bottom() < p->horizontal->parentWidget()->height() / 2);
            const AnalysisState& state = f->window().state();
            QVERIFY(state.pseudoBuilt);
            QCOMPARE(state.pseudoXColumn, 0);
            QCOMPARE(state.pseudoYColumn, 1);
            QCOMPARE(state.pseudoSmoothing, c.smoothing);
            // No test step set the degree, so 7 is what the control starts with, and it is
            // recorded under the spline as well.
            QCOMPARE(state.pseudoDegree, 7);
            QVERIFY(f->action(MainWindowNames::kSaveProjectAction)->isEnabled());
            QVERIFY(AllEnabled(ConstructButtons(*f)));
            QVERIFY(LanguageGroup(*f)->isEnabled());
            QVERIFY(p->animate->isEnabled() && p->lsm->isEnabled() && p->spline->isEnabled());
        }
    }

    void theSameColumnForBothLiesOnTheDiagonal()
    {
        for (QRadioButton* radio : {p->lsm, p->spline}) {
            ClickIndicator(radio);
            x->setCurrentIndex(1);
            y->setCurrentIndex(1);
            Click(p->construct);
            const auto data = p->curve()->data();
            // LSM keeps one point for each of the 11 values; the spline gives 50 for each of their
            // 10 intervals.
            QCOMPARE(data->size(), radio == p->lsm ? 11 : 500);
            for (int i = 0; i < data->size(); ++i) {
                // Both copies go through the same smoothing and scaling, so each point has equal
                // coordinates.
                QCOMPARE(data->at(i)->key, data->at(i)->value);
                QCOMPARE(data->at(i)->t, double(i));
            }
        }
    }

    void pointsPairTheValuesOfBothCopies()
    {
        // Both choosers take the rising column, so the degree must reach the horizontal copy too:
        // the keys are checked below.
        SetDegree(p->degree, 1);
        x->setCurrentIndex(0);
        y->setCurrentIndex(0);
        Click(p->construct);
        // A straight rise smoothed by degree 1 is itself: point i at (i+1)/11.
        const auto data = p->curve()->data();
        QCOMPARE(data->size(), 11);
        for (int i = 0; i < 11; ++i)
            QVERIFY(std::abs(data->at(i)->key - (i + 1) / 11.0) < 1e-12);
        QCOMPARE(f->window().state().pseudoDegree, 1);
    }

    void shorterXColumnDrawsOnlyTheCommonPoints()
    {
        struct Case {
            int xColumn;
            int yColumn;
            bool spline;
            int points;
        };
        // Each pair is tried both ways round, since either column may be the short one. Five
        // values give 5 points by LSM and 50 * 4 = 200 by the spline, against 11 and 500 for the
        // long column.
        const Case cases[] = {{2, 0, false, 5}, {2, 0, true, 200}, {0, 2, false, 5}, {0, 2, true, 200}};
        for (const Case& c : cases) {
            ClickIndicator(c.spline ? p->spline : p->lsm);
            x->setCurrentIndex(c.xColumn);
            y->setCurrentIndex(c.yColumn);
            Click(p->construct);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            QCOMPARE(p->curve()->dataCount(), c.points);
        }

        // Animated, the drawing ends with the shorter column.
        ClickIndicator(p->lsm);
        ClickIndicator(p->animate);
        x->setCurrentIndex(2);
        y->setCurrentIndex(0);
        Click(p->construct);
        // The bar's length also follows the shorter column: 5 ticks, not 11, and the fifth ends
        // the drawing.
        QCOMPARE(p->progress->maximum(), 5);
        for (int tick = 1; tick <= 5; ++tick)
            p->controls->stepOnce();
        QCOMPARE(p->controls->state(), DrawingState::Idle);
        QCOMPARE(p->curve()->dataCount(), 5);
    }

    void splineAnimationCountsTicks()
    {
        ClickIndicator(p->spline);
        ClickIndicator(p->animate);
        x->setCurrentIndex(0);
        y->setCurrentIndex(1);
        Click(p->construct);
        QCOMPARE(p->controls->state(), DrawingState::Running);
        // On this tab the bar counts ticks and its maximum is the number of values, 11, where the
        // phase tab has 500 for a spline of the same length.
        QCOMPARE(p->progress->maximum(), 11);
        QVERIFY(NoneEnabled(ConstructButtons(*f)));
        QVERIFY(!LanguageGroup(*f)->isEnabled() && !p->animate->isEnabled());
        // Each tick adds 50 points and moves the bar by one: after the ninth it shows 9 with 450
        // points drawn.
        for (int tick = 1; tick <= 9; ++tick) {
            p->controls->stepOnce();
            QCOMPARE(p->progress->value(), tick);
            QCOMPARE(p->curve()->dataCount(), 50 * tick);
        }
        // Ten intervals need ten ticks, so the drawing ends one short of the bar's maximum of 11,
        // and the bar returns to 0.
        p->controls->stepOnce();
        QCOMPARE(p->controls->state(), DrawingState::Idle);
        QCOMPARE(p->curve()->dataCount(), 500);
        QCOMPARE(p->progress->value(), 0);
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled() && p->animate->isEnabled());
    }

    // The running timer is used here instead of stepOnce(), because the rule concerns when its
    // interval changes.
    void speedTakesEffectAtTheNextTick()
    {
        ClickIndicator(p->animate);
        Click(p->construct);
        QCOMPARE(p->timer->interval(), 50);
        // No events are handled between this change and the interval check after it, so no tick
        // can come between them.
        p->trackBar->setValue(3);
        QCOMPARE(f->find<QLabel>(MainWindowNames::PseudoPhase::kSpeedLabel)->text(), QString("3 ms/p"));
        // The change itself leaves the timer alone ...
        QCOMPARE(p->timer->interval(), 50);
        // ... and the next tick takes the new speed.
        QTRY_COMPARE_WITH_TIMEOUT(p->timer->interval(), 3, 2000);
        // The remaining points are drawn at 3 ms each; the limit leaves ample room for a slow
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(p->controls->state(), DrawingState::Idle, 3000);
        QCOMPARE(p->curve()->dataCount(), 11);
    }

    // The axis captions go with the drawing they named.
    void abortEmptiesTheChartAndItsCaptions()
    {
        ClickIndicator(p->animate);
        x->setCurrentIndex(0);
        y->setCurrentIndex(1);
        Click(p->construct);
        p->controls->stepOnce();
        // The drawing is paused before the abort, so the button reads "Start" and the abort has to
        // set it back to "Stop" as well.
        Click(p->pause);
        QCOMPARE(p->pause->text(), QString("Start"));
        Click(p->abort);
        QCOMPARE(p->controls->state(), DrawingState::Idle);
        QCOMPARE(p->curve()->dataCount(), 0);
        QCOMPARE(p->title(), QString(" "));
        QCOMPARE(p->vertical->text(), QString());
        QCOMPARE(p->horizontal->text(), QString());
        QCOMPARE(p->pause->text(), QString("Stop"));
        QVERIFY(AllEnabled(ConstructButtons(*f)));
        QVERIFY(LanguageGroup(*f)->isEnabled());
        QVERIFY(p->degree->isEnabled() && p->animate->isEnabled());
        // The record that a portrait was built outlives the drawing, as on the phase tab.
        QVERIFY(f->window().state().pseudoBuilt);
    }

    void columnWithoutNumbersLeavesAnEmptyChartWithItsTitle()
    {
        // A portrait is drawn first, so the first failure below has points to remove.
        Click(p->construct);
        // Both choosers go back to column 0 before one is set to the empty column, so each round
        // has exactly one bad column: first the horizontal, then the vertical.
        for (QComboBox* empty : {x, y}) {
            x->setCurrentIndex(0);
            y->setCurrentIndex(0);
            empty->setCurrentIndex(3);
            // Without this the second round would still hold the first round's message and the
            // comparison would fail.
            f->messages.clear();
            Click(p->construct);
            QCOMPARE(f->messages, QStringList{"There is no number in column!"});
            QCOMPARE(p->curve()->dataCount(), 0);
            // The title names the columns asked for although nothing is drawn: "t (empty)" in the
            // first round, "empty (t)" in the second.
            QCOMPARE(p->title(), QString("%1 (%2)").arg(y->currentText(), x->currentText()));
            QVERIFY(AllEnabled(ConstructButtons(*f)));
            QVERIFY(LanguageGroup(*f)->isEnabled());
            QVERIFY(p->lsm->isEnabled() && p->degree->isEnabled() && p->animate->isEnabled());
        }
    }

    void zoomHidesAxesAndCaptions()
    {
        // The captions have text only after a construction, so one is made before zooming.
        Click(p->construct);
        DragOver(p->chart, true);
        QVERIFY(!p->chart->middleAxisShown(Qt::Horizontal) && !p->chart->middleAxisShown(Qt::Vertical));
        QVERIFY(!p->vertical->isVisible() && !p->horizontal->isVisible());
        DragOver(p->chart, false);
        QVERIFY(p->chart->middleAxisShown(Qt::Horizontal) && p->chart->middleAxisShown(Qt::Vertical));
        QVERIFY(p->vertical->isVisible() && p->horizontal->isVisible());
    }

private:
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<PortraitTab> p;
    // x and y point to the window's own choosers and are not owned here. They go stale when
    // cleanup() drops the window and are set afresh by the next init().
    QComboBox* x = nullptr;
    QComboBox* y = nullptr;
};

QTEST_MAIN(PseudoPhaseViewTest)
#include "PseudoPhaseViewTest.moc"
