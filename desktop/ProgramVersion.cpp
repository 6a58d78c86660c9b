/*
 * Replaces a caption's trailing number and the blanks around it: "Version 1.0" is cut to
 * "Version", then kTorvellVersion follows.
 */
#include "ProgramVersion.h"
#include "TorvellVersion.h"
#include <QRegularExpression>

QString CaptionWithVersion(const QString& caption)
{
    static const QRegularExpression trailingNumber(QStringLiteral("\\s*\\d+(\\.\\d+)*\\s*$"));
    QString words = caption;
    words.remove(trailingNumber);
    return words + QLatin1Char(' ') + QString::fromLatin1(kTorvellVersion);
}
