#include "DelimitedTextFile.h"
#include "CoreShare.h"
#include "DelimitedRecords.h"
#include "MessageText.h"
#include "NamedRows.h"
#include "NumberText.h"
#include "ReadFailure.h"
#include "TextFileWriter.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace {

// The lines the format is told from: enough for a header, a units row and
// the rows that show which columns hold numbers.
constexpr std::size_t kSampleLines = 100;
constexpr qsizetype kSampleBytes = qsizetype{256} * 1024;

// The fields of a record up to its last one that holds anything.
int heldFields(const std::vector<QUtf8StringView>& fields)
{
    std::size_t held = fields.size();
    while (held > 0 && fields[held - 1].isEmpty())
        --held;
    return static_cast<int>(held);
}

ReadFailure cannotOpen(const QString& reason)
{
    return ReadFailure::cannotOpen(reason, MessageQuote);
}

// The break of a line kept beyond its run: the same bytes, held for good.
QUtf8StringView keptBreak(QUtf8StringView lineBreak) noexcept
{
    if (lineBreak.isEmpty())
        return {};
    if (lineBreak.size() == 2)
        return "\r\n";
    return lineBreak.front() == '\r' ? "\r" : "\n";
}

// Reading stops here once the preview has its rows.
struct PreviewComplete {};

class TableReader {
public:
    // fileBytes: the size of the file, which the columns reserve room for
    // (-1 for lines that go on below a table).
    TableReader(qint64 fileBytes, TDataTable& table, QChar decimalSeparator, const DelimitedTextChoice& choice,
                int previewRows, const CoreShare& cores)
        : fileBytes_(fileBytes),
          table_(table),
          userMark_(decimalSeparator.toLatin1()),
          choice_(choice),
          previewRows_(previewRows),
          cores_(cores)
    {
    }

    // Goes on below the rows of a table read before under `format`: its
    // header is behind, its columns are the header's.
    TableReader(const DelimitedTextFormat& format, TDataTable& table, QChar decimalSeparator)
        : fileBytes_(-1), table_(table), userMark_(decimalSeparator.toLatin1()), previewRows_(-1), format_(format)
    {
        records_.emplace(format_.delimiter);
        convertMarks_ = format_.decimalMark != userMark_;
        headerSeen_ = format_.headerRows;
        columns_ = table.ColCount();
        names_.reserve(static_cast<std::size_t>(columns_));
        for (int c = 0; c < columns_; ++c)
            names_.push_back(table.Cells(c, 0));
        rows_ = table.RowCount() - 1;
        lastHeld_ = rows_;
    }

    // Whether the lines so far end with a complete record.
    bool atRecordEnd() const noexcept { return !records_->open(); }

    // The reader of a piece of the body, on a core of its own: the format
    // and the header as the file's reader knows them, its own table, rows
    // and lines counted from the piece's start.
    TableReader(const TableReader& file, TDataTable& piece)
        : table_(piece),
          userMark_(file.userMark_),
          choice_(file.choice_),
          previewRows_(file.previewRows_),
          format_(file.format_),
          records_(std::in_place, file.format_.delimiter),
          convertMarks_(file.convertMarks_),
          names_(file.names_),
          headerSeen_(file.headerSeen_)
    {
    }

    // A run of whole lines: line by line until the format and the header
    // are known, then, where the rest is large enough, in pieces on cores.
    void run(QUtf8StringView run)
    {
        const char* at = run.data();
        const char* const end = at + run.size();
        QUtf8StringView text;
        while (at < end) {
            const int pieces = piecesFor(end - at);
            if (pieces > 1) {
                placeInPieces(PieceStarts(at, end, pieces), end);
                return;
            }
            const char* const next = lines_.next(at, end, text);
            line(text, TextLines::breakAfter(text, next));
            at = next;
        }
    }

    qint64 linesRead() const noexcept { return lines_.count(); }

    // A line and its break: a quoted field that goes on holds the break.
    void line(QUtf8StringView line, QUtf8StringView lineBreak)
    {
        ++lineNumber_;
        if (!records_) {
            sample(line, lineBreak);
            return;
        }
        place(line, lineBreak);
    }

    DelimitedTextRead finish(TextEncoding encoding)
    {
        if (!records_) {
            // A file shorter than the sample is placed only now.
            try {
                detect();
            } catch (const PreviewComplete&) {
            }
        }
        // Lines that go on below a table leave an open quoted field to the
        // bytes still to come.
        if (records_->open() && fileBytes_ >= 0)
            cutAt_ = recordLine_;
        if (previewRows_ < 0 && headerSeen_ < format_.headerRows)
            throw cannotOpen(QStringLiteral("It has %1 row(s), fewer than the %2 header row(s) asked for.")
                                 .arg(headerSeen_)
                                 .arg(format_.headerRows));
        format_.encoding = encoding;
        nameColumns();
        // Rows of empty fields after the last value (as spreadsheets write
        // them below a table) are no rows of it.
        table_.setRowCount(lastHeld_ + 1);
        table_.setColCount(std::max(columns_, 1));
        return {format_, notice()};
    }

private:
    // Leading comment and empty lines go; the next lines are kept until the
    // format can be told from them.
    void sample(QUtf8StringView line, QUtf8StringView lineBreak)
    {
        const bool leading = sample_.empty();
        if (leading && (line.isEmpty() || line.front() == '#'))
            return;
        sample_.emplace_back(line.data(), line.size());
        sampleBreaks_.push_back(keptBreak(lineBreak));
        sampleBytes_ += line.size();
        if (sample_.size() >= kSampleLines || sampleBytes_ >= kSampleBytes)
            detect();
    }

    void detect()
    {
        format_ = DetectDelimitedTextFormat(sample_);
        if (choice_.delimiter)
            format_.delimiter = *choice_.delimiter;
        if (choice_.decimalMark)
            format_.decimalMark = *choice_.decimalMark;
        if (choice_.headerRows)
            format_.headerRows = std::max(0, *choice_.headerRows);
        records_.emplace(format_.delimiter);
        convertMarks_ = format_.decimalMark != userMark_;
        if (previewRows_ < 0)
            reserveColumns();
        // The sampled lines are placed as every later line is.
        const qint64 afterSample = lineNumber_;
        lineNumber_ -= static_cast<qint64>(sample_.size());
        for (std::size_t k = 0; k < sample_.size(); ++k) {
            ++lineNumber_;
            place(QUtf8StringView(sample_[k]), sampleBreaks_[k]);
        }
        sample_.clear();
        sampleBreaks_.clear();
        lineNumber_ = afterSample;
    }

    // Room for the whole file in each column, told from the sampled lines
    // and the file's size, so that the columns grow without moving: memory
    // stays near the texts' own size. An estimate too large costs only
    // address space, one too small only moves.
    void reserveColumns()
    {
        DelimitedRecords split(format_.delimiter);
        std::vector<qint64> bytes;
        qint64 records = 0;
        for (std::size_t k = 0; k < sample_.size(); ++k) {
            const QByteArray& line = sample_[k];
            if (line.isEmpty() || !split.take(QUtf8StringView(line), sampleBreaks_[k]))
                continue;
            ++records;
            const std::vector<QUtf8StringView>& fields = split.fields();
            if (bytes.size() < fields.size())
                bytes.resize(std::min<std::size_t>(fields.size(), TDataTable::kMaxShownColumns));
            for (std::size_t c = 0; c < bytes.size() && c < fields.size(); ++c)
                bytes[c] += fields[c].size();
        }
        if (records == 0 || sampleBytes_ == 0 || fileBytes_ <= 0)
            return;
        const double lineBytes = double(sampleBytes_ + qint64(sample_.size())) / double(sample_.size());
        const double rows = double(fileBytes_) / lineBytes * 1.05 + 16;
        if (rows > TDataTable::kMaxShownRows)
            return;  // a file too large for a table: no room for it either
        try {
            for (std::size_t c = 0; c < bytes.size(); ++c)
                table_.reserveColumn(static_cast<int>(c),
                                     static_cast<std::size_t>(double(bytes[c]) / double(records) * rows) + 64,
                                     static_cast<std::size_t>(rows) + 1);
        } catch (const std::bad_alloc&) {
            // The columns then grow as they are filled.
        }
    }

    void place(QUtf8StringView line, QUtf8StringView lineBreak)
    {
        if (!records_->open()) {
            if (line.isEmpty())
                return;
            recordLine_ = lineNumber_;
        }
        if (!records_->take(line, lineBreak)) {
            // A record over many lines is bounded as one line is.
            if (records_->heldBytes() > kMaxLineBytes)
                throw cannotOpen(QStringLiteral("The quoted field that starts on line %1 runs over more than "
                                                "%2 MiB, more than a line of a table file may be.")
                                     .arg(recordLine_)
                                     .arg(kMaxLineBytes >> 20));
            return;
        }
        const std::vector<QUtf8StringView>& fields = records_->fields();
        if (fields.empty())
            return;  // a line of spaces between columns of spaces
        if (headerSeen_ < format_.headerRows) {
            addHeader(fields);
            return;
        }
        if (previewRows_ >= 0 && rows_ >= previewRows_) {
            if (choice_.encoding != TextEncoding::Detect)
                throw PreviewComplete();
            return;
        }
        if (rows_ + 1 >= TDataTable::kMaxShownRows)
            throw cannotOpen(QStringLiteral("It has more than %1 rows, more than a table can show.")
                                 .arg(TDataTable::kMaxShownRows - 1));
        const int row = ++rows_;
        if (records_->count() > static_cast<std::size_t>(TDataTable::kMaxShownColumns))
            throw cannotOpen(QStringLiteral("Row %1 has %2 fields, more than the %3 columns a table can show.")
                                 .arg(row)
                                 .arg(records_->count())
                                 .arg(TDataTable::kMaxShownColumns));
        const int count = static_cast<int>(fields.size());
        // Empty fields at the end (a delimiter ending every line) make no
        // column of their own.
        const int held = heldFields(fields);
        if (held > headerColumns() && format_.headerRows > 0)
            longer_.add(row);
        else if (count < headerColumns())
            shorter_.add(row);
        columns_ = std::max(columns_, held);
        for (int c = 0; c < held; ++c)
            store(c, row, fields[static_cast<std::size_t>(c)]);
        if (held > 0)
            lastHeld_ = row;
    }

    // How many pieces the rest of a run makes: one while the format, the
    // header or a quoted record is still being read, for a preview, or for
    // a rest too small to share.
    int piecesFor(qint64 bytes) const noexcept
    {
        if (cores_.cores <= 1 || previewRows_ >= 0 || !records_ || records_->open() || headerSeen_ < format_.headerRows)
            return 1;
        return cores_.piecesOf(bytes);
    }

    // Each piece starts a line outside quotes, as far as its own reader can
    // tell: the pieces are parsed at once, each into its own table, then
    // put in place in order. A piece whose start turns out to lie inside a
    // quoted field (the piece before it ends open), that fails, that ends
    // inside quotes or that would pass the table's rows is read again here,
    // line by line, as one core reads it: that also gives the same failure
    // at the same line, with the rows before it in place.
    void placeInPieces(const std::vector<const char*>& starts, const char* end)
    {
        const auto count = static_cast<int>(starts.size());
        // The pieces' tables keep their memory from run to run: it is
        // given and taken back once, not every time.
        std::vector<TDataTable>& tables = pieceTables_;
        if (tables.size() < starts.size())
            tables.resize(starts.size());
        // Each on cache lines of its own: every core counts in its reader.
        struct alignas(64) PieceReader {
            std::optional<TableReader> reader;
        };
        std::vector<PieceReader> readers(starts.size());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            tables[i].emptyKeepingRoom();
            readers[i].reader.emplace(*this, tables[i]);
        }
        std::vector<char> whole(starts.size(), 0);
        const auto pieceEnd = [&](std::size_t i) { return i + 1 < starts.size() ? starts[i + 1] : end; };
        OnCores(count, [&](int piece) {
            const auto i = static_cast<std::size_t>(piece);
            TableReader& reader = *readers[i].reader;
            try {
                reader.placeLines(starts[i], pieceEnd(i));
                whole[i] = !reader.records_->open();
            } catch (...) {
                // Read again in order, where it fails as one core fails.
            }
        });
        std::vector<std::pair<std::size_t, int>> placed;  // pieces and the row before their first
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const TableReader& piece = *readers[i].reader;
            if (whole[i] && !records_->open() && rows_ + piece.rows_ < TDataTable::kMaxShownRows) {
                placed.emplace_back(i, rows_);
                take(piece);
                continue;
            }
            putInPlace(tables, placed);
            placeLines(starts[i], pieceEnd(i));
        }
        putInPlace(tables, placed);
    }

    void placeLines(const char* at, const char* end)
    {
        QUtf8StringView text;
        while (at < end) {
            const char* const next = lines_.next(at, end, text);
            line(text, TextLines::breakAfter(text, next));
            at = next;
        }
    }

    // What a piece read, after what was read before it (its cells follow).
    void take(const TableReader& piece)
    {
        const int before = rows_;
        rows_ += piece.rows_;
        if (piece.lastHeld_ > 0)
            lastHeld_ = before + piece.lastHeld_;
        columns_ = std::max(columns_, piece.columns_);
        longer_.add(piece.longer_, before);
        shorter_.add(piece.shorter_, before);
        lineNumber_ += piece.lineNumber_;
        lines_.add(piece.lines_.count());
    }

    // The cells of the pieces taken, column by column on the cores.
    void putInPlace(const std::vector<TDataTable>& tables, std::vector<std::pair<std::size_t, int>>& placed)
    {
        if (placed.empty())
            return;
        int columns = 0;
        for (const auto& [piece, before] : placed) {
            const TDataTable& table = tables[piece];
            int stored = table.storedColumns();
            while (stored > columns && table.storedRows(stored - 1) == 0)
                --stored;
            columns = std::max(columns, stored);
        }
        if (columns == 0) {
            placed.clear();
            return;
        }
        table_.makeColumns(columns);
        const int threads = std::min(cores_.cores, columns);
        OnCores(threads, [&](int thread) {
            for (int c = thread; c < columns; c += threads)
                for (const auto& [piece, before] : placed)
                    table_.appendRows(c, tables[piece], c, 1, before + 1);
        });
        placed.clear();
    }

    void store(int column, int row, QUtf8StringView field)
    {
        if (field.isEmpty())
            return;
        if (convertMarks_) {
            // A number's mark becomes the user's, told and written at once.
            const auto size = static_cast<std::size_t>(field.size());
            if (converted_.size() < size)
                converted_.resize(size);
            if (ConvertNumberMark(field, format_.decimalMark, userMark_, converted_.data())) {
                table_.setCellUtf8(column, row, QUtf8StringView(converted_.data(), field.size()));
                return;
            }
        }
        table_.setCellUtf8(column, row, field);
    }

    void addHeader(const std::vector<QUtf8StringView>& fields)
    {
        ++headerSeen_;
        if (records_->count() > static_cast<std::size_t>(TDataTable::kMaxShownColumns))
            throw cannotOpen(QStringLiteral("Its header has %1 fields, more than the %2 columns a table can show.")
                                 .arg(records_->count())
                                 .arg(TDataTable::kMaxShownColumns));
        const auto named = static_cast<std::size_t>(heldFields(fields));
        if (names_.size() < named)
            names_.resize(named);
        for (std::size_t c = 0; c < named; ++c) {
            const QString part = QString::fromUtf8(fields[c].data(), fields[c].size());
            if (part.trimmed().isEmpty())
                continue;
            names_[c] = names_[c].isEmpty() ? part : names_[c] + QStringLiteral(", ") + part.trimmed();
        }
    }

    int headerColumns() const noexcept { return static_cast<int>(names_.size()); }

    void nameColumns()
    {
        columns_ = std::max(columns_, headerColumns());
        for (int c = 0; c < columns_; ++c) {
            const bool named = c < headerColumns() && !names_[static_cast<std::size_t>(c)].isEmpty();
            const QString name = named ? names_[static_cast<std::size_t>(c)] : QStringLiteral("Column %1").arg(c + 1);
            // A name written again moves every text of its column: a table
            // read on below its rows (a followed file) keeps the names it has.
            if (table_.Cells(c, 0) != name)
                table_.setCell(c, 0, name);
        }
    }

    QString notice() const
    {
        QStringList said;
        if (!longer_.empty()) {
            const int first = headerColumns() + 1;
            const QString extra = first == columns_ ? QStringLiteral("column %1").arg(first)
                                                    : QStringLiteral("columns %1–%2").arg(first).arg(columns_);
            said << QStringLiteral("%1 %2 more fields than the header; their extra fields are %3.")
                        .arg(longer_.text(NamedRows::Start::Sentence),
                             longer_.count() == 1 ? QStringLiteral("has") : QStringLiteral("have"), extra);
        }
        if (!shorter_.empty())
            said << QStringLiteral("%1 %2 fewer fields than the header; their last cells are empty.")
                        .arg(shorter_.text(NamedRows::Start::Sentence),
                             shorter_.count() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
        if (cutAt_ > 0)
            said << QStringLiteral(
                        "The file ends inside a quoted field that starts on line %1: it may be cut. "
                        "The table holds the %2 row(s) before it.")
                        .arg(cutAt_)
                        .arg(rows_);
        return said.join(QLatin1Char(' '));
    }

    qint64 fileBytes_ = 0;
    TDataTable& table_;
    char userMark_;
    DelimitedTextChoice choice_;
    int previewRows_;  // -1 for the whole file
    CoreShare cores_;
    TextLines lines_;
    std::vector<TDataTable> pieceTables_;
    DelimitedTextFormat format_;
    std::optional<DelimitedRecords> records_;  // once the format is known
    std::vector<QByteArray> sample_;
    std::vector<QUtf8StringView> sampleBreaks_;  // each sampled line's break
    qsizetype sampleBytes_ = 0;
    bool convertMarks_ = false;
    std::vector<char> converted_;
    std::vector<QString> names_;
    int headerSeen_ = 0;
    int rows_ = 0;
    int lastHeld_ = 0;  // the last row with a field that holds anything
    int columns_ = 0;
    qint64 lineNumber_ = 0;
    qint64 recordLine_ = 0;  // where the record being read starts
    qint64 cutAt_ = 0;
    NamedRows longer_, shorter_;
};

DelimitedTextRead readTable(QFile& file, TDataTable& table, QChar decimalSeparator, const DelimitedTextChoice& choice,
                            int previewRows, qsizetype pieceSize, const CoreShare& cores)
{
    const qsizetype runSize = cores.runOf(pieceSize);
    const auto readAs = [&](TextEncoding encoding) {
        TableReader reader(file.size(), table, decimalSeparator, choice, previewRows, cores);
        try {
            encoding = ReadTextRuns(
                file, [&](QUtf8StringView run) { reader.run(run); }, runSize, encoding);
        } catch (const PreviewComplete&) {
        } catch (const LongLine&) {
            throw LineTooLong(reader.linesRead() + 1);
        }
        DelimitedTextRead read = reader.finish(encoding);
        read.bytesRead = file.pos();
        return read;
    };
    if (choice.encoding != TextEncoding::Detect)
        return readAs(choice.encoding);
    // Most files are UTF-8: they are read once, told as they go; any other
    // is read again from the start.
    try {
        return readAs(TextEncoding::Utf8OrFail);
    } catch (const NotUtf8&) {
        table.Clear();
    }
    return readAs(TextEncoding::Windows1251);
}

DelimitedTextRead readTableFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                                const DelimitedTextChoice& choice, int previewRows, qsizetype pieceSize,
                                const CoreShare& cores)
{
    return ReadFileNamed(path, [&](QFile& file) {
        return readTable(file, table, decimalSeparator, choice, previewRows, pieceSize, cores);
    });
}

}

DelimitedTextRead LoadDelimitedTextFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                                        const DelimitedTextChoice& choice, qsizetype pieceSize, const CoreShare& cores)
{
    return readTableFile(path, table, decimalSeparator, choice, -1, pieceSize, cores);
}

DelimitedTextAppended AppendDelimitedText(QByteArrayView bytes, const DelimitedTextFormat& format, TDataTable& table,
                                          QChar decimalSeparator)
{
    TableReader reader(format, table, decimalSeparator);
    DelimitedTextAppended appended;
    try {
        ReadCompleteLines(bytes, format.encoding, [&](QUtf8StringView line, QUtf8StringView lineBreak, qsizetype end) {
            reader.line(line, lineBreak);
            if (reader.atRecordEnd())
                appended.bytesTaken = end;
        });
    } catch (...) {
        // The rows placed before the failure are shown.
        reader.finish(format.encoding);
        throw;
    }
    appended.notice = reader.finish(format.encoding).notice;
    return appended;
}

DelimitedTextRead PreviewDelimitedTextFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                                           const DelimitedTextChoice& choice, int rows)
{
    DelimitedTextRead read =
        readTableFile(path, table, decimalSeparator, choice, std::max(rows, 0), kTextFilePiece, CoreShare{});
    read.notice.clear();  // said of the whole file only when it is read
    return read;
}

namespace {

// Where a field is quoted so that it reads back as itself: RFC 4180's ",",
// quote and line breaks; ";" and tab, which detection could take for the
// delimiter; spaces at either end, which readers may take off.
bool needsQuotes(QUtf8StringView text) noexcept
{
    if (text.isEmpty())
        return false;
    if (text.front() == ' ' || text.back() == ' ')
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == ',' || c == ';' || c == '\t' || c == '"' || c == '\r' || c == '\n'; });
}

// A first field that would read as a comment line or a byte-order mark
// at the start of the file is quoted.
bool opensLikeAComment(QUtf8StringView text) noexcept
{
    const std::string_view bytes(text.data(), static_cast<std::size_t>(text.size()));
    return bytes.starts_with('#') || bytes.starts_with("\xEF\xBB\xBF");
}

void appendQuoted(std::string& row, QUtf8StringView text)
{
    row += '"';
    for (const char c : text) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

bool isNumberCell(QUtf8StringView cell, QChar decimalSeparator)
{
    return !cell.isEmpty() && IsNumberTextUnderEitherMark(cell, decimalSeparator);
}

// Which fields of a row are quoted beyond those that need it.
struct ExtraQuotes {
    // A table of one column has no delimiter to tell: a space inside a
    // field would read as runs of spaces between columns.
    bool spaces = false;
    // A row of texts below the names would read as their units.
    bool texts = false;
};

}

QString CsvField(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (!needsQuotes(QUtf8StringView(bytes)))
        return text;
    std::string quoted;
    appendQuoted(quoted, QUtf8StringView(bytes));
    return QString::fromStdString(quoted);
}

namespace {

// Rows formatted on one core at a time: a table of fewer rows is written
// on one core.
constexpr int kRowsABlock = 8192;

// Row r of the table as a CSV line, with its CR LF, after what `row` holds.
void appendCsvRow(const TDataTable& table, int r, int columns, QChar decimalSeparator, std::string& row)
{
    const char userMark = decimalSeparator.toLatin1();
    const std::size_t start = row.size();
    ExtraQuotes extra;
    extra.spaces = columns == 1;
    if (r == 1) {
        extra.texts = true;
        for (int c = 0; c < columns && extra.texts; ++c)
            extra.texts = !isNumberCell(table.cellUtf8(c, r), decimalSeparator);
    }
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            row += ',';
        const QUtf8StringView cell = table.cellUtf8(c, r);
        const std::size_t at = row.size();
        if (r > 0 && isNumberCell(cell, decimalSeparator)) {
            // Numbers are written with "." whichever mark they have.
            row.append(cell.data(), static_cast<std::size_t>(cell.size()));
            std::replace_if(
                row.begin() + static_cast<std::ptrdiff_t>(at), row.end(),
                [userMark](char k) { return k == ',' || k == userMark; }, '.');
            if (cell.front() == ' ' || cell.back() == ' ') {
                const std::string number = row.substr(at);
                row.resize(at);
                appendQuoted(row, QUtf8StringView(number.data(), static_cast<qsizetype>(number.size())));
            }
        } else if (needsQuotes(cell) || (r == 0 && c == 0 && opensLikeAComment(cell))
                   || (!cell.isEmpty() && extra.texts)
                   || (extra.spaces && std::find(cell.begin(), cell.end(), ' ') != cell.end()))
            appendQuoted(row, cell);
        else
            row.append(cell.data(), static_cast<std::size_t>(cell.size()));
    }
    // A row of one empty field is written quoted: an empty line would be
    // no row on reading.
    if (row.size() == start)
        row += "\"\"";
    row += "\r\n";
}

}

void SaveDelimitedTextFile(const TDataTable& table, const QString& path, QChar decimalSeparator, const CoreShare& cores)
{
    const int columns = table.ColCount();
    int rows = 0;
    for (int c = 0; c < std::min(columns, table.storedColumns()); ++c)
        rows = std::max(rows, std::min(table.RowCount(), table.storedRows(c)));
    TextFileWriter writer(path);
    // Blocks of rows are formatted on the cores at once and written in
    // order.
    FormatInOrder((rows + kRowsABlock - 1) / kRowsABlock, cores.cores,
                  [&](int block, int, std::string& lines) {
                      const int from = block * kRowsABlock;
                      for (int r = from; r < std::min(rows, from + kRowsABlock); ++r)
                          appendCsvRow(table, r, columns, decimalSeparator, lines);
                  },
                  [&](const std::string& lines) {
                      writer.writeLines(QUtf8StringView(lines.data(), static_cast<qsizetype>(lines.size())));
                  });
    writer.commit();
}
