#pragma once
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

// The readers take paths: each input becomes the content of one file of
// this process, in memory-backed storage where there is some. The files go
// when the fuzzer ends, so short runs leave nothing behind.
inline QString inputFile(const std::uint8_t* data, std::size_t size, const char* extension)
{
    static const QString folder =
        QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm") : QStringLiteral("/tmp");
    static std::vector<QString> written;
    const QString path = QStringLiteral("%1/torvell-fuzz-%2%3").arg(folder).arg(getpid()).arg(QLatin1String(extension));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    if (written.empty())
        std::atexit([] {
            for (const QString& each : written)
                QFile::remove(each);
        });
    if (std::find(written.begin(), written.end(), path) == written.end())
        written.push_back(path);
    return path;
}
