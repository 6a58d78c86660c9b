#include "PointColumn.h"
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

long double* take(std::size_t count)
{
    // Room for the bytes and for rounding them up to a whole large page.
    if (count > (SIZE_MAX - kLargePage) / sizeof(long double))
        throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(long double);
    const bool large = bytes >= kLargePage;
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t alignment = large ? kLargePage : alignof(long double);
    const std::size_t taken = (bytes + alignment - 1) / alignment * alignment;
    void* values = std::aligned_alloc(alignment, taken == 0 ? alignment : taken);
    if (!values)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (large)
        madvise(values, taken, MADV_HUGEPAGE);
#endif
    return static_cast<long double*>(values);
}

}

PointColumn::PointColumn(std::size_t count) : values_(take(count)), count_(count) {}
