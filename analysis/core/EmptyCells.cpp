/*
 * Both directions share one table, so a rule is read back by the text it was written with;
 * rewording an entry orphans texts already stored.
 */
#include "EmptyCells.h"
#include "StoreTextChoice.h"

namespace {
const StoreTexts<EmptyCells, 2> kTexts = {{{EmptyCells::EndColumn, QStringLiteral("End the column")},
                                           {EmptyCells::LeaveBreak, QStringLiteral("Leave a break")}}};
}

QString EmptyCellsStoreText(EmptyCells rule)
{
    return StoreTextOf(kTexts, rule);
}

std::optional<EmptyCells> EmptyCellsFromStoreText(const QString& text)
{
    return ChoiceOfStoreText(kTexts, text);
}
