#pragma once
#include <chrono>
#include <cstddef>

// How many points the next block of a Construct computes. A block is sized
// by the pace of the one before it to fill the time left in the slice of the
// event loop, so a slice is worked off in a block or two, each spread over
// all cores at once. A block is at most kMostGrowth times the one before:
// the pace of a few points on one core says little of many on all cores, or
// of a formula that gets slower further along.
class BlockSizes {
public:
    static constexpr std::size_t kMostGrowth = 4;

    // The block to compute with `left` of the slice to go: one point before
    // any block is measured.
    std::size_t next(std::chrono::nanoseconds left) const;

    // The last block computed these many points in this time.
    void took(std::size_t points, std::chrono::nanoseconds time);

private:
    std::size_t points_ = 0;
    std::chrono::nanoseconds time_{0};
};
