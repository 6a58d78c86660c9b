/*
 * Names the application and wraps the delivery of events, so that an exception leaving a handler
 * ends in an error box instead of passing through Qt's event loop.
 */
#include "Application.h"
#include "Messages.h"

TorvellApplication::TorvellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TORVELL_system"));
    setApplicationDisplayName(QStringLiteral("TORVELL system"));
}

bool TorvellApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowMessage(activeWindow(), MessageKind::Error, CurrentFailureMessage());
        // The event counts as not handled.
        return false;
    }
}
