#include "CreationTab.h"
#include "FieldNumber.h"
#include "FileDialogs.h"
#include "FormulaOfX.h"
#include "Messages.h"
#include "PlotStudioNames.h"
#include "ReleaseAside.h"
#include "SeriesChart.h"
#include "SeriesFile.h"
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <chrono>
#include <memory>
#include <span>

namespace {

// Long enough to compute many points at a time, short enough for the
// window to answer at once.
constexpr std::chrono::nanoseconds kSlice = std::chrono::milliseconds(30);
// A block is aimed to end this long before its slice, since it may take
// longer than the last block's pace says (its threads starting, other
// programs on the cores).
constexpr std::chrono::nanoseconds kSpare = kSlice / 4;
// A block aimed at less would spend much of its time starting its threads,
// and its pace would undersize the next: the slice ends instead.
constexpr std::chrono::nanoseconds kShortestBlock = kSlice / 4;
constexpr int kChartLeft = 152;
// The formula's row runs over the whole width of the tab, so a formula of
// some 60 characters is read whole at the window's start size.
constexpr int kFormulaRow = 26;
constexpr int kChartTop = kFormulaRow + 3;
constexpr int kFormulaLeft = 55;
constexpr int kMargin = 3;

// A label, field, button or group box with its text, object name and place.
template <typename Widget>
Widget* placed(const QString& text, ObjectName name, QWidget* parent, QRect where)
{
    auto* widget = new Widget(text, parent);
    widget->setObjectName(name);
    widget->setGeometry(where);
    return widget;
}

}

CreationTab::CreationTab(QChar userSeparator, QWidget* parent) : QWidget(parent), userSeparator_(userSeparator)
{
    using namespace PlotStudioNames;
    placed<QLabel>(QStringLiteral("Function"), kFunctionLabel, this, {4, kMargin, 50, 20});
    formula_ = placed<QLineEdit>(QStringLiteral("x^2"), kFormula, this, {kFormulaLeft, kMargin, 400, 20});
    formula_->setToolTip(QStringLiteral("A formula of x such as exp(-x/10)*sin(2x); Help explains the language"));
    auto* graph = placed<QGroupBox>(QStringLiteral("Graph"), kGraphBox, this, {0, kFormulaRow, 146, 78});
    placed<QLabel>(QStringLiteral("Interval"), kIntervalLabel, graph, {4, 18, 50, 20});
    start_ = placed<QLineEdit>(QStringLiteral("-10"), kStart, graph, {55, 18, 34, 20});
    placed<QLabel>(QStringLiteral("to"), kToLabel, graph, {91, 18, 14, 20});
    end_ = placed<QLineEdit>(QStringLiteral("10"), kEnd, graph, {106, 18, 34, 20});
    placed<QLabel>(QStringLiteral("Step"), kStepLabel, graph, {4, 41, 50, 20});
    step_ = placed<QLineEdit>(QStringLiteral("1"), kStep, graph, {55, 41, 85, 20});
    progress_ = new QProgressBar(graph);
    progress_->setObjectName(kProgress);
    progress_->setGeometry(3, 63, 140, 13);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    progress_->setFormat(QStringLiteral("%p%"));
    progress_->setAlignment(Qt::AlignCenter);

    const int buttons = kFormulaRow + 82;
    auto* constructButton = placed<QPushButton>(QStringLiteral("Construct"), kConstruct, this, {0, buttons, 73, 25});
    auto* clearButton = placed<QPushButton>(QStringLiteral("Clear"), kCreationClear, this, {73, buttons, 73, 25});
    saveButton_ = placed<QPushButton>(QStringLiteral("Save as..."), kCreationSave, this, {0, buttons + 27, 73, 25});
    saveButton_->setEnabled(false);

    chart_ = new SeriesChart(this);
    chart_->setObjectName(kChart);
    chart_->move(kChartLeft, kChartTop);

    slices_.setSingleShot(true);
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, [this] { RunCommand(this, [this] { tabulateSlice(); }); });
    connect(constructButton, &QPushButton::clicked, this, &CreationTab::Button1Click);
    connect(clearButton, &QPushButton::clicked, this, &CreationTab::Button2Click);
    connect(saveButton_, &QPushButton::clicked, this, &CreationTab::Button3Click);
}

void CreationTab::Button1Click()
{
    slices_.stop();
    RunCommand(this, [this] { construct(); });
}

void CreationTab::construct()
{
    chart_->Clear();
    saveButton_->setEnabled(false);

    const TabulationInterval interval = ReadInterval(start_->text(), end_->text(), userSeparator_);
    if (interval.exchanged) {
        const QString start = start_->text();
        start_->setText(end_->text());
        end_->setText(start);
    }
    const long double step = FieldNumber(step_->text(), userSeparator_);
    if (!StepFits(step, interval)) {
        ShowMessage(this, MessageKind::Information, InvalidStepMessage());
        return;
    }
    ReleaseAside(std::shared_ptr<Tabulation>(std::move(tabulation_)), [](const Tabulation& t) {
        return std::array{std::as_bytes(std::span(t.plotX)), std::as_bytes(std::span(t.plotY))};
    });
    tabulation_ = std::make_unique<Tabulation>(FormulaOfX(formula_->text(), userSeparator_), interval, step);
    chart_->Reserve(tabulation_->count());
    progress_->setMaximum(static_cast<int>(tabulation_->count() - 1));
    blocks_ = BlockSizes();
    tabulateSlice();
}

void CreationTab::tabulateSlice()
{
    Tabulation& t = *tabulation_;
    const std::size_t from = t.done();
    std::size_t drawn = from;
    // Each block's points go to the chart as soon as they are computed (it
    // is drawn when the slice ends); those computed before a failure too.
    const auto drawComputed = [&] {
        chart_->AppendValues(t.plotX, t.plotY, drawn, t.done());
        drawn = t.done();
        if (t.done() > from)
            progress_->setValue(static_cast<int>(t.done() - 1));
    };
    QElapsedTimer clock;
    clock.start();
    const auto elapsed = [&clock] { return std::chrono::nanoseconds(clock.nsecsElapsed()); };
    try {
        // A block is paced by the time it takes to compute and to draw its
        // points.
        for (auto aim = kSlice - kSpare; !t.finished() && aim >= kShortestBlock; aim = kSlice - kSpare - elapsed()) {
            const std::size_t before = t.done();
            const auto start = elapsed();
            t.EvaluateNext(blocks_.next(aim));
            drawComputed();
            blocks_.took(t.done() - before, elapsed() - start);
        }
    } catch (...) {
        drawComputed();
        throw;
    }
    if (t.finished())
        saveButton_->setEnabled(true);
    else
        slices_.start();
}

void CreationTab::Button2Click()
{
    slices_.stop();
    chart_->Clear();
    saveButton_->setEnabled(false);
}

void CreationTab::Button3Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, SaveDialog2());
        if (path.isEmpty())
            return;
        // Run from code before any Construct, it writes the formula alone.
        std::span<const long double> values;
        if (tabulation_)
            values = tabulation_->plotY;
        WriteSeriesFile(path, formula_->text(), values, userSeparator_);
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
    });
}

void CreationTab::FormResize()
{
    formula_->resize(qMax(width() - kFormulaLeft - kMargin, 1), formula_->height());
    chart_->resize(qMax(width() - kChartLeft, 1), qMax(height() - kChartTop - kMargin, 1));
}

void CreationTab::resizeEvent(QResizeEvent*)
{
    FormResize();
}
