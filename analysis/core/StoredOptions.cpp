/*
 * Turns a locale name into a caption language and writes the starting options once, with the
 * subkey's existence marking the set-up as done.
 */
#include "StoredOptions.h"
#include "AxesChoice.h"
#include "EmptyCells.h"
#include "SampleInterval.h"
#include "SettingsStore.h"

QString LanguageOfLocale(const QString& localeName)
{
    // The language is what precedes any of these separators: "ru_RU.UTF-8" gives "ru", while "C"
    // stays whole and falls to English.
    const QString language =
        localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.compare(QStringLiteral("ru"), Qt::CaseInsensitive) == 0 ? kRussian : kEnglish;
}

bool SetUpOptions(SettingsAccessor& accessor, const QString& language)
{
    accessor.OpenKey(kOptionsKey, true);
    // Checked before anything is written, so the initial values cannot replace a user's own.
    if (accessor.KeyExists(kOptionsSubkey))
        return false;
    accessor.OpenKey(kOptionsSubkey, true);
    accessor.WriteString(kLanguageValue, language);
    for (const BooleanOption& option : kBooleanOptions)
        accessor.WriteBool(QString::fromLatin1(option.name), option.initial);
    accessor.WriteString(kAxesValue, AxesStoreText(AxesChoice::Normalised));
    accessor.WriteString(kSampleIntervalValue, SampleIntervalText(kDefaultSecondsPerSample));
    accessor.WriteString(kEmptyCellsValue, EmptyCellsStoreText(EmptyCells::EndColumn));
    return true;
}
