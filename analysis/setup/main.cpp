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
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
