#pragma once

// Which names are of the kind their last character names, by the dictionary's English rather
// than by the character: 中草药 (Chinese herbal medicine) is a 药 (medicine, drug), 山药 (yam) is
// none, though both end with it; 水果 (fruit) is a 果 (fruit), 手机 (cell phone) no 机 (machine).

#include <vekkiro/item_catalogue.h>

#include <array>
#include <optional>
#include <string_view>

namespace vekkiro::suggestions {

// For each name (index 0: position 1), whether it is of its last character's kind: where the
// dictionary has English for the whole name and for the character, they share a word; where it
// lacks either, the characters are all there is to go by, and they say it is (塑料瓶 is a 瓶).
// Made once.
[[nodiscard]] const std::array<bool, ItemCatalogue::size>&
namesOfTheirLastCharactersKind() noexcept;

// The bin of the names that end with a character and are of its kind, where there are any and
// all are of one bin: then the character alone tells the bin (刀, a knife: 废旧菜刀, other waste),
// though it names no one thing. A 壳 of a peanut and of a phone, or a 瓶 of glass and of
// porcelain, tell none.
[[nodiscard]] std::optional<Category> binOfNamesEndingWith(char16_t last) noexcept;

// The bin of the names that are a word or end with it, where there are any and all are of one bin
// (树叶: 树叶 and 干树叶, kitchen waste).
[[nodiscard]] std::optional<Category> binOfNamesEndingWith(std::u16string_view word) noexcept;

// Whether a word of the catalogue's that ends with a character has English that ends with an
// English word as its head (菜刀, "kitchen knife": 刀 and knife): the English names a thing the
// character ends, not only one of its other senses (力: ability).
[[nodiscard]] bool endsEnglishOfAWord(char16_t last, std::string_view stem) noexcept;

} // namespace vekkiro::suggestions
