#pragma once

// Names of the thing's kind by the words, worded as they may be: 紫甘蓝 (red cabbage) is a
// vegetable, as 蔬菜 is, and 米线 (rice noodles) noodles, as 面条 are, whatever characters they
// share.

#include "candidates.h"
#include "reader.h"

namespace vekkiro::suggestions {

// Where the thing lives or grew and names a kind the table knows, adds the names of that kind or
// of a kind just above it that still says what a thing is (noodles, a vegetable; not food), the
// nearer kinds first; only where nine in ten of those names are of one bin, since each row shows
// one. A name found already keeps its match. What was made is left to its characters: its bin
// follows its stuff, which its kind does not tell.
struct SameKindFilter {
    static void apply(Candidates& candidates, const TextSoFar& text) noexcept;
};

} // namespace vekkiro::suggestions
