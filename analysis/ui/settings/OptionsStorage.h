#pragma once
#include "AxesChoice.h"
#include "EmptyCells.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAbstractButton;

// One boolean of the settings store and its control in the options dialog:
// loading gives the control the stored state (running its effect when the
// state changes); saving writes what `saved` says, the control's state, or
// for the "Fat" half of a line type the opposite of its "Thin" button.
struct StoredControl {
    QAbstractButton* control;
    std::function<bool()> saved;
};

// In the order of the store's booleans (kBooleanOptions).
using StoredControls = std::array<StoredControl, 15>;

// Loads the stored options into their controls, in order. Returns false,
// loading nothing, when the store has no "Torvell System" subkey. A
// missing or mistyped boolean fails with "Failed to get data for '%s'" or
// "Invalid data type for '%s'" and ends the load there: the values before
// it stay applied. `languageName` gets the stored "Languages" (empty when
// missing) before any boolean is read.
bool LoadStoredOptions(const StoredControls& controls, QString& languageName);

// Writes every boolean, in order, when the subkey exists; nothing otherwise.
// "Languages" is not written here.
void SaveStoredOptions(const StoredControls& controls);

// Writes "Languages" into the existing subkey; fails when there is none.
void StoreLanguage(const QString& language);

// The stored "Axes" choice; normalised when the store has no subkey, no
// such value (a store set up before it existed) or a value naming no choice.
// A value of the wrong type is normalised too and told in `notices`, so
// that the options after it still load.
AxesChoice LoadAxesChoice(QStringList& notices);
// Writes "Axes" when the subkey exists; nothing otherwise.
void SaveAxesChoice(AxesChoice choice);

// "Show the last ... seconds": 0 when off or not stored.
int LoadFollowLastSeconds(QStringList& notices);
// Written when on, or when stored before: a store that never had it on
// stays as it was.
void SaveFollowLastSeconds(int seconds);
// The stored "Seconds per sample"; 0.5 without the subkey or the value, or
// for a value that names no interval; a value of the wrong type is told in
// `notices` too.
double LoadSampleInterval(QStringList& notices);
// Writes "SecondsPerSample" when the subkey exists; nothing otherwise.
void SaveSampleInterval(double secondsPerSample);
// The stored "Empty cells"; "End the column" without the subkey or the
// value, or for a value that names no rule; a value of the wrong type is
// told in `notices` too.
EmptyCells LoadEmptyCells(QStringList& notices);
// Writes "EmptyCells" when the subkey exists; nothing otherwise.
void SaveEmptyCells(EmptyCells rule);

// Gives a check box or radio button the stored state as a click would,
// clearing a radio button even where its group would keep one checked.
void SetStoredState(QAbstractButton* control, bool checked);
