#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sys/types.h>

// A file a writer appends to, as a logger does, read on from where the last
// read ended: the file is never read again from its start. What it grew by
// is held until the caller has taken what it could use (complete lines);
// the rest waits for the bytes that complete it. A file that shrank, was
// replaced by another at the same path (as log rotation does) or went away
// is told, and nothing more is read of it.
class GrowingFile {
public:
    enum class Change { None, Grew, CutShort, Replaced, Gone };

    // The file as it is now, read up to `offset` already.
    GrowingFile(QString path, qint64 offset);

    // Reads what the file grew by (at most kMostRead bytes at a time) into
    // the held bytes. Fails with "Cannot open file \"%s\". %s" when a file
    // that is there cannot be read.
    Change read();
    // More has been written than the last read took.
    bool behind() const noexcept { return behind_; }

    QByteArrayView held() const noexcept { return held_; }
    // The first `bytes` of the held ones were used.
    void take(qsizetype bytes);
    // Where in the file the held bytes start.
    qint64 offset() const noexcept { return offset_; }
    const QString& path() const noexcept { return path_; }

    static constexpr qint64 kMostRead = qint64{16} << 20;

private:
    // The file at the path: false when there is none.
    bool identify(dev_t& device, ino_t& inode, qint64& size) const;

    QString path_;
    qint64 offset_;
    QByteArray held_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool behind_ = false;
};
