#pragma once
#include "PackedArray.h"
#include <QUtf8StringView>
#include <algorithm>
#include <cstdint>
#include <cstring>

// The cells of one table column, packed: their UTF-8 texts one after
// another in one block, and for each row the end of its text there. A cell
// costs its bytes and one end; an empty cell only its end; rows past the
// last stored one nothing. Cells filled row after row, as the readers fill
// them, are appended; a cell changed above the last one moves the texts
// below it.
class DataTableColumn {
public:
    // Rows up to the last one stored (empty ones included).
    int rows() const noexcept { return static_cast<int>(ends_.size()); }

    QUtf8StringView text(int row) const noexcept
    {
        const auto r = static_cast<std::size_t>(row);
        if (r >= ends_.size())
            return {};
        const std::uint32_t start = r == 0 ? 0 : ends_[r - 1];
        return QUtf8StringView(bytes_.data() + start, ends_[r] - start);
    }

    // The text of the row after the last stored one, as the readers place
    // row after row: the plain append, kept apart from the general path.
    bool append(int row, QUtf8StringView text)
    {
        const std::size_t end = bytes_.size();
        if (static_cast<std::size_t>(row) != ends_.size() || std::size_t(text.size()) > kMaxBytes - end)
            return false;
        char* out = bytes_.grow(end + static_cast<std::size_t>(text.size()));
        copyText(out, text.data(), static_cast<std::size_t>(text.size()));
        ends_.push_back(static_cast<std::uint32_t>(end + static_cast<std::size_t>(text.size())));
        return true;
    }

    // The rows `from` on of another column, as rows `at` on of this one (the
    // rows between this one's last stored row and `at` empty), as a reader
    // that parsed a piece of a file into a column of its own puts it in
    // place: one copy of the texts, none cell by cell. False, with nothing
    // changed, when a row at or below `at` is stored already.
    bool appendRows(const DataTableColumn& block, int from, int at);

    // No rows any more, the room kept for the next ones.
    void empty() noexcept
    {
        bytes_.shrink(0);
        ends_.shrink(0);
    }

    // Room for texts of `bytes` bytes and `rows` rows in all, for a reader
    // that knows about how large the column will be: it then grows without
    // moving (and without holding its old and new block at once).
    void reserve(std::size_t bytes, std::size_t rows)
    {
        bytes_.reserveAtLeast(std::min(bytes, kMaxBytes));
        ends_.reserveAtLeast(rows);
    }

    // Room for `bytes` bytes of the text of `row`, whose old text goes; the
    // caller writes the text there and ends it with endText. `bytes` is at
    // least the text's length.
    char* startText(int row, std::size_t bytes);
    void endText(int row, const char* end) noexcept;

    // Opens an empty row at `row`: the rows from it on move down one.
    void insertRow(int row);
    // Takes the row out: the rows below it move up one.
    void removeRow(int row);

private:
    static constexpr std::size_t kMaxBytes = UINT32_MAX;  // the offsets are 32-bit

    // A cell's text copied in place: most are a few bytes, which two
    // overlapping words copy without a call.
    static void copyText(char* out, const char* text, std::size_t size) noexcept
    {
        if (size > 16 && size <= 32)
            copyAsTwoWords<Bytes16>(out, text, size);  // a time stamp, say
        else if (size >= 8 && size <= 16)
            copyAsTwoWords<std::uint64_t>(out, text, size);
        else if (size >= 4 && size < 8)
            copyAsTwoWords<std::uint32_t>(out, text, size);
        else
            std::memcpy(out, text, size);
    }
    struct Bytes16 {
        char bytes[16];
    };
    // The first and the last word of a text of one to two words.
    template <typename Word>
    static void copyAsTwoWords(char* out, const char* text, std::size_t size) noexcept
    {
        Word head;
        Word tail;
        std::memcpy(&head, text, sizeof head);
        std::memcpy(&tail, text + size - sizeof tail, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + size - sizeof tail, &tail, sizeof tail);
    }
    [[noreturn]] static void failTooLarge();

    PackedArray<char> bytes_;
    PackedArray<std::uint32_t> ends_;
    // While a text is being written: where it starts and the room left.
    std::size_t roomAt_ = 0;
    std::size_t room_ = 0;
};
