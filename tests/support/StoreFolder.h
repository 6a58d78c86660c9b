#pragma once
// A settings store of the test's own: the user's configuration folder
// points at an empty temporary folder while the object lives, so every
// window test starts from a store that holds nothing but what it writes.
#include "SettingsStore.h"
#include "StoredOptions.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <utility>
#include <vector>

class StoreFolder {
public:
    StoreFolder() : before_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8()); }
    ~StoreFolder() { qputenv("XDG_CONFIG_HOME", before_); }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    // The installation step: the subkey with the language and every option
    // at its initial state.
    void setUp(const QString& language = kEnglish) const
    {
        SettingsAccessor accessor;
        SetUpOptions(accessor, language);
    }
    // An accessor opened at the options' subkey, which must exist.
    static SettingsAccessor options()
    {
        SettingsAccessor accessor;
        accessor.OpenKey(kOptionsKey, false);
        accessor.OpenKey(kOptionsSubkey, false);
        return accessor;
    }
    QString valuesFile() const { return folder_.filePath(QStringLiteral("SoftWare/Torvell System/values.conf")); }
    // The values file's lines, as a user would edit them.
    void writeValues(const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(valuesFile()).path());
        QFile file(valuesFile());
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    QByteArray values() const
    {
        QFile file(valuesFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QByteArray before_;
    QTemporaryDir folder_;
};
