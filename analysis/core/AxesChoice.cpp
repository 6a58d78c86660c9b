/*
 * Converts the axes choice to and from its stored text through one shared table, so both
 * directions agree, and reads the command line's separate words directly.
 */
#include "AxesChoice.h"
#include "StoreTextChoice.h"

namespace {
const StoreTexts<AxesChoice, 2> kTexts = {
    {{AxesChoice::Normalised, QStringLiteral("Normalised")}, {AxesChoice::DataUnits, QStringLiteral("Data units")}}};
}

QString AxesStoreText(AxesChoice choice)
{
    return StoreTextOf(kTexts, choice);
}

std::optional<AxesChoice> AxesFromStoreText(const QString& text)
{
    return ChoiceOfStoreText(kTexts, text);
}

std::optional<AxesChoice> AxesFromCommandLine(const QString& text)
{
    // Compared with case, unlike the stored texts: "Data" gives nullopt.
    if (text == QLatin1String("normalised"))
        return AxesChoice::Normalised;
    if (text == QLatin1String("data"))
        return AxesChoice::DataUnits;
    return std::nullopt;
}
