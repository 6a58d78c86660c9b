#include "BatchConversion.h"
#include "Failure.h"
#include "GapNotice.h"
#include "TableFiles.h"
#include "TorvellVersion.h"
#include <new>

namespace {

const char* const kUsage =
    "Usage: TORVELL_converter [FILE | --convert INPUT OUTPUT | --help | --version]\n"
    "\n"
    "Started without arguments, the converter opens its window; with FILE, the\n"
    "window opens it as \"Open data base\" does, its kind told by its extension.\n"
    "\n"
    "  --convert INPUT OUTPUT  reads INPUT and writes OUTPUT, without a window.\n"
    "      INPUT is read by its extension: .xlsx, .xls or .ods (a workbook, its\n"
    "      first sheet), .tsdb (a data base), .txt (a text file, one value a line).\n"
    "      OUTPUT is written by its extension: .tsdb (a data base) or .xlsx (a\n"
    "      workbook; a name ending in .xls is written as .xlsx). An existing\n"
    "      OUTPUT is replaced.\n"
    "  --help                  shows this text.\n"
    "  --version               shows the converter's version.\n"
    "\n"
    "Exit codes: 0 converted, 1 the conversion failed, 2 wrong arguments.\n";

int wrongArguments(QTextStream& err, const QString& problem)
{
    err << problem << "\n\n" << kUsage;
    err.flush();
    return 2;
}

}

bool IsBatchInvocation(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString& first = arguments.front();
    if (first.startsWith(QLatin1String("--")))
        return true;
    if (first.startsWith(QLatin1Char('-')))
        return false;
    // One file is opened in the window; more are wrong.
    return arguments.size() > 1;
}

int RunBatchConversion(const QStringList& arguments, QTextStream& out, QTextStream& err, QChar decimalSeparator)
{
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
    if (arguments.size() != 3 || arguments.front() != QLatin1String("--convert"))
        return wrongArguments(err, QStringLiteral("Unknown arguments: %1").arg(arguments.join(QLatin1Char(' '))));
    const QString& input = arguments[1];
    const QString& output = arguments[2];
    const std::optional<SourceKind> kind = SourceKindOfPath(input);
    if (!kind)
        return wrongArguments(err, QStringLiteral("Cannot tell the kind of \"%1\" by its extension.").arg(input));
    const std::optional<TargetFormat> format = FormatOfPath(output);
    if (!format)
        return wrongArguments(err, QStringLiteral("Cannot tell the format to write \"%1\" in by its extension.").arg(output));

    try {
        QString notice;
        const TDataTable table = ReadTableFile(*kind, input, decimalSeparator, &notice);
        if (!notice.isEmpty())
            err << notice << '\n';
        if (*format == TargetFormat::DataBase) {
            const QString gaps = DataBaseGapNotice(table);
            if (!gaps.isEmpty())
                err << gaps << '\n';
        }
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
