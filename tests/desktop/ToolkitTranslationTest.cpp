// The converter's and Plot studio's toolkit texts follow the user's
// messages locale: under a Russian one the dialogs' buttons are Russian.
#include "ToolkitTranslation.h"
#include <QLibraryInfo>
#include <QtTest>

class ToolkitTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void aRussianLocaleGivesTheToolkitsRussianTexts()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
            QSKIP("the toolkit's Russian translation (qt6-translations-l10n) is not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        qputenv("LC_ALL", "ru_RU.UTF-8");
        InstallToolkitTranslation();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    }
};

QTEST_MAIN(ToolkitTranslationTest)
#include "ToolkitTranslationTest.moc"
