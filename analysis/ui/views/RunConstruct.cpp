/*
 * Runs a construction and, on an exception, takes the failure text first, returns the view to Idle
 * and then shows the error.
 */
#include "RunConstruct.h"
#include "Messages.h"

bool RunConstruct(QWidget* parent, const std::function<void()>& construct,
                  const std::function<void()>& backToIdle)
{
    try {
        construct();
        return true;
    } catch (...) {
        const QString message = CurrentFailureMessage();
        backToIdle();
        ShowMessage(parent, MessageKind::Error, message);
        return false;
    }
}
