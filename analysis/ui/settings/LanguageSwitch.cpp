/*
 * Puts the lines of a language file into the captions of three windows by walking a fixed table of
 * steps. ApplyLanguage() shortens the lines and hands them to a Switch, whose run() finds a target
 * for each step, takes the text from the line or from the control that got that line first, and
 * writes it with set(). Step order matters, because a copied text is read back from a control that
 * an earlier step must already have filled.
 */
#include "LanguageSwitch.h"
#include "ActionButton.h"
#include "AddedCaptions.h"
#include "FileDialogTitles.h"
#include "MessageText.h"
#include "ProgramVersion.h"
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {
// The same object name can occur in two windows, as GroupBox3 does in Main and Options, so a name
// is looked up only inside its own window.
enum class Window { Main, Options, About };

enum class Kind {
    Caption,      // a button's, label's, group's or action's text, a menu's title, a tab's text, a window's title
    Hint,         // an action's tooltip and status tip
    DialogTitle,  // the title of one of the main window's file dialogs
    Version,      // the About box's version line: the caption with this build's number
};

struct Target {
    Window window;
    const char* name;
    Kind kind = Kind::Caption;
};

// The control that receives each line first.
constexpr Target kFirstTargets[] = {
    /* 0 */ {Window::Main, "GroupBox3"},
    {Window::Main, "SaveProjectasAction", Kind::Hint},
    {Window::Main, "SaveProjectAction", Kind::Hint},
    {Window::Main, "CheckBox2"},
    {Window::Main, "consGraph"},
    /* 5 */ {Window::Main, "GroupBox5"},
    {Window::Main, "Button4"},
    {Window::Main, "Button3"},
    {Window::Main, "File1"},
    {Window::Main, "Servise1"},
    /* 10 */ {Window::Main, "Help2"},
    {Window::Main, "OpenAction"},  // the menu item "Open1"
    {Window::Main, "Save1"},
    {Window::Main, "RadioButton1"},
    {Window::Main, "TabSheet5"},
    /* 15 */ {Window::Main, "RadioButton2"},
    {Window::Main, "RadioButton3"},
    {Window::Main, "Label3"},
    {Window::Main, "PrintAction"},    // "Print1"
    {Window::Main, "ExitAction"},     // "Exit1"
    /* 20 */ {Window::Main, "OptionsAction"},  // "Options1"
    {Window::Main, "AboutAction"},    // "Help1"
    {Window::Main, "TabSheet1"},
    {Window::Main, "TabSheet2"},
    {Window::Main, "TabSheet3"},
    /* 25 */ {Window::Main, "ClearAction"},
    {Window::Main, "CheckBox5"},
    {Window::Main, "OpenDialog1", Kind::DialogTitle},
    {Window::Main, "SaveDialog1", Kind::DialogTitle},
    {Window::Main, "OpenDialog2", Kind::DialogTitle},
    /* 30 */ {Window::Main, "TabSheet4"},
    {Window::Main, "Edit7"},
    {Window::Main, "UndoAction"},
    {Window::Main, "RedoAction"},
    {Window::About, "Label5"},
    /* 35 */ {Window::About, "Lab10", Kind::Version},
    {Window::About, "Label2"},
    {Window::About, "Label1"},
    {Window::About, "Label3"},
    {Window::About, "Label4"},
    /* 40 */ {Window::Options, "GroupBox8"},
    {Window::Options, "GroupBox7"},
    {Window::Options, "CheckBox3"},
    {Window::Options, "GroupBox6"},
    {Window::Options, "RadioButton5"},
    /* 45 */ {Window::Options, "RadioButton6"},
    {Window::Options, "GroupBox1"},
    {Window::Options, "CheckBox2"},
    {Window::Options, "GroupBox3"},
    {Window::Options, "RadioButton3"},
    /* 50 */ {Window::Options, "RadioButton4"},
    {Window::Main, "ools1"},
    {Window::Options, "CheckBox6"},
    {Window::Options, "CheckBox7"},
};
// The position in the table is the line number, so an entry added or dropped in the middle would
// shift the lines after it to wrong controls. This count catches a missing or extra entry, but not
// two that are swapped.
static_assert(std::size(kFirstTargets) == 54);

// One step of a switch: line `line` to its first target, or to `target`,
// either as the line stands or, when `copied`, as the line's first target
// shows it at that moment.
struct Step {
    // Indexes both the file's lines and kFirstTargets, so it has to stay within 0 to 53.
    int line;
    Target target{Window::Main, nullptr};
    bool copied = false;
};

constexpr Step copy(int line, Window window, const char* name, Kind kind = Kind::Caption)
{
    return {line, {window, name, kind}, true};
}

constexpr Step own(int line, Window window, const char* name)
{
    return {line, {window, name}, false};
}

// The order a switch takes: the main window's first targets and shared
// lines, the About box, the options dialog's first targets and shared lines.
constexpr Step kSteps[] = {
    {0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16},
    {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}, {32},
    {33}, {51},

    copy(1, Window::Main, "SaveProjectasAction"),
    copy(1, Window::Main, "SaveDialog2", Kind::DialogTitle),
    copy(2, Window::Main, "SaveProjectAction"),
    copy(3, Window::Main, "CheckBox1"),
    copy(3, Window::Main, "CheckBox3"),
    copy(3, Window::Main, "Label18"),
    copy(4, Window::Main, "Button5"),
    copy(4, Window::Main, "Button6"),
    copy(4, Window::Main, "Button9"),
    copy(5, Window::Main, "GroupBox6"),
    copy(5, Window::Main, "GroupBox7"),
    copy(5, Window::Main, "GroupBox8"),
    copy(6, Window::Main, "Button7"),
    copy(6, Window::Main, "Button11"),
    copy(6, Window::Main, "AbortAction"),
    copy(7, Window::Main, "Button8"),
    copy(7, Window::Main, "Button10"),
    copy(7, Window::Main, "SSAction"),
    copy(10, Window::Main, "HelpAction", Kind::Hint),
    copy(11, Window::Main, "OpenAction", Kind::Hint),
    copy(12, Window::Main, "SaveToBitmapAction", Kind::Hint),
    copy(13, Window::Main, "RadioButton4"),
    copy(13, Window::Main, "RadioButton6"),
    copy(13, Window::Main, "RadioButton9"),
    copy(15, Window::Main, "RadioButton5"),
    copy(15, Window::Main, "RadioButton7"),
    copy(15, Window::Main, "RadioButton10"),
    copy(16, Window::Main, "RadioButton8"),
    copy(17, Window::Main, "Label8"),
    copy(17, Window::Main, "Label17"),
    copy(18, Window::Main, "PrintAction", Kind::Hint),
    copy(19, Window::Main, "ExitAction", Kind::Hint),
    copy(20, Window::Main, "OptionsAction", Kind::Hint),
    copy(20, Window::Options, "TForm4"),
    copy(21, Window::Main, "AboutAction", Kind::Hint),
    copy(29, Window::Main, "OpenProjectAction"),
    copy(29, Window::Main, "OpenProjectAction", Kind::Hint),

    {34},
    copy(21, Window::About, "TAboutBox"),
    {35}, {36}, {37}, {38}, {39},

    {40}, {41}, {42}, {43}, {44}, {45},
    own(24, Window::Options, "GroupBox5"),
    {46}, {47}, {48}, {49}, {50},
    own(23, Window::Options, "GroupBox4"),
    own(14, Window::Options, "GroupBox13"),
    {52}, {53},

    copy(30, Window::Options, "GroupBox10"),
    copy(43, Window::Options, "GroupBox14"),
    copy(43, Window::Options, "GroupBox2"),
    copy(43, Window::Options, "GroupBox11"),
    copy(44, Window::Options, "RadioButton9"),
    copy(44, Window::Options, "RadioButton1"),
    copy(44, Window::Options, "RadioButton7"),
    copy(45, Window::Options, "RadioButton10"),
    copy(45, Window::Options, "RadioButton2"),
    copy(45, Window::Options, "RadioButton8"),
    copy(46, Window::Options, "GroupBox9"),
    copy(46, Window::Options, "GroupBox12"),
    copy(47, Window::Options, "CheckBox4"),
    copy(47, Window::Options, "CheckBox5"),
};

// "&Print" shown where no access key belongs: "Print"; "&&" is a plain "&".
QString withoutAccessKey(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" is skipped and the character after it taken as it is, which is how "&&" leaves
        // one "&". One at the very end has nothing after it and is kept: "A&" stays "A&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The menu item of the picture command shows its shortcut after a tab.
const QChar kShortcutSeparator = QLatin1Char('\t');

// Holds references to both arguments, so it must not outlive them; ApplyLanguage() uses it as a
// temporary for one run().
class Switch {
public:
    Switch(const QStringList& lines, const LanguageWindows& windows) : lines_(lines), windows_(windows) {}

    void run()
    {
        for (const Step& step : kSteps) {
            // A step without a target of its own falls back to the table; a copied step reads from
            // that same table entry even when it writes elsewhere. at() needs the line to exist,
            // hence the 54 lines asked of the caller.
            const Target& target = step.target.name ? step.target : kFirstTargets[step.line];
            set(target, step.copied ? shown(kFirstTargets[step.line]) : lines_.at(step.line));
        }
    }

private:
    QWidget* window(Window which) const
    {
        switch (which) {
        case Window::Main:
            return windows_.main;
        case Window::Options:
            return windows_.options;
        case Window::About:
            return windows_.about;
        }
        return nullptr;
    }

    // The one object of that name: the window itself, a menu (whose menu
    // item carries the same name), or the single child so named.
    QObject* object(const Target& target) const
    {
        QWidget* owner = window(target.window);
        const QString name = QString::fromLatin1(target.name);
        // The searches below look only at the owner's children, so a window's own name, such as
        // TForm4 for the options title, is compared first.
        if (owner->objectName() == name)
            return owner;
        if (auto* menu = owner->findChild<QMenu*>(name))
            return menu;
        const QList<QObject*> found = owner->findChildren<QObject*>(name);
        // No match or several means that the table and the window disagree; qFatal() ends the
        // program rather than let a text go to an arbitrary control.
        if (found.size() != 1)
            qFatal("A language file's line names %lld controls \"%s\".", static_cast<long long>(found.size()),
                   target.name);
        return found.front();
    }

    // "TabSheetN": the page control's tab N, counted from 1.
    static int tabIndex(const Target& target)
    {
        const QString name = QString::fromLatin1(target.name);
        const QString prefix = QStringLiteral("TabSheet");
        // "TabSheet5" gives 4. Another name gives -1, and so does a missing or unreadable number,
        // since toInt() then returns 0; callers take a negative index as "not a tab".
        return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() - 1 : -1;
    }

    // Tabs are sought in the main window whatever window the target names, so a TabSheet name
    // belongs in a Window::Main target.
    QTabWidget* pages() const { return windows_.main->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

    QString shown(const Target& target) const
    {
        if (target.kind == Kind::DialogTitle)
            return *windows_.dialogTitles->byName(QString::fromLatin1(target.name));
        if (const int tab = tabIndex(target); tab >= 0)
            return pages()->tabText(tab);
        QObject* found = object(target);
        // Takes what stands before the first tab character: from "Save", a tab and "Ctrl+S" it
        // gives "Save", so a copy does not carry the shortcut to another control.
        if (auto* action = qobject_cast<QAction*>(found))
            return target.kind == Kind::Hint ? action->toolTip() : action->text().section(kShortcutSeparator, 0, 0);
        // This test stands before the plain button test, so that the text is read from the action,
        // the same place set() writes it to.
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
        // What is left must be a widget, and its window title is used; a new kind of control needs
        // a branch of its own here and in set().
        return qobject_cast<QWidget*>(found)->windowTitle();
    }

    void set(const Target& target, const QString& text) const
    {
        if (target.kind == Kind::DialogTitle) {
            *windows_.dialogTitles->byName(QString::fromLatin1(target.name)) = withoutAccessKey(text);
            return;
        }
        if (const int tab = tabIndex(target); tab >= 0) {
            pages()->setTabText(tab, text);
            return;
        }
        QObject* found = object(target);
        if (auto* action = qobject_cast<QAction*>(found)) {
            if (target.kind == Kind::Hint) {
                action->setToolTip(withoutAccessKey(text));
                action->setStatusTip(withoutAccessKey(text));
            } else {
                // The part after the first tab character is saved from the old text and put back
                // behind the new one: an item showing "Open" and "Ctrl+O" that is given "Load"
                // keeps its "Ctrl+O". Without a tab character nothing is added.
                const QString shortcut = action->text().section(kShortcutSeparator, 1);
                action->setText(shortcut.isEmpty() ? text : text + kShortcutSeparator + shortcut);
            }
        } else if (auto* actionButton = qobject_cast<ActionButton*>(found)) {
            // The button shows its action's caption: the action carries it.
            actionButton->action()->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(found)) {
            button->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(found)) {
            label->setText(target.kind == Kind::Version ? CaptionWithVersion(text) : text);
        } else if (auto* group = qobject_cast<QGroupBox*>(found)) {
            group->setTitle(text);
        } else if (auto* menu = qobject_cast<QMenu*>(found)) {
            menu->setTitle(text);
        } else {
            qobject_cast<QWidget*>(found)->setWindowTitle(withoutAccessKey(text));
        }
    }

    const QStringList& lines_;
    const LanguageWindows& windows_;
};
}

// The lines are cut into a local list first, which outlives the temporary Switch that refers to
// it. Line numbers stay the same, as each line gives one entry.
void ApplyLanguage(const QStringList& lines, const LanguageWindows& windows)
{
    // A hand-edited line of megabytes would freeze the window while its
    // control lays it out; no caption or message of the program comes near
    // this length.
    constexpr qsizetype kCaptionLongest = 1024;
    QStringList captions;
    captions.reserve(lines.size());
    for (const QString& line : lines)
        captions << ShownPrefix(line, kCaptionLongest);
    Switch(captions, windows).run();
    AddedCaptions::current().load(captions);
}
