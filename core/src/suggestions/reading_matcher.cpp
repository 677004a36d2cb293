/*
 * Finds catalogue names for one reading and keeps, per name, the best match any reading gave it.
 * match picks which names to try through the NameIndex lists, and consider scores each one by
 * characters or, for a noun that may be mistyped, by a slip. The result goes into m_best at the
 * name's position minus one. A character match carries the reading's number as its order.
 */
#include "reading_matcher.h"

#include "character_matcher.h"
#include "name_kinds.h"
#include "shape_matcher.h"

namespace vekkiro::suggestions {

namespace {

// Returns the unit of the text that the fewest names hold, so the scan below walks the shortest
// list; on a tie the earlier unit wins. The text must not be empty, which match checks first.
char16_t rarestUnit(const Characters& text) noexcept {
    const NameIndex& index = NameIndex::get();
    char16_t rarest = text.compared(0);
    std::size_t fewest = index.holding(rarest).size();
    for (std::size_t at = 1; at < text.size(); ++at) {
        const std::size_t count = index.holding(text.compared(at)).size();
        if (count < fewest) {
            fewest = count;
            rarest = text.compared(at);
        }
    }
    return rarest;
}

} // namespace

void ReadingMatches::match(const Reading& reading, std::uint8_t number) noexcept {
    const NameIndex& index = NameIndex::get();
    const CountedAs& kinds = kindsOf(reading.as);
    const Characters& text = reading.text;
    if (text.size() == 0)
        return;
    if ((kinds.searches & (SearchTextInName | SearchInOrder)) != 0) {
        for (const std::uint16_t position : index.holding(rarestUnit(text)))
            consider(position, reading, number);
    }
    // Names that start with any unit of the text are the ones that may sit inside it, so each
    // unit's starting list is tried.
    if ((kinds.searches & (SearchNameInText | SearchInOrder)) != 0) {
        for (std::size_t at = 0; at < text.size(); ++at)
            if (firstOfItsForm(text, at))
                for (const std::uint16_t position : index.startingWith(text.compared(at)))
                    consider(position, reading, number);
    }
    // A mistyped noun keeps its first or its second character.
    if (kinds.mayBeMistyped && text.size() >= 2)
        for (const std::size_t at : {std::size_t{0}, std::size_t{1}})
            for (const std::uint16_t position : index.holding(text.compared(at)))
                consider(position, reading, number);
}

void ReadingMatches::consider(std::uint16_t position, const Reading& reading,
                              std::uint8_t number) noexcept {
    const Name name(position);
    const CountedAs& kinds = kindsOf(reading.as);
    Found found{};
    const bool matched = byCharacters(name, reading.text, kinds.searches, found);
    // A noun of one character is too little to look for in longer names (我的手: no 手机), and
    // some readings name only whole names, or the names they are the head of ("which bin for
    // broken plates": 破碎盘子, 盘子).
    const bool headOfTheName =
        kinds.wholeNamesOnly &&
        (reading.text.size() >= 2 ||
         (kinds.headOfOneCharacter && namesOfTheirLastCharactersKind()[position - 1U])) &&
        reading.text.size() <= name.size() &&
        sameUnits(name, name.size() - reading.text.size(), reading.text, 0, reading.text.size());
    // A one-character reading, or one that counts whole names only, keeps just an Equal match or a
    // head-of-name match. For example, reading 手 finds 手机 as StartsWith; it has size 1 and is not
    // its head, so it is dropped.
    if (matched && (reading.text.size() == 1 || kinds.wholeNamesOnly) &&
        found.match != Match::Equal && !headOfTheName)
        return;
    std::optional<Found> counted;
    if (matched) {
        counted = found;
        // A non-Equal match that is the name's head counts as the interpretation's `rest` kind.
        counted->match = found.match != Match::Equal && headOfTheName
                             ? kinds.rest
                             : countedAs(found.match, reading.as);
        counted->order = number;
    } else if (kinds.mayBeMistyped) {
        if (const auto slip = bySlip(name, reading.text))
            counted = Found{*slip};
    }
    // Positions start at 1, so slot position-1 holds that name's best match.
    std::optional<Found>& best = m_best[position - 1U];
    if (counted && (!best || isBetter(*counted, *best)))
        best = counted;
}

} // namespace vekkiro::suggestions
