#pragma once

// What every matcher answers, and the ranking of its answers: the kinds of match, and one table
// that puts them in order. The public header describes the order by pointing here. The kinds'
// values say nothing; only the table ranks them, so a kind goes where it belongs in the table
// and nothing else moves.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vekkiro::suggestions {

// How a name matches a text.
enum class Match : std::uint8_t {
    Equal,
    StartsWith,
    Contains,
    NameInText,
    InOrder,
    // The noun of a description ("摔碎的碗" → 碗), or its last words.
    DescribedEqual,
    DescribedStartsWith,
    DescribedContains,
    DescribedInOrder,
    SoundsEqual,
    SoundsStartsWith,
    SoundsContains,
    // One character of three or more wrong, one that looks like the name's (it shares its
    // radical): a slip of the hand or the eye (快餐盆 for 快餐盒).
    SlipEqual,
    SlipContains,
    OtherWordEqual,
    OtherWordStartsWith,
    OtherWordContains,
    OtherWordInText,
    // English for the name, or for its parts ("peanut shell", 花生壳), where the text cannot be
    // pinyin.
    EnglishEqual,
    EnglishStartsWith,
    EnglishContains,
    PinyinEqual,
    InitialsEqual,
    PinyinStartsWith,
    PinyinUnfinished,
    PinyinContains,
    // Pinyin as an input method that forgives z/zh, n/l, an/ang and the like reads it.
    ForgivingEqual,
    ForgivingStartsWith,
    InitialsStartsWith,
    // English where the text reads as pinyin too: the pinyin comes first.
    EnglishAfterPinyinEqual,
    EnglishAfterPinyinStartsWith,
    EnglishAfterPinyinContains,
    // English and Chinese in one text, the English put into Chinese ("milk盒": 牛奶盒).
    MixedEqual,
    MixedStartsWith,
    MixedContains,
    MixedInOrder,
    // Pinyin with one slip of the fingers ("suliaopnig" for 塑料瓶): the whole name, its start,
    // its initials.
    PinyinTypoEqual,
    PinyinTypoStartsWith,
    InitialsTypo,
    // English with its words put right ("batery": battery).
    EnglishTypoEqual,
    EnglishTypoStartsWith,
    EnglishTypoContains,
    // What the text means to name, by its characters: what a question or request asks about
    // ("外卖塑料怎么扔": 外卖塑料), its noun, or a thing without the 子 that names seldom keep
    // (咖啡杯子: 咖啡杯).
    MeantEqual,
    MeantStartsWith,
    MeantContains,
    MeantInOrder,
    // Two readings at once. Another word in what a question asks
    // about ("塑膠杯是什麼垃圾": 塑胶杯, 塑料杯).
    MeantOtherWordEqual,
    MeantOtherWordStartsWith,
    MeantOtherWordContains,
    MeantOtherWordInText,
    // English in a question ("where should i put old newspapers": newspapers), for a whole name,
    // or the head of one ("how to dispose of expired medicine": medicine, 过期药品).
    EnglishAskedEqual,
    EnglishAskedHead,
    // A word of the catalogue whose English ends with the English typed alone, as its head
    // ("leaves": 树叶, tree leaves), for names that are the word or end with it.
    EnglishHeadOfWords,
    // A character that only ends names, for English alone that stands for it ("knife": 刀), of
    // the names it ends, where they are all of one bin (废旧菜刀).
    EnglishHeadOfNames,
    // English for a kind a name is of, a few levels above its own ("fungi": 蘑菇), or a part of
    // a name of it: the name, or further in.
    EnglishKindEqual,
    EnglishKindContains,
    // Pinyin of a description or a question, its grammar words apart ("guoqi de yaopin").
    DescribedPinyinEqual,
    DescribedPinyinStartsWith,
    DescribedPinyinContains,
    // Nothing else matches, but the name ends with the head of the thing the text names: it is
    // of the same kind (红酒瓶子, 玻璃瓶).
    SharedHead,
    // The name's head word is the kind of the thing the text names, or the kind just above it,
    // by the dictionary's words (感冒药, 过期药品: medicine).
    SameKind,
};

inline constexpr std::size_t matchKinds = static_cast<std::size_t>(Match::SameKind) + 1;

// What orders names of one kind of match: shorter names first; the longest first (of names the
// text holds, the longest is the most of what was typed); the order of the English readings that
// led to them (the row shows that English); or how near the name is to the thing, by what of the
// thing it lacks.
enum class WithinKind : std::uint8_t { Shorter, Longer, ByEnglish, Nearer };

// How much a kind of match says that the person means the name: the text, or a reading of it,
// is the whole name; the two share characters, sounds or words, so that the name may be what was
// meant or only a thing beside it (酸奶勺 for 酸奶); or the name is a guess at what was meant (a
// slip, a name that sounds alike, a name of the thing's kind).
enum class Evidence : std::uint8_t { Whole, Shared, Guess };

struct KindOfMatch {
    Match match;
    WithinKind within;
    Evidence evidence;
};

// The ranking, best first. Two readings at once come last, below each reading they combine and
// below the names of the thing's kind by its characters, so that what one reading finds never
// moves down for them; the names of its kind by the words, worded otherwise, after all.
// A match through another word never outranks one by the name's own
// characters, but for a text that is another word for the whole name (冰激凌 for 冰淇淋): that
// name is what was typed, and comes before names that merely start with or hold the text (泡面:
// 方便面 before 泡面桶, a row of another bin).
inline constexpr std::array matchOrder = {
    KindOfMatch{Match::Equal, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::OtherWordEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::StartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::Contains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::NameInText, WithinKind::Longer, Evidence::Shared},
    KindOfMatch{Match::InOrder, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::DescribedEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::DescribedStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::DescribedContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::DescribedInOrder, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::SoundsEqual, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::SoundsStartsWith, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::SoundsContains, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::SlipEqual, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::SlipContains, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::OtherWordStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::OtherWordContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::OtherWordInText, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::EnglishEqual, WithinKind::ByEnglish, Evidence::Whole},
    KindOfMatch{Match::EnglishStartsWith, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishContains, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::PinyinEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::InitialsEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::PinyinStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::PinyinUnfinished, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::PinyinContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::ForgivingEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::ForgivingStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::InitialsStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::EnglishAfterPinyinEqual, WithinKind::ByEnglish, Evidence::Whole},
    KindOfMatch{Match::EnglishAfterPinyinStartsWith, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishAfterPinyinContains, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::MixedEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::MixedStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MixedContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MixedInOrder, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::PinyinTypoEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::PinyinTypoStartsWith, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::InitialsTypo, WithinKind::Shorter, Evidence::Guess},
    KindOfMatch{Match::EnglishTypoEqual, WithinKind::ByEnglish, Evidence::Whole},
    KindOfMatch{Match::EnglishTypoStartsWith, WithinKind::ByEnglish, Evidence::Guess},
    KindOfMatch{Match::EnglishTypoContains, WithinKind::ByEnglish, Evidence::Guess},
    KindOfMatch{Match::MeantEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::MeantStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MeantContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MeantInOrder, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::SharedHead, WithinKind::Nearer, Evidence::Guess},
    KindOfMatch{Match::MeantOtherWordEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::MeantOtherWordStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MeantOtherWordContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::MeantOtherWordInText, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::EnglishAskedEqual, WithinKind::ByEnglish, Evidence::Whole},
    KindOfMatch{Match::EnglishAskedHead, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishHeadOfWords, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishHeadOfNames, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishKindEqual, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::EnglishKindContains, WithinKind::ByEnglish, Evidence::Shared},
    KindOfMatch{Match::DescribedPinyinEqual, WithinKind::Shorter, Evidence::Whole},
    KindOfMatch{Match::DescribedPinyinStartsWith, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::DescribedPinyinContains, WithinKind::Shorter, Evidence::Shared},
    KindOfMatch{Match::SameKind, WithinKind::Nearer, Evidence::Guess},
};

// Each kind's place in matchOrder, by its value; matchKinds where the table lacks it.
inline constexpr std::array<std::uint8_t, matchKinds> placeInMatchOrder = [] {
    std::array<std::uint8_t, matchKinds> places{};
    places.fill(static_cast<std::uint8_t>(matchKinds));
    for (std::size_t place = 0; place < matchOrder.size(); ++place)
        places[static_cast<std::size_t>(matchOrder[place].match)] =
            static_cast<std::uint8_t>(place);
    return places;
}();

static_assert(
    matchOrder.size() == matchKinds &&
        [] {
            for (const std::uint8_t place : placeInMatchOrder)
                if (place == matchKinds)
                    return false;
            return true;
        }(),
    "the order ranks every kind of match once");

// A kind's rank, 0 for the best.
constexpr std::size_t rankOf(Match match) noexcept {
    return placeInMatchOrder[static_cast<std::size_t>(match)];
}

constexpr bool isBetter(Match a, Match b) noexcept {
    return rankOf(a) < rankOf(b);
}

constexpr WithinKind withinKind(Match match) noexcept {
    return matchOrder[rankOf(match)].within;
}

constexpr Evidence evidenceOf(Match match) noexcept {
    return matchOrder[rankOf(match)].evidence;
}

// Whether a row of this kind shows the English that led to it.
constexpr bool showsEnglish(Match match) noexcept {
    return withinKind(match) == WithinKind::ByEnglish;
}

// A match, and what orders it among matches of its kind. Every matcher answers one for every name
// at every keystroke: it is kept to three bytes, which a return carries in a register (at six,
// built in memory a byte at a time and read back whole, it stalled each answer).
struct Found {
    Match match;
    /// Comes after the others of its kind: of a match by pinyin, it needs a character's rarer
    /// reading (腊 read xī rather than là); of a name that the text holds, the text does not end
    /// with it, so it is not what the text is about (纽扣电池 is a battery); of a name of the
    /// thing's kind, it ends with the shorter of the thing's heads.
    bool later = false;
    /// Where the kind is ordered so (withinKind): of a match through English, which reading gave
    /// it, by its number among the English readings (the row shows its English); of a name of the
    /// thing's kind, how far it is from the thing.
    std::uint8_t order = 0;
};
static_assert(sizeof(Found) == 3);

constexpr bool isBetter(const Found& a, const Found& b) noexcept {
    return isBetter(a.match, b.match);
}

// A kind of match at a place: the whole name, its start, or further in.
constexpr Match atPlace(std::size_t at, std::size_t length, std::size_t nameLength, Match equal,
                        Match startsWith, Match contains) noexcept {
    if (at > 0)
        return contains;
    return length == nameLength ? equal : startsWith;
}

} // namespace vekkiro::suggestions
