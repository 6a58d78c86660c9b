#pragma once
#include "CoreShare.h"
#include "DataTable.h"
#include "DelimitedTextFormat.h"
#include "TextFile.h"
#include <QChar>
#include <QString>
#include <optional>

// What the user or the converter's options settle instead of detection.
struct DelimitedTextChoice {
    std::optional<char> delimiter;
    std::optional<char> decimalMark;
    std::optional<int> headerRows;
    TextEncoding encoding = TextEncoding::Detect;
};

struct DelimitedTextRead {
    DelimitedTextFormat format;  // as read: detected, or as chosen
    QString notice;              // what was adjusted, for the user; empty when nothing was
    qint64 bytesRead = 0;        // how far into the file reading went
};

// Reads a delimited text file (.csv, .tsv, or a .txt of columns) into the
// table, streaming: the file is read in pieces of pieceSize bytes and its
// fields go into the table as they come. Leading comment lines ("#") and
// empty lines are left out; what the choice leaves open is told from the
// first lines (DetectDelimitedTextFormat); the encoding follows the rule of
// ReadTextFileLines. Row 0 gets the column names (joined over the header
// rows; "Column N" where none is given), rows 1 downward the records. A
// number cell (by the file's decimal mark) is stored with the user's mark,
// any other cell exactly as written; an empty field is an empty cell. A
// record of fewer fields than the header leaves its last cells empty; one of
// more gives further columns named "Column N"; both are told in the notice,
// as is a file that ends inside a quoted field (the rows before it are
// kept). Empty fields at the end of a record make no column of their own;
// rows of empty fields after the last value are left out. Fails with
// "Cannot open file \"%s\". %s", also for more columns or rows than a table
// can show and for more header rows chosen than the file has. A UTF-8
// file's body is read on the cores (see CoreShare) with the outcome of one
// core: the same cells, notice and first failure, whatever the cores and
// wherever a piece starts.
DelimitedTextRead LoadDelimitedTextFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                                        const DelimitedTextChoice& choice = {}, qsizetype pieceSize = kTextFilePiece,
                                        const CoreShare& cores = ProcessCores());

// The same for only the first `rows` records below the header, for the
// import dialog's preview. Without a chosen encoding the whole file is
// looked through to tell it (the format says what was found); with one,
// reading stops after those rows.
DelimitedTextRead PreviewDelimitedTextFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                                           const DelimitedTextChoice& choice, int rows);

// The records of complete lines a file grew by (`bytes`, in the encoding
// of `format`), placed below the table's last row as LoadDelimitedTextFile
// placed those before them under that format: a record of more fields than
// the table's columns gives further columns, one of fewer leaves its last
// cells empty, both told in the notice (rows counted in the table). A line
// without its break, or a record whose quoted field the bytes leave open,
// waits: `bytesTaken` ends before it. Fails as LoadDelimitedTextFile does
// on a row too wide or too many rows, placing nothing of the bytes after.
struct DelimitedTextAppended {
    qsizetype bytesTaken = 0;
    QString notice;
};
DelimitedTextAppended AppendDelimitedText(QByteArrayView bytes, const DelimitedTextFormat& format, TDataTable& table,
                                          QChar decimalSeparator);

// Writes the table as CSV: "," between fields, "." in numbers (a cell that
// is a number under either mark is written with "." for it), UTF-8 without
// a mark, CR LF after every row; so that the file reads back detected as
// the same table, a field is quoted (doubled quotes inside) where it holds
// ",", ";", a tab, a quote, a line break or spaces at either end, where
// the first field would read as a comment ("#") or a byte-order mark, in a
// table of one column where it holds a space, and in the row below the
// names where that row holds texts and no number (it would read as units).
// Every column inside the counts is written, and every row up to the last
// that holds a cell. Through TextFileWriter: a failed write leaves the
// previous file whole; fails with "Cannot create file \"%s\". %s".
// Blocks of rows are formatted on the cores (see CoreShare) and written in
// order: the same bytes on any number of cores.
void SaveDelimitedTextFile(const TDataTable& table, const QString& path, QChar decimalSeparator,
                           const CoreShare& cores = ProcessCores());

// One field of a CSV row, quoted where it holds ",", ";", a tab, a quote, a
// line break or spaces at either end.
QString CsvField(const QString& text);
