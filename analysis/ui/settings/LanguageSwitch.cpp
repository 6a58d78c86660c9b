/*
 * Puts the lines of a language file onto the controls of the main window, the options dialog and
 * the About box. ApplyLanguage shortens the lines, and a Switch then walks a fixed table of steps
 * from top to bottom. A step takes its text from a line or, where controls share one, from what
 * the line's first target shows at that moment, so a copying step must stand after the step that
 * fills its source. Controls are found by object name, and their type decides which property is
 * read or written. The added captions are loaded after the walk.
 */
#include "LanguageSwitch.h"
#include "AboutBoxNames.h"
#include "ActionButton.h"
#include "AddedCaptions.h"
#include "FileDialogTitles.h"
#include "MainWindowNames.h"
#include "MessageText.h"
#include "OptionsDialogNames.h"
#include "ProgramVersion.h"
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace {
enum class Window { Main, Options, About };

// Decides which property of the target is used and how the text changes on its way there: a Hint
// and a DialogTitle lose the access key, a Version gains the build's number.
enum class Kind {
    Caption,      // a button's, label's, group's or action's text, a menu's title, a tab's text, a window's title
    Hint,         // an action's tooltip and status tip
    DialogTitle,  // the title of one of the main window's file dialogs
    Version,      // the About box's version line: the caption with this build's number
};

// The window is part of the address because an object name is looked up within one window, so it
// has to be unique there and not across the three.
struct Target {
    Window window;
    ObjectName name;
    Kind kind = Kind::Caption;
};

namespace Main = MainWindowNames;
using Graph = MainWindowNames::Graph;
using Phase = MainWindowNames::Phase;
using Pseudo = MainWindowNames::PseudoPhase;
using Five = MainWindowNames::FiveGraphs;
namespace Options = OptionsDialogNames;
namespace About = AboutBoxNames;

// The control that receives each line first.
constexpr Target kFirstTargets[] = {
    /* 0 */ {Window::Main, Graph::kGraphInfo},
    {Window::Main, Main::kSaveProjectAsAction, Kind::Hint},
    {Window::Main, Main::kSaveProjectAction, Kind::Hint},
    {Window::Main, Phase::kAnimate},
    {Window::Main, Graph::kConstruct},
    /* 5 */ {Window::Main, Graph::kSmoothingGroup},
    {Window::Main, Phase::kAbortButton},
    {Window::Main, Phase::kPauseButton},
    {Window::Main, Main::kFileMenu},
    {Window::Main, Main::kServiceMenu},
    /* 10 */ {Window::Main, Main::kHelpMenu},
    {Window::Main, Main::kOpenAction},  // the menu item "Open1"
    {Window::Main, Main::kSavePictureMenuItem},
    {Window::Main, Graph::kLsm},
    {Window::Main, Main::kFiveGraphsTab},
    /* 15 */ {Window::Main, Graph::kSpline},
    {Window::Main, Graph::kNoSmoothing},
    {Window::Main, Phase::kDegreeCaption},
    {Window::Main, Main::kPrintAction},             // "Print1"
    {Window::Main, Main::kExitAction},              // "Exit1"
    /* 20 */ {Window::Main, Main::kOptionsAction},  // "Options1"
    {Window::Main, Main::kAboutAction},             // "Help1"
    {Window::Main, Main::kDataBaseTab},
    {Window::Main, Main::kGraphTab},
    {Window::Main, Main::kPhaseTab},
    /* 25 */ {Window::Main, Graph::kClearAction},
    {Window::Main, Graph::kDerivative},
    {Window::Main, Main::kOpenDataDialog, Kind::DialogTitle},
    {Window::Main, Main::kSavePictureDialog, Kind::DialogTitle},
    {Window::Main, Main::kOpenProjectDialog, Kind::DialogTitle},
    /* 30 */ {Window::Main, Main::kPseudoPhaseTab},
    {Window::Main, Main::kEditMenu},
    {Window::Main, Graph::kUndoAction},
    {Window::Main, Graph::kRedoAction},
    {Window::About, About::kPurpose},
    /* 35 */ {Window::About, About::kVersion, Kind::Version},
    {Window::About, About::kGraphsLine},
    {Window::About, About::kPortraitsLine},
    {Window::About, About::kFilesLine},
    {Window::About, About::kCopyright},
    /* 40 */ {Window::Options, Options::kGeneralGroup},
    {Window::Options, Options::kMenuGroup},
    {Window::Options, Options::kHideToolbar},
    {Window::Options, Options::kPhaseLineType},
    {Window::Options, Options::kPhaseThin},
    /* 45 */ {Window::Options, Options::kPhaseFat},
    {Window::Options, Options::kGraphVisual},
    {Window::Options, Options::kGraphLegend},
    {Window::Options, Options::kLanguageGroup},
    {Window::Options, Options::kEnglish},
    /* 50 */ {Window::Options, Options::kRussian},
    {Window::Main, Main::kToolsMenu},
    {Window::Options, Options::kGraphsProperties},
    {Window::Options, Options::kShowTime},
};
// The lines and kFirstTargets are joined by position: row n receives line n. The count catches a
// lost or an extra row, but not two rows exchanged, which would swap their captions silently.
static_assert(std::size(kFirstTargets) == 54);

// One step of a switch: line `line` to its first target, or to `target`,
// either as the line stands or, when `copied`, as the line's first target
// shows it at that moment.
struct Step {
    // Counted from 0, and an index into kFirstTargets as well.
    int line;
    // A null name stands for the line's first target, and the window beside it is then not looked
    // at. So {12} alone is a complete step: it becomes kFirstTargets[12], the picture command's
    // menu item.
    Target target{Window::Main, ObjectName()};
    bool copied = false;
};

constexpr Step copy(int line, Window window, ObjectName name, Kind kind = Kind::Caption)
{
    return {line, {window, name, kind}, true};
}

// Gives a line to a further control straight from the list, access key included, without reading
// the first target.
constexpr Step own(int line, Window window, ObjectName name)
{
    return {line, {window, name}, false};
}

// The order a switch takes: the main window's first targets and shared
// lines, the About box, the options dialog's first targets and shared lines.
// clang-format off
constexpr Step kSteps[] = {
    {0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16},
    {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}, {32},
    {33}, {51},

    copy(1, Window::Main, Main::kSaveProjectAsAction),
    copy(1, Window::Main, Main::kSaveProjectDialog, Kind::DialogTitle),
    copy(2, Window::Main, Main::kSaveProjectAction),
    copy(3, Window::Main, Graph::kAnimate),
    copy(3, Window::Main, Pseudo::kAnimate),
    copy(3, Window::Main, Five::kAnimateCaption),
    copy(4, Window::Main, Phase::kConstruct),
    copy(4, Window::Main, Pseudo::kConstruct),
    copy(4, Window::Main, Five::kConstruct),
    copy(5, Window::Main, Phase::kSmoothingGroup),
    copy(5, Window::Main, Pseudo::kSmoothingGroup),
    copy(5, Window::Main, Five::kSmoothingGroup),
    copy(6, Window::Main, Pseudo::kAbortButton),
    copy(6, Window::Main, Five::kAbortButton),
    copy(6, Window::Main, Graph::kAbortAction),
    copy(7, Window::Main, Pseudo::kPauseButton),
    copy(7, Window::Main, Five::kPauseButton),
    copy(7, Window::Main, Graph::kPauseAction),
    copy(10, Window::Main, Main::kHelpAction, Kind::Hint),
    copy(11, Window::Main, Main::kOpenAction, Kind::Hint),
    copy(12, Window::Main, Main::kSavePictureAction, Kind::Hint),
    copy(13, Window::Main, Phase::kLsm),
    copy(13, Window::Main, Pseudo::kLsm),
    copy(13, Window::Main, Five::kLsm),
    copy(15, Window::Main, Phase::kSpline),
    copy(15, Window::Main, Pseudo::kSpline),
    copy(15, Window::Main, Five::kSpline),
    copy(16, Window::Main, Five::kNoSmoothing),
    copy(17, Window::Main, Pseudo::kDegreeCaption),
    copy(17, Window::Main, Five::kDegreeCaption),
    copy(18, Window::Main, Main::kPrintAction, Kind::Hint),
    copy(19, Window::Main, Main::kExitAction, Kind::Hint),
    copy(20, Window::Main, Main::kOptionsAction, Kind::Hint),
    copy(20, Window::Options, Options::kWindow),
    copy(21, Window::Main, Main::kAboutAction, Kind::Hint),
    copy(29, Window::Main, Main::kOpenProjectAction),
    copy(29, Window::Main, Main::kOpenProjectAction, Kind::Hint),

    {34},
    copy(21, Window::About, About::kWindow),
    {35}, {36}, {37}, {38}, {39},

    {40}, {41}, {42}, {43}, {44}, {45},
    own(24, Window::Options, Options::kPhaseGroup),
    {46}, {47}, {48}, {49}, {50},
    own(23, Window::Options, Options::kGraphGroup),
    own(14, Window::Options, Options::kFiveGraphsGroup),
    {52}, {53},

    copy(30, Window::Options, Options::kPseudoPhaseGroup),
    copy(43, Window::Options, Options::kFiveLineType),
    copy(43, Window::Options, Options::kGraphLineType),
    copy(43, Window::Options, Options::kPseudoPhaseLineType),
    copy(44, Window::Options, Options::kFiveThin),
    copy(44, Window::Options, Options::kGraphThin),
    copy(44, Window::Options, Options::kPseudoPhaseThin),
    copy(45, Window::Options, Options::kFiveFat),
    copy(45, Window::Options, Options::kGraphFat),
    copy(45, Window::Options, Options::kPseudoPhaseFat),
    copy(46, Window::Options, Options::kPhaseVisual),
    copy(46, Window::Options, Options::kPseudoPhaseVisual),
    copy(47, Window::Options, Options::kPhaseLegend),
    copy(47, Window::Options, Options::kPseudoPhaseLegend),
};
// clang-format on

// "&Print" shown where no access key belongs: "Print"; "&&" is a plain "&".
QString withoutAccessKey(const QString& text)
{
    // An "&" is dropped and the character after it is copied unexamined, so "Save && E&xit"
    // becomes "Save & Exit": of the pair the second one survives. An "&" that ends the text has
    // nothing to mark and is kept.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The menu item of the picture command shows its shortcut after a tab.
const QChar kShortcutSeparator = QLatin1Char('\t');

// shown() reads a control and set() writes one. Both sort out the targets in the same order,
// dialog titles first, then tabs, then objects found by name, so a new type of control has to be
// added to both.
class Switch {
public:
    Switch(const QStringList& lines, const LanguageWindows& windows) : lines_(lines), windows_(windows) {}

    void run()
    {
        // Table order matters because a copied text is read from the live control. For copy(3,
        // ...) onto the five-graphs caption it is read from Phase::kAnimate, which step {3} filled
        // earlier in the same walk.
        for (const Step& step : kSteps) {
            const Target& target = step.target.name.isNull() ? kFirstTargets[step.line] : step.target;
            // An empty optional means that the source was not found, and the step is dropped. An
            // empty string is a text like others and is written. The highest line used is 53, so
            // the list needs at least 54 entries.
            const std::optional<QString> text =
                step.copied ? shown(kFirstTargets[step.line]) : std::optional(lines_.at(step.line));
            if (text)
                set(target, *text);
        }
    }

private:
    // The pointers are handed on unchecked and object() dereferences them, so the three windows
    // must exist before a switch starts.
    QWidget* window(Window which) const
    {
        switch (which) {
        case Window::Main: return windows_.main;
        case Window::Options: return windows_.options;
        case Window::About: return windows_.about;
        }
        // Reached only by a value outside the enum, as the three cases return.
        return nullptr;
    }

    // The one object of that name: the window itself, a menu (whose menu
    // item carries the same name), or the single child so named. A name
    // that finds no object, or more than one, is told and skipped: the
    // other captions still switch.
    QObject* object(const Target& target) const
    {
        QWidget* owner = window(target.window);
        // The searches below look at descendants and not at the window itself, so its own name is
        // compared first.
        if (owner->objectName() == target.name)
            return owner;
        // Asked for before the general search, which would meet the menu and its item together and
        // give up on two hits.
        if (auto* menu = owner->findChild<QMenu*>(target.name))
            return menu;
        // The search goes down through nested children, so a name must be unique in the whole
        // window, not just in its group box.
        const QList<QObject*> found = owner->findChildren<QObject*>(target.name);
        if (found.size() == 1)
            return found.front();
        qWarning("A language file's line names %lld controls \"%s\"; it is skipped.",
                 static_cast<long long>(found.size()), target.name.data());
        return nullptr;
    }

    // A tab of the main window's page control, counted from 0, or -1.
    static int tabIndex(const Target& target)
    {
        if (target.window != Window::Main)
            return -1;
        // A tab's text belongs to the QTabWidget and is reached by index, so kTabs must list the
        // names in the order of the pages.
        const auto* tab = std::find(std::begin(MainWindowNames::kTabs), std::end(MainWindowNames::kTabs), target.name);
        return tab == std::end(MainWindowNames::kTabs) ? -1
                                                       : static_cast<int>(tab - std::begin(MainWindowNames::kTabs));
    }

    // Gives the text in the form that another control can take. The result is empty when the
    // control is not found or is of none of the types tried here.
    std::optional<QString> shown(const Target& target) const
    {
        // byName answers null for a name other than the four dialogs, and the result is
        // dereferenced here and in set(), so a DialogTitle target must carry one of those four
        // names.
        if (target.kind == Kind::DialogTitle)
            return *windows_.dialogTitles->byName(QString(target.name));
        if (const int tab = tabIndex(target); tab >= 0)
            return windows_.pages->tabText(tab);
        QObject* found = object(target);
        if (!found)
            return std::nullopt;
        // The part before the first tab character is taken: from "Copy", a tab and "Ctrl+C" it is
        // "Copy", so a shortcut does not travel to the controls that share the caption.
        if (auto* action = qobject_cast<QAction*>(found))
            return target.kind == Kind::Hint ? action->toolTip() : action->text().section(kShortcutSeparator, 0, 0);
        // Tried before QAbstractButton, since the caption of such a button is kept in its action.
        if (auto* button = qobject_cast<ActionButton*>(found))
            return button->action()->text();
        if (auto* button = qobject_cast<QAbstractButton*>(found))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(found))
            return label->text();
        if (auto* group = qobject_cast<QGroupBox*>(found))
            return group->title();
        if (auto* menu = qobject_cast<QMenu*>(found))
            return menu->title();
        // Labels, buttons, groups and menus are widgets too, so the plain widget has to come last;
        // otherwise their window title would be read instead of their caption.
        if (auto* widget = qobject_cast<QWidget*>(found))
            return widget->windowTitle();
        return std::nullopt;
    }

    void set(const Target& target, const QString& text) const
    {
        if (target.kind == Kind::DialogTitle) {
            *windows_.dialogTitles->byName(QString(target.name)) = withoutAccessKey(text);
            return;
        }
        if (const int tab = tabIndex(target); tab >= 0) {
            // The tab takes the text with its "&", which a tab bar turns into an access key.
            windows_.pages->setTabText(tab, text);
            return;
        }
        QObject* found = object(target);
        // object() has already given the warning.
        if (!found)
            return;
        if (auto* action = qobject_cast<QAction*>(found)) {
            if (target.kind == Kind::Hint) {
                // Tooltips and status tips would show the "&" itself.
                action->setToolTip(withoutAccessKey(text));
                action->setStatusTip(withoutAccessKey(text));
            } else {
                // What follows the first tab character is put behind the new caption, so a switch
                // changes the words and leaves the shortcut: "Save", tab, "Ctrl+S" given "Store"
                // becomes "Store", tab, "Ctrl+S". An action without a shortcut gets no tab.
                const QString shortcut = action->text().section(kShortcutSeparator, 1);
                action->setText(shortcut.isEmpty() ? text : text + kShortcutSeparator + shortcut);
            }
        } else if (auto* actionButton = qobject_cast<ActionButton*>(found)) {
            // The button shows its action's caption: the action carries it.
            actionButton->action()->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(found)) {
            button->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(found)) {
            // The number is joined to the file's line and not to the label's present text, so
            // repeated switches do not pile it up.
            label->setText(target.kind == Kind::Version ? CaptionWithVersion(text) : text);
        } else if (auto* group = qobject_cast<QGroupBox*>(found)) {
            group->setTitle(text);
        } else if (auto* menu = qobject_cast<QMenu*>(found)) {
            menu->setTitle(text);
        } else if (auto* widget = qobject_cast<QWidget*>(found)) {
            // A title bar has no access keys, so the "&" would be shown as a character.
            widget->setWindowTitle(withoutAccessKey(text));
        }
    }

    // References, not copies: the list and the windows must outlast run().
    const QStringList& lines_;
    const LanguageWindows& windows_;
};
}

void ApplyLanguage(const QStringList& lines, const LanguageWindows& windows)
{
    // A hand-edited line of megabytes would freeze the window while its
    // control lays it out; no caption or message of the program comes near
    // this length.
    constexpr qsizetype kCaptionLongest = 1024;
    // One entry for each line, in the same order, since the steps address lines by number.
    QStringList captions;
    captions.reserve(lines.size());
    for (const QString& line : lines)
        captions << ShownPrefix(line, kCaptionLongest);
    Switch(captions, windows).run();
    // Receives the whole shortened list, with the first 54 lines still in it, not just the tail.
    AddedCaptions::current().load(captions);
}
