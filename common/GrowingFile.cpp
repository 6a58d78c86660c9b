/*
 * Follows a file at a path while a writer appends to it, telling growth from truncation,
 * replacement and removal. The constructor notes the file's device and inode; read() compares them
 * with what the path leads to now and appends the new bytes to held_, from which take() drops what
 * was used.
 */
#include "GrowingFile.h"
#include "ReadFailure.h"
#include <QFile>
#include <sys/stat.h>

GrowingFile::GrowingFile(QString path, qint64 offset) : path_(std::move(path)), offset_(offset)
{
    qint64 size = 0;
    // With no file at the path both ids stay 0, so one that appears later is told as Replaced.
    identify(device_, inode_, size);
}

bool GrowingFile::identify(dev_t& device, ino_t& inode, qint64& size) const
{
    struct stat status {};
    if (::stat(QFile::encodeName(path_).constData(), &status) != 0)
        return false;
    device = status.st_dev;
    inode = status.st_ino;
    size = status.st_size;
    return true;
}

GrowingFile::Change GrowingFile::read()
{
    behind_ = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    if (!identify(device, inode, size))
        return Change::Gone;
    if (device != device_ || inode != inode_)
        return Change::Replaced;
    // With offset_ 100 and 20 bytes held, reading goes on at 120.
    const qint64 end = offset_ + held_.size();
    if (size < end)
        return Change::CutShort;
    if (size == end)
        return Change::None;
    return ReadFileNamed(path_, [&](QFile& file) {
        // The file opened may be a newer one than the one just looked at.
        struct stat opened {};
        if (::fstat(file.handle(), &opened) != 0 || opened.st_dev != device_ || opened.st_ino != inode_)
            return Change::Replaced;
        if (!file.seek(end))
            throw ReadFailure::cannotOpen(file.errorString());
        const qint64 wanted = std::min<qint64>(opened.st_size - end, kMostRead);
        if (wanted < 0)
            return Change::CutShort;
        const qsizetype before = held_.size();
        held_.resize(before + wanted);
        const qint64 got = file.read(held_.data() + before, wanted);
        if (got < 0)
            throw ReadFailure::cannotOpen(file.errorString());
        held_.resize(before + got);
        behind_ = got == kMostRead;
        return got > 0 ? Change::Grew : Change::None;
    });
}

void GrowingFile::take(qsizetype bytes)
{
    held_.remove(0, bytes);
    // Moves in step with the removal, so offset_ plus the held size still marks where the next
    // read begins.
    offset_ += bytes;
}
