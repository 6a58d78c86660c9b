/*
 * Turns a sample interval into two lines of a project and finds it again in the loaded table,
 * where they form a column with the name in row 0 and the number in row 1.
 */
#include "ProjectSampleInterval.h"
#include "MessageText.h"
#include "ReadFailure.h"
#include "SampleInterval.h"

namespace {
const QString kBlockName = QStringLiteral("Seconds per sample");
}

QStringList ProjectSampleIntervalLines(double secondsPerSample)
{
    if (secondsPerSample == kDefaultSecondsPerSample)
        return {};
    return {kBlockName, SampleIntervalText(secondsPerSample)};
}

double ReadProjectSampleInterval(const TDataTable& table)
{
    // Starting at ColCount() keeps a data column with the same heading from being taken for the
    // block.
    for (int c = table.ColCount(); c < table.storedColumns(); ++c) {
        if (table.Cells(c, 0) != kBlockName)
            continue;
        const QString text = table.Cells(c, 1);
        if (const std::optional<double> seconds = SampleIntervalFromText(text))
            return *seconds;
        throw ReadFailure::cannotOpen(QStringLiteral("Its block \"%1\" reads '%2', not a number of seconds above 0.")
                                          .arg(kBlockName, MessageQuote(text)),
                                      MessageQuote);
    }
    return kDefaultSecondsPerSample;
}
