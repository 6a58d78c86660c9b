#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message box of Plot studio goes through here: the information boxes
// ("Ready", "Неверный шаг", the colour hint) and the error box in which the
// general handler shows a failure. Tests put in their own function to read
// the texts without a nested event loop.
enum class MessageKind { Information, Error };

using MessageFunction = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text);

// Replaces the function that shows the boxes; returns the previous one.
MessageFunction SetMessageFunction(MessageFunction function);

// The modal box with one OK button, titled with the program's name; an
// information box has no icon.
void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text);
