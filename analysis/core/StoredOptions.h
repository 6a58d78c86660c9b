#pragma once
#include <QString>
#include <array>

class SettingsAccessor;

// Where the analysis program keeps its options in the settings store, and
// which values it keeps: the key "SoftWare", its subkey "Torvell System",
// the caption language "Languages" ("Eng" or "Rus") and the booleans of the
// options dialog.
inline const QString kOptionsKey = QStringLiteral("SoftWare");
inline const QString kOptionsSubkey = QStringLiteral("Torvell System");
inline const QString kLanguageValue = QStringLiteral("Languages");
inline const QString kEnglish = QStringLiteral("Eng");
inline const QString kRussian = QStringLiteral("Rus");
// The "Axes" choice, kept as a text value of its own ("Normalised" or
// "Data units", see AxesChoice). A store set up before it existed has none:
// the charts are then normalised.
inline const QString kAxesValue = QStringLiteral("Axes");
// "Show the last ... seconds" while following a file, an integer: 0 when
// off. A store without it has it off.
inline const QString kFollowLastValue = QStringLiteral("FollowLastSeconds");
// "Seconds per sample", a text value of its own (SampleIntervalText); 0.5
// without one.
inline const QString kSampleIntervalValue = QStringLiteral("SecondsPerSample");
// "Empty cells", a text value of its own (EmptyCellsStoreText); "End the
// column" without one.
inline const QString kEmptyCellsValue = QStringLiteral("EmptyCells");

struct BooleanOption {
    const char* name;
    // The state of the option's control when the dialog is created.
    bool initial;
};

// In the order the options are loaded at start and saved at close. Each
// line type is a pair, "Thin" before "Fat".
inline constexpr std::array<BooleanOption, 15> kBooleanOptions = {{
    {"HT", false},
    {"GraphLegend", true},
    {"Graph3D", false},
    {"PPLegend", false},
    {"PPPLegend", false},
    {"5GRGraphsProperties", true},
    {"5GRTimeShow", true},
    {"GraphLineTypeThin", true},
    {"GraphLineTypeFat", false},
    {"PPLineTypeThin", true},
    {"PPLineTypeFat", false},
    {"PPPLineTypeThin", true},
    {"PPPLineTypeFat", false},
    {"5GraphsLineTypeThin", true},
    {"5GraphsLineTypeFat", false},
}};

// The caption language of a locale name as the environment gives it
// ("ru_RU.UTF-8", "ru", "en_GB.UTF-8", "C"): "Rus" for Russian, "Eng"
// for any other.
QString LanguageOfLocale(const QString& localeName);

// The installation step: creates the subkey with "Languages" set to the
// language, every boolean at its initial state, "Axes" normalised,
// "SecondsPerSample" 0.5 and "EmptyCells" ending the column, so that the first start
// loads without a read error. An existing subkey is left as it is. Returns
// whether the subkey was created.
bool SetUpOptions(SettingsAccessor& accessor, const QString& language);
