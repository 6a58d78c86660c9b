/*
 * Words a count in two steps: the shown language's rule turns the number into a form, then the
 * form's suffix picks the caption line, with the fallback text worked out beforehand.
 */
#include "CountedCaptions.h"
#include "AddedCaptions.h"

PluralForm PluralFormOf(PluralRule rule, long long count)
{
    // Without the sign dropped, -21 % 10 would be -1 and match no case below.
    const long long n = count < 0 ? -count : count;
    if (rule == PluralRule::English)
        return n == 1 ? PluralForm::One : PluralForm::Many;
    const long long lastTwo = n % 100;
    const long long last = n % 10;
    if (last == 1 && lastTwo != 11)
        return PluralForm::One;
    // 22 is few, but 12 and 112 (lastTwo 12) fall through to many.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return PluralForm::Few;
    return PluralForm::Many;
}

PluralRule ShownPluralRule()
{
    return AddedCaptions::current().text(QStringLiteral("PluralRule"), QStringLiteral("en")) == QLatin1String("ru")
               ? PluralRule::Russian
               : PluralRule::English;
}

QString CountedCaption(const char* name, long long count, const char* englishOne, const char* englishMany)
{
    const AddedCaptions& captions = AddedCaptions::current();
    const PluralForm form = PluralFormOf(ShownPluralRule(), count);
    const char* suffix = form == PluralForm::One ? "#one" : form == PluralForm::Few ? "#few" : "#many";
    // A file of before counted forms holds the text of many under the
    // plain name.
    const bool englishOneForm = PluralFormOf(PluralRule::English, count) == PluralForm::One;
    // Chosen by the English rule whatever language is shown: 21 is One in Russian but takes
    // englishMany here.
    const QString english = QString::fromUtf8(englishOneForm ? englishOne : englishMany);
    // One and few skip the plain line, whose wording would be wrong for them.
    const QString plain = form == PluralForm::Many ? captions.text(QString::fromLatin1(name), english) : english;
    return captions.text(QString::fromLatin1(name) + QLatin1String(suffix), plain);
}
