// Captions in English and Russian: every caption, hint and dialog title a
// language file reaches shows that file's line after a switch, whichever
// way; the stored language at start; help and the pause controls following
// the captions; and a bad language file changing nothing. The expected
// texts are the lines of the files beside the program.
#include "AboutBox.h"
#include "AboutBoxNames.h"
#include "DesktopNames.h"
#include "FileDialogTitles.h"
#include "LanguageFile.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "StoreFolder.h"
#include "TorvellVersion.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

namespace {
// The window that owns a target. Windows::window() turns it into the widget whose children are
// searched.
enum class W { Main, Options, About };
// Which text of a control is compared, and how the line is prepared for it: a caption keeps its
// access key mark, a hint or title loses it, and a version line has its last word replaced.
enum class K {
    Caption,
    Hint,     // tooltip and status tip
    Title,    // a window's or file dialog's title
    Version,  // the line with this build's version number in place of the file's
};

// One pair of a language file line and a control that shows it. The line counts from 0, as an
// index into the list languageFile() gives, so the highest one in the table, 53, needs a file of
// at least 54 lines.
struct Target {
    int line;
    W window;
    ObjectName name;
    // A row that leaves this out is about the control's caption.
    K kind = K::Caption;
};

namespace Main = MainWindowNames;
namespace Options = OptionsDialogNames;
namespace About = AboutBoxNames;

// Every control a line reaches, first targets and those sharing the line.
const Target kTargets[] = {
    {0, W::Main, Main::Graph::kGraphInfo},
    {1, W::Main, Main::kSaveProjectAsAction, K::Hint},
    {1, W::Main, Main::kSaveProjectAsAction},
    {1, W::Main, Main::kSaveProjectDialog, K::Title},
    {2, W::Main, Main::kSaveProjectAction, K::Hint},
    {2, W::Main, Main::kSaveProjectAction},
    {3, W::Main, Main::Phase::kAnimate},
    {3, W::Main, Main::Graph::kAnimate},
    {3, W::Main, Main::PseudoPhase::kAnimate},
    {3, W::Main, Main::FiveGraphs::kAnimateCaption},
    {4, W::Main, Main::Graph::kConstruct},
    {4, W::Main, Main::Phase::kConstruct},
    {4, W::Main, Main::PseudoPhase::kConstruct},
    {4, W::Main, Main::FiveGraphs::kConstruct},
    {5, W::Main, Main::Graph::kSmoothingGroup},
    {5, W::Main, Main::Phase::kSmoothingGroup},
    {5, W::Main, Main::PseudoPhase::kSmoothingGroup},
    {5, W::Main, Main::FiveGraphs::kSmoothingGroup},
    {6, W::Main, Main::Phase::kAbortButton},
    {6, W::Main, Main::PseudoPhase::kAbortButton},
    {6, W::Main, Main::FiveGraphs::kAbortButton},
    {6, W::Main, Main::Graph::kAbortAction},
    {6, W::Main, Main::Graph::kAbortButton},  // the Graph view's button of the Abort command
    {7, W::Main, Main::Phase::kPauseButton},
    {7, W::Main, Main::PseudoPhase::kPauseButton},
    {7, W::Main, Main::FiveGraphs::kPauseButton},
    {7, W::Main, Main::Graph::kPauseAction},
    {7, W::Main, Main::Graph::kPauseButton},
    {8, W::Main, Main::kFileMenu},
    {9, W::Main, Main::kServiceMenu},
    {10, W::Main, Main::kHelpMenu},
    {10, W::Main, Main::kHelpAction, K::Hint},
    {11, W::Main, Main::kOpenAction},
    {11, W::Main, Main::kOpenAction, K::Hint},
    {12, W::Main, Main::kSavePictureMenuItem},
    {12, W::Main, Main::kSavePictureAction, K::Hint},
    {13, W::Main, Main::Graph::kLsm},
    {13, W::Main, Main::Phase::kLsm},
    {13, W::Main, Main::PseudoPhase::kLsm},
    {13, W::Main, Main::FiveGraphs::kLsm},
    {14, W::Main, Main::kFiveGraphsTab},
    {14, W::Options, Options::kFiveGraphsGroup},
    {15, W::Main, Main::Graph::kSpline},
    {15, W::Main, Main::Phase::kSpline},
    {15, W::Main, Main::PseudoPhase::kSpline},
    {15, W::Main, Main::FiveGraphs::kSpline},
    {16, W::Main, Main::Graph::kNoSmoothing},
    {16, W::Main, Main::FiveGraphs::kNoSmoothing},
    {17, W::Main, Main::Phase::kDegreeCaption},
    {17, W::Main, Main::PseudoPhase::kDegreeCaption},
    {17, W::Main, Main::FiveGraphs::kDegreeCaption},
    {18, W::Main, Main::kPrintAction},
    {18, W::Main, Main::kPrintAction, K::Hint},
    {19, W::Main, Main::kExitAction},
    {19, W::Main, Main::kExitAction, K::Hint},
    {20, W::Main, Main::kOptionsAction},
    {20, W::Main, Main::kOptionsAction, K::Hint},
    {20, W::Options, Options::kWindow, K::Title},
    {21, W::Main, Main::kAboutAction},
    {21, W::Main, Main::kAboutAction, K::Hint},
    {21, W::About, About::kWindow, K::Title},
    {22, W::Main, Main::kDataBaseTab},
    {23, W::Main, Main::kGraphTab},
    {23, W::Options, Options::kGraphGroup},
    {24, W::Main, Main::kPhaseTab},
    {24, W::Options, Options::kPhaseGroup},
    {25, W::Main, Main::Graph::kClearAction},
    {26, W::Main, Main::Graph::kDerivative},
    {27, W::Main, Main::kOpenDataDialog, K::Title},
    {28, W::Main, Main::kSavePictureDialog, K::Title},
    {29, W::Main, Main::kOpenProjectDialog, K::Title},
    {29, W::Main, Main::kOpenProjectAction},
    {29, W::Main, Main::kOpenProjectAction, K::Hint},
    {30, W::Main, Main::kPseudoPhaseTab},
    {30, W::Options, Options::kPseudoPhaseGroup},
    {31, W::Main, Main::kEditMenu},
    {32, W::Main, Main::Graph::kUndoAction},
    {33, W::Main, Main::Graph::kRedoAction},
    {34, W::About, About::kPurpose},
    {35, W::About, About::kVersion, K::Version},
    {36, W::About, About::kGraphsLine},
    {37, W::About, About::kPortraitsLine},
    {38, W::About, About::kFilesLine},
    {39, W::About, About::kCopyright},
    {40, W::Options, Options::kGeneralGroup},
    {41, W::Options, Options::kMenuGroup},
    {42, W::Options, Options::kHideToolbar},
    {43, W::Options, Options::kPhaseLineType},
    {43, W::Options, Options::kFiveLineType},
    {43, W::Options, Options::kGraphLineType},
    {43, W::Options, Options::kPseudoPhaseLineType},
    {44, W::Options, Options::kPhaseThin},
    {44, W::Options, Options::kFiveThin},
    {44, W::Options, Options::kGraphThin},
    {44, W::Options, Options::kPseudoPhaseThin},
    {45, W::Options, Options::kPhaseFat},
    {45, W::Options, Options::kFiveFat},
    {45, W::Options, Options::kGraphFat},
    {45, W::Options, Options::kPseudoPhaseFat},
    {46, W::Options, Options::kGraphVisual},
    {46, W::Options, Options::kPhaseVisual},
    {46, W::Options, Options::kPseudoPhaseVisual},
    {47, W::Options, Options::kGraphLegend},
    {47, W::Options, Options::kPhaseLegend},
    {47, W::Options, Options::kPseudoPhaseLegend},
    {48, W::Options, Options::kLanguageGroup},
    {49, W::Options, Options::kEnglish},
    {50, W::Options, Options::kRussian},
    {51, W::Main, Main::kToolsMenu},
    {52, W::Options, Options::kGraphsProperties},
    {53, W::Options, Options::kShowTime},
};

// Reads the real file from the Languages folder beside the test program. Tests that put a bad or
// changed file in a temporary folder still take their expected texts from here.
QStringList languageFile(const QString& language)
{
    return ReadLanguageFile(
        LanguageFilePath(QDir(QCoreApplication::applicationDirPath()).filePath("Languages"), language));
}

// "&About" where no access key belongs: "About".
QString plain(QString text)
{
    // Each "&" goes together with the character after it, which is put back alone, so "&&" becomes
    // a single "&". A "&" at the very end has nothing after it and stays.
    return text.replace(QRegularExpression("&(.)"), "\\1");
}

// Looks controls up by name across the main window and its two dialogs. It keeps only a reference,
// so the main window must outlive it.
class Windows {
public:
    explicit Windows(TForm1& main) : main_(main) {}

    QWidget* window(W which) const
    {
        switch (which) {
        case W::Main: return &main_;
        case W::Options: return main_.optionsDialog();
        case W::About: return main_.aboutBox();
        }
        // Reached only by a value outside the enum. shown() uses the result without a check, so a
        // new window kind needs a case above.
        return nullptr;
    }

    // What the user sees of the target.
    QString shown(const Target& t) const
    {
        // The order of the checks below matters: dialog titles, the window itself, tabs and menus
        // are settled first, because the general lookup at the end would miss them or find an
        // object whose text is kept elsewhere.
        QWidget* owner = window(t.window);
        const QString name = t.name;
        // File dialogs are not children of the window, so their titles come from the title table.
        // A title target the table does not know falls through to the window title below.
        if (FileDialogTitles& titles = main_.dialogTitles(); t.kind == K::Title && titles.byName(name))
            return *titles.byName(name);
        // findChild searches only below a widget and never returns the widget itself, so a
        // window's own name is compared here.
        if (owner->objectName() == name)
            return owner->windowTitle();
        // A page does not hold its caption; the tab widget does. The number after the eight
        // letters of "TabSheet" counts from 1 and the tabs from 0, so "TabSheet3" reads tab 2.
        if (name.startsWith("TabSheet"))
            return main_.findChild<QTabWidget*>(MainWindowNames::kPages)->tabText(name.mid(8).toInt() - 1);
        if (auto* menu = owner->findChild<QMenu*>(name))
            return menu->title();
        QObject* found = owner->findChild<QObject*>(name);
        if (auto* action = qobject_cast<QAction*>(found)) {
            // A hint is shown in two places, which must agree. When they differ, the text given
            // back matches no line, so the comparison fails and says why.
            if (t.kind == K::Hint)
                return action->toolTip() == action->statusTip() ? action->toolTip() : "tip and status tip differ";
            // A menu text may carry a shortcut after a tab character. Only the part before it is
            // the caption: "Open\tCtrl+O" gives "Open".
            return action->text().section('\t', 0, 0);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(found))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(found))
            return label->text();
        if (auto* group = qobject_cast<QGroupBox*>(found))
            return group->title();
        // A missing control gives a text and not a null, so the failure message of expectLines()
        // shows which name was not found.
        return QString("no control \"%1\"").arg(name);
    }

    // Every target against the lines; `designed` lists the targets allowed
    // to differ (the designed English texts that the file unifies).
    void expectLines(const QStringList& lines, const char* where, const QStringList& designed = {}) const
    {
        for (const Target& t : kTargets) {
            if (designed.contains(t.name))
                continue;
            const QString& line = lines.at(t.line);
            // For the version line everything up to and including the last space is kept and this
            // build's number is added: "Version 1.0" becomes "Version " and kTorvellVersion.
            // Without a space, lastIndexOf gives -1, nothing is kept and the number stands alone.
            const QString expected = t.kind == K::Caption   ? line
                                     : t.kind == K::Version ? line.left(line.lastIndexOf(' ') + 1) + kTorvellVersion
                                                            : plain(line);
            const QString actual = shown(t);
            // The name and both texts go into the message in one arg() call, so a "%1" inside a
            // caption is not taken for a place to fill.
            QVERIFY2(actual == expected, qPrintable(QString("%1: line %2 at %3 shows \"%4\", not \"%5\"")
                                                        .arg(where)
                                                        .arg(t.line)
                                                        .arg(t.name, actual, expected)));
        }
    }

private:
    TForm1& main_;
};

// Whether the caption of a button or label shows whole: its text within
// the part of the control the style draws text in. Empty when it does.
QString cutOff(QWidget* widget)
{
    // A widget that is neither label nor button keeps this empty text, needs no room and so
    // passes.
    QString text;
    int room = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        // The contents rectangle leaves out the label's margins, where no text is drawn.
        room = label->contentsRect().width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The access key mark is not drawn as a character, so measuring it would ask for more room
        // than the caption takes.
        text = plain(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // A check box and a radio button give part of their width to the indicator, and a push
        // button part to its frame. Each needs its own style element, or the room would come out
        // too large and a cut caption would pass.
        const QStyle::SubElement contents = qobject_cast<QCheckBox*>(widget)      ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<QRadioButton*>(widget) ? QStyle::SE_RadioButtonContents
                                                                                  : QStyle::SE_PushButtonContents;
        room = button->style()->subElementRect(contents, &option, button).width();
    }
    // Both numbers are pixels along one line. A text of 80 in a room of 80 passes; in a room of 79
    // it is reported with both numbers.
    const int needed = widget->fontMetrics().horizontalAdvance(text);
    if (needed <= room)
        return {};
    return QString("%1 \"%2\" has %3 pixels for its text, needs %4")
        .arg(widget->objectName(), text)
        .arg(room)
        .arg(needed);
}

// Gives null for a name the options dialog does not have; the callers use the result unchecked.
QRadioButton* languageButton(TForm1& window, const QString& name)
{
    return window.optionsDialog()->findChild<QRadioButton*>(name);
}

// Opens the store anew at each call, so it tells what is kept there and not what the dialog holds.
// An absent value needs ValueExists() to be told apart.
QString storedLanguage()
{
    return StoreFolder::options().ReadString("Languages");
}
}

// Each private slot is run as one test, and a slot whose name ends in _data fills the table of
// rows for the slot of the same name. The tests build their own store before the window, so the
// window is destroyed first.
class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void switchingToRussianAndBackReachesEveryCaption()
    {
        StoreFolder store;
        store.setUp();
        WindowFixture f;
        const Windows w(f.window());
        const QStringList english = languageFile("Eng");
        const QStringList russian = languageFile("Rus");
        // The English file holds the designed texts, but for the two
        // "Animate" captions that share the text of "Animate:".
        w.expectLines(english, "at start",
                      {MainWindowNames::PseudoPhase::kAnimate, MainWindowNames::FiveGraphs::kAnimateCaption});
        QCOMPARE(f.find<QCheckBox>(MainWindowNames::PseudoPhase::kAnimate)->text(), QString("Animate"));

        // Controls that appear in no row of the table. Their captions are noted before the switch
        // and compared after it, so a switch that reaches too far is caught.
        const ObjectName unreached[] = {MainWindowNames::kConverterAction, MainWindowNames::kPlotStudioAction,
                                        MainWindowNames::Graph::kDegree, DesktopNames::kOkButton};
        QStringList before;
        // shown() does not look at the line number, so the 0 here is only a filler.
        for (ObjectName name : unreached)
            before << w.shown({0, W::Main, name});

        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        w.expectLines(russian, "in Russian");
        // The switch shows in three places besides the captions: the language kept in the dialog,
        // the stored value, and the pair of radio buttons.
        QCOMPARE(f.window().optionsDialog()->languageName(), QString("Rus"));
        QCOMPARE(storedLanguage(), QString("Rus"));
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kRussian)->isChecked());
        QVERIFY(!languageButton(f.window(), OptionsDialogNames::kEnglish)->isChecked());
        // Captions no line reaches stay as designed.
        QStringList after;
        for (ObjectName name : unreached)
            after << w.shown({0, W::Main, name});
        QCOMPARE(after, before);
        QCOMPARE(f.window().optionsDialog()->findChild<QCheckBox*>(OptionsDialogNames::kGraph3D)->text(),
                 QString("3D"));
        QCOMPARE(f.window().optionsDialog()->findChild<QPushButton*>(OptionsDialogNames::kOk)->text(), QString("OK"));
        // The speed label has no row in the table either, yet its unit changes with the language.
        QCOMPARE(f.find<QLabel>(MainWindowNames::Graph::kSpeedLabel)->text(), QString("50 мс/тчк"));

        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kEnglish));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        // The second pass over the English lines takes no exceptions: the switch has by now
        // written the file's text over the two designed "Animate" captions.
        w.expectLines(english, "back in English");
        QCOMPARE(storedLanguage(), QString("Eng"));

        // The already checked button does nothing.
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kEnglish));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kEnglish)->isChecked());
    }

    // Every name the switch addresses, in both files' switches, finds
    // exactly one control: the switch skips none of them.
    void everyTargetOfBothFilesFindsOneControl()
    {
        StoreFolder store;
        store.setUp();
        WindowFixture f;
        // Must stand before the clicks. A skipped control gives only a warning and no message to
        // the user, so the check of the messages below would not notice it.
        QTest::failOnWarning(QRegularExpression("language file's line|page control"));
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kEnglish));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
    }

    // A control that its name finds not exactly once is told and skipped;
    // the program goes on and every other caption switches.
    void aControlFoundNotExactlyOnceIsSkipped_data()
    {
        // Both rows break the rule of exactly one control per name, once with none and once with
        // two.
        QTest::addColumn<bool>("twice");
        QTest::newRow("missing") << false;
        QTest::newRow("twice") << true;
    }
    void aControlFoundNotExactlyOnceIsSkipped()
    {
        QFETCH(bool, twice);
        namespace Names = MainWindowNames;
        StoreFolder store;
        store.setUp();
        WindowFixture f;
        // The pointer is taken before the names are changed, since afterwards the name finds
        // either nothing or possibly the label.
        auto* five = f.find<QPushButton>(Names::FiveGraphs::kConstruct);
        // The label is a child of the window, which deletes it. It makes a second object of the
        // button's name, so the lookup is no longer unique.
        if (twice)
            (new QLabel(&f.window()))->setObjectName(Names::FiveGraphs::kConstruct);
        else
            five->setObjectName("renamed");  // a name the layout does not have
        // Announced before the click that causes it. The test also fails if this warning never
        // comes, so it proves that the skipped control is told.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QString("controls \"%1\"").arg(Names::FiveGraphs::kConstruct)));
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        const QStringList russian = languageFile("Rus");
        QCOMPARE(five->text(), QString("Construct"));
        QCOMPARE(f.find<QPushButton>(Names::Phase::kConstruct)->text(), russian[4]);
        QCOMPARE(f.find<QPushButton>(Names::Graph::kConstruct)->text(), russian[4]);
        QCOMPARE(f.window().optionsDialog()->languageName(), QString("Rus"));
    }

    void theFileDialogsTakeTheirTitlesFromTheLanguage()
    {
        StoreFolder store;
        store.setUp(kRussian);
        WindowFixture f;
        QStringList titles;
        DesktopServices services;
        // Notes the title and answers as if the user had cancelled, so no real dialog opens and no
        // file is needed.
        services.chooseFileToOpen = [&](QWidget*, const QString& title, const QString&) -> std::optional<ChosenFile> {
            titles << title;
            return std::nullopt;
        };
        services.chooseFileToSave = [&](QWidget*, const QString& title, const QString&) -> std::optional<ChosenFile> {
            titles << title;
            return std::nullopt;
        };
        f.window().setDesktopServices(services);
        f.action(MainWindowNames::kOpenAction)->trigger();
        f.action(MainWindowNames::kSavePictureAction)->trigger();
        const QStringList russian = languageFile("Rus");
        QCOMPARE(titles, QStringList({russian[27], russian[28]}));
    }

    // The toolkit's own buttons follow the captions: a message box's and a
    // file dialog's read Russian under Russian captions, English again
    // after the switch back.
    void theToolkitsTextsFollowTheLanguage()
    {
        StoreFolder store;
        store.setUp(kRussian);
        WindowFixture f;
        // Builds a new message box and file dialog at each call, because the toolkit gives the
        // buttons their texts when they are made. Boxes kept from before the switch would not
        // answer the question.
        const auto buttonTexts = [] {
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel);
            QFileDialog dialog;
            // A dialog of the desktop itself has no Qt button box inside, and the lookup below
            // would find nothing.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            return QStringList{box.button(QMessageBox::Cancel)->text(),
                               buttons->button(QDialogButtonBox::Cancel)->text()};
        };
        QCOMPARE(buttonTexts(), QStringList({"Отмена", "Отмена"}));
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kEnglish));
        QCOMPARE(buttonTexts(), QStringList({"Cancel", "Cancel"}));
    }

    // No button is clicked before the first check, so the Russian captions can come only from the
    // stored value at start.
    void aStoredRussianSwitchesAtStartAndHelpFollowsTheCaptions()
    {
        StoreFolder store;
        store.setUp(kRussian);
        WindowFixture f;
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        Windows(f.window()).expectLines(languageFile("Rus"), "started in Russian");
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kRussian)->isChecked());
        QCOMPARE(f.find<QPushButton>(MainWindowNames::Graph::kConstruct)->text(), QString::fromUtf8("Построить"));

        // Help is opened once under each language, with the switch in between, so the two
        // documents must come in that order.
        f.action(MainWindowNames::kHelpAction)->trigger();
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kEnglish));
        f.action(MainWindowNames::kHelpAction)->trigger();
        // The count is compared first, as a failure here leaves the test before the two elements
        // are read.
        QCOMPARE(f.openedDocuments.size(), size_t(2));
        QVERIFY(f.openedDocuments[0].toLocalFile().endsWith("Help/Rus/TORVELL system help rus.htm"));
        QVERIFY(f.openedDocuments[1].toLocalFile().endsWith("Help/Eng/TORVELL system help eng.htm"));
    }

    void thePauseCaptionsFollowTheRussianLine()
    {
        StoreFolder store;
        store.setUp(kRussian);
        WindowFixture f;
        f.open(f.writeDataBase("t.tsdb", {{"Rising", WindowFixture::counting(400)}}), 2);
        ClickIndicator(f.find<QCheckBox>(MainWindowNames::Graph::kAnimate));
        Click(f.find<QPushButton>(MainWindowNames::Graph::kConstruct));
        // One action is followed through the whole test; the clicks go to the view's buttons, so
        // this also checks that the buttons and the action move together.
        QAction* pause = f.action(MainWindowNames::Graph::kPauseAction);
        QVERIFY(pause->isEnabled());
        QCOMPARE(pause->text(), QString::fromUtf8("Пауза"));
        Click(f.find<QPushButton>(MainWindowNames::Graph::kPauseButton));
        // While paused the caption offers to resume, a Russian text that must survive neither
        // resuming nor aborting: both lead back to the pause caption.
        QCOMPARE(pause->text(), QString::fromUtf8("Возобн."));
        Click(f.find<QPushButton>(MainWindowNames::Graph::kPauseButton));
        QCOMPARE(pause->text(), QString::fromUtf8("Пауза"));
        Click(f.find<QPushButton>(MainWindowNames::Graph::kAbortButton));
        QCOMPARE(pause->text(), QString::fromUtf8("Пауза"));
        QVERIFY(f.messages.isEmpty());
    }

    // A language file that is missing, unreadable or short shows one
    // message naming it and changes nothing: no caption, not the language
    // kept in the dialog or the store, not the buttons.
    void aBadLanguageFileChangesNothing_data()
    {
        // The row's name is also its value, which the test uses to choose how to spoil the Russian
        // file.
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("short") << "short";
    }
    void aBadLanguageFileChangesNothing()
    {
        QFETCH(QString, kind);
        StoreFolder store;
        store.setUp();
        QTemporaryDir languages;
        const QStringList english = languageFile("Eng");
        // The English file is copied whole, so the Russian one is the only bad file in the folder.
        QFile::copy(LanguageFilePath(QDir(QCoreApplication::applicationDirPath()).filePath("Languages"), "Eng"),
                    languages.filePath("Eng.ln"));
        const QString russianFile = languages.filePath("Rus.ln");
        // A folder with the file's name exists but cannot be read as a file, which differs from
        // the "missing" row, where nothing is made.
        if (kind == "unreadable")
            QDir().mkpath(russianFile);
        if (kind == "short") {
            QFile file(russianFile);
            file.open(QIODevice::WriteOnly);
            file.write(languageFile("Rus").mid(0, 53).join("\r\n").toUtf8() + "\r\n");
        }

        WindowFixture f;
        // The window has started with the real files by now; only the click below reads from the
        // temporary folder.
        f.window().optionsDialog()->setLanguageFolder(languages.path());
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].contains(russianFile), qPrintable(f.messages[0]));
        // The window is still as it was at start, so the two designed captions that differ from
        // the English file are excepted again.
        Windows(f.window())
            .expectLines(english, qPrintable(kind),
                         {MainWindowNames::PseudoPhase::kAnimate, MainWindowNames::FiveGraphs::kAnimateCaption});
        QCOMPARE(f.window().optionsDialog()->languageName(), QString("Eng"));
        QCOMPARE(storedLanguage(), QString("Eng"));
        // The click itself moves the mark to the Russian button, so a failed switch has to move it
        // back.
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kEnglish)->isChecked());
        QVERIFY(!languageButton(f.window(), OptionsDialogNames::kRussian)->isChecked());
    }

    // A hand-edited line of megabytes shows as its start, and switching
    // to it does not freeze the window laying it out.
    void aHugeLanguageLineShowsItsStart()
    {
        StoreFolder store;
        store.setUp();
        QTemporaryDir languages;
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("Languages");
        QFile::copy(LanguageFilePath(folder, "Eng"), languages.filePath("Eng.ln"));
        QStringList russian = languageFile("Rus");
        // 500,001 characters, of which the first takes two bytes in UTF-8 and the others one each.
        const QString huge = QString::fromUtf8("Ш") + QString(500'000, QLatin1Char('x'));
        russian[17] = huge;  // the main window's Label3
        {
            // The block closes the file, so all of it is on disk before the window reads it.
            QFile file(languages.filePath("Rus.ln"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(russian.join("\r\n").toUtf8() + "\r\n");
        }

        WindowFixture f;
        f.window().optionsDialog()->setLanguageFolder(languages.path());
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        // Only the first 200 characters go into the failure message, since a message could quote
        // the huge line.
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n').left(200)));
        const QString shown = f.find<QLabel>(MainWindowNames::Phase::kDegreeCaption)->text();
        QVERIFY2(shown.size() < 2000, qPrintable(QString::number(shown.size())));
        // All but the last character must be the start of the line, and the last is the ellipsis
        // checked below. A label of 1001 characters would hold the first 1000 of the line.
        QVERIFY(shown.startsWith(huge.left(shown.size() - 1)));
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    void aMissingRussianFileAtStartLeavesTheEnglishCaptions()
    {
        StoreFolder store;
        store.setUp(kRussian);
        QStringList messages;
        SetMessageFunction([&](QWidget*, MessageKind, const QString& text) { messages << text; });
        QTemporaryDir empty;
        {
            // The window is built directly, because the folder has to be changed between its
            // construction and show(). The message naming the empty folder's file proves that the
            // stored language is read only after that. The block ends the window before the
            // message function is taken away.
            TForm1 window;
            window.optionsDialog()->setLanguageFolder(empty.path());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(empty.filePath("Rus.ln")), qPrintable(messages[0]));
            QCOMPARE(window.findChild<QPushButton*>(MainWindowNames::Graph::kConstruct)->text(), QString("Construct"));
            QVERIFY(languageButton(window, OptionsDialogNames::kEnglish)->isChecked());
        }
        // The function above refers to the local list of messages, so it must not stay set when
        // the test ends.
        SetMessageFunction({});
        // The window fell back to English, but the user's stored choice is kept for a start at
        // which the file is there again.
        QCOMPARE(storedLanguage(), QString("Rus"));
    }

    void withoutAStoredLanguageTheButtonsDoNothing()
    {
        StoreFolder store;
        store.setUp();
        QByteArray values = store.values();
        // Takes the whole line out with its line end, so the value is absent and not empty. The
        // other options stay as set up.
        values.replace("Languages=sz:Eng\n", "");
        store.writeValues(values);
        WindowFixture f;
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        // The buttons are not greyed out; a click on one is taken back without a message.
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kRussian)->isEnabled());
        ClickIndicator(languageButton(f.window(), OptionsDialogNames::kRussian));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(languageButton(f.window(), OptionsDialogNames::kEnglish)->isChecked());
        QCOMPARE(f.find<QPushButton>(MainWindowNames::Graph::kConstruct)->text(), QString("Construct"));
        // The dialog's language name stays empty although the English button is marked, and the
        // click must not create the value in the store.
        QVERIFY(f.window().optionsDialog()->languageName().isEmpty());
        QVERIFY(!StoreFolder::options().ValueExists("Languages"));
    }

    void theLanguageIsNotWrittenAtClose()
    {
        StoreFolder store;
        store.setUp(kRussian);
        WindowFixture f;
        // Changed behind the program's back while it runs.
        StoreFolder::options().WriteString("Languages", "Eng");
        // The window still holds "Rus" from its start. If closing wrote the language, the check
        // below would find it in place of "Eng".
        f.window().close();
        QCOMPARE(storedLanguage(), QString("Eng"));
    }

    // Nothing is cut off in either language: each check box, radio button
    // and push button of the dialogs is as wide as its caption needs, the
    // About box's labels hold their lines, and so do the main window's
    // buttons and labels that take a line.
    void theDialogsHoldTheirCaptionsInBothLanguages()
    {
        StoreFolder store;
        store.setUp();
        WindowFixture f;
        // Russian comes first because the window starts in English, so each of the two clicks is a
        // real switch; a click on the button already marked would do nothing.
        for (ObjectName language : {OptionsDialogNames::kRussian, OptionsDialogNames::kEnglish}) {
            ClickIndicator(languageButton(f.window(), language));
            // The two boxes are of different classes, and the list in braces needs one common
            // pointer type.
            for (QDialog* dialog :
                 {static_cast<QDialog*>(f.window().optionsDialog()), static_cast<QDialog*>(f.window().aboutBox())}) {
                // The sizes are measured on a shown dialog, after its layout and style have been
                // applied.
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                    QVERIFY2(cutOff(button).isEmpty(), qPrintable(language + QString(": ") + cutOff(button)));
                    // The height of its text and box.
                    const int height = std::max(button->fontMetrics().height(),
                                                button->style()->pixelMetric(QStyle::PM_IndicatorHeight));
                    // A button must be as high as the taller of its text and its indicator: with a
                    // text of 15 pixels and a box of 18 it needs 18.
                    QVERIFY2(button->height() >= height, qPrintable(language + QString(": ") + button->objectName()));
                }
                // A group box is asked for its own least width, which takes in its title, since
                // cutOff() measures only labels and buttons.
                for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
                    QVERIFY2(group->width() >= group->minimumSizeHint().width(),
                             qPrintable(language + QString(": ") + group->objectName()));
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    QVERIFY2(cutOff(label).isEmpty(), qPrintable(language + QString(": ") + cutOff(label)));
                dialog->hide();
            }
            // The main window's buttons and labels that a line reaches, each
            // on its tab as the user sees it.
            auto* tabs = f.find<QTabWidget>(MainWindowNames::kPages);
            // Goes through the tabs one at a time, as a page that has not been shown may not have
            // its final sizes yet.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                // Lets the pending layout and show events of the new page run before anything on
                // it is measured.
                QCoreApplication::processEvents();
                for (const Target& t : kTargets) {
                    // The name may belong to an action, which is no widget; the cast then gives
                    // null and the row is passed over.
                    auto* widget = qobject_cast<QWidget*>(f.window().findChild<QObject*>(t.name));
                    // Rows of the dialogs and of other tabs are left out here. Each main window
                    // control is measured in the round of the tab that contains it.
                    if (t.window != W::Main || !widget || !tabs->widget(tab)->isAncestorOf(widget))
                        continue;
                    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget))
                        QVERIFY2(cutOff(widget).isEmpty(), qPrintable(language + QString(": ") + cutOff(widget)));
                }
            }
        }
    }
};

// Makes the main function that runs the slots above. The include after it brings in the
// meta-object code of a class declared in a source file, without which the test would not link.
QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
