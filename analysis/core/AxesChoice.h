#pragma once
#include <QString>
#include <optional>

// How the charts of the analysis program place a series: scaled into -1..1
// (each graph by its own largest value, the program's classic picture), or
// in the data's own units with numbered axes, so that a value, a time and a
// slope can be read off the chart.
enum class AxesChoice { Normalised, DataUnits };

// The texts the settings store and a project keep: "Normalised" and
// "Data units".
QString AxesStoreText(AxesChoice choice);
// The choice a stored text names (case ignored); nullopt for any other text.
std::optional<AxesChoice> AxesFromStoreText(const QString& text);
// The choice of a command line's "--axes normalised|data"; nullopt otherwise.
std::optional<AxesChoice> AxesFromCommandLine(const QString& text);
