// The installation step of TORVELL system: gives the user the options
// subkey the program reads at start, with the caption language of the
// user's locale and every option at its initial state. Run it once per
// user before the first start; it leaves existing options alone.
#include "Failure.h"
#include "SettingsStore.h"
#include "StoredOptions.h"
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {
// The locale that decides the language of messages, in the order POSIX
// gives the variables.
QString messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

const char kUsage[] =
    "Usage: TORVELL_setup [--help]\n"
    "\n"
    "Creates the options of TORVELL system for this user, in\n"
    "$XDG_CONFIG_HOME/SoftWare/Torvell System/values.conf (~/.config when the\n"
    "variable is unset): captions in Russian under a Russian locale (LC_ALL,\n"
    "LC_MESSAGES or LANG starting with \"ru\"), in English otherwise, and every\n"
    "option at its initial state. Existing options are left as they are.\n"
    "Exit status 0 on success, 1 with one line on standard error otherwise.\n";
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--help")} || arguments == QStringList{QStringLiteral("-h")}) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An argument it does not know must not create the store unasked.
    if (!arguments.isEmpty()) {
        std::fprintf(stderr, "TORVELL_setup: unknown argument \"%s\" (see --help)\n", qPrintable(arguments.front()));
        return 1;
    }
    try {
        SettingsAccessor accessor;
        const QString language = LanguageOfLocale(messagesLocale());
        const bool created = SetUpOptions(accessor, language);
        const QString folder = QDir::toNativeSeparators(accessor.CurrentKeyFolder());
        if (created)
            std::printf("TORVELL system options created in %s (captions: %s).\n", qPrintable(folder),
                        qPrintable(language));
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "TORVELL_setup: %s\n", qPrintable(failure.message()));
        return 1;
    }
}
