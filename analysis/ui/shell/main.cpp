#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "Splash.h"
#include "TorvellVersion.h"
#include <QElapsedTimer>
#include <cstdio>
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

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

int runWindow(TorvellApplication& app, const QString& file)
{
    std::unique_ptr<TForm2> splash;
    if (qEnvironmentVariable("TORVELL_NO_SPLASH") != QStringLiteral("1")) {
        splash = std::make_unique<TForm2>();
        splash->show();
        splash->repaint();
        app.processEvents();
    }

    TForm1 window;
    window.openCommandLineFile(file);

    if (splash) {
        keepSplashUp(app);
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
    case CommandLine::Mode::Help:
        std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("TORVELL_system %s\n", kTorvellVersion);
        return 0;
    case CommandLine::Mode::Wrong:
        std::fprintf(stderr, "TORVELL_system: %s (see --help)\n", line.problem.toLocal8Bit().constData());
        return 1;
    case CommandLine::Mode::Render: {
        // Nothing is shown: no display is needed. Standard error carries
        // the one line of a failure, not the toolkit's notes.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        TorvellApplication app(argc, argv);
        const QString failure = RenderProject(line.render);
        if (failure.isEmpty())
            return 0;
        std::fprintf(stderr, "TORVELL_system: %s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    case CommandLine::Mode::Window:
        break;
    }
    TorvellApplication app(argc, argv);
    return runWindow(app, line.file);
}
