/*
 * Walks the records of a BIFF workbook stream twice: first the globals from offset 0, then the
 * first worksheet from the offset its BOUNDSHEET record gives. The globals pass must come first,
 * since it yields the date system and, for each XF record, whether the style shows dates, which
 * the sheet pass needs to turn formula numbers into text. A formula with a text result is held as
 * pending until its STRING record arrives. Nothing is thrown here for malformed input: short
 * records are passed over and a broken stream ends the scan with what was gathered.
 */
#include "BiffCellResults.h"
#include "CellTexts.h"
#include "DateFormat.h"
#include "NumberFormat.h"
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

enum : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kDateMode = 0x0022,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kFormat = 0x041E,
    kBof = 0x0809,
};

struct Record {
    std::uint16_t type;
    std::span<const unsigned char> data;
};

std::uint16_t u16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::uint32_t u32(const unsigned char* at)
{
    // The top byte is widened to unsigned before the shift, as an int could not hold a value of
    // 0x80 or more moved up by 24 bits.
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

class RecordReader {
public:
    RecordReader(std::span<const unsigned char> stream, std::size_t at) : stream_(stream), at_(at) {}

    bool next(Record& record)
    {
        // A record is a two-byte type, a two-byte length and that many bytes of data. Both checks
        // come before at_ moves, so a record that does not fit leaves the position unchanged, and
        // an offset beyond the stream simply yields no records.
        if (at_ + 4 > stream_.size())
            return false;
        const std::uint16_t length = u16(stream_.data() + at_ + 2);
        if (at_ + 4 + length > stream_.size())
            return false;
        record = {u16(stream_.data() + at_), stream_.subspan(at_ + 4, length)};
        at_ += 4 + length;
        return true;
    }
    // The type of the record that follows, 0 at the end.
    std::uint16_t peek() const { return at_ + 4 <= stream_.size() ? u16(stream_.data() + at_) : 0; }

private:
    std::span<const unsigned char> stream_;
    std::size_t at_;
};

// Characters of a BIFF8 string: one byte each (the high byte zero) or two.
void appendCharacters(QString& text, const unsigned char* data, std::size_t available, std::size_t& remaining, bool wide)
{
    // `remaining` counts characters, not bytes, and carries over to the next record: with 10
    // remaining and 7 bytes available, wide text gives 3 characters and leaves 7, while narrow
    // text gives 7 and leaves 3.
    const std::size_t count = std::min(remaining, available / (wide ? 2 : 1));
    for (std::size_t i = 0; i < count; ++i)
        text.append(QChar(static_cast<char16_t>(wide ? u16(data + 2 * i) : data[i])));
    remaining -= count;
}

// The text of a BIFF8 STRING record, with the CONTINUE records a long text
// spills into (each starts again with its own one-byte option flags).
QString stringResult(const Record& record, RecordReader& reader)
{
    if (record.data.size() < 3)
        return {};
    std::size_t remaining = u16(record.data.data());
    QString text;
    appendCharacters(text, record.data.data() + 3, record.data.size() - 3, remaining, record.data[2] & 1);
    Record more;
    // The type is peeked at first, so that a record other than CONTINUE stays unread for the
    // caller's loop. An empty CONTINUE ends the text, as it has no flag byte to read; the text is
    // then returned as far as it got.
    while (remaining > 0 && reader.peek() == kContinue && reader.next(more) && !more.data.empty())
        appendCharacters(text, more.data.data() + 1, more.data.size() - 1, remaining, more.data[0] & 1);
    return text;
}

// A format string of a FORMAT record: BIFF8 has a 16-bit count and flags,
// BIFF5 an 8-bit count of 8-bit characters.
std::string formatCode(const Record& record, bool biff8)
{
    const auto& d = record.data;
    if (biff8 && d.size() >= 5) {
        std::size_t remaining = u16(d.data() + 2);
        QString text;
        appendCharacters(text, d.data() + 5, d.size() - 5, remaining, d[4] & 1);
        return text.toStdString();
    }
    // The count is capped by the bytes present: a count of 20 in a record of 10 bytes gives the 7
    // after the header. A record too short for its header gives an empty code.
    if (!biff8 && d.size() >= 3)
        return std::string(reinterpret_cast<const char*>(d.data() + 3), std::min<std::size_t>(d[2], d.size() - 3));
    return {};
}

QString errorText(unsigned char code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#ERROR!");
    }
}

}

BiffCellResults ReadBiffCellResults(std::span<const unsigned char> stream, QChar decimalSeparator)
{
    BiffCellResults results;
    RecordReader globals(stream, 0);
    Record record;
    // Without a leading BOF the results stay empty; its first two bytes decide how every later
    // string is laid out.
    if (!globals.next(record) || record.type != kBof || record.data.size() < 2)
        return results;
    const bool biff8 = u16(record.data.data()) == 0x0600;

    std::map<int, std::string> formats;
    std::vector<bool> dateStyles;
    std::size_t sheetOffset = 0;
    bool sheetFound = false;
    while (globals.next(record) && record.type != kEof) {
        const auto& d = record.data;
        if (record.type == kFilePass) {
            results.encrypted = true;
            return results;
        } else if (record.type == kDateMode && d.size() >= 2) {
            results.date1904 = u16(d.data()) != 0;
        } else if (record.type == kFormat && d.size() >= 2) {
            formats[u16(d.data())] = formatCode(record, biff8);
        } else if (record.type == kXf && d.size() >= 4) {
            const int id = u16(d.data() + 2);
            // Styles are numbered by the order of their XF records, so the position in dateStyles
            // is the number a cell refers to. The format is looked up at once, hence only FORMAT
            // records already read count; an id without one is judged by IsDateFormat from the
            // number and an empty code.
            const auto code = formats.find(id);
            // Byte 5 of BOUNDSHEET is the sheet's type, 0 for a worksheet. Once one is found the
            // later ones are ignored.
            dateStyles.push_back(IsDateFormat(id, code == formats.end() ? std::string_view() : code->second));
        } else if (record.type == kBoundSheet && d.size() >= 8 && !sheetFound && d[5] == 0) {
            sheetOffset = u32(d.data());
            sheetFound = true;
            std::size_t remaining = d[6];
            // BIFF8 has a flag byte between the name's length and its characters, so they start at
            // 8 rather than 7.
            if (biff8)
                appendCharacters(results.sheetName, d.data() + 8, d.size() - 8, remaining, d[7] & 1);
            else
                results.sheetName = QString::fromLatin1(reinterpret_cast<const char*>(d.data() + 7), std::min<qsizetype>(d[6], d.size() - 7));
        }
    }
    if (!sheetFound)
        return results;

    RecordReader sheet(stream, sheetOffset);
    std::optional<BiffCellResults::Cell> pending;  // a formula whose text is to follow
    int depth = 0;
    while (sheet.next(record)) {
        const auto& d = record.data;
        if (record.type == kBof) {
            // Objects such as charts nest their own BOF and EOF inside the sheet. With one chart
            // the depth goes 1, 2, 1, 0, and only the EOF that brings it to 0 ends the scan;
            // records at depth 2 are passed over.
            ++depth;
        } else if (record.type == kEof) {
            if (--depth <= 0)
                break;
        } else if (depth != 1) {
            continue;
        } else if (record.type == kBoolErr && d.size() >= 8) {
            // Byte 7 tells an error from a logical value, and byte 6 holds the error code or the
            // value itself.
            const QString text = d[7] ? errorText(d[6]) : CellTexts::logical(d[6] != 0);
            results.cells.push_back({u16(d.data()), u16(d.data() + 2), text});
        } else if (record.type == kFormula && d.size() >= 14) {
            const std::uint32_t row = u16(d.data());
            const std::uint16_t column = u16(d.data() + 2);
            const std::uint16_t style = u16(d.data() + 4);
            const unsigned char* value = d.data() + 6;
            // The eight bytes of the result are a double unless the last two are both FF; then
            // byte 0 names the kind (0 text, 1 logical, 2 error) and byte 2 holds the value. A
            // kind not handled below adds no cell.
            if (value[6] != 0xFF || value[7] != 0xFF) {
                double number = 0;
                // The double may lie at any address in the stream, so it is copied rather than
                // read through a cast pointer.
                std::memcpy(&number, value, sizeof number);
                const bool date = style < dateStyles.size() && dateStyles[style];
                results.cells.push_back({row, column, date ? CellTexts::serialDate(number, results.date1904, decimalSeparator)
                                                           : NumberToText(number, decimalSeparator)});
            } else if (value[0] == 1) {
                results.cells.push_back({row, column, CellTexts::logical(value[2] != 0)});
            } else if (value[0] == 2) {
                results.cells.push_back({row, column, errorText(value[2])});
            } else if (value[0] == 0) {
                // A second text formula before a STRING means the first one's text never came: it
                // is counted as unread and replaced.
                if (pending)
                    ++results.unreadFormulas;
                pending = BiffCellResults::Cell{row, column, {}};
            }
        } else if (record.type == kString && pending) {
            // Shared-formula and array records may stand between the
            // formula and its text. Old files hold the text in the
            // workbook's code page, which only FreeXL knows.
            if (biff8) {
                // This moves the sheet reader past the CONTINUE records of a long text, so the
                // loop resumes after them.
                pending->text = stringResult(record, sheet);
                results.cells.push_back(std::move(*pending));
            } else {
                ++results.unreadFormulas;
            }
            // Reset in both cases, so that one STRING serves one formula and a later stray one is
            // ignored.
            pending.reset();
        }
    }
    // The scan may end, by EOF or a cut stream, with a formula still waiting.
    if (pending)
        ++results.unreadFormulas;
    return results;
}
