/*
 * Streams through a worksheet part and puts the text of its cells into a SheetBuilder.
 * SheetHandler is a small state machine: a "c" start tag sets position, type and format, the
 * elements inside it fill either value_ or inline_, and the end tag converts what was gathered and
 * stores it. Row and column carry over from cell to cell, so that cells without a reference can be
 * placed by order. Shared strings and format kinds must be complete beforehand, since they are
 * looked up as each cell ends.
 */
#include "XlsxSheet.h"
#include "CellTexts.h"
#include "OoxmlText.h"
#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include "XmlPart.h"
#include <charconv>
#include <cstdint>
#include <string>

namespace {

enum class CellType { Number, SharedString, InlineString, FormulaString, Logical, Error, Date };

// A missing or unknown type is read as a number, which is also the format's default.
CellType cellType(const char* t)
{
    if (!t)
        return CellType::Number;
    const std::string_view type(t);
    if (type == "s")
        return CellType::SharedString;
    if (type == "inlineStr")
        return CellType::InlineString;
    if (type == "str")
        return CellType::FormulaString;
    if (type == "b")
        return CellType::Logical;
    if (type == "e")
        return CellType::Error;
    if (type == "d")
        return CellType::Date;
    return CellType::Number;
}

// A non-negative decimal number, or -1.
std::int64_t decimal(std::string_view text)
{
    std::int64_t value = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12" gives 12, while "", "12a", "-3" and a value too large
    // for 64 bits all give -1.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0 ? value : -1;
}

class SheetHandler : public XmlHandler {
public:
    SheetHandler(const XlsxSheetContext& context, SheetBuilder& builder) : context_(context), builder_(builder) {}

    void startElement(XmlName name, const char** attributes) override
    {
        // Inside a cell only its own children matter, so the tests for "c" and "row" are reached
        // between cells.
        if (inCell_) {
            if (name.is(XmlSpace::Spreadsheet, "v")) {
                inValue_ = true;
            } else if (name.is(XmlSpace::Spreadsheet, "f")) {
                hasFormula_ = true;
            } else if (name.is(XmlSpace::Spreadsheet, "is")) {
                // An "is" element counts only in a cell typed inlineStr; elsewhere its text is
                // dropped.
                inInline_ = type_ == CellType::InlineString;
            } else if (inInline_) {
                inline_.startElement(name);
            }
        } else if (name.is(XmlSpace::Spreadsheet, "c")) {
            startCell(attributes);
        } else if (name.is(XmlSpace::Spreadsheet, "row")) {
            const char* r = XmlAttribute(attributes, "r");
            const std::int64_t number = r ? decimal(r) : -1;
            // Rows count from 1 in the file and from 0 here: "3" becomes row_ 2, and "0" is
            // refused.
            if (r && number < 1)
                throw damaged(QStringLiteral("a row is numbered \"%1\"").arg(QString::fromUtf8(r)));
            row_ = r ? number - 1 : row_ + 1;
            // One before the first column, so that a cell without a reference lands in column 0.
            column_ = -1;
        }
    }

    void endElement(XmlName name) override
    {
        if (!inCell_)
            return;
        if (name.is(XmlSpace::Spreadsheet, "c")) {
            endCell();
        } else if (name.is(XmlSpace::Spreadsheet, "v")) {
            inValue_ = false;
        } else if (name.is(XmlSpace::Spreadsheet, "is")) {
            inInline_ = false;
        } else if (inInline_) {
            inline_.endElement(name);
        }
    }

    void characters(std::string_view text) override
    {
        // Text may come in pieces, hence the appending. The text of an "f" element sets neither
        // flag and is ignored.
        if (inValue_)
            value_.append(text);
        else if (inInline_)
            inline_.characters(text);
    }

    int formulasWithoutValue() const noexcept { return formulasWithoutValue_; }

private:
    ReadFailure damaged(const QString& detail) const { return WorkbookFailure::damaged(detail); }

    // "C3": letters give the column, digits the row; either may be absent.
    void placeCell(const char* reference)
    {
        if (!reference) {
            ++column_;
            return;
        }
        const std::string_view text(reference);
        // The letters are a base-26 number with digits 1 to 26: "AB12" gives 1 * 26 + 2 = 28, so
        // column_ is 27 and row_ is 11. At most four letters are taken; a fifth is left to
        // decimal(), which rejects it.
        std::size_t i = 0;
        std::int64_t column = 0;
        for (; i < text.size() && i < 4; ++i) {
            // Clearing this bit turns small letters into capitals. A digit falls below 'A' and
            // ends the loop.
            const char c = static_cast<char>(text[i] & ~0x20);
            if (c < 'A' || c > 'Z')
                break;
            column = column * 26 + (c - 'A' + 1);
        }
        // Zero stands for "no digits", which keeps the current row. A written row of 0, as in
        // "C0", is told apart by the text left at i and refused.
        const std::int64_t row = i < text.size() ? decimal(text.substr(i)) : 0;
        if (column == 0 || row < 0 || (i < text.size() && row == 0))
            throw damaged(QStringLiteral("a cell is named \"%1\"").arg(QString::fromUtf8(reference)));
        column_ = column - 1;
        if (row > 0)
            row_ = row - 1;
    }

    void startCell(const char** attributes)
    {
        inCell_ = true;
        placeCell(XmlAttribute(attributes, "r"));
        type_ = cellType(XmlAttribute(attributes, "t"));
        const char* style = XmlAttribute(attributes, "s");
        // No style means format 0. A malformed index gives -1 and is treated as a plain number,
        // like one past the end of the list.
        const std::int64_t index = style ? decimal(style) : 0;
        kind_ = index >= 0 && static_cast<std::size_t>(index) < context_.formatKinds.size()
                    ? context_.formatKinds[index]
                    : NumberFormatKind::Number;
        // Left over from the previous cell otherwise, since the members are reused for the whole
        // sheet.
        value_.clear();
        hasFormula_ = false;
    }

    void endCell()
    {
        inCell_ = false;
        if (row_ < 0)
            row_ = 0;  // a cell before any row element belongs to the first row
        // An inline string keeps its text outside value_, so an empty value_ says nothing about
        // it.
        if (hasFormula_ && value_.empty() && type_ != CellType::InlineString)
            ++formulasWithoutValue_;
        builder_.put(row_, column_, cellText());
    }

    QString cellText()
    {
        switch (type_) {
        case CellType::InlineString: return inline_.take();
        case CellType::SharedString: {
            // A cell typed as shared string but without a value is empty, not damaged.
            if (value_.empty())
                return {};
            const std::int64_t index = decimal(value_);
            if (index < 0 || static_cast<std::size_t>(index) >= context_.sharedStrings.size())
                throw damaged(QStringLiteral("a cell refers to shared string %1 of %2")
                                  .arg(QString::fromStdString(value_))
                                  .arg(context_.sharedStrings.size()));
            return context_.sharedStrings[index];
        }
        case CellType::Logical:
            return value_.empty() ? QString() : CellTexts::logical(value_ != "0" && value_ != "false");
        case CellType::Date: return CellTexts::isoDate(value_);
        case CellType::FormulaString:
        case CellType::Error: return QString::fromUtf8(value_.data(), static_cast<qsizetype>(value_.size()));
        case CellType::Number: break;
        }
        if (value_.empty())
            return {};
        // Dates and times need the number itself, so the text is parsed here. If it does not parse
        // completely, it falls through to xmlNumber like a plain number.
        if (kind_ != NumberFormatKind::Number) {
            double serial = 0;
            const auto result = std::from_chars(value_.data(), value_.data() + value_.size(), serial);
            if (result.ec == std::errc() && result.ptr == value_.data() + value_.size())
                return CellTexts::formattedNumber(serial, kind_, context_.date1904, context_.decimalSeparator);
        }
        return CellTexts::xmlNumber(value_, context_.decimalSeparator);
    }

    // Held by reference, as is the builder: both must outlive the parse.
    const XlsxSheetContext& context_;
    SheetBuilder& builder_;
    OoxmlText inline_;
    std::string value_;
    std::int64_t row_ = -1;
    std::int64_t column_ = -1;
    int formulasWithoutValue_ = 0;
    CellType type_ = CellType::Number;
    NumberFormatKind kind_ = NumberFormatKind::Number;
    bool inCell_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    bool hasFormula_ = false;
};

}

// Returns after the whole part is parsed, because the count grows until the last cell.
int ReadXlsxSheet(const ZipArchive& archive, std::string_view part, const XlsxSheetContext& context,
                  SheetBuilder& builder)
{
    SheetHandler handler(context, builder);
    ParseXmlPart(archive, part, handler);
    return handler.formulasWithoutValue();
}
