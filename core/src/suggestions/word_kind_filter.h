#pragma once

// A row shows its bin and is read as the answer, so a name that the words say is another thing
// than the text names is no row:
//  - one of the other world: what was made for what lives or grew, or the other way round
//    (酸奶勺, a spoon, for 酸奶; 老鼠, a rat, for 老鼠药);
//  - a thing beside the thing, that holds it and goes on as another kind (空调滤芯 for 空调,
//    香肠壳 for 香肠), where the thing is no name itself;
//  - a made thing of a stuff the thing typed does not say (瓷酒瓶 for 酒瓶);
//  - what the thing held or was for, before its head (牙膏 for 牙膏盒, 老鼠 for 老鼠药, rat
//    poison), or a character that ends a word of its own (线, thread, for 电线, wire), where
//    their kinds are not near;
//  - a guess at what was meant (a slip, a sound alike, a name ending as the thing does) of a kind
//    far from the thing's, where the thing is a word of its own (光盘, a compact disc, for 键盘, a
//    keyboard).
// Kitchen waste stays for what lives or grew, whatever its part or kind: a melon's peel is a
// melon's bin. Names that are the text or a reading of it stay whatever they are.

#include "candidates.h"
#include "reader.h"

namespace vekkiro::suggestions {

struct WordKindFilter {
    static void apply(Candidates& candidates, const TextSoFar& text) noexcept;
};

} // namespace vekkiro::suggestions
