#pragma once
#include <cstddef>

// Asks the system to back the whole 2 MiB pages within [data, data + bytes)
// with huge pages when they are first touched. Only an advice: where the
// system has no such pages, or the block is small, nothing changes. Call it
// before the block is written.
void AdviseHugePages(void* data, std::size_t bytes);
