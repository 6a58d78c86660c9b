// Any bytes as a values file of the settings store: every read gives a
// value or the store's message, never more; a value written then reads
// back as written, and every other value reads as it did before.
#include "Failure.h"
#include "FuzzInput.h"
#include "SettingsStore.h"
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <unistd.h>

namespace {

const QStringList kNames = {"Languages", "HT", "Graph3D", "Axes", "File1", "File8", "ht", "", "=", " HT"};

// What reading a name gives, as a text and as an integer, or the failures.
QString outcome(const SettingsAccessor& accessor, const QString& name)
{
    QString result;
    try {
        result += u's' + accessor.ReadString(name);
    } catch (const Failure& failure) {
        result += u'!' + failure.message();
    }
    try {
        result += u'i' + QString::number(accessor.ReadInteger(name));
    } catch (const Failure& failure) {
        result += u'!' + failure.message();
    }
    QStringList notices;
    result += u'n' + accessor.ReadStringNoting(name, notices) + QString::number(notices.size());
    return result;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString root = QDir(QFileInfo(inputFile(nullptr, 0, "-store")).path())
                                    .filePath(QStringLiteral("torvell-fuzz-store-%1").arg(getpid()));
    const QString key = root + QStringLiteral("/SoftWare/Torvell System");
    QDir().mkpath(key);
    QFile file(key + QStringLiteral("/values.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    SettingsAccessor accessor(root);
    try {
        if (!accessor.OpenKey(QStringLiteral("SoftWare"), false)
            || !accessor.OpenKey(QStringLiteral("Torvell System"), false))
            std::abort();
    } catch (const Failure&) {
        return 0;  // a values file beyond the store's size
    }
    QStringList before;
    for (const QString& name : kNames)
        before << outcome(accessor, name);
    try {
        accessor.WriteString(QStringLiteral("Fuzz"), QStringLiteral("a\\b\nc"));
        accessor.WriteInteger(QStringLiteral("FuzzNumber"), -7);
    } catch (const Failure&) {
        return 0;
    }
    SettingsAccessor again(root);
    again.OpenKey(QStringLiteral("SoftWare"), false);
    again.OpenKey(QStringLiteral("Torvell System"), false);
    if (again.ReadString(QStringLiteral("fuzz")) != QStringLiteral("a\\b\nc")
        || again.ReadInteger(QStringLiteral("FUZZNUMBER")) != -7)
        std::abort();
    for (qsizetype k = 0; k < kNames.size(); ++k) {
        QString now = outcome(again, kNames[k]);
        // The notice names the values file, which is the same file.
        if (now != before[k])
            std::abort();
    }
    return 0;
}
