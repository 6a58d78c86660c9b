#include "MessageCaptions.h"
#include "AddedCaptions.h"
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {
struct MessageForm {
    const char* name;
    const char* english;
};

// The more particular form before the more general one it also matches.
constexpr std::array<MessageForm, 28> kForms{{
    {"MessageNoNumber", "There is no number in column!"},
    {"MessageNotFloat", "'%1' is not a valid floating point value"},
    {"MessageNotInteger", "''%1'' is not a valid integer value"},
    {"MessageListIndex", "List index out of bounds (%1)"},
    {"MessageDivisionByZero", "Floating point division by zero"},
    {"MessageInvalidOperation", "Invalid floating point operation"},
    {"MessageOverflow", "Floating point overflow"},
    {"MessagePictureNotMade", "Cannot create file \"%1\". The picture could not be made."},
    {"MessageCannotOpen", "Cannot open file \"%1\". %2"},
    {"MessageCannotCreate", "Cannot create file \"%1\". %2"},
    {"MessageFolderNotCreated", "Cannot create the folder \"%1\"."},
    {"MessageNotWorkbook", "\"%1\" is not a workbook: it is neither an .xlsx, an .ods nor an .xls file."},
    {"MessageWorkbookDamaged", "The workbook \"%1\" is damaged or incomplete: %2."},
    {"MessageWorkbookTooLarge", "The workbook \"%1\" is too large to read: %2."},
    {"MessageWorkbookEmpty", "The first worksheet of the workbook \"%1\" holds no values."},
    {"MessageSplineTwoValues", "A spline needs at least two values in the column."},
    {"MessageSmoothingThreeValues", "A smoothing spline needs at least three values in the column."},
    {"MessageSmoothingRisingTimes", "A smoothing spline needs times that rise from row to row."},
    {"MessageHelpMissing", "The help page \"%1\" is missing; reinstall TORVELL system."},
    {"MessageHelpNoViewer", "No program is set up to show the help page \"%1\"."},
    {"MessageSiblingMissing", "\"%1\" is not installed beside TORVELL system (%2)."},
    {"MessageSiblingNotStarted", "\"%1\" could not be started."},
    {"MessageFailedToGet", "Failed to get data for '%1'"},
    {"MessageInvalidType", "Invalid data type for '%1'"},
    {"MessageSplineTooLong",
     "The column has too many values for a spline: %1 values would give %2 points, and at most %3 points fit in "
     "memory."},
    {"MessageOptionsNotSetUp",
     "The options of TORVELL system are not set up (no \"%1\" in \"%2\"): the language cannot be kept. Run "
     "TORVELL_setup."},
    {"MessageColumnTooLarge", "A column of the table cannot hold more than 4 GiB of text."},
    {"MessageSettingsFolder", "Cannot create the settings folder \"%1\"."},
}};

// The English form as a pattern: its parts %1, %2, ... any text.
QRegularExpression patternOf(const char* english)
{
    static const QRegularExpression part(QStringLiteral("%[1-9]"));
    QStringList pieces = QString::fromUtf8(english).split(part);
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral("(.*?)")) + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The line with its parts put in, in one pass: a part that itself holds
// "%1" is not taken for another place.
QString filledIn(const QString& line, const QRegularExpressionMatch& parts)
{
    QString text;
    for (qsizetype k = 0; k < line.size(); ++k) {
        if (line[k] == QLatin1Char('%') && k + 1 < line.size() && line[k + 1] >= QLatin1Char('1')
            && line[k + 1] <= QLatin1Char('9')) {
            text += parts.captured(line[k + 1].digitValue());
            ++k;
        } else {
            text += line[k];
        }
    }
    return text;
}
}

QString InCaptionLanguage(const QString& message)
{
    for (const MessageForm& form : kForms) {
        const QString line = AddedCaption(form.name, form.english);
        if (line == QString::fromUtf8(form.english))
            continue;
        const QRegularExpressionMatch parts = patternOf(form.english).match(message);
        if (parts.hasMatch())
            return filledIn(line, parts);
    }
    return message;
}
