#include "BatchConversion.h"
#include "ConverterWindow.h"
#include "Messages.h"
#include "Splash.h"
#include "ToolkitTranslation.h"
#include "UserLocale.h"
#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    // The batch mode needs no display: it runs before any window exists.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (IsBatchInvocation(arguments)) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return RunBatchConversion(arguments, out, err, userDecimalSeparator());
    }

    QApplication application(argc, argv);
    InstallToolkitTranslation();
    // The boxes take the window's title, and a notice shows the
    // information icon.
    SetMessageBoxLook({QString(), true});
    TForm1 window;
    // The window opens the file it was started with (the desktop passes
    // the one double-clicked) once it shows, so a failure's box has it
    // behind.
    const QString file = application.arguments().value(1);
    const auto start = [&] {
        window.show();
        if (!file.isEmpty())
            window.openCommandLineFile(file);
    };
    if (qEnvironmentVariableIntValue("TORVELL_NO_SPLASH") == 1) {
        start();
        return application.exec();
    }
    // The splash stays up for three seconds while the event loop runs, so
    // it keeps painting; then the main window takes its place.
    TForm2 splash;
    splash.show();
    QTimer::singleShot(3000, &window, [&] {
        splash.close();
        start();
    });
    return application.exec();
}
