#pragma once
#include <cstdint>

// The signatures that open each record of a zip archive, shared by the
// reader and the writer of workbook packages.
namespace ZipSignature {
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDataDescriptor = 0x08074b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kZip64EndOfDirectory = 0x06064b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
}  // namespace ZipSignature
