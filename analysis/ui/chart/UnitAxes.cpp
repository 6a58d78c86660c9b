#include "UnitAxes.h"
#include "Chart.h"
#include "MessageText.h"

namespace {
constexpr double kMargin = 0.03;
// Room for the widest tick numbers beside the vertical axis, so that the
// stacked charts of one view start their time axes at the same place.
constexpr int kLeftMargin = 76;

// Tick numbers as the user writes numbers: six significant digits at most
// (a tick never needs more) and the user's decimal separator.
class UnitTicker : public QCPAxisTicker {
public:
    explicit UnitTicker(QChar decimalSeparator) : separator_(decimalSeparator) { setTickCount(6); }

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        // A tick meant to be 0 may come out as a rounding residue of 1e-17.
        const double shown = std::abs(tick) < 1e-12 * std::abs(range_) ? 0.0 : tick;
        return QString::number(shown, 'g', 6).replace(QLatin1Char('.'), separator_);
    }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override
    {
        range_ = range.size();
        QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
    }

private:
    QChar separator_;
    double range_ = 1;
};

// Ticks of a time axis at round clock times, as dates and times of the
// column's clock in the user's locale.
class DateTimeTicker : public QCPAxisTicker {
public:
    explicit DateTimeTicker(const DateTimeAxis& dates) : dates_(dates)
    {
        setTickCount(5);
        // Round clock times: ticks counted from a midnight of the clock.
        constexpr double kDay = 86'400;
        setTickOrigin(-std::fmod(dates.clockAtZero, kDay));
    }

protected:
    double getTickStep(const QCPRange& range) override
    {
        span_ = range.size();
        step_ = DateTimeTickStep(span_, tickCount());
        return step_;
    }
    int getSubTickCount(double) override { return 0; }

public:
    const DateTimeAxis& dates() const noexcept { return dates_; }

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        return DateTimeTickText(dates_.clockAtZero + tick, span_, step_, dates_.timeOfDay, QLocale());
    }

private:
    DateTimeAxis dates_;
    double span_ = 1;
    double step_ = 1;
};

// Ticks stand at least this many label heights apart on a vertical axis,
// and this many pixels apart on a horizontal one (room for "-12.345", or
// for a date and a time of day).
constexpr double kLabelHeightsApart = 2.2;
constexpr int kPixelsApart = 72;
constexpr int kPixelsApartForDates = 140;
constexpr int kMostTicks = 6;

int ticksFor(int length, double apart)
{
    return std::clamp(static_cast<int>(length / apart), 2, kMostTicks);
}
}

UnitAxes::UnitAxes(Chart& chart)
    : chart_(chart),
      x_{chart.xAxis->tickLabels(), chart.xAxis->ticks(), chart.xAxis->ticker()},
      y_{chart.yAxis->tickLabels(), chart.yAxis->ticks(), chart.yAxis->ticker()},
      middleHorizontal_(chart.middleAxisShown(Qt::Horizontal)),
      middleVertical_(chart.middleAxisShown(Qt::Vertical)),
      minimumMargins_(chart.axisRect()->minimumMargins())
{
    // The ticks are chosen before the layout, from the chart's size; the
    // titles after it, from the axes' lengths.
    QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [this] {
        if (shown_)
            fitTicks();
    });
    QObject::connect(&chart, &QCustomPlot::afterLayout, &chart, [this] {
        if (shown_)
            fitTitles();
    });
}

void UnitAxes::fitTicks()
{
    const QMargins margins = chart_.axisRect()->margins();
    const int height = chart_.height() - margins.top() - margins.bottom();
    const int width = chart_.width() - margins.left() - margins.right();
    const double labelHeight = QFontMetrics(chart_.yAxis->tickLabelFont()).height();
    chart_.yAxis->ticker()->setTickCount(ticksFor(height, kLabelHeightsApart * labelHeight));
    chart_.xAxis->ticker()->setTickCount(ticksFor(width, dateTicks_ ? kPixelsApartForDates : kPixelsApart));
}

void UnitAxes::fitTitles()
{
    const QRect area = chart_.axisRect()->rect();
    // A chart not laid out yet has no length to fit to.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const auto fitted = [](const QCPAxis* axis, const QString& title, int length) {
        const QString shown = QFontMetrics(axis->labelFont()).elidedText(title, Qt::ElideRight, length);
        return shown.isEmpty() && !title.isEmpty() ? QStringLiteral("…") : shown;
    };
    const QString x = fitted(chart_.xAxis, xTitle_, area.width());
    const QString y = fitted(chart_.yAxis, yTitle_, area.height());
    chart_.xAxis->setLabel(x);
    chart_.yAxis->setLabel(y);
    const bool cut = x != xTitle_ || y != yTitle_;
    chart_.setToolTip(cut ? yTitle_ + QStringLiteral("\n") + xTitle_ : QString());
}

std::optional<DateTimeAxis> UnitAxes::DatesOf(const QCustomPlot& chart)
{
    if (const auto* ticker = dynamic_cast<const DateTimeTicker*>(chart.xAxis->ticker().data()))
        return ticker->dates();
    return std::nullopt;
}

QCPRange UnitAxes::padded(QCPRange range)
{
    range.normalize();
    const double span = range.size();
    // A span within rounding of its values (a slope that is constant but
    // for the last digits) is one value: magnified, the rounding would
    // fill the chart.
    if (span <= 1e-9 * std::max(std::abs(range.lower), std::abs(range.upper))) {
        const double half = range.lower == 0 ? 1.0 : std::abs(range.lower) * 0.05;
        return QCPRange(range.lower - half, range.upper + half);
    }
    return QCPRange(range.lower - span * kMargin, range.upper + span * kMargin);
}

void UnitAxes::show(QCPRange x, QCPRange y, const QString& xTitle, const QString& yTitle, QChar decimalSeparator,
                    const std::optional<DateTimeAxis>& dates)
{
    shown_ = true;
    dateTicks_ = dates.has_value();
    chart_.xAxis->setTicker(dates ? QSharedPointer<QCPAxisTicker>(new DateTimeTicker(*dates))
                                  : QSharedPointer<QCPAxisTicker>(new UnitTicker(decimalSeparator)));
    chart_.yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new UnitTicker(decimalSeparator)));
    for (QCPAxis* axis : {chart_.xAxis, chart_.yAxis}) {
        axis->setTickLabels(true);
        axis->setTicks(true);
        axis->setBasePen(QPen(Qt::black));
    }
    xTitle_ = ShownPrefix(xTitle);
    yTitle_ = ShownPrefix(yTitle);
    chart_.xAxis->setLabel(xTitle_);
    chart_.yAxis->setLabel(yTitle_);
    chart_.setMiddleAxisShown(Qt::Horizontal, false);
    chart_.setMiddleAxisShown(Qt::Vertical, false);
    chart_.axisRect()->setMinimumMargins(QMargins(kLeftMargin, 0, 0, 0));
    chart_.setFixedRanges(padded(x), padded(y));
}

void UnitAxes::hide(const QCPRange& x, const QCPRange& y)
{
    shown_ = false;
    for (auto [axis, look] : {std::pair{chart_.xAxis, &x_}, std::pair{chart_.yAxis, &y_}}) {
        axis->setTicker(look->ticker);
        axis->setTickLabels(look->tickLabels);
        axis->setTicks(look->ticks);
        axis->setLabel(QString());
    }
    xTitle_.clear();
    yTitle_.clear();
    chart_.setToolTip(QString());
    chart_.axisRect()->setMinimumMargins(minimumMargins_);
    chart_.setMiddleAxisShown(Qt::Horizontal, middleHorizontal_);
    chart_.setMiddleAxisShown(Qt::Vertical, middleVertical_);
    chart_.setFixedRanges(x, y);
}
