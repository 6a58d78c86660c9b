#include "ReleaseAside.h"
#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void GiveBackPages(std::span<const std::byte> block)
{
    constexpr std::uintptr_t kPiece = 4 << 20;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block.data());
    // Rounds inwards to spare neighbouring data: with 4096-byte pages, 5000 to 13000 gives back
    // 8192 to 12288.
    const std::uintptr_t end = (start + block.size()) / page * page;
    for (std::uintptr_t from = (start + page - 1) / page * page; from < end; from += kPiece)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an address rounded to its page as an integer, as madvise wants it
        madvise(reinterpret_cast<void*>(from), std::min(kPiece, end - from), MADV_DONTNEED);
}
