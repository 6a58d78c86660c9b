#pragma once
#include "TextFile.h"
#include <QByteArray>
#include <QString>
#include <vector>

// How a delimited text file is laid out: what separates its fields, the
// decimal mark of its numbers and how many rows on top name the columns.
struct DelimitedTextFormat {
    // ',', ';', '\t', or ' ' for runs of spaces and tabs.
    char delimiter = ',';
    char decimalMark = '.';
    // 0: no header, the columns are named "Column 1", "Column 2", ...; 1:
    // the first row names them; 2 or more: the rows below the first (units,
    // as loggers write them) are joined to the names: "Voltage, V".
    int headerRows = 1;
    TextEncoding encoding = TextEncoding::Detect;
    // Whether the delimiter gave the same number of fields (more than one)
    // on the lines it was told from: a .txt file is offered as a table
    // only then.
    bool consistent = false;

    bool operator==(const DelimitedTextFormat&) const = default;
};

// Tells the format from the first lines of a file (comment lines starting
// with "#" and empty lines already left out). The delimiter is the first of
// tab, ";" and "," that gives the same number of fields, more than one, on
// nearly all lines, else runs of spaces when they do, else ",". The decimal
// mark is "." with the "," delimiter; otherwise the one that the numbers
// written with a mark use, "," for ";" when none does. The first row is a
// header when it is not all numbers; the row below it is a units row too
// when it holds a text where the rows below it hold numbers.
DelimitedTextFormat DetectDelimitedTextFormat(const std::vector<QByteArray>& lines);

// The texts the dialog and the converter's options use for a delimiter:
// ",", ";", "tab", "space"; and back (nullopt-like: 0 for an unknown text).
QString DelimiterName(char delimiter);
char DelimiterOfName(const QString& name);
