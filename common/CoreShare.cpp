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
    const qint64 pieces = bytes / std::max<qsizetype>(smallestPiece, 1);
    return static_cast<int>(std::clamp<qint64>(pieces, 1, std::max(cores, 1)));
}

qsizetype CoreShare::runOf(qsizetype pieceSize) const noexcept
{
    constexpr qsizetype kMostRun = qsizetype{32} << 20;
    if (cores <= 1)
        return pieceSize;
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
    if (cores <= 0)
        cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return {cores, qsizetype{2} << 20};
}

void OnCores(int count, const std::function<void(int)>& work)
{
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(count, 0)));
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
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

std::vector<const char*> PieceStarts(const char* begin, const char* end, int count)
{
    std::vector<const char*> starts{begin};
    const qint64 size = end - begin;
    for (int k = 1; k < count; ++k) {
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
