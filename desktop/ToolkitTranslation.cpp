#include "ToolkitTranslation.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The locale that decides the language of messages, in the order POSIX
// gives the variables ("ru_RU.UTF-8").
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

void InstallToolkitTranslation()
{
    static QTranslator translation;
    const QLocale locale(messagesLocale().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    // English needs none; a language without an installed translation
    // keeps the English texts.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    if (translation.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translation);
}
