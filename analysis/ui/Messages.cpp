/*
 * Shows message boxes through one replaceable function and turns exceptions into texts for them.
 * RunCommand and RunConstruct catch whatever a command throws, get its text from
 * CurrentFailureMessage and pass it to ShowMessage.
 */
#include "Messages.h"
#include "Failure.h"
#include <QMessageBox>
#include <exception>
#include <new>

namespace {
MessageFunction& messageFunction()
{
    // Created empty on first use, so it can be set at any time, even before main.
    static MessageFunction function;
    return function;
}

void showModalBox(QWidget* parent, MessageKind kind, const QString& text)
{
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("TORVELL system"), text, QMessageBox::Ok, parent);
    box.exec();
}
}

void SetMessageFunction(MessageFunction function)
{
    messageFunction() = std::move(function);
}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    if (messageFunction())
        messageFunction()(parent, kind, text);
    else
        showModalBox(parent, kind, text);
}

QString CurrentFailureMessage()
{
    try {
        // Throws the current exception again to sort it by type; with none being handled, this
        // would end the program. The bad_alloc handler must stand before that of its base
        // std::exception, or it would not be reached.
        throw;
    } catch (const Failure& failure) {
        return failure.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

bool RunCommand(QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (...) {
        ShowMessage(parent, MessageKind::Error, CurrentFailureMessage());
        return false;
    }
}

bool RunConstruct(QWidget* parent, const std::function<void()>& construct,
                  const std::function<void()>& backToIdle)
{
    try {
        construct();
        return true;
    } catch (...) {
        const QString message = CurrentFailureMessage();
        // The view is back at Idle before the box opens, because a modal box runs its own event
        // loop, in which timers and repaints still reach the view.
        backToIdle();
        ShowMessage(parent, MessageKind::Error, message);
        return false;
    }
}
