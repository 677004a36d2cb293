#pragma once

// What a text or a name names by its words, as the dictionary's table of kinds has them: its head
// word, the longest end of it that the table has (纽扣电池: 电池; 过期药品: 药品), the kind of
// thing that word names and what sort of thing that is in the large. A head the table does not
// know the sort of (壳: a nut's shell, a phone's case) is of the sort of the word before it
// (花生壳, food; 手机壳, a made thing).

#include <vekkiro/dictionary.h>
#include <vekkiro/item_catalogue.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vekkiro::suggestions {

// Which world a thing is of, as far as a bin goes: what lives or grew (food, plants, animals),
// what was made, or either (a part of a body; a substance: oil, paper, paint; a stone; unknown).
enum class World : std::uint8_t { Either, Living, Made };

struct KindOfWords {
    /// The kind the head word names; noKind where the table has no word at the end.
    std::uint16_t kind = noKind;
    /// Where the head word starts.
    std::uint8_t headAt = 0;
    World world = World::Either;

    /// Whether the text is one word the table has, perhaps said to be old (旧裤子), of two
    /// characters or more: a word of its own, not a slip for a name (键盘, keyboard, is no slip
    /// for 光盘).
    bool oneWord = false;

    [[nodiscard]] bool isOneWord() const noexcept { return oneWord; }
};

// The kind of a text in simplified characters; nothing for a text of letters. Where the table does
// not have its head and `byTheWordBefore`, of the world of the word before: so the catalogue's
// names are read, whose words are the catalogue's own (花生壳, of a peanut). What people type is
// read by its head alone, which may be a word the table lacks, of any world (公仔面, instant
// noodles, is no 公仔, a doll; 快餐盆 no fast food).
[[nodiscard]] KindOfWords kindOfWords(std::u16string_view text,
                                      bool byTheWordBefore = false) noexcept;

// Whether a text ends with a word of two characters or more: a common word, or a thing's.
[[nodiscard]] bool endsWithAWord(std::u16string_view text) noexcept;

// Each name's kind of words (index 0: position 1), made once.
[[nodiscard]] const std::array<KindOfWords, ItemCatalogue::size>& kindsOfNames() noexcept;

// Whether a character names a stuff things are made of, which the catalogue files things of
// apart (塑料瓶 and 瓷酒瓶).
constexpr bool isMaterial(char16_t unit) noexcept {
    return std::u16string_view(u"塑胶玻瓷陶铁钢铝铜锡木竹布棉纸").find(unit) !=
           std::u16string_view::npos;
}

// The position of the catalogue name a text is, 0 for none.
[[nodiscard]] std::uint16_t positionOfName(std::u16string_view text) noexcept;

// Whether one thing lives or grew and the other was made: 酸奶勺 (a spoon) is no 酸奶
// (yoghurt), 老鼠 (a rat) no 老鼠药 (rat poison), whatever characters they share.
constexpr bool worldsApart(World a, World b) noexcept {
    return (a == World::Living && b == World::Made) || (a == World::Made && b == World::Living);
}

// The names whose head word is of a kind (index: the kind), made once.
[[nodiscard]] std::span<const std::uint16_t> namesOfKind(std::uint16_t kind) noexcept;

// The kinds a thing of `kind` is, itself first, then those above it up to `levels`, the nearer
// first, each with how far above it is; at most `most`.
struct KindAbove {
    std::uint16_t kind;
    std::uint8_t level;
};
[[nodiscard]] std::size_t kindsAbove(std::uint16_t kind, std::size_t levels,
                                     std::span<KindAbove> most) noexcept;

// Whether a kind says what a thing is, rather than what sort of thing: few of the words the
// table has are of it or kinds below it (medicine, a home appliance; not a device, a container).
[[nodiscard]] bool isNarrowKind(std::uint16_t kind) noexcept;
// Whether so few words are of the kind or below it that they name one thing in other words (a
// condom, soap, a mop; not a box, a bottle or a cup, which come in every stuff).
[[nodiscard]] bool isKindOfOneThing(std::uint16_t kind) noexcept;

// Whether a name's kind is near enough to the thing's for the one to be taken for the other: the
// same kind, the name's kind a broader kind of the thing's (药品, medicine, for 感冒药) or a
// narrower one, or both kinds of one kind just above them (凉席 and 竹席, both mats). A keyboard
// and a compact disc, both devices at a remove, are not. Unknown kinds are near.
[[nodiscard]] bool nearKinds(std::uint16_t thing, std::uint16_t name) noexcept;

} // namespace vekkiro::suggestions
