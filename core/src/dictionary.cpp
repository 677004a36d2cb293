/*
 * Reads the generated tables through binary searches over sorted packed text, which tell whether
 * two characters are a common word and what kind a word names. A pass over the other words builds
 * alternative names for a catalogue name.
 */
#include <vekkiro/dictionary.h>

#include <algorithm>

namespace vekkiro {

bool isCommonWord(std::u16string_view twoCharacters) noexcept {
    if (twoCharacters.size() != 2)
        return false;
    const std::u16string_view words = commonWordsOfTwo();
    std::size_t low = 0;
    // Words are packed two code units each with nothing between them, so the text holds size/2
    // words and word i starts at 2*i.
    std::size_t high = words.size() / 2;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (words.substr(2 * middle, 2) < twoCharacters)
            low = middle + 1;
        else
            high = middle;
    }
    return low < words.size() / 2 && words.substr(2 * low, 2) == twoCharacters;
}

std::uint16_t kindOfWord(std::u16string_view word) noexcept {
    const KindWords words = kindWords();
    const auto wordAt = [&](std::size_t at) {
        const std::size_t start = words.starts[at];
        const std::size_t end =
            at + 1 < words.starts.size() ? words.starts[at + 1] - 1 : words.text.size();
        return words.text.substr(start, end - start);
    };
    std::size_t low = 0;
    std::size_t high = words.starts.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (wordAt(middle) < word)
            low = middle + 1;
        else
            high = middle;
    }
    // After the loop, low is the first word not less than `word`; it is a hit only when equal, and
    // an empty table gives noKind.
    return low < words.starts.size() && wordAt(low) == word ? words.kinds[low] : noKind;
}

std::vector<std::u16string> otherNamesOf(std::u16string_view name) {
    std::vector<std::u16string> names;
    const auto add = [&names](std::u16string other) {
        if (std::find(names.begin(), names.end(), other) == names.end())
            names.push_back(std::move(other));
    };
    for (const OtherWord& other : otherWords()) {
        const std::u16string_view meaning = other.meaning;
        // The else-if order means that an entry whose meaning is the whole name adds only its
        // plain word, never a start or end swap as well.
        if (name == meaning)
            add(std::u16string(other.word));
        else if (name.starts_with(meaning))
            add(std::u16string(other.word) + std::u16string(name.substr(meaning.size())));
        else if (name.ends_with(meaning))
            add(std::u16string(name.substr(0, name.size() - meaning.size())) +
                std::u16string(other.word));
    }
    return names;
}

} // namespace vekkiro
