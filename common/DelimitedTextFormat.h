#pragma once
#include "TextFile.h"
#include <QByteArray>
#include <QString>
#include <functional>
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
    // Whether the delimiter split at least half the lines it was told from
    // into one count of fields, more than one: a .txt file is offered as a
    // table only then.
    bool consistent = false;

    bool operator==(const DelimitedTextFormat&) const = default;
};

// Tells the format from the first lines of a file (comment lines starting
// with "#" and empty lines left out, wherever they stand). The delimiter is
// the one of tab, ";" and "," that splits most records into one count of
// fields, more than one (empty fields at a record's end fit any count, so a
// delimiter ending every line, ragged, cut and short rows do not defeat
// it), the first of them on a tie; runs of spaces where none of them fits
// half the records; else ",". The decimal mark is the one that more of the
// numbers written with a mark use, quoted ones included ("1,234" tells
// neither); where they tell nothing, "," for ";" and "." otherwise. The
// first row is a header when it is not all numbers; the row below it is a
// units row too when it holds no number and only short texts on one line,
// none quoted, one of them where the rows below (one at least) hold
// numbers.
DelimitedTextFormat DetectDelimitedTextFormat(const std::vector<QByteArray>& lines);

// The units-row rule, for any table's first rows: fieldAt(row, column) is
// the text of a field (empty beyond a row's end), row 0 the names, row 1
// the candidate, rows 2 to rows - 1 values; columns the candidate's
// fields. A units row holds no number and only short texts on one line
// without quotes, one of them in a column whose values (one at least) are
// numbers.
bool IsUnitsRow(std::size_t rows, const std::function<QByteArray(std::size_t, std::size_t)>& fieldAt,
                std::size_t columns, char mark);

// The texts the dialog and the converter's options use for a delimiter:
// ",", ";", "tab", "space"; and back (nullopt-like: 0 for an unknown text).
QString DelimiterName(char delimiter);
char DelimiterOfName(const QString& name);
