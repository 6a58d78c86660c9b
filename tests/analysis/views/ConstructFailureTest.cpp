// A failure inside any Construct (a column too short for its smoothing, a
// chooser typed over) shows its message and leaves the view Idle, with
// every Construct button, the Language group and the view's own controls
// usable again.
#include "MainWindowNames.h"
#include "ViewTabs.h"
#include <QTest>

namespace {
// What one view needs for the shared tests, given as object names. A null name means that the view
// has no such control, so it has to be checked with isNull() before any lookup.
struct ViewCase {
    ObjectName page;
    ObjectName choosers[2];
    // The item that chooses the single-value column, and a good one.
    int singleItem;
    int goodItem;
    ObjectName smoothingButtons[2];  // LSM, Spline
    ObjectName animate;              // null for the view that always animates
    ObjectName construct;
    ObjectName controls;
};

namespace Names = MainWindowNames;
// The portraits' choosers start with the first column, so "rise" is item 0 and "single" item 1.
// The five-graphs choosers have an item ahead of the columns, which moves both up by one. The
// five-graphs row has a null animate name, which the tests also use to tell it from the two
// portraits.
const ViewCase kViews[] = {
    {Names::kPhaseTab,
     {Names::Phase::kColumnChooser, nullptr},
     1,
     0,
     {Names::Phase::kLsm, Names::Phase::kSpline},
     Names::Phase::kAnimate,
     Names::Phase::kConstruct,
     Names::Phase::kAnimation},
    {Names::kPseudoPhaseTab,
     {Names::PseudoPhase::kXChooser, Names::PseudoPhase::kYChooser},
     1,
     0,
     {Names::PseudoPhase::kLsm, Names::PseudoPhase::kSpline},
     Names::PseudoPhase::kAnimate,
     Names::PseudoPhase::kConstruct,
     Names::PseudoPhase::kAnimation},
    {Names::kFiveGraphsTab,
     {Names::FiveGraphs::kColumnChoosers[1], nullptr},
     2,
     1,
     {Names::FiveGraphs::kLsm, Names::FiveGraphs::kSpline},
     nullptr,
     Names::FiveGraphs::kConstruct,
     Names::FiveGraphs::kAnimation},
};
}

class ConstructFailureTest : public QObject {
    Q_OBJECT
private slots:
    // Runs six cases, three views by two smoothings, each on a window of its own so that a failure
    // in one cannot colour the next.
    void failingSmoothingLeavesEveryViewUsable()
    {
        for (const ViewCase& view : kViews) {
            for (ObjectName smoothing : view.smoothingButtons) {
                // Names the page and the smoothing in each failure message, since the loops share
                // the same checks.
                const QString where = QStringLiteral("%1 %2").arg(view.page, smoothing);
                // "rise" has eleven values and "single" just one, which is too few for either
                // smoothing. The same table therefore serves the failing Construct and the good
                // one after it.
                const auto window =
                    WindowWithTable({{"rise", WindowFixture::counting(11)}, {"single", {"3"}}}, view.page);
                WindowFixture& f = *window;
                auto* controls = f.find<AnimationControls>(view.controls);
                auto* construct = f.find<QPushButton>(view.construct);
                auto* radio = f.find<QRadioButton>(smoothing);
                ClickIndicator(radio);
                // With Animate on, a good Construct is still Running when the click returns, which
                // is what the end of the loop checks. The five-graphs view animates without a
                // switch.
                if (!view.animate.isNull())
                    ClickIndicator(f.find<QCheckBox>(view.animate));
                // Sets both choosers of the pseudo-phase view to the same item; the other views
                // have one chooser and a null in the second place.
                auto choose = [&](int item) {
                    for (ObjectName chooser : view.choosers) {
                        if (!chooser.isNull())
                            f.find<QComboBox>(chooser)->setCurrentIndex(item);
                    }
                };
                choose(view.singleItem);
                Click(construct);
                // Exactly one message: the failure has to be reported, and not a second time on
                // its way out.
                QVERIFY2(f.messages.size() == 1, qPrintable(where));
                QVERIFY2(controls->state() == DrawingState::Idle, qPrintable(where));
                QVERIFY2(AllEnabled(ConstructButtons(f)), qPrintable(where));
                QVERIFY2(LanguageGroup(f)->isEnabled(), qPrintable(where));
                QVERIFY2(radio->isEnabled(), qPrintable(where));
                if (!view.animate.isNull())
                    QVERIFY2(f.find<QCheckBox>(view.animate)->isEnabled(), qPrintable(where));

                // The view draws the next column as if nothing had happened.
                choose(view.goodItem);
                Click(construct);
                // The count is still that of the failure before, so the good Construct has added
                // no message.
                QVERIFY2(f.messages.size() == 1, qPrintable(f.messages.join('\n')));
                QVERIFY2(controls->state() == DrawingState::Running, qPrintable(where));
                // Ends the drawing before the window is destroyed at the end of the pass.
                controls->abort();
            }
        }
    }

    void fiveGraphsFailureLeavesEveryChartAndLabelEmpty()
    {
        // Chart 1 draws the rise, then a failure on chart 2's column: the
        // no-number message or the spline's own failure for one value.
        const struct {
            ObjectName smoothing;
            // Item 0 names no column, so item 2 is "single" and item 3 is "none". The first goes
            // with the spline, which fails on one value, the second with no smoothing, where the
            // lack of any number is what fails.
            int secondItem;
            const char* message;
        } cases[] = {{MainWindowNames::FiveGraphs::kNoSmoothing, 3, "There is no number in column!"},
                     {MainWindowNames::FiveGraphs::kSpline, 2, "A spline needs at least two values in the column."}};
        for (const auto& c : cases) {
            const auto window =
                WindowWithTable({{"rise", WindowFixture::counting(11)}, {"single", {"3"}}, {"none", {}}},
                                MainWindowNames::kFiveGraphsTab);
            WindowFixture& f = *window;
            auto* controls = f.find<AnimationControls>(MainWindowNames::FiveGraphs::kAnimation);
            ClickIndicator(f.find<QRadioButton>(c.smoothing));
            f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(1);
            Click(f.find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct));
            // Steps the drawing to its end by hand, so the test does not depend on the timer. The
            // state turns Idle after the last step.
            while (controls->state() != DrawingState::Idle)
                controls->stepOnce();
            // Chart 1 must really hold points and a name first, or finding them empty after the
            // failure would prove nothing.
            QVERIFY2(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0) > 0, c.smoothing.data());
            QCOMPARE(f.find<QLabel>(MainWindowNames::FiveGraphs::kNameLabels[0])->text(), QString("rise"));

            // The first chooser still names "rise", so the second Construct has a good first
            // column and fails only on the next one. What was prepared for chart 1 has to go as
            // well.
            f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[1])->setCurrentIndex(c.secondItem);
            Click(f.find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct));
            QCOMPARE(f.messages, QStringList{c.message});
            QCOMPARE(controls->state(), DrawingState::Idle);
            QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0), 0);
            QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[1])->pointCount(1), 0);
            // Chart 1's labels showed "rise" and its maximum a moment ago. They must be emptied
            // together with chart 2's, or they would describe a graph that is no longer there.
            for (ObjectName label :
                 {MainWindowNames::FiveGraphs::kNameLabels[0], MainWindowNames::FiveGraphs::kMaximumLabels[0],
                  MainWindowNames::FiveGraphs::kNameLabels[1], MainWindowNames::FiveGraphs::kMaximumLabels[1]})
                QVERIFY2(f.find<QLabel>(label)->text().isEmpty(), label.data());
            for (ObjectName radio : {MainWindowNames::FiveGraphs::kNoSmoothing, MainWindowNames::FiveGraphs::kLsm,
                                     MainWindowNames::FiveGraphs::kSpline})
                QVERIFY2(f.find<QRadioButton>(radio)->isEnabled(), radio.data());
        }
    }

    void graphColumnWithoutNumbersGivesTheSmoothingBack()
    {
        const auto window =
            WindowWithTable({{"rise", WindowFixture::counting(11)}, {"none", {}}}, MainWindowNames::kGraphTab);
        WindowFixture& f = *window;
        ClickIndicator(f.find<QRadioButton>(MainWindowNames::Graph::kLsm));  // LSM
        // The Graph view's chooser has no item ahead of the columns, so item 1 is "none", the
        // column without values.
        f.find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->setCurrentIndex(1);
        Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
        QCOMPARE(f.messages, QStringList{"There is no number in column!"});
        // The choices are radio buttons and a check box, so they are looked up by their common
        // base QWidget.
        for (ObjectName choice : {MainWindowNames::Graph::kLsm, MainWindowNames::Graph::kSpline,
                                  MainWindowNames::Graph::kNoSmoothing, MainWindowNames::Graph::kDerivative})
            QVERIFY2(f.find<QWidget>(choice)->isEnabled(), choice.data());
        // LSM is still the chosen smoothing, so its degree control has to come back with the
        // buttons.
        QVERIFY(f.find<UpDown>(MainWindowNames::Graph::kDegreeUpDown)->isEnabled());
        QVERIFY(AllEnabled(ConstructButtons(f)));
        QVERIFY(LanguageGroup(f)->isEnabled());
    }

    void portraitsWithoutATableFindNoNumber()
    {
        // A command-line file of no known kind opens the portraits' Construct
        // over an empty table; the choosers are empty.
        for (ObjectName page : {MainWindowNames::kPhaseTab, MainWindowNames::kPseudoPhaseTab}) {
            // A bare fixture per page instead of WindowWithTable, because the point is a window
            // into which no table was loaded.
            WindowFixture f;
            f.window().openCommandLineFile(f.writeFile("notes.dat", {"x"}));
            ShowTab(f, page);
            const ObjectName construct = page == MainWindowNames::kPhaseTab ? MainWindowNames::Phase::kConstruct
                                                                            : MainWindowNames::PseudoPhase::kConstruct;
            Click(f.find<QPushButton>(construct));
            // The same message as for a column without numbers: an empty chooser must end in a
            // plain notice and not in an index error.
            QCOMPARE(f.messages, QStringList{"There is no number in column!"});
            QVERIFY2(LanguageGroup(f)->isEnabled(), page.data());
            QVERIFY2(f.find<QPushButton>(construct)->isEnabled(), page.data());
        }
    }

    void chooserTypedOverNamesNoColumn()
    {
        // A portrait's chooser then fails with the index error and the view
        // stays usable; a five-graphs chooser simply chooses nothing.
        for (const ViewCase& view : kViews) {
            const auto window = WindowWithTable({{"rise", WindowFixture::counting(11)}}, view.page);
            WindowFixture& f = *window;
            auto* chooser = f.find<QComboBox>(view.choosers[0]);
            chooser->setCurrentIndex(1);
            // The typed text matches no column. The -1 in the expected error is the index that
            // stands for no item.
            chooser->setEditText("typed");
            Click(f.find<QPushButton>(view.construct));
            // A null animate name marks the five-graphs view, for which no message is expected;
            // each portrait gives one.
            const bool portrait = !view.animate.isNull();
            QVERIFY2(f.messages.size() == (portrait ? 1 : 0), qPrintable(f.messages.join('\n')));
            // messages[0] may be read here because the size check above returns from the test when
            // the list is empty.
            if (portrait)
                QVERIFY2(f.messages[0].contains("List index out of bounds (-1)"), qPrintable(f.messages[0]));
            QVERIFY2(f.find<AnimationControls>(view.controls)->state() == DrawingState::Idle, view.page.data());
            QVERIFY2(AllEnabled(ConstructButtons(f)), view.page.data());
            QVERIFY2(LanguageGroup(f)->isEnabled(), view.page.data());
        }
    }

    void constructRunFromCodeWhileAnotherViewDrawsStartsNothing()
    {
        // The shared series belong to the drawing that runs: a Construct
        // run from code (as a project replay does) leaves it alone.
        const auto window = WindowWithTable({{"rise", WindowFixture::counting(11)}}, MainWindowNames::kPhaseTab);
        WindowFixture& f = *window;
        // Animate keeps the phase drawing Running after the click, so it is still under way while
        // the other Constructs are tried.
        ClickIndicator(f.find<QCheckBox>(MainWindowNames::Phase::kAnimate));
        Click(f.find<QPushButton>(MainWindowNames::Phase::kConstruct));
        auto* phase = f.find<AnimationControls>(MainWindowNames::Phase::kAnimation);
        QCOMPARE(phase->state(), DrawingState::Running);
        // Gives the five-graphs view a column to draw. Otherwise it would stay Idle for lack of a
        // choice and not because another drawing is running.
        f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(1);
        for (const ViewCase& view : kViews) {
            // Emits the signal directly, since a simulated click on a disabled button would never
            // reach the slot. The phase view's own Construct is among them and must not restart
            // its drawing.
            emit f.find<QPushButton>(view.construct)->clicked();
            const bool drawing = f.find<AnimationControls>(view.controls)->state() != DrawingState::Idle;
            QVERIFY2(drawing == (view.controls == MainWindowNames::Phase::kAnimation), view.page.data());
        }
        // No tick has run yet, so the chart is still empty; the ticks at the end fill it.
        QCOMPARE(f.find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 0);
        QCOMPARE(f.find<Chart>(MainWindowNames::PseudoPhase::kChart)->series(0)->name(), QString(" "));
        QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0), 0);
        QVERIFY(f.messages.isEmpty());
        // One point for each tick: eleven values give eleven points, which shows that the attempts
        // in between left the series intact.
        for (int tick = 0; tick < 11; ++tick)
            phase->stepOnce();
        QCOMPARE(f.find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 11);
    }
};

QTEST_MAIN(ConstructFailureTest)
#include "ConstructFailureTest.moc"
