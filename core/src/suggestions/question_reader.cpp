/*
 * Turns what a question asks about, found earlier by the description reader, into readings of what
 * the text means. It adds the asked text, its noun, the thing without a model code, and that
 * without a noun suffix, all as Meant. It also notes askedNoun and thing in TextSoFar for later
 * readers.
 */
#include "question_reader.h"

#include "description_reader.h"

namespace vekkiro::suggestions {

void QuestionReader::read(TextSoFar& text, ReadingList<budget>& readings) noexcept {
    // The description reader, before, found what the text asks about.
    const std::u16string_view asked = text.asked;
    const std::u16string_view askedNoun = nounOf(asked);
    if (!asked.empty())
        readings.add(asked, Interpretation::Meant);
    if (!askedNoun.empty() && askedNoun != text.noun)
        readings.add(askedNoun, Interpretation::Meant);
    text.askedNoun = askedNoun;
    // The most specific non-empty choice wins: the asked noun, then the asked text, the text's
    // noun, and finally the whole typed text.
    text.thing = !askedNoun.empty()   ? askedNoun
                 : !asked.empty()     ? asked
                 : !text.noun.empty() ? text.noun
                                      : text.typed.view();
    const std::u16string_view named = withoutCode(text.thing);
    // A stripped name is kept only if at least two units are left.
    if (named != text.thing && named.size() >= 2)
        readings.add(named, Interpretation::Meant);
    if (const auto meant = withoutNounSuffix(named); meant != named)
        readings.add(meant, Interpretation::Meant);
}

} // namespace vekkiro::suggestions
