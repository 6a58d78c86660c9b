/*
 * Collects the shared strings of a workbook by streaming through their XML part. Everything inside
 * an "si" element goes to one OoxmlText, whose text is taken at the closing tag and appended to
 * the list. The running total of characters is checked after each string, so an oversized table
 * stops the parse early.
 */
#include "XlsxSharedStrings.h"
#include "OoxmlText.h"
#include "WorkbookFailure.h"
#include "XmlPart.h"

namespace {

class SharedStringsHandler : public XmlHandler {
public:
    SharedStringsHandler(std::vector<QString>& strings, qint64 maxCharacters)
        : strings_(strings), maxCharacters_(maxCharacters)
    {
    }

    void startElement(XmlName name, const char**) override
    {
        if (name.is(XmlSpace::Spreadsheet, "si"))
            inItem_ = true;
        else if (inItem_)
            text_.startElement(name);
    }
    void endElement(XmlName name) override
    {
        if (name.is(XmlSpace::Spreadsheet, "si")) {
            inItem_ = false;
            // Cells refer to strings by position, so empty and repeated ones must be kept too.
            strings_.push_back(text_.take());
            // The extra 1 makes empty strings count towards the limit, so a table of nothing but
            // empty items is bounded as well.
            characters_ += strings_.back().size() + 1;
            if (characters_ > maxCharacters_)
                throw WorkbookFailure::tooLarge(
                    QStringLiteral("its shared strings hold more than %1 characters").arg(maxCharacters_));
        } else if (inItem_) {
            text_.endElement(name);
        }
    }
    void characters(std::string_view text) override
    {
        if (inItem_)
            text_.characters(text);
    }

private:
    std::vector<QString>& strings_;
    OoxmlText text_;
    qint64 maxCharacters_;
    qint64 characters_ = 0;
    bool inItem_ = false;
};

}

std::vector<QString> ReadSharedStrings(const ZipArchive& archive, std::string_view part, qint64 maxCharacters)
{
    std::vector<QString> strings;
    SharedStringsHandler handler(strings, maxCharacters);
    ParseXmlPart(archive, part, handler);
    return strings;
}
