/*
 * Gathers row numbers in the order they are added, keeping the first five to name and counting
 * them all, then words them for a notice.
 */
#include "NamedRows.h"
#include <QStringList>

void NamedRows::add(int row)
{
    if (static_cast<int>(named_.size()) < kNamed)
        named_.push_back(row);
    ++count_;
}

void NamedRows::add(const NamedRows& later, int offset)
{
    // With `offset` 100, row 3 of the later piece becomes 103; rows that find no place here still
    // enter count_ below.
    for (const int row : later.named_)
        if (static_cast<int>(named_.size()) < kNamed)
            named_.push_back(offset + row);
    count_ += later.count_;
}

QString NamedRows::text(Start start) const
{
    QStringList rows;
    for (const int row : named_)
        rows << QString::number(row);
    const bool capital = start == Start::Sentence;
    const QString said = count_ == 1 ? (capital ? QStringLiteral("Row ") : QStringLiteral("row "))
                                     : (capital ? QStringLiteral("Rows ") : QStringLiteral("rows "));
    // Eight rows give five numbers and "and 3 more".
    if (count_ > kNamed)
        return said + rows.join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(count_ - kNamed);
    if (rows.size() == 1)
        return said + rows.front();
    return said + QStringList(rows.mid(0, rows.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + rows.back();
}
