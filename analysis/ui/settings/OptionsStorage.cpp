#include "OptionsStorage.h"
#include "Failure.h"
#include "SampleInterval.h"
#include "SettingsStore.h"
#include "StoredOptions.h"
#include <QAbstractButton>

namespace {
// Opens the options subkey of a fresh accessor; false when it is missing.
bool openOptions(SettingsAccessor& accessor)
{
    accessor.OpenKey(kOptionsKey, true);
    return accessor.OpenKey(kOptionsSubkey, false);
}
}

void SetStoredState(QAbstractButton* control, bool checked)
{
    if (control->isChecked() == checked)
        return;
    const bool exclusive = control->autoExclusive();
    control->setAutoExclusive(exclusive && checked);
    control->setChecked(checked);
    control->setAutoExclusive(exclusive);
}

bool LoadStoredOptions(const StoredControls& controls, QString& languageName)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor))
        return false;
    languageName = accessor.ReadString(kLanguageValue);
    for (size_t k = 0; k < controls.size(); ++k)
        SetStoredState(controls[k].control, accessor.ReadBool(QString::fromLatin1(kBooleanOptions[k].name)));
    return true;
}

void SaveStoredOptions(const StoredControls& controls)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor))
        return;
    for (size_t k = 0; k < controls.size(); ++k)
        accessor.WriteBool(QString::fromLatin1(kBooleanOptions[k].name), controls[k].saved());
}

AxesChoice LoadAxesChoice(QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(kAxesValue))
        return AxesChoice::Normalised;
    return AxesFromStoreText(accessor.ReadStringNoting(kAxesValue, notices)).value_or(AxesChoice::Normalised);
}

void SaveAxesChoice(AxesChoice choice)
{
    SettingsAccessor accessor;
    if (openOptions(accessor))
        accessor.WriteString(kAxesValue, AxesStoreText(choice));
}

int LoadFollowLastSeconds(QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(kFollowLastValue))
        return 0;
    try {
        return std::max(0, accessor.ReadInteger(kFollowLastValue));
    } catch (const Failure& failure) {
        notices << failure.message();
        return 0;
    }
}

void SaveFollowLastSeconds(int seconds)
{
    SettingsAccessor accessor;
    if (openOptions(accessor) && (seconds > 0 || accessor.ValueExists(kFollowLastValue)))
        accessor.WriteInteger(kFollowLastValue, seconds);
}

double LoadSampleInterval(QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(kSampleIntervalValue))
        return kDefaultSecondsPerSample;
    return SampleIntervalFromText(accessor.ReadStringNoting(kSampleIntervalValue, notices))
        .value_or(kDefaultSecondsPerSample);
}

void SaveSampleInterval(double secondsPerSample)
{
    SettingsAccessor accessor;
    if (openOptions(accessor))
        accessor.WriteString(kSampleIntervalValue, SampleIntervalText(secondsPerSample));
}

EmptyCells LoadEmptyCells(QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(kEmptyCellsValue))
        return EmptyCells::EndColumn;
    return EmptyCellsFromStoreText(accessor.ReadStringNoting(kEmptyCellsValue, notices))
        .value_or(EmptyCells::EndColumn);
}

void SaveEmptyCells(EmptyCells rule)
{
    SettingsAccessor accessor;
    if (openOptions(accessor))
        accessor.WriteString(kEmptyCellsValue, EmptyCellsStoreText(rule));
}

void StoreLanguage(const QString& language)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor))
        throw Failure(QStringLiteral("The options of TORVELL system are not set up (no \"%1\" in \"%2\"): "
                                     "the language cannot be kept. Run TORVELL_setup.")
                          .arg(kOptionsSubkey, accessor.CurrentKeyFolder()));
    accessor.WriteString(kLanguageValue, language);
}
