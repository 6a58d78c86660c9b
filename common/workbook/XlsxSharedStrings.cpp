#include "XlsxSharedStrings.h"
#include "OoxmlText.h"
#include "WorkbookFailure.h"
#include "XmlPart.h"

namespace {

// 256 Mi characters (512 MiB of text) is far beyond any table of measured
// series and still fits a desktop's memory.
constexpr qint64 kMaxCharacters = qint64(1) << 28;

class SharedStringsHandler : public XmlHandler {
public:
    SharedStringsHandler(std::vector<QString>& strings, const QString& path) : strings_(strings), path_(path) {}

    void startElement(std::string_view name, const char**) override
    {
        if (name == "si")
            inItem_ = true;
        else if (inItem_)
            text_.startElement(name);
    }
    void endElement(std::string_view name) override
    {
        if (name == "si") {
            inItem_ = false;
            strings_.push_back(text_.take());
            characters_ += strings_.back().size() + 1;
            if (characters_ > kMaxCharacters)
                throw WorkbookFailure::tooLarge(path_, QStringLiteral("its shared strings hold more than %1 characters").arg(kMaxCharacters));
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
    const QString& path_;
    OoxmlText text_;
    qint64 characters_ = 0;
    bool inItem_ = false;
};

}

std::vector<QString> ReadSharedStrings(const ZipArchive& archive, std::string_view part, const QString& path)
{
    std::vector<QString> strings;
    SharedStringsHandler handler(strings, path);
    ParseXmlPart(archive, part, path, handler);
    return strings;
}
