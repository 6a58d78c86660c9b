/*
 * Locks values.lock in the key's folder, waiting two seconds; locks go stale after ten.
 */
#include "SettingsKeyLock.h"
#include <QDir>

namespace {
constexpr int kLongestWaitMs = 2000;
}

SettingsKeyLock::SettingsKeyLock(const QString& keyFolder)
    : lock_(QDir(keyFolder).filePath(QStringLiteral("values.lock")))
{
    lock_.setStaleLockTime(kLongestWaitMs * 5);
    lock_.tryLock(kLongestWaitMs);
}
