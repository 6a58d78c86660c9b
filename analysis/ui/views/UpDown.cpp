/*
 * Both arrow buttons lead into step(), which moves the position by one, clamps it to the range and
 * then emits positionClicked, while setPosition() and setRange() clamp the same way without a
 * signal.
 */
#include "UpDown.h"
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // std::clamp is undefined when the lower bound exceeds the upper, so setRange(5, 2) becomes
    // the single value 5.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

QSize UpDown::sizeHint() const
{
    return {17, 24};
}

void UpDown::step(int delta)
{
    setPosition(position_ + delta);
    // Emitted at an end of the range too, with the position unchanged.
    emit positionClicked(position_);
}
