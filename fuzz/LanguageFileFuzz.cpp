// Any bytes as a language file: it is read whole and checked, or refused
// with a message before any caption changes. One that is read holds at
// least the lines the layout uses and no control character but the tab.
#include "Failure.h"
#include "FuzzInput.h"
#include "LanguageFile.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList lines;
    try {
        lines = ReadLanguageFile(inputFile(data, size, ".ln"));
    } catch (const Failure& failure) {
        if (failure.message().isEmpty())
            std::abort();
        return 0;
    }
    if (lines.size() < kLanguageFileLines)
        std::abort();
    for (const QString& line : lines)
        for (const QChar c : line)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                std::abort();
    return 0;
}
