#pragma once
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

// How a reader or a writer spreads its work over cores: pieces of the
// file parsed (or blocks of rows formatted) at once, one a thread, then
// put together in order, so that the outcome is the one core's.
struct CoreShare {
    int cores = 1;
    // No piece is smaller: below two of them a file stays on one core,
    // where threads would cost more than they save.
    qsizetype smallestPiece = 1;

    // How many pieces `bytes` make: at most `cores`, none smaller than
    // smallestPiece, at least one.
    int piecesOf(qint64 bytes) const noexcept;

    // How much of a file a reader reading `pieceSize` bytes at a time on
    // one core takes at once on these cores: a piece for each, up to
    // 32 MiB (the run and its pieces' tables are what reading holds beside
    // the table).
    qsizetype runOf(qsizetype pieceSize) const noexcept;
};

// A value one core works on alone, on cache lines of its own: cores that
// wrote values side by side (a text's size as it grows, say) would take the
// line from each other at every write.
template <typename T>
struct alignas(64) OnItsOwnLine {
    T value;
};

// The cores this process may run on (its affinity, as taskset sets it, not
// the machine's count), with pieces of at least 2 MiB.
CoreShare ProcessCores();

// Runs work(0) … work(count − 1) at once, on this thread and count − 1
// others, and waits for all; the first failure of them, by index, is then
// thrown again.
void OnCores(int count, const std::function<void(int)>& work);

// Formats blocks 0 … count − 1 of a file's text on the cores, `cores` of
// them at a time, and hands them to `write` in order; on several cores a
// round's blocks are written on a thread of their own while the next round
// is formatted. format(block, core, text) formats a block into the emptied
// text; `core` (below `cores`) tells which of each core's own helpers it
// may use. The first failure, of formatting or of writing, is thrown again.
void FormatInOrder(int count, int cores, const std::function<void(int block, int core, std::string& text)>& format,
                   const std::function<void(const std::string& text)>& write);

// Where `count` pieces of about the same size of the text from `begin` to
// `end` start: at the start of a line (after a LF, a CR LF or a CR), the
// first at `begin`; fewer when lines are too long to give them all.
std::vector<const char*> PieceStarts(const char* begin, const char* end, int count);
