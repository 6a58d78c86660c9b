#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <zlib.h>

// A zip archive of the given parts (name, content) stored uncompressed with
// correct sizes and checksums, so every byte of a part reaches the reader
// behind the zip layer as it stands.
inline std::string StoredZip(const std::vector<std::pair<std::string_view, std::string_view>>& parts)
{
    // Little-endian fields given as (value, width in bytes).
    const auto put = [](std::string& to, std::initializer_list<std::pair<std::uint32_t, int>> fields) {
        for (const auto& [value, bytes] : fields)
            for (int k = 0; k < bytes; ++k)
                to.push_back(static_cast<char>(value >> (8 * k)));
    };
    std::string archive;
    std::string directory;
    for (const auto& [name, content] : parts) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const auto size = static_cast<std::uint32_t>(content.size());
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        // Signature, version, flags, method 0 (stored), time and date, CRC,
        // packed and full size, name and extra field lengths.
        // clang-format off
        put(archive, {{0x04034b50, 4}, {20, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {size, 4}, {size, 4}, {nameSize, 2}, {0, 2}});
        archive.append(name).append(content);
        // The same in the central directory, with no comment or attributes,
        // and where the local header lies.
        put(directory, {{0x02014b50, 4}, {20, 2}, {20, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {size, 4}, {size, 4},
                        {nameSize, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 4}, {offset, 4}});
        // clang-format on
        directory.append(name);
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    const auto count = static_cast<std::uint32_t>(parts.size());
    archive += directory;
    // clang-format off
    put(archive, {{0x06054b50, 4}, {0, 2}, {0, 2}, {count, 2}, {count, 2},
                  {static_cast<std::uint32_t>(directory.size()), 4}, {directoryOffset, 4}, {0, 2}});
    // clang-format on
    return archive;
}
