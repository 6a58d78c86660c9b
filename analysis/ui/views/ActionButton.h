#pragma once
#include <QPushButton>

class QAction;

// A push button that stands for an action, as the toolbar and menu items
// do: it shows the action's caption and enabled state and runs the action
// when clicked. The caption and state live on the action, so a command that
// changes them changes every place that shows the action at once.
class ActionButton : public QPushButton {
    Q_OBJECT
public:
    ActionButton(QAction* action, QWidget* parent);
    QAction* action() const noexcept { return action_; }

private:
    void follow();
    QAction* action_;
};
