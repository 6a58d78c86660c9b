#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message box of a program goes through one function, so the general
// error handler and the program's own messages share one place and tests
// can read the texts without a nested event loop.
//
// Plain and Information boxes carry no icon unless the program's look asks
// for the information icon; Error boxes carry the critical icon.
enum class MessageKind { Plain, Information, Error };

using MessageFunction = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;

// How a program's modal boxes look: their title (empty: the title of the
// window the box belongs to) and whether an Information box shows the
// information icon.
struct MessageBoxLook {
    QString title;
    bool informationIcon = false;
};

void SetMessageBoxLook(MessageBoxLook look);

// Replaces the function that shows message boxes and returns the previous
// one; an empty function brings back the modal box.
MessageFunction SetMessageFunction(MessageFunction function);

// How a program words a message in the language it shows: every text
// ShowMessage shows (failures' messages included) goes through it first.
// An empty function shows texts as they are.
using MessageWording = std::function<QString(const QString& text)>;
void SetMessageWording(MessageWording wording);

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text);

// The modal box with one OK button, in the program's look.
void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text);

// The general error handler: runs a command and, when a failure ends it,
// shows the failure's message in the modal error box. The program goes on
// with whatever state the command had reached. beforeMessage, when given,
// runs first after a failure, so that the box finds the window usable (a
// view's Construct returns the view to Idle). Returns false after a failure.
bool RunCommand(QWidget* parent, const std::function<void()>& command, const std::function<void()>& beforeMessage = {});

// The message of the exception being handled, for code that must catch it
// itself (inside a catch block only).
QString CurrentFailureMessage();
