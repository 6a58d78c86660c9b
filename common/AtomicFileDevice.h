#pragma once
#include "AtomicFile.h"
#include <QIODevice>
#include <exception>

// An AtomicFile as a device for writers that take one (the picture
// encoders), so that what they make goes to the disk as they make it,
// through the one safe writer, instead of into memory first. A failed
// write is reported to the writer as a device's failure and kept, for
// rethrowIfFailed() to throw once the writer has given up: the failure
// never passes through the writer's own code.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(AtomicFile& file);

    bool isSequential() const override { return true; }
    // Throws the failure of a write, if one failed.
    void rethrowIfFailed() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    AtomicFile& file_;
    std::exception_ptr failure_;
};
