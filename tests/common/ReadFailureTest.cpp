#include "MessageText.h"
#include "ReadFailure.h"
#include "TempFolder.h"

namespace {

using ReadFileNamedTest = TempFolder;

struct NamingCase {
    const char* name;
    const char* fileName;
    ReadFailure reason;
    QString message;  // "<file>" where the file's path stands as given
};

// The reader fails with its reason alone; the message the user gets has the
// file's name in its place, in the form the reader chose, and the reason's
// own texts as they are, even where they look like place markers.
TEST_F(ReadFileNamedTest, NamesTheFileInTheReasonOfItsReader)
{
    const QString longName = QString(120, QLatin1Char('n'));
    const NamingCase cases[] = {
        {"name only", "a.xlsx", ReadFailure(QStringLiteral("\"%1\" is not a workbook.")),
         "\"<file>\" is not a workbook."},
        {"name and reason", "a.txt", ReadFailure::cannotOpen(QStringLiteral("It is cut short.")),
         "Cannot open file \"<file>\". It is cut short."},
        {"a reason that looks like place markers", "a.xlsx",
         ReadFailure(QStringLiteral("The workbook \"%1\" is damaged: %2."),
                     QStringLiteral("the part \"%1%2\" is missing")),
         "The workbook \"<file>\" is damaged: the part \"%1%2\" is missing."},
        {"a name that looks like place markers", "%2%1.txt", ReadFailure::cannotOpen(QStringLiteral("Why.")),
         "Cannot open file \"<file>\". Why."},
    };
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QString::fromUtf8(c.fileName), "x");
        try {
            ReadFileNamed(file, [&](QFile&) { throw c.reason; });
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message().toStdString(),
                      QString(c.message).replace(QStringLiteral("<file>"), file).toStdString());
        }
    }
    // A name the reader quotes is shown cut, as every quoted text is.
    const QString file = write(longName, "x");
    try {
        ReadFileNamed(file, [](QFile&) { throw ReadFailure::cannotOpen(QStringLiteral("Why."), MessageQuote); });
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Cannot open file \"%1\". Why.").arg(MessageQuote(file)));
        EXPECT_NE(MessageQuote(file), file);
    }
}

// The reader gets the file open at its start; what it gives back, and any
// other failure, passes through as it is.
TEST_F(ReadFileNamedTest, HandsTheOpenFileOverAndLetsOtherFailuresPass)
{
    const QString file = write("in.txt", "bytes");
    EXPECT_EQ(ReadFileNamed(file, [](QFile& open) { return open.readAll(); }), QByteArray("bytes"));
    try {
        ReadFileNamed(file, [](QFile&) -> int { throw Failure(QStringLiteral("''x'' is not a valid integer value")); });
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("''x'' is not a valid integer value"));
    }
}

}
