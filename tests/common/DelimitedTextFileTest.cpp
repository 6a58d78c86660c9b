/*
 * Checks loading, previewing and saving of delimited text against files written to a temporary
 * folder. A load tells the delimiter, decimal mark, header rows and encoding from the bytes unless
 * a choice overrides them, then fills a table whose row 0 holds the column names. Ragged rows and
 * cut files give a notice, while files that cannot be held fail with a message. Loading in pieces
 * of many sizes and on several cores is compared with one core's result, and saving is compared
 * byte for byte. The remaining tests send tables out and back in to show that the cells survive.
 */
#include "DelimitedTextFile.h"
#include "Failure.h"
#include "FailureMessage.h"
#include "StoredCellsSaid.h"
#include "TempFolder.h"
#include <QStringDecoder>

namespace {

// The base supplies the folder and the helpers used here: write() makes a file and gives its path,
// path() names one, and read() returns a file's bytes.
class DelimitedTextFileTest : public TempFolder {
protected:
    // The table's cells row by row, fields joined by "|".
    static QStringList rowsOf(const TDataTable& table)
    {
        // Walks the counts and not the stored extents, so a short row shows its missing fields as
        // empty ones: "4" in a table of three columns becomes "4||".
        QStringList rows;
        for (int r = 0; r < table.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.ColCount(); ++c)
                cells << table.Cells(c, r);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

// Each case: the file's bytes, the user's decimal separator, what is told of
// the format and the table the file must give.
TEST_F(DelimitedTextFileTest, DetectionCasesGiveTheirTables)
{
    const struct {
        const char* what;
        // Given as bytes, so a case can hold a byte-order mark, Windows-1251 letters or a NUL. The
        // NUL case passes its length of 16, because a plain C string would end at the zero.
        QByteArray bytes;
        // Numbers are rewritten to this mark on loading: "1.5" becomes "1,5" for a comma user,
        // while "2e3" has no mark and stays. A text that is no number under the file's mark is
        // left alone, such as the quoted "1,500" in a file with decimal points.
        char user;
        char delimiter, mark;
        // 0 when the first line already holds values, 1 for names, 2 when a row of units follows
        // and is joined to the names, as in "Time, s".
        int headerRows;
        // The first entry is the row of names, which exists even without a header: "Column
        // 1|Column 2". Empty rows at the end of the file are dropped, but one between values is
        // kept as "||".
        QStringList rows;
        const char* notice;  // the start of the notice, "" for none
        // clang-format off
    } cases[] = {
        {"comma, point", "t,u\r\n0,1.5\r\n1,2.5\r\n", '.', ',', '.', 1, {"t|u", "0|1.5", "1|2.5"}, ""},
        {"comma file, comma user", "t,u\r\n0,1.5\r\n1,2e3\r\n", ',', ',', '.', 1, {"t|u", "0|1,5", "1|2e3"}, ""},
        {"semicolon, comma decimals", "Zeit;Spannung\r\n0,5;1,25\r\n1;-2,5\r\n", '.', ';', ',', 1,
         {"Zeit|Spannung", "0.5|1.25", "1|-2.5"}, ""},
        {"semicolon, point decimals", "a;b\n1.5;2\n3;4.25\n", ',', ';', '.', 1, {"a|b", "1,5|2", "3|4,25"}, ""},
        {"tab", "a\tb\tc\n1\t2\t3\n", '.', '\t', '.', 1, {"a|b|c", "1|2|3"}, ""},
        {"runs of spaces", "  time   volts\n  0.0   1.5\n  1.0  -2\n", '.', ' ', '.', 1,
         {"time|volts", "0.0|1.5", "1.0|-2"}, ""},
        {"no header", "1,2\n3,4\n", '.', ',', '.', 0, {"Column 1|Column 2", "1|2", "3|4"}, ""},
        {"units row", "Time,Voltage\ns,V\n0,1.5\n1,2\n", '.', ',', '.', 2, {"Time, s|Voltage, V", "0|1.5", "1|2"}, ""},
        {"text column is no units row", "Stamp,U\n12:00,1\n12:01,2\n12:02,3\n", '.', ',', '.', 1,
         {"Stamp|U", "12:00|1", "12:01|2", "12:02|3"}, ""},
        {"comments and blank lines", "# logger 7\n#  rate 1 Hz\n\nx;y\n1;2\n\n3;4\n", '.', ';', ',', 1,
         {"x|y", "1|2", "3|4"}, ""},
        {"quoted fields", "\"name, full\",\"say \"\"hi\"\"\"\r\n\"a,b\",\"line1\r\nline2\"\r\n1,\"2\"\r\n", '.', ',', '.',
         1, {"name, full|say \"hi\"", "a,b|line1\r\nline2", "1|2"}, ""},
        {"empty fields", "a,b,c\n1,,3\n,,\n4,5,6\n,,\n,,\n", '.', ',', '.', 1, {"a|b|c", "1||3", "||", "4|5|6"}, ""},
        {"longer rows", "a,b\n1,2\n1,2,3,4\n5,6\n7,8,9\n", '.', ',', '.', 1,
         {"a|b|Column 3|Column 4", "1|2||", "1|2|3|4", "5|6||", "7|8|9|"},
         "Rows 2 and 4 have more fields than the header; their extra fields are columns 3–4."},
        {"shorter rows", "a,b,c\n1,2,3\n4\n", '.', ',', '.', 1, {"a|b|c", "1|2|3", "4||"},
         "Row 2 has fewer fields than the header"},
        {"empty header names", "a,,c\n1,2,3\n", '.', ',', '.', 1, {"a|Column 2|c", "1|2|3"}, ""},
        {"byte-order mark", "\xEF\xBB\xBFx,y\n1,2\n", '.', ',', '.', 1, {"x|y", "1|2"}, ""},
        {"Windows-1251", "\xC2\xF0\xE5\xEC\xFF;U\n1,5;2\n", '.', ';', ',', 1,
         {QStringLiteral("Время|U"), "1.5|2"}, ""},
        {"cut last line", "a,b,c\n1,2,3\n4,5", '.', ',', '.', 1, {"a|b|c", "1|2|3", "4|5|"},
         "Row 2 has fewer fields than the header"},
        {"cut inside quotes", "a,b\n1,2\n3,\"unfinished\n", '.', ',', '.', 1, {"a|b", "1|2"},
         "The file ends inside a quoted field that starts on line 3"},
        {"one column", "Sine\n0.5\n1\n", '.', ',', '.', 1, {"Sine", "0.5", "1"}, ""},
        {"ragged semicolons", "a;b\n1;2\n3;4;5\n6;7\n", '.', ';', ',', 1, {"a|b|Column 3", "1|2|", "3|4|5", "6|7|"},
         "Row 2 has more fields than the header"},
        {"ragged semicolons, comma decimals", "a;b\n1,5;2,5\n3,5;4;5\n6;7,25\n", '.', ';', ',', 1,
         {"a|b|Column 3", "1.5|2.5|", "3.5|4|5", "6|7.25|"}, "Row 2 has more fields than the header"},
        {"a delimiter ending every line", "a;b;\n1;2;\n3;4;\n", '.', ';', ',', 1, {"a|b", "1|2", "3|4"}, ""},
        {"a delimiter ending every value row", "a;b\n1;2;\n3;4;\n", '.', ';', ',', 1, {"a|b", "1|2", "3|4"}, ""},
        {"a short last row", "a;b;c\n1;2;3\n4;5;6\n7\n", '.', ';', ',', 1, {"a|b|c", "1|2|3", "4|5|6", "7||"},
         "Row 3 has fewer fields than the header"},
        {"ragged tabs", "a\tb\n1\t2\n3\t4\t5\n6\t7\n", '.', '\t', '.', 1, {"a|b|Column 3", "1|2|", "3|4|5", "6|7|"},
         "Row 2 has more fields"},
        {"ragged runs of spaces", "t   v\n1   2\n3   4   5\n6   7\n", '.', ' ', '.', 1,
         {"t|v|Column 3", "1|2|", "3|4|5", "6|7|"}, "Row 2 has more fields"},
        {"a comment line among the rows", "x;y\n# pause\n1;2\n3;4\n", '.', ';', ',', 1,
         {"x|y", "# pause|", "1|2", "3|4"}, "Row 1 has fewer fields"},
        {"quoted numbers with a comma mark", "a,b\n\"1,5\",2\n\"-0,25\",3\n", '.', ',', ',', 1,
         {"a|b", "1.5|2", "-0.25|3"}, ""},
        {"a quoted thousand tells no mark", "a,b\n\"1,500\",2.5\n", '.', ',', '.', 1, {"a|b", "1,500|2.5"}, ""},
        {"a row holding a number is no units row", "t,v\n0,-\n1,2\n2,3\n", '.', ',', '.', 1,
         {"t|v", "0|-", "1|2", "2|3"}, ""},
        {"nor one holding a NUL beside a number", QByteArray("t,v\n0,\0\n1,2\n2,3\n", 16), '.', ',', '.', 1,
         {"t|v", QStringLiteral("0|") + QChar(0), "1|2", "2|3"}, ""},
        {"a units row and one value row", "Time,Voltage\ns,V\n0,1.5\n", '.', ',', '.', 2, {"Time, s|Voltage, V", "0|1.5"},
         ""},
        {"empty file", "", '.', ',', '.', 0, {""}, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh table for each case, so no cell of an earlier file can pass for one of this
        // file.
        TDataTable table;
        const DelimitedTextRead read =
            LoadDelimitedTextFile(write("in.csv", c.bytes), table, QChar::fromLatin1(c.user));
        EXPECT_EQ(read.format.delimiter, c.delimiter) << c.what;
        EXPECT_EQ(read.format.decimalMark, c.mark) << c.what;
        EXPECT_EQ(read.format.headerRows, c.headerRows) << c.what;
        EXPECT_EQ(rowsOf(table), c.rows) << c.what << ": " << rowsOf(table).join(" / ").toStdString();
        // The expected text is only the beginning of the notice, and an empty one demands that
        // there be no notice at all. Without this branch, "" would match every notice.
        if (*c.notice == 0)
            EXPECT_TRUE(read.notice.isEmpty()) << c.what << ": " << read.notice.toStdString();
        else
            EXPECT_TRUE(read.notice.startsWith(QString::fromUtf8(c.notice)))
                << c.what << ": " << read.notice.toStdString();
    }
}

TEST_F(DelimitedTextFileTest, UtfSixteenWithAMarkIsRead)
{
    // The length is given with the mark FF FE, which announces UTF-16 with the low byte first. The
    // loop below writes each code unit in that order.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("Напряжение\t\"t\"\r\n1,5\t2\r\n"))
        bytes.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    TDataTable table;
    const DelimitedTextRead read = LoadDelimitedTextFile(write("in.tsv", bytes), table, QLatin1Char('.'));
    EXPECT_EQ(read.format.encoding, TextEncoding::Utf16Or32);
    // The quotes around "t" are gone, and "1,5" was read as a number and rewritten with the user's
    // point.
    EXPECT_EQ(rowsOf(table), QStringList({QStringLiteral("Напряжение|t"), "1.5|2"}));
}

TEST_F(DelimitedTextFileTest, ChoiceOverridesDetection)
{
    const QString file = write("in.csv", "1;2,5\n3;4\n");
    TDataTable table;
    DelimitedTextChoice choice;
    // Splitting at the comma cuts through "1;2,5", so the names become "1;2" and "5". The second
    // line has no comma and fills one field only, hence "3;4|".
    choice.delimiter = ',';
    choice.headerRows = 1;
    LoadDelimitedTextFile(file, table, QLatin1Char('.'), choice);
    EXPECT_EQ(rowsOf(table), QStringList({"1;2|5", "3;4|"}));
}

TEST_F(DelimitedTextFileTest, AHeaderLongerThanTheFileIsRefused)
{
    QByteArray bytes = "t,v\n";
    // With the line of names this makes 23 rows, the number the message has to state.
    for (int k = 0; k < 22; ++k)
        bytes += QByteArray::number(k) + ",1\n";
    const QString file = write("in.csv", bytes);
    TDataTable table;
    DelimitedTextChoice choice;
    choice.headerRows = 100;
    const std::string message = FailureMessage([&] { LoadDelimitedTextFile(file, table, QLatin1Char('.'), choice); });
    EXPECT_NE(message.find("It has 23 row(s), fewer than the 100 header row(s) asked for."), std::string::npos)
        << message;
    // A header as long as the file is still allowed. All 23 lines go into the names, which leaves
    // the table with row 0 alone.
    choice.headerRows = 23;  // names alone
    LoadDelimitedTextFile(file, table, QLatin1Char('.'), choice);
    EXPECT_EQ(table.RowCount(), 1);
}

// All a read gives: the format, the notice or the failure, the counts, the
// cells and how far each column is stored.
std::string outcomeOf(const QString& file, QChar user, qsizetype piece, const CoreShare& cores)
{
    TDataTable table;
    QStringList said;
    // A failure becomes part of the outcome instead of ending the test, so a file that must fail
    // is compared by its message just like one that loads.
    try {
        const DelimitedTextRead read = LoadDelimitedTextFile(file, table, user, {}, piece, cores);
        said << QString(QLatin1Char(read.format.delimiter)) << QString(QLatin1Char(read.format.decimalMark))
             << QString::number(read.format.headerRows) << read.notice;
    } catch (const Failure& failure) {
        said << failure.message();
    }
    // Runs after a failure too, so whatever the table holds at that point has to agree between the
    // runs as well.
    SayStoredCells(table, said);
    return said.join(QLatin1Char('|')).toStdString();
}

// Quoted fields with delimiters and breaks, CR LF, CR and LF, two- and
// four-byte UTF-8 sequences, ragged and empty rows, a file cut inside
// quotes and one that fails part way, each after the hundred lines the
// format is told from: read in pieces of every size up to a few lines and
// of powers of two beyond, each run shared among 2 and 5 cores (so that a
// piece starts at every line, also inside quoted fields), the outcome is
// one core's, to the row of the failure and the rows the notice names.
TEST_F(DelimitedTextFileTest, EveryPieceSizeAndCoreCountGivesOneCoresOutcome)
{
    // Puts a hundred regular rows ahead of the odd ones, so the format is settled before the part
    // under test begins.
    const auto told = [](const char* header, const char* row) { return header + QByteArray(row).repeated(100); };
    // kMaxShownColumns fields and one more, the smallest row that is too wide.
    const QByteArray wide = QByteArray("1,").repeated(TDataTable::kMaxShownColumns) + "1\n";
    const struct {
        const char* what;
        QByteArray bytes;
        char user;
        // clang-format off
    } cases[] = {
        {"quotes and wide characters",
         told("Время,\"a,\r\nb\"\r\n", "1,2\r\n") + "\"x\"\"y\",\xF0\x9D\x9C\x8B\r\n1.5,\"2\r\n,3\"\r\n\"\"\r\n", ','},
        {"ragged rows, breaks of all kinds",
         told("a,b\n", "1,2\n") + "1,2,3\n\"q\nr,s\",4\n\n5\r6,7\r\n,,\n8\n9,\"\"\n,\n,,\n", '.'},
        {"many ragged rows", told("a,b\n", "1,2\n") + "1\n2\n3,4,5\n6\n7\n8\n9,1,2\n3\n", '.'},
        {"cut inside quotes", told("a;b\n", "1;2\n") + "1,5;2\n3;\"open\n4;5\n6;7\n", '.'},
        {"comma decimals", told("", "1,5;2\n") + "3;4,25\n-1e3;x\n0,5;\"1,5\"\n", '.'},
        {"runs of spaces", told(" t  u\n", " 1  2\n") + " 1  2.5\n\n3 4 5\n", ','},
        {"a row too wide part way", told("a,b\n", "1,2\n") + "3,4\n" + wide + "5,6\n", '.'},
        {"not UTF-8 part way", told("a;b\n", "1;2\n") + "1;2\n\xC2;3\n4;5\n", '.'},
        // clang-format on
    };
    for (const auto& c : cases) {
        const QString file = write("in.csv", c.bytes);
        const QChar user = QChar::fromLatin1(c.user);
        // The reference run: the usual piece size and a default CoreShare, which stands for a
        // single core.
        const std::string expected = outcomeOf(file, user, kTextFilePiece, CoreShare{});
        std::vector<qsizetype> pieces;
        for (qsizetype piece = 1; piece <= 100; ++piece)
            pieces.push_back(piece);
        // Doubling goes on while the piece is under twice the file's size, so the last one is at
        // least as long as the file and takes it in at once.
        for (qsizetype piece = 128; piece < 2 * c.bytes.size(); piece *= 2)
            pieces.push_back(piece);
        // The assertion stops at the first difference and names the piece size and core count,
        // which are what is needed to repeat it.
        for (const qsizetype piece : pieces)
            for (const int cores : {2, 5})
                ASSERT_EQ(outcomeOf(file, user, piece, CoreShare{cores, 1}), expected)
                    << c.what << ": pieces of " << piece << ", " << cores << " cores";
    }
}

// A quoted field holds the breaks of the file as they stand, CR LF, LF, a
// lone CR or several kinds at once: after the hundred lines the format is
// told from, read in pieces that cut the field (and its CR LF) anywhere on
// 2 and 5 cores, in UTF-8, UTF-16 and Windows-1251; and our CSV of the
// table is the file again, byte for byte.
TEST_F(DelimitedTextFileTest, BreaksInsideAQuotedFieldKeepTheirBytes)
{
    const struct {
        const char* what;
        QString field;
    } cases[] = {
        {"LF", "a\nb"},
        {"CR LF", "a\r\nb"},
        {"a lone CR", "a\rb"},
        {"mixed", "a\r\nb\nc\rd\r\n\r\ne"},
        {"breaks ending the field", "x\r\n\r\n"},
        {"breaks opening it", "\n\r\ny"},
    };
    // Copies the code units as they lie in memory, so the result agrees with the mark FF FE on a
    // little-endian machine. The size is doubled because it counts units of two bytes.
    const auto utf16 = [](const QString& text) {
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes;
    };
    for (const auto& c : cases) {
        // Row 0 holds the names and rows 1 to 100 the plain values, so the quoted field lands in
        // row 101. The letter in the last line is what tells the encodings apart: in Windows-1251
        // it is one byte that is not valid UTF-8 before a CR, whereas without it the file would be
        // plain ASCII in both.
        const QString text = QStringLiteral("n,v\r\n") + QStringLiteral("1,2\r\n").repeated(100) + "3,\"" + c.field
                             + "\"\r\n4,\u0416\r\n";
        const struct {
            const char* encoding;
            QByteArray bytes;
        } files[] = {
            {"UTF-8", text.toUtf8()},
            {"UTF-16", utf16(text)},
            {"Windows-1251", QStringEncoder("windows-1251").encode(text)},
        };
        for (const auto& file : files) {
            const QString in = write("in.csv", file.bytes);
            // The smallest pieces, of a single byte, part every CR from its LF. The larger ones
            // move the cut through the field and the quotes around it.
            for (qsizetype piece = 1; piece <= 48; ++piece)
                for (const int cores : {1, 2, 5}) {
                    TDataTable table;
                    LoadDelimitedTextFile(in, table, QLatin1Char('.'), {}, piece, CoreShare{cores, 1});
                    ASSERT_EQ(table.Cells(1, 101), c.field)
                        << c.what << ", " << file.encoding << ": pieces of " << piece << ", " << cores << " cores";
                }
        }
        // The source already has the form the writer gives, with commas, CR LF after each row and
        // quotes only where needed. Saving the loaded table can therefore be compared with the
        // file itself.
        TDataTable table;
        LoadDelimitedTextFile(write("in.csv", text.toUtf8()), table, QLatin1Char('.'));
        SaveDelimitedTextFile(table, path("out.csv"), QLatin1Char('.'));
        EXPECT_EQ(read("out.csv"), text.toUtf8()) << c.what;
    }
}

TEST_F(DelimitedTextFileTest, PreviewHoldsTheFirstRowsAndTellsTheEncoding)
{
    QByteArray bytes = "n;v\n";
    for (int k = 0; k < 100; ++k)
        bytes += QByteArray::number(k) + ";0,5\n";
    // This line comes after the hundred value rows, far beyond the 20 rows previewed. Finding
    // Windows-1251 therefore shows that the encoding is told from more than the rows shown.
    bytes += "\xFF;1\n";  // not UTF-8: the whole file is Windows-1251
    const QString file = write("in.csv", bytes);
    TDataTable table;
    const DelimitedTextRead read = PreviewDelimitedTextFile(file, table, QLatin1Char('.'), {}, 20);
    EXPECT_EQ(read.format.encoding, TextEncoding::Windows1251);
    // The 20 rows asked for and the row of names. Row 20 comes from k = 19, and its "0,5" is shown
    // with the user's point.
    EXPECT_EQ(table.RowCount(), 21);
    EXPECT_EQ(table.Cells(1, 20), "0.5");
    EXPECT_EQ(table.storedRows(0), 21);

    DelimitedTextChoice chosen;
    // A chosen encoding is kept even though the last line does not fit it. Five rows and the names
    // then make 6.
    chosen.encoding = TextEncoding::Utf8;
    TDataTable again;
    EXPECT_EQ(PreviewDelimitedTextFile(file, again, QLatin1Char('.'), chosen, 5).format.encoding, TextEncoding::Utf8);
    EXPECT_EQ(again.RowCount(), 6);
}

// Rows wider than a table, and lines or quoted fields beyond the longest
// line, fail with the file's name and their true size; the fields past the
// kept ones are only counted, so a line of millions of them is refused in
// little memory.
TEST_F(DelimitedTextFileTest, TooWideRowsAndTooLongLinesFailNamingTheFile)
{
    // The "1," repeated for each allowed column and a final "1" give 16385 fields, one above the
    // limit. Cases that put another field in front reach 16386.
    const QByteArray fields = QByteArray("1,").repeated(TDataTable::kMaxShownColumns) + "1";
    // One byte over the limit, with no line break, so the line can only be refused for its length.
    const QByteArray endless = QByteArray(kMaxLineBytes + 1, 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
        // clang-format off
    } cases[] = {
        {"one field too many", fields + "\n", "Row 1 has 16385 fields, more than the 16384 columns"},
        {"a million fields", QByteArray("2,").repeated(1'000'000) + "\n2,3\n",
         "Row 1 has 1000001 fields, more than the 16384 columns"},
        {"a header too wide", "a," + fields + "\n1\n", "Its header has 16386 fields"},
        {"a quoted row too wide", "\"1\"," + fields + "\n", "Row 1 has 16386 fields"},
        {"a line beyond the longest", "a,b\n1,2\n" + endless, "Line 3 is longer than 64 MiB"},
        {"a quoted field beyond it", "a,b\n1,\"" + QByteArray("x\n").repeated(kMaxLineBytes / 2 + 1),
         "The quoted field that starts on line 2 runs over more than 64 MiB"},
        // clang-format on
    };
    for (const auto& c : cases) {
        TDataTable table;
        const QString file = write("wide.csv", c.bytes);
        const std::string message = FailureMessage([&] { LoadDelimitedTextFile(file, table, QLatin1Char('.')); });
        // The message must carry the full path in quotes as well as the reason, so that the user
        // can tell which file was refused.
        EXPECT_NE(message.find(QStringLiteral("\"%1\"").arg(file).toStdString()), std::string::npos)
            << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(DelimitedTextFileTest, WritingQuotesWhereNeededAndUsesPoints)
{
    TDataTable table(3, 4);
    table.setCell(0, 0, QStringLiteral("Time, s"));
    table.setCell(1, 0, QStringLiteral("say \"hi\""));
    table.setCell(2, 0, QStringLiteral("Ток"));
    // A number under the user's comma, so it is written as 1.5 and needs no quotes. "1,5 V"
    // further down is text: it keeps its comma and is quoted because the comma is also the
    // delimiter.
    table.setCell(0, 1, QStringLiteral("1,5"));
    table.setCell(1, 1, QStringLiteral("two\nlines"));
    table.setCell(2, 1, QStringLiteral("1,5 V"));
    table.setCell(0, 2, QStringLiteral("-2,5E-3"));
    // Row 3 holds nothing: not written.
    SaveDelimitedTextFile(table, path("out.csv"), QLatin1Char(','));
    // Quotes inside a field are doubled and a line break inside one stays a bare LF, while rows
    // end in CR LF. The last row sets only its first cell but still gets both delimiters.
    EXPECT_EQ(read("out.csv"), QByteArray("\"Time, s\",\"say \"\"hi\"\"\",Ток\r\n1.5,\"two\nlines\",\"1,5 V\"\r\n"
                                          "-2.5E-3,,\r\n"));
}

// Rows formatted in blocks on several cores are written in order: the
// file is the one core's, byte for byte, whatever the cores.
TEST_F(DelimitedTextFileTest, WritingOnSeveralCoresGivesOneCoresBytes)
{
    // Many rows, so that there is work to share out. The columns mix plain numbers, decimals,
    // quoted text and gaps, which makes the rows differ in length.
    TDataTable table(4, 20'000);
    const QStringList names{"t", "U, V", "note", "n"};
    for (int c = 0; c < 4; ++c)
        table.setCell(c, 0, names[c]);
    for (int r = 1; r < 20'000; ++r) {
        table.setCell(0, r, QString::number(r));
        // Gives decimals with the user's comma: row 100 holds "3,9", since 100 % 97 is 3 and 100 %
        // 13 is 9.
        table.setCell(1, r, QStringLiteral("%1,%2").arg(r % 97).arg(r % 13));
        if (r % 7 == 0)
            table.setCell(2, r, QStringLiteral("say \"%1\"").arg(r));
        if (r % 5 != 0)
            table.setCell(3, r, QStringLiteral(" %1.5 ").arg(r));
    }
    // The one-core file is read into memory as the reference before the runs on 2, 3 and 8 cores,
    // each of which writes many.csv anew.
    SaveDelimitedTextFile(table, path("one.csv"), QLatin1Char(','), CoreShare{});
    const QByteArray one = read("one.csv");
    for (const int cores : {2, 3, 8}) {
        SaveDelimitedTextFile(table, path("many.csv"), QLatin1Char(','), CoreShare{cores, 1});
        EXPECT_EQ(read("many.csv"), one) << cores << " cores";
    }
}

TEST_F(DelimitedTextFileTest, WrittenTableReadsBackWithTheSameCells)
{
    for (const char user : {'.', ','}) {
        TDataTable table;
        // Holds what a round trip could lose: a delimiter in a name, doubled quotes, a line break
        // inside a field, and empty fields at the start, middle and end of rows.
        const QByteArray source = "Name,\"Value, V\",Note\r\n1.5,2,\"a \"\"b\"\"\"\r\n,3e2,\r\n-1,,\"x\r\ny\"\r\n";
        LoadDelimitedTextFile(write("in.csv", source), table, QChar::fromLatin1(user));
        SaveDelimitedTextFile(table, path("out.csv"), QChar::fromLatin1(user));
        TDataTable back;
        LoadDelimitedTextFile(path("out.csv"), back, QChar::fromLatin1(user));
        // Compares cells and not bytes, since the saved file may quote differently from the source
        // and still mean the same table.
        EXPECT_EQ(rowsOf(back), rowsOf(table)) << user;
    }
    // A one-column table keeps its empty cells.
    TDataTable column(1, 4);
    // Row 2 is never set. A blank line between rows is skipped on loading, as in the case with
    // comments and blank lines above, so in a single column the gap must be written in a way that
    // still reads back as a row.
    column.setCell(0, 0, QStringLiteral("u"));
    column.setCell(0, 1, QStringLiteral("1"));
    column.setCell(0, 3, QStringLiteral("3"));
    SaveDelimitedTextFile(column, path("col.csv"), QLatin1Char('.'));
    TDataTable back;
    LoadDelimitedTextFile(path("col.csv"), back, QLatin1Char('.'));
    EXPECT_EQ(rowsOf(back), QStringList({"u", "1", "", "3"}));
}

}
