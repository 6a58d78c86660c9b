/*
 * Moves the option values between the settings store and the dialog's controls or the caller. Each
 * load or save opens an accessor of its own on the options subkey, so the calls share no open key.
 * Failures are treated in two ways: a boolean that cannot be read lets its failure escape to the
 * caller, while the later single options fall back to a default and add a line to `notices`.
 */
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
    // This result is dropped: callers learn only whether the subkey opened.
    accessor.OpenKey(kOptionsKey, true);
    return accessor.OpenKey(kOptionsSubkey, false);
}

// A choice kept as a text: the fallback when it is not stored or its text
// is not one of the choice's; a text that cannot be read is noted.
template <typename T, typename FromText>
T loadStoredText(const QString& name, FromText fromText, T fallback, QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(name))
        return fallback;
    // `notices` is not passed to fromText, so a readable text that names no choice gives the
    // fallback without a notice from here.
    return fromText(accessor.ReadStringNoting(name, notices)).value_or(fallback);
}

void saveStoredText(const QString& name, const QString& text)
{
    SettingsAccessor accessor;
    if (openOptions(accessor))
        accessor.WriteString(name, text);
}
}

void SetStoredState(QAbstractButton* control, bool checked)
{
    if (control->isChecked() == checked)
        return;
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for the change when `checked` is false. When it is true, exclusivity stays on, so
    // that the siblings are unchecked as usual.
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
    // Control and value name are paired by index alone, so a reordering on one side would load
    // states into the wrong controls.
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
    return loadStoredText(kAxesValue, AxesFromStoreText, AxesChoice::Normalised, notices);
}

void SaveAxesChoice(AxesChoice choice)
{
    saveStoredText(kAxesValue, AxesStoreText(choice));
}

int LoadFollowLastSeconds(QStringList& notices)
{
    SettingsAccessor accessor;
    if (!openOptions(accessor) || !accessor.ValueExists(kFollowLastValue))
        return 0;
    try {
        // A negative stored number counts as off: -5 gives 0.
        return std::max(0, accessor.ReadInteger(kFollowLastValue));
    } catch (const Failure& failure) {
        notices << failure.message();
        return 0;
    }
}

void SaveFollowLastSeconds(int seconds)
{
    SettingsAccessor accessor;
    // Switching off must overwrite an earlier value: with 30 stored and `seconds` 0, skipping the
    // write would bring the 30 back at the next load.
    if (openOptions(accessor) && (seconds > 0 || accessor.ValueExists(kFollowLastValue)))
        accessor.WriteInteger(kFollowLastValue, seconds);
}

double LoadSampleInterval(QStringList& notices)
{
    return loadStoredText(kSampleIntervalValue, SampleIntervalFromText, kDefaultSecondsPerSample, notices);
}

void SaveSampleInterval(double secondsPerSample)
{
    saveStoredText(kSampleIntervalValue, SampleIntervalText(secondsPerSample));
}

EmptyCells LoadEmptyCells(QStringList& notices)
{
    return loadStoredText(kEmptyCellsValue, EmptyCellsFromStoreText, EmptyCells::EndColumn, notices);
}

void SaveEmptyCells(EmptyCells rule)
{
    saveStoredText(kEmptyCellsValue, EmptyCellsStoreText(rule));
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
