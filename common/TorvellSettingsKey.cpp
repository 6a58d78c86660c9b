#include "TorvellSettingsKey.h"

bool OpenTorvellSubkey(SettingsAccessor& accessor, const QString& sub)
{
    return accessor.OpenKey(QStringLiteral("SoftWare"), false)
           && accessor.OpenKey(QStringLiteral("Torvell System"), false) && accessor.OpenKey(sub, true);
}
