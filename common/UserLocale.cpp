/*
 * Gives the system locale's decimal point, or '.' when that is not exactly one character.
 */
#include "UserLocale.h"
#include <QLocale>

QChar userDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}
