#include "AnimationControls.h"
#include "ActionButton.h"
#include "AddedCaptions.h"
#include "Messages.h"
#include "PauseCaption.h"
#include "UpDown.h"
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace {
// Longest stretch of catching up within one timeout, so that clicks and
// repaints still get through when ticks cost more than the speed allows.
constexpr qint64 kCatchUpBudgetMs = 40;
constexpr int kInitialSpeed = 50;
constexpr int kInitialDegree = 7;

// The widest the speed label can read: the slowest speed, under the
// English captions or under Russian ones that abbreviate the point to up to
// three letters.
int speedLabelWidth(const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& text : {QStringLiteral("100 ms/p"), QStringLiteral("100 мс/тчк")})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest + 2;
}

// The width a push button needs to show its caption, and each of the
// other texts it may take, whole.
int buttonWidthFor(const QWidget& button, std::initializer_list<QString> texts = {})
{
    const auto& push = static_cast<const QPushButton&>(button);
    const QFontMetrics metrics = push.fontMetrics();
    int widest = metrics.horizontalAdvance(push.text());
    // What the style keeps around a button's text (its frame and margins).
    QStyleOptionButton option;
    option.initFrom(&push);
    option.rect = QRect(0, 0, 100, 25);
    const int padding = 100 - push.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &push).width() + 4;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest + padding;
}

int pauseButtonWidth(const QWidget& button)
{
    return buttonWidthFor(
        button, {QStringLiteral("Stop"), QStringLiteral("Start"), QStringLiteral("Пауза"), QStringLiteral("Возобн.")});
}

// Lays the panel's children out whenever its width changes: the Animate
// switch and the pause and abort controls on top, the speed and progress
// below the panel's Animate-off height, where the smaller panel hides them.
class PanelLayout : public QObject {
public:
    struct Children {
        QCheckBox* animate;
        QWidget* pause;
        QWidget* abort;
        QSlider* trackBar;
        QLabel* speedLabel;
        QProgressBar* progress;
    };

    PanelLayout(QGroupBox* panel, int heightOff, const Children& children)
        : QObject(panel), panel_(panel), heightOff_(heightOff), children_(children)
    {
        panel->installEventFilter(this);
        place();
    }

    static constexpr int kButtonsTop = 42;
    static constexpr int kFreeTop = 72;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new caption on a button asks its panel for a new layout.
        if (watched == panel_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            place();
        return false;
    }

private:
    void place() const
    {
        const int w = panel_->width();
        if (children_.animate)
            children_.animate->setGeometry(8, 18, w - 16, 20);
        // Each button is as wide as its caption needs, the pause button's
        // widest included ("Возобн."); what is left is shared between them.
        const int row = w - 18;
        const int pauseNeeds = pauseButtonWidth(*children_.pause);
        const int abortNeeds = buttonWidthFor(*children_.abort);
        const int pauseWidth = std::clamp(pauseNeeds + (row - pauseNeeds - abortNeeds) / 2, 0, row);
        children_.pause->setGeometry(6, kButtonsTop, pauseWidth, 25);
        children_.abort->setGeometry(12 + pauseWidth, kButtonsTop, row - pauseWidth, 25);
        // The speed label holds its longest text whole; the track bar takes
        // the rest of the row.
        const int labelWidth = speedLabelWidth(children_.speedLabel->fontMetrics());
        children_.trackBar->setGeometry(4, heightOff_, w - labelWidth - 9, 22);
        children_.speedLabel->setGeometry(w - labelWidth - 4, heightOff_ + 3, labelWidth, 16);
        children_.progress->setGeometry(6, heightOff_ + 26, w - 12, 14);
    }

    QGroupBox* panel_;
    int heightOff_;
    Children children_;
};

QString speedText(int position)
{
    return QString::number(position) + QLatin1Char(' ') + AddedCaption("SpeedUnit", "ms/p");
}
}

AnimationControls::AnimationControls(const AnimationControlNames& names, QWidget* panelParent, QWidget* degreeParent)
    : QObject(panelParent),
      panelHeightOff_(names.panelHeightOff),
      panelHeightOn_(names.panelHeightOn),
      speedSetsInterval_(names.speedSetsInterval)
{
    setObjectName(names.controls);
    buildPanel(names);
    buildDegree(names, degreeParent);

    timer_ = new QTimer(this);
    timer_->setObjectName(names.timer);
    if (!names.secondTimer.isEmpty()) {
        secondTimer_ = new QTimer(this);
        secondTimer_->setObjectName(names.secondTimer);
    }
    for (QTimer* timer : {timer_, secondTimer_}) {
        if (!timer)
            continue;
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(kInitialSpeed);
        connect(timer, &QTimer::timeout, this, &AnimationControls::onTimeout);
    }
}

void AnimationControls::buildPanel(const AnimationControlNames& names)
{
    auto* parent = qobject_cast<QWidget*>(QObject::parent());
    panel_ = new QGroupBox(parent);
    panel_->setObjectName(names.panel);

    if (!names.animateCheck.isEmpty()) {
        animate_ = new QCheckBox(names.animateCaption, panel_);
        animate_->setObjectName(names.animateCheck);
        connect(animate_, &QCheckBox::toggled, this, &AnimationControls::onAnimateClicked);
    }

    pauseAction_ = new QAction(QStringLiteral("Stop"), panel_);
    abortAction_ = new QAction(QStringLiteral("Abort"), panel_);
    pauseAction_->setObjectName(names.pauseAction);
    abortAction_->setObjectName(names.abortAction);
    for (QAction* action : {pauseAction_, abortAction_})
        action->setEnabled(false);
    connect(pauseAction_, &QAction::triggered, this, &AnimationControls::onPause);
    connect(abortAction_, &QAction::triggered, this, &AnimationControls::abort);
    pauseButton_ = new ActionButton(pauseAction_, panel_);
    pauseButton_->setObjectName(names.pauseButton);
    abortButton_ = new ActionButton(abortAction_, panel_);
    abortButton_->setObjectName(names.abortButton);

    trackBar_ = new QSlider(Qt::Horizontal, panel_);
    trackBar_->setObjectName(names.trackBar);
    trackBar_->setRange(1, 100);
    trackBar_->setValue(kInitialSpeed);
    speedLabel_ = new QLabel(panel_);
    speedLabel_->setObjectName(names.speedLabel);
    FollowAddedCaptions(speedLabel_, [this] { speedLabel_->setText(speedText(trackBar_->value())); });
    connect(trackBar_, &QSlider::valueChanged, this, &AnimationControls::onSpeedChanged);

    progress_ = new QProgressBar(panel_);
    progress_->setObjectName(names.progressBar);
    progress_->setTextVisible(false);
    progress_->setRange(0, 100);
    progress_->setValue(0);

    new PanelLayout(panel_, panelHeightOff_, {animate_, pauseButton_, abortButton_, trackBar_, speedLabel_, progress_});
    onAnimateClicked();
}

void AnimationControls::buildDegree(const AnimationControlNames& names, QWidget* degreeParent)
{
    upDown_ = new UpDown(degreeParent);
    upDown_->setObjectName(names.upDown);
    upDown_->setRange(1, 10);
    upDown_->setPosition(kInitialDegree);
    degreeLabel_ = new QLabel(QString::number(kInitialDegree), degreeParent);
    degreeLabel_->setObjectName(names.degreeLabel);
    connect(upDown_, &UpDown::positionClicked, this,
            [this](int position) { degreeLabel_->setText(QString::number(position)); });
    setDegreeActive(false);
}

int AnimationControls::panelFreeTop() const noexcept
{
    return PanelLayout::kFreeTop;
}

bool AnimationControls::animated() const
{
    return !animate_ || animate_->isChecked();
}

int AnimationControls::speed() const
{
    return trackBar_->value();
}

QTimer* AnimationControls::activeTimer() const noexcept
{
    return activeTimer_ == 1 && secondTimer_ ? secondTimer_ : timer_;
}

void AnimationControls::start(int progressMaximum, int which)
{
    stopTimers();
    activeTimer_ = which;
    progress_->setRange(0, progressMaximum);
    progress_->setValue(0);
    pauseAction_->setEnabled(true);
    abortAction_->setEnabled(true);
    state_ = DrawingState::Running;
    activeTimer()->setInterval(speed());
    clock_.start();
    nextDueMs_ = speed();
    activeTimer()->start();
}

void AnimationControls::finish()
{
    stopTimers();
    state_ = DrawingState::Idle;
    progress_->setValue(0);
    pauseAction_->setEnabled(false);
    abortAction_->setEnabled(false);
}

void AnimationControls::advanceProgress(int by)
{
    progress_->setValue(progress_->value() + by);
}

void AnimationControls::stopTimers()
{
    timer_->stop();
    if (secondTimer_)
        secondTimer_->stop();
}

void AnimationControls::setDegreeActive(bool active)
{
    upDown_->setEnabled(active);
    QPalette palette = degreeLabel_->palette();
    palette.setColor(QPalette::WindowText, active ? QColor(0, 0, 0) : QColor(128, 128, 128));
    degreeLabel_->setPalette(palette);
}

int AnimationControls::degree() const
{
    return upDown_->position();
}

void AnimationControls::setTickHandler(std::function<void()> handler)
{
    tickHandler_ = std::move(handler);
}

bool AnimationControls::runTick()
{
    try {
        if (tickHandler_)
            tickHandler_();
        return true;
    } catch (...) {
        // A failure inside a tick ends the drawing as an abort does, so the
        // view returns to Idle with its controls and the lock restored.
        const QString message = CurrentFailureMessage();
        abort();
        ShowMessage(panel_->window(), MessageKind::Error, message);
        return false;
    }
}

void AnimationControls::onTimeout()
{
    // Every tick that has fallen due since the drawing started is carried
    // out now, each with all its effects; then one replot for all of them.
    const qint64 began = clock_.elapsed();
    while (state_ == DrawingState::Running && clock_.elapsed() >= nextDueMs_) {
        activeTimer()->setInterval(speed());
        nextDueMs_ += speed();
        if (!runTick() || clock_.elapsed() - began >= kCatchUpBudgetMs)
            break;
    }
    emit ticksDone();
}

void AnimationControls::stepOnce()
{
    if (state_ != DrawingState::Running)
        return;
    nextDueMs_ = clock_.elapsed() + speed();
    runTick();
    emit ticksDone();
}

void AnimationControls::onPause()
{
    if (state_ == DrawingState::Running) {
        stopTimers();
        state_ = DrawingState::Paused;
    } else if (state_ == DrawingState::Paused) {
        state_ = DrawingState::Running;
        activeTimer()->setInterval(speed());
        nextDueMs_ = clock_.elapsed() + speed();
        activeTimer()->start();
    }
    pauseAction_->setText(PauseCaptionAfterToggle(pauseAction_->text()));
}

void AnimationControls::abort()
{
    if (state_ == DrawingState::Idle)
        return;
    finish();
    pauseAction_->setText(PauseCaptionAfterAbort(pauseAction_->text()));
    emit aborted();
}

void AnimationControls::onSpeedChanged(int position)
{
    speedLabel_->setText(speedText(position));
    if (!speedSetsInterval_)
        return;
    timer_->setInterval(position);
    if (secondTimer_)
        secondTimer_->setInterval(position);
}

void AnimationControls::onAnimateClicked()
{
    const bool on = animated();
    panel_->setFixedHeight(on ? panelHeightOn_ : panelHeightOff_);
    trackBar_->setVisible(on);
    speedLabel_->setVisible(on);
    progress_->setVisible(on);
    if (animate_)
        emit animateToggled(on);
}
