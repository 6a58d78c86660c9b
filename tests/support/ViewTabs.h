#pragma once
// The widgets of the phase, pseudo-phase and five-graphs tabs, found by
// their object names as a user knows them, and the few steps the tests
// take on them.
#include "AnimationControls.h"
#include "Chart.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "UpDown.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <vector>

struct PortraitNames {
    ObjectName chooser;
    ObjectName construct;
    ObjectName lsm;
    ObjectName spline;
    ObjectName timer;
    ObjectName animation;
    ObjectName vertical;
    ObjectName horizontal;
    ObjectName degree;
    ObjectName degreeLabel;
    ObjectName degreeCaption;
    ObjectName chart;
    ObjectName progress;
    ObjectName pause;
    ObjectName abort;
    ObjectName animate;
    ObjectName trackBar;
};

// A portrait tab's names from its part of MainWindowNames; the chooser
// is handed in, the pseudo-phase tab's being its Y chooser.
template <class Names>
constexpr PortraitNames PortraitNamesOf(ObjectName chooser)
{
    return {.chooser = chooser,
            .construct = Names::kConstruct,
            .lsm = Names::kLsm,
            .spline = Names::kSpline,
            .timer = Names::kTimer,
            .animation = Names::kAnimation,
            .vertical = Names::kVerticalCaption,
            .horizontal = Names::kHorizontalCaption,
            .degree = Names::kDegreeUpDown,
            .degreeLabel = Names::kDegree,
            .degreeCaption = Names::kDegreeCaption,
            .chart = Names::kChart,
            .progress = Names::kProgress,
            .pause = Names::kPauseButton,
            .abort = Names::kAbortButton,
            .animate = Names::kAnimate,
            .trackBar = Names::kSpeed};
}

inline constexpr PortraitNames kPhaseNames =
    PortraitNamesOf<MainWindowNames::Phase>(MainWindowNames::Phase::kColumnChooser);
inline constexpr PortraitNames kPseudoNames =
    PortraitNamesOf<MainWindowNames::PseudoPhase>(MainWindowNames::PseudoPhase::kYChooser);

struct PortraitTab {
    PortraitTab(WindowFixture& f, const PortraitNames& n)
        : chooser(f.find<QComboBox>(n.chooser)),
          construct(f.find<QPushButton>(n.construct)),
          lsm(f.find<QRadioButton>(n.lsm)),
          spline(f.find<QRadioButton>(n.spline)),
          vertical(f.find<QLabel>(n.vertical)),
          horizontal(f.find<QLabel>(n.horizontal)),
          degree(f.find<UpDown>(n.degree)),
          degreeLabel(f.find<QLabel>(n.degreeLabel)),
          degreeCaption(f.find<QLabel>(n.degreeCaption)),
          chart(f.find<Chart>(n.chart)),
          progress(f.find<QProgressBar>(n.progress)),
          pause(f.find<QPushButton>(n.pause)),
          abort(f.find<QPushButton>(n.abort)),
          animate(f.find<QCheckBox>(n.animate)),
          trackBar(f.find<QSlider>(n.trackBar)),
          timer(f.find<QTimer>(n.timer)),
          controls(f.find<AnimationControls>(n.animation))
    {
    }
    QCPCurve* curve() const { return chart->curveSeries(0); }
    QString title() const { return chart->series(0)->name(); }

    QComboBox* chooser;
    QPushButton* construct;
    QRadioButton* lsm;
    QRadioButton* spline;
    QLabel* vertical;
    QLabel* horizontal;
    UpDown* degree;
    QLabel* degreeLabel;
    QLabel* degreeCaption;
    Chart* chart;
    QProgressBar* progress;
    QPushButton* pause;
    QPushButton* abort;
    QCheckBox* animate;
    QSlider* trackBar;
    QTimer* timer;
    AnimationControls* controls;
};

// Steps a degree up-down by its arrows to the position, as a user does.
inline void SetDegree(UpDown* upDown, int position)
{
    while (upDown->position() > position)
        QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
    while (upDown->position() < position)
        QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
}

inline QGroupBox* LanguageGroup(WindowFixture& f)
{
    return f.window().optionsDialog()->languageGroup();
}

// Every view's column choosers, tab by tab: the Graph's, the phase
// portrait's, the pseudo-phase portrait's two (X, Y), the five graphs'.
inline constexpr ObjectName kColumnChoosers[] = {
    MainWindowNames::Graph::kColumnChooser,          MainWindowNames::Phase::kColumnChooser,
    MainWindowNames::PseudoPhase::kXChooser,         MainWindowNames::PseudoPhase::kYChooser,
    MainWindowNames::FiveGraphs::kColumnChoosers[0], MainWindowNames::FiveGraphs::kColumnChoosers[1],
    MainWindowNames::FiveGraphs::kColumnChoosers[2], MainWindowNames::FiveGraphs::kColumnChoosers[3],
    MainWindowNames::FiveGraphs::kColumnChoosers[4]};

// The Construct buttons' names of the four views, tab by tab.
inline constexpr ObjectName kConstructs[] = {MainWindowNames::Graph::kConstruct, MainWindowNames::Phase::kConstruct,
                                             MainWindowNames::PseudoPhase::kConstruct,
                                             MainWindowNames::FiveGraphs::kConstruct};

// The Construct buttons of the four views.
inline QList<QPushButton*> ConstructButtons(WindowFixture& f)
{
    QList<QPushButton*> buttons;
    for (ObjectName name : kConstructs)
        buttons << f.find<QPushButton>(name);
    return buttons;
}

inline bool AllEnabled(const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons) {
        if (!button->isEnabled())
            return false;
    }
    return true;
}

inline bool NoneEnabled(const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons) {
        if (button->isEnabled())
            return false;
    }
    return true;
}

inline QColor TextColour(QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Drags a zoom rectangle over the middle of the chart, rightwards (zoom)
// or leftwards (undo).
inline void DragOver(Chart* chart, bool rightwards)
{
    const QRect area = chart->axisRect()->rect();
    QPoint from = area.topLeft() + QPoint(30, 30);
    QPoint to = area.center();
    if (!rightwards)
        std::swap(from, to);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
}

// Brings the tab (its page's object name, such as MainWindowNames::kPhaseTab)
// to the front.
inline void ShowTab(WindowFixture& f, ObjectName page)
{
    auto* widget = f.find<QWidget>(page);
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            tabs->setCurrentWidget(widget);
            return;
        }
    }
}

// A main window with a data-base file of the columns opened and the tab
// (its page's object name) in front.
inline std::unique_ptr<WindowFixture> WindowWithTable(const std::vector<TableColumn>& columns, ObjectName page)
{
    auto f = std::make_unique<WindowFixture>();
    f->open(f->writeDataBase("sample.tsdb", columns), 2);
    ShowTab(*f, page);
    return f;
}
