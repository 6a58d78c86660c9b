#pragma once
#include <QLockFile>
#include <QString>

// Holds a key of the settings store for one read-then-write, so that two
// programs updating the same list (recent files, folders) at the same
// moment take turns instead of one writing over what the other just added.
// A lock left by a program that died is taken over; one held too long is
// given up, and the update then goes ahead unguarded rather than lose the
// user's change.
class SettingsKeyLock {
public:
    // keyFolder: the folder of the key (SettingsAccessor::CurrentKeyFolder).
    explicit SettingsKeyLock(const QString& keyFolder);

private:
    QLockFile lock_;
};
