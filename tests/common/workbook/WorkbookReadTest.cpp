/*
 * Runs the workbook reader over files from four sources: workbooks made on the spot by
 * libxlsxwriter, packages put together by hand, committed fixtures, and input that must be
 * refused. The good ones are read into a TDataTable, whose size and cell texts are compared with
 * expected lists; the bad ones must throw a Failure with a given message and leave the caller's
 * table as it was. Most groups are parametrised tests, so a new case is usually one more entry in
 * a list. Table positions are zero-based column and row, and the row count comes out two above the
 * used rows.
 */
#include "Failure.h"
#include "ReadFailure.h"
#include "TestPackage.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include "XlsxSharedStrings.h"
#include "ZipArchive.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <xlsxwriter.h>

namespace {

// Drops the report that ReadWorkbook returns; tests that look at unread formulas call ReadWorkbook
// themselves. A Failure passes through to the test.
TDataTable Read(const QString& path, QChar separator = QLatin1Char(','))
{
    TDataTable table;
    ReadWorkbook(table, path, separator);
    return table;
}

// --- Workbooks written by libxlsxwriter, in both of its modes --------------

class LibxlsxwriterRead : public WorkbookTest, public ::testing::WithParamInterface<bool> {};

// The parameter switches constant memory mode, in which libxlsxwriter flushes each row once a
// later one begins and writes strings inline instead of into the shared strings part. The same
// expectations therefore cover both ways of storing text.
TEST_P(LibxlsxwriterRead, DataFromC3KeepsLeadingEmptyCellsAndReadsEveryKind)
{
    const QString path = file("made.xlsx");
    lxw_workbook_options options{};
    // In this mode a row cannot be written to again after a later one has begun, so the calls
    // below have to stay in row order.
    options.constant_memory = GetParam();
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format* time = workbook_add_format(book);
    format_set_num_format(time, "hh:mm:ss");
    lxw_datetime day = {2024, 3, 15, 0, 0, 0};
    lxw_datetime moment = {2024, 3, 15, 8, 30, 15};

    // The library counts rows and columns from 0, so (2, 2) is C3. Rows 1 and 2 and columns A and
    // B stay empty.
    worksheet_write_string(sheet, 2, 2, "Время", nullptr);
    worksheet_write_string(sheet, 2, 3, "Значение", nullptr);
    worksheet_write_datetime(sheet, 3, 2, &day, date);
    worksheet_write_number(sheet, 3, 3, 1.5, nullptr);
    // The format shows only the date, yet the value has a time of day, and the table is expected
    // to keep it: "2024-03-15 08:30:15".
    worksheet_write_datetime(sheet, 4, 2, &moment, date);
    worksheet_write_number(sheet, 4, 3, 1e20, nullptr);
    // Half a day under a time format is 12:00:00.
    worksheet_write_number(sheet, 5, 2, 0.5, time);
    worksheet_write_boolean(sheet, 5, 3, 1, nullptr);
    // The last argument is the stored result, 3, which is what D4 * 2 = 1.5 * 2 gives. The reader
    // is expected to return it as the cell's value.
    worksheet_write_formula_num(sheet, 6, 2, "=D4*2", nullptr, 3);
    // As a double this sum is 0.30000000000000004, but the table is expected to show "0,3".
    worksheet_write_number(sheet, 6, 3, 0.1 + 0.2, nullptr);
    worksheet_write_string(sheet, 7, 3, "with\ttab and 1.5", nullptr);
    // Closing writes the file and frees the book with its sheet and formats, so it must come
    // before the read, and none of those pointers may be used afterwards.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const TDataTable table = Read(path);
    // Columns count from A, not from the first used one: A to D make 4. In the same way rows 1 to
    // 8 are used, and the table adds 2.
    EXPECT_EQ(table.ColCount(), 4);
    EXPECT_EQ(table.RowCount(), 8 + 2);
    // clang-format off
    ExpectCells(table, {
        {0, 0, ""}, {1, 1, ""}, {0, 2, ""}, {1, 7, ""},
        {2, 2, "Время"}, {3, 2, "Значение"},
        {2, 3, "2024-03-15"}, {3, 3, "1,5"},
        {2, 4, "2024-03-15 08:30:15"}, {3, 4, "1E20"},
        {2, 5, "12:00:00"}, {3, 5, "True"},
        {2, 6, "3"}, {3, 6, "0,3"},
        {3, 7, "with\ttab and 1.5"},
    });
    // clang-format on
}

// Googletest takes only letters, digits and underscores in these names, and they must differ
// within the suite.
INSTANTIATE_TEST_SUITE_P(BothModes, LibxlsxwriterRead, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ConstantMemory" : "Normal"; });

// --- Packages written by hand, one feature of the format each --------------

struct PackageCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    PackageParts parts;
    // Counted from column A up to the last used one, so a lone value in B1 gives 2.
    int columns;
    int rows;  // table rows: used rows + 2
    // Each entry is column, row and text, both positions from 0; the lists name the cells that
    // matter for the case, not the whole table.
    std::vector<ExpectedCell> cells;
};

// A cell's style 1 is the built-in date format 14, style 2 the custom format with a locale tag in
// brackets, and style 3 the built-in elapsed time format 46. The xf in cellStyleXfs must not be
// counted: if it were, each index would be off by one and style 1 would mean the plain format.
const std::string kStylesWithDates =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"[$-419]dd/mm/yyyy\\ hh:mm\"/></numFmts>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
    "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"46\"/></cellXfs></styleSheet>";

// Gives rows 1 to 10 with one cell each in column A, holding the row's own number, so that the
// last row is known by its text "10".
std::string tenRows()
{
    std::string rows;
    for (int r = 1; r <= 10; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r)
                + "</v></c></row>";
    return rows;
}

// Each entry gives the parts to write, the expected table size and the cells to compare. The
// serials around the end of February 1900 show a quirk of the 1900 system, which counts a 29
// February that did not exist: 59 is 1900-02-28, 60 is that extra day and 61 is 1900-03-01. Under
// the elapsed time format 1.5 days is 36:00:00, not 12:00:00.
std::vector<PackageCase> packageCases()
// clang-format off
{
    // The date system cases share one serial, 43904. In the 1904 system it is 43904 + 1462 = 45366
    // of the 1900 system, which is 2024-03-15; read in the 1900 system it is 2020-03-14. In the
    // last case Z1 and A40 have at most a style and no value, so the size stays at one column and
    // 1 + 2 rows.
    return {
        {"SharedRichAndEscapedStrings",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c></row>"),
                   {{"sharedStrings", "xl/sharedStrings.xml",
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<si><t>Давление</t></si>"
                     "<si><r><rPr><b/></rPr><t>Ско</t></r><r><t xml:space=\"preserve\">рость </t></r><rPh><t>ignored</t></rPh></si>"
                     "<si><t>a_x000D_b_x005F_x0041_</t></si></sst>"}}),
         3, 3, {{0, 0, "Давление"}, {1, 0, "Скорость "}, {2, 0, "a\rb_x0041_"}}},
        {"InlineStringsAndRichInline",
         XlsxParts(SheetXml("<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>one</t></is></c>"
                            "<c r=\"C2\" t=\"inlineStr\"><is><r><t>t</t></r><r><t>wo</t></r></is></c></row>")),
         3, 4, {{1, 1, "one"}, {2, 1, "two"}}},
        {"MissingReferencesFollowThePreviousCell",
         XlsxParts(SheetXml("<row><c><v>1</v></c><c><v>2</v></c></row><row><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row><row><c><v>5</v></c></row>")),
         4, 5, {{0, 0, "1"}, {1, 0, "2"}, {2, 1, "3"}, {3, 1, "4"}, {0, 2, "5"}}},
        {"TenUsedRowsGiveTwelveTableRows", XlsxParts(SheetXml(tenRows())), 1, 12, {{0, 9, "10"}}},
        {"SingleCellA1", XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>42</v></c></row>")), 1, 3, {{0, 0, "42"}}},
        {"DatesByStyleIn1900System",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45366</v></c><c r=\"B1\" s=\"2\"><v>45366.5</v></c>"
                            "<c r=\"C1\" s=\"3\"><v>1.5</v></c><c r=\"D1\" s=\"1\"><v>59</v></c><c r=\"E1\" s=\"1\"><v>61</v></c></row>"),
                   {{"styles", "xl/styles.xml", kStylesWithDates}}),
         5, 3, {{0, 0, "2024-03-15"}, {1, 0, "2024-03-15 12:00:00"}, {2, 0, "36:00:00"}, {3, 0, "1900-02-28"}, {4, 0, "1900-03-01"}}},
        {"DatesIn1904System",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43904</v></c></row>"),
                   {{"styles", "xl/styles.xml", kStylesWithDates}}, "<workbookPr date1904=\"1\"/>"),
         1, 3, {{0, 0, "2024-03-15"}}},
        // Only SpreadsheetML's own workbookPr names the date system, under
        // whatever prefix; one of another namespace says nothing about it.
        {"DateSystemOfAPrefixedWorkbookPr",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43904</v></c></row>"),
                   {{"styles", "xl/styles.xml", kStylesWithDates}},
                   "<s:workbookPr xmlns:s=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" date1904=\"1\"/>"),
         1, 3, {{0, 0, "2024-03-15"}}},
        {"ForeignWorkbookPrKeepsThe1900System",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43904</v></c></row>"),
                   {{"styles", "xl/styles.xml", kStylesWithDates}},
                   "<x14:workbookPr xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\" date1904=\"1\"/>"),
         1, 3, {{0, 0, "2020-03-14"}}},
        {"LogicalErrorFormulaTextAndIsoDateCells",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>0</v></c><c r=\"B1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
                            "<c r=\"C1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c><c r=\"D1\" t=\"d\"><v>2024-03-15T08:30:15</v></c>"
                            "<c r=\"E1\"><f>A1</f><v>2.50</v></c></row>")),
         5, 3, {{0, 0, "False"}, {1, 0, "#DIV/0!"}, {2, 0, "ab"}, {3, 0, "2024-03-15 08:30:15"}, {4, 0, "2,5"}}},
        {"AbsoluteSheetPath",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"), {}, "", "/xl/worksheets/sheet1.xml"), 1, 3, {{0, 0, "7"}}},
        {"RelativeSheetPathWithParentFolder",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>8</v></c></row>"), {}, "", "../xl/./worksheets/sheet1.xml"), 1, 3, {{0, 0, "8"}}},
        {"PrefixedNamespace",
         XlsxParts("<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
                   "<x:row r=\"1\"><x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>p</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>"),
         2, 3, {{1, 0, "p"}}},
        {"XmlSyntaxVariety",
         XlsxParts("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n<!-- made by hand -->\n"
                   "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>\n"
                   "<row r='1' ><c r = 'A1' t='inlineStr'><is><t><![CDATA[<a & b>]]></t></is></c>"
                   "<c\n r=\"B1\"\tt=\"inlineStr\"><is><t>&lt;&#1044;&#x414;&amp;&quot;&apos;&gt;</t></is></c><?pi data?>"
                   "<c r='C1' t='str'><v>x<!-- inside -->y</v></c></row></sheetData></worksheet>"),
         3, 3, {{0, 0, "<a & b>"}, {1, 0, "<ДД&\"'>"}, {2, 0, "xy"}}},
        {"OdsTimesOfADayOrMore",
         {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
          {"content.xml",
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
           "<office:body><office:spreadsheet><table:table><table:table-row>"
           "<table:table-cell office:value-type=\"time\" office:time-value=\"PT30H15M00S\"><text:p>06:15:00</text:p></table:table-cell>"
           "<table:table-cell office:value-type=\"time\" office:time-value=\"P1DT06H15M00S\"><text:p>06:15:00</text:p></table:table-cell>"
           "<table:table-cell office:value-type=\"time\" office:time-value=\"PT0H0M1.5S\"><text:p>00:00:01</text:p></table:table-cell>"
           "<table:table-cell office:value-type=\"time\" office:time-value=\"-PT1H\"><text:p>-01:00</text:p></table:table-cell>"
           "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>"}},
         4, 3, {{0, 0, "30:15:00"}, {1, 0, "30:15:00"}, {2, 0, "00:00:01.500"}, {3, 0, "-01:00"}}},
        // An .ods date cell carries its calendar date; the document's null
        // date only counts the days of its formulas.
        {"OdsDatesIgnoreTheNullDate",
         {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
          {"content.xml",
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
           "<office:body><office:spreadsheet><table:calculation-settings><table:null-date table:date-value=\"1904-01-01\"/>"
           "</table:calculation-settings><table:table><table:table-row>"
           "<table:table-cell office:value-type=\"date\" office:date-value=\"2016-01-01\"><text:p>01.01.16</text:p></table:table-cell>"
           "<table:table-cell office:value-type=\"date\" office:date-value=\"1904-01-01\"><text:p>01.01.04</text:p></table:table-cell>"
           "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>"}},
         2, 3, {{0, 0, "2016-01-01"}, {1, 0, "1904-01-01"}}},
        {"FormattedEmptyCellsAreNotUsed",
         XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"Z1\" s=\"1\"/></row><row r=\"40\"><c r=\"A40\" s=\"1\"/></row>")),
         1, 3, {{0, 0, "1"}}},
    };
    // clang-format on
}

// Each instance writes one entry of packageCases() to a file of its own test.
class PackageRead : public WorkbookTest, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(PackageRead, ReadsTheFirstSheet)
{
    const PackageCase& c = GetParam();
    // The name ends in .xlsx for the OpenDocument entries too, so the format has to be told from
    // the content and not from the extension.
    const QString path = file("case.xlsx");
    WritePackage(path, c.parts);
    const TDataTable table = Read(path);
    EXPECT_EQ(table.ColCount(), c.columns);
    // The size is checked apart from the cells, since a table with surplus empty rows or columns
    // could still hold the listed texts.
    EXPECT_EQ(table.RowCount(), c.rows);
    ExpectCells(table, c.cells);
}

// The name is copied into a std::string, the type Googletest expects from a name generator.
INSTANTIATE_TEST_SUITE_P(Features, PackageRead, ::testing::ValuesIn(packageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Committed fixtures made by free tools ---------------------------------

TEST_F(WorkbookTest, OpenpyxlWorkbookWithAbsolutePartPaths)
{
    TDataTable table;
    // The report is kept here because it counts the formula cells that came without a stored
    // value.
    const WorkbookReadReport report = ReadWorkbook(table, FixturePath("openpyxl.xlsx"), QLatin1Char('.'));
    EXPECT_EQ(table.ColCount(), 4);
    // The last used row is the sixth, so 6 + 2 = 8.
    EXPECT_EQ(table.RowCount(), 8);
    // clang-format off
    ExpectCells(table, {{2, 2, "Имя"}, {3, 2, "Value"}, {2, 3, "1.25"}, {3, 3, "True"},
                        {2, 4, "2024-03-15 08:30:15"}, {3, 4, ""}, {2, 5, "-1.2345E-5"}, {3, 5, "Ёлка"}});
    // clang-format on
    // openpyxl stores formulas without their value: the user is told.
    EXPECT_EQ(report.unreadFormulaCells, 1);
    // Only the start of the notice is compared, so the rest of its wording may change without
    // touching this test.
    EXPECT_TRUE(WorkbookReadNotice(report).startsWith(QLatin1String("1 formula cell(s)")));
}

// The same workbook in regular sectors and, unpadded, in the mini stream.
class LegacyRead : public WorkbookTest, public ::testing::WithParamInterface<const char*> {};

// Both fixtures must give the same table. No formula may be counted as unread, since each has its
// result stored beside it, be it a number, a text, a logical value or an error.
TEST_P(LegacyRead, KeepsCachedFormulaResults)
{
    TDataTable table;
    const WorkbookReadReport report = ReadWorkbook(table, FixturePath(GetParam()), QLatin1Char(','));
    EXPECT_EQ(report.unreadFormulaCells, 0);
    // With nothing to tell the user, the notice is an empty string.
    EXPECT_TRUE(WorkbookReadNotice(report).isEmpty());
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(table.RowCount(), 6);
    // clang-format off
    ExpectCells(table, {{0, 0, "Время"}, {1, 0, "Значение"}, {2, 0, "Формула"},
                        {0, 1, "1,5"}, {1, 1, "3"}, {2, 1, "да"},
                        {0, 2, "2023-03-15"}, {1, 2, "True"}, {2, 2, "#DIV/0!"},
                        {0, 3, "False"}, {1, 3, "2023-03-15 12:00:00"}});
    // clang-format on
}

// A dot may not stand in a test's name, so it is cut off with the extension: "formulas.xls" gives
// "formulas".
INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyRead, ::testing::Values("formulas.xls", "small.xls"), [](const auto& info) {
    return std::string(info.param).substr(0, std::string(info.param).find('.'));
});

// Covers numbers, plain and rich text, Cyrillic and an error value in one sheet.
TEST_F(WorkbookTest, LegacyRecordsOfEveryForm)
{
    const TDataTable table = Read(FixturePath("records.xls"));
    EXPECT_EQ(table.ColCount(), 4);
    // Three used rows and the two that the table adds.
    EXPECT_EQ(table.RowCount(), 5);
    // clang-format off
    ExpectCells(table, {{0, 0, "Метка"}, {1, 0, "rich"}, {2, 0, "Alpha"}, {3, 0, "Ёж"},
                        {0, 1, "12,34"}, {1, 1, "-5"}, {2, 1, "1,5"}, {3, 1, "split тест"}, {0, 2, "#REF!"}});
    // clang-format on
}

// BIFF5 keeps its text as bytes in the workbook's code page, not as Unicode, so the Cyrillic texts
// come out right only if that page is applied. Dates, a number, a formula's text and an error are
// checked beside them.
TEST_F(WorkbookTest, Excel5WorkbookInItsCodePage)
{
    TDataTable table;
    const WorkbookReadReport report = ReadWorkbook(table, FixturePath("biff5.xls"), QLatin1Char(','));
    EXPECT_EQ(report.unreadFormulaCells, 0);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(table.RowCount(), 5);
    // clang-format off
    ExpectCells(table, {{0, 0, "Время"}, {1, 0, "Значение"}, {2, 0, "Формула"},
                        {0, 1, "2023-03-15"}, {1, 1, "7"}, {2, 1, "12,5"},
                        {0, 2, "2023-03-15 12:00:00"}, {1, 2, "ответ"}, {2, 2, "#N/A"}});
    // clang-format on
}

// A BIFF8 record holds at most 8,224 bytes of data, and a longer string goes on in Continue
// records, which the reader has to join without losing or doubling a character.
TEST_F(WorkbookTest, LegacyTextSpillingIntoContinueRecords)
{
    const TDataTable table = Read(FixturePath("longtext.xls"));
    QString text;
    // Each piece has 20 characters, from "0000" to "0499", so the text has 10,000. At two bytes
    // for each Cyrillic letter it cannot fit one record, and the running number shows in a
    // mismatch where the join went wrong.
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("Длинный текст %1. ").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(table.Cells(2, 40), text);
    // The texts after the long one show that the reader found its place again behind the continued
    // string.
    EXPECT_EQ(table.Cells(2, 41), QStringLiteral("после длинного"));
    EXPECT_EQ(table.Cells(2, 42), QStringLiteral("tab\there"));
}

// The same cells give the same texts in the three formats: a time of a day
// or more keeps its days, and the 1904 date system starts at its day 0.
struct SameCells {
    // The file's name in the fixture folder; the test's name is made from it as well.
    const char* fixture;
    // The same list is shared by several fixtures, so a change to it applies to each format that
    // uses it.
    std::vector<ExpectedCell> cells;
};

class SameTextsInEveryFormat : public WorkbookTest, public ::testing::WithParamInterface<SameCells> {};

// The whole path from file to text runs here for each format; only the expected list is shared, so
// a difference between two readers fails in one of them.
TEST_P(SameTextsInEveryFormat, ReadsTheCells)
{
    ExpectCells(Read(FixturePath(GetParam().fixture)), GetParam().cells);
}

// 30:15:00 is more than a day and must not wrap to 06:15:00, which stands beside it as a time of
// its own.
const std::vector<ExpectedCell> kTimes = {
    {0, 0, "Длительность"}, {0, 1, "30:15:00"}, {0, 2, "06:15:00"}, {0, 3, "30:15:00"}, {0, 4, "2024-03-15 18:00:00"}};
// Day 0 of this system is 1904-01-01 itself, so a serial of 0 is a real date here. A half day may
// read as that date at noon or as 12:00:00 alone; the list expects one of each.
const std::vector<ExpectedCell> kDates1904 = {
    {0, 0, "1904-01-01"}, {0, 1, "2024-03-15"}, {0, 2, "1904-01-01 12:00:00"}, {0, 3, "12:00:00"}};

INSTANTIATE_TEST_SUITE_P(Fixtures, SameTextsInEveryFormat,
                         ::testing::Values(SameCells{"times.xlsx", kTimes}, SameCells{"times.xls", kTimes},
                                           SameCells{"times.ods", kTimes}, SameCells{"dates1904.xlsx", kDates1904},
                                           SameCells{"dates1904.xls", kDates1904},
                                           SameCells{"dates1904-mac.xlsx", kDates1904}),
                         [](const auto& info) {
                             std::string name = info.param.fixture;
                             // Neither a dash nor a dot may stand in a test's name.
                             // "dates1904-mac.xlsx" becomes "dates1904_mac_xlsx".
                             std::replace(name.begin(), name.end(), '-', '_');
                             // The extension is kept, since times.xlsx, times.xls and times.ods
                             // would otherwise share one name. Each fixture listed has a dot,
                             // which this index relies on.
                             name[name.find('.')] = '_';
                             return name;
                         });

// The expected texts include two spaces in a row and a line break inside a cell, which must both
// survive the reading of the XML.
TEST_F(WorkbookTest, OpenDocumentSpreadsheet)
{
    const TDataTable table = Read(FixturePath("sheet.ods"), QLatin1Char(','));
    EXPECT_EQ(table.ColCount(), 4);
    // Seven used rows, counted from the first row of the sheet although it is empty, and the two
    // that the table adds.
    EXPECT_EQ(table.RowCount(), 7 + 2);
    // clang-format off
    ExpectCells(table, {{0, 0, ""}, {1, 2, "Имя  столбца"}, {2, 2, "two\nlines"},
                        {1, 3, "1,5"}, {2, 3, "0,25"}, {3, 3, "-12,5"},
                        {1, 4, "2024-03-15"}, {2, 4, "08:30:15"}, {3, 4, "True"},
                        {1, 5, "2024-03-15"}, {2, 5, "08:30:15"}, {3, 5, "True"},
                        {1, 6, "7"}, {2, 6, ""}, {3, 6, "2024-03-15 12:00:00"}});
    // clang-format on
}

// --- Bad input: one clear message, the caller's table untouched ------------

struct BadInput {
    // Becomes the test's name, under the same rules as in PackageCase.
    const char* name;
    // Writes the bad file to the path it is given; the test calls it just before reading.
    std::function<void(const QString& path)> make;
    const char* message;  // a part of the message
};

// Leaves the good package at the path and returns its bytes, so a caller can damage them and write
// them over it. The 2,000 letters give the sheet part some content.
std::string validPackageBytes(const QString& path)
{
    WritePackage(path, XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string(2000, 'x')
                                          + "</t></is></c></row>")));
    return FileBytes(path);
}

// A package whose only part claims a size, without holding it.
void writeClaimingPart(const QString& path, unsigned long claimed)
{
    // The package starts out valid, so the false size is the only thing wrong with it.
    WritePackage(path, XlsxParts(SheetXml("")));
    std::string bytes = FileBytes(path);
    const std::string name = "xl/worksheets/sheet1.xml";
    // The last mention of the part's name lies in the ZIP's central directory, which follows the
    // parts themselves. Searching back from there for the signature of a directory entry finds
    // where that part's entry begins.
    const std::size_t central = bytes.rfind(std::string("PK\x01\x02", 4), bytes.rfind(name));
    // The unpacked size stands at offset 24 of the entry, four bytes with the lowest first:
    // 0xF0000000 is written as 00 00 00 F0.
    for (int i = 0; i < 4; ++i)
        bytes[central + 24 + i] = static_cast<char>(claimed >> (8 * i) & 0xFF);
    WriteBytes(path, bytes);
}

// formulas.xls with bytes replaced from the given place on in its first
// record of the given start (its workbook stream lies whole in the file).
std::function<void(const QString&)> patchedXls(const std::string& record, std::size_t at,
                                               const std::vector<char>& bytes)
{
    // Captures by value, because the function's arguments are gone by the time the test calls the
    // lambda. For example, replacing the byte at 5 of 09 08 10 00 00 06 05 with 03 makes the
    // version field 00 03, which the message gives as 0x0300.
    return [=](const QString& path) {
        std::string b = FileBytes(FixturePath("formulas.xls"));
        const std::size_t start = b.find(record);
        // ASSERT returns from this lambda only, which is possible because it returns void; the
        // calling test goes on and would then find no file at the path.
        ASSERT_NE(start, std::string::npos);
        // As many bytes are replaced as are put in, so the file keeps its length and the offsets
        // in it stay true.
        b.replace(start + at, bytes.size(), bytes.data(), bytes.size());
        WriteBytes(path, b);
    };
}

// An .ods package whose first table holds the given rows XML.
void writeOds(const QString& path, const std::string& rows)
{
    // The mimetype part names the format. The rows go in as they are, so they must be well-formed
    // and use only the office and table prefixes declared here.
    WritePackage(path, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                        {"content.xml",
                         "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">"
                         "<office:body><office:spreadsheet><table:table>"
                             + rows + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

// One cell with the number 1, put after runs of empty cells or rows to see where the reader places
// it.
const std::string kOdsValue = "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>";

// Each entry pairs a way to make a file with a part of the message it must give. Most start from a
// valid package or fixture and spoil one thing, so that the reader gets as far as the check in
// question before it fails.
std::vector<BadInput> badInputs()
{
    // clang-format off
    return {
        {"EmptyFile", [](const QString& p) { WriteBytes(p, ""); }, "the file is empty"},
        {"DataBaseFile", [](const QString& p) { WriteBytes(p, "1\r\n3\r\nName\r\n1\r\n"); }, "is not a workbook"},
        {"ZipThatIsNoWorkbook", [](const QString& p) { WritePackage(p, {{"readme.txt", "hello"}}); }, "is not a workbook"},
        {"WordDocument", [](const QString& p) {
             // The package is sound and names a main document, but that document is not a
             // workbook, so a relationship of the right type alone must not be enough.
             WritePackage(p, {{"_rels/.rels", "<Relationships><Relationship Id=\"r\" Type=\"x/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                              {"word/document.xml", "<document/>"}});
         }, "is not a workbook"},
        {"Truncated", [](const QString& p) { const std::string b = validPackageBytes(p); WriteBytes(p, b.substr(0, b.size() / 2)); }, "damaged or incomplete"},
        {"CorruptPackedData", [](const QString& p) {
             std::string b = validPackageBytes(p);
             // The name has 24 characters, so this is a byte 6 places past the end of its first
             // mention in the file.
             const std::size_t at = b.find("xl/worksheets/sheet1.xml") + 30;
             // Exclusive or with a value other than 0 changes the byte whatever it was, so the
             // damage does not depend on how the data was packed.
             b[at] = static_cast<char>(b[at] ^ 0x55);
             WriteBytes(p, b);
         }, "damaged or incomplete"},
        {"MalformedXml", [](const QString& p) { WritePackage(p, XlsxParts("<worksheet><sheetData><row>")); }, "not well-formed XML"},
        {"EntityDeclarations", [](const QString& p) {
             // The sheet does not use the entities; the declaration alone is to be refused, before
             // anything is expanded.
             WritePackage(p, XlsxParts("<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>" + SheetXml("")));
         }, "declares a document type"},
        {"UndefinedEntity", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row><c t=\"str\"><v>&nbsp;</v></c></row>"))); }, "undefined entity"},
        {"MismatchedEndTag", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row><c><v>1</c></v></row>"))); }, "closes no open element"},
        {"UnquotedAttribute", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row r=1><c><v>1</v></c></row>"))); }, "unquoted attribute"},
        {"SharedStringOutOfRange", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row><c t=\"s\"><v>5</v></c></row>"))); }, "shared string 5 of 0"},
        {"EmptySheet", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\" s=\"1\"/></row>"))); }, "holds no values"},
        {"CellsFarApart", [](const QString& p) {
             // The two cells are opposite corners of the largest sheet, 16,384 columns by
             // 1,048,576 rows. The file is tiny, but a table spanning both would need over 17
             // billion cells.
             WritePackage(p, XlsxParts(SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")));
         }, "too large to read"},
        {"CellBeyondTheSheet", [](const QString& p) { WritePackage(p, XlsxParts(SheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"))); }, "outside the sheet"},
        {"ZipBombByDeclaredSize", [](const QString& p) { writeClaimingPart(p, 0xF0000000UL); }, "too large to read"},
        {"PartLongerThanDeclared", [](const QString& p) { writeClaimingPart(p, 10); }, "longer than its directory says"},
        {"EncryptedXls", [](const QString& p) { WriteBytes(p, FileBytes(FixturePath("encrypted.xls"))); }, "protected by a password"},
        {"EncryptedXlsx", [](const QString& p) { WriteBytes(p, FileBytes(FixturePath("encrypted.xlsx"))); }, "protected by a password"},
        {"CompoundFileWithoutWorkbook", [](const QString& p) {
             std::string b = FileBytes(FixturePath("encrypted.xlsx"));
             // The name is stored in UTF-16, so each letter is followed by a zero byte; the
             // explicit length of 18 keeps the string from ending at the first of them.
             const std::string name("E\0n\0c\0r\0y\0p\0t\0e\0d\0", 18);
             // "Documents" has nine letters as "Encrypted" does, so nothing in the compound file
             // moves.
             b.replace(b.find(name), name.size(), std::string("D\0o\0c\0u\0m\0e\0n\0t\0s\0", 18));
             WriteBytes(p, b);
         }, "is not a workbook"},
        {"TruncatedXls", [](const QString& p) { WriteBytes(p, FileBytes(FixturePath("formulas.xls")).substr(0, 1500)); }, "damaged or incomplete"},
        // A value beyond the sheet's edge is refused alike whether empty
        // runs lead to it or not, never dropped.
        {"OdsValueBeyondTheLastColumn", [](const QString& p) {
             // After 16,383 empty cells the value fills columns 16384 and 16385. The first is the
             // last column of a sheet, the second is beyond it.
             writeOds(p, "<table:table-row><table:table-cell table:number-columns-repeated=\"16383\"/>"
                         "<table:table-cell office:value-type=\"float\" office:value=\"1\" table:number-columns-repeated=\"2\"/>"
                         "</table:table-row>");
         }, "a cell lies outside the sheet (row 1, column 16385)"},
        {"OdsValueAfterAnEmptyRunToTheLastColumn", [](const QString& p) {
             // Here the empty run ends exactly on the last column, so the value falls on 16384 +
             // 1.
             writeOds(p, "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/>" + kOdsValue + "</table:table-row>");
         }, "a cell lies outside the sheet (row 1, column 16385)"},
        {"OdsValueAfterAnEmptyRunAcrossTheLastColumn", [](const QString& p) {
             // The empty run itself passes the edge, and the position must still be counted to its
             // end: 20000 + 1.
             writeOds(p, "<table:table-row><table:table-cell table:number-columns-repeated=\"20000\"/>" + kOdsValue + "</table:table-row>");
         }, "a cell lies outside the sheet (row 1, column 20001)"},
        {"OdsValueAfterEmptyRowsAcrossTheLastRow", [](const QString& p) {
             // One row, a run of 1,000,000,000 and then the value's own row: 1 + 1000000000 + 1 =
             // 1000000002.
             writeOds(p, "<table:table-row><table:table-cell/></table:table-row>"
                         "<table:table-row table:number-rows-repeated=\"1000000000\"><table:table-cell/></table:table-row>"
                         "<table:table-row>" + kOdsValue + "</table:table-row>");
         }, "a cell lies outside the sheet (row 1000000002, column 1)"},
        {"OdsValueAfterRunsBeyondEveryCount", [](const QString& p) {
             // Each run is as long as a signed 64-bit number can say, so adding the two would
             // overflow. The expected row is 4611686018427387905, which is 2^62 + 1: the count is
             // held at 2^62 and the value's row comes next.
             const std::string run = "<table:table-row table:number-rows-repeated=\"9223372036854775807\"><table:table-cell/></table:table-row>";
             writeOds(p, run + run + "<table:table-row>" + kOdsValue + "</table:table-row>");
         }, "a cell lies outside the sheet (row 4611686018427387905, column 1)"},
        {"EncryptedOds", [](const QString& p) { WriteBytes(p, FileBytes(FixturePath("encrypted.ods"))); }, "protected by a password"},
        // Records of a legacy workbook that say more than they hold
        {"XlsWithoutBof", patchedXls({"\x09\x08\x10\x00\x00\x06\x05", 7}, 0, {'\x08'}), "does not begin with a BOF record"},
        {"XlsOfUnknownVersion", patchedXls({"\x09\x08\x10\x00\x00\x06\x05", 7}, 5, {'\x03'}), "unknown BIFF version 0x0300"},
        {"XlsSheetBeyondTheStream", patchedXls({"\x85\x00\x12\x00", 4}, 4, {'\xFF', '\xFF', '\xFF', '\x7F'}), "first worksheet does not begin"},
        {"XlsWithChartsOnly", patchedXls({"\x85\x00\x12\x00", 4}, 9, {'\x02'}), "it holds no worksheet"},
        {"XlsSharedStringLongerThanItsRecords", patchedXls({"\xFC\x00", 2}, 12, {'\xFF', '\xFF'}), "a record is cut short (type 0x00fc"},
        {"XlsSharedStringOutOfRange", patchedXls({"\xFD\x00\x0A\x00", 4}, 10, {'\x7F'}), "shared string 127 of 3"},
        {"XlsNumberCutShort", patchedXls({"\x03\x02\x0E\x00", 4}, 2, {'\x04'}), "a record is cut short (type 0x0203"},
        {"XlsSheetWithoutEnd", [](const QString& p) {
             std::string b = FileBytes(FixturePath("formulas.xls"));
             // The last end-of-file record, type 0x000A with no data, gets another type, so the
             // substream it closed runs on to the end of the stream.
             b[b.rfind(std::string("\x0A\x00\x00\x00", 4))] = '\x0B';
             WriteBytes(p, b);
         }, "first worksheet is cut short"},
    };
    // clang-format on
}

// Each instance makes one file of badInputs() and expects it to be refused.
class BadWorkbook : public WorkbookTest, public ::testing::WithParamInterface<BadInput> {};

// The table is filled before the read and compared after it, so a reader that wrote into it before
// finding the fault would fail here even with the right message.
TEST_P(BadWorkbook, FailsWithOneClearMessageAndLeavesTheTableAlone)
{
    const QString path = file("bad.xlsx");
    GetParam().make(path);
    TDataTable table(2, 3);
    // The last cell of the 2 by 3 table is marked, so that shrinking as well as clearing would
    // show.
    table.setCell(1, 2, QStringLiteral("kept"));
    try {
        ReadWorkbook(table, path, QLatin1Char('.'));
        // FAIL returns from the test, so the checks on the table run only after a Failure was
        // caught.
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().contains(QLatin1String(GetParam().message))) << failure.message().toStdString();
        // The message must name the file too, so that the user can tell which one was refused.
        EXPECT_TRUE(failure.message().contains(path)) << failure.message().toStdString();
    }
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cells(1, 2), QStringLiteral("kept"));
}

// The list is built once, when the tests are registered; the files themselves are made later, each
// inside its own test.
INSTANTIATE_TEST_SUITE_P(Inputs, BadWorkbook, ::testing::ValuesIn(badInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// Legacy workbooks that crashed the reader or overran its buffers: each is
// read in a child process, so that the test outlives a crash, which must
// end in the workbook's message and nothing else.
class HostileXls : public WorkbookTest, public ::testing::WithParamInterface<const char*> {};

// The exit code alone proves little, since the child ends with 0 whether the read fails or
// succeeds; the pattern on its error output decides.
TEST_P(HostileXls, GivesOneClearMessage)
{
    const QString path = FixturePath(GetParam());
    EXPECT_EXIT(
        {
            TDataTable table;
            try {
                ReadWorkbook(table, path, QLatin1Char('.'));
                // If the read succeeds, this word is all the output, which does not match the
                // pattern, so the test fails.
                std::fprintf(stderr, "read\n");
            } catch (const Failure& failure) {
                // One line break is added here, and the pattern allows just one at the very end,
                // so a message of several lines would not match.
                std::fprintf(stderr, "%s\n", failure.message().toUtf8().constData());
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^The workbook \".*\" is (damaged or incomplete|too large to read): [^\n]*\n$");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileXls,
                         ::testing::Values("hostile/freexl-segv.xls", "hostile/freexl-heap-overflow.xls"),
                         [](const auto& info) {
                             // The common folder and prefix are cut from the front and the
                             // extension from the back: "hostile/freexl-heap-overflow.xls" gives
                             // "heap_overflow".
                             std::string name = std::string(info.param).substr(std::string("hostile/freexl-").size());
                             name.resize(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(WorkbookTest, SharedStringsBeyondTheLimitFailAsTooLarge)
{
    const QString path = file("strings.xlsx");
    // The shared strings part is the only one needed, since ReadSharedStrings is called directly
    // and not through ReadWorkbook.
    WritePackage(path, {{"xl/sharedStrings.xml",
                         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                         "<si><t>0123456789</t></si><si><t>0123456789</t></si></sst>"}});
    // Takes the limit as an argument, so a few characters can test what would otherwise need a
    // huge file.
    const auto sharedStrings = [&](qint64 maxCharacters) {
        return ReadFileNamed(path, [&](QFile& file) {
            return ReadSharedStrings(ZipArchive(file), "xl/sharedStrings.xml", maxCharacters);
        });
    };
    // The two strings hold 20 characters, yet 21 is already too low a limit. That fits a count of
    // one more for each string, 2 * (10 + 1) = 22.
    EXPECT_EQ(sharedStrings(22).size(), 2u);
    try {
        // One below the smallest limit that passes, so the pair of calls pins the boundary from
        // both sides.
        sharedStrings(21);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().contains(
            QLatin1String("too large to read: its shared strings hold more than 21 characters")))
            << failure.message().toStdString();
    }
}

TEST_F(WorkbookTest, MissingFileFailsWithTheOpenMessage)
{
    TDataTable table;
    try {
        // Nothing creates this file, so the failure comes from opening it and not from its
        // content.
        ReadWorkbook(table, file("none.xlsx"), QLatin1Char('.'));
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(file("none.xlsx"))));
    }
}

}
