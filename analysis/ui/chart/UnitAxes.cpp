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
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        return DateTimeTickText(dates_.clockAtZero + tick, span_, step_, dates_.timeOfDay, QLocale());
    }

private:
    DateTimeAxis dates_;
    double span_ = 1;
    double step_ = 1;
};
}

UnitAxes::UnitAxes(Chart& chart)
    : chart_(chart),
      x_{chart.xAxis->tickLabels(), chart.xAxis->ticks(), chart.xAxis->ticker()},
      y_{chart.yAxis->tickLabels(), chart.yAxis->ticks(), chart.yAxis->ticker()},
      middleHorizontal_(chart.middleAxisShown(Qt::Horizontal)),
      middleVertical_(chart.middleAxisShown(Qt::Vertical)),
      minimumMargins_(chart.axisRect()->minimumMargins())
{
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
    const QSharedPointer<QCPAxisTicker> ticker(new UnitTicker(decimalSeparator));
    chart_.xAxis->setTicker(dates ? QSharedPointer<QCPAxisTicker>(new DateTimeTicker(*dates)) : ticker);
    chart_.yAxis->setTicker(ticker);
    for (QCPAxis* axis : {chart_.xAxis, chart_.yAxis}) {
        axis->setTickLabels(true);
        axis->setTicks(true);
        axis->setBasePen(QPen(Qt::black));
    }
    chart_.xAxis->setLabel(ShownPrefix(xTitle));
    chart_.yAxis->setLabel(ShownPrefix(yTitle));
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
    chart_.axisRect()->setMinimumMargins(minimumMargins_);
    chart_.setMiddleAxisShown(Qt::Horizontal, middleHorizontal_);
    chart_.setMiddleAxisShown(Qt::Vertical, middleVertical_);
    chart_.setFixedRanges(x, y);
}
