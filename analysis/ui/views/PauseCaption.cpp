/*
 * Looks a caption up in a table of running and paused pairs and answers with its partner, or with
 * the running form after an abort; whole strings are compared, letter case included.
 */
#include "PauseCaption.h"

namespace {
struct CaptionPair {
    const char16_t* running;
    const char16_t* paused;
};
constexpr CaptionPair kPairs[] = {{u"Stop", u"Start"}, {u"Пауза", u"Возобн."}};
}

QString PauseCaptionAfterToggle(const QString& caption)
{
    for (const CaptionPair& pair : kPairs) {
        if (caption == QStringView(pair.running))
            return QString::fromUtf16(pair.paused);
        if (caption == QStringView(pair.paused))
            return QString::fromUtf16(pair.running);
    }
    return caption;
}

QString PauseCaptionAfterAbort(const QString& caption)
{
    // Both forms match, so an abort during a pause also gives the running text: "Start" becomes
    // "Stop".
    for (const CaptionPair& pair : kPairs) {
        if (caption == QStringView(pair.running) || caption == QStringView(pair.paused))
            return QString::fromUtf16(pair.running);
    }
    return caption;
}
