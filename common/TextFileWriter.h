#pragma once
#include "AtomicFile.h"
#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

// Writes a text file of the system line by line: UTF-8 without a byte-order
// mark, CR LF after every line, through an AtomicFile: a failed or abandoned
// write leaves the previous file whole.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(QStringView line);
    // Writes what is left and puts the file in place of the target.
    void commit();

private:
    void flush();
    const char* chunkEnd() const { return chunk_.constData() + chunk_.size(); }

    AtomicFile file_;
    QStringEncoder utf8_{QStringConverter::Utf8};
    QByteArray chunk_;  // encoded lines not yet handed to the file
    char* out_ = nullptr;
};
