#include "english_reader.h"

#include "description_reader.h"
#include "name_kinds.h"
#include "units.h"
#include "word_kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vekkiro::suggestions {

namespace {

using EnglishReadings = ReadingList<EnglishReader::budget>;

// How many words a slip away from a typed one are tried in turn.
constexpr std::size_t mostSlipCandidates = 3;

// How a text's words were had: as typed, put right, or without the words of a question.
enum class Words : std::uint8_t { Typed, PutRight, Asked };

// The words that start an English question or request about a thing ("where", "how", "can i"),
// and those of asking which bin or how to throw away ("recyclable", "throw", "bin"): in a text
// that starts with the first, all of them are the question's, not the thing's.
constexpr std::array<std::string_view, 17> englishQuestionStarts = {
    "where",  "what", "which", "how",    "why",     "is",    "are",     "can", "could",
    "should", "do",   "does",  "please", "dispose", "throw", "recycle", "when"};
constexpr std::array<std::string_view, 52> englishAskingWords = {
    "where", "what",  "which",      "how",      "why",   "when",    "is",      "are",
    "can",   "could", "should",     "shall",    "would", "will",    "do",      "does",
    "did",   "i",     "we",         "you",      "it",    "they",    "please",  "put",
    "throw", "away",  "dispose",    "recycle",  "get",   "rid",     "handle",  "discard",
    "toss",  "dump",  "bin",        "bins",     "trash", "rubbish", "garbage", "waste",
    "kind",  "type",  "sort",       "category", "go",    "goes",    "belong",  "belongs",
    "to",    "into",  "recyclable", "recycled"};

// The words that ask wherever they stand ("old potatoes which bin"), unlike "can" or "is",
// which do only first ("tin can").
constexpr std::array<std::string_view, 4> englishQuestionWords = {"where", "what", "which", "how"};

// The words of a question without those that ask; none for a text that asks nothing.
TypedWords withoutAsking(const TypedWords& words) noexcept {
    bool asks = words.size() >= 2 && isOneOf(words[0], englishQuestionStarts);
    for (std::size_t at = 1; at < words.size() && !asks; ++at)
        asks = isOneOf(words[at], englishQuestionWords);
    if (!asks)
        return {};
    return words.without([](std::string_view word) { return isOneOf(word, englishAskingWords); });
}

// Every way of putting the phrases' words together, in the phrases' order, each one a reading.
void addEveryChoice(std::span<const std::span<const EnglishWord>> phrases, Interpretation as,
                    EnglishReadings& readings) noexcept {
    std::array<std::size_t, mostEnglishPhrases> choice{};
    while (!readings.full()) {
        bool usable = true;
        std::array<char16_t, longestSuggestionText> units{};
        std::size_t length = 0;
        std::array<std::string_view, 3> english{};
        // English for a kind above a word says what sort of thing it is, not what it is called:
        // a guess, after every English for the word itself, even put right (marin alga: marine
        // alga, 海藻, before alga, a kind).
        bool ofAKind = false;
        for (std::size_t p = 0; p < phrases.size() && usable; ++p) {
            const EnglishWord& word = phrases[p][choice[p]];
            ofAKind = ofAKind || word.ofItsKind;
            // A character that only ends names goes last, after something.
            usable = (!word.head || (p > 0 && p + 1 == phrases.size())) &&
                     length + word.meaning.size() <= units.size();
            if (!usable)
                break;
            std::copy(word.meaning.begin(), word.meaning.end(), units.begin() + length);
            length += word.meaning.size();
            english[p] = word.english;
        }
        if (usable)
            readings.add({units.data(), length}, ofAKind ? Interpretation::EnglishOfAKind : as,
                         english);
        // The next choice, the last phrase's word changing fastest.
        std::size_t p = phrases.size();
        while (p > 0 && ++choice[p - 1] == phrases[p - 1].size())
            choice[--p] = 0;
        if (p == 0)
            break;
    }
}

// Whether a character alone names a kind of thing, as 刀 (a knife) does, and 力 (force, ability)
// or 子 (a son, a seed, a suffix) does not.
bool namesAThing(char16_t unit) noexcept {
    return !isNounSuffix(unit) && kindOfWords({&unit, 1}).kind != noKind;
}

// A thing said alone whose word is a character that only ends names, which alone would mean too
// much (shell, 壳: a peanut's, a phone's), is read for the names it ends where they are all of
// one bin ("where do old knives go": 刀, 废旧菜刀), and only where the English is what a word
// of the catalogue's that ends with it names (菜刀, "kitchen knife"), not another sense of the
// character's (力, ability). An English word that leads to characters of two bins leads to
// none (ball: 饭团 of rice, and 球 of every bin). Only of English as it was typed: a word put
// right, or one of pinyin (pian: pan), is too unsure a start for such a guess.
void addHeadsAlone(std::span<const EnglishWord> words, EnglishReadings& readings) noexcept {
    std::array<const EnglishWord*, EnglishReader::budget> heads{};
    std::size_t count = 0;
    std::optional<Category> bin;
    for (const EnglishWord& word : words) {
        if (!word.head || word.meaning.size() != 1 || !namesAThing(word.meaning[0]) ||
            !endsEnglishOfAWord(word.meaning[0], word.stems))
            continue;
        const std::optional<Category> its = binOfNamesEndingWith(word.meaning[0]);
        if (!its || (bin && *bin != *its))
            return;
        bin = its;
        if (count < heads.size())
            heads[count++] = &word;
    }
    for (std::size_t at = 0; at < count; ++at)
        readings.add(heads[at]->meaning, Interpretation::EnglishHead, {heads[at]->english});
}

// A thing said alone is read, after all else, for the catalogue's words whose English ends with
// it as their head and that are of its kind ("where do fallen leaves go": leaves, 叶子, a leaf,
// then 落叶, dead leaves, and 树叶, tree leaves; no 骨头 for "character", a bone's other sense),
// where their names and those of what it is read as are all of one bin: a bag of paper or of
// plastic, a shell of a peanut or of the sea, leads to none.
void addWordsOfTheHead(std::span<const EnglishWord> words, EnglishReadings& readings) noexcept {
    const std::span<const EnglishWord* const> phrases = englishEndingWith(words.front().stems);
    if (phrases.empty())
        return;
    // The kinds of what the word itself is read as, each asked of the table once.
    std::array<std::uint16_t, EnglishReader::budget> kinds{};
    std::size_t kindCount = 0;
    for (const EnglishWord& word : words)
        if (const std::uint16_t kind = kindOfWords(word.meaning).kind;
            kind != noKind && kindCount < kinds.size())
            kinds[kindCount++] = kind;
    const auto ofItsKind = [&](const EnglishWord* phrase) {
        const std::uint16_t kind = kindOfWords(phrase->meaning).kind;
        return kind != noKind &&
               std::any_of(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(kindCount),
                           [&](std::uint16_t its) { return nearKinds(its, kind); });
    };
    std::optional<Category> bin;
    const auto agrees = [&](std::u16string_view word) {
        const std::optional<Category> its = binOfNamesEndingWith(word);
        if (!its)
            return true;
        if (bin && *bin != *its)
            return false;
        bin = its;
        return true;
    };
    for (const EnglishWord& word : words)
        if (!word.head && !agrees(word.meaning))
            return;
    std::array<const EnglishWord*, EnglishReader::budget> kept{};
    std::size_t count = 0;
    for (const EnglishWord* phrase : phrases) {
        if (!ofItsKind(phrase))
            continue;
        if (!agrees(phrase->meaning))
            return;
        if (count < kept.size())
            kept[count++] = phrase;
    }
    for (std::size_t at = 0; at < count; ++at)
        readings.add(kept[at]->meaning, Interpretation::EnglishHeadOfWord, {kept[at]->english});
}

// Adds the readings of the words; whether every word was read (none passed over).
bool readWords(const EnglishText& english, bool readsAsPinyin, Words words,
               EnglishReadings& readings) noexcept {
    if (english.size() == 0)
        return true;
    std::array<std::span<const EnglishWord>, mostEnglishPhrases> phrases{};
    std::size_t count = 0;
    // One word the dictionary has no item for is passed over (wine bottle: bottle, 瓶), and
    // what is left counts for less; but the last word, the thing itself, must be known.
    bool passedOver = false;
    for (std::size_t at = 0; at < english.size();) {
        std::size_t length = std::min(mostEnglishPhrases, english.size() - at);
        for (; length > 0; --length)
            if (const auto entries = englishEntries(english, at, at + length); !entries.empty()) {
                if (count == phrases.size())
                    return true;
                phrases[count++] = entries;
                break;
            }
        if (length == 0) {
            if (at + 1 == english.size() || passedOver)
                return false;
            passedOver = true;
            length = 1;
        }
        at += length;
    }
    if (count == 0)
        return false;
    const Interpretation as = words == Words::Asked      ? Interpretation::EnglishAsked
                              : words == Words::PutRight ? Interpretation::EnglishMistyped
                              : passedOver               ? Interpretation::EnglishInPart
                              : readsAsPinyin            ? Interpretation::EnglishAfterPinyin
                                                         : Interpretation::English;
    const std::size_t before = readings.size();
    addEveryChoice({phrases.data(), count}, as, readings);
    if (count == 1 && words != Words::PutRight && !readsAsPinyin) {
        if (readings.size() == before)
            addHeadsAlone(phrases[0], readings);
        addWordsOfTheHead(phrases[0], readings);
    }
    // Phrases that do not go together (face, 面, which only ends names, then mask, 口罩), or
    // those a question asks about, which may name a thing the catalogue has only as a whole
    // ("where do baby teeth go": teeth, 牙齿): the last alone, the thing itself.
    if ((readings.size() == before || words == Words::Asked) && count > 1)
        addEveryChoice({&phrases[count - 1], 1},
                       words == Words::Typed ? Interpretation::EnglishInPart : as, readings);
    return !passedOver;
}

} // namespace

void EnglishReader::read(TextSoFar& text, ReadingList<budget>& readings) noexcept {
    // English is letters only, whatever spaces or punctuation there are between them.
    const TypedText& typed = text.typed;
    if (!typed.spellable())
        return;
    // Where a word was not read, it may be mistyped: the text with its words put right is read
    // too, after (banan peel: peel, then banana peel).
    if (readWords(EnglishText(typed.words()), typed.readsAsPinyin(), Words::Typed, readings))
        return;
    // Each of several words a slip away, in turn (shel: shelf, then shell).
    const auto putRight = [&](const TypedWords& words, Words as) {
        for (std::size_t nth = 0; nth < mostSlipCandidates; ++nth) {
            const EnglishText rightWords(words, true, nth);
            if (rightWords.putRight() == 0)
                return;
            readWords(rightWords, typed.readsAsPinyin(), as, readings);
        }
    };
    putRight(typed.words(), Words::PutRight);
    // A question, read for its thing after all that the words as they are gave, then that put
    // right ("how do i throw away batery").
    const TypedWords asked = withoutAsking(typed.words());
    if (asked.size() == 0 || asked.size() == typed.words().size())
        return;
    if (!readWords(EnglishText(asked), typed.readsAsPinyin(), Words::Asked, readings))
        putRight(asked, Words::Asked);
}

} // namespace vekkiro::suggestions
