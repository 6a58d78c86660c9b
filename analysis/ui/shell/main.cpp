#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "Messages.h"
#include "Splash.h"
#include "TorvellVersion.h"
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {
constexpr int kSplashMs = 3000;

// The splash stays on the screen for its whole time, painted, while the
// main window waits unseen. The wait sleeps on a timer: the start costs no
// processor time while the splash shows.
void keepSplashUp()
{
    QEventLoop wait;
    QTimer::singleShot(kSplashMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

int runWindow(TorvellApplication& app, const CommandLine& line)
{
    std::unique_ptr<TForm2> splash;
    if (line.splash && qEnvironmentVariable("TORVELL_NO_SPLASH") != QStringLiteral("1")) {
        splash = std::make_unique<TForm2>();
        splash->show();
        splash->repaint();
        app.processEvents();
    }

    TForm1 window;
    window.openCommandLineFile(line.file);
    if (line.follow)
        RunCommand(&window, [&] { window.setFollowing(true); });

    if (splash) {
        keepSplashUp();
        splash->hide();
        splash.reset();
    }
    window.showMaximized();
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(argumentsOf(argc, argv));
    switch (line.mode) {
    case CommandLine::Mode::Help: std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout); return 0;
    case CommandLine::Mode::Version: std::printf("TORVELL_system %s\n", kTorvellVersion); return 0;
    case CommandLine::Mode::Wrong:
        std::fprintf(stderr, "TORVELL_system: %s (see --help)\n", line.problem.toLocal8Bit().constData());
        return 1;
    case CommandLine::Mode::Render: {
        // Nothing is shown: no display is needed. Standard error carries
        // the one line of a failure, not the toolkit's notes.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        TorvellApplication app(argc, argv);
        const QString failure = RenderProject(line.render, line.renderAxes);
        if (failure.isEmpty())
            return 0;
        std::fprintf(stderr, "TORVELL_system: %s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    case CommandLine::Mode::Window: break;
    }
    TorvellApplication app(argc, argv);
    return runWindow(app, line);
}
