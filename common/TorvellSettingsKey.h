#pragma once
#include "SettingsStore.h"

// Opens the key "SoftWare" / "Torvell System" / sub of the settings store,
// creating sub when missing. "Torvell System" itself is created only by the
// installation step: without it nothing is opened and false is returned,
// so what would be kept there lasts for the run only.
bool OpenTorvellSubkey(SettingsAccessor& accessor, const QString& sub);
