#pragma once
#include "DelimitedTextFile.h"
#include "GrowingFile.h"
#include "TextTableFile.h"
#include <QString>

// A table read from a delimited or a text file that a writer goes on
// appending to: the rows of the lines appended since are added below it,
// under the format it was read in. A last line without its break waits
// for it, also the one the table was read with: its row is taken back
// until the line is whole.
class TableFollower {
public:
    enum class Outcome { Unchanged, Grew, CutShort, Replaced, Gone };

    // For a table just read by LoadDelimitedTextFile.
    TableFollower(const QString& path, const DelimitedTextRead& read, TDataTable& table, QChar decimalSeparator);
    // For a table just read by LoadTextFile.
    TableFollower(const QString& path, const TextFileRead& read, TDataTable& table);

    struct Step {
        Outcome outcome = Outcome::Unchanged;
        // Rows of the table before the new ones.
        int rowsBefore = 0;
        // What the reader adjusted in the new rows, as the readers say it.
        QString notice;
    };
    // Reads what the file grew by and adds its rows. Fails with the
    // readers' message naming the file, leaving the rows before the
    // failing line placed.
    Step follow(TDataTable& table);
    // More was written than the last step read.
    bool behind() const noexcept { return file_.behind(); }
    const QString& path() const noexcept { return file_.path(); }

private:
    // The start of the line the table was read up to when the file does not
    // end in a break; -1 when it does.
    qint64 startOfCutLine(qint64 end);
    // Takes back the row of the cut last line the table was read with.
    void takeBackCutRow(TDataTable& table, qint64 lineStart, qint64 end);

    GrowingFile file_;
    bool delimited_;
    DelimitedTextFormat format_;
    QChar decimalSeparator_;
    int lines_ = 0;  // a text file's lines in the table
    // The table was read up to a CR: an LF after it ends no line.
    bool afterCr_ = false;
};
