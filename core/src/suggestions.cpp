/*
 * Wraps the suggestion pipeline for the public calls. forEachSuggestion is given two callbacks:
 * one receives a count to reserve, the other each chosen candidate with the read text. Callers
 * collect either positions or positions with their English. prepareSuggestions touches every
 * lazily built table once, and suggestionTableBytes adds up the sizes of the static tables that
 * the lists read.
 */
#include "hanzi_tables.h"
#include "suggestions/catalogue_names.h"
#include "suggestions/english_spelling.h"
#include "suggestions/forgiving_pinyin.h"
#include "suggestions/name_kinds.h"
#include "suggestions/pinyin_typo_matcher.h"
#include "suggestions/pipeline.h"
#include "suggestions/word_kinds.h"

#include <vekkiro/dictionary.h>
#include <vekkiro/suggestions.h>
#include <vekkiro/suggestions_measure.h>

namespace vekkiro {

namespace {

using suggestions::Candidate;
using suggestions::ReadText;

// The English that led to a name, if it was English.
std::array<std::string_view, 3> englishOf(const Candidate& candidate, const ReadText& text) {
    if (!suggestions::showsEnglish(candidate.found.match))
        return {};
    // found.order indexes this text's EnglishReader readings, which is why each candidate arrives
    // together with the read text.
    return text.readings.of<suggestions::EnglishReader>().all()[candidate.found.order].english;
}

} // namespace

std::vector<int> suggestItems(std::u16string_view typed, std::size_t limit) {
    // Positions count from 1, so leftOut 0 matches no name and nothing is left out.
    return suggestItemsLeavingOut(typed, limit, 0);
}

std::vector<int> suggestItemsLeavingOut(std::u16string_view typed, std::size_t limit, int leftOut) {
    std::vector<int> best;
    // The vector reserves the count the pipeline reports, so the pushes that follow need not
    // regrow it.
    suggestions::forEachSuggestion(
        typed, limit, [&](std::size_t count) { best.reserve(count); },
        [&](const Candidate& candidate, const ReadText&) { best.push_back(candidate.position); },
        static_cast<std::uint16_t>(leftOut));
    return best;
}

std::vector<Suggestion> suggest(std::u16string_view typed, std::size_t limit) {
    std::vector<Suggestion> best;
    suggestions::forEachSuggestion(
        typed, limit, [&](std::size_t count) { best.reserve(count); },
        [&](const Candidate& candidate, const ReadText& text) {
            best.push_back(Suggestion{candidate.position, englishOf(candidate, text)});
        });
    return best;
}

// Each call's result is thrown away. The call is made only for the table it builds on first use.
void prepareSuggestions() noexcept {
    (void)suggestions::nameFilters();
    (void)suggestions::NameIndex::get();
    (void)suggestions::namesOfTheirLastCharactersKind();
    (void)suggestions::ForgivingForms::get();
    (void)suggestions::NameSpellings::get();
    (void)suggestions::EnglishSpelling::get();
    (void)suggestions::kindsOfNames();
    (void)suggestions::namesOfKind(0);
    (void)suggestions::isNarrowKind(0);
}
std::size_t suggestionTableBytes() noexcept {
    using detail::hanziTables;
    std::size_t bytes =
        hanziTables.syllables.size_bytes() + hanziTables.readingSyllables.size_bytes() +
        hanziTables.characterReadings.size_bytes() + hanziTables.simplifications.size_bytes() +
        hanziTables.nameUnitStart.size_bytes() + hanziTables.nameUnitReadings.size_bytes() +
        hanziTables.radicals.size_bytes();
    // The views themselves are counted above; this adds each syllable's characters, plus one byte
    // per syllable.
    for (const std::string_view syllable : hanziTables.syllables)
        bytes += syllable.size() + 1;
    bytes += sizeof(suggestions::namesOfTheirLastCharactersKind());
    bytes += otherWords().size_bytes();
    for (const OtherWord& other : otherWords())
        bytes += (other.word.size() + other.meaning.size() + 2) * sizeof(char16_t);
    bytes += englishWords().size_bytes();
    for (const EnglishWord& english : englishWords())
        bytes += english.stems.size() + english.english.size() + 2 +
                 (english.meaning.size() + 1) * sizeof(char16_t);
    // The kinds of the names, the names of each kind, and how many words each kind holds.
    bytes += sizeof(suggestions::kindsOfNames()) + thingKinds().size_bytes() +
             ItemCatalogue::size * sizeof(std::uint16_t) +
             (thingKinds().size() + 1) * sizeof(std::uint32_t) +
             thingKinds().size() * sizeof(std::uint16_t);
    const KindWords kinds = kindWords();
    bytes +=
        kinds.text.size() * sizeof(char16_t) + kinds.starts.size_bytes() + kinds.kinds.size_bytes();
    // The common words are two code units each with no separators, so this counts exactly their
    // characters.
    bytes += commonWordsOfTwo().size() * sizeof(char16_t);
    bytes += englishWordsOfTheirOwn().size_bytes();
    for (const std::string_view word : englishWordsOfTheirOwn())
        bytes += word.size() + 1;
    return bytes;
}

} // namespace vekkiro
