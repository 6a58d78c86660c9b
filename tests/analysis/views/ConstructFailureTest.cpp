// A failure inside any Construct (a column too short for its smoothing, a
// chooser typed over) shows its message and leaves the view Idle, with
// every Construct button, the Language group and the view's own controls
// usable again.
#include "MainWindowNames.h"
#include "ViewTabs.h"
#include <QTest>

namespace {
struct ViewCase {
    const char* page;
    const char* choosers[2];
    // The item that chooses the single-value column, and a good one.
    int singleItem;
    int goodItem;
    const char* smoothingButtons[2];  // LSM, Spline
    const char* animate;              // null for the view that always animates
    const char* construct;
    const char* controls;
};

const ViewCase kViews[] = {
    {"TabSheet3",
     {"ComboBox2", nullptr},
     1,
     0,
     {"RadioButton4", "RadioButton5"},
     "CheckBox2",
     "Button5",
     "Timer2Controls"},
    {"TabSheet4",
     {"ComboBox3", "ComboBox4"},
     1,
     0,
     {"RadioButton6", "RadioButton7"},
     "CheckBox3",
     "Button6",
     "Timer3Controls"},
    {"TabSheet5",
     {"ComboBox6", nullptr},
     2,
     1,
     {"RadioButton9", "RadioButton10"},
     nullptr,
     "Button9",
     "Timer4Controls"},
};
}

class ConstructFailureTest : public QObject {
    Q_OBJECT
private slots:
    void failingSmoothingLeavesEveryViewUsable()
    {
        for (const ViewCase& view : kViews) {
            for (const char* smoothing : view.smoothingButtons) {
                const QString where = QStringLiteral("%1 %2").arg(view.page, smoothing);
                const auto window =
                    WindowWithTable({{"rise", WindowFixture::counting(11)}, {"single", {"3"}}}, view.page);
                WindowFixture& f = *window;
                auto* controls = f.find<AnimationControls>(view.controls);
                auto* construct = f.find<QPushButton>(view.construct);
                auto* radio = f.find<QRadioButton>(smoothing);
                ClickIndicator(radio);
                if (view.animate)
                    ClickIndicator(f.find<QCheckBox>(view.animate));
                auto choose = [&](int item) {
                    for (const char* chooser : view.choosers) {
                        if (chooser)
                            f.find<QComboBox>(chooser)->setCurrentIndex(item);
                    }
                };
                choose(view.singleItem);
                Click(construct);
                QVERIFY2(f.messages.size() == 1, qPrintable(where));
                QVERIFY2(controls->state() == DrawingState::Idle, qPrintable(where));
                QVERIFY2(AllEnabled(ConstructButtons(f)), qPrintable(where));
                QVERIFY2(LanguageGroup(f)->isEnabled(), qPrintable(where));
                QVERIFY2(radio->isEnabled(), qPrintable(where));
                if (view.animate)
                    QVERIFY2(f.find<QCheckBox>(view.animate)->isEnabled(), qPrintable(where));

                // The view draws the next column as if nothing had happened.
                choose(view.goodItem);
                Click(construct);
                QVERIFY2(f.messages.size() == 1, qPrintable(f.messages.join('\n')));
                QVERIFY2(controls->state() == DrawingState::Running, qPrintable(where));
                controls->abort();
            }
        }
    }

    void fiveGraphsFailureLeavesEveryChartAndLabelEmpty()
    {
        // Chart 1 draws the rise, then a failure on chart 2's column: the
        // no-number message or the spline's own failure for one value.
        const struct {
            const char* smoothing;
            int secondItem;
            const char* message;
        } cases[] = {{"RadioButton8", 3, "There is no number in column!"},
                     {"RadioButton10", 2, "A spline needs at least two values in the column."}};
        for (const auto& c : cases) {
            const auto window =
                WindowWithTable({{"rise", WindowFixture::counting(11)}, {"single", {"3"}}, {"none", {}}}, "TabSheet5");
            WindowFixture& f = *window;
            auto* controls = f.find<AnimationControls>(MainWindowNames::FiveGraphs::kAnimation);
            ClickIndicator(f.find<QRadioButton>(c.smoothing));
            f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(1);
            Click(f.find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct));
            while (controls->state() != DrawingState::Idle)
                controls->stepOnce();
            QVERIFY2(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0) > 0, c.smoothing);
            QCOMPARE(f.find<QLabel>(MainWindowNames::FiveGraphs::kNameLabels[0])->text(), QString("rise"));

            f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[1])->setCurrentIndex(c.secondItem);
            Click(f.find<QPushButton>(MainWindowNames::FiveGraphs::kConstruct));
            QCOMPARE(f.messages, QStringList{c.message});
            QCOMPARE(controls->state(), DrawingState::Idle);
            QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0), 0);
            QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[1])->pointCount(1), 0);
            for (const char* label : {"Label6", "Label7", "Label24", "Label25"})
                QVERIFY2(f.find<QLabel>(label)->text().isEmpty(), label);
            for (const char* radio : {"RadioButton8", "RadioButton9", "RadioButton10"})
                QVERIFY2(f.find<QRadioButton>(radio)->isEnabled(), radio);
        }
    }

    void graphColumnWithoutNumbersGivesTheSmoothingBack()
    {
        const auto window = WindowWithTable({{"rise", WindowFixture::counting(11)}, {"none", {}}}, "TabSheet2");
        WindowFixture& f = *window;
        ClickIndicator(f.find<QRadioButton>(MainWindowNames::Graph::kLsm));  // LSM
        f.find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->setCurrentIndex(1);
        Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
        QCOMPARE(f.messages, QStringList{"There is no number in column!"});
        for (const char* choice : {"RadioButton1", "RadioButton2", "RadioButton3", "CheckBox5"})
            QVERIFY2(f.find<QWidget>(choice)->isEnabled(), choice);
        QVERIFY(f.find<UpDown>(MainWindowNames::Graph::kDegreeUpDown)->isEnabled());
        QVERIFY(AllEnabled(ConstructButtons(f)));
        QVERIFY(LanguageGroup(f)->isEnabled());
    }

    void portraitsWithoutATableFindNoNumber()
    {
        // A command-line file of no known kind opens the portraits' Construct
        // over an empty table; the choosers are empty.
        for (const char* page : {"TabSheet3", "TabSheet4"}) {
            WindowFixture f;
            f.window().openCommandLineFile(f.writeFile("notes.dat", {"x"}));
            ShowTab(f, page);
            const QByteArray construct = QByteArray(page) == "TabSheet3" ? "Button5" : "Button6";
            Click(f.find<QPushButton>(construct));
            QCOMPARE(f.messages, QStringList{"There is no number in column!"});
            QVERIFY2(LanguageGroup(f)->isEnabled(), page);
            QVERIFY2(f.find<QPushButton>(construct)->isEnabled(), page);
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
            chooser->setEditText("typed");
            Click(f.find<QPushButton>(view.construct));
            const bool portrait = view.animate != nullptr;
            QVERIFY2(f.messages.size() == (portrait ? 1 : 0), qPrintable(f.messages.join('\n')));
            if (portrait)
                QVERIFY2(f.messages[0].contains("List index out of bounds (-1)"), qPrintable(f.messages[0]));
            QVERIFY2(f.find<AnimationControls>(view.controls)->state() == DrawingState::Idle, view.page);
            QVERIFY2(AllEnabled(ConstructButtons(f)), view.page);
            QVERIFY2(LanguageGroup(f)->isEnabled(), view.page);
        }
    }

    void constructRunFromCodeWhileAnotherViewDrawsStartsNothing()
    {
        // The shared series belong to the drawing that runs: a Construct
        // run from code (as a project replay does) leaves it alone.
        const auto window = WindowWithTable({{"rise", WindowFixture::counting(11)}}, "TabSheet3");
        WindowFixture& f = *window;
        ClickIndicator(f.find<QCheckBox>(MainWindowNames::Phase::kAnimate));
        Click(f.find<QPushButton>(MainWindowNames::Phase::kConstruct));
        auto* phase = f.find<AnimationControls>(MainWindowNames::Phase::kAnimation);
        QCOMPARE(phase->state(), DrawingState::Running);
        f.find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->setCurrentIndex(1);
        for (const ViewCase& view : kViews) {
            emit f.find<QPushButton>(view.construct)->clicked();
            const bool drawing = f.find<AnimationControls>(view.controls)->state() != DrawingState::Idle;
            QVERIFY2(drawing == (QByteArray(view.controls) == "Timer2Controls"), view.page);
        }
        QCOMPARE(f.find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 0);
        QCOMPARE(f.find<Chart>(MainWindowNames::PseudoPhase::kChart)->series(0)->name(), QString(" "));
        QCOMPARE(f.find<Chart>(MainWindowNames::FiveGraphs::kCharts[0])->pointCount(0), 0);
        QVERIFY(f.messages.isEmpty());
        for (int tick = 0; tick < 11; ++tick)
            phase->stepOnce();
        QCOMPARE(f.find<Chart>(MainWindowNames::Phase::kChart)->pointCount(0), 11);
    }
};

QTEST_MAIN(ConstructFailureTest)
#include "ConstructFailureTest.moc"
