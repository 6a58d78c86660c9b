/*
 * Writes tables to workbook files and checks them from two sides: the sheet's raw XML inside the
 * zip, and the cells a second read gives back. Writer and reader get the same decimal separator,
 * so a mistake they share could cancel out in the round trip; the XML check catches that. The
 * later tests look at the folder around the target: links, old contents, refused tables and
 * leftover files.
 */
#include "Failure.h"
#include "TestPackage.h"
#include "Workbook.h"
#include "WorkbookTestSupport.h"
#include "ZipArchive.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The table a user would convert: names in row 0, values below, one of them
// written under the other separator (as a data-base file from a machine of
// the other mark holds it), an empty gap.
TDataTable sampleTable(QChar separator)
{
    // With "," as the separator, column 0 holds "1,5" and column 1 holds "1.5"; with "." it is the
    // other way round. Both spellings have to end as the same number.
    const QString half = QStringLiteral("1") + separator + QStringLiteral("5");
    TDataTable table(3, 5);
    table.setCell(0, 0, QStringLiteral("Время"));
    table.setCell(0, 1, half);
    table.setCell(0, 2, QStringLiteral(" 2 "));
    table.setCell(0, 3, QStringLiteral("1E5"));
    table.setCell(1, 0, QStringLiteral("Код"));
    table.setCell(1, 1, separator == u',' ? QStringLiteral("1.5") : QStringLiteral("1,5"));
    table.setCell(1, 3, QStringLiteral("-0"));
    table.setCell(2, 4, QStringLiteral("x & <y>"));
    // Row 7 is past the 5 rows the table was made with. The writer has to go by the counts, not by
    // what was set.
    table.setCell(2, 7, QStringLiteral("outside the counts"));
    return table;
}

// Returns the first sheet's XML as stored, and checks the sheet's name in the workbook part on the
// way.
std::string sheetXml(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const ZipArchive archive(file);
    const std::string workbook = archive.read(*archive.find("xl/workbook.xml"));
    EXPECT_NE(workbook.find("name=\"Код 503\""), std::string::npos) << workbook;
    return archive.read(*archive.find("xl/worksheets/sheet1.xml"));
}

class RoundTrip : public WorkbookTest, public ::testing::WithParamInterface<char> {};

TEST_P(RoundTrip, NumbersBecomeNumberCellsAndTextsStayTexts)
{
    const QChar separator = QLatin1Char(GetParam());
    const QString path = file("out.xlsx");
    WriteWorkbook(sampleTable(separator), path, separator);

    const std::string xml = sheetXml(path);
    // A reference is the column letter and the row counted from 1, so cell (0, 1) is A2 and cell
    // (1, 1) is B2. The stored number has a point whatever the separator.
    EXPECT_NE(xml.find("<c r=\"A2\"><v>1.5</v></c>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<c r=\"A3\"><v>2</v></c>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<c r=\"B2\"><v>1.5</v></c>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<c r=\"B1\" t=\"inlineStr\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("outside the counts"), std::string::npos);

    TDataTable back;
    ReadWorkbook(back, path, separator);
    EXPECT_EQ(back.ColCount(), 3);
    // Seven rows are expected although the last written cell is in row 4, so this count is not the
    // number of filled rows.
    EXPECT_EQ(back.RowCount(), 7);
    const QString half = QStringLiteral("1") + separator + QStringLiteral("5");
    EXPECT_EQ(back.Cells(0, 0), QStringLiteral("Время"));
    EXPECT_EQ(back.Cells(0, 1), half);
    // Numbers come back in plain form, not as typed: " 2 " loses its spaces, "1E5" becomes
    // "100000" and "-0" becomes "0".
    EXPECT_EQ(back.Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(back.Cells(0, 3), QStringLiteral("100000"));
    EXPECT_EQ(back.Cells(1, 1), half);
    EXPECT_EQ(back.Cells(1, 2), QString());
    EXPECT_EQ(back.Cells(1, 3), QStringLiteral("0"));
    EXPECT_EQ(back.Cells(2, 4), QStringLiteral("x & <y>"));
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// A text that happens to spell one of the workbook's own character escapes
// ("_x0041_" stands for "A" inside the file) comes back as it was written.
TEST_F(WorkbookTest, TextsSpellingAnEscapeComeBackUnchanged)
{
    // Beside complete escapes stand near misses: "_x12_" has too few digits and "_x004" no closing
    // underscore. The last text has a control character that XML 1.0 cannot hold directly, so it
    // depends on escaping.
    const QString texts[] = {
        QStringLiteral("_x0041_"),      QStringLiteral("a_x000D_b"), QStringLiteral("_x005F_"),
        QStringLiteral("__x0041__"),    QStringLiteral("_x12_"),     QStringLiteral("_x004"),
        QStringLiteral("tab\tand\x01"),
    };
    TDataTable table(1, static_cast<int>(std::size(texts)));
    for (int row = 0; row < table.RowCount(); ++row)
        table.setCell(0, row, texts[row]);
    const QString path = file("escapes.xlsx");
    WriteWorkbook(table, path, u'.');

    TDataTable back;
    ReadWorkbook(back, path, u'.');
    for (int row = 0; row < table.RowCount(); ++row)
        EXPECT_EQ(back.Cells(0, row).toStdString(), texts[row].toStdString());
}

// Written through a link, the workbook replaces the file the link points
// to, as the text files do, and the link stays a link.
TEST_F(WorkbookTest, WritingThroughALinkReplacesTheLinkedFile)
{
    // The linked file lies in another folder than the link. A writer that renames a finished file
    // over the given path would replace the link itself.
    const QString linked = file("data/linked.xlsx");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(linked).path()));
    TDataTable old(1, 1);
    old.setCell(0, 0, QStringLiteral("old"));
    WriteWorkbook(old, linked, u'.');
    const QString link = file("link.xlsx");
    ASSERT_TRUE(QFile::link(linked, link));

    TDataTable table(1, 1);
    table.setCell(0, 0, QStringLiteral("new"));
    WriteWorkbook(table, link, u'.');

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    TDataTable back;
    // Read by its own path: through the link, the test would pass even if the linked file had kept
    // "old".
    ReadWorkbook(back, linked, u'.');
    EXPECT_EQ(back.Cells(0, 0), QStringLiteral("new"));
}

TEST_F(WorkbookTest, WritingReplacesTheTargetWholeAndLeavesNoTemporaryFile)
{
    const QString path = file("out.xlsx");
    WriteBytes(path, "old contents");
    WriteWorkbook(sampleTable(QLatin1Char('.')), path, QLatin1Char('.'));
    EXPECT_EQ(FileBytes(path).substr(0, 2), "PK");
    // Hidden files are listed too, so a leftover with a leading dot would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.xlsx")});
}

TEST_F(WorkbookTest, WritingIntoAMissingFolderFailsWithTheCreateMessage)
{
    const QString path = file("missing/out.xlsx");
    try {
        WriteWorkbook(sampleTable(QLatin1Char('.')), path, QLatin1Char('.'));
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(path)))
            << failure.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(WorkbookTest, TableWiderThanASheetIsRefusedBeforeWriting)
{
    const QString path = file("wide.xlsx");
    // A sheet has 16384 columns, so index 16384 is the first one outside it.
    TDataTable table(16385, 1);
    table.setCell(16384, 0, QStringLiteral("1"));
    EXPECT_THROW(WriteWorkbook(table, path, QLatin1Char('.')), Failure);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Counts beyond the sheet whose cells are empty need no room.
    table.setCell(16384, 0, QString());
    // The last filled column is now 3, hence the 4 columns read back.
    table.setCell(3, 0, QStringLiteral("x"));
    WriteWorkbook(table, path, QLatin1Char('.'));
    TDataTable back;
    ReadWorkbook(back, path, QLatin1Char('.'));
    EXPECT_EQ(back.ColCount(), 4);
}

}
