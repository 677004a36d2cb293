#include "thing_kind_reader.h"

#include "description_reader.h"

namespace vekkiro::suggestions {

void ThingKindReader::read(TextSoFar& text, ReadingList<budget>& /*readings*/) noexcept {
    // A 子 or 儿 after a thing says nothing of its kind (土豆皮子 is 土豆皮).
    text.thingKind = kindOfWords(withoutNounSuffix(text.thing));
}

} // namespace vekkiro::suggestions
