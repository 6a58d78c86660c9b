#include "QtTexts.h"
#include "StoredOptions.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void FollowLanguageInQtTexts(const QString& lan)
{
    static QTranslator russian;
    if (lan == kRussian) {
        // Without the translation installed the texts stay English, as they
        // were: nothing the user chose is lost.
        if (russian.isEmpty())
            (void)russian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&russian);
    } else {
        QCoreApplication::removeTranslator(&russian);
    }
}
