/*
 * Lays out a set of exclusive smoothing choices and keeps the controls that belong to a single
 * choice in step with it. The constructor builds the radio buttons and, for the smoothing spline,
 * its strength box; attachDegree() then adds the degree row below them. Switching to a choice runs
 * showDegreeActive(), and setChoicesEnabled() locks or unlocks the whole group under the same
 * conditions. The choice is read back from the buttons through chosen() and not stored a second
 * time.
 */
#include "SmoothingGroup.h"
#include "AddedCaptions.h"
#include "AnimationControls.h"
#include "SmoothingStrengthBox.h"
#include "UpDown.h"
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

namespace {
constexpr int kFirstTop = 20;
constexpr int kRowHeight = 22;
constexpr int kDegreeRowHeight = 30;

// Three choices with a strength row give 20 + 4 * 22 + 2 = 110, without it 88; heightFor() adds 30
// for the degree row, making 140 or 118.
int degreeRowTop(int choices, bool strength)
{
    return kFirstTop + (choices + (strength ? 1 : 0)) * kRowHeight + 2;
}

void showLabelActive(QLabel* label, bool active)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, active ? QColor(0, 0, 0) : QColor(128, 128, 128));
    label->setPalette(palette);
}
}

SmoothingGroup::SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent)
    : SmoothingGroup(objectName, choices, parent, QString())
{
}

SmoothingGroup::SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent,
                               const QString& strengthName)
    : QGroupBox(QStringLiteral("Smoothing"), parent)
{
    setObjectName(objectName);
    int top = kFirstTop;
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, this);
        radio->setObjectName(choice.objectName);
        radio->setGeometry(8, top, 122, 20);
        top += kRowHeight;
        if (choice.smoothing == Smoothing::SmoothingSpline) {
            FollowAddedCaptions(radio,
                                [radio] { radio->setText(AddedCaption("SmoothingSplineChoice", "Smoothing spline")); });
            strength_ = new SmoothingStrengthBox(strengthName, this);
            strength_->setGeometry(26, top, 96, 22);
            // The box fills a row of its own, so a choice listed after the smoothing spline moves
            // down by another 22.
            top += kRowHeight;
        }
        buttons_.append({choice.smoothing, radio});
        // A radio button set from code answers as a click does.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // The button being switched off emits toggled too; answering only the one switched on
            // handles each change once.
            if (on)
                showDegreeActive();
        });
    }
    // Checked after the connections are made, so showDegreeActive() already runs here. With
    // controls_ still null it settles only the strength box, and attachDegree() calls it again for
    // the degree row.
    if (!buttons_.isEmpty())
        buttons_.first().second->setChecked(true);
}

int SmoothingGroup::heightFor(int choices, bool strength)
{
    return degreeRowTop(choices, strength) + kDegreeRowHeight;
}

void SmoothingGroup::attachDegree(AnimationControls* controls, const QString& captionName)
{
    controls_ = controls;
    const int top = degreeRowTop(static_cast<int>(buttons_.size()), strength_ != nullptr);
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
    // Reached only when no button is checked; the group must hold at least one choice.
    return buttons_.first().first;
}

QString SmoothingGroup::suffix() const
{
    switch (chosen()) {
    case Smoothing::Lsm: return QStringLiteral("-L");
    case Smoothing::Spline: return QStringLiteral("-S");
    // titled() words the smoothing spline with its strength, so no suffix is added here.
    case Smoothing::SmoothingSpline:
    case Smoothing::No: break;
    }
    return {};
}

QString SmoothingGroup::titled(const QString& name) const
{
    if (chosen() == Smoothing::SmoothingSpline)
        return SmoothingSplineTitle(name, strength());
    return name + suffix();
}

std::optional<double> SmoothingGroup::strength() const
{
    return strength_ ? strength_->strength() : std::nullopt;
}

void SmoothingGroup::setChoicesEnabled(bool enabled)
{
    for (const auto& entry : buttons_)
        entry.second->setEnabled(enabled);
    // Unlocking must not wake the controls of a choice that is not made: with Spline chosen, both
    // the strength box and the up-down stay disabled.
    if (strength_)
        strength_->setEnabled(enabled && chosen() == Smoothing::SmoothingSpline);
    if (controls_)
        controls_->upDown()->setEnabled(enabled && chosen() == Smoothing::Lsm);
}

void SmoothingGroup::showDegreeActive()
{
    if (strength_)
        strength_->setEnabled(chosen() == Smoothing::SmoothingSpline);
    if (!controls_)
        return;
    const bool active = chosen() == Smoothing::Lsm;
    controls_->setDegreeActive(active);
    showLabelActive(caption_, active);
}
