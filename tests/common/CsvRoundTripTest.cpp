// A CSV this program writes reads back, detected with no options, as the
// table it was written from: over generated tables of numbers under both
// marks, texts holding every character that could be taken for a
// delimiter, a quote, a line break of any kind, a comment or a byte-order
// mark, empty cells and date-time texts.
#include "DelimitedTextFile.h"
#include "NumberText.h"
#include "TempFolder.h"
#include <random>

namespace {

const QStringList kTexts = {
    QStringLiteral("x"),
    QStringLiteral("T, °C"),
    QStringLiteral("1;x"),
    QStringLiteral("a\tb"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("\"quoted\""),
    QStringLiteral("line 1\nline 2"),
    QStringLiteral("line 1\r\nline 2"),
    QStringLiteral("a\rb\r\n"),
    QStringLiteral("# not a comment"),
    QString(QChar(0xFEFF)) + QStringLiteral("marked"),
    QStringLiteral(" padded "),
    QStringLiteral("two  spaces"),
    QStringLiteral("2024-03-01 12:00:00"),
    QStringLiteral("01.03.2024 12:00"),
    QStringLiteral("12:00:01.250"),
    QStringLiteral("Время"),
    QStringLiteral("-"),
    QStringLiteral("1.234,5"),
    QStringLiteral("n/a"),
    QStringLiteral("e"),
    QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
};

const QStringList kNumbers = {
    QStringLiteral("0"),
    QStringLiteral("-0"),
    QStringLiteral("1.5"),
    QStringLiteral("1,5"),
    QStringLiteral("-2,25"),
    QStringLiteral("0.30000000000000004"),
    QStringLiteral("-1.2345678901234567e-300"),
    QStringLiteral("12345678901234567"),
    QStringLiteral("1e5"),
    QStringLiteral(" 7 "),
    QStringLiteral("1,500"),
};

QString pick(const QStringList& list, std::mt19937& random)
{
    return list[static_cast<qsizetype>(random() % static_cast<unsigned>(list.size()))];
}

// Names are texts (a row of numbers on top is no header); below them
// numbers, texts and empty cells, the last row holding a cell.
TDataTable generatedTable(std::mt19937& random)
{
    const int columns = 1 + static_cast<int>(random() % 5);
    const int rows = 2 + static_cast<int>(random() % 12);
    TDataTable table(columns, rows);
    for (int c = 0; c < columns; ++c) {
        table.setCell(c, 0, QStringLiteral("%1 %2").arg(pick(kTexts, random)).arg(c + 1));
        for (int r = 1; r < rows; ++r) {
            const unsigned kind = random() % 10;
            if (kind < 5)
                table.setCell(c, r, pick(kNumbers, random));
            else if (kind < 8)
                table.setCell(c, r, pick(kTexts, random));
        }
    }
    if (table.Cells(0, rows - 1).isEmpty())
        table.setCell(0, rows - 1, QStringLiteral("last"));
    return table;
}

// A number comes back as the same number, any other cell as the same text.
bool sameCell(const QString& read, const QString& written, QChar separator)
{
    const std::optional<double> writtenNumber = NumberFromTextUnderEitherMark(written, separator);
    if (!writtenNumber)
        return read == written;
    const std::optional<double> readNumber = NumberFromTextUnderEitherMark(read, separator);
    return readNumber && *readNumber == *writtenNumber && std::signbit(*readNumber) == std::signbit(*writtenNumber);
}

class CsvRoundTripTest : public TempFolder {};

}

TEST_F(CsvRoundTripTest, OurCsvReadsBackAsTheSameTable)
{
    std::mt19937 random(31);
    for (int k = 0; k < 400; ++k) {
        const TDataTable table = generatedTable(random);
        for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
            SaveDelimitedTextFile(table, path("t.csv"), separator);
            TDataTable read;
            const DelimitedTextRead how = LoadDelimitedTextFile(path("t.csv"), read, separator);
            const std::string what = "table " + std::to_string(k) + " under \"" + QString(separator).toStdString()
                                     + "\":\n" + this->read("t.csv").toStdString();
            ASSERT_TRUE(how.notice.isEmpty()) << what << how.notice.toStdString();
            ASSERT_EQ(read.ColCount(), table.ColCount()) << what;
            ASSERT_EQ(read.RowCount(), table.RowCount()) << what;
            for (int c = 0; c < table.ColCount(); ++c)
                for (int r = 0; r < table.RowCount(); ++r)
                    ASSERT_TRUE(sameCell(read.Cells(c, r), table.Cells(c, r), separator))
                        << what << "column " << c << ", row " << r << ": \"" << read.Cells(c, r).toStdString()
                        << "\" for \"" << table.Cells(c, r).toStdString() << "\"";
        }
    }
}
