#include "BatchMode.h"
#include "TorvellVersion.h"
#include "BitmapPicture.h"
#include "ColumnScan.h"
#include "FieldNumber.h"
#include "Failure.h"
#include "FormulaOfX.h"
#include "MessageText.h"
#include "SeriesFile.h"
#include "Tabulation.h"
#include <new>
#include <optional>

namespace {

enum ExitCode { kDone = 0, kFailed = 1, kNotUnderstood = 2 };

const char* const kUsage =
    "Usage:\n"
    "  Plot_studio\n"
    "      opens the window.\n"
    "  Plot_studio --tabulate FORMULA START END STEP OUTPUT\n"
    "      tabulates FORMULA, a formula of x such as \"2x^2+sin (x/2)\", at\n"
    "      x = START, START + STEP, ... up to END and writes the series file\n"
    "      OUTPUT: the formula on its first line, then one value a line.\n"
    "  Plot_studio --digitize PICTURE R,G,B OUTPUT [--tolerance N]\n"
    "      reads the curve drawn in the colour R,G,B (each from 0 to 255) off\n"
    "      the bitmap PICTURE (.bmp) and writes the series file OUTPUT:\n"
    "      \"default\" on its first line, then, for each column from the left\n"
    "      that holds the colour, the height of its highest such pixel above\n"
    "      the picture's bottom edge (the bottom row counts 1).\n"
    "      --tolerance N (0 to 255, 0 when not given) also counts a pixel whose\n"
    "      red, green and blue each differ from R,G,B by at most N, for the\n"
    "      shades of an anti-aliased or compressed curve; 0 is the exact colour.\n"
    "  Plot_studio --help\n"
    "      shows this text.\n"
    "  Plot_studio --version\n"
    "      shows Plot studio's version.\n"
    "Numbers may be written with \",\" or with the user's decimal separator;\n"
    "the values in a series file use the user's decimal separator.\n"
    "A formula may have at most 65535 characters.\n";

std::optional<QRgb> colourFromText(const QString& text)
{
    const QStringList parts = text.split(u',');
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
    if (!StepFits(step, interval)) {
        err << InvalidStepMessage() << Qt::endl;
        return kFailed;
    }
    Tabulation tabulation(FormulaOfX(formula, separator), interval, step);
    tabulation.EvaluateNext(tabulation.count());
    WriteSeriesFile(a[5], formula, tabulation.plotY, separator);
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

// a: "--digitize", PICTURE, R,G,B, OUTPUT and, if given, "--tolerance", N.
int digitize(const QStringList& a, QTextStream& err)
{
    const std::optional<QRgb> colour = colourFromText(a[2]);
    if (!colour) {
        err << QStringLiteral("'%1' is not a colour: give R,G,B, each from 0 to 255").arg(MessageQuote(a[2]))
            << Qt::endl;
        return kNotUnderstood;
    }
    const std::optional<int> tolerance = a.size() > 4 ? toleranceFromText(a[5]) : 0;
    if (!tolerance) {
        err << QStringLiteral("'%1' is not a tolerance: give a whole number from 0 to 255").arg(MessageQuote(a[5]))
            << Qt::endl;
        return kNotUnderstood;
    }
    const QImage picture = LoadBitmapPicture(a[1]);
    WriteSeriesFile(a[3], QStringLiteral("default"), ColumnHeights(picture, picture.size(), *colour, *tolerance));
    return kDone;
}

}

int RunBatch(const QStringList& arguments, QChar userSeparator, QTextStream& out, QTextStream& err)
{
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
        if (command == u"--tabulate" && arguments.size() == 6)
            return tabulate(arguments, userSeparator, err);
        if (command == u"--digitize"
            && (arguments.size() == 4 || (arguments.size() == 6 && arguments[4] == u"--tolerance")))
            return digitize(arguments, err);
    } catch (const Failure& failure) {
        err << failure.message() << Qt::endl;
        return kFailed;
    } catch (const std::bad_alloc&) {
        err << "Out of memory" << Qt::endl;
        return kFailed;
    }
    err << kUsage;
    return kNotUnderstood;
}
