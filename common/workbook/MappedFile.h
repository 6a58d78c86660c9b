#pragma once
#include <QFile>
#include <QString>
#include <cstddef>
#include <span>

// The bytes of a file to read, mapped into memory for as long as it lives.
// Fails with "Cannot open file \"%s\". %s" when the file cannot be opened.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const unsigned char> bytes() const noexcept { return bytes_; }
    const QString& path() const noexcept { return path_; }

private:
    QString path_;
    QFile file_;
    std::span<const unsigned char> bytes_;
};
