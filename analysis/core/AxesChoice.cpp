/*
 * Converts the axes choice to text and back, matching stored text loosely and command-line text
 * exactly.
 */
#include "AxesChoice.h"

namespace {
const QString kNormalised = QStringLiteral("Normalised");
const QString kDataUnits = QStringLiteral("Data units");
}

QString AxesStoreText(AxesChoice choice)
{
    // Any value other than DataUnits is stored as "Normalised".
    return choice == AxesChoice::DataUnits ? kDataUnits : kNormalised;
}

std::optional<AxesChoice> AxesFromStoreText(const QString& text)
{
    // Outer spaces are dropped before comparing, so " data UNITS " still gives DataUnits.
    const QString trimmed = text.trimmed();
    if (trimmed.compare(kNormalised, Qt::CaseInsensitive) == 0)
        return AxesChoice::Normalised;
    if (trimmed.compare(kDataUnits, Qt::CaseInsensitive) == 0)
        return AxesChoice::DataUnits;
    return std::nullopt;
}

std::optional<AxesChoice> AxesFromCommandLine(const QString& text)
{
    if (text == QLatin1String("normalised"))
        return AxesChoice::Normalised;
    if (text == QLatin1String("data"))
        return AxesChoice::DataUnits;
    return std::nullopt;
}
