/*
 * Turns the program's arguments into a CommandLine, a plain value whose mode tells which of its
 * other fields count. ParseCommandLine looks first for the options that set a mode and hands a
 * render call to parseRender, which walks the list once. A bad render argument comes back as mode
 * Wrong with one line of text, not as an exception, so the caller has to look at the mode before
 * using the rest.
 */
#include "CommandLine.h"
#include "SampleInterval.h"

namespace {
// Whatever the caller had parsed so far is dropped: the result holds the mode and the problem,
// with the other fields at their defaults.
CommandLine wrong(const QString& problem)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Wrong;
    line.problem = problem;
    return line;
}

// Options and places may come in any order, and an option given twice keeps its last value. The
// first bad value ends the walk, so one problem is told at a time.
CommandLine parseRender(const QStringList& arguments)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Render;
    QStringList places;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (argument == QLatin1String("--render"))
            continue;
        if (argument == QLatin1String("--format")) {
            // The ++k steps onto the option's value, so the loop does not take it for a place
            // afterwards. QStringList::value gives an empty text past the end, so an option
            // standing last needs no check of its own; the message reads the same k again.
            const std::optional<PictureFormat> format = PictureFormatNamed(arguments.value(++k));
            if (!format)
                return wrong(
                    QStringLiteral("--format takes png, bmp, pdf, svg or jpg, not \"%1\"").arg(arguments.value(k)));
            line.render.format = *format;
            continue;
        }
        if (argument == QLatin1String("--size")) {
            const std::optional<QSize> size = PictureSizeNamed(arguments.value(++k));
            // The user's text is put in last: a "%1" or "%2" inside it is then not taken for a
            // placeholder by a later arg().
            if (!size)
                return wrong(QStringLiteral("--size takes WIDTHxHEIGHT in pixels, each 16 to %1, not \"%2\"")
                                 .arg(kLargestPictureSide)
                                 .arg(arguments.value(k)));
            line.render.size = *size;
            continue;
        }
        if (argument == QLatin1String("--axes")) {
            const std::optional<AxesChoice> axes = AxesFromCommandLine(arguments.value(++k));
            if (!axes)
                return wrong(QStringLiteral("--axes takes normalised or data, not \"%1\"").arg(arguments.value(k)));
            // Left empty when the option is absent, which is how the caller can tell "use the
            // project's axes" from a choice.
            line.renderAxes = axes;
            continue;
        }
        if (argument == QLatin1String("--sample-interval")) {
            const std::optional<double> seconds = SampleIntervalFromText(arguments.value(++k));
            if (!seconds)
                return wrong(QStringLiteral("--sample-interval takes the seconds of one sample, above 0 and at "
                                            "most a year, not \"%1\"")
                                 .arg(arguments.value(k)));
            line.render.secondsPerSample = seconds;
            continue;
        }
        // Anything not recognised counts as a place, misspelt options included. "--render a.tsp
        // out --sise 800x600" gives four places and is refused by the count below.
        places << argument;
    }
    if (places.size() != 2)
        return wrong(QStringLiteral("--render takes a project file and an output folder"));
    line.render.project = places[0];
    line.render.outDir = places[1];
    return line;
}
}

// The order of the tests is the precedence: help, version, render, window. The options are looked
// for anywhere in the list, so "--render a.tsp out --help" prints the usage and renders nothing.
CommandLine ParseCommandLine(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        CommandLine line;
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (arguments.contains(QLatin1String("--version"))) {
        CommandLine line;
        line.mode = CommandLine::Mode::Version;
        return line;
    }
    if (arguments.contains(QLatin1String("--render")))
        return parseRender(arguments);
    CommandLine line;
    // removeAll both takes the option out and tells how often it stood there, so the first text
    // left is the file wherever the options were. Further texts are ignored, and with none left
    // value(0) gives an empty name. The environment variable for the splash is not looked at here.
    QStringList files = arguments;
    line.splash = files.removeAll(QStringLiteral("--no-splash")) == 0;
    line.follow = files.removeAll(QStringLiteral("--follow")) > 0;
    line.file = files.value(0);
    return line;
}

QString CommandLineUsage()
{
    // Limits and defaults are plain text here, while the --size message takes its upper limit from
    // kLargestPictureSide; a change of the constant has to be carried over by hand.
    return QStringLiteral(
        "Usage: TORVELL_system [--no-splash] [--follow] [FILE]\n"
        "       TORVELL_system --render PROJECT.tsp OUTDIR [--format png|bmp|pdf|svg|jpg]\n"
        "                      [--size WIDTHxHEIGHT] [--axes normalised|data]\n"
        "                      [--sample-interval SECONDS]\n"
        "       TORVELL_system --help | -h | --version\n"
        "\n"
        "FILE is opened at start, its kind told by its extension, in any case: a\n"
        "workbook (.xls, .xlsx, .ods), a project (.tsp), a data base (.tsdb), a\n"
        "text file (.txt) or delimited text (.csv, .tsv: delimiter, decimal mark\n"
        "and header told from the file).\n"
        "\n"
        "--follow follows FILE, a delimited or text file a writer appends to: its\n"
        "new rows are shown and drawn as they come (File -> \"Follow file\").\n"
        "\n"
        "The window shows after a splash of 3 seconds; --no-splash, or the\n"
        "environment variable TORVELL_NO_SPLASH=1, starts without it.\n"
        "\n"
        "--render replays PROJECT.tsp as \"Open project\" does, with no window shown\n"
        "and no display needed, then writes into OUTDIR (created if missing), for\n"
        "each of the Graph, Phase portrait and Pseudo-phase portrait charts that\n"
        "holds a drawing:\n"
        "  graph.png, phase.png, pseudo-phase.png   the chart as a picture, at its\n"
        "      size in a 1600 x 1000 window or at the --size given (in pixels, each\n"
        "      side 16 to 16384, say 1200x800), in the --format given (png by\n"
        "      default; a PDF page measures the chart at 96 dots per inch);\n"
        "  graph.csv, phase.csv, pseudo-phase.csv   the drawn points: a header row\n"
        "      naming each series by its legend title (\"TITLE x\", \"TITLE y\"), then\n"
        "      the points as x,y column pairs, numbers with \".\" and 17 significant\n"
        "      digits, quoted as RFC 4180 says.\n"
        "The charts are drawn in the axes the project keeps (normalised unless it\n"
        "was saved in data units); --axes chooses: normalised (-1..1) or data (the\n"
        "data's own units against seconds or the graph's time column), and the CSV\n"
        "files then hold the values in those units.\n"
        "--sample-interval sets the seconds of one sample of \"Time: samples\" (0.5\n"
        "unless the project keeps another), say 1 for a logger writing once a second.\n"
        "Existing files of these names are replaced. Exit status 0 on success; on a\n"
        "failure one line on standard error, exit status 1 and none of these files\n"
        "left in OUTDIR.\n"
        "\n"
        "--help (or -h) prints this text, --version the program's version.\n");
}
