#include "BatchMode.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ToolkitTranslation.h"
#include "UserLocale.h"
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

// Without arguments Plot studio is its window; with arguments it works as a
// batch command (--tabulate, --digitize, --help).
int main(int argc, char* argv[])
{
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return RunBatch(app.arguments().mid(1), userDecimalSeparator(), out, err);
    }
    QApplication app(argc, argv);
    InstallToolkitTranslation();
    QApplication::setApplicationName(QStringLiteral("Plot studio"));
    SetMessageBoxLook({QStringLiteral("Plot studio")});
    TForm1 window(userDecimalSeparator());
    window.show();
    return app.exec();
}
