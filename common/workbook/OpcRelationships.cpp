/*
 * Turns a part's relationships XML into a list whose targets are archive part names.
 * ReadRelationships derives the name of the relationships part from the source part and runs the
 * handler over it. The handler passes each target through ResolvePartName, so callers get names
 * ready for an archive lookup. FindRelationship then picks an entry from that list by the last
 * segment of its type.
 */
#include "OpcRelationships.h"
#include "XmlPart.h"
#include "ZipArchive.h"

namespace {

// Keeps the trailing slash so that a relative target can be appended directly: "xl/workbook.xml"
// gives "xl/", a name without a slash gives the empty text.
std::string folderOf(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting this bit folds "A" to "F" onto "a" to "f", so one range check serves both cases.
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is copied as it stands; "%20" becomes 2 * 16 + 0 =
        // 32, a space.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

class RelationshipsHandler : public XmlHandler {
public:
    RelationshipsHandler(std::string_view source, std::vector<OpcRelationship>& list) : source_(source), list_(list) {}

    void startElement(XmlName name, const char** attributes) override
    {
        if (!name.is(XmlSpace::PackageRelationships, "Relationship"))
            return;
        const char* mode = XmlAttribute(attributes, "TargetMode");
        const char* id = XmlAttribute(attributes, "Id");
        const char* type = XmlAttribute(attributes, "Type");
        const char* target = XmlAttribute(attributes, "Target");
        // An external target lies outside the package, so it has no part name to resolve.
        if (!id || !type || !target || (mode && std::string_view(mode) == "External"))
            return;
        list_.push_back({id, type, ResolvePartName(source_, target)});
    }
    void endElement(XmlName) override {}

private:
    // Both members refer to the caller's objects, which must outlive the parse.
    std::string_view source_;
    std::vector<OpcRelationship>& list_;
};

}

std::string ResolvePartName(std::string_view sourcePart, std::string_view target)
{
    const std::string decoded = percentDecoded(target);
    const std::string joined = !decoded.empty() && decoded.front() == '/' ? decoded : folderOf(sourcePart) + decoded;
    // The segments are views into the joined text, which therefore has to live until the name is
    // built.
    std::vector<std::string_view> segments;
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // "xl/" joined with "../media/x.png" drops "xl" and gives "media/x.png"; a ".." with
        // nothing left to drop is ignored.
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    std::string name;
    for (const std::string_view segment : segments) {
        if (!name.empty())
            name += '/';
        name += segment;
    }
    return name;
}

std::vector<OpcRelationship> ReadRelationships(const ZipArchive& archive, std::string_view sourcePart)
{
    const std::string folder = folderOf(sourcePart);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty source gives
    // "_rels/.rels".
    const std::string relsPart = folder + "_rels/" + std::string(sourcePart.substr(folder.size())) + ".rels";
    std::vector<OpcRelationship> list;
    if (!archive.find(relsPart))
        return list;
    RelationshipsHandler handler(sourcePart, list);
    ParseXmlPart(archive, relsPart, handler);
    return list;
}

bool IsRelationshipOf(const OpcRelationship& relationship, std::string_view kind) noexcept
{
    const std::string_view type(relationship.type);
    // The strict size test keeps the index of the slash in range.
    return type.size() > kind.size() && type.ends_with(kind) && type[type.size() - kind.size() - 1] == '/';
}

const OpcRelationship* FindRelationship(const std::vector<OpcRelationship>& relationships, std::string_view kind)
{
    // The result points into the caller's vector and holds only while that vector is unchanged.
    for (const OpcRelationship& relationship : relationships)
        if (IsRelationshipOf(relationship, kind))
            return &relationship;
    return nullptr;
}
