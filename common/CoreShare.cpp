/*
 * Works out how many pieces a file makes, runs numbered tasks on threads, and formats blocks of
 * text in parallel while keeping their order. OnCores() returns or throws only after its tasks
 * have ended, and FormatInOrder() depends on that: within a round one half of its texts is filled
 * while the other is written, and the halves change roles between rounds.
 */
#include "CoreShare.h"
#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

int CoreShare::piecesOf(qint64 bytes) const noexcept
{
    // With pieces of at least 2 MiB, 5 MiB make 2 pieces, and 1 MiB gives 0, which the clamp
    // raises to 1.
    const qint64 pieces = bytes / std::max<qsizetype>(smallestPiece, 1);
    return static_cast<int>(std::clamp<qint64>(pieces, 1, std::max(cores, 1)));
}

qsizetype CoreShare::runOf(qsizetype pieceSize) const noexcept
{
    constexpr qsizetype kMostRun = qsizetype{32} << 20;
    if (cores <= 1)
        return pieceSize;
    // With 2 MiB pieces, 8 cores take 16 MiB and 32 cores are held to 32 MiB; a larger pieceSize
    // stands as it is.
    return std::max<qsizetype>(pieceSize, std::min<qsizetype>(cores * smallestPiece, kMostRun));
}

CoreShare ProcessCores()
{
    int cores = 0;
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
#endif
    // Still 0 where the affinity cannot be had; hardware_concurrency() may return 0 as well, hence
    // the floor of 1.
    if (cores <= 0)
        cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return {cores, qsizetype{2} << 20};
}

void OnCores(int count, const std::function<void(int)>& work)
{
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(count, 0)));
    // An exception leaving a thread's function would end the program, so each is stored in its
    // task's own slot, which needs no lock.
    const auto guarded = [&](int i) {
        try {
            work(i);
        } catch (...) {
            failures[static_cast<std::size_t>(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(failures.size());
    for (int i = 1; i < count; ++i)
        threads.emplace_back(guarded, i);
    if (count > 0)
        guarded(0);
    // Joining comes before rethrowing: destroying a thread that is still joinable would end the
    // program.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void FormatInOrder(int count, int cores, const std::function<void(int block, int core, std::string& text)>& format,
                   const std::function<void(const std::string& text)>& write)
{
    if (cores <= 1) {
        std::string text;
        for (int block = 0; block < count; ++block) {
            text.clear();
            format(block, 0, text);
            write(text);
        }
        return;
    }
    // Two rounds of texts: one formatted while the other is written.
    std::vector<OnItsOwnLine<std::string>> texts(2 * static_cast<std::size_t>(cores));
    int waiting = 0;  // blocks of the round before, formatted, not yet written
    std::size_t waitingAt = 0;
    // With 5 blocks on 2 cores the rounds format 0-1, 2-3, 4 and then nothing, each writing the
    // blocks of the round before; the last round exists only to write block 4.
    for (int first = 0; first < count || waiting > 0; first += cores) {
        const int formatting = std::clamp(count - first, 0, cores);
        const std::size_t at = static_cast<std::size_t>(first / cores % 2) * static_cast<std::size_t>(cores);
        OnCores(formatting + (waiting > 0 ? 1 : 0), [&](int task) {
            // The writer has the highest index, so when formatting fails in the same round, that
            // failure is the one thrown.
            if (task == formatting) {
                for (int k = 0; k < waiting; ++k)
                    write(texts[waitingAt + static_cast<std::size_t>(k)].value);
                return;
            }
            std::string& text = texts[at + static_cast<std::size_t>(task)].value;
            text.clear();
            format(first + task, task, text);
        });
        waiting = formatting;
        waitingAt = at;
    }
}

std::vector<const char*> PieceStarts(const char* begin, const char* end, int count)
{
    std::vector<const char*> starts{begin};
    const qint64 size = end - begin;
    for (int k = 1; k < count; ++k) {
        // A long line may have pushed the previous start past this piece's even share. In
        // "aaaaaaaa\nbb\n" cut in 3, the second piece starts at 9, the third would look from 8 but
        // goes on from 9, reaches the end and is dropped.
        const char* c = std::max(begin + size * k / count, starts.back());
        while (c < end && *c != '\n' && *c != '\r')
            ++c;
        if (c < end && *c == '\r' && c + 1 < end && c[1] == '\n')
            ++c;  // a CR LF stays whole
        if (c < end)
            ++c;
        if (c < end && c > starts.back())
            starts.push_back(c);
    }
    return starts;
}
