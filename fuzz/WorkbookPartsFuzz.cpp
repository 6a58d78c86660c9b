// The XML parts of a workbook, packed into a valid zip archive, so that the
// mutations reach the XML scanner and the sheet, string, style and
// relationship readers instead of stopping at a broken checksum. The input
// lists the parts, each after a line "=== <part name>":
//   === mimetype
//   application/vnd.oasis.opendocument.spreadsheet
//   === content.xml
//   <office:document-content ...
// Bytes before the first such line are ignored.
#include "Failure.h"
#include "FuzzInput.h"
#include "StoredZip.h"
#include "Workbook.h"

namespace {

std::vector<std::pair<std::string_view, std::string_view>> partsOf(std::string_view input)
{
    constexpr std::string_view kStart = "=== ";
    std::vector<std::pair<std::string_view, std::string_view>> parts;
    std::size_t header = input.starts_with(kStart) ? 0 : input.find("\n=== ");
    while (header != std::string_view::npos) {
        if (input[header] == '\n')
            ++header;
        const std::size_t nameEnd = input.find('\n', header);
        if (nameEnd == std::string_view::npos)
            break;
        const std::size_t next = input.find("\n=== ", nameEnd);
        const std::size_t end = next == std::string_view::npos ? input.size() : next;
        parts.emplace_back(input.substr(header + kStart.size(), nameEnd - header - kStart.size()),
                           input.substr(nameEnd + 1, end - nameEnd - 1));
        header = next;
    }
    return parts;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = partsOf({reinterpret_cast<const char*>(data), size});
    if (parts.empty())
        return 0;
    const std::string archive = StoredZip(parts);
    TDataTable table;
    try {
        ReadWorkbook(table, inputFile(reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size(), ".xlsx"),
                     QLatin1Char(','));
    } catch (const Failure&) {
    }
    return 0;
}
