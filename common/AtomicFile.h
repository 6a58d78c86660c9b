#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written through a temporary file beside the target, which replaces
// the target only at commit(): a failed or abandoned write leaves the
// previous file whole. Fails with "Cannot create file \"%s\". %s" carrying
// the system's reason.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Hands every byte to the disk; a short write (the disk filled up part
    // way) is retried, and that attempt fails with the reason.
    void write(const char* data, qsizetype size);
    // Puts the written file in place of the target.
    void commit();

private:
    [[noreturn]] void fail() const;

    QString path_;
    QSaveFile file_;
};

// Writes the bytes as the whole new content of the file at `path`.
void WriteFileWhole(const QString& path, const QByteArray& bytes);
