#pragma once
#include "ReadFailure.h"
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <functional>
#include <limits>

class QFile;

// How many bytes of a text file are read at a time: the readers hold one
// piece and the line it ends in, never the whole file.
constexpr qsizetype kTextFilePiece = 1 << 20;
// The longest line the readers take. A table's widest row (16,384 fields
// of a few kilobytes each) fits many times over; a longer line is no table
// of measured values, and holding it would take memory without bound.
constexpr qsizetype kMaxLineBytes = qsizetype{64} << 20;

// Reads the lines of a text file of the system and hands them over one by
// one, in order, in UTF-8; each is valid until the next. A UTF-8 or UTF-16
// byte-order mark is honoured; otherwise a file that is valid UTF-8 to its
// last byte is read as UTF-8, any other as Windows-1251. Lines end at CR LF,
// LF or CR; a last line without a break still counts; any bytes give lines
// (binary ones too). The file is read in pieces of `pieceSize` bytes (a
// file without a mark twice: once to tell its encoding). Fails with
// "Cannot open file \"%s\". %s" carrying the system's reason, for a
// file of more lines than a 32-bit count holds, or at the first line longer
// than kMaxLineBytes (before holding more of it); the ReadFailure a line's
// reader fails with names the file too (see ReadFileNamed).
// Returns the encoding the file was read in. `encoding`, when not Detect,
// reads a file without a mark in that encoding instead of telling it.
// Utf8OrFail tells it in the same pass as the lines go out: a file without a
// mark is read as UTF-8 until a line is not, which fails with NotUtf8 (the
// caller then reads it again as Windows-1251, as Detect would have): one
// read of the file instead of two where files are UTF-8, as most are.
enum class TextEncoding { Detect, Utf8, Utf16Or32, Windows1251, Utf8OrFail };
struct NotUtf8 {};
TextEncoding ReadTextFileLines(const QString& path, const std::function<void(QUtf8StringView)>& lineRead,
                               qsizetype pieceSize = kTextFilePiece, TextEncoding encoding = TextEncoding::Detect);

// The same for a file already open, read from its start; fails with a
// ReadFailure for the one that opened it to name the file.
TextEncoding ReadTextLines(QFile& file, const std::function<void(QUtf8StringView)>& lineRead,
                           qsizetype pieceSize = kTextFilePiece, TextEncoding encoding = TextEncoding::Detect);

// The complete lines at the start of `bytes`, bytes a file grew by since
// its last complete line, in UTF-8 or Windows-1251 as the file was read:
// each handed over in UTF-8 with its break (CR LF, LF or CR) and the offset
// just past it. A line
// without its break waits for it, and so does one ending in CR, whose LF
// may still come: the CR LF of a file is one break, never a line between.
// A line longer than kMaxLineBytes fails as the readers fail. Returns the
// offset past the last line handed over.
qsizetype ReadCompleteLines(
    QByteArrayView bytes, TextEncoding encoding,
    const std::function<void(QUtf8StringView line, QUtf8StringView lineBreak, qsizetype end)>& lineRead);

// The same text handed over in runs of whole lines instead of line by line,
// for a reader that splits its lines itself (on several cores, say): each
// run is valid UTF-8 holding one or more whole lines, each with its break
// (CR LF, LF or CR), the file's last line maybe without; a CR LF is never
// split between two runs. Runs of a UTF-8 file are its bytes as they stand,
// up to about `pieceSize` at a time; a line that goes on over pieces, or one
// converted from another encoding, is a run of its own. The lines of the
// runs are those ReadTextLines hands over, split by TextLines. A line that
// goes on over pieces beyond kMaxLineBytes fails with LongLine, which the
// caller, who counts the lines, turns into the failure naming the line
// (LineTooLong); the caller also bounds the count of lines.
struct LongLine {};
TextEncoding ReadTextRuns(QFile& file, const std::function<void(QUtf8StringView)>& runRead,
                          qsizetype pieceSize = kTextFilePiece, TextEncoding encoding = TextEncoding::Detect);

// Splits runs into lines as ReadTextLines does, counting them: fails at a
// line longer than kMaxLineBytes or beyond a 32-bit count of lines.
class TextLines {
public:
    // The line that starts at `at`, before `end` (the end of a run): its
    // text without the break goes to `line`; returns where the next starts.
    const char* next(const char* at, const char* end, QUtf8StringView& line);
    // The break of a line `next` gave, up to `nextLine`, where it said the
    // next starts: CR LF, LF or CR as the run holds it, none after a last
    // line without one.
    static QUtf8StringView breakAfter(QUtf8StringView line, const char* nextLine) noexcept
    {
        const char* const lineEnd = line.data() + line.size();
        return QUtf8StringView(lineEnd, nextLine - lineEnd);
    }
    // Every line of the run (the loop of ReadTextLines, kept with the
    // splitting).
    void split(QUtf8StringView run, const std::function<void(QUtf8StringView)>& lineRead);
    template <typename LineRead>
    void split(QUtf8StringView run, LineRead&& lineRead)
    {
        const char* const end = run.data() + run.size();
        QUtf8StringView line;
        for (const char* at = run.data(); at < end;) {
            at = next(at, end, line);
            lineRead(line);
        }
    }
    // Lines split so far.
    qint64 count() const noexcept { return count_; }
    // Lines split elsewhere (a piece's, on another core) counted here too.
    void add(qint64 lines)
    {
        // Tables count their rows and columns in 32 bits.
        if (count_ + lines > std::numeric_limits<int>::max()) [[unlikely]]
            failTooMany();
        count_ += lines;
    }

private:
    [[noreturn]] static void failTooMany();
    qint64 count_ = 0;
};

// "Cannot open file \"%s\". Line N is longer than ...": the failure of a
// line beyond kMaxLineBytes, for the reader that opened the file to name it.
ReadFailure LineTooLong(qint64 line);

// All the lines at once, for callers that want them as a list.
QStringList ReadTextFile(const QString& path, qsizetype pieceSize = kTextFilePiece);

// Writes the lines, each followed by CR LF, in UTF-8 without a byte-order
// mark, through TextFileWriter: a failed write leaves the previous file
// whole. Fails with "Cannot create file \"%s\". %s".
void WriteTextFile(const QString& path, const QStringList& lines);
