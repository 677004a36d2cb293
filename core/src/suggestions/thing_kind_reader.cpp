#include "thing_kind_reader.h"

namespace vekkiro::suggestions {

void ThingKindReader::read(TextSoFar& text, ReadingList<budget>& /*readings*/) noexcept {
    text.thingKind = kindOfWords(text.thing);
}

} // namespace vekkiro::suggestions
