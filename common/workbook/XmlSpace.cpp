/*
 * Maps a namespace URI to the vocabulary value by which elements are matched, using exact
 * comparison against a small fixed table.
 */
#include "XmlSpace.h"
#include <array>
#include <utility>

XmlSpace XmlSpaceOf(std::string_view uri) noexcept
{
    // The size is written out and must grow with the table, or a further entry does not compile.
    static constexpr std::array<std::pair<std::string_view, XmlSpace>, 7> known{{
        {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", XmlSpace::Spreadsheet},
        {"http://purl.oclc.org/ooxml/spreadsheetml/main", XmlSpace::Spreadsheet},
        {"http://schemas.openxmlformats.org/package/2006/relationships", XmlSpace::PackageRelationships},
        {"urn:oasis:names:tc:opendocument:xmlns:office:1.0", XmlSpace::OdfOffice},
        {"urn:oasis:names:tc:opendocument:xmlns:table:1.0", XmlSpace::OdfTable},
        {"urn:oasis:names:tc:opendocument:xmlns:text:1.0", XmlSpace::OdfText},
        {"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0", XmlSpace::OdfManifest},
    }};
    if (uri.empty())
        return XmlSpace::None;  // xmlns="" takes the default namespace away
    for (const auto& [name, space] : known)
        if (uri == name)
            return space;
    // A URI that differs only in case or by a final slash also ends here.
    return XmlSpace::Other;
}
