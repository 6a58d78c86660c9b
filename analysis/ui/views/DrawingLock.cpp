/*
 * Works out whether each registered button is enabled from three things: the view's wish, the lock
 * and the button's own condition. A change to a wish or to the lock is stored first and then goes
 * through apply, which reads all three afresh.
 */
#include "DrawingLock.h"
#include <QAbstractButton>
#include <QWidget>

DrawingLock::DrawingLock(QObject* parent) : QObject(parent) {}

void DrawingLock::addConstruct(QAbstractButton* button, std::function<bool()> mayEnable)
{
    // The button's present state becomes its first wish: one disabled before it is registered
    // stays disabled after a release until a view asks for it.
    constructs_.push_back({button, std::move(mayEnable), button->isEnabled()});
}

DrawingLock::Construct* DrawingLock::find(QAbstractButton* button)
{
    for (Construct& construct : constructs_) {
        if (construct.button == button)
            return &construct;
    }
    return nullptr;
}

void DrawingLock::apply(Construct& construct) const
{
    if (!construct.button)
        return;
    const bool allowed = !construct.mayEnable || construct.mayEnable();
    construct.button->setEnabled(!held_ && construct.wanted && allowed);
}

void DrawingLock::setConstructEnabled(QAbstractButton* button, bool enabled)
{
    if (Construct* construct = find(button)) {
        construct->wanted = enabled;
        apply(*construct);
    }
}

void DrawingLock::setAllConstructsEnabled(bool enabled)
{
    for (Construct& construct : constructs_) {
        construct.wanted = enabled;
        apply(construct);
    }
}

void DrawingLock::refresh()
{
    for (Construct& construct : constructs_)
        apply(construct);
}

void DrawingLock::acquire()
{
    held_ = true;
    refresh();
}

void DrawingLock::release()
{
    held_ = false;
    refresh();
}

void DrawingLock::setLanguageGroup(QWidget* group)
{
    languageGroup_ = group;
}

void DrawingLock::setLanguageEnabled(bool enabled)
{
    if (languageGroup_)
        languageGroup_->setEnabled(enabled);
}
