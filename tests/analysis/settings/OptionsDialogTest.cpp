// The options dialog as a user meets it: its look, what each control does
// to the main window at once, the options loaded at start (with the read
// errors that end the loading) and saved at close, and a first start with
// no options at all. Each test has a settings store of its own.
#include "AnalysisState.h"
#include "Chart.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "StoreFolder.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {
// The options' check boxes and buttons and what they act on.
struct Options {
    // The dialog is the window's own, fetched once through the fixture, so an Options must not
    // outlive the fixture it was built from.
    explicit Options(WindowFixture& f) : f(f), dialog(f.window().optionsDialog()) {}

    // The default type covers check boxes, radio buttons and push buttons alike, which is enough
    // for isChecked, isEnabled and clicks. The search goes through all descendants, so a control
    // is found however deep it sits in the group boxes.
    template <class T = QAbstractButton>
    T* control(const QString& name) const
    {
        T* found = dialog->findChild<T*>(name);
        // A missing name ends the whole test program here instead of returning null, which is why
        // callers use the result without a check.
        if (!found)
            qFatal("no %s in the options dialog", qPrintable(name));
        return found;
    }
    Chart* chart(const QString& name) const { return f.find<Chart>(name); }
    // Pen widths of the series each line type sets.
    QList<int> widths(const char* pair) const
    {
        // The list's length depends on the pair: six entries for "Graph", one each for "PP" and
        // "PPP", five for "5Graphs". Any other string also ends in the last branch, so a mistyped
        // pair is not reported here.
        QList<int> found;
        auto width = [&](ObjectName name, int series) { found << chart(name)->series(series)->pen().width(); };
        const QString which = QString::fromLatin1(pair);
        if (which == "Graph") {
            // One chart holds all six series of this line type.
            for (int k = 0; k < 6; ++k)
                width(MainWindowNames::Graph::kChart, k);
        } else if (which == "PP") {
            width(MainWindowNames::Phase::kChart, 0);
        } else if (which == "PPP") {
            width(MainWindowNames::PseudoPhase::kChart, 0);
        } else {
            // Each of the five charts adds one width, taken from the series with the chart's own
            // index: chart 0 gives series 0, chart 3 gives series 3.
            for (int k = 0; k < 5; ++k)
                width(MainWindowNames::FiveGraphs::kCharts[k], k);
        }
        return found;
    }
    QToolBar* toolbar() const { return f.find<QToolBar>(MainWindowNames::kToolbar); }
    QLabel* time() const { return f.find<QLabel>(MainWindowNames::FiveGraphs::kTime); }

    WindowFixture& f;
    TForm4* dialog;
};

// What the dialog and the window show with every option at its initial
// state; `where` names the situation in a failure.
void expectInitialStates(WindowFixture& f, const char* where)
{
    // A failed check returns from this function only. The calling test is marked as failed but
    // goes on with its next statement.
    const Options o(f);
    // Both buttons of a Thin and Fat pair are listed, because one being clear does not prove that
    // the other is set: stored values can leave both clear.
    const std::pair<ObjectName, bool> checks[] = {
        {OptionsDialogNames::kHideToolbar, false},       {OptionsDialogNames::kGraphLegend, true},
        {OptionsDialogNames::kGraph3D, false},           {OptionsDialogNames::kPhaseLegend, false},
        {OptionsDialogNames::kPseudoPhaseLegend, false}, {OptionsDialogNames::kGraphsProperties, true},
        {OptionsDialogNames::kShowTime, true},           {OptionsDialogNames::kGraphThin, true},
        {OptionsDialogNames::kGraphFat, false},          {OptionsDialogNames::kPhaseThin, true},
        {OptionsDialogNames::kPhaseFat, false},          {OptionsDialogNames::kPseudoPhaseThin, true},
        {OptionsDialogNames::kPseudoPhaseFat, false},    {OptionsDialogNames::kFiveThin, true},
        {OptionsDialogNames::kFiveFat, false},           {OptionsDialogNames::kEnglish, true},
        {OptionsDialogNames::kRussian, false},
    };
    for (const auto& [name, checked] : checks)
        QVERIFY2(o.control(name)->isChecked() == checked, qPrintable(QString("%1: %2").arg(where, name)));
    // isHidden tells whether the widget itself was hidden, while isVisible would also be false
    // when a parent, such as a tab page in the background, is not shown.
    QVERIFY2(!o.toolbar()->isHidden(), where);
    QVERIFY2(!o.chart(MainWindowNames::Graph::kChart)->depthShown(), where);
    QVERIFY2(o.chart(MainWindowNames::Graph::kChart)->legendShown(), where);
    QVERIFY2(!o.chart(MainWindowNames::Phase::kChart)->legendShown(), where);
    QVERIFY2(!o.chart(MainWindowNames::PseudoPhase::kChart)->legendShown(), where);
    // Comparing whole lists checks the number of series as well as their widths: six ones for
    // "Graph", five for "5Graphs" and a single one for the other two. The QString in the
    // comparisons makes them compare text, not pointers.
    for (const char* pair : {"Graph", "PP", "PPP", "5Graphs"})
        QVERIFY2(o.widths(pair)
                     == QList<int>(pair == QString("Graph")     ? 6
                                   : pair == QString("5Graphs") ? 5
                                                                : 1,
                                   1),
                 where);
    QCOMPARE(f.window().state().fiveGraphsLeft, 204);
    QVERIFY2(!o.time()->isHidden(), where);
}
}

// Each private slot is a test that builds its parts in a fixed order: the store folder, the stored
// values if it needs any, then the window, which loads the options as it starts. Options then
// gives access to the controls and the charts. Closing the window is what saves, so tests of saved
// values close it before they look at the store.
class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogAsDesigned()
    {
        // Declared before the window so that the store is in place when the options are loaded
        // and, as locals are destroyed in reverse order, is still there when the window goes.
        StoreFolder store;
        WindowFixture f;
        TForm4* dialog = f.window().optionsDialog();
        QCOMPARE(dialog->windowTitle(), QString("Options"));
        QCOMPARE(dialog->size(), QSize(396, 486));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->palette().color(QPalette::Window), QColor(227, 242, 251));
        const std::pair<ObjectName, const char*> groups[] = {
            {OptionsDialogNames::kGeneralGroup, "General"},
            {OptionsDialogNames::kLanguageGroup, "Language"},
            {OptionsDialogNames::kMenuGroup, "Menu"},
            {OptionsDialogNames::kGraphGroup, "Graph"},
            {OptionsDialogNames::kGraphVisual, "Visual"},
            {OptionsDialogNames::kGraphLineType, "Line type"},
            {OptionsDialogNames::kPhaseGroup, "Phase portrait"},
            {OptionsDialogNames::kPhaseVisual, "Visual"},
            {OptionsDialogNames::kPhaseLineType, "Line type"},
            {OptionsDialogNames::kPseudoPhaseGroup, "Pseudo-phase portait"},
            {OptionsDialogNames::kPseudoPhaseVisual, "Visual"},
            {OptionsDialogNames::kPseudoPhaseLineType, "Line type"},
            {OptionsDialogNames::kFiveGraphsGroup, "5 Graphs"},
            {OptionsDialogNames::kFiveLineType, "Line type"},
        };
        for (const auto& [name, title] : groups)
            QCOMPARE(dialog->findChild<QGroupBox*>(name)->title(), QString(title));
        const std::pair<ObjectName, const char*> captions[] = {
            {OptionsDialogNames::kEnglish, "English"},
            {OptionsDialogNames::kRussian, "Russian"},
            {OptionsDialogNames::kHideToolbar, "Hide Toolbar"},
            {OptionsDialogNames::kGraph3D, "3D"},
            {OptionsDialogNames::kGraphLegend, "Legend"},
            {OptionsDialogNames::kGraphThin, "Thin"},
            {OptionsDialogNames::kGraphFat, "Fat"},
            {OptionsDialogNames::kPhaseLegend, "Legend"},
            {OptionsDialogNames::kPhaseThin, "Thin"},
            {OptionsDialogNames::kPhaseFat, "Fat"},
            {OptionsDialogNames::kPseudoPhaseLegend, "Legend"},
            {OptionsDialogNames::kPseudoPhaseThin, "Thin"},
            {OptionsDialogNames::kPseudoPhaseFat, "Fat"},
            {OptionsDialogNames::kFiveThin, "Thin"},
            {OptionsDialogNames::kFiveFat, "Fat"},
            {OptionsDialogNames::kGraphsProperties, "Graphs properties"},
            {OptionsDialogNames::kShowTime, "Show time"},
            {OptionsDialogNames::kOk, "OK"},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(dialog->findChild<QAbstractButton*>(name)->text(), QString(caption));

        // Options shows it centred on the main window; OK only closes it.
        bool shown = false;
        // Read before the reject below, so that it records the effect of the OK button alone.
        bool closedByOk = false;
        QPoint centre;
        // The timer must be set before the action is triggered: the trigger does not return until
        // the dialog is closed, and this code runs from the event loop meanwhile. Results go into
        // variables and are checked afterwards, since a failing check in here would return from
        // the lambda only and leave the dialog open.
        QTimer::singleShot(0, dialog, [&] {
            shown = dialog->isVisible();
            // Taken while the dialog is on screen. The check below adds the horizontal and
            // vertical distances, so 2 and 2 pixels off gives 4 and passes, while 3 and 2 gives 5
            // and fails.
            centre = dialog->frameGeometry().center();
            Click(dialog->findChild<QPushButton*>(OptionsDialogNames::kOk));
            closedByOk = !dialog->isVisible();
            // Closes the dialog if OK did not, so that a broken button gives a failed check and
            // not a test that hangs.
            dialog->reject();
        });
        f.action(MainWindowNames::kOptionsAction)->trigger();
        QVERIFY(shown);
        QVERIFY(closedByOk);
        // Within the rounding of the frame's halves.
        QVERIFY((centre - f.window().frameGeometry().center()).manhattanLength() <= 4);
        expectInitialStates(f, "after OK");
    }

    void aFirstStartWithoutOptionsKeepsTheDesignAndSavesNothing()
    {
        // The store is left without setUp, which is what makes this a first start.
        StoreFolder store;
        {
            // The inner block destroys the window before the store is examined, so anything
            // written as late as its destruction would be noticed too.
            WindowFixture f;
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
            expectInitialStates(f, "first start");
            const Options o(f);
            // English is checked by design, as the initial states require, yet neither language
            // can be chosen and the language name is empty while no options are stored.
            QVERIFY(!o.control(OptionsDialogNames::kEnglish)->isEnabled());
            QVERIFY(!o.control(OptionsDialogNames::kRussian)->isEnabled());
            QVERIFY(o.f.window().optionsDialog()->languageName().isEmpty());
            // One option is changed on purpose, so that closing has something it could save. The
            // missing file below then shows that even a changed option is not stored.
            ClickIndicator(o.control(OptionsDialogNames::kGraph3D));
            QVERIFY(o.chart(MainWindowNames::Graph::kChart)->depthShown());
            f.window().close();
            QVERIFY(f.messages.isEmpty());
        }
        QVERIFY(!QFileInfo::exists(store.valuesFile()));
        // Not even the folder that would hold the values file may have been created.
        QVERIFY(!QFileInfo::exists(QFileInfo(store.valuesFile()).path()));
    }

    void theSetUpOptionsStartWithoutAMessage()
    {
        StoreFolder store;
        // Must come before the window is built, because the options are read during its start.
        store.setUp();
        WindowFixture f;
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        expectInitialStates(f, "set-up store");
        const Options o(f);
        QVERIFY(o.control(OptionsDialogNames::kEnglish)->isEnabled());
        QVERIFY(o.control(OptionsDialogNames::kRussian)->isEnabled());
        QCOMPARE(f.window().optionsDialog()->languageName(), QString("Eng"));
    }

    void eachCheckBoxTogglesItsTargetAndTwoClicksRestoreIt()
    {
        StoreFolder store;
        WindowFixture f;
        const Options o(f);
        // Pairs a check box with a function that reads the state it controls, so that one loop can
        // handle toolbar, charts and label alike.
        struct Case {
            ObjectName box;
            std::function<bool()> target;
        };
        const QTabWidget* tabs = f.find<QTabWidget>(MainWindowNames::kPages);
        // The functions need not agree on what true means, since each is compared only with its
        // own earlier result: hiding the toolbar goes from false to true, hiding the time from
        // true to false.
        const Case cases[] = {
            {OptionsDialogNames::kHideToolbar, [&] { return o.toolbar()->isHidden(); }},
            {OptionsDialogNames::kGraph3D, [&] { return o.chart(MainWindowNames::Graph::kChart)->depthShown(); }},
            {OptionsDialogNames::kGraphLegend, [&] { return o.chart(MainWindowNames::Graph::kChart)->legendShown(); }},
            {OptionsDialogNames::kPhaseLegend, [&] { return o.chart(MainWindowNames::Phase::kChart)->legendShown(); }},
            {OptionsDialogNames::kPseudoPhaseLegend,
             [&] { return o.chart(MainWindowNames::PseudoPhase::kChart)->legendShown(); }},
            {OptionsDialogNames::kShowTime, [&] { return !o.time()->isHidden(); }},
        };
        for (const Case& c : cases) {
            QAbstractButton* box = o.control(c.box);
            const bool before = c.target();
            // Measured anew for every box, before its first click, as the height that the second
            // click has to bring back.
            const int tabsHeight = tabs->height();
            ClickIndicator(box);
            QVERIFY2(c.target() != before, c.box.data());
            // Only the toolbar changes the space left for the tabs. With tabs 500 pixels high
            // before the click, they must be at least 538 right after it.
            if (c.box == OptionsDialogNames::kHideToolbar)
                QVERIFY2(tabs->height() >= tabsHeight + 38, "the tabs take the toolbar's height at once");
            ClickIndicator(box);
            QVERIFY2(c.target() == before, c.box.data());
            // Checked for every box, so that each case hands the same layout on to the next.
            QCOMPARE(tabs->height(), tabsHeight);
        }
    }

    void graphsPropertiesMovesTheFiveCharts()
    {
        StoreFolder store;
        WindowFixture f;
        const Options o(f);
        // The fifth page is made current before any geometry is read, as Qt can put off the layout
        // of pages that are not shown.
        f.find<QTabWidget>(MainWindowNames::kPages)->setCurrentIndex(4);
        const QRect at204 = o.chart(MainWindowNames::FiveGraphs::kCharts[0])->geometry();
        QCOMPARE(at204.left(), 204);
        // The box starts checked, so the first click clears it and moves the left edge from 204 to
        // 139.
        ClickIndicator(o.control(OptionsDialogNames::kGraphsProperties));
        QCOMPARE(f.window().state().fiveGraphsLeft, 139);
        for (ObjectName name : MainWindowNames::FiveGraphs::kCharts) {
            QCOMPARE(o.chart(name)->geometry().left(), 139);
            // The left edge moves by 204 - 139 = 65 pixels and the width grows by the same 65, so
            // the right edge stays where it was.
            QCOMPARE(o.chart(name)->geometry().width(), at204.width() + 65);
        }
        ClickIndicator(o.control(OptionsDialogNames::kGraphsProperties));
        QCOMPARE(f.window().state().fiveGraphsLeft, 204);
        QCOMPARE(o.chart(MainWindowNames::FiveGraphs::kCharts[0])->geometry(), at204);
    }

    void lineTypesSetThePenWidthsOfTheirSeries()
    {
        StoreFolder store;
        WindowFixture f;
        const Options o(f);
        // The last field is the number of widths expected, which fixes the length of the list
        // compared below.
        struct Case {
            const char* pair;
            ObjectName thin;
            ObjectName fat;
            int series;
        };
        const Case cases[] = {{"Graph", OptionsDialogNames::kGraphThin, OptionsDialogNames::kGraphFat, 6},
                              {"PP", OptionsDialogNames::kPhaseThin, OptionsDialogNames::kPhaseFat, 1},
                              {"PPP", OptionsDialogNames::kPseudoPhaseThin, OptionsDialogNames::kPseudoPhaseFat, 1},
                              {"5Graphs", OptionsDialogNames::kFiveThin, OptionsDialogNames::kFiveFat, 5}};
        for (const Case& c : cases) {
            // Fat is clicked first because Thin is already set at the start, and clicking it then
            // would show no change.
            ClickIndicator(o.control(c.fat));
            QCOMPARE(o.widths(c.pair), QList<int>(c.series, 2));
            QVERIFY(!o.control(c.thin)->isChecked());
            ClickIndicator(o.control(c.thin));
            QCOMPARE(o.widths(c.pair), QList<int>(c.series, 1));
        }
    }

    // Stored line types, as the store may hold them: Fat wins when both are
    // true; when both are false both buttons are clear and the width stays.
    void storedLineTypesAreApplied_data()
    {
        // Qt Test calls this slot first and then runs the test of the same name once for each row,
        // here four rows for each of four pairs.
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("thin");
        QTest::addColumn<int>("fat");
        QTest::addColumn<bool>("thinChecked");
        QTest::addColumn<bool>("fatChecked");
        QTest::addColumn<int>("width");
        const char* pairs[] = {"Graph", "PP", "PPP", "5Graphs"};
        for (const char* pair : pairs) {
            QTest::addRow("%s 0 1", pair) << pair << 0 << 1 << false << true << 2;
            QTest::addRow("%s 1 1", pair) << pair << 1 << 1 << false << true << 2;
            QTest::addRow("%s 0 0", pair) << pair << 0 << 0 << false << false << 1;
            QTest::addRow("%s 1 0", pair) << pair << 1 << 0 << true << false << 1;
        }
    }
    void storedLineTypesAreApplied()
    {
        QFETCH(QString, pair);
        QFETCH(int, thin);
        QFETCH(int, fat);
        QFETCH(bool, thinChecked);
        QFETCH(bool, fatChecked);
        QFETCH(int, width);
        StoreFolder store;
        store.setUp();
        {
            // The block ends the accessor's life before the window opens the same store.
            SettingsAccessor accessor = StoreFolder::options();
            // The pair is the prefix of the stored name, so "PP" gives PPLineTypeThin and
            // PPLineTypeFat.
            accessor.WriteInteger(pair + "LineTypeThin", thin);
            // A fat of 1 is stored as 7 and 0 stays 0, so loading that tested for exactly 1 would
            // fail here.
            accessor.WriteInteger(pair + "LineTypeFat", fat * 7);  // any non-zero is true
        }
        WindowFixture f;
        QVERIFY(f.messages.isEmpty());
        const Options o(f);
        const QMap<QString, std::pair<ObjectName, ObjectName>> buttons = {
            {"Graph", {OptionsDialogNames::kGraphThin, OptionsDialogNames::kGraphFat}},
            {"PP", {OptionsDialogNames::kPhaseThin, OptionsDialogNames::kPhaseFat}},
            {"PPP", {OptionsDialogNames::kPseudoPhaseThin, OptionsDialogNames::kPseudoPhaseFat}},
            {"5Graphs", {OptionsDialogNames::kFiveThin, OptionsDialogNames::kFiveFat}}};
        QCOMPARE(o.control(buttons[pair].first)->isChecked(), thinChecked);
        QCOMPARE(o.control(buttons[pair].second)->isChecked(), fatChecked);
        const QList<int> widths = o.widths(qPrintable(pair));
        // The expected list takes its length from the one found, so this checks the value of each
        // width and not their number.
        QCOMPARE(widths, QList<int>(widths.size(), width));

        // Saved as the Thin button says.
        f.window().close();
        const SettingsAccessor saved = StoreFolder::options();
        QCOMPARE(saved.ReadBool(pair + "LineTypeThin"), thinChecked);
        // Fat is saved as the opposite of Thin, whatever its own button shows. Stored values of 0
        // 0 leave both buttons clear but are saved as 0 1, and 1 1 becomes 0 1 as well.
        QCOMPARE(saved.ReadBool(pair + "LineTypeFat"), !thinChecked);
    }

    void storedCheckBoxesAreAppliedToTheirTargets()
    {
        StoreFolder store;
        store.setUp();
        // Names are matched without regard to case, as written by hand.
        store.writeValues(
            "Languages=sz:Eng\nht=dword:1\nGRAPHLEGEND=dword:0\nGraph3D=dword:1\npplegend=dword:1\n"
            "PPPLegend=dword:-1\n5GRGraphsProperties=dword:0\n5GRTimeShow=dword:0\n"
            "GraphLineTypeThin=dword:1\nGraphLineTypeFat=dword:0\nPPLineTypeThin=dword:1\n"
            "PPLineTypeFat=dword:0\nPPPLineTypeThin=dword:1\nPPPLineTypeFat=dword:0\n"
            "5GraphsLineTypeThin=dword:1\n5GraphsLineTypeFat=dword:0\n");
        WindowFixture f;
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        const Options o(f);
        // These four are clear by design, so only the stored values can have set them. PPPLegend
        // is stored as -1 and has to count as checked like the ones stored as 1.
        for (ObjectName name : {OptionsDialogNames::kHideToolbar, OptionsDialogNames::kGraph3D,
                                OptionsDialogNames::kPhaseLegend, OptionsDialogNames::kPseudoPhaseLegend})
            QVERIFY2(o.control(name)->isChecked(), name.data());
        // These three are checked by design and stored as 0, so here too the initial state could
        // not pass for a loaded one.
        for (ObjectName name :
             {OptionsDialogNames::kGraphLegend, OptionsDialogNames::kGraphsProperties, OptionsDialogNames::kShowTime})
            QVERIFY2(!o.control(name)->isChecked(), name.data());
        QVERIFY(o.toolbar()->isHidden());
        QVERIFY(o.chart(MainWindowNames::Graph::kChart)->depthShown());
        QVERIFY(!o.chart(MainWindowNames::Graph::kChart)->legendShown());
        QVERIFY(o.chart(MainWindowNames::Phase::kChart)->legendShown());
        QVERIFY(o.chart(MainWindowNames::PseudoPhase::kChart)->legendShown());
        QCOMPARE(f.window().state().fiveGraphsLeft, 139);
        QVERIFY(o.time()->isHidden());

        // Two clicks on 3D bring both back to the same state.
        for (int click = 0; click < 2; ++click)
            ClickIndicator(o.control(OptionsDialogNames::kGraph3D));
        QVERIFY(o.control(OptionsDialogNames::kGraph3D)->isChecked());
        QVERIFY(o.chart(MainWindowNames::Graph::kChart)->depthShown());
    }

    // A missing or mistyped value ends the loading there: the values before
    // it stay applied, those after it are not read, and the stored Russian
    // captions are not switched to.
    void aReadErrorEndsTheLoadingAtThatValue_data()
    {
        QTest::addColumn<QByteArray>("wrongLine");
        QTest::addColumn<QString>("message");
        // The two flags show how far the loading came: Graph3D is read before PPLegend, and
        // 5GRTimeShow after it. An error at PPLegend therefore gives true and false, one at HT or
        // Languages gives false for both, and one at the last value gives true for both.
        QTest::addColumn<bool>("graph3DApplied");
        QTest::addColumn<bool>("timeShowApplied");
        // A line with no equals sign counts as a value that is not there, while a value of the
        // wrong kind, or a dword that is not a number, gets the other message.
        QTest::newRow("missing") << QByteArray("PPLegend") << "Failed to get data for 'PPLegend'" << true << false;
        QTest::newRow("text") << QByteArray("PPLegend=sz:1") << "Invalid data type for 'PPLegend'" << true << false;
        QTest::newRow("not a number") << QByteArray("PPLegend=dword:on") << "Invalid data type for 'PPLegend'" << true
                                      << false;
        QTest::newRow("first") << QByteArray("HT=sz:0") << "Invalid data type for 'HT'" << false << false;
        QTest::newRow("last") << QByteArray("5GraphsLineTypeFat") << "Failed to get data for '5GraphsLineTypeFat'"
                              << true << true;
        QTest::newRow("language") << QByteArray("Languages=dword:1") << "Invalid data type for 'Languages'" << false
                                  << false;
    }
    void aReadErrorEndsTheLoadingAtThatValue()
    {
        QFETCH(QByteArray, wrongLine);
        QFETCH(QString, message);
        QFETCH(bool, graph3DApplied);
        QFETCH(bool, timeShowApplied);
        StoreFolder store;
        // Russian is stored so that the English caption checked at the end means something: the
        // switch of language has to wait until every value has been read, even the last.
        store.setUp(kRussian);
        {
            SettingsAccessor accessor = StoreFolder::options();
            // Both values are the opposite of the initial state, so a value that was applied can
            // be told from one that was never reached.
            accessor.WriteBool("Graph3D", true);
            accessor.WriteBool("5GRTimeShow", false);
        }
        // The wrong line replaces its value's line.
        const QByteArray name = wrongLine.split('=').front().toLower();
        QByteArray values;
        // The lines keep their order and only the matching one is exchanged. Splitting text that
        // ends in a newline leaves an empty last piece, which is dropped.
        for (const QByteArray& line : store.values().split('\n')) {
            // The equals sign is part of the match so that a name cannot match a longer one that
            // merely begins with it.
            if (line.toLower().startsWith(name + '='))
                values += wrongLine + '\n';
            else if (!line.isEmpty())
                values += line + '\n';
        }
        store.writeValues(values);

        WindowFixture f;
        // Exactly one message is allowed, which also shows that no later value was tried after the
        // error.
        QCOMPARE(f.messages, QStringList{message});
        const Options o(f);
        QCOMPARE(o.chart(MainWindowNames::Graph::kChart)->depthShown(), graph3DApplied);
        QCOMPARE(o.control(OptionsDialogNames::kGraph3D)->isChecked(), graph3DApplied);
        // The stored value is false, so applying it hides the label: hidden here means that
        // 5GRTimeShow was reached.
        QCOMPARE(o.time()->isHidden(), timeShowApplied);
        QCOMPARE(f.find<QPushButton>(MainWindowNames::Graph::kConstruct)->text(), QString("Construct"));
    }

    void optionsChangedInOneRunAreFoundInTheNext()
    {
        StoreFolder store;
        store.setUp();
        {
            // The first window is closed and destroyed within this block, so the second can know
            // the changes only from the store.
            WindowFixture f;
            const Options o(f);
            // Each click turns a box over from its initial state or selects Fat. The legend of the
            // pseudo-phase portrait and the line type of the phase portrait are left alone, to
            // show that untouched options keep their values.
            for (ObjectName name :
                 {OptionsDialogNames::kHideToolbar, OptionsDialogNames::kGraph3D, OptionsDialogNames::kGraphLegend,
                  OptionsDialogNames::kPhaseLegend, OptionsDialogNames::kGraphsProperties,
                  OptionsDialogNames::kShowTime, OptionsDialogNames::kGraphFat, OptionsDialogNames::kPseudoPhaseFat,
                  OptionsDialogNames::kFiveFat})
                ClickIndicator(o.control(name));
            f.window().close();
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        }
        WindowFixture f;
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        const Options o(f);
        const std::pair<ObjectName, bool> checks[] = {
            {OptionsDialogNames::kHideToolbar, true},
            {OptionsDialogNames::kGraphLegend, false},
            {OptionsDialogNames::kGraph3D, true},
            {OptionsDialogNames::kPhaseLegend, true},
            {OptionsDialogNames::kPseudoPhaseLegend, false},
            {OptionsDialogNames::kGraphsProperties, false},
            {OptionsDialogNames::kShowTime, false},
            {OptionsDialogNames::kGraphFat, true},
            {OptionsDialogNames::kPhaseThin, true},
            {OptionsDialogNames::kPseudoPhaseFat, true},
            {OptionsDialogNames::kFiveFat, true},
        };
        for (const auto& [name, checked] : checks)
            QVERIFY2(o.control(name)->isChecked() == checked, name.data());
        QVERIFY(o.toolbar()->isHidden());
        QVERIFY(o.chart(MainWindowNames::Graph::kChart)->depthShown());
        QVERIFY(!o.chart(MainWindowNames::Graph::kChart)->legendShown());
        QVERIFY(o.chart(MainWindowNames::Phase::kChart)->legendShown());
        // The second run must apply the line types to the charts and not just set the buttons:
        // width 2 where Fat was chosen, and 1 for the phase portrait, which was not touched.
        QCOMPARE(o.widths("Graph"), QList<int>(6, 2));
        QCOMPARE(o.widths("PP"), QList<int>{1});
        QCOMPARE(o.widths("PPP"), QList<int>{2});
        QCOMPARE(o.widths("5Graphs"), QList<int>(5, 2));
        QCOMPARE(f.window().state().fiveGraphsLeft, 139);
        QVERIFY(o.time()->isHidden());
    }

    void aStoreThatCannotBeWrittenIsReportedAndTheProgramStillCloses()
    {
        StoreFolder store;
        store.setUp();
        // The window starts while the store is still intact, so the loading succeeds and only the
        // saving can fail.
        WindowFixture f;
        // A folder stands where the values file would be replaced.
        QFile::remove(store.valuesFile());
        // The file has to be removed first, as a folder cannot be created at a path that a file
        // still occupies.
        QDir().mkpath(store.valuesFile());
        f.window().close();
        // The messages are counted from the start of the window, so a single one means that
        // loading gave none and that the failed save is reported once, not once for each value.
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].contains(store.valuesFile()), qPrintable(f.messages[0]));
        // The failed save must not keep the window open.
        QVERIFY(!f.window().isVisible());
    }
};

// Supplies the main function that creates the application object and runs the tests. The moc
// output is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
