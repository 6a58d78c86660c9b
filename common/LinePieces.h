#pragma once
#include "CoreShare.h"
#include "TextFile.h"
#include <QUtf8StringView>
#include <vector>

// What a piece of a run read on its core: its lines, counted from its
// start, and whether it was read to its end.
struct alignas(64) LinePiece {  // a cache line of its own: each core counts in its piece
    TextLines lines;
    bool whole = false;
};

// Splits the pieces of a run (from each start to the next, the last to
// `end`) into lines at once, one piece a core, handing line after line of
// piece i to lineRead(i, line) on that piece's core. A piece whose reading
// fails (out of memory, a line too long, ...) is left not whole: the caller
// reads it again in order, where it fails as one core fails.
template <typename LineRead>
std::vector<LinePiece> ReadLinePieces(const std::vector<const char*>& starts, const char* end, LineRead&& lineRead)
{
    std::vector<LinePiece> pieces(starts.size());
    OnCores(static_cast<int>(starts.size()), [&](int piece) {
        const auto i = static_cast<std::size_t>(piece);
        const char* const pieceEnd = i + 1 < starts.size() ? starts[i + 1] : end;
        LinePiece& read = pieces[i];
        try {
            QUtf8StringView line;
            for (const char* at = starts[i]; at < pieceEnd;) {
                at = read.lines.next(at, pieceEnd, line);
                lineRead(i, line);
            }
            read.whole = true;
        } catch (...) {
            // Read again in order by the caller.
        }
    });
    return pieces;
}
