/*
 * Counts usable cores from the affinity mask, else the hardware's count, at least 1.
 */
#include "InOrderBlocks.h"
#include <sched.h>

unsigned UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
    return std::max(std::thread::hardware_concurrency(), 1U);
}
