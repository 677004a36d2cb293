/*
 * Turns typed words into stems, each optionally put right, and finds the dictionary's English
 * entries for them by binary search over tables sorted by stems. englishEntries joins a run of
 * stems with single spaces and searches the English table through entriesOf; a pair with no entry
 * is tried again as one word. englishEndingWith searches, by last word, a list of multiword
 * phrases built once.
 */
#include "english_words.h"

#include "english_spelling.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace vekkiro::suggestions {

EnglishText::EnglishText(const TypedWords& words, bool putRight, std::size_t nth) noexcept {
    for (std::size_t at = 0; at < words.size(); ++at) {
        EnglishStem stem(words[at]);
        // Only words actually replaced count towards m_putRight; the others keep their own stem.
        if (putRight)
            if (const auto meant = EnglishSpelling::get().meant(words[at], nth)) {
                stem = EnglishStem(*meant);
                ++m_putRight;
            }
        m_stems[m_count++] = stem;
    }
}

namespace {

std::span<const EnglishWord> entriesOf(std::string_view wanted) noexcept {
    const std::span<const EnglishWord> table = englishWords();
    const auto [begin, end] =
        std::equal_range(table.begin(), table.end(), wanted, [](const auto& a, const auto& b) {
            // equal_range calls the comparator with the entry on either side, so the type of `a`
            // picks which side holds the stems.
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, EnglishWord>)
                return a.stems < b;
            else
                return a < b.stems;
        });
    return {begin, end};
}

std::string_view lastWordOf(std::string_view stems) noexcept {
    // A single word has no space: npos plus one wraps to 0, and the whole string comes back.
    return stems.substr(stems.rfind(' ') + 1);
}

} // namespace

std::span<const EnglishWord* const> englishEndingWith(std::string_view stem) noexcept {
    static const std::vector<const EnglishWord*> phrases = [] {
        std::vector<const EnglishWord*> entries;
        for (const EnglishWord& entry : englishWords())
            if (!entry.head && !entry.ofItsKind && entry.meaning.size() >= 2 &&
                entry.stems.find(' ') != std::string_view::npos)
                entries.push_back(&entry);
        // A stable sort keeps the table's own order among phrases that share a last word.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const EnglishWord* a, const EnglishWord* b) {
                             return lastWordOf(a->stems) < lastWordOf(b->stems);
                         });
        return entries;
    }();
    const auto [begin, end] =
        std::equal_range(phrases.begin(), phrases.end(), stem, [](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, const EnglishWord*>)
                return lastWordOf(a->stems) < b;
            else
                return a < lastWordOf(b->stems);
        });
    return {phrases.data() + (begin - phrases.begin()), static_cast<std::size_t>(end - begin)};
}

std::span<const EnglishWord> englishEntries(const EnglishText& text, std::size_t first,
                                            std::size_t last) noexcept {
    // The words apart by single spaces, as the dictionary's stems are.
    std::array<char, mostEnglishPhrases*(longestEnglishWord + 1)> stems{};
    std::size_t size = 0;
    for (std::size_t at = first; at < last; ++at) {
        if (at > first)
            stems[size++] = ' ';
        for (const char letter : text[at])
            stems[size++] = letter;
    }
    const std::span<const EnglishWord> apart = entriesOf({stems.data(), size});
    // Only a pair of words is retried joined; longer runs and found entries return as they are.
    if (!apart.empty() || last != first + 2)
        return apart;
    // Two words people write apart that the dictionary writes as one ("egg shells": eggshell).
    const std::size_t space = text[first].size();
    std::copy(stems.begin() + static_cast<std::ptrdiff_t>(space) + 1,
              stems.begin() + static_cast<std::ptrdiff_t>(size),
              stems.begin() + static_cast<std::ptrdiff_t>(space));
    return entriesOf({stems.data(), size - 1});
}

} // namespace vekkiro::suggestions
