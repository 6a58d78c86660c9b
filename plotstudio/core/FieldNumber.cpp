/*
 * Rewrites the user's decimal separator as a comma before the typed text is converted to a number.
 */
#include "FieldNumber.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "MessageText.h"

QString FormulaText(const QString& text, QChar userSeparator)
{
    if (userSeparator == u',')
        return text;
    // Every occurrence changes: with "." as separator, "0.5" becomes "0,5", while "0,5" passes
    // through as it is.
    QString evaluatorText = text;
    return evaluatorText.replace(userSeparator, QLatin1Char(','));
}

long double FieldNumber(const QString& text, QChar userSeparator)
{
    try {
        return ExtendedFromText(FormulaText(text, userSeparator), QLatin1Char(','));
    } catch (const Failure&) {
        throw Failure(QStringLiteral("'%1' is not a valid floating point value").arg(MessageQuote(text)));
    }
}
