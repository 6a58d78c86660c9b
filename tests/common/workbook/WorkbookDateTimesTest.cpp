/*
 * Builds small workbooks as XML, reads them back with ReadWorkbookTable and checks both the cell
 * texts and what ReadDateTimeColumn makes of the columns. The .xlsx test runs once per date
 * system; its helpers write the same moments as serial numbers of either system, so one set of
 * expectations serves both. The .ods test writes ISO dates and durations instead of serials, and
 * the last test reads a committed .xls fixture. The workbook has to be read into the table first,
 * since the column check works on that table.
 */
#include "DateTimeColumn.h"
#include "TestPackage.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include <cstdio>

// A workbook's date, time and date-time cells read as date-time columns,
// the time axis a logger's stamps give, from their serial values in either
// date system and whatever the user's locale; a number under a plain
// format stays a number.
namespace {

// A cell's s attribute is an index into cellXfs, not a format number: 1 is the custom format 164,
// 2 the built-in time format 21, 3 the built-in date format 14 and 4 the built-in "0.00".
// Reordering the xf elements would change what the styles passed to cell() mean.
const std::string kStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\\ hh:mm:ss.000\"/></numFmts>"
    "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"21\"/><xf numFmtId=\"14\"/>"
    "<xf numFmtId=\"2\"/></cellXfs></styleSheet>";

// 2024-03-01 in the 1900 system; the 1904 system counts 1,462 days fewer.
constexpr double kFirstDay1900 = 45352;
// The same day is thus 45352 - 1462 = 43890 in the 1904 system.
constexpr double kDaysBetweenSystems = 1462;

std::string serialText(double serial)
{
    char text[32];
    // Seventeen significant digits bring back the same double. The six decimals of std::to_string
    // would turn one second, 0.0000115741 of a day, into 0.000012, which is about 1.04 seconds.
    std::snprintf(text, sizeof text, "%.17g", serial);
    return text;
}

std::string cell(const char* reference, int style, double value)
{
    return std::string("<c r=\"") + reference + "\" s=\"" + std::to_string(style) + "\"><v>" + serialText(value)
           + "</v></c>";
}

// The text stands inline in the cell, so the package needs no shared strings part.
std::string nameCell(const char* reference, const char* name)
{
    return std::string("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + name + "</t></is></c>";
}

// Stamps at 08:00:00, 08:00:01 and 08:00:02.250; a clock crossing
// midnight; whole days; levels under a "0.00" format.
PackageParts loggerSheet(bool date1904)
{
    // Only the whole days depend on the date system; the fractions added below are the same in
    // both.
    const double day = kFirstDay1900 - (date1904 ? kDaysBetweenSystems : 0);
    const double eight = 8.0 / 24;
    const double second = 1.0 / 86400;
    std::string rows = "<row r=\"1\">" + nameCell("A1", "Stamp") + nameCell("B1", "Clock") + nameCell("C1", "Day")
                       + nameCell("D1", "Level") + "</row>";
    // The clock is 60 seconds short of a full day, 23:59:00, and the next row holds 60 seconds,
    // 00:01:00: the serial falls while the time it stands for goes on.
    rows += "<row r=\"2\">" + cell("A2", 1, day + eight) + cell("B2", 2, 1 - 60 * second) + cell("C2", 3, day)
            + cell("D2", 4, 1.5) + "</row>";
    rows += "<row r=\"3\">" + cell("A3", 1, day + eight + second) + cell("B3", 2, 60 * second) + cell("C3", 3, day + 1)
            + cell("D3", 4, 2.25) + "</row>";
    rows += "<row r=\"4\">" + cell("A4", 1, day + eight + 2.25 * second) + cell("B4", 2, 90.5 * second)
            + cell("C4", 3, day + 2) + cell("D4", 4, 3) + "</row>";
    // The workbookPr element is written for the 1904 system only; without it the 1900 system
    // applies.
    return XlsxParts(SheetXml(rows), {{"styles", "xl/styles.xml", kStyles}},
                     date1904 ? "<workbookPr date1904=\"1\"/>" : "");
}

std::vector<double> columnSeconds(const TDataTable& table, int column)
{
    const std::optional<DateTimeColumn> read = ReadDateTimeColumn(table, column, QLatin1Char(','));
    // A column that is no date-time column gives an empty list, which differs from the expected
    // lists below, so the test reports a mismatch instead of dereferencing an empty optional.
    if (!read)
        return {};
    return {read->seconds.begin(), read->seconds.end()};
}

class WorkbookDateTimes : public WorkbookTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkbookDateTimes, AreDateTimeColumnsUnderAnyLocale)
{
    const QString path = file("logger.xlsx");
    WritePackage(path, loggerSheet(GetParam()));
    // The two locales write the decimal mark differently, a point and a comma, while the separator
    // passed in is a comma both times, so "1,5" is due under either.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Russian)}) {
        QLocale::setDefault(locale);
        TDataTable table;
        ReadWorkbookTable(table, path, QLatin1Char(','));
        // clang-format off
        ExpectCells(table, {
            {0, 1, "2024-03-01 08:00:00"}, {0, 2, "2024-03-01 08:00:01"}, {0, 3, "2024-03-01 08:00:02.250"},
            {1, 1, "23:59:00"}, {1, 2, "00:01:00"}, {1, 3, "00:01:30.500"},
            {2, 1, "2024-03-01"}, {2, 2, "2024-03-02"}, {2, 3, "2024-03-03"},
            {3, 1, "1,5"}, {3, 2, "2,25"}, {3, 3, "3"},
        });
        // clang-format on
        EXPECT_EQ(columnSeconds(table, 0), (std::vector<double>{0, 1, 2.25}));
        // From 23:59:00 to 00:01:00 is 120 seconds across midnight, not a step back of 86,280;
        // 30.5 seconds more give 150.5.
        EXPECT_EQ(columnSeconds(table, 1), (std::vector<double>{0, 120, 150.5}));
        EXPECT_EQ(columnSeconds(table, 2), (std::vector<double>{0, 86400, 172800}));
        // The levels are numbers under "0.00", so they must not turn into a time axis.
        EXPECT_FALSE(ReadDateTimeColumn(table, 3, QLatin1Char(',')));
        const std::optional<DateTimeColumn> stamps = ReadDateTimeColumn(table, 0, QLatin1Char(','));
        ASSERT_TRUE(stamps);
        // The offsets above start from 0, so only this check ties them to the calendar: a date
        // system mistaken by 1,462 days would leave the offsets right and fail here.
        EXPECT_EQ(stamps->first.seconds, DaysFromCivil(2024, 3, 1) * 86400 + 8 * 3600);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDateSystems, WorkbookDateTimes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Of1904" : "Of1900"; });

TEST_F(WorkbookTest, OdsDatesAndTimesAreDateTimeColumns)
{
    // The visible paragraph is "shown" in each of these cells, so the expected texts can come only
    // from the value attributes.
    const auto cells = [](const char* type, const char* attribute, const char* value) {
        return std::string("<table:table-cell office:value-type=\"") + type + "\" office:" + attribute + "=\"" + value
               + "\"><text:p>shown</text:p></table:table-cell>";
    };
    std::string rows;
    const char* stamps[] = {"2024-03-01T08:00:00", "2024-03-01T08:00:01.25", "2024-03-01T08:00:03"};
    const char* clocks[] = {"PT23H59M00S", "PT00H01M00S", "PT00H01M30.5S"};
    for (int row = 0; row < 3; ++row)
        rows += "<table:table-row>" + cells("date", "date-value", stamps[row])
                + cells("time", "time-value", clocks[row]) + "</table:table-row>";
    const QString path = file("logger.ods");
    WritePackage(path,
                 {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml",
                   "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                   "<table:table><table:table-row><table:table-cell office:value-type=\"string\"><text:p>Stamp</text:p>"
                   "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>Clock</text:p>"
                   "</table:table-cell></table:table-row>"
                       + rows + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
    TDataTable table;
    ReadWorkbookTable(table, path, QLatin1Char(','));
    // Row 0 holds the names, so row 2 is the second stamp; its fraction .25 is written out to
    // milliseconds as .250.
    ExpectCells(table, {{0, 2, "2024-03-01 08:00:01.250"}, {1, 3, "00:01:30.500"}});
    EXPECT_EQ(columnSeconds(table, 0), (std::vector<double>{0, 1.25, 3}));
    EXPECT_EQ(columnSeconds(table, 1), (std::vector<double>{0, 120, 150.5}));
}

// A legacy workbook's dates (FORMAT and XF records) read as date-times: its
// first 39 stamps are an hourly column; a time of day alone below them
// breaks the column's form.
TEST_F(WorkbookTest, LegacyDatesAreADateTimeColumn)
{
    TDataTable table;
    ReadWorkbookTable(table, FixturePath("calc.xls"), QLatin1Char(','));
    int broken = 0;
    // The read fails and reports through the last argument the row that broke the column.
    EXPECT_FALSE(ReadDateTimeColumn(table, 0, QLatin1Char(','), &broken));
    EXPECT_EQ(table.Cells(0, broken).toStdString(), "08:30:15");
    TDataTable hourly;
    // Rows 0 to broken - 2 are copied, so the row just above the breaking one is left out as well.
    for (int row = 0; row < broken - 1; ++row)
        hourly.setCell(0, row, table.Cells(0, row));
    const std::vector<double> seconds = columnSeconds(hourly, 0);
    // The size is asserted first, because the loop below would pass without a single check on an
    // empty list.
    ASSERT_EQ(seconds.size(), 39u);
    for (std::size_t row = 0; row < seconds.size(); ++row)
        EXPECT_EQ(seconds[row], 3600.0 * static_cast<double>(row)) << row;
}

}  // namespace
