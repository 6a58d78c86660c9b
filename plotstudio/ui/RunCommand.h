#pragma once
#include <functional>

class QWidget;

// The program's general handler: runs one command and, when a failure ends
// it, shows the failure's message in the error box. The program goes on with
// whatever state the command had reached.
void RunCommand(QWidget* parent, const std::function<void()>& command);
