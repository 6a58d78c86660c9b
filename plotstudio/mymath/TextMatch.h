#pragma once
#include <QStringView>

// Whether the text at `position` spells `word`; the comparison is inlined,
// since the evaluator makes it at every position of every group.
template <qsizetype N>
inline bool SpellsAt(QStringView text, qsizetype position, const char16_t (&word)[N])
{
    constexpr qsizetype length = N - 1;
    if (position < 0 || position + length > text.size())
        return false;
    for (qsizetype k = 0; k < length; ++k)
        if (text[position + k] != QChar(word[k]))
            return false;
    return true;
}

template <qsizetype N>
inline bool Spells(QStringView text, const char16_t (&word)[N])
{
    return text.size() == N - 1 && SpellsAt(text, 0, word);
}
