/*
 * Keeps a table in step with a file that a writer goes on appending to. Construction starts from
 * the byte count the first read reported; if the file stops there in mid line, that line's row is
 * taken out and the position moves back to its start, so that the line is read again once whole.
 * Each later step appends the lines held so far and takes only the bytes they used, so an
 * unfinished line stays held for the next step. The line count and the CR flag carry over between
 * steps.
 */
#include "TableFollower.h"
#include "DelimitedRecords.h"
#include "ReadFailure.h"
#include <QFile>
#include <algorithm>

namespace {

// How far back from where reading ended the start of a cut last line is
// looked for: a logger's line is far shorter.
constexpr qint64 kCutLineLookBack = qint64{1} << 20;

// Opens the file anew for this slice; fewer bytes come back when the file ends before `to`.
QByteArray bytesOf(const QString& path, qint64 from, qint64 to)
{
    return ReadFileNamed(path, [&](QFile& file) {
        if (!file.seek(from))
            throw ReadFailure::cannotOpen(file.errorString());
        return file.read(to - from);
    });
}

}

TableFollower::TableFollower(const QString& path, const DelimitedTextRead& read, TDataTable& table,
                             QChar decimalSeparator)
    : file_(path, read.bytesRead), delimited_(true), format_(read.format), decimalSeparator_(decimalSeparator)
{
    takeBackCutRow(table, startOfCutLine(read.bytesRead), read.bytesRead);
}

TableFollower::TableFollower(const QString& path, const TextFileRead& read, TDataTable& table)
    : file_(path, read.bytesRead), delimited_(false), lines_(read.lines)
{
    format_.encoding = read.encoding;
    takeBackCutRow(table, startOfCutLine(read.bytesRead), read.bytesRead);
}

qint64 TableFollower::startOfCutLine(qint64 end)
{
    if (end == 0)
        return -1;
    const qint64 from = std::max<qint64>(0, end - kCutLineLookBack);
    const QByteArray tail = bytesOf(file_.path(), from, end);
    if (tail.isEmpty() || tail.back() == '\n')
        return -1;
    // A lone CR already ends the line, so its row stays. The flag makes `follow` drop an LF that
    // arrives later as the other half of this break.
    if (tail.back() == '\r') {
        afterCr_ = true;
        return -1;
    }
    // Positions here are relative to `from`: for "a\nbc" read from 0 the break is at 1 and the cut
    // line starts at 2. With no break and `from` at 0, -1 + 1 gives the start of the file.
    const qsizetype lastBreak = std::max(tail.lastIndexOf('\n'), tail.lastIndexOf('\r'));
    if (lastBreak < 0 && from > 0)
        return -1;  // a line longer than the look: taken as it stands
    return from + lastBreak + 1;
}

void TableFollower::takeBackCutRow(TDataTable& table, qint64 lineStart, qint64 end)
{
    if (lineStart < 0)
        return;
    file_ = GrowingFile(file_.path(), lineStart);
    if (!delimited_) {
        if (lines_ == 0)
            return;
        // The decrement gives both the last row and the new count: with 5 lines, row 4 is emptied
        // and 4 rows remain.
        table.setCell(0, --lines_, QString());
        table.setRowCount(lines_);
        return;
    }
    // The cut line gave a row when it held a value below the header.
    const QByteArray line = bytesOf(file_.path(), lineStart, end);
    DelimitedRecords records(format_.delimiter);
    const bool whole = records.take(QUtf8StringView(line), {});
    const bool held = whole && std::any_of(records.fields().begin(), records.fields().end(), [](QUtf8StringView field) {
                          return !field.isEmpty();
                      });
    // A cut line of empty fields gave no row, so removing one would lose the complete row above
    // it. Row 0 holds the names and stays.
    if (!held || table.RowCount() <= 1)
        return;
    const int row = table.RowCount() - 1;
    for (int c = 0; c < table.ColCount(); ++c)
        table.setCell(c, row, QString());
    table.setRowCount(row);
}

TableFollower::Step TableFollower::follow(TDataTable& table)
{
    Step step;
    step.rowsBefore = table.RowCount();
    // Only growth goes on; the other outcomes return with the table untouched.
    switch (file_.read()) {
    case GrowingFile::Change::None: return step;
    case GrowingFile::Change::CutShort: step.outcome = Outcome::CutShort; return step;
    case GrowingFile::Change::Replaced: step.outcome = Outcome::Replaced; return step;
    case GrowingFile::Change::Gone: step.outcome = Outcome::Gone; return step;
    case GrowingFile::Change::Grew: break;
    }
    // The flag waits until a byte arrives, then is spent whatever that byte is. Left in place, the
    // LF would be read as an empty line.
    if (afterCr_ && !file_.held().isEmpty()) {
        afterCr_ = false;
        if (file_.held().front() == '\n')
            file_.take(1);
    }
    // A text file's table counts its lines from row 0, an empty one too.
    if (!delimited_ && lines_ == 0)
        step.rowsBefore = 0;
    try {
        if (delimited_) {
            const DelimitedTextAppended appended = AppendDelimitedText(file_.held(), format_, table, decimalSeparator_);
            file_.take(appended.bytesTaken);
            step.notice = appended.notice;
        } else {
            file_.take(AppendTextLines(file_.held(), format_.encoding, table, lines_));
        }
    } catch (const ReadFailure& failure) {
        throw failure.naming(file_.path());
    }
    // What is still held is a line without its break, so this bounds the memory a writer that
    // never ends its line can use.
    if (file_.held().size() > kMaxLineBytes)
        throw ReadFailure::cannotOpen(QStringLiteral("A line is longer than %1 MiB, longer than a line of a "
                                                     "table file may be.")
                                          .arg(kMaxLineBytes >> 20))
            .naming(file_.path());
    step.outcome = table.RowCount() > step.rowsBefore || (!delimited_ && lines_ > step.rowsBefore) ? Outcome::Grew
                                                                                                   : Outcome::Unchanged;
    return step;
}
