#pragma once
#include "Failure.h"
#include <QFile>
#include <QString>
#include <optional>
#include <stdexcept>

// Why a file could not be read, told by a reader that sees only the open
// file or its bytes. The message keeps a place for the file's name, which
// the one function that opened the file fills in (ReadFileNamed): the user
// is told which file, the readers below need not know.
class ReadFailure : public std::runtime_error {
public:
    // How the file's name stands in the message (as given when null).
    using NameShown = QString (*)(const QString& path);

    // pattern: the message, "%1" where the file's name goes.
    explicit ReadFailure(const QString& pattern, NameShown shown = nullptr);
    // The same with "%2" where the reason goes.
    ReadFailure(const QString& pattern, const QString& reason, NameShown shown = nullptr);

    // "Cannot open file \"%s\". %s": the file cannot be read for reason.
    static ReadFailure cannotOpen(const QString& reason, NameShown shown = nullptr);

    // The failure the user sees, naming the file at path.
    Failure naming(const QString& path) const;

private:
    QString pattern_;
    std::optional<QString> reason_;
    NameShown shown_;
};

// Opens the regular file at path for reading (see RequireRegularFile);
// fails with "Cannot open file \"%s\". %s" carrying the system's reason.
void OpenForReading(QFile& file, const QString& path);

// Opens the file at path and hands it to read(QFile&): the ReadFailure it
// fails with becomes the Failure naming the file. The one place a file's
// name enters its reading.
template <typename Read>
decltype(auto) ReadFileNamed(const QString& path, Read&& read)
{
    QFile file;
    OpenForReading(file, path);
    try {
        return read(file);
    } catch (const ReadFailure& failure) {
        throw failure.naming(path);
    }
}
