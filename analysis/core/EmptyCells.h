#pragma once
#include <QString>
#include <optional>

// What an empty cell inside a column does to its series: it ends the
// column there (the program's classic rule, and the default), or it is
// left as a break and the column goes on below it, each value at its own
// row's time.
enum class EmptyCells { EndColumn, LeaveBreak };

// The texts the settings store keeps: "End the column" and "Leave a break".
QString EmptyCellsStoreText(EmptyCells rule);
// The rule a stored text names (case and surrounding spaces ignored);
// nullopt for any other text.
std::optional<EmptyCells> EmptyCellsFromStoreText(const QString& text);
