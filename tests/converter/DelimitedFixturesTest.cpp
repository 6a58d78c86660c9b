// CSV files made from one workbook by LibreOffice and by pandas read back
// as the workbook itself reads: the same names, texts and numbers.
#include "NumberText.h"
#include "TableFiles.h"
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(TORVELL_CONVERTER_FIXTURES);

TEST(DelimitedFixtures, CsvOfOtherProgramsReadsAsTheirWorkbook)
{
    for (const QChar user : {QLatin1Char('.'), QLatin1Char(',')}) {
        const TDataTable book = ReadTableFile(SourceKind::Workbook, kFixtures + "/source.xlsx", user);
        for (const char* made : {"libreoffice.csv", "pandas.csv"}) {
            QString notice;
            const TDataTable csv = ReadTableFile(SourceKind::Delimited, kFixtures + "/" + made, user, &notice);
            EXPECT_TRUE(notice.isEmpty()) << made << ": " << notice.toStdString();
            ASSERT_EQ(csv.ColCount(), book.ColCount()) << made;
            ASSERT_EQ(csv.RowCount(), 5) << made;
            for (int c = 0; c < book.ColCount(); ++c)
                for (int r = 0; r < book.RowCount(); ++r) {
                    const QString expected = book.Cells(c, r);
                    const QString read = csv.Cells(c, r);
                    // pandas writes whole numbers of a column with a gap
                    // as "3.0": the same number.
                    const std::optional<double> number = NumberFromText(QStringView(expected), user);
                    if (number && r > 0)
                        EXPECT_EQ(NumberFromText(QStringView(read), user), number) << made << " " << c << "," << r;
                    else
                        EXPECT_EQ(read, expected) << made << " " << c << "," << r;
                }
        }
    }
}

}
