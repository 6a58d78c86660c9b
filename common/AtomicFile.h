#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

// The one way the programs write a file: through a temporary file beside the
// target, which replaces the target only at commit(), so a failed or
// abandoned write leaves the previous file whole. A chain of links is
// followed to the file it ends at, which is replaced and keeps its
// permissions while the links stay links. Where the file system allows, the
// temporary file has no name until commit(), so a program killed part way
// leaves nothing behind. A target that is a folder, a device or a pipe is
// refused: replacing it by a file would lose what it stands for. Fails with
// "Cannot create file \"%s\". %s" carrying the system's reason.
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
    [[noreturn]] void fail(const QString& reason) const;

    QString path_;
    QSaveFile file_;
};

// Writes the bytes as the whole new content of the file at `path`.
void WriteFileWhole(const QString& path, const QByteArray& bytes);
