/*
 * Turns the first worksheet of a BIFF workbook stream into a table by walking its records once.
 * ReadXls finds the stream, has the workbook-wide data read first (sheet offset, shared strings,
 * format kinds, code page) and then runs a SheetReader from that offset. SheetReader passes the
 * records at the sheet's own nesting level to cell(), which decodes them and puts their texts into
 * the SheetBuilder. A formula with a text result spans two records, so its position waits in
 * pending_ until the STRING record arrives.
 */
#include "XlsReader.h"
#include "BiffGlobals.h"
#include "BiffRecords.h"
#include "CellTexts.h"
#include "CompoundFile.h"
#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include <optional>

using namespace Biff;

namespace {

// Serves both BOOLERR cells and cached formula errors. An unknown code becomes a visible #ERROR!
// instead of failing the whole workbook.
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

// Reads the cell records of the first worksheet's substream into the
// builder; records of embedded charts (a BOF inside the sheet) are skipped.
class SheetReader {
public:
    SheetReader(BiffGlobals& globals, QChar decimalSeparator, SheetBuilder& builder)
        : globals_(globals), separator_(decimalSeparator), builder_(builder)
    {
    }

    int read(std::span<const unsigned char> stream)
    {
        RecordReader reader(stream, globals_.firstSheet);
        Record record;
        if (!reader.next(record) || record.type != kBof)
            throw WorkbookFailure::damaged(
                QStringLiteral("its first worksheet does not begin where the workbook says"));
        // The BOF just read counts as level one. A chart's BOF raises the depth to 2 and its EOF
        // lowers it again, so only the sheet's own EOF brings it to 0 and ends the loop.
        int depth = 1;
        while (reader.next(record)) {
            if (record.type == kBof) {
                ++depth;
            } else if (record.type == kEof) {
                if (--depth == 0)
                    break;
            } else if (depth == 1) {
                cell(record, reader);
            }
        }
        // The records ran out before the sheet's EOF was met.
        if (depth > 0)
            throw WorkbookFailure::damaged(QStringLiteral("its first worksheet is cut short"));
        // The last text formula of the sheet never got its STRING record.
        if (pending_)
            ++unreadFormulas_;
        return unreadFormulas_;
    }

private:
    // Must come before a record's bytes are read by offset, since those reads do not check the
    // length themselves.
    void need(const Record& record, std::size_t size) const
    {
        if (record.data.size() < size)
            throw cutShort(record);
    }

    QString number(double value, std::uint16_t format) const
    {
        // A format index beyond the list is shown as a plain number, not treated as damage.
        const NumberFormatKind kind =
            format < globals_.formatKinds.size() ? globals_.formatKinds[format] : NumberFormatKind::Number;
        return CellTexts::formattedNumber(value, kind, globals_.date1904, separator_);
    }

    // The text of a LABEL, RSTRING or STRING record from the given byte on.
    QString text(const Record& record, RecordReader& reader, std::size_t at)
    {
        // The reader goes along with the record because BIFF lets a long text run on in CONTINUE
        // records behind it.
        ContinuedData data(record, reader);
        QString text;
        QByteArray bytes;
        if (!data.skip(at) || !(globals_.biff8 ? data.unicodeText(text, true) : data.byteText(bytes, true)))
            throw cutShort(record);
        return globals_.biff8 ? text : globals_.codePage.decode(bytes);
    }

    // Cell records begin with the row in bytes 0-1 and the column in bytes 2-3, both counted from
    // 0.
    void put(const unsigned char* at, QString&& text) { builder_.put(u16(at), u16(at + 2), std::move(text)); }

    void cell(const Record& record, RecordReader& reader)
    {
        const auto& d = record.data;
        switch (record.type) {
        case kLabelSst: {
            need(record, 10);
            const std::uint32_t index = u32(d.data() + 6);
            if (index >= globals_.sharedStrings.size())
                throw WorkbookFailure::damaged(QStringLiteral("a cell refers to shared string %1 of %2")
                                                   .arg(index)
                                                   .arg(globals_.sharedStrings.size()));
            // Several cells may share one string, so the table keeps its own and put() gets a copy
            // to move from.
            put(d.data(), QString(globals_.sharedStrings[index]));
            break;
        }
        case kLabel:
        case kRString:
            need(record, 6);
            put(d.data(), text(record, reader, 6));
            break;
        case kNumber:
            need(record, 14);
            put(d.data(), number(f64(d.data() + 6), u16(d.data() + 4)));
            break;
        case kRk:
            need(record, 10);
            put(d.data(), number(rkNumber(u32(d.data() + 6)), u16(d.data() + 4)));
            break;
        // Row and first column, then six bytes per cell (format index, RK value), then the last
        // column. A record of 24 bytes holds (24 - 6) / 6 = 3 cells, at offsets 4, 10 and 16. The
        // length check also keeps the subtraction from wrapping below zero.
        case kMulRk: {
            need(record, 6);
            const std::uint16_t row = u16(d.data());
            const std::uint16_t first = u16(d.data() + 2);
            for (std::size_t i = 0, count = (d.size() - 6) / 6; i < count; ++i) {
                const unsigned char* at = d.data() + 4 + 6 * i;
                builder_.put(row, first + std::int64_t(i), number(rkNumber(u32(at + 2)), u16(at)));
            }
            break;
        }
        case kBoolErr:
            need(record, 8);
            // Byte 7 tells an error from a logical value, and byte 6 holds the value: 0x07 with
            // the flag set gives #DIV/0!, 1 without it gives true.
            put(d.data(), d[7] ? errorText(d[6]) : CellTexts::logical(d[6] != 0));
            break;
        case kFormula:
            need(record, 14);
            formula(d);
            break;
        case kString:
            // Shared-formula and array records may stand between a formula
            // and the text of its result.
            if (pending_) {
                builder_.put(pending_->first, pending_->second, text(record, reader, 0));
                pending_.reset();
            }
            break;
        default: break;
        }
    }

    // The cached result of a formula: a number unless its last two bytes
    // are 0xFFFF, then a text (in the STRING record that follows), a
    // logical value or an error by its first byte.
    void formula(std::span<const unsigned char> d)
    {
        const unsigned char* value = d.data() + 6;
        // As a double, these two high bytes both at 0xFF would be a NaN, so an ordinary number
        // cannot be mistaken for the marker.
        if (value[6] != 0xFF || value[7] != 0xFF) {
            put(d.data(), number(f64(value), u16(d.data() + 4)));
        } else if (value[0] == 0) {
            // A formula still waiting here will get no text any more. It is counted before its
            // position is overwritten.
            if (pending_)
                ++unreadFormulas_;
            pending_ = {u16(d.data()), u16(d.data() + 2)};
        } else if (value[0] == 1) {
            put(d.data(), CellTexts::logical(value[2] != 0));
        } else if (value[0] == 2) {
            put(d.data(), errorText(value[2]));
        }
    }

    BiffGlobals& globals_;
    QChar separator_;
    SheetBuilder& builder_;
    std::optional<std::pair<std::uint16_t, std::uint16_t>> pending_;  // a formula whose text is to follow
    int unreadFormulas_ = 0;
};

}

TDataTable ReadXls(const CompoundFile& file, QChar decimalSeparator, int& unreadFormulas)
{
    // BIFF8 files name the stream "Workbook", BIFF5 files "Book"; the newer form is preferred
    // where both exist.
    auto stream = file.stream(u"Workbook");
    if (!stream)
        stream = file.stream(u"Book");
    if (!stream)
        throw WorkbookFailure::notWorkbook();
    BiffGlobals globals = ReadBiffGlobals(*stream);
    SheetBuilder builder;
    unreadFormulas = SheetReader(globals, decimalSeparator, builder).read(*stream);
    return builder.finish();
}
