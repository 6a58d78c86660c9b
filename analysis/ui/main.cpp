/*
 * Starts the application, shows the splash unless TORVELL_NO_SPLASH is 1, builds the main window
 * behind it, opens the file named on the command line and, once the splash has gone, maximises the
 * window and runs the event loop.
 */
#include "Application.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include <QElapsedTimer>
#include <memory>

namespace {
constexpr qint64 kSplashMs = 3000;

// The splash stays on the screen for its whole time, painted, while the
// main window waits unseen.
void keepSplashUp(QApplication& app)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kSplashMs)
        app.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
}
}

int main(int argc, char* argv[])
{
    TorvellApplication app(argc, argv);
    std::unique_ptr<TForm2> splash;
    if (qEnvironmentVariable("TORVELL_NO_SPLASH") != QStringLiteral("1")) {
        splash = std::make_unique<TForm2>();
        splash->show();
        splash->repaint();
        app.processEvents();
    }

    TForm1 window;
    const QStringList arguments = app.arguments();
    // Without an argument value(1) gives an empty string and not an out-of-range access.
    window.openCommandLineFile(arguments.value(1));

    if (splash) {
        keepSplashUp(app);
        splash->hide();
        splash.reset();
    }
    window.showMaximized();
    return app.exec();
}
