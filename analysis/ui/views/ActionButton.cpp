/*
 * One slot copies the action's state to the button; clicks go back as triggers.
 */
#include "ActionButton.h"
#include <QAction>

ActionButton::ActionButton(QAction* action, QWidget* parent) : QPushButton(parent), action_(action)
{
    connect(action_, &QAction::changed, this, &ActionButton::follow);
    connect(this, &QPushButton::clicked, action_, &QAction::trigger);
    // No change has been signalled yet, so the present state is copied here.
    follow();
}

void ActionButton::follow()
{
    setText(action_->text());
    setEnabled(action_->isEnabled());
}
