/*
 * Builds the options dialog and applies its choices to the main window while they are being made.
 * buildControls makes the controls with their starting values and connectEffects ties them to the
 * targets; both run in the constructor, before attach() supplies a window, and until then the
 * effects do nothing. Choices that the views read later, such as the axes or the empty cells, are
 * written to the shared AnalysisState. Stored options come in through razm and go out through
 * saveOptions. A language change reads its file first, then stores the language and changes the
 * captions.
 */
#include "OptionsDialog.h"
#include "AddedCaptions.h"
#include "AnalysisState.h"
#include "AnalysisView.h"
#include "Chart.h"
#include "LanguageFile.h"
#include "LanguageSwitch.h"
#include "Messages.h"
#include "OptionsDialogNames.h"
#include "QtTexts.h"
#include "SampleInterval.h"
#include "StoredOptions.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>

namespace {
namespace Names = OptionsDialogNames;

// The two left edges of the five charts: 204 leaves room for the graphs' properties beside them,
// 139 moves the charts 65 further left over that room.
constexpr int kGraphsPropertiesLeft = 204;
constexpr int kGraphsCoveringLeft = 139;

// The parent owns the new group, but the group is not yet in the parent's layout: the caller
// places it. Stacked children touch (spacing 0), children side by side stand 6 apart.
QGroupBox* newGroup(ObjectName name, const char* title, QWidget* parent, QBoxLayout::Direction direction)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(name);
    auto* layout = new QBoxLayout(direction, group);
    layout->setContentsMargins(5, 0, 5, 1);
    layout->setSpacing(direction == QBoxLayout::TopToBottom ? 0 : 6);
    return group;
}

// The cast is unchecked, so the group must come from newGroup, which gives it a QBoxLayout.
void addTo(QWidget* group, QWidget* child)
{
    static_cast<QBoxLayout*>(group->layout())->addWidget(child);
}

// A queued replot waits for the event loop, and further requests until then are merged into it, so
// several options changed in a row draw the chart once.
void replot(Chart* chart)
{
    chart->replot(QCustomPlot::rpQueuedReplot);
}
}

// The language files are looked for beside the program, whatever the working directory is.
TForm4::TForm4(QWidget* parent)
    : QDialog(parent),
      languageFolder_(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Languages")))
{
    // A language switch finds the dialog by this name when it sets the window title.
    setObjectName(Names::kWindow);
    setWindowModality(Qt::ApplicationModal);
    // CustomizeWindowHint turns the default decorations off and leaves the listed ones, so a
    // dialog of fixed size gets no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Options"));
    // The "Axes" group, with its "Seconds per sample" and "Empty cells"
    // lines, and the "Following" group take the height below the "5 Graphs" group.
    setFixedSize(396, 486);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(227, 242, 251));
    setPalette(background);
    // The dialog's small fixed area holds every option in both languages
    // in the small type of dialogs.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // The order matters: connectEffects needs the pointers made here, and starting values set
    // before it connects anything cause no effects.
    buildControls();
    connectEffects();
}

// The parent must be a group from newGroup. The starting state has to agree with what the main
// window shows at the start, because some of the effects flip their target instead of setting it.
QCheckBox* TForm4::newCheck(ObjectName name, const char* caption, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(checked);
    addTo(parent, box);
    return box;
}

// Radio buttons with the same parent exclude one another, so the pair gets a group box of its own:
// choosing Fat for one view leaves the others alone. Thin starts checked, so one of the two is
// chosen from the beginning.
TForm4::LineType TForm4::newLineType(ObjectName group, ObjectName thin, ObjectName fat, QWidget* parent)
{
    QGroupBox* box = newGroup(group, "Line type", parent, QBoxLayout::TopToBottom);
    addTo(parent, box);
    LineType type{new QRadioButton(QStringLiteral("Thin"), box), new QRadioButton(QStringLiteral("Fat"), box)};
    type.thin->setObjectName(thin);
    type.fat->setObjectName(fat);
    type.thin->setChecked(true);
    addTo(box, type.thin);
    addTo(box, type.fat);
    return type;
}

// The shape that both portrait groups share. The legend box, the line type and the inner group are
// handed back through the reference parameters; the first two are members that connectEffects uses
// later.
QGroupBox* TForm4::newPortraitGroup(const PortraitNames& names, QCheckBox*& legend, LineType& line, QGroupBox*& visual)
{
    QGroupBox* group = newGroup(names.group, names.title, this, QBoxLayout::LeftToRight);
    visual = newGroup(names.visual, "Visual", group, QBoxLayout::TopToBottom);
    addTo(group, visual);
    legend = newCheck(names.legend, "Legend", false, visual);
    line = newLineType(names.lineType, names.thin, names.fat, group);
    return group;
}

void TForm4::buildControls()
{
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 2, 6, 4);
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(1);
    // The left column takes the width its groups ask for; the right one, with stretch 1, gets the
    // rest.
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);

    QGroupBox* general = newGroup(Names::kGeneralGroup, "General", this, QBoxLayout::TopToBottom);
    languageGroup_ = newGroup(Names::kLanguageGroup, "Language", general, QBoxLayout::TopToBottom);
    addTo(general, languageGroup_);
    english_ = new QRadioButton(QStringLiteral("English"), languageGroup_);
    english_->setObjectName(Names::kEnglish);
    // The captions are built in English, so this button agrees with them before a language file is
    // read.
    english_->setChecked(true);
    russian_ = new QRadioButton(QStringLiteral("Russian"), languageGroup_);
    russian_->setObjectName(Names::kRussian);
    addTo(languageGroup_, english_);
    addTo(languageGroup_, russian_);
    QGroupBox* menu = newGroup(Names::kMenuGroup, "Menu", general, QBoxLayout::TopToBottom);
    addTo(general, menu);
    hideToolbar_ = newCheck(Names::kHideToolbar, "Hide Toolbar", false, menu);
    left->addWidget(general);

    QGroupBox* five = newGroup(Names::kFiveGraphsGroup, "5 Graphs", this, QBoxLayout::TopToBottom);
    fiveLine_ = newLineType(Names::kFiveLineType, Names::kFiveThin, Names::kFiveFat, five);
    graphsProperties_ = newCheck(Names::kGraphsProperties, "Graphs properties", true, five);
    showTime_ = newCheck(Names::kShowTime, "Show time", true, five);
    left->addWidget(five);
    left->addWidget(newAxesGroup());
    left->addWidget(newFollowGroup());
    left->addStretch(1);

    QGroupBox* graph = newGroup(Names::kGraphGroup, "Graph", this, QBoxLayout::LeftToRight);
    QGroupBox* graphVisual = newGroup(Names::kGraphVisual, "Visual", graph, QBoxLayout::TopToBottom);
    addTo(graph, graphVisual);
    graph3D_ = newCheck(Names::kGraph3D, "3D", false, graphVisual);
    graphLegend_ = newCheck(Names::kGraphLegend, "Legend", true, graphVisual);
    graphLine_ = newLineType(Names::kGraphLineType, Names::kGraphThin, Names::kGraphFat, graph);
    right->addWidget(graph);

    // Filled in by the two newPortraitGroup calls, so the loop over the visual groups has to come
    // after both.
    QGroupBox* phaseVisual = nullptr;
    QGroupBox* pseudoVisual = nullptr;
    right->addWidget(newPortraitGroup({Names::kPhaseGroup, "Phase portrait", Names::kPhaseVisual, Names::kPhaseLegend,
                                       Names::kPhaseLineType, Names::kPhaseThin, Names::kPhaseFat},
                                      phaseLegend_, phaseLine_, phaseVisual));
    right->addWidget(newPortraitGroup(
        {Names::kPseudoPhaseGroup, "Pseudo-phase portait", Names::kPseudoPhaseVisual, Names::kPseudoPhaseLegend,
         Names::kPseudoPhaseLineType, Names::kPseudoPhaseThin, Names::kPseudoPhaseFat},
        pseudoLegend_, pseudoLine_, pseudoVisual));

    // The stretch keeps the check boxes at the top of their group when the line type beside it is
    // taller.
    for (QGroupBox* visual : {graphVisual, phaseVisual, pseudoVisual})
        static_cast<QBoxLayout*>(visual->layout())->addStretch(1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Names::kOk);
    ok->setDefault(true);
    ok->setFixedSize(80, 22);
    right->addStretch(1);
    right->addWidget(ok, 0, Qt::AlignRight);
    // The options have acted while they were being changed, so OK has nothing left to apply here.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The buttons, labels and list items start without text. The numbered lines of a language switch
// do not reach them; their captions are set in the function given to FollowAddedCaptions.
QGroupBox* TForm4::newAxesGroup()
{
    QGroupBox* axes = newGroup(Names::kAxesGroup, "Axes", this, QBoxLayout::TopToBottom);
    normalised_ = new QRadioButton(axes);
    normalised_->setObjectName(Names::kAxesNormalised);
    normalised_->setChecked(true);
    dataUnits_ = new QRadioButton(axes);
    dataUnits_->setObjectName(Names::kAxesDataUnits);
    addTo(axes, normalised_);
    addTo(axes, dataUnits_);
    auto* interval = new QLabel(axes);
    interval->setObjectName(Names::kSecondsPerSampleCaption);
    secondsPerSample_ = new QDoubleSpinBox(axes);
    // No wider than its numbers need, so that the column keeps its width.
    secondsPerSample_->setMaximumWidth(96);
    secondsPerSample_->setObjectName(Names::kSecondsPerSample);
    // Set before the range: a QDoubleSpinBox starts with two decimals and rounds its limits to
    // them, so a minimum of 0.001 would become 0. The range in turn comes before the value, which
    // is held within it. The upper limit is 366 days, 31 622 400 seconds.
    secondsPerSample_->setDecimals(3);
    secondsPerSample_->setRange(0.001, 366.0 * 86'400);
    secondsPerSample_->setSingleStep(0.1);
    secondsPerSample_->setValue(kDefaultSecondsPerSample);
    // An access key in the label's caption moves the focus to this field.
    interval->setBuddy(secondsPerSample_);
    addTo(axes, interval);
    addTo(axes, secondsPerSample_);
    auto* emptyCellsCaption = new QLabel(axes);
    emptyCellsCaption->setObjectName(Names::kEmptyCellsCaption);
    emptyCells_ = new QComboBox(axes);
    emptyCells_->setObjectName(Names::kEmptyCells);
    // Item k is the rule of that number in EmptyCells.
    emptyCells_->addItems({QString(), QString()});
    emptyCellsCaption->setBuddy(emptyCells_);
    addTo(axes, emptyCellsCaption);
    addTo(axes, emptyCells_);
    // The local pointers are captured by value, so the function does not depend on this method's
    // variables when it runs later.
    FollowAddedCaptions(axes, [=, this] {
        axes->setTitle(AddedCaption("AxesGroup", "Axes"));
        normalised_->setText(AddedCaption("AxesNormalised", "Normalised"));
        dataUnits_->setText(AddedCaption("AxesDataUnits", "Data units"));
        interval->setText(AddedCaption("SecondsPerSample", "Seconds per sample:"));
        emptyCellsCaption->setText(AddedCaption("EmptyCells", "Empty cells:"));
        emptyCells_->setItemText(0, AddedCaption("EmptyCellsEndColumn", "End the column"));
        emptyCells_->setItemText(1, AddedCaption("EmptyCellsLeaveBreak", "Leave a break"));
    });
    // The rule reaches the views at their next Construct.
    connect(emptyCells_, &QComboBox::currentIndexChanged, this, [this] {
        // Until attach() has supplied a state the choice stays in the control, where
        // shownEmptyCells() reads it.
        if (targets_.state)
            targets_.state->emptyCells = shownEmptyCells();
    });
    connect(secondsPerSample_, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        // A number entered here reaches the state as the box rounds it, to three decimals.
        if (targets_.state)
            targets_.state->secondsPerSample = seconds;
    });
    // The choice reaches the views at their next Construct.
    connect(dataUnits_, &QRadioButton::toggled, this, [this](bool on) {
        // One connection serves both buttons: they exclude each other, so choosing Normalised
        // unchecks this one and arrives here with on false.
        if (targets_.state)
            targets_.state->axes = on ? AxesChoice::DataUnits : AxesChoice::Normalised;
    });
    return axes;
}

QGroupBox* TForm4::newFollowGroup()
{
    // The check box on its line, the seconds below it: the narrow column
    // holds both in either language.
    QGroupBox* follow = newGroup(Names::kFollowGroup, "Following", this, QBoxLayout::TopToBottom);
    followLast_ = new QCheckBox(follow);
    followLast_->setObjectName(Names::kFollowLast);
    addTo(follow, followLast_);
    auto* row = new QWidget(follow);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    followSeconds_ = new QSpinBox(row);
    followSeconds_->setObjectName(Names::kFollowSeconds);
    // From one second to a day, 24 * 3600 = 86 400 seconds.
    followSeconds_->setRange(1, 24 * 3600);
    followSeconds_->setValue(60);
    // Agrees with the unchecked box; from then on the function below keeps the two in step.
    followSeconds_->setEnabled(false);
    auto* unit = new QLabel(row);
    rowLayout->addWidget(followSeconds_);
    rowLayout->addWidget(unit);
    rowLayout->addStretch(1);
    addTo(follow, row);
    FollowAddedCaptions(follow, [=, this] {
        follow->setTitle(AddedCaption("FollowGroup", "Following"));
        followLast_->setText(AddedCaption("FollowShowLast", "Show the last"));
        unit->setText(AddedCaption("FollowSeconds", "seconds"));
    });
    // The views take it at the table's next growth.
    const auto chosen = [this] {
        // One number carries both controls, with 0 for an unchecked box. Checked at 60, the state
        // gets 60; unchecking gives it 0, while the field keeps its 60 for the next time.
        followSeconds_->setEnabled(followLast_->isChecked());
        if (targets_.state)
            targets_.state->followLastSeconds = followLast_->isChecked() ? followSeconds_->value() : 0;
    };
    connect(followLast_, &QCheckBox::toggled, this, chosen);
    connect(followSeconds_, &QSpinBox::valueChanged, this, chosen);
    return follow;
}

// The number is set before the box, so that checking the box passes on the right one. For 120 with
// the box unchecked, the first step leaves the state at 0 and the second makes it 120. A 0 just
// unchecks the box and leaves the number in the field.
void TForm4::showFollowLastSeconds(int seconds)
{
    if (seconds > 0)
        followSeconds_->setValue(seconds);
    followLast_->setChecked(seconds > 0);
}

// Uses the same rule as the state, 0 for off, so that a saved result can go back into
// showFollowLastSeconds.
int TForm4::followLastSeconds() const
{
    return followLast_->isChecked() ? followSeconds_->value() : 0;
}

void TForm4::showSampleInterval(double secondsPerSample)
{
    // The box rounds to three decimals, and its signal would write the rounded number back to the
    // state: an interval of 0.01234 is shown as 0.012 but must stay 0.01234 there.
    const QSignalBlocker quiet(secondsPerSample_);
    secondsPerSample_->setValue(secondsPerSample);
}

void TForm4::showEmptyCells(EmptyCells rule)
{
    // Showing a rule is not choosing one: showEvent takes it from the state, and razm writes the
    // state itself.
    const QSignalBlocker quiet(emptyCells_);
    emptyCells_->setCurrentIndex(rule == EmptyCells::LeaveBreak ? 1 : 0);
}

EmptyCells TForm4::shownEmptyCells() const
{
    // Item 0, and also a list with nothing selected (-1), reads as EndColumn.
    return emptyCells_->currentIndex() == 1 ? EmptyCells::LeaveBreak : EmptyCells::EndColumn;
}

// Checking one button unchecks the other. Unlike showSampleInterval and showEmptyCells it blocks
// no signal, so a changed choice goes on to the state through the toggled signal of dataUnits_.
void TForm4::showAxesChoice(AxesChoice choice)
{
    (choice == AxesChoice::DataUnits ? dataUnits_ : normalised_)->setChecked(true);
}

AxesChoice TForm4::axesChoice() const
{
    // Once there is a state it decides; the buttons answer only for a dialog not yet attached.
    if (targets_.state)
        return targets_.state->axes;
    return dataUnits_->isChecked() ? AxesChoice::DataUnits : AxesChoice::Normalised;
}

void TForm4::showEvent(QShowEvent* event)
{
    // The state is shared with the main window, so the controls are brought in line with it before
    // the dialog appears.
    showAxesChoice(axesChoice());
    if (targets_.state) {
        showSampleInterval(targets_.state->secondsPerSample);
        showEmptyCells(targets_.state->emptyCells);
    }
    QDialog::showEvent(event);
}

// Copies the set of pointers but not the objects, which must live as long as the dialog uses them.
// Effects that came before this call were dropped and are not made up for, so it belongs before
// the stored options are loaded.
void TForm4::attach(const OptionTargets& targets, QWidget& about)
{
    targets_ = targets;
    about_ = &about;
}

void TForm4::connectEffects()
{
    // Each check box toggles its target once per change of its own state.
    auto toggles = [this](QCheckBox* box, const std::function<void(const OptionTargets&)>& toggle) {
        // targets_ is read when the signal arrives, so connections made in the constructor find
        // the window attached later. The function is captured by copy, because the parameter ends
        // with the call while the connection stays.
        connect(box, &QCheckBox::toggled, this, [this, toggle] {
            if (targets_.window)
                toggle(targets_);
        });
    };
    toggles(hideToolbar_, [](const OptionTargets& t) {
        // isHidden() tells whether the toolbar itself was hidden. isVisible() would also be false
        // while the main window is not yet shown, and the flip would then go wrong.
        t.toolbar->setHidden(!t.toolbar->isHidden());
        // The tabs take the freed height (or give it back) at once.
        t.window->layout()->activate();
    });
    toggles(graph3D_, [](const OptionTargets& t) {
        t.graph->setDepthShown(!t.graph->depthShown());
        replot(t.graph);
    });
    // Pointers to members name the charts without needing them yet: the fields of targets_ are
    // still null while the constructor runs.
    for (auto [box, chart] :
         {std::pair{graphLegend_, &OptionTargets::graph}, std::pair{phaseLegend_, &OptionTargets::phase},
          std::pair{pseudoLegend_, &OptionTargets::pseudoPhase}}) {
        toggles(box, [chart = chart](const OptionTargets& t) {
            Chart* target = t.*chart;
            // A flip, so the box and the legend must start in agreement. The graph's box starts
            // checked with the legend shown; unchecking hides it and checking shows it again.
            // Started out of step, they would stay opposite.
            target->setLegendShown(!target->legendShown());
            replot(target);
        });
    }
    connect(graphsProperties_, &QCheckBox::toggled, this, [this](bool on) {
        // The window stands for the whole set: the state and the view are used without a check of
        // their own, so attach() must receive them together.
        if (!targets_.window)
            return;
        // Set from the box and not flipped, so repeating it does no harm. The edge is stored
        // first, so that the new layout can use it.
        targets_.state->fiveGraphsLeft = on ? kGraphsPropertiesLeft : kGraphsCoveringLeft;
        targets_.fiveView->layoutForWindow(targets_.window->frameGeometry().size());
    });
    connect(showTime_, &QCheckBox::toggled, this, [this](bool on) {
        if (targets_.window)
            targets_.fiveTime->setHidden(!on);
    });

    onLineType(graphLine_, [this](int width) {
        targets_.graph->setPenWidth(width);
        replot(targets_.graph);
    });
    onLineType(phaseLine_, [this](int width) {
        // A portrait changes the width of its series 0, while the graph above sets one width for
        // the chart.
        targets_.phase->setSeriesPenWidth(0, width);
        replot(targets_.phase);
    });
    onLineType(pseudoLine_, [this](int width) {
        targets_.pseudoPhase->setSeriesPenWidth(0, width);
        replot(targets_.pseudoPhase);
    });
    onLineType(fiveLine_, [this](int width) {
        // The chart and series numbers run together: the third chart (k = 2) has its series 2
        // changed.
        for (int k = 0; k < OptionTargets::kFiveCharts; ++k) {
            targets_.five[k]->setSeriesPenWidth(k, width);
            replot(targets_.five[k]);
        }
    });

    connect(english_, &QRadioButton::toggled, this, [this](bool on) {
        // A change of language toggles both buttons, one off and one on. Acting on the one that
        // goes on starts a single switch.
        if (on)
            languageClicked(kEnglish);
    });
    connect(russian_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            languageClicked(kRussian);
    });
}

// A line-type button acts when it becomes checked: Thin 1 pixel, Fat 2.
void TForm4::onLineType(const LineType& type, const std::function<void(int width)>& setWidth)
{
    // Going from Thin to Fat makes both buttons report; ignoring the unchecked one sets width 2
    // once and not width 1 as well. The width and the function are copied into the connection,
    // which outlasts this call.
    for (auto [button, width] : {std::pair{type.thin, 1}, std::pair{type.fat, 2}}) {
        connect(button, &QRadioButton::toggled, this, [this, setWidth, width = width](bool on) {
            if (on && targets_.window)
                setWidth(width);
        });
    }
}

// Pairs the controls with functions that read their present values. Loading and saving both use
// this list, so an option added here takes part in both.
StoredControls TForm4::storedControls() const
{
    auto checked = [](const QAbstractButton* button) { return [button] { return button->isChecked(); }; };
    // Fat is given as the opposite of Thin instead of by its own state, so a pair always yields
    // one true and one false.
    auto notChecked = [](const QAbstractButton* button) { return [button] { return !button->isChecked(); }; };
    return {{
        {hideToolbar_, checked(hideToolbar_)},
        {graphLegend_, checked(graphLegend_)},
        {graph3D_, checked(graph3D_)},
        {phaseLegend_, checked(phaseLegend_)},
        {pseudoLegend_, checked(pseudoLegend_)},
        {graphsProperties_, checked(graphsProperties_)},
        {showTime_, checked(showTime_)},
        {graphLine_.thin, checked(graphLine_.thin)},
        {graphLine_.fat, notChecked(graphLine_.thin)},
        {phaseLine_.thin, checked(phaseLine_.thin)},
        {phaseLine_.fat, notChecked(phaseLine_.thin)},
        {pseudoLine_.thin, checked(pseudoLine_.thin)},
        {pseudoLine_.fat, notChecked(pseudoLine_.thin)},
        {fiveLine_.thin, checked(fiveLine_.thin)},
        {fiveLine_.fat, notChecked(fiveLine_.thin)},
    }};
}

// Fills the controls from the stored options. When attach() has run before, the values reach the
// state as well; otherwise they stay in the controls.
void TForm4::razm()
{
    QStringList notices;
    // Needs no write to the state here, as a changed choice gets there through the button's
    // signal.
    showAxesChoice(LoadAxesChoice(notices));
    showFollowLastSeconds(LoadFollowLastSeconds(notices));
    const double interval = LoadSampleInterval(notices);
    showSampleInterval(interval);
    // showSampleInterval blocks the signal, so the state is written here, with the loaded number
    // and not the rounded one in the box.
    if (targets_.state)
        targets_.state->secondsPerSample = interval;
    const EmptyCells rule = LoadEmptyCells(notices);
    showEmptyCells(rule);
    if (targets_.state)
        targets_.state->emptyCells = rule;
    // Told after these four options are in place, so a message that waits for an answer does not
    // stop their loading halfway.
    for (const QString& notice : std::as_const(notices))
        ShowMessage(this, MessageKind::Error, notice);
    if (!LoadStoredOptions(storedControls(), languageName_)) {
        // Without its subkey the store cannot keep a language.
        english_->setEnabled(false);
        russian_->setEnabled(false);
    }
}

// The captions are built in English, so only Russian needs its file at the start. attach() has to
// come first, or the windows keep their captions.
void TForm4::loadAtStart()
{
    razm();
    if (languageName_ == kRussian)
        landvibor(kRussian);
}

// The language is not among the options saved here: languageClicked stores it at the moment of the
// switch.
void TForm4::saveOptions() const
{
    SaveStoredOptions(storedControls());
    SaveAxesChoice(axesChoice());
    SaveFollowLastSeconds(followLastSeconds());
    // Taken from the state where there is one, because the box would give 0.012 for an interval of
    // 0.01234, and a mere load and save would change it.
    SaveSampleInterval(targets_.state ? targets_.state->secondsPerSample : secondsPerSample_->value());
    SaveEmptyCells(targets_.state ? targets_.state->emptyCells : shownEmptyCells());
}

// A name other than Russian leads to the English button, so showLanguage checks the name before it
// asks.
QRadioButton* TForm4::languageButton(const QString& lan) const
{
    return lan == kRussian ? russian_ : english_;
}

// Shows a language without storing it or changing languageName_, which loadAtStart has by then. An
// empty name leaves the captions as they are.
void TForm4::landvibor(const QString& lan)
{
    if (lan.isEmpty())
        return;
    showLanguage(lan, ReadLanguageFile(LanguageFilePath(languageFolder_, lan)));
}

void TForm4::showLanguage(const QString& lan, const QStringList& lines)
{
    {
        // Checking the button emits toggled, which leads to languageClicked. The flag makes that
        // call return at once; otherwise showing a language would start another switch. Leaving
        // the block restores the flag's former value.
        const QScopedValueRollback<bool> switching(switching_, true);
        if (lan == kRussian || lan == kEnglish)
            languageButton(lan)->setChecked(true);
    }
    // attach() sets the window and the About box together, so this check covers both. The values
    // follow the order of the fields of LanguageWindows.
    if (targets_.window)
        ApplyLanguage(lines, {targets_.window, targets_.pages, this, about_, targets_.dialogTitles});
    // Qt's own texts follow the language even when no window is attached.
    FollowLanguageInQtTexts(lan);
}

void TForm4::languageClicked(const QString& lan)
{
    // The button was checked by showLanguage or by the step back below, not by the user.
    if (switching_)
        return;
    const QString previous = languageName_;
    // When the current language is neither of the two, the command is not run at all: no file is
    // read, nothing is stored, and the button goes back.
    const bool switched = (previous == kEnglish || previous == kRussian) && RunCommand(this, [&] {
                              // The file is checked before the language is kept or shown.
                              const QStringList lines = ReadLanguageFile(LanguageFilePath(languageFolder_, lan));
                              // Comes before languageName_ changes, so that a failure while
                              // storing leaves the name of the language still shown.
                              StoreLanguage(lan);
                              languageName_ = lan;
                              showLanguage(lan, lines);
                          });
    if (!switched) {
        // Nothing changed: the button of the captions shown stays checked.
        const QScopedValueRollback<bool> switching(switching_, true);
        // The click has already moved the mark, so it is moved back: after a failed switch to
        // Russian the English button is checked again, and the flag keeps that from starting a
        // switch to English.
        languageButton(lan == kRussian ? kEnglish : kRussian)->setChecked(true);
    }
}
