/*
 * Writes and reads the project block that holds the rule for empty cells.
 */
#include "ProjectEmptyCells.h"
#include "MessageText.h"
#include "ReadFailure.h"

namespace {
const QString kBlockName = QStringLiteral("Empty cells");
const QString kEndColumn = QStringLiteral("1");
const QString kLeaveBreak = QStringLiteral("2");
}

QStringList ProjectEmptyCellsLines(EmptyCells rule)
{
    if (rule == EmptyCells::EndColumn)
        return {};
    return {kBlockName, kLeaveBreak};
}

EmptyCells ReadProjectEmptyCells(const TDataTable& table)
{
    // The search starts past the declared columns, so a shown column that happens to be titled
    // "Empty cells" is not taken for the block.
    for (int c = table.ColCount(); c < table.storedColumns(); ++c) {
        if (table.Cells(c, 0) != kBlockName)
            continue;
        const QString text = table.Cells(c, 1).trimmed();
        if (text == kEndColumn || text == kLeaveBreak)
            return text == kLeaveBreak ? EmptyCells::LeaveBreak : EmptyCells::EndColumn;
        // The wording matches the form MessageEmptyCellsBlock, which is how it gets translated.
        throw ReadFailure::cannotOpen(
            QStringLiteral("Its block \"%1\" reads '%2', not 1 or 2.").arg(kBlockName, MessageQuote(text)),
            MessageQuote);
    }
    return EmptyCells::EndColumn;
}
