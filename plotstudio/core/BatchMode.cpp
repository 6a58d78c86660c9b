/*
 * Runs one command line without a window and turns its outcome into an exit code. RunBatch picks
 * the command by its first argument and the argument count, then hands the whole list to tabulate
 * or digitize, which index it by fixed positions. Tabulating computes and writes a formula's
 * values in stretches; digitizing checks the colour and options before it loads the picture, then
 * writes either plain heights or calibrated points. Failures thrown on the way are caught in
 * RunBatch and printed to the error stream.
 */
#include "BatchMode.h"
#include "BitmapPicture.h"
#include "CalibratedCurve.h"
#include "ColumnScan.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaOfX.h"
#include "MessageText.h"
#include "PictureCalibration.h"
#include "PictureFile.h"
#include "SeriesFile.h"
#include "Tabulation.h"
#include "TorvellVersion.h"
#include <new>
#include <optional>
#include <variant>
#include <vector>

namespace {

// A malformed colour or option gives 2, like an unknown command; a step that does not fit, a
// thrown Failure and running out of memory give 1.
enum ExitCode { kDone = 0, kFailed = 1, kNotUnderstood = 2 };

// Printed as it stands for --help and for arguments not understood. Keep it plain ASCII, since
// digitize decodes it as Latin-1, and keep the closing line break, which no caller adds.
const char* const kUsage =
    "Usage:\n"
    "  Plot_studio\n"
    "      opens the window.\n"
    "  Plot_studio --tabulate FORMULA START END STEP OUTPUT\n"
    "      tabulates FORMULA, a formula of x such as \"2x^2+sin (x/2)\", at\n"
    "      x = START, START + STEP, ... up to END and writes the series file\n"
    "      OUTPUT: the formula on its first line, then one value a line.\n"
    "  Plot_studio --digitize PICTURE R,G,B OUTPUT [--tolerance N]\n"
    "                         [--x-axis PX1=V1,PX2=V2 --y-axis PY1=V1,PY2=V2\n"
    "                          [--log-x] [--log-y]]\n"
    "      reads the curve drawn in the colour R,G,B (each from 0 to 255) off\n"
    "      the picture PICTURE (.bmp, .png, .jpg or .jpeg, .gif) and writes the\n"
    "      series file OUTPUT: \"default\" on its first line, then, for each\n"
    "      column from the left that holds the colour, the height of its highest\n"
    "      such pixel above the picture's bottom edge (the bottom row counts 1).\n"
    "      --tolerance N (0 to 255, 0 when not given) also counts a pixel whose\n"
    "      red, green and blue each differ from R,G,B by at most N, for the\n"
    "      shades of an anti-aliased or compressed curve; 0 is the exact colour.\n"
    "      --x-axis and --y-axis calibrate the picture's axes by two known\n"
    "      points each: PX a pixel column from the left (the leftmost 0), PY a\n"
    "      height above the bottom edge (the bottom row 1), V the axis's value\n"
    "      there; --log-x, --log-y for a logarithmic axis. With both axes\n"
    "      OUTPUT is a CSV file of the columns x and y (\".\" decimals), one\n"
    "      pair for each picture column that holds the colour.\n"
    "  Plot_studio --help\n"
    "      shows this text.\n"
    "  Plot_studio --version\n"
    "      shows Plot studio's version.\n"
    "Numbers may be written with \",\" or with the user's decimal separator;\n"
    "the values in a series file use the user's decimal separator.\n"
    "A formula may have at most 65535 characters: numbers with \",\" (or the\n"
    "user's decimal separator) and no exponent; x or X; + - * /, ^ (power,\n"
    "from left to right) and \\ (division as tight as an implicit product); a\n"
    "\"-\" at the start, after \"(\", an operator or a space is a sign, binding\n"
    "tighter than ^; \"2x\" and \"2(x+1)\" are products binding tighter than *\n"
    "and /; the functions sin cos tan ctg log sinh cosh exp ln sqrt abs (radians)\n"
    "and the constant pi. sin(x) is the sine of what its parentheses hold\n"
    "(sin(x)^2 is (sin x)^2); sin x, with one space, takes the number after\n"
    "powers and products (sin x^2 is sin(x^2)). Example: \"exp(-x/10)*sin(2x)\".\n"
    "Parentheses whose counts differ give 0; the window's Help tells more.\n"
    "Two rules: a value of magnitude 1E31 or more, or below about 1E-30, becomes\n"
    "0, in every intermediate result too (10^31, exp(100), 2^(-100)): choose\n"
    "units that keep values within, e.g. exp(x-100) in multiples of e^100; a sign\n"
    "straight after ^ is refused (2^-1): write 2^(-1).\n";

std::optional<QRgb> colourFromText(const QString& text)
{
    const QStringList parts = text.split(u',');
    // An empty part, as in "255,,0", passes this count but fails toInt below, so it is refused
    // too.
    if (parts.size() != 3)
        return std::nullopt;
    int channels[3];
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        channels[k] = parts[k].toInt(&ok);
        if (!ok || channels[k] < 0 || channels[k] > 255)
            return std::nullopt;
    }
    return qRgb(channels[0], channels[1], channels[2]);
}

int tabulate(const QStringList& a, QChar separator, QTextStream& err)
{
    const QString& formula = a[1];
    const TabulationInterval interval = ReadInterval(a[2], a[3], separator);
    const long double step = FieldNumber(a[4], separator);
    // Reported here directly instead of by an exception, and checked before the points are set up
    // or the output is touched.
    if (!StepFits(step, interval)) {
        err << InvalidStepMessage() << Qt::endl;
        return kFailed;
    }
    // Computed and written a stretch at a time: a long series is never held
    // whole, and a failing point leaves the target as it was. The file is
    // opened once the first stretch is done, so a formula that fails at once
    // is reported as such whatever the target.
    const TabulationStretches points(FormulaOfX(formula, separator), interval, step);
    constexpr std::size_t kStretch = 1 << 18;
    // Sized to the series when it is shorter than a stretch, so a few points do not cost the full
    // buffers.
    std::vector<long double> xs(std::min(points.count(), kStretch));
    std::vector<long double> values(xs.size());
    std::optional<SeriesFileWriter> file;
    for (std::size_t first = 0; first < points.count(); first += kStretch) {
        // The last stretch may be shorter: 600000 points go out as 262144, 262144 and 75712.
        const std::size_t n = std::min(kStretch, points.count() - first);
        points.Evaluate(first, xs, values);
        if (!file)
            file.emplace(a[5], formula);
        // The buffer keeps its full length in a short last stretch, so just the first n values are
        // written.
        file->writeValues(std::span(values).first(n), separator);
    }
    file->commit();
    return kDone;
}

std::optional<int> toleranceFromText(const QString& text)
{
    bool ok = false;
    const int tolerance = text.toInt(&ok);
    if (!ok || tolerance < 0 || tolerance > 255)
        return std::nullopt;
    return tolerance;
}

// "PIXEL=VALUE,PIXEL=VALUE": whole pixels, values with "." decimals (the ","
// parts the marks). Sets the two marks from `first` on.
bool readAxis(const QString& text, PictureCalibration& calibration, PictureCalibration::Mark first)
{
    const QStringList marks = text.split(u',');
    // A decimal comma ends here as well: "0=1,5,200=10" splits into three parts and is refused.
    if (marks.size() != 2)
        return false;
    for (int k = 0; k < 2; ++k) {
        const QStringList parts = marks[k].split(u'=');
        bool pixelOk = false;
        // value() gives an empty text for a part that is not there, so a mark without "=" fails
        // the check below instead of reading past the list.
        const int pixel = parts.value(0).toInt(&pixelOk);
        bool valueOk = false;
        parts.value(1).toDouble(&valueOk);
        if (parts.size() != 2 || !pixelOk || !valueOk)
            return false;
        calibration.marks[first + k] = {pixel, parts[1]};
    }
    return true;
}

// What follows --digitize PICTURE R,G,B OUTPUT, in any order.
struct DigitizeOptions {
    int tolerance = 0;
    // Stays blank unless the axis options are given, and digitize chooses the kind of output file
    // by that.
    PictureCalibration calibration;
};

// The options, or the message that says what is wrong with them (empty
// when an option is not known or lacks its value: the usage then says it).
std::variant<DigitizeOptions, QString> digitizeOptions(const QStringList& a)
{
    DigitizeOptions options;
    // These remember which axes were given, since the options may come in any order and can only
    // be checked against each other after the loop.
    bool xAxis = false;
    bool yAxis = false;
    // The first four arguments are the command, picture, colour and output. A repeated option
    // overwrites the earlier one.
    for (qsizetype i = 4; i < a.size(); ++i) {
        const QString& option = a[i];
        // The options without a value are handled first, so that one of them may stand last
        // without failing the check for a following argument.
        if (option == u"--log-x" || option == u"--log-y") {
            (option == u"--log-x" ? options.calibration.logX : options.calibration.logY) = true;
            continue;
        }
        if (i + 1 == a.size())
            return QString();
        // Steps over the value, so that the loop goes on with the next option.
        const QString& value = a[++i];
        if (option == u"--tolerance") {
            const std::optional<int> tolerance = toleranceFromText(value);
            if (!tolerance)
                return QStringLiteral("'%1' is not a tolerance: give a whole number from 0 to 255")
                    .arg(MessageQuote(value));
            options.tolerance = *tolerance;
        } else if (option == u"--x-axis" || option == u"--y-axis") {
            const bool horizontal = option == u"--x-axis";
            if (!readAxis(value, options.calibration, horizontal ? PictureCalibration::X1 : PictureCalibration::Y1))
                return QStringLiteral("'%1' is not an axis: give PIXEL=VALUE,PIXEL=VALUE with \".\" decimals")
                    .arg(MessageQuote(value));
            (horizontal ? xAxis : yAxis) = true;
        } else {
            return QString();
        }
    }
    // Both axes or neither: --x-axis alone fails the first test, and --log-x without any axis
    // fails the second.
    if (xAxis != yAxis || (options.calibration.logX && !xAxis) || (options.calibration.logY && !yAxis))
        return QStringLiteral("A calibration needs both --x-axis and --y-axis (--log-x and --log-y go with them)");
    return options;
}

// a: "--digitize", PICTURE, R,G,B, OUTPUT and the options.
int digitize(const QStringList& a, QTextStream& err)
{
    const std::optional<QRgb> colour = colourFromText(a[2]);
    if (!colour) {
        err << QStringLiteral("'%1' is not a colour: give R,G,B, each from 0 to 255").arg(MessageQuote(a[2]))
            << Qt::endl;
        return kNotUnderstood;
    }
    const auto parsed = digitizeOptions(a);
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        // An empty message stands for the usage text, which ends in its own line break; other
        // messages get one added.
        err << (problem->isEmpty() ? QString::fromLatin1(kUsage) : *problem + u'\n');
        return kNotUnderstood;
    }
    const DigitizeOptions& options = std::get<DigitizeOptions>(parsed);
    const QImage picture = LoadPicture(a[1]);
    if (options.calibration.blank()) {
        WriteSeriesFile(a[3], QStringLiteral("default"),
                        ColumnHeights(picture, picture.size(), *colour, options.tolerance));
        return kDone;
    }
    // The marks' values are read with "." whatever the user's separator, matching the form
    // readAxis accepted.
    const auto [horizontal, vertical] = options.calibration.axes(u'.');
    // The whole curve is computed as an argument, so a point whose value cannot be calculated
    // fails before the writing starts.
    WriteCurveCsv(
        a[3], CalibratedCurve(ColumnPoints(picture, picture.size(), *colour, options.tolerance), horizontal, vertical));
    return kDone;
}

}

int RunBatch(const QStringList& arguments, QChar userSeparator, QTextStream& out, QTextStream& err)
{
    // value() gives an empty command for an empty list, which then falls through to the usage
    // text.
    const QString command = arguments.value(0);
    if (command == u"--help" && arguments.size() == 1) {
        out << kUsage;
        return kDone;
    }
    if (command == u"--version" && arguments.size() == 1) {
        out << "Plot_studio " << kTorvellVersion << '\n';
        return kDone;
    }
    try {
        // The counts guard the unchecked indexing in the two functions: tabulate reads up to a[5],
        // digitize up to a[3] before its options.
        if (command == u"--tabulate" && arguments.size() == 6)
            return tabulate(arguments, userSeparator, err);
        if (command == u"--digitize" && arguments.size() >= 4)
            return digitize(arguments, err);
    } catch (const Failure& failure) {
        err << failure.message() << Qt::endl;
        return kFailed;
    } catch (const std::bad_alloc&) {
        err << "Out of memory" << Qt::endl;
        return kFailed;
    }
    // Also reached by a known command with the wrong number of arguments, such as --help followed
    // by anything.
    err << kUsage;
    return kNotUnderstood;
}
