#pragma once

// English for what lives or grew by the kind it is of: "fungi" for 菌菇 and 香菇, which the
// dictionary glosses only as mushrooms.

#include "english_glosses.h"
#include "word_kinds.h"
#include "wordnet.h"

#include <vekkiro/classification.h>

#include <span>
#include <string_view>
#include <vector>

namespace vekkiro::tools {

/// English for the names by a kind above their own, where the English has none yet: the words of
/// a kind of food, plant or animal a few levels above the kinds of names (fungus, above
/// mushroom, agaric and basidiomycete), where that kind is the word's commonest sense in WordNet
/// and the names of it are few and all kitchen waste, so that each is an answer for what was
/// typed (fungi: 菌菇, 香菇, 银耳); and their irregular plurals. A name's kind is that of its
/// longest end that `kinds` has (干蘑菇: 蘑菇). A word the dictionary or WordNet gives already
/// keeps what it leads to.
[[nodiscard]] std::vector<EnglishGloss>
findEnglishForKinds(const WordNet& wordnet, const WordKinds& kinds,
                    std::span<const std::u16string_view> names, std::span<const Category> bins,
                    std::span<const EnglishGloss> english);

} // namespace vekkiro::tools
