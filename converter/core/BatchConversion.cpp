/*
 * Carries a conversion from command-line arguments to a written file and an exit code. The
 * arguments are checked in full before the input is opened: the options, then the input's kind,
 * then the output's format, and the first problem ends the run with the usage. After that the
 * table is read, looked through for losses when the output is a data base, and written. A Failure
 * or a lack of memory in these later steps becomes a message on err and exit code 1.
 */
#include "BatchConversion.h"
#include "DataBaseNotice.h"
#include "Failure.h"
#include "TableFiles.h"
#include "TorvellVersion.h"
#include <new>

namespace {

// Shown alone on out for --help and after the problem on err for wrong arguments. What it tells is
// decided in readOptions, SourceKindOfPath, FormatOfPath, OutputPath and RunBatchConversion, so a
// change to an option, an extension or an exit code there needs one here.
const char* const kUsage =
    "Usage: TORVELL_converter [FILE | --convert INPUT OUTPUT [--delimiter D] [--decimal M] [--header N]\n"
    "                          [--strict] | --help | --version]\n"
    "\n"
    "Started without arguments, the converter opens its window; with FILE, the\n"
    "window opens it as \"Open data base\" does, its kind told by its extension.\n"
    "\n"
    "  --convert INPUT OUTPUT  reads INPUT and writes OUTPUT, without a window.\n"
    "      INPUT is read by its extension: .xlsx, .xls or .ods (a workbook, its\n"
    "      first sheet), .tsdb (a data base), .txt (a text file, one value a line),\n"
    "      .csv or .tsv (delimited text: delimiter, decimal mark and header rows\n"
    "      told from the first lines).\n"
    "      OUTPUT is written by its extension: .tsdb (a data base), .xlsx (a\n"
    "      workbook; a name ending in .xls is written as .xlsx) or .csv (\",\"\n"
    "      between fields, \".\" in numbers, UTF-8, CR LF). An existing OUTPUT is\n"
    "      replaced.\n"
    "  --delimiter D           reads INPUT as delimited text with D between fields:\n"
    "      \",\", \";\", tab or space (runs of spaces). A .txt INPUT is read as\n"
    "      delimited text with any of these three options.\n"
    "  --decimal M             the decimal mark of INPUT's numbers: \".\" or \",\".\n"
    "  --header N              the top N rows of INPUT name the columns (0: none,\n"
    "      the columns are named \"Column 1\", ...; 2: names and units).\n"
    "  --strict                refuses a table that a .tsdb OUTPUT would not hold as\n"
    "      it is (text or empty cells inside a column, names that are numbers or\n"
    "      empty, cells with line breaks): the cells are named, nothing is\n"
    "      written, the exit code is 1.\n"
    "  --help                  shows this text.\n"
    "  --version               shows the converter's version.\n"
    "\n"
    "Exit codes: 0 converted, 1 the conversion failed, 2 wrong arguments.\n";

// Gives back the exit code for wrong arguments, so that a check can report and leave in one return
// statement.
int wrongArguments(QTextStream& err, const QString& problem)
{
    err << problem << "\n\n" << kUsage;
    err.flush();
    return 2;
}

// The options after "--convert INPUT OUTPUT"; the problem with them, or the
// empty text.
QString readOptions(QStringList options, DelimitedTextChoice& choice, bool& strict)
{
    // --strict takes no value, so it is taken out wherever it stands before the rest is read in
    // pairs; left in, "--strict --header 2" would be three texts and fail the test below.
    strict = options.removeAll(QStringLiteral("--strict")) > 0;
    // An odd count also means the list is not empty, so back() is valid: "--header 1 --decimal"
    // names --decimal.
    if (options.size() % 2 != 0)
        return QStringLiteral("The option %1 needs a value.").arg(options.back());
    // The pairs are read from left to right, so an option given twice keeps its last value. On a
    // problem, choice may already hold the earlier options; the caller then leaves without using
    // it.
    for (qsizetype k = 0; k < options.size(); k += 2) {
        const QString& name = options[k];
        const QString& value = options[k + 1];
        if (name == QLatin1String("--delimiter")) {
            const char delimiter = DelimiterOfName(value);
            if (!delimiter)
                return QStringLiteral("Unknown delimiter \"%1\": give \",\", \";\", tab or space.").arg(value);
            choice.delimiter = delimiter;
        } else if (name == QLatin1String("--decimal")) {
            if (value != QLatin1String(".") && value != QLatin1String(","))
                return QStringLiteral("Unknown decimal mark \"%1\": give \".\" or \",\".").arg(value);
            // The test above lets only one-character texts through, so front() is valid and the
            // conversion to Latin-1 loses nothing.
            choice.decimalMark = value.front().toLatin1();
        } else if (name == QLatin1String("--header")) {
            // toInt gives 0 for a text it cannot read, and 0 is a valid count here; only the flag
            // tells "0" from "abc".
            bool number = false;
            const int rows = value.toInt(&number);
            if (!number || rows < 0)
                return QStringLiteral("The header rows \"%1\" are not a count of 0 or more.").arg(value);
            choice.headerRows = rows;
        } else
            return QStringLiteral("Unknown option: %1").arg(name);
    }
    return {};
}

}

bool IsBatchInvocation(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString& first = arguments.front();
    // Tested before the single dash, since a "--" option starts with "-" as well and would
    // otherwise be left to the window.
    if (first.startsWith(QLatin1String("--")))
        return true;
    if (first.startsWith(QLatin1Char('-')))
        return false;
    // One file is opened in the window; more are wrong.
    return arguments.size() > 1;
}

int RunBatchConversion(const QStringList& arguments, QTextStream& out, QTextStream& err, QChar decimalSeparator)
{
    // The whole list is compared, so "--help" with more behind it is not taken as help: it fails
    // the --convert test below and gets the usage on err with 2.
    if (arguments == QStringList{QStringLiteral("--help")}) {
        out << kUsage;
        out.flush();
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--version")}) {
        out << "TORVELL_converter " << kTorvellVersion << '\n';
        out.flush();
        return 0;
    }
    // The size is tested first, which makes the reads of arguments[1] and arguments[2] below
    // valid.
    if (arguments.size() < 3 || arguments.front() != QLatin1String("--convert"))
        return wrongArguments(err, QStringLiteral("Unknown arguments: %1").arg(arguments.join(QLatin1Char(' '))));
    const QString& input = arguments[1];
    const QString& output = arguments[2];
    DelimitedTextChoice choice;
    bool strict = false;
    const QString problem = readOptions(arguments.mid(3), choice, strict);
    if (!problem.isEmpty())
        return wrongArguments(err, problem);
    std::optional<SourceKind> kind = SourceKindOfPath(input);
    const bool delimitedAsked = choice.delimiter || choice.decimalMark || choice.headerRows;
    // With a delimited option a .txt input changes kind: "data.txt --header 1" is read as
    // delimited text, while "data.txt" alone is read one value a line. This must come before the
    // next test, which would refuse it as Text.
    if (kind == SourceKind::Text && delimitedAsked)
        kind = SourceKind::Delimited;
    // An unknown extension passes this test, as kind is empty, and gets its own message from the
    // next one.
    if (kind && delimitedAsked && *kind != SourceKind::Delimited)
        return wrongArguments(
            err, QStringLiteral("--delimiter, --decimal and --header are for delimited text (.csv, .tsv, .txt)."));
    if (!kind)
        return wrongArguments(err, QStringLiteral("Cannot tell the kind of \"%1\" by its extension.").arg(input));
    const std::optional<TargetFormat> format = FormatOfPath(output);
    if (!format)
        return wrongArguments(
            err, QStringLiteral("Cannot tell the format to write \"%1\" in by its extension.").arg(output));

    try {
        QString notice;
        const TDataTable table = ReadTableFile(*kind, input, decimalSeparator, &notice, choice);
        // A notice from the reader is only told; the conversion goes on and can still end with 0.
        if (!notice.isEmpty())
            err << notice << '\n';
        if (*format == TargetFormat::DataBase) {
            // No line limit is given, so the notice names the losses of every column instead of
            // counting the last ones.
            const QString losses = DataBaseLossNotice(table, decimalSeparator);
            if (!losses.isEmpty())
                err << losses << '\n';
            // Without --strict the losses are a warning and the file is written. With it the
            // return comes before WriteTableFile, so an existing output stays as it was.
            if (!losses.isEmpty() && strict) {
                err << "Nothing was written: with --strict a table that a data-base file would not hold as it is "
                       "is refused.\n";
                err.flush();
                return 1;
            }
        }
        // The path written can differ from the one given, "out.xls" becoming "out.xlsx", so the
        // message below names this one.
        const QString written = OutputPath(output, *format);
        WriteTableFile(*format, table, written, decimalSeparator);
        out << "Converting completed: " << written << '\n';
    } catch (const Failure& failure) {
        err << failure.message() << '\n';
        err.flush();
        return 1;
    } catch (const std::bad_alloc&) {
        err << "Out of memory\n";
        err.flush();
        return 1;
    }
    out.flush();
    err.flush();
    return 0;
}
