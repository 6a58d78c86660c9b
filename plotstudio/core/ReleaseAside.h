#pragma once
#include <QThreadPool>
#include <cstddef>
#include <span>
#include <utility>

// Gives the pages of a block of memory back to the system a few megabytes
// at a time; the block keeps its place, its bytes read as zeros.
void GiveBackPages(std::span<const std::byte> block);

// Lets go of a shared object on a pool thread, so that giving back the
// hundreds of megabytes of a long Construct does not hold up the window.
// The object's large blocks, which blocksOf(object) lists, are given back
// first, a piece at a time: freeing them whole would keep the process's
// memory map locked for as long, and with it the window's own allocations
// and the threads that the next Construct starts. The application waits
// for the pool before it ends.
template <typename SharedPointer, typename BlocksOf>
void ReleaseAside(SharedPointer object, BlocksOf blocksOf)
{
    if (!object)
        return;
    QThreadPool::globalInstance()->start([object = std::move(object), blocksOf]() mutable {
        for (const std::span<const std::byte> block : blocksOf(*object))
            GiveBackPages(block);
        object = {};
    });
}
