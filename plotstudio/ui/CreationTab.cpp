#include "CreationTab.h"
#include "FieldNumber.h"
#include "FileDialogs.h"
#include "FormulaOfX.h"
#include "Messages.h"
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

QLabel* label(const QString& caption, const char* name, QWidget* parent, QRect where)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    return l;
}

QLineEdit* field(const QString& text, const char* name, QWidget* parent, QRect where)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(where);
    return e;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent, QRect where)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    return b;
}

}

CreationTab::CreationTab(QChar userSeparator, QWidget* parent)
    : QWidget(parent)
    , userSeparator_(userSeparator)
{
    Label1 = label(QStringLiteral("Function"), "Label1", this, {4, kMargin, 50, 20});
    Edit2 = field(QStringLiteral("x^2"), "Edit2", this, {kFormulaLeft, kMargin, 400, 20});
    Edit2->setToolTip(QStringLiteral("A formula of x such as exp(-x/10)*sin(2x); Help explains the language"));
    GroupBox1 = new QGroupBox(QStringLiteral("Graph"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, kFormulaRow, 146, 78);
    Label2 = label(QStringLiteral("Interval"), "Label2", GroupBox1, {4, 18, 50, 20});
    Edit3 = field(QStringLiteral("-10"), "Edit3", GroupBox1, {55, 18, 34, 20});
    Label3 = label(QStringLiteral("to"), "Label3", GroupBox1, {91, 18, 14, 20});
    Edit4 = field(QStringLiteral("10"), "Edit4", GroupBox1, {106, 18, 34, 20});
    Label4 = label(QStringLiteral("Step"), "Label4", GroupBox1, {4, 41, 50, 20});
    Edit5 = field(QStringLiteral("1"), "Edit5", GroupBox1, {55, 41, 85, 20});
    Gauge1 = new QProgressBar(GroupBox1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(3, 63, 140, 13);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);

    const int buttons = kFormulaRow + 82;
    Button1 = button(QStringLiteral("Construct"), "Button1", this, {0, buttons, 73, 25});
    Button2 = button(QStringLiteral("Clear"), "Button2", this, {73, buttons, 73, 25});
    Button3 = button(QStringLiteral("Save as..."), "Button3", this, {0, buttons + 27, 73, 25});
    Button3->setEnabled(false);

    Chart1 = new SeriesChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->move(kChartLeft, kChartTop);

    slices_.setSingleShot(true);
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, [this] { RunCommand(this, [this] { tabulateSlice(); }); });
    connect(Button1, &QPushButton::clicked, this, &CreationTab::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CreationTab::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &CreationTab::Button3Click);
}

void CreationTab::Button1Click()
{
    slices_.stop();
    RunCommand(this, [this] { construct(); });
}

void CreationTab::construct()
{
    Chart1->Clear();
    Button3->setEnabled(false);

    const TabulationInterval interval = ReadInterval(Edit3->text(), Edit4->text(), userSeparator_);
    if (interval.exchanged) {
        const QString start = Edit3->text();
        Edit3->setText(Edit4->text());
        Edit4->setText(start);
    }
    const long double step = FieldNumber(Edit5->text(), userSeparator_);
    if (!StepFits(step, interval)) {
        ShowMessage(this, MessageKind::Information, InvalidStepMessage());
        return;
    }
    ReleaseAside(std::shared_ptr<Tabulation>(std::move(tabulation_)), [](const Tabulation& t) {
        return std::array{std::as_bytes(std::span(t.plotX)), std::as_bytes(std::span(t.plotY))};
    });
    tabulation_ = std::make_unique<Tabulation>(FormulaOfX(Edit2->text(), userSeparator_), interval, step);
    Chart1->Reserve(tabulation_->count());
    Gauge1->setMaximum(static_cast<int>(tabulation_->count() - 1));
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
        Chart1->AppendValues(t.plotX, t.plotY, drawn, t.done());
        drawn = t.done();
        if (t.done() > from)
            Gauge1->setValue(static_cast<int>(t.done() - 1));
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
        Button3->setEnabled(true);
    else
        slices_.start();
}

void CreationTab::Button2Click()
{
    slices_.stop();
    Chart1->Clear();
    Button3->setEnabled(false);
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
        WriteSeriesFile(path, Edit2->text(), values, userSeparator_);
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
    });
}

void CreationTab::FormResize()
{
    Edit2->resize(qMax(width() - kFormulaLeft - kMargin, 1), Edit2->height());
    Chart1->resize(qMax(width() - kChartLeft, 1), qMax(height() - kChartTop - kMargin, 1));
}

void CreationTab::resizeEvent(QResizeEvent*)
{
    FormResize();
}
