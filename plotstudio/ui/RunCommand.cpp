/*
 * Turns a Failure or exhausted memory in a command into an error box; other exceptions pass on to
 * the caller.
 */
#include "RunCommand.h"
#include "Failure.h"
#include "Messages.h"
#include <new>

void RunCommand(QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
    } catch (const Failure& failure) {
        ShowMessage(parent, MessageKind::Error, failure.message());
    } catch (const std::bad_alloc&) {
        ShowMessage(parent, MessageKind::Error, QStringLiteral("Out of memory"));
    }
}
