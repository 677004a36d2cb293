/*
 * Builds, once, a table that says for each catalogue name whether it is of the kind its last
 * character names, judged by the dictionary's English. wordsInEnglish gathers sorted,
 * de-duplicated English words for each word of two or more characters and for each head character.
 * isOfItsLastCharactersKind compares the name's longest end that has English against its last
 * character's English. namesOfTheirLastCharactersKind caches the result, and binOfNamesEndingWith
 * uses it to keep only names of that kind.
 */
#include "name_kinds.h"

#include "catalogue_names.h"
#include "english_words.h"

#include <vekkiro/dictionary.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vekkiro::suggestions {

namespace {

// The words of an entry's stems, each once, sorted.
void addWords(std::string_view stems, std::vector<std::string_view>& words) {
    // Splits on single spaces, so "kitchen knife" adds "kitchen" and then "knife". After the last
    // word, find gives npos and the view empties, which ends the loop.
    while (!stems.empty()) {
        const std::size_t space = stems.find(' ');
        words.push_back(stems.substr(0, space));
        stems = space == std::string_view::npos ? std::string_view{} : stems.substr(space + 1);
    }
}

void sortUnique(std::vector<std::string_view>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

// A merge walk over two lists that must already be sorted: it advances past the smaller side and
// stops at the first equal word, in linear time.
bool shareAWord(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i == *j)
            return true;
        if (*i < *j)
            ++i;
        else
            ++j;
    }
    return false;
}

// The English of each word of the dictionary's that names are made of, and of each character that
// ends names.
struct WordsInEnglish {
    std::unordered_map<std::u16string_view, std::vector<std::string_view>> ofWords;
    std::unordered_map<char16_t, std::vector<std::string_view>> ofCharacters;
};

WordsInEnglish wordsInEnglish() {
    WordsInEnglish english;
    for (const EnglishWord& entry : englishWords()) {
        // A kind above a word's own says nothing of the character it ends with.
        if (entry.ofItsKind)
            continue;
        // A head entry with a one-character meaning goes under that character. Meanings of two or
        // more characters go under the word. Non-head single characters are dropped.
        if (entry.head && entry.meaning.size() == 1)
            addWords(entry.stems, english.ofCharacters[entry.meaning.front()]);
        else if (entry.meaning.size() >= 2)
            addWords(entry.stems, english.ofWords[entry.meaning]);
    }
    // shareAWord needs each list sorted, and this must happen after every entry has been added.
    for (auto& [word, words] : english.ofWords)
        sortUnique(words);
    for (auto& [character, words] : english.ofCharacters)
        sortUnique(words);
    return english;
}

// Whether a name is of its last character's kind: its last word, the longest end of it that the
// dictionary has English for (铁棍山药: 山药, yam), is.
bool isOfItsLastCharactersKind(std::u16string_view name, const WordsInEnglish& english) {
    if (name.empty())
        return false;
    const auto character = english.ofCharacters.find(name.back());
    // Without English for the character, nothing contradicts it, so the name counts as of its
    // kind.
    if (character == english.ofCharacters.end())
        return true;
    // Tries ends from the whole name down to the last two characters, so the first hit is the
    // longest. For 铁棍山药 it tries 铁棍山药 and 棍山药, then finds 山药 at at = 2.
    for (std::size_t at = 0; at + 2 <= name.size(); ++at) {
        const auto word = english.ofWords.find(name.substr(at));
        if (word != english.ofWords.end())
            return shareAWord(word->second, character->second);
    }
    return true;
}

std::array<bool, ItemCatalogue::size> makeKinds() {
    const WordsInEnglish english = wordsInEnglish();
    const auto& entries = ItemCatalogue::entries();
    // Zero-initialised, so any slot past the entries stays false. Slot i holds position i + 1.
    std::array<bool, ItemCatalogue::size> kinds{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        kinds[i] = isOfItsLastCharactersKind(entries[i], english);
    return kinds;
}

} // namespace

const std::array<bool, ItemCatalogue::size>& namesOfTheirLastCharactersKind() noexcept {
    // A function-local static, so makeKinds runs once, on first call.
    static const std::array<bool, ItemCatalogue::size> kinds = makeKinds();
    return kinds;
}

bool endsEnglishOfAWord(char16_t last, std::string_view stem) noexcept {
    const auto phrases = englishEndingWith(stem);
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const EnglishWord* entry) { return entry->meaning.back() == last; });
}

std::optional<Category> binOfNamesEndingWith(char16_t last) noexcept {
    const auto& ofTheirKind = namesOfTheirLastCharactersKind();
    return binOfNamesHolding(last,
                             [&](std::u16string_view name, std::uint16_t position) {
                                 // Positions start at 1, hence the minus one to index the table.
                                 return name.back() == last && ofTheirKind[position - 1U];
                             })
        .bin;
}

std::optional<Category> binOfNamesEndingWith(std::u16string_view word) noexcept {
    return binOfNamesHolding(word.back(), [&](std::u16string_view name,
                                              std::uint16_t) { return name.ends_with(word); })
        .bin;
}

} // namespace vekkiro::suggestions
