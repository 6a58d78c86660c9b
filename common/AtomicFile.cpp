#include "AtomicFile.h"
#include "Failure.h"

AtomicFile::AtomicFile(const QString& path) : path_(path), file_(path)
{
    // Unbuffered: a piece the disk cannot take must fail in write(). A
    // buffered piece would only reach the disk when commit() closes the file,
    // and a short write there goes unnoticed: the commit would then put a
    // cut-off file in the target's place.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

void AtomicFile::write(const char* data, qsizetype size)
{
    while (size > 0) {
        const qint64 written = file_.write(data, size);
        if (written <= 0)
            fail();
        data += written;
        size -= written;
    }
}

void AtomicFile::commit()
{
    if (!file_.commit())
        fail();
}

void AtomicFile::fail() const
{
    throw Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(path_, file_.errorString()));
}

void WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    file.write(bytes.constData(), bytes.size());
    file.commit();
}
