#pragma once
#include "AtomicFile.h"
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

// Writes a text file of the system line by line: UTF-8 without a byte-order
// mark, CR LF after every line, through an AtomicFile: a failed or abandoned
// write leaves the previous file whole.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(QStringView line);
    // A line already in UTF-8, such as a cell of the table, as it stands.
    void writeLine(QUtf8StringView line);
    // Lines already in UTF-8, each with its CR LF (formatted on other
    // cores, say), as they stand.
    void writeLines(QUtf8StringView lines);
    // Writes what is left and puts the file in place of the target.
    void commit();

private:
    void flush();
    // Room for a line of that many bytes and its break; endLine puts the
    // break after the bytes written there.
    char* room(qsizetype bytes);
    void endLine(char* end);
    const char* chunkEnd() const { return chunk_.constData() + chunk_.size(); }

    AtomicFile file_;
    QByteArray chunk_;  // encoded lines not yet handed to the file
    char* out_ = nullptr;
};
