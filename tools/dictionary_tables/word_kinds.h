#pragma once

// What the dictionary's words name, as WordNet files things into kinds: the sense each word's
// glosses give it, the kinds above that sense, and what it is in the large (food, a plant, a made
// thing…). The list reads the kind of a typed thing and of each name by it, so that a name of
// another kind is known for one though it ends with the same character (山药, a yam, is no 药,
// medicine), and a name of the thing's kind though it is worded otherwise (感冒药, medicine for
// colds, and 药品, medicines).

#include "sources.h"
#include "wordnet.h"

#include <vekkiro/classification.h>

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

namespace vekkiro::tools {

/// What a kind of thing is in the large, by the WordNet file it is filed in. The table's
/// ThingDomain.
enum class Domain { Other, Food, Plant, Animal, Body, Made, Substance, NaturalObject };

/// A word's glosses in the dictionary's order, entry by entry, sense by sense, each part of a
/// sense apart: without senses that only point elsewhere, and without verbs ("to pester").
[[nodiscard]] QStringList glossesOf(std::span<const DictionaryEntry* const> entries);

/// The thing the glosses name, as the offset of a WordNet synset of a thing (an animal, a plant,
/// food, a part of a body, a made thing, a substance or a natural object); empty if they name
/// none. Each gloss, as English a person types, is looked up whole, then shortened (its head
/// noun: "engine oil", oil; what comes before "for" or "of": "medicine for colds", medicine).
/// Of the senses so found, the one most glosses agree on (a sense or the kind just above or
/// below it) wins; then the one whose words and gloss share most with the dictionary's glosses
/// ("(computing) mouse" is WordNet's computer mouse, not the rodent); then the earlier gloss,
/// the lesser shortening and WordNet's commoner sense.
[[nodiscard]] QString senseOfGlosses(const QStringList& glosses, const WordNet& wordnet);

/// A kind of thing: a WordNet synset, what it is in the large, and the kinds it is a kind of
/// (at most two, as places in WordKinds::kinds; -1 for none).
struct KindNode {
    QString offset;
    QString label; // its first word, for a person reading the table
    Domain domain = Domain::Other;
    int broader = -1;
    int alsoBroader = -1;
};

/// A word and its kind, as a place in WordKinds::kinds.
struct KindOfWord {
    QString word;
    int kind = -1;
};

/// The kinds, in the order of their offsets, each with every kind above it; the words, sorted
/// by code unit.
struct WordKinds {
    std::vector<KindNode> kinds;
    std::vector<KindOfWord> words;
};

/// The kinds of the words the list reads things by: the catalogue's names, their first and last
/// words as the segmenter splits them and the characters they end with, where the dictionary has
/// them (纽扣 and 电池 of 纽扣电池, 池); the word list's
/// words that people say often enough (at least `commonEnough` times in its corpus) and that may
/// name a thing (not an adjective, a verb, a measure word…); and the dictionary's words that a
/// region or a dialect says (卫生筷, Taiwan's disposable chopsticks), which the word list seldom
/// has.
///
/// The catalogue files its names by bin (`bins`, one for each name), which says what sort of thing
/// a name is where its glosses leave it open: 蛋糕, kitchen waste, is a cake to eat, not a cake of
/// soap. Of any other word's senses, one said in a region that a catalogue word names is what
/// people there mean by it: 塑胶 is synthetic resin, and in Taiwan the plastic of 塑料瓶.
[[nodiscard]] WordKinds findWordKinds(std::span<const DictionaryEntry> dictionary,
                                      const WordList& words, const WordNet& wordnet,
                                      std::span<const std::u16string_view> names,
                                      std::span<const Category> bins, qint64 commonEnough = 3);

} // namespace vekkiro::tools
