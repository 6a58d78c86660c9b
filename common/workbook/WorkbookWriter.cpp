#include "AtomicFile.h"
#include "ColumnLetters.h"
#include "Failure.h"
#include "NumberText.h"
#include "Workbook.h"
#include "ZipWriter.h"
#include <QDir>
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;
constexpr qsizetype kMaxCellText = 32'767;
// The sheet's text goes to the archive in pieces of about this size, so
// that writing a table needs no copy of it in any other form.
constexpr std::size_t kSheetPiece = 1 << 16;

Failure cannotCreate(const QString& path, const QString& reason)
{
    return Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

// The rows and columns that hold a cell inside the counts: trailing empty
// rows and columns need no room in the sheet.
struct Extent {
    int rows = 0;
    int columns = 0;
};

Extent usedExtent(const TDataTable& table)
{
    Extent extent;
    for (int column = 0; column < table.ColCount(); ++column)
        for (int row = std::min(table.storedRows(column), table.RowCount()); row > 0; --row)
            if (!table.cellUtf8(column, row - 1).isEmpty()) {
                extent.rows = std::max(extent.rows, row);
                extent.columns = column + 1;
                break;
            }
    return extent;
}

constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                             "\n";

constexpr std::string_view kContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

constexpr std::string_view kPackageRelationships =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

constexpr std::string_view kWorkbook =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<bookViews><workbookView/></bookViews><sheets><sheet name="Код 503" sheetId="1" r:id="rId1"/></sheets></workbook>)";

constexpr std::string_view kWorkbookRelationships =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// The one cell format every cell takes, the spreadsheet's "General".
constexpr std::string_view kStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

void writePart(ZipWriter& zip, std::string_view name, std::string_view body)
{
    zip.beginEntry(name);
    zip.write(kXmlDeclaration);
    zip.write(body);
}

bool isHexDigit(char16_t c) noexcept
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether the text at `c` spells one of the file's own character escapes,
// "_xHHHH_".
bool spellsEscape(const char16_t* c, const char16_t* end) noexcept
{
    return end - c >= 7 && c[1] == u'x' && isHexDigit(c[2]) && isHexDigit(c[3]) && isHexDigit(c[4]) && isHexDigit(c[5])
           && c[6] == u'_';
}

bool isSpace(char16_t c) noexcept
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The sheet's XML, built a piece at a time and handed to the archive.
class SheetText {
public:
    explicit SheetText(ZipWriter& zip) : zip_(zip) { text_.reserve(kSheetPiece + 1024); }

    void append(std::string_view bytes) { text_.append(bytes); }

    void appendInteger(long value)
    {
        char digits[24];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    // The shortest form that reads back as the same double.
    void appendNumber(double value)
    {
        char digits[32];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    // The text in UTF-8 with the markup characters as entities. Characters
    // XML cannot carry (control characters other than tab and line feed, a
    // carriage return that a reader would fold into the line feed, the two
    // non-characters) become the file's escapes "_xHHHH_", and a "_" that
    // starts the spelling of such an escape becomes the escape of "_", so
    // that a reader gives back the text as it was.
    void appendText(QStringView text)
    {
        const char16_t* c = text.utf16();
        const char16_t* end = c + text.size();
        for (; c < end; ++c) {
            const char16_t unit = *c;
            if (unit < 0x80) {
                switch (unit) {
                case u'&': text_ += "&amp;"; break;
                case u'<': text_ += "&lt;"; break;
                case u'>': text_ += "&gt;"; break;
                case u'_':
                    if (spellsEscape(c, end))
                        text_ += "_x005F_";
                    else
                        text_ += '_';
                    break;
                default:
                    if (unit < 0x20 && unit != u'\t' && unit != u'\n')
                        appendEscape(unit);
                    else
                        text_ += static_cast<char>(unit);
                }
            } else if (unit < 0x800) {
                text_ += static_cast<char>(0xC0 | (unit >> 6));
                text_ += static_cast<char>(0x80 | (unit & 0x3F));
            } else if (QChar::isHighSurrogate(unit) && c + 1 < end && QChar::isLowSurrogate(c[1])) {
                const char32_t code = QChar::surrogateToUcs4(unit, c[1]);
                ++c;
                text_ += static_cast<char>(0xF0 | (code >> 18));
                text_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                text_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text_ += static_cast<char>(0x80 | (code & 0x3F));
            } else if (unit == 0xFFFE || unit == 0xFFFF) {
                appendEscape(unit);
            } else {
                // A surrogate without its partner is no character at all.
                const char16_t code = QChar::isSurrogate(unit) ? char16_t(QChar::ReplacementCharacter) : unit;
                text_ += static_cast<char>(0xE0 | (code >> 12));
                text_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text_ += static_cast<char>(0x80 | (code & 0x3F));
            }
        }
    }

    void handOverWhenFull()
    {
        if (text_.size() >= kSheetPiece)
            handOver();
    }

    void handOver()
    {
        zip_.write(text_);
        text_.clear();
    }

private:
    void appendEscape(char16_t unit)
    {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char escape[] = {
            '_', 'x', kHex[unit >> 12], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15], '_'};
        text_.append(escape, sizeof escape);
    }

    ZipWriter& zip_;
    std::string text_;
};

// Numbers go out as number cells, every other text inline in its cell (no
// table of shared strings to hold), row by row: memory stays the same
// whatever the table's size.
void writeSheet(const TDataTable& table, const Extent& extent, QChar decimalSeparator, const QString& path,
                ZipWriter& zip)
{
    zip.beginEntry("xl/worksheets/sheet1.xml");
    SheetText sheet(zip);
    sheet.append(kXmlDeclaration);
    sheet.append(
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)");
    sheet.append(R"(<dimension ref="A1)");
    if (extent.rows > 0 && (extent.rows > 1 || extent.columns > 1)) {
        sheet.append(":");
        sheet.append(ColumnLetters(extent.columns - 1));
        sheet.appendInteger(extent.rows);
    }
    sheet.append(R"("/><sheetData>)");

    std::vector<std::string> letters(static_cast<std::size_t>(extent.columns));
    for (int column = 0; column < extent.columns; ++column)
        letters[column] = ColumnLetters(column);
    QString buffer;  // one decoding buffer for every cell, not a string each
    for (int row = 0; row < extent.rows; ++row) {
        bool rowOpen = false;
        for (int column = 0; column < extent.columns; ++column) {
            const QStringView text = table.cellText(column, row, buffer);
            if (text.isEmpty())
                continue;
            if (!rowOpen) {
                sheet.append(R"(<row r=")");
                sheet.appendInteger(row + 1L);
                sheet.append(R"(">)");
                rowOpen = true;
            }
            sheet.append(R"(<c r=")");
            sheet.append(letters[column]);
            sheet.appendInteger(row + 1L);
            // What a spreadsheet does with a typed text: a number becomes a
            // number cell, anything else a text cell. The test is the table
            // readers', so a value of a file written under the other mark is
            // a number too.
            if (const std::optional<double> number = NumberFromTextUnderEitherMark(text, decimalSeparator)) {
                sheet.append(R"("><v>)");
                sheet.appendNumber(*number);
                sheet.append("</v></c>");
                continue;
            }
            if (text.size() > kMaxCellText)
                throw cannotCreate(
                    path, QStringLiteral(
                              "The cell in column %1, row %2 holds %3 characters; a workbook cell holds at most %4.")
                              .arg(column + 1)
                              .arg(row + 1)
                              .arg(text.size())
                              .arg(kMaxCellText));
            // Spaces at either end are part of the text, which readers
            // would otherwise trim.
            sheet.append(isSpace(text.front().unicode()) || isSpace(text.back().unicode())
                             ? R"(" t="inlineStr"><is><t xml:space="preserve">)"
                             : R"(" t="inlineStr"><is><t>)");
            sheet.appendText(text);
            sheet.append("</t></is></c>");
        }
        if (rowOpen)
            sheet.append("</row>");
        sheet.handOverWhenFull();
    }
    sheet.append("</sheetData></worksheet>");
    sheet.handOver();
}

}

void WriteWorkbook(const TDataTable& table, const QString& path, QChar decimalSeparator)
{
    const Extent extent = usedExtent(table);
    if (extent.rows > kMaxRows || extent.columns > kMaxColumns)
        throw cannotCreate(
            path, QStringLiteral(
                      "A workbook sheet holds at most %1 rows and %2 columns; the table uses %3 rows and %4 columns.")
                      .arg(kMaxRows)
                      .arg(kMaxColumns)
                      .arg(extent.rows)
                      .arg(extent.columns));

    // Every byte goes through the one safe writer, with no temporary files
    // of its own elsewhere: the workbook replaces the target only once all
    // of it has reached the disk.
    AtomicFile file(path);
    ZipWriter zip(file);
    writePart(zip, "[Content_Types].xml", kContentTypes);
    writePart(zip, "_rels/.rels", kPackageRelationships);
    writePart(zip, "xl/workbook.xml", kWorkbook);
    writePart(zip, "xl/_rels/workbook.xml.rels", kWorkbookRelationships);
    writePart(zip, "xl/styles.xml", kStyles);
    writeSheet(table, extent, decimalSeparator, path, zip);
    zip.finish();
    file.commit();
}
