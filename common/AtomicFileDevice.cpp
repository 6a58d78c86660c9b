/*
 * Passes a writer's bytes to the AtomicFile and keeps the first exception, after which further
 * writes are refused.
 */
#include "AtomicFileDevice.h"

AtomicFileDevice::AtomicFileDevice(AtomicFile& file) : file_(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void AtomicFileDevice::rethrowIfFailed() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

qint64 AtomicFileDevice::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size)
{
    if (failure_)
        return -1;
    try {
        file_.write(data, size);
    } catch (...) {
        failure_ = std::current_exception();
        return -1;
    }
    // AtomicFile::write() returns only when all the bytes are taken, so no partial count arises.
    return size;
}
