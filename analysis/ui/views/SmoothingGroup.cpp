#include "SmoothingGroup.h"
#include "AnimationControls.h"
#include "UpDown.h"
#include <QLabel>
#include <QRadioButton>

namespace {
constexpr int kFirstTop = 20;
constexpr int kRowHeight = 22;
constexpr int kDegreeRowHeight = 30;

int degreeRowTop(int choices)
{
    return kFirstTop + choices * kRowHeight + 2;
}

void showLabelActive(QLabel* label, bool active)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, active ? QColor(0, 0, 0) : QColor(128, 128, 128));
    label->setPalette(palette);
}
}

SmoothingGroup::SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent)
    : QGroupBox(QStringLiteral("Smoothing"), parent)
{
    setObjectName(objectName);
    int top = kFirstTop;
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, this);
        radio->setObjectName(choice.objectName);
        radio->setGeometry(8, top, 100, 20);
        top += kRowHeight;
        buttons_.append({choice.smoothing, radio});
        // A radio button set from code answers as a click does.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showDegreeActive();
        });
    }
    if (!buttons_.isEmpty())
        buttons_.first().second->setChecked(true);
}

int SmoothingGroup::heightFor(int choices)
{
    return degreeRowTop(choices) + kDegreeRowHeight;
}

void SmoothingGroup::attachDegree(AnimationControls* controls, const QString& captionName)
{
    controls_ = controls;
    const int top = degreeRowTop(static_cast<int>(buttons_.size()));
    caption_ = new QLabel(QStringLiteral("LSM degree"), this);
    caption_->setObjectName(captionName);
    caption_->setGeometry(8, top + 4, 72, 16);
    controls->degreeLabel()->setGeometry(80, top + 4, 20, 16);
    controls->degreeLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls->upDown()->setGeometry(104, top, 17, 24);
    showDegreeActive();
}

Smoothing SmoothingGroup::chosen() const
{
    for (const auto& [smoothing, radio] : buttons_) {
        if (radio->isChecked())
            return smoothing;
    }
    return buttons_.first().first;
}

QString SmoothingGroup::suffix() const
{
    switch (chosen()) {
    case Smoothing::Lsm: return QStringLiteral("-L");
    case Smoothing::Spline: return QStringLiteral("-S");
    case Smoothing::No: break;
    }
    return {};
}

void SmoothingGroup::setChoicesEnabled(bool enabled)
{
    for (const auto& entry : buttons_)
        entry.second->setEnabled(enabled);
    if (controls_)
        controls_->upDown()->setEnabled(enabled && chosen() == Smoothing::Lsm);
}

void SmoothingGroup::showDegreeActive()
{
    if (!controls_)
        return;
    const bool active = chosen() == Smoothing::Lsm;
    controls_->setDegreeActive(active);
    showLabelActive(caption_, active);
}
