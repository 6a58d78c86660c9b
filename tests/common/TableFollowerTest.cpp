/*
 * Checks that a table read once from a file keeps up as the file grows. Each test loads log.csv
 * into the fixture's table, builds a follower from the result of that read, changes the file and
 * calls follow, which adds the finished lines to the same table. The returned step tells the
 * outcome, the row count before the call and any notice. Lines not yet ended, odd layouts,
 * encodings and files that shrink, change or vanish are covered.
 */
#include "Failure.h"
#include "TableFollower.h"
#include "TempFolder.h"
#include <QFile>

namespace {

// A logger's file: read once, then appended to as a writer appends.
class TableFollowerTest : public TempFolder {
protected:
    QString file(const QByteArray& bytes) { return write(QStringLiteral("log.csv"), bytes); }

    // The file closes as the function returns, so the bytes are written out before the next follow
    // looks for them.
    void append(const QByteArray& bytes)
    {
        QFile out(path(QStringLiteral("log.csv")));
        ASSERT_TRUE(out.open(QIODevice::Append));
        out.write(bytes);
    }

    TableFollower followDelimited(const QByteArray& bytes)
    {
        // The load must come first: it fills the table, and its result goes to the follower
        // together with that table.
        const DelimitedTextRead read = LoadDelimitedTextFile(file(bytes), table, QChar('.'));
        return TableFollower(path(QStringLiteral("log.csv")), read, table, QChar('.'));
    }

    QStringList row(int r) const
    {
        // Cells takes the column first and the row second.
        QStringList cells;
        for (int c = 0; c < table.ColCount(); ++c)
            cells << table.Cells(c, r);
        return cells;
    }

    TDataTable table;
};

TEST_F(TableFollowerTest, AppendedLinesBecomeRowsAndACutLineWaits)
{
    TableFollower follower = followDelimited("t,v\n1,2\n");
    EXPECT_EQ(follower.follow(table).outcome, TableFollower::Outcome::Unchanged);
    append("3,4\n5,");
    TableFollower::Step step = follower.follow(table);
    EXPECT_EQ(step.outcome, TableFollower::Outcome::Grew);
    // Row counts include the header, so the header and "1,2" make 2. The unfinished "5," adds no
    // row until "6" and its line break arrive.
    EXPECT_EQ(step.rowsBefore, 2);
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(row(2), QStringList({"3", "4"}));
    EXPECT_TRUE(step.notice.isEmpty());
    append("6\r\n");
    step = follower.follow(table);
    EXPECT_EQ(step.rowsBefore, 3);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(row(3), QStringList({"5", "6"}));
}

TEST_F(TableFollowerTest, TheCutLineTheTableWasReadWithIsTakenBackUntilWhole)
{
    // The file ends inside a line, so once the follower is built its row is out of the table
    // again. Otherwise the whole line "3,4" would later stand beside its own cut version.
    TableFollower follower = followDelimited("t,v\n1,2\n3,");
    ASSERT_EQ(table.RowCount(), 2);
    // Row 2 is past the end here, and such a cell reads as an empty text.
    EXPECT_EQ(table.Cells(0, 2), QString());
    append("4\n");
    follower.follow(table);
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(row(2), QStringList({"3", "4"}));
}

TEST_F(TableFollowerTest, ACrLfSplitAcrossWritesEndsOneLine)
{
    // The file stops between CR and LF. The LF that begins the next write belongs to the same line
    // end and must not produce an empty row.
    TableFollower follower = followDelimited("a;b\r\n1,5;2\r");
    append("\n3;4\r");
    follower.follow(table);
    ASSERT_EQ(table.RowCount(), 2);  // the last CR waits for its LF
    append("\n");
    follower.follow(table);
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(row(1), QStringList({"1.5", "2"}));  // the file's "," mark becomes the user's
    EXPECT_EQ(row(2), QStringList({"3", "4"}));
}

TEST_F(TableFollowerTest, AQuotedFieldOverLinesWaitsForItsClose)
{
    TableFollower follower = followDelimited("name,v\n");
    // The quote is still open, so none of the three kinds of line break in it ends the row, and
    // the table keeps its header alone.
    append("\"two\r\nlines\nand\rmore");
    follower.follow(table);
    EXPECT_EQ(table.RowCount(), 1);
    append("\",7\n");
    follower.follow(table);
    ASSERT_EQ(table.RowCount(), 2);
    // The field keeps the file's breaks as they stand.
    EXPECT_EQ(row(1), QStringList({"two\r\nlines\nand\rmore", "7"}));
}

TEST_F(TableFollowerTest, ALineBreakingTheLayoutIsKeptAsTheReaderKeepsItWithItsNotice)
{
    TableFollower follower = followDelimited("t,v\n1,2\n");
    // The first line has one field too many: the table grows to three columns and the header gets
    // a name for the new one. The second is short and is filled with empty cells. The notice
    // counts rows from the header as row 0, so "3,4,9" is row 2.
    append("3,4,9\n5\nx,y\n");
    const TableFollower::Step step = follower.follow(table);
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(table.Cells(2, 0), "Column 3");
    EXPECT_EQ(row(2), QStringList({"3", "4", "9"}));
    EXPECT_EQ(row(3), QStringList({"5", "", ""}));
    EXPECT_EQ(row(4), QStringList({"x", "y", ""}));
    EXPECT_TRUE(step.notice.contains("Row 2 has more fields")) << step.notice.toStdString();
    EXPECT_TRUE(step.notice.contains("Row 3 has fewer fields")) << step.notice.toStdString();
}

TEST_F(TableFollowerTest, AWindows1251FileGrowsInItsEncoding)
{
    TableFollower follower = followDelimited("\xC2\xF0\xE5\xEC\xFF;U\n1;2\n");
    // This byte alone is not valid UTF-8, so the appended piece must be decoded with the encoding
    // found for the file and not judged anew.
    append("\xE0;3\n");
    follower.follow(table);
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("Время"));
    EXPECT_EQ(table.Cells(0, 2), QStringLiteral("а"));
}

TEST_F(TableFollowerTest, ShrinkingReplacementAndRemovalStopFollowing)
{
    // The change runs after the follower is built, so the follower compares the file with the one
    // it started from.
    struct Case {
        const char* name;
        std::function<void()> change;
        TableFollower::Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"cut short", [this] { file("t,v\n"); }, TableFollower::Outcome::CutShort},
        {"replaced",
         [this] {
             // The new file is longer than the old one, so its size alone would look like growth;
             // a rename puts a different file at the same path.
             const QString next = write("next.csv", "t,v\n1,2\n3,4\n5,6\n");
             QFile::remove(path("log.csv"));
             QFile::rename(next, path("log.csv"));
         },
         TableFollower::Outcome::Replaced},
        {"gone", [this] { QFile::remove(path("log.csv")); }, TableFollower::Outcome::Gone},
    };
    for (const Case& c : cases) {
        // The cases share the fixture's table, so each begins by emptying it.
        table.Clear();
        TableFollower follower = followDelimited("t,v\n1,2\n");
        c.change();
        EXPECT_EQ(follower.follow(table).outcome, c.outcome) << c.name;
        // Rows already read stay in the table when following stops.
        EXPECT_EQ(table.RowCount(), 2) << c.name;
    }
}

TEST_F(TableFollowerTest, ATextFileGrowsByItsLinesVerbatim)
{
    const TextFileRead read = LoadTextFile(file("Sine\n0,5\n1"), table);
    TableFollower follower(path("log.csv"), read, table);
    ASSERT_EQ(table.RowCount(), 2);  // "1" waits for its break
    // The "5" completes the waiting "1" to "15", the line of two spaces is kept as it is, and "x"
    // waits for its own break.
    append("5\n  \nx");
    const TableFollower::Step step = follower.follow(table);
    EXPECT_EQ(step.rowsBefore, 2);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cells(0, 2), "15");
    EXPECT_EQ(table.Cells(0, 3), "  ");
}

TEST_F(TableFollowerTest, AnEmptyTextFileGetsItsFirstLineInRowZero)
{
    // An empty file leaves no rows, so the first appended line goes to row 0 and rowsBefore is 0.
    const TextFileRead read = LoadTextFile(file(""), table);
    TableFollower follower(path("log.csv"), read, table);
    append("Sine\n1\n");
    const TableFollower::Step step = follower.follow(table);
    EXPECT_EQ(step.rowsBefore, 0);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cells(0, 0), "Sine");
}

TEST_F(TableFollowerTest, ALineWithoutEndPastTheBoundFailsNamingTheFile)
{
    TableFollower follower = followDelimited("t,v\n");
    // One byte over the longest line allowed, with no line break, so the line can never become a
    // row.
    append(QByteArray(kMaxLineBytes + 1, '7'));
    // The exception leaves the loop at whichever call passes the bound; eight calls without one
    // reach FAIL.
    try {
        // The file is read a few pieces at a time.
        for (int step = 0; step < 8; ++step)
            follower.follow(table);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().contains("log.csv")) << failure.message().toStdString();
    }
}

}
