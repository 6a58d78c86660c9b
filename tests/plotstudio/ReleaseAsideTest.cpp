/*
 * Checks that whole pages inside a block are given back while the bytes around them survive, and
 * that an object's last reference is dropped on a thread other than the caller's.
 */
#include "ReleaseAside.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Only the whole pages within the block are given back: the bytes of the
// pages it shares with its neighbours keep their values.
TEST(ReleaseAside, GivesBackTheWholePagesWithinTheBlock)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = 4 * page;
    const std::unique_ptr<unsigned char, decltype(&std::free)> buffer(
        static_cast<unsigned char*>(std::aligned_alloc(page, size)), &std::free);
    std::memset(buffer.get(), 0xAB, size);
    // Both ends lie inside a page: with 4096-byte pages the block runs from 100 to 12338, so only
    // bytes 4096 to 12287 must read as zero.
    const std::size_t from = 100;
    const std::size_t to = 3 * page + 50;
    GiveBackPages(std::as_bytes(std::span(buffer.get() + from, to - from)));
    for (std::size_t i = 0; i < size; ++i) {
        const bool givenBack = i >= page && i < 3 * page;
        ASSERT_EQ(buffer.get()[i], givenBack ? 0 : 0xAB) << i;
    }
}

TEST(ReleaseAside, LetsGoOfTheObjectOnAnotherThread)
{
    std::thread::id freedOn;
    std::shared_ptr<int> object(new int(1), [&freedOn](int* p) {
        freedOn = std::this_thread::get_id();
        delete p;
    });
    ReleaseAside(std::move(object), [](const int&) { return std::vector<std::span<const std::byte>>(); });
    // The deleter writes freedOn from the other thread, so it must have finished before the checks
    // read it.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_NE(freedOn, std::thread::id());
    EXPECT_NE(freedOn, std::this_thread::get_id());
}

}
