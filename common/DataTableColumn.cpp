/*
 * Edits a column's packed text block and its row ends in step: a row's text runs from the end of
 * the row before it to its own end. Writing a cell takes two calls: startText makes room and hands
 * out a pointer, the caller fills it, and endText gives back the unused room and moves the later
 * ends. roomAt_ and room_ carry the place between the two, so no other change to the column may
 * come in between.
 */
#include "DataTableColumn.h"
#include "Failure.h"
#include <algorithm>

void DataTableColumn::failTooLarge()
{
    throw Failure(QStringLiteral("A column of the table cannot hold more than 4 GiB of text."));
}

char* DataTableColumn::startText(int row, std::size_t bytes)
{
    const auto r = static_cast<std::size_t>(row);
    constexpr std::size_t kLimit = kMaxBytes;
    if (r >= ends_.size()) {
        // Rows skipped between the last stored one and this are empty; the
        // new row's text starts (and for now ends) at the end of the block.
        const std::size_t end = bytes_.size();
        // Compared as a subtraction, which cannot wrap because the block is kept at or below
        // kLimit bytes.
        if (bytes > kLimit - end)
            failTooLarge();
        const std::size_t oldRows = ends_.size();
        std::uint32_t* skipped = ends_.grow(r + 1);
        std::fill(skipped, skipped + (r - oldRows) + 1, static_cast<std::uint32_t>(end));
        roomAt_ = end;
        room_ = bytes;
        return bytes_.grow(end + bytes);
    }
    // The old text makes way for room of the new one's size.
    const std::size_t start = r == 0 ? 0 : ends_[r - 1];
    const std::size_t oldSize = ends_[r] - start;
    if (bytes > oldSize && bytes - oldSize > kLimit - bytes_.size())
        failTooLarge();
    // Until endText runs, the ends still describe the old size: with 10 old bytes and room for 4,
    // six bytes leave here while ends_[r] stays put.
    if (bytes > oldSize)
        bytes_.open(start + oldSize, bytes - oldSize);
    else
        bytes_.close(start + bytes, oldSize - bytes);
    roomAt_ = start;
    room_ = bytes;
    return bytes_.data() + start;
}

void DataTableColumn::endText(int row, const char* end) noexcept
{
    const auto r = static_cast<std::size_t>(row);
    const std::size_t used = static_cast<std::size_t>(end - (bytes_.data() + roomAt_));
    const std::size_t unused = room_ - used;
    if (unused > 0)
        bytes_.close(roomAt_ + used, unused);
    // The ends below move by the change of this text's size.
    const std::uint32_t oldEnd = ends_[r];
    const auto newEnd = static_cast<std::uint32_t>(roomAt_ + used);
    ends_[r] = newEnd;
    // Unsigned wrap-around makes shrinking work too: an end of 20, with oldEnd 12 and newEnd 9,
    // becomes 17.
    if (r + 1 < ends_.size() && oldEnd != newEnd) {
        for (std::size_t i = r + 1; i < ends_.size(); ++i)
            ends_[i] = ends_[i] - oldEnd + newEnd;
    }
}

bool DataTableColumn::appendRows(const DataTableColumn& block, int from, int at)
{
    const auto first = static_cast<std::size_t>(from);
    const auto target = static_cast<std::size_t>(at);
    if (ends_.size() > target)
        return false;
    if (block.ends_.size() <= first)
        return true;  // nothing stored there
    const std::size_t blockStart = first == 0 ? 0 : block.ends_[first - 1];
    const std::size_t bytes = block.bytes_.size() - blockStart;
    const std::size_t end = bytes_.size();
    if (bytes > kMaxBytes - end)
        failTooLarge();
    std::memcpy(bytes_.grow(end + bytes), block.bytes_.data() + blockStart, bytes);
    const std::size_t oldRows = ends_.size();
    const std::size_t rows = block.ends_.size() - first;
    std::uint32_t* out = ends_.grow(target + rows);
    std::fill(out, out + (target - oldRows), static_cast<std::uint32_t>(end));
    out += target - oldRows;
    // The shift may wrap below zero and still come out right in 32 bits: with 10 bytes here and
    // blockStart 30, a block end of 35 becomes 15.
    const auto shift = static_cast<std::uint32_t>(end - blockStart);
    for (std::size_t r = 0; r < rows; ++r)
        out[r] = block.ends_[first + r] + shift;
    return true;
}

void DataTableColumn::insertRow(int row)
{
    const auto r = static_cast<std::size_t>(row);
    if (r >= ends_.size())
        return;
    const std::uint32_t start = r == 0 ? 0 : ends_[r - 1];
    ends_.open(r, 1);
    // An end equal to the one before makes the row empty; no bytes move, so the later ends stay
    // right.
    ends_[r] = start;
}

void DataTableColumn::removeRow(int row)
{
    const auto r = static_cast<std::size_t>(row);
    if (r >= ends_.size())
        return;
    const std::uint32_t start = r == 0 ? 0 : ends_[r - 1];
    const std::uint32_t size = ends_[r] - start;
    bytes_.close(start, size);
    ends_.close(r, 1);
    for (std::size_t i = r; i < ends_.size(); ++i)
        ends_[i] -= size;
}
