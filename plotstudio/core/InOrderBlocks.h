#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// The cores this process may run on (all of the machine's unless its
// affinity was narrowed, as by taskset).
unsigned UsableCores();

// Calls work(first, last, at) for runs [first, last) that together make
// [from, to), spread over the usable cores; the points must not depend on
// one another. work goes through its run in order, keeping `at` on the point
// it is at: a failure it throws leaves `at` on the failing point. The range
// is cut into blocks that the cores take in turn as they become free, each
// block one run, so a core slowed by other programs holds up no more than
// its block. A range of fewer than kLeastPerCore points a core stays on the
// calling thread.
//
// The outcome is that of a plain loop in order: when a point fails, the
// points before the first failing one are all done, its failure is
// rethrown, and `done` is set to it; otherwise `done` is `to`. Points after
// a failure may or may not have been computed.
constexpr std::size_t kLeastPerCore = 64;

template <typename RunWork>
void ForEachRunInOrder(std::size_t from, std::size_t to, std::size_t& done, RunWork work)
{
    const std::size_t count = to > from ? to - from : 0;
    const std::size_t cores = std::min<std::size_t>(UsableCores(), std::max<std::size_t>(count / kLeastPerCore, 1));
    if (cores <= 1) {
        done = from;
        if (count > 0) {
            work(from, to, done);
            done = to;
        }
        return;
    }
    constexpr std::size_t kBlocksPerCore = 16;
    const std::size_t blockSize = std::max(kLeastPerCore, count / (cores * kBlocksPerCore));
    const std::size_t blockCount = (count + blockSize - 1) / blockSize;
    struct Failed {
        std::size_t at;
        std::exception_ptr failure;
    };
    std::vector<Failed> failed(blockCount, Failed{to, nullptr});
    std::atomic<std::size_t> nextBlock{0};
    // No block after a failed one is started: its points are not needed.
    std::atomic<std::size_t> firstFailedBlock{blockCount};
    const auto takeBlocks = [&] {
        for (std::size_t b; (b = nextBlock.fetch_add(1)) < blockCount;) {
            if (b > firstFailedBlock.load())
                return;
            const std::size_t first = from + b * blockSize;
            std::size_t at = first;
            try {
                work(first, std::min(to, first + blockSize), at);
            } catch (...) {
                failed[b] = {at, std::current_exception()};
                for (std::size_t seen = firstFailedBlock.load();
                     b < seen && !firstFailedBlock.compare_exchange_weak(seen, b);) {
                }
            }
        }
    };
    {
        // The calling thread takes blocks too, so the work gets done even
        // where the system starts fewer threads than asked for.
        std::vector<std::jthread> helpers;
        helpers.reserve(cores - 1);
        try {
            for (std::size_t c = 1; c < cores; ++c)
                helpers.emplace_back(takeBlocks);
        } catch (const std::system_error&) {
        }
        takeBlocks();
    }
    for (const Failed& block : failed) {
        if (block.failure) {
            done = block.at;
            std::rethrow_exception(block.failure);
        }
    }
    done = to;
}

// The same for work(i) done point by point.
template <typename Work>
void ForEachInOrder(std::size_t from, std::size_t to, std::size_t& done, Work work)
{
    ForEachRunInOrder(from, to, done, [&work](std::size_t first, std::size_t last, std::size_t& at) {
        for (at = first; at < last; ++at)
            work(at);
    });
}
