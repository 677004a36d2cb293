#pragma once

// The kind of thing a text names, by its words ("过期的感冒药": 感冒药, a medicine), read once a
// keystroke for the filters that keep names of another kind out of the list.

#include "reader.h"

#include <cstddef>

namespace vekkiro::suggestions {

// Notes the kind of what the text names (TextSoFar::thing, which the readers before it found);
// adds no reading.
struct ThingKindReader {
    static constexpr std::size_t budget = 0;
    static void read(TextSoFar& text, ReadingList<budget>& readings) noexcept;
};

} // namespace vekkiro::suggestions
