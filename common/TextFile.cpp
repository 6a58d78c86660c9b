#include "TextFile.h"
#include "Failure.h"
#include "TextFileWriter.h"
#include <QFile>
#include <QStringDecoder>
#include <limits>
#include <utility>

namespace {

Failure cannotOpen(const QString& path, const QString& reason)
{
    return Failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

// The text of the file's bytes: a byte-order mark decides the encoding;
// without one, valid UTF-8 is UTF-8 and anything else Windows-1251.
QString decode(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding) {
        // The decoder drops the mark itself.
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    // Stateless: the bytes are the whole file, so a sequence cut off at its
    // end is an error too, never bytes silently held back.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(bytes);
}

}

void ReadTextFileLines(const QString& path, const std::function<void(QString&&)>& lineRead)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen(path, file.errorString());
    file.close();
    const QString text = decode(bytes);
    bytes = QByteArray();  // only the text is needed from here on

    // Lines end at CR LF, LF or CR; a last line without a break still counts.
    // Tables count their rows and columns in 32 bits.
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    qsizetype count = 0;
    const auto take = [&](qsizetype start, qsizetype end) {
        if (++count > std::numeric_limits<int>::max())
            throw cannotOpen(path, QStringLiteral("It has more lines than a table can hold."));
        lineRead(start == end ? QString() : QString(data + start, end - start));
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        take(start, i);
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        take(start, size);
}

QStringList ReadTextFile(const QString& path)
{
    QStringList lines;
    ReadTextFileLines(path, [&lines](QString&& line) { lines.append(std::move(line)); });
    return lines;
}

void WriteTextFile(const QString& path, const QStringList& lines)
{
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}
