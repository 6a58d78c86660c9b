#pragma once
#include <QByteArray>
#include <QUtf8StringView>
#include <vector>

// Splits the lines of a delimited text file into records of fields, as
// RFC 4180 says: a field that starts with a double quote runs to the quote
// that closes it, holding delimiters, doubled quotes (one quote each) and
// line breaks (a record then goes on over several lines; each break inside
// is kept as the file has it: CR LF, LF or CR). A quote inside an unquoted field is a character like any
// other, and text after a closing quote up to the delimiter is kept. The
// delimiter ' ' stands for runs of spaces and tabs, with those at the
// start and end of a line ignored. A record keeps its first kFieldsKept
// fields and only counts the others: a line of millions of fields, which
// no table can hold, takes no memory for them.
class DelimitedRecords {
public:
    // One more than the columns a table can show, so that a reader sees
    // the record is too wide.
    static constexpr std::size_t kFieldsKept = 16'385;

    explicit DelimitedRecords(char delimiter) : delimiter_(delimiter) {}

    // Takes the next line and the break that ends it in the file (CR LF, LF
    // or CR; none after the last line); true when it completes a record,
    // whose fields are then valid until the next call. A quoted field that
    // goes on to the next line holds that break.
    bool take(QUtf8StringView line, QUtf8StringView lineBreak);
    // The first kFieldsKept fields of the record.
    const std::vector<QUtf8StringView>& fields() const noexcept { return fields_; }
    // How many fields the record has, those beyond the kept ones too.
    std::size_t count() const noexcept { return count_; }
    // The bytes of a record over several lines held so far: the quoted
    // field may run on without a break that ends a line.
    qsizetype heldBytes() const noexcept { return texts_.size(); }
    // Which of the fields were quoted (filled by the quoted path only, all
    // false otherwise).
    bool quoted(std::size_t field) const noexcept { return field < quoted_.size() && quoted_[field]; }
    // Inside a quoted field that the last line did not close.
    bool open() const noexcept { return state_ == State::Quoted; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, Gap };
    void splitPlain(QUtf8StringView line);
    void splitQuoted(QUtf8StringView line);
    // A character outside quotes: a delimiter ends the field.
    void takeUnquoted(char c);
    void endField();
    void endRecord();
    // The plain path's field from start to end; beyond the kept ones only
    // counted.
    void addPlain(const char* start, const char* end)
    {
        if (++count_ <= kFieldsKept)
            fields_.emplace_back(start, end - start);
    }
    bool keeping() const noexcept { return ends_.size() < kFieldsKept; }

    char delimiter_;
    std::vector<QUtf8StringView> fields_;
    // The quoted path: the fields' texts one after another and their ends.
    QByteArray texts_;
    std::vector<qsizetype> ends_;
    std::vector<bool> quoted_;
    bool fieldQuoted_ = false;
    std::size_t count_ = 0;
    State state_ = State::FieldStart;
};
