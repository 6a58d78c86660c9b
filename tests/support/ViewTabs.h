#pragma once
// The widgets of the phase, pseudo-phase and five-graphs tabs, found by
// their object names as a user knows them, and the few steps the tests
// take on them.
#include "AnimationControls.h"
#include "Chart.h"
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
    const char* chooser;
    const char* construct;
    const char* lsm;
    const char* spline;
    const char* timer;
    const char* vertical;
    const char* horizontal;
    const char* degree;
    const char* degreeLabel;
    const char* degreeCaption;
    const char* chart;
    const char* progress;
    const char* pause;
    const char* abort;
    const char* animate;
    const char* trackBar;
};

inline constexpr PortraitNames kPhaseNames = {
    "ComboBox2", "Button5", "RadioButton4", "RadioButton5", "Timer2",  "Label1",  "Label2",    "UpDown3",
    "Label13",   "Label3",  "Chart2",       "ProgressBar2", "Button3", "Button4", "CheckBox2", "TrackBar2"};
inline constexpr PortraitNames kPseudoNames = {
    "ComboBox4", "Button6", "RadioButton6", "RadioButton7", "Timer3",  "Label22", "Label23",   "UpDown1",
    "Label15",   "Label8",  "Chart3",       "ProgressBar3", "Button8", "Button7", "CheckBox3", "TrackBar3"};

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
          controls(f.find<AnimationControls>(QString::fromLatin1(n.timer) + "Controls"))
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

// The Construct buttons of the four views.
inline QList<QPushButton*> ConstructButtons(WindowFixture& f)
{
    QList<QPushButton*> buttons;
    for (const char* name : {"consGraph", "Button5", "Button6", "Button9"})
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

// Brings the tab (its page's object name, "TabSheet3") to the front.
inline void ShowTab(WindowFixture& f, const char* page)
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
inline std::unique_ptr<WindowFixture> WindowWithTable(const std::vector<TableColumn>& columns, const char* page)
{
    auto f = std::make_unique<WindowFixture>();
    f->open(f->writeDataBase("sample.tsdb", columns), 2);
    ShowTab(*f, page);
    return f;
}
