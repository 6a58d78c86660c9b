#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

// The cores this process may run on (all of the machine's unless its
// affinity was narrowed, as by taskset).
unsigned UsableCores();

// Calls work(i) for every i of [from, to), which must not depend on one
// another, spread over the usable cores: each core takes one contiguous
// block and goes through it in order. A run of fewer than
// kLeastPerCore points a core stays on the calling thread.
//
// The outcome is that of a plain loop in order: when work throws for some
// i, the points before the first such i are all done, the failure of that
// first i is rethrown, and `done` is set to it; otherwise `done` is `to`.
// Points after a failure may or may not have been computed.
constexpr std::size_t kLeastPerCore = 64;

template <typename Work>
void ForEachInOrder(std::size_t from, std::size_t to, std::size_t& done, Work work)
{
    const std::size_t count = to > from ? to - from : 0;
    const std::size_t cores = std::min<std::size_t>(UsableCores(), std::max<std::size_t>(count / kLeastPerCore, 1));
    if (cores <= 1) {
        for (done = from; done < to; ++done)
            work(done);
        return;
    }
    struct Block {
        std::size_t failedAt;
        std::exception_ptr failure;
    };
    std::vector<Block> blocks(cores, Block{to, nullptr});
    {
        std::vector<std::jthread> threads;
        threads.reserve(cores);
        for (std::size_t b = 0; b < cores; ++b) {
            threads.emplace_back([&, b] {
                const std::size_t first = from + count * b / cores;
                const std::size_t last = from + count * (b + 1) / cores;
                for (std::size_t i = first; i < last; ++i) {
                    try {
                        work(i);
                    } catch (...) {
                        blocks[b] = {i, std::current_exception()};
                        return;
                    }
                }
            });
        }
    }
    for (const Block& block : blocks) {
        if (block.failure) {
            done = block.failedAt;
            std::rethrow_exception(block.failure);
        }
    }
    done = to;
}
