#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message box of the analysis program goes through one function, so
// the general error handler and the program's own messages share one place
// and tests can read the texts without a nested event loop.
enum class MessageKind { Error, Information };

using MessageFunction = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;

// Replaces the function that shows message boxes; an empty function brings
// back the modal box with one OK button.
void SetMessageFunction(MessageFunction function);

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text);

// The general error handler: runs a command and, when a failure ends it,
// shows the failure's message in the modal error box. The program goes on
// with whatever state the command had reached. Returns false after a failure.
bool RunCommand(QWidget* parent, const std::function<void()>& command);

// A Construct command: as RunCommand, but a failure first returns the view
// to Idle (backToIdle restores its controls, the Language group and the
// drawing lock) so that the view stays usable.
bool RunConstruct(QWidget* parent, const std::function<void()>& construct,
                  const std::function<void()>& backToIdle);

// The message of the exception being handled, for code that must catch it
// itself (inside a catch block only).
QString CurrentFailureMessage();
