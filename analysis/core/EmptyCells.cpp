#include "EmptyCells.h"

namespace {
const QString kEndColumn = QStringLiteral("End the column");
const QString kLeaveBreak = QStringLiteral("Leave a break");
}

QString EmptyCellsStoreText(EmptyCells rule)
{
    return rule == EmptyCells::LeaveBreak ? kLeaveBreak : kEndColumn;
}

std::optional<EmptyCells> EmptyCellsFromStoreText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(kEndColumn, Qt::CaseInsensitive) == 0)
        return EmptyCells::EndColumn;
    if (trimmed.compare(kLeaveBreak, Qt::CaseInsensitive) == 0)
        return EmptyCells::LeaveBreak;
    return std::nullopt;
}
