#pragma once
#include <QString>
#include <array>
#include <optional>
#include <utility>

// A choice the settings store keeps as a text of its own ("Data units",
// "Leave a break"): each choice with its text.
template <class Choice, std::size_t N>
using StoreTexts = std::array<std::pair<Choice, QString>, N>;

// The text of a choice; the first one's for a choice not listed.
template <class Choice, std::size_t N>
QString StoreTextOf(const StoreTexts<Choice, N>& texts, Choice choice)
{
    for (const auto& [named, text] : texts) {
        if (named == choice)
            return text;
    }
    return texts.front().second;
}

// The choice a stored text names, case and surrounding spaces ignored;
// nullopt for any other text.
template <class Choice, std::size_t N>
std::optional<Choice> ChoiceOfStoreText(const StoreTexts<Choice, N>& texts, const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const auto& [named, name] : texts) {
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0)
            return named;
    }
    return std::nullopt;
}
