/*
 * Holds two fixed tables of English message wordings, each paired with the name of the caption
 * line that words it, and hands them out as read-only views. One table covers whole messages and
 * notices, the other only the lists of row numbers that stand inside a notice's part. The order of
 * entries matters in both, since a text can fit more than one pattern. The English here has to
 * agree letter for letter with the text built where a message is raised, so a change of wording
 * belongs in both places.
 */
#include "MessageForms.h"

namespace {
// The more particular form stands first: "Cannot create file "a.png". The picture could not be
// made." also fits MessageCannotCreate, with the second sentence as its %2, so
// MessagePictureNotMade comes before it. Quotes count as part of a form: the integer message has
// two apostrophes on each side of %1, the floating point one a single apostrophe. Row and rows,
// column and columns each have a form, four in all for the longer rows, so that a translation can
// word each case whole. Where a text is split over two literals, the space at the end of the first
// keeps the words apart.
constexpr MessageForm kForms[] = {
    // Numbers and the column read.
    {"MessageNoNumber", "There is no number in column!"},
    {"MessageNotFloat", "'%1' is not a valid floating point value"},
    {"MessageNotInteger", "''%1'' is not a valid integer value"},
    {"MessageListIndex", "List index out of bounds (%1)"},
    {"MessageDivisionByZero", "Floating point division by zero"},
    {"MessageInvalidOperation", "Invalid floating point operation"},
    {"MessageOverflow", "Floating point overflow"},
    {"MessageFailedToGet", "Failed to get data for '%1'"},
    {"MessageInvalidType", "Invalid data type for '%1'"},
    {"MessageColumnTooLarge", "A column of the table cannot hold more than 4 GiB of text."},
    // Files.
    {"MessagePictureNotMade", "Cannot create file \"%1\". The picture could not be made."},
    {"MessageCannotOpen", "Cannot open file \"%1\". %2"},
    {"MessageCannotCreate", "Cannot create file \"%1\". %2"},
    {"MessageEarlierRenderKept", "Cannot remove the file \"%1\" of an earlier render. %2"},
    {"MessageFolderNotCreated", "Cannot create the folder \"%1\"."},
    {"MessageNotRegularFile", "It is not a regular file."},
    {"MessageNameIsFolder", "The name is that of a folder, not of a file."},
    {"MessageNameIsDevice", "The name is that of a device or a pipe, not of a file."},
    {"MessageSettingsFileTooLarge", "It holds %1 bytes; a settings file holds at most %2."},
    {"MessageLanguageFileTooLarge", "It holds %1 bytes; a language file holds at most %2."},
    {"MessageCutCharacter", "It ends part way through a %1 character: the file is cut short or damaged."},
    {"MessageTooManyLines", "It has more lines than a table can hold."},
    {"MessageLineTooLong", "Line %1 is longer than %2 MiB, longer than a line of a table file may be."},
    {"MessageSomeLineTooLong", "A line is longer than %1 MiB, longer than a line of a table file may be."},
    {"MessageTooManyRows", "It has more than %1 rows, more than a table can show."},
    // Delimited text.
    {"MessageFewerHeaderRows", "It has %1 row(s), fewer than the %2 header row(s) asked for."},
    {"MessageQuotedTooLong",
     "The quoted field that starts on line %1 runs over more than %2 MiB, more than a line of a table file may be."},
    {"MessageRowTooWide", "Row %1 has %2 fields, more than the %3 columns a table can show."},
    {"MessageHeaderTooWide", "Its header has %1 fields, more than the %2 columns a table can show."},
    {"NoticeRowLongerColumns", "Row %1 has more fields than the header; their extra fields are columns %2."},
    {"NoticeRowLongerColumn", "Row %1 has more fields than the header; their extra fields are column %2."},
    {"NoticeRowsLongerColumns", "Rows %1 have more fields than the header; their extra fields are columns %2."},
    {"NoticeRowsLongerColumn", "Rows %1 have more fields than the header; their extra fields are column %2."},
    {"NoticeRowShorter", "Row %1 has fewer fields than the header; their last cells are empty."},
    {"NoticeRowsShorter", "Rows %1 have fewer fields than the header; their last cells are empty."},
    {"NoticeQuoteCut",
     "The file ends inside a quoted field that starts on line %1: it may be cut. The table holds the %2 row(s) "
     "before it."},
    {"NoticeUnitsJoined", "The row below the names holds units: they were joined to the names, as \"%1\"."},
    // Data-base files and projects.
    {"MessageDeclaresColumns", "It declares %1 columns, more than the %2 a table can show."},
    {"MessageDeclaresRows", "It declares %1 rows, more than the %2 a table can show."},
    {"NoticeCountsRaised",
     "The file declares %1 column(s) and %2 row(s), but holds %3 column(s) and %4 row(s): the table was enlarged "
     "to %5 column(s) and %6 row(s) to show them."},
    {"NoticeCellsBeyond", "The cells beyond them are kept but not shown."},
    {"MessageCellsBlockDamaged", "Its block \"%1\" is damaged: %2."},
    {"MessageSampleIntervalBlock", "Its block \"%1\" reads '%2', not a number of seconds above 0."},
    {"MessageEmptyCellsBlock", "Its block \"%1\" reads '%2', not 1 or 2."},
    {"MessageTimeColumnMissing", "Line %1, the time column of graph %2, is missing."},
    {"MessageTimeColumnNotInteger", "Line %1, the time column of graph %2, reads ''%3'', not a valid integer value."},
    {"MessageTimeColumnOutside",
     "Line %1, the time column of graph %2, reads ''%3'', but the table's columns are 0 to %4 (-1 for samples)."},
    {"MessageNoControl", "The view \"%1\" has no control \"%2\"."},
    // Workbooks.
    {"MessageNotWorkbook", "\"%1\" is not a workbook: it is neither an .xlsx, an .ods nor an .xls file."},
    {"MessageWorkbookDamaged", "The workbook \"%1\" is damaged or incomplete: %2."},
    {"MessageWorkbookTooLarge", "The workbook \"%1\" is too large to read: %2."},
    {"MessageWorkbookPassword",
     "The workbook \"%1\" is protected by a password. Save it without a password and open it again."},
    {"MessageWorkbookEmpty", "The first worksheet of the workbook \"%1\" holds no values."},
    {"NoticeFormulaCells",
     "%1 formula cell(s) of the workbook held no value that could be read and were left empty. Opening the "
     "workbook in a spreadsheet application and saving it as .xlsx stores their values."},
    // Fits.
    {"MessageSplineTwoValues", "A spline needs at least two values in the column."},
    {"MessageSmoothingThreeValues", "A smoothing spline needs at least three values in the column."},
    {"MessageSmoothingRisingTimes", "A smoothing spline needs times that rise from row to row."},
    {"MessageSplineTooLong",
     "The column has too many values for a spline: %1 values would give %2 points, and at most %3 points fit in "
     "memory."},
    {"MessageSplineTooManyPoints",
     "The column has too many values for a spline: %1 values would give %2 points, and at most %3 points can be "
     "counted."},
    // The program's surroundings and its settings store.
    {"MessageHelpMissing", "The help page \"%1\" is missing; reinstall TORVELL system."},
    {"MessageHelpNoViewer", "No program is set up to show the help page \"%1\"."},
    {"MessageSiblingMissing", "\"%1\" is not installed beside TORVELL system (%2)."},
    {"MessageSiblingNotStarted", "\"%1\" could not be started."},
    {"MessageOptionsNotSetUp",
     "The options of TORVELL system are not set up (no \"%1\" in \"%2\"): the language cannot be kept. Run "
     "TORVELL_setup."},
    {"MessageSettingsFolder", "Cannot create the settings folder \"%1\"."},
    {"MessageStoreName", "The name '%1' cannot be kept in the settings store."},
    {"MessageStoreKey", "'%1' is not a valid key of the settings store."},
    {"MessageStoreNoKey", "No key of the settings store is open to write '%1' into."},
    {"NoticeStoreNotText", "The settings file \"%1\" holds \"%2\" where a text belongs; that value is left out."},
};

// "2, 3, 4 and 5 more" fits both entries. Tried first, "%1 and %2 more" gives the parts "2, 3, 4"
// and "5"; were the order turned round, "%1 and %2" would take "5 more" as its second part and
// leave the English word "more" in the translated list. "2, 3 and 4" does not end in "more", so it
// passes on to the second entry with the parts "2, 3" and "4".
constexpr MessageForm kRowLists[] = {
    {"NoticeRowsAndMore", "%1 and %2 more"},
    {"NoticeRowsAnd", "%1 and %2"},
};
}

// The view points straight into the constant array, which lives as long as the program, so a
// caller may keep the span or the strings in it without copying them. Its length is taken from the
// array: a form added above is seen here with no count to update.
std::span<const MessageForm> MessageForms()
{
    return kForms;
}

// Kept apart from the message forms because "%1 and %2" is so broad that it fits nearly any text
// with " and " inside it. Use these on a part already taken out of a notice, not on a whole
// message.
std::span<const MessageForm> RowListForms()
{
    return kRowLists;
}
