#include "Application.h"
#include "Messages.h"

TorvellApplication::TorvellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the desktop would append it to every window title,
    // and each window's caption is exactly its own text.
    setApplicationName(QStringLiteral("TORVELL_system"));
    SetMessageBoxLook({QStringLiteral("TORVELL system")});
}

bool TorvellApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowMessage(activeWindow(), MessageKind::Error, CurrentFailureMessage());
        return false;
    }
}
