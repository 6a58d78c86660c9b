/*
 * Connects the archive to the XML scanner and gives handlers their attribute lookup. Pieces go to
 * the scanner as they are inflated, so the part is never held whole here.
 */
#include "XmlPart.h"
#include "WorkbookFailure.h"
#include "XmlScanner.h"
#include "ZipArchive.h"

namespace {

std::string_view XmlLocalName(std::string_view name) noexcept
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}

// Steps through name and value pairs up to the closing null. If two names differ only in prefix,
// the first one wins.
const char* XmlAttribute(const char** attributes, std::string_view name) noexcept
{
    for (; *attributes; attributes += 2)
        if (XmlLocalName(*attributes) == name)
            return attributes[1];
    return nullptr;
}

void ParseXmlPart(const ZipArchive& archive, std::string_view partName, XmlHandler& handler)
{
    const QString part = QString::fromUtf8(partName.data(), static_cast<qsizetype>(partName.size()));
    const ZipArchive::Entry* entry = archive.find(partName);
    if (!entry)
        throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" is missing").arg(part));
    XmlScanner scanner(handler, part);
    archive.inflate(*entry, [&](std::string_view piece) { scanner.feed(piece); });
    // Needed after the last piece: only then can a part that stops too early be recognised.
    scanner.finish();
}
