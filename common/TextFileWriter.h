#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

// Writes a text file of the system line by line: UTF-8 without a byte-order
// mark, CR LF after every line. The text goes to a temporary file beside the
// target that replaces it only at commit(), so a failed or abandoned write
// leaves the previous file whole. Fails with "Cannot create file \"%s\". %s"
// carrying the system's reason.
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
    [[noreturn]] void fail() const;

    QString path_;
    QSaveFile file_;
    QStringEncoder utf8_{QStringConverter::Utf8};
    QByteArray chunk_;  // encoded lines not yet handed to the file
    char* out_ = nullptr;
};
