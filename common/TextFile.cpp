#include "TextFile.h"
#include "ReadFailure.h"
#include "TextFileWriter.h"
#include "Utf8Text.h"
#include <QFile>
#include <QStringDecoder>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The file, read piece by piece from a given place.
class Pieces {
public:
    Pieces(QFile& file, qsizetype pieceSize) : file_(file), piece_(std::max<qsizetype>(pieceSize, 1), 0) {}

    void seek(qint64 at)
    {
        if (!file_.seek(at))
            failed();
    }
    // The next piece, empty at the end of the file.
    QByteArrayView next()
    {
        const qint64 read = file_.read(piece_.data(), piece_.size());
        if (read < 0)
            failed();
        return QByteArrayView(piece_.constData(), read);
    }
    qint64 size() const { return file_.size(); }
    // The first bytes, enough to see a byte-order mark.
    QByteArray head()
    {
        seek(0);
        QByteArray bytes = file_.read(4);
        if (file_.error() != QFileDevice::NoError)
            failed();
        return bytes;
    }

private:
    [[noreturn]] void failed() { throw ReadFailure::cannotOpen(file_.errorString()); }

    QFile& file_;
    QByteArray piece_;
};

// The first CR or LF from `c` on, or `end`.
template <typename Unit>
const Unit* findBreak(const Unit* c, const Unit* end) noexcept
{
    while (c < end && *c != '\n' && *c != '\r')
        ++c;
    return c;
}

#ifdef __SSE2__
// Bytes sixteen at a time: a table file's lines are a few bytes each.
template <>
const char* findBreak(const char* c, const char* end) noexcept
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - c >= 16; c += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (hits != 0)
            return c + __builtin_ctz(static_cast<unsigned>(hits));
    }
    while (c < end && *c != '\n' && *c != '\r')
        ++c;
    return c;
}
#endif

// Splits text handed over in pieces into lines ending at CR LF, LF or CR;
// a line or a CR LF split between two pieces is joined again. Units are
// bytes or UTF-16 units: the breaks are the same in both.
template <typename Unit, typename Line>
class LineSplitter {
public:
    // `line(units, size, lineBreak)` takes each line and its break ("\r\n",
    // "\n", "\r", or "" after a last line without one).
    explicit LineSplitter(Line line) : line_(std::move(line)) {}

    void take(const Unit* data, qsizetype size)
    {
        const Unit* const end = data + size;
        const Unit* c = data;
        if (afterCr_ && c < end) {
            afterCr_ = false;
            const bool crLf = *c == '\n';
            if (crLf)
                ++c;
            hand(nullptr, nullptr, crLf ? "\r\n" : "\r");
        }
        const Unit* start = c;
        for (; (c = findBreak(c, end)) < end; ++c) {
            if (*c == '\r' && c + 1 == end) {
                // Its LF may open the next piece: the line waits for it.
                hold(start, c);
                afterCr_ = true;
                return;
            }
            const bool crLf = *c == '\r' && c[1] == '\n';
            hand(start, c, crLf ? "\r\n" : *c == '\r' ? "\r" : "\n");
            if (crLf)
                ++c;
            start = c + 1;
        }
        hold(start, end);
    }

    // The last line, when the file does not end in a break, or ends in CR.
    void finish()
    {
        if (afterCr_)
            hand(nullptr, nullptr, "\r");
        else if (!held_.empty())
            hand(nullptr, nullptr, "");
    }

private:
    // Keeps the start of a line that goes on in the next piece.
    void hold(const Unit* start, const Unit* end)
    {
        checkLength(held_.size() + static_cast<std::size_t>(end - start));
        held_.insert(held_.end(), start, end);
    }

    // A line beyond the bound fails before more of it is held.
    void checkLength(std::size_t units) const
    {
        if (units * sizeof(Unit) > static_cast<std::size_t>(kMaxLineBytes))
            throw ReadFailure::cannotOpen(QStringLiteral("Line %1 is longer than %2 MiB, longer than a line of a "
                                                         "table file may be.")
                                              .arg(count_ + 1)
                                              .arg(kMaxLineBytes >> 20));
    }

    // Hands over the held start of a line and the rest up to `end`.
    void hand(const Unit* start, const Unit* end, const char* lineBreak)
    {
        // Tables count their rows and columns in 32 bits.
        if (count_ + 1 > std::numeric_limits<int>::max())
            throw ReadFailure::cannotOpen(QStringLiteral("It has more lines than a table can hold."));
        if (held_.empty()) {
            checkLength(static_cast<std::size_t>(end - start));
            ++count_;
            line_(start, end - start, lineBreak);
            return;
        }
        hold(start, end);
        ++count_;
        line_(held_.data(), static_cast<qsizetype>(held_.size()), lineBreak);
        held_.clear();
    }

    Line line_;
    std::vector<Unit> held_;  // the start of a line that goes on in the next piece
    bool afterCr_ = false;
    qint64 count_ = 0;
};

// The UTF-8 form of each Windows-1251 byte, as the system's converter
// gives it.
class Windows1251 {
public:
    Windows1251()
    {
        QStringDecoder decoder("windows-1251");
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString text = decoder.decode(QByteArrayView(&c, 1));
            forms_[byte] = text.toUtf8();
        }
    }

    QUtf8StringView toUtf8(const char* bytes, qsizetype size, QByteArray& out) const
    {
        out.resize(3 * size);
        char* o = out.data();
        for (qsizetype i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x80) {
                *o++ = static_cast<char>(byte);
                continue;
            }
            const QByteArray& form = forms_[byte];
            o = std::copy(form.cbegin(), form.cend(), o);
        }
        return QUtf8StringView(out.constData(), o - out.constData());
    }

private:
    std::array<QByteArray, 256> forms_;
};

using RunRead = std::function<void(QUtf8StringView)>;

// Splits bytes handed over in pieces into runs of whole lines: each piece
// up to its last break is a run; the line it ends in is held and completed
// by the next piece, then handed over as a run of its own. A CR that ends
// a piece may have its LF at the start of the next: its line waits too, so
// that the run holds the break whole.
template <typename Run>
class RunSplitter {
public:
    explicit RunSplitter(Run run) : run_(std::move(run)) {}

    void take(const char* data, qsizetype size)
    {
        const char* const end = data + size;
        const char* c = held_.empty() ? data : completeHeld(data, end);
        const char* last = end;
        while (last > c && last[-1] != '\n' && last[-1] != '\r')
            --last;
        if (last > c && last == end && last[-1] == '\r') {
            // The line of that CR waits; the lines before it are a run.
            const char* lineStart = last - 1;
            while (lineStart > c && lineStart[-1] != '\n' && lineStart[-1] != '\r')
                --lineStart;
            if (lineStart > c)
                run_(c, lineStart - c);
            holdEndingInCr(lineStart, end - 1);
            return;
        }
        if (last > c)
            run_(c, last - c);
        hold(last, end);
    }

    // The last line, when the file does not end in a break or ends in CR.
    void finish()
    {
        if (!held_.empty())
            handHeld();
    }

private:
    // The held line goes on from `c`: handed over once its break is whole.
    // Returns where the rest of the piece starts.
    const char* completeHeld(const char* c, const char* end)
    {
        if (held_.back() == '\r') {
            // The break that ended the last piece, with its LF if it opens this one.
            if (*c == '\n')
                held_.push_back(*c++);
            handHeld();
            return c;
        }
        const char* const lineBreak = findBreak(c, end);
        if (lineBreak == end) {
            hold(c, end);
            return end;
        }
        if (*lineBreak == '\r' && lineBreak + 1 == end) {
            holdEndingInCr(c, lineBreak);
            return end;
        }
        hold(c, lineBreak);
        const char* const past = lineBreak + (*lineBreak == '\r' && lineBreak[1] == '\n' ? 2 : 1);
        held_.insert(held_.end(), lineBreak, past);
        handHeld();
        return past;
    }

    // Keeps the start of a line that goes on in the next piece; one beyond
    // the bound fails before more of it is held.
    void hold(const char* start, const char* end)
    {
        if (held_.size() + static_cast<std::size_t>(end - start) > static_cast<std::size_t>(kMaxLineBytes))
            throw LongLine();
        held_.insert(held_.end(), start, end);
    }

    // Keeps a line up to `cr`, the CR that ends the piece, and the CR.
    void holdEndingInCr(const char* start, const char* cr)
    {
        hold(start, cr);
        held_.push_back('\r');
    }

    void handHeld()
    {
        run_(held_.data(), static_cast<qsizetype>(held_.size()));
        held_.clear();
    }

    Run run_;
    std::vector<char> held_;  // a line that goes on in the next piece, or waits for its LF
};

// A file without a mark, whose bytes are UTF-8 when all of them are valid.
bool readsAsUtf8(Pieces& pieces)
{
    pieces.seek(0);
    Utf8Check check;
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        if (!check.take(piece.data(), piece.size()))
            return false;
    return check.complete();
}

// Hands the runs of bytes over through `convert`, piece by piece.
template <typename Convert>
void splitBytes(Pieces& pieces, Convert convert)
{
    RunSplitter<Convert> runs(convert);
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        runs.take(piece.data(), piece.size());
    runs.finish();
}

// A file with a mark of UTF-16 (or UTF-32): decoded piece by piece, each
// line a run of its own. One that ends part way through a character is cut
// short or damaged: the decoder would drop those last bytes without a word.
void splitDecoded(Pieces& pieces, QStringConverter::Encoding encoding, const RunRead& runRead)
{
    const bool utf32 = encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE;
    if (pieces.size() % (utf32 ? 4 : 2) != 0)
        throw ReadFailure::cannotOpen(
            QStringLiteral("It ends part way through a %1 character: the file is cut short or damaged.")
                .arg(QLatin1String(QStringConverter::nameForEncoding(encoding))));
    QByteArray utf8;
    const auto encode = [&](const char16_t* units, qsizetype size, const char* lineBreak) {
        utf8.resize(MaxUtf8Size(size) + 2);
        char* end = AppendUtf8(utf8.data(), QStringView(units, size));
        while (*lineBreak != 0)
            *end++ = *lineBreak++;
        runRead(QUtf8StringView(utf8.constData(), end - utf8.constData()));
    };
    LineSplitter<char16_t, decltype(encode)> lines(encode);
    QStringDecoder decoder(encoding);  // drops the mark itself
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next()) {
        const QString text = decoder.decode(piece);
        lines.take(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    }
    lines.finish();
}

}

namespace {

// The line from `at` to its break (or `end`) and where the next starts.
inline const char* nextLine(TextLines& lines, const char* at, const char* end, QUtf8StringView& line)
{
    const char* const lineBreak = findBreak(at, end);
    if (lineBreak - at > kMaxLineBytes)
        throw LineTooLong(lines.count() + 1);
    lines.add(1);
    line = QUtf8StringView(at, lineBreak - at);
    if (lineBreak == end)
        return end;
    if (*lineBreak == '\r' && lineBreak + 1 < end && lineBreak[1] == '\n')
        return lineBreak + 2;
    return lineBreak + 1;
}

}

const char* TextLines::next(const char* at, const char* end, QUtf8StringView& line)
{
    return nextLine(*this, at, end, line);
}

void TextLines::split(QUtf8StringView run, const std::function<void(QUtf8StringView)>& lineRead)
{
    const char* const end = run.data() + run.size();
    QUtf8StringView line;
    for (const char* at = run.data(); at < end;) {
        at = nextLine(*this, at, end, line);
        lineRead(line);
    }
}

void TextLines::failTooMany()
{
    throw ReadFailure::cannotOpen(QStringLiteral("It has more lines than a table can hold."));
}

ReadFailure LineTooLong(qint64 line)
{
    return ReadFailure::cannotOpen(
        QStringLiteral("Line %1 is longer than %2 MiB, longer than a line of a table file may be.")
            .arg(line)
            .arg(kMaxLineBytes >> 20));
}

TextEncoding ReadTextRuns(QFile& file, const RunRead& runRead, qsizetype pieceSize, TextEncoding encoding)
{
    Pieces pieces(file, pieceSize);
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(pieces.head());
    QByteArray converted;
    if (marked && *marked != QStringConverter::Utf8) {
        pieces.seek(0);
        splitDecoded(pieces, *marked, runRead);
        return TextEncoding::Utf16Or32;
    }
    const bool utf8Chosen = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8OrFail;
    if (marked || utf8Chosen || (encoding == TextEncoding::Detect && readsAsUtf8(pieces))) {
        // A marked file, or one read as UTF-8 by the caller's choice, may
        // still hold invalid bytes: as the system's decoder does, each such
        // sequence becomes U+FFFD, so that the table holds nothing but
        // valid UTF-8.
        pieces.seek(marked ? 3 : 0);
        splitBytes(pieces, [&](const char* bytes, qsizetype size) {
            const QUtf8StringView run(bytes, size);
            if ((!marked && !utf8Chosen) || IsValidUtf8(run)) {
                runRead(run);
                return;
            }
            if (!marked && encoding == TextEncoding::Utf8OrFail)
                throw NotUtf8();
            converted = QString::fromUtf8(bytes, size).toUtf8();
            runRead(converted);
        });
        return TextEncoding::Utf8;
    }
    static const Windows1251 windows1251;
    pieces.seek(0);
    splitBytes(pieces, [&](const char* bytes, qsizetype size) { runRead(windows1251.toUtf8(bytes, size, converted)); });
    return TextEncoding::Windows1251;
}

qsizetype ReadCompleteLines(
    QByteArrayView bytes, TextEncoding encoding,
    const std::function<void(QUtf8StringView line, QUtf8StringView lineBreak, qsizetype end)>& lineRead)
{
    static const Windows1251 windows1251;
    QByteArray converted;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    qsizetype taken = 0;
    for (const char* c = begin; (c = findBreak(c, end)) < end; ++c) {
        const char* const lineEnd = c;
        if (*c == '\r') {
            if (c + 1 == end)
                break;  // its LF may be on the way
            if (c[1] == '\n')
                ++c;
        }
        const qsizetype size = lineEnd - (begin + taken);
        if (size > kMaxLineBytes)
            throw ReadFailure::cannotOpen(QStringLiteral("A line is longer than %1 MiB, longer than a line of a "
                                                         "table file may be.")
                                              .arg(kMaxLineBytes >> 20));
        const char* const start = begin + taken;
        taken = c + 1 - begin;
        const QUtf8StringView lineBreak(lineEnd, c + 1 - lineEnd);
        if (encoding == TextEncoding::Windows1251) {
            lineRead(windows1251.toUtf8(start, size, converted), lineBreak, taken);
            continue;
        }
        const QUtf8StringView line(start, size);
        if (IsValidUtf8(line)) {
            lineRead(line, lineBreak, taken);
            continue;
        }
        converted = QString::fromUtf8(start, size).toUtf8();
        lineRead(converted, lineBreak, taken);
    }
    return taken;
}

TextEncoding ReadTextLines(QFile& file, const std::function<void(QUtf8StringView)>& lineRead, qsizetype pieceSize,
                           TextEncoding encoding)
{
    TextLines lines;
    try {
        return ReadTextRuns(
            file, [&](QUtf8StringView run) { lines.split(run, lineRead); }, pieceSize, encoding);
    } catch (const LongLine&) {
        throw LineTooLong(lines.count() + 1);
    }
}

TextEncoding ReadTextFileLines(const QString& path, const RunRead& lineRead, qsizetype pieceSize, TextEncoding encoding)
{
    return ReadFileNamed(path, [&](QFile& file) { return ReadTextLines(file, lineRead, pieceSize, encoding); });
}

QStringList ReadTextFile(const QString& path, qsizetype pieceSize)
{
    QStringList lines;
    ReadTextFileLines(
        path, [&lines](QUtf8StringView line) { lines.append(QString::fromUtf8(line.data(), line.size())); }, pieceSize);
    return lines;
}

void WriteTextFile(const QString& path, const QStringList& lines)
{
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}
