#include "XmlPart.h"
#include "WorkbookFailure.h"
#include "ZipArchive.h"
#include <expat.h>
#include <exception>
#include <memory>

namespace {

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const noexcept { XML_ParserFree(parser); }
};

// What the callbacks share. A failure inside a handler must not unwind
// through the parser's C frames: it is kept, the parser is stopped, and the
// failure is thrown again once the parser has returned.
struct Session {
    XmlHandler& handler;
    XML_Parser parser;
    std::exception_ptr failure;
    bool doctype = false;

    template <typename Call>
    void guarded(Call call) noexcept
    {
        if (failure)
            return;
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
            XML_StopParser(parser, XML_FALSE);
        }
    }
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto* session = static_cast<Session*>(data);
    session->guarded([&] { session->handler.startElement(XmlLocalName(name), attributes); });
}

void XMLCALL onEnd(void* data, const XML_Char* name)
{
    auto* session = static_cast<Session*>(data);
    session->guarded([&] { session->handler.endElement(XmlLocalName(name)); });
}

void XMLCALL onCharacters(void* data, const XML_Char* text, int length)
{
    auto* session = static_cast<Session*>(data);
    session->guarded([&] { session->handler.characters({text, static_cast<std::size_t>(length)}); });
}

void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    auto* session = static_cast<Session*>(data);
    session->doctype = true;
    XML_StopParser(session->parser, XML_FALSE);
}

}

std::string_view XmlLocalName(std::string_view name) noexcept
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const char* XmlAttribute(const char** attributes, std::string_view name) noexcept
{
    for (; *attributes; attributes += 2)
        if (XmlLocalName(*attributes) == name)
            return attributes[1];
    return nullptr;
}

void ParseXmlPart(const ZipArchive& archive, std::string_view partName, const QString& path, XmlHandler& handler)
{
    const QString part = QString::fromUtf8(partName.data(), static_cast<qsizetype>(partName.size()));
    const ZipArchive::Entry* entry = archive.find(partName);
    if (!entry)
        throw WorkbookFailure::damaged(path, QStringLiteral("the part \"%1\" is missing").arg(part));

    std::unique_ptr<XML_ParserStruct, ParserDeleter> owner(XML_ParserCreate("UTF-8"));
    if (!owner)
        throw WorkbookFailure::tooLarge(path, QStringLiteral("no memory to parse \"%1\"").arg(part));
    Session session{handler, owner.get(), {}};
    XML_SetUserData(session.parser, &session);
    XML_SetElementHandler(session.parser, onStart, onEnd);
    XML_SetCharacterDataHandler(session.parser, onCharacters);
    XML_SetStartDoctypeDeclHandler(session.parser, onDoctype);
    XML_SetParamEntityParsing(session.parser, XML_PARAM_ENTITY_PARSING_NEVER);

    auto parse = [&](const char* data, std::size_t length, bool last) {
        if (XML_Parse(session.parser, data, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK)
            return;
        if (session.failure)
            std::rethrow_exception(session.failure);
        if (session.doctype)
            throw WorkbookFailure::damaged(path, QStringLiteral("the part \"%1\" declares a document type").arg(part));
        throw WorkbookFailure::damaged(path, QStringLiteral("the part \"%1\" is not well-formed XML (%2 at line %3)")
                                                 .arg(part, QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(session.parser))))
                                                 .arg(XML_GetCurrentLineNumber(session.parser)));
    };
    archive.inflate(*entry, [&](std::string_view piece) { parse(piece.data(), piece.size(), false); });
    parse(nullptr, 0, true);
}
