#include "NumberText.h"
#include "TestPackage.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include "ZipArchive.h"
#include <QFile>
#include <charconv>
#include <cstring>
#include <string>

namespace {

// A number cell holds the value its text converts to, exactly: other
// programs read the file's digits back as the same double, at the top and
// the bottom of the range as well.
TEST_F(WorkbookTest, NumberCellsReadBackAsTheSameDouble)
{
    const char* const texts[] = {
        "1.7976931348623157e308",
        "-1.7976931348623157E+308",
        "2.2250738585072014e-308",
        "4.9406564584124654e-324",
        "0.30000000000000004",
        "1.0000000000000002",
        "123456789012345678",
        "0.1",
        "-0",
        "1E5",
    };
    TDataTable table(1, static_cast<int>(std::size(texts)));
    for (int row = 0; row < table.RowCount(); ++row)
        table.setCell(0, row, QString::fromUtf8(texts[row]));
    const QString path = file(QStringLiteral("limits.xlsx"));
    WriteWorkbook(table, path, u'.');

    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const ZipArchive archive(file);
    const std::string xml = archive.read(*archive.find("xl/worksheets/sheet1.xml"));
    // Each cell "<c r="A…"><v>digits</v></c>", in the order of the rows.
    int row = 0;
    for (std::size_t at = xml.find("<c r=\"A"); at != std::string::npos; at = xml.find("<c r=\"A", at + 1), ++row) {
        SCOPED_TRACE(texts[row]);
        ASSERT_LT(row, table.RowCount());
        const std::size_t open = xml.find("\"><v>", at);
        const std::size_t close = xml.find("</v>", open);
        ASSERT_NE(close, std::string::npos);
        EXPECT_EQ(xml.substr(at + 7, open - at - 7), std::to_string(row + 1));
        const std::string digits = xml.substr(open + 5, close - open - 5);
        double read = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), read);
        EXPECT_EQ(result.ec, std::errc()) << digits;
        const double expected = *NumberFromText(table.Cells(0, row), u'.');
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the test asks for the same bits, not an equal value
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << digits;
    }
    EXPECT_EQ(row, table.RowCount());
}

}
