/*
 * Reads the first table of an OpenDocument spreadsheet into a SheetBuilder while its XML is being
 * parsed, without keeping a document tree. A cell's text is gathered until the cell ends, and a
 * row's cells until the row ends, because repeat counts apply to whole cells and whole rows.
 * Positions move on by those counts even where nothing is placed, so long empty runs cost nothing.
 * A handler serves one parse only, as its row and table counts are never reset. The manifest is
 * consulted only once reading has failed, to tell encryption from damage.
 */
#include "OdsReader.h"
#include "CellTexts.h"
#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include "XmlPart.h"
#include "ZipArchive.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A missing, unreadable, overflowing or non-positive count reads as 1, so a run covers at least
// its own place.
std::int64_t repeatCount(const char* text)
{
    if (!text)
        return 1;
    std::int64_t count = 1;
    const std::string_view value(text);
    const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
    return result.ec == std::errc() && count >= 1 ? count : 1;
}

// How many of `repeat` copies from `at` on to place: all of them inside
// the sheet, and the first beyond its edge, which the builder refuses
// with its place. A value after an empty run past the edge lies beyond it
// too and is refused alike, never dropped.
std::int64_t untilPastTheEdge(std::int64_t at, std::int64_t repeat, std::int64_t edge)
{
    // With an edge of 10, a run of 1000 from place 8 gives 3: places 8 and 9, and the refused 10.
    return at >= edge ? 1 : std::min(repeat, edge - at + 1);
}

// The place after a run of `repeat` copies. Runs of any length add up
// without overflow: far beyond the sheet's edge every place is alike.
std::int64_t advanced(std::int64_t at, std::int64_t repeat)
{
    constexpr std::int64_t kFarBeyond = std::int64_t(1) << 62;
    // Compared by subtraction, as at + repeat could overflow. Places never exceed the cap, so the
    // difference is never negative, and a place that has reached the cap stays there.
    return repeat >= kFarBeyond - at ? kFarBeyond : at + repeat;
}

// The value a cell's attributes give, by its value type; an empty text when
// the cell's displayed paragraphs are to be taken instead.
QString attributeValue(const char** attributes, QChar decimalSeparator)
{
    const char* type = XmlAttribute(attributes, "value-type");
    if (!type)
        return {};
    const std::string_view kind(type);
    // Percentages and currencies give their bare stored number, without the sign or currency of
    // the displayed text.
    if (kind == "float" || kind == "percentage" || kind == "currency") {
        if (const char* value = XmlAttribute(attributes, "value"))
            return CellTexts::xmlNumber(value, decimalSeparator);
    } else if (kind == "date") {
        if (const char* value = XmlAttribute(attributes, "date-value"))
            return CellTexts::isoDate(value);
    } else if (kind == "boolean") {
        if (const char* value = XmlAttribute(attributes, "boolean-value"))
            return CellTexts::logical(std::string_view(value) == "true" || std::string_view(value) == "1");
    } else if (kind == "string") {
        if (const char* value = XmlAttribute(attributes, "string-value"))
            return QString::fromUtf8(value);
    }
    return {};
}

// A time "PT08H30M15S" (hours may pass 24, and a count of days may come
// first: "P1DT06H15M00S") as the time's text; anything else gives the empty
// text.
QString timeValue(const char** attributes, QChar decimalSeparator)
{
    const char* type = XmlAttribute(attributes, "value-type");
    const char* value = XmlAttribute(attributes, "time-value");
    if (!type || std::string_view(type) != "time" || !value)
        return {};
    const std::string_view text(value);
    if (!text.starts_with("P"))
        return {};
    // The parts are added up in days: "P1DT06H15M00S" gives 1 + 6/24 + 15/1440, which is 30.25
    // hours and reads "30:15:00".
    double days = 0;
    bool inTime = false;
    const char* at = text.data() + 1;
    const char* end = text.data() + text.size();
    while (at < end) {
        if (*at == 'T' && !inTime) {
            inTime = true;
            ++at;
            continue;
        }
        double number = 0;
        const auto result = std::from_chars(at, end, number);
        // A number at the very end has no unit; returning here also keeps the next read inside the
        // text.
        if (result.ec != std::errc() || result.ptr == end || number < 0)
            return {};
        const char unit = *result.ptr;
        // The "T" decides what a unit may be. "M" is minutes only after it, so months, as in
        // "P1M", give the empty text and not a wrong time.
        if (!inTime && unit == 'D')
            days += number;
        else if (inTime && unit == 'H')
            days += number / 24;
        else if (inTime && unit == 'M')
            days += number / 1440;
        else if (inTime && unit == 'S')
            days += number / 86400;
        else
            return {};
        at = result.ptr + 1;
    }
    return CellTexts::timeText(days, decimalSeparator);
}

// Tracks its place by element depth. depth_ counts the open elements, the first being 1;
// cellDepth_ and paragraphDepth_ hold the depth of the open cell and paragraph, or 0 for none,
// which no element can match. Cells and paragraphs are closed by depth, so an element nested in
// them does not end them. tablesSeen_ is 0 before the first table and 1 while it is read; above 1,
// elements are only counted.
class ContentHandler : public XmlHandler {
public:
    ContentHandler(SheetBuilder& builder, QChar decimalSeparator) : builder_(builder), separator_(decimalSeparator) {}

    void startElement(XmlName name, const char** attributes) override
    {
        // Counted before any return, or starts and ends would fall out of step.
        ++depth_;
        if (tablesSeen_ > 1)
            return;
        if (cellDepth_ > 0) {
            if (paragraphDepth_ > 0) {
                // Runs of spaces are written as one element with a count; the cap keeps a huge
                // count from filling the memory.
                if (name.is(XmlSpace::OdfText, "s"))
                    paragraph_.append(std::string(static_cast<std::size_t>(std::min<std::int64_t>(
                                                      repeatCount(XmlAttribute(attributes, "c")), 65536)),
                                                  ' '));
                else if (name.is(XmlSpace::OdfText, "tab"))
                    paragraph_ += '\t';
                else if (name.is(XmlSpace::OdfText, "line-break"))
                    paragraph_ += '\n';
            } else if (depth_ == cellDepth_ + 1 && name.is(XmlSpace::OdfText, "p")) {
                // Only paragraphs directly in the cell get here, so those of an annotation, one
                // level deeper, stay out of the text.
                if (paragraphs_ > 0)
                    paragraph_ += '\n';
                ++paragraphs_;
                paragraphDepth_ = depth_;
            }
            return;
        }
        if (name.is(XmlSpace::OdfTable, "table")) {
            ++tablesSeen_;
            tableDepth_ = depth_;
        } else if (tablesSeen_ == 1 && name.is(XmlSpace::OdfTable, "table-row")) {
            // Rows are known by name, not by depth, so those inside row groups or header rows
            // count too.
            rowRepeat_ = repeatCount(XmlAttribute(attributes, "number-rows-repeated"));
            column_ = 0;
            rowCells_.clear();
        } else if (tablesSeen_ == 1
                   && (name.is(XmlSpace::OdfTable, "table-cell")
                       || name.is(XmlSpace::OdfTable, "covered-table-cell"))) {
            // Cells covered by a merged one take up columns as well; without them the cells after
            // the merge would move left.
            cellDepth_ = depth_;
            cellRepeat_ = repeatCount(XmlAttribute(attributes, "number-columns-repeated"));
            value_ = attributeValue(attributes, separator_);
            if (value_.isEmpty())
                value_ = timeValue(attributes, separator_);
            paragraph_.clear();
            paragraphs_ = 0;
        }
    }

    void endElement(XmlName name) override
    {
        // Takes the depth of the closing element itself before counting down.
        const int depth = depth_--;
        if (tablesSeen_ != 1)
            return;
        if (depth == paragraphDepth_) {
            paragraphDepth_ = 0;
        } else if (depth == cellDepth_) {
            cellDepth_ = 0;
            // A value from the attributes wins over the displayed paragraphs, which may be rounded
            // or in a local format.
            QString text = value_.isEmpty()
                               ? QString::fromUtf8(paragraph_.data(), static_cast<qsizetype>(paragraph_.size()))
                               : std::move(value_);
            // An empty cell is not stored and only moves the column on.
            if (!text.isEmpty())
                for (std::int64_t i = 0; i < untilPastTheEdge(column_, cellRepeat_, SheetBuilder::kMaxColumns); ++i)
                    rowCells_.emplace_back(column_ + i, text);
            column_ = advanced(column_, cellRepeat_);
        } else if (cellDepth_ == 0 && name.is(XmlSpace::OdfTable, "table-row")) {
            // Reached only with no cell open, since the rows of a table nested in a cell must not
            // end this row. Cells go to the builder row by row, from left to right.
            if (!rowCells_.empty())
                for (std::int64_t r = 0; r < untilPastTheEdge(row_, rowRepeat_, SheetBuilder::kMaxRows); ++r)
                    for (const auto& [column, text] : rowCells_)
                        builder_.put(row_ + r, column, QString(text));
            row_ = advanced(row_, rowRepeat_);
        } else if (depth == tableDepth_) {
            ++tablesSeen_;  // the first table is done; the rest is not read
        }
    }

    void characters(std::string_view text) override
    {
        // Child elements split a paragraph's text into several calls, so it is appended; text
        // outside a paragraph is dropped.
        if (paragraphDepth_ > 0)
            paragraph_.append(text);
    }

private:
    // Held by reference, so the builder must outlive the handler.
    SheetBuilder& builder_;
    QChar separator_;
    // The cells with text in the open row, each with its column, kept so that a repeated row can
    // be placed again.
    std::vector<std::pair<std::int64_t, QString>> rowCells_;
    QString value_;
    std::string paragraph_;
    std::int64_t row_ = 0;
    std::int64_t column_ = 0;
    std::int64_t rowRepeat_ = 1;
    std::int64_t cellRepeat_ = 1;
    int depth_ = 0;
    int tableDepth_ = 0;
    int cellDepth_ = 0;
    int paragraphDepth_ = 0;
    int paragraphs_ = 0;
    int tablesSeen_ = 0;
};

// Whether the manifest says content.xml is encrypted, as it is in a
// password-protected document (whose manifest stays in the clear).
class ManifestHandler : public XmlHandler {
public:
    void startElement(XmlName name, const char** attributes) override
    {
        if (name.is(XmlSpace::OdfManifest, "file-entry")) {
            const char* part = XmlAttribute(attributes, "full-path");
            // Set anew for each entry, so that encryption data of another part does not count.
            inContent_ = part && std::string_view(part) == "content.xml";
        } else if (name.is(XmlSpace::OdfManifest, "encryption-data") && inContent_) {
            encrypted = true;
        }
    }
    void endElement(XmlName name) override
    {
        if (name.is(XmlSpace::OdfManifest, "file-entry"))
            inContent_ = false;
    }

    bool encrypted = false;

private:
    bool inContent_ = false;
};

bool contentEncrypted(const ZipArchive& archive)
{
    const char* manifest = "META-INF/manifest.xml";
    // A package without a manifest counts as not encrypted, and the failure first met is then
    // passed on.
    if (!archive.find(manifest))
        return false;
    ManifestHandler handler;
    ParseXmlPart(archive, manifest, handler);
    return handler.encrypted;
}

}

bool IsOdsPackage(const ZipArchive& archive)
{
    const ZipArchive::Entry* mimetype = archive.find("mimetype");
    // The size is tested before the entry is read, so a large one is never unpacked. The prefix
    // test also accepts templates, whose type goes on with "-template".
    return mimetype && mimetype->size < 256
           && archive.read(*mimetype).starts_with("application/vnd.oasis.opendocument.spreadsheet");
}

TDataTable ReadOds(const ZipArchive& archive, QChar decimalSeparator)
{
    SheetBuilder builder;
    ContentHandler handler(builder, decimalSeparator);
    try {
        ParseXmlPart(archive, "content.xml", handler);
    } catch (const ReadFailure&) {
        // Ciphertext reads as a damaged part: tell the real reason.
        if (contentEncrypted(archive))
            throw WorkbookFailure::encrypted();
        throw;
    }
    // Reached only after a complete parse, so a failed read gives no partial table.
    return builder.finish();
}
