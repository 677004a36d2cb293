#include "same_kind_filter.h"

#include <algorithm>
#include <array>

namespace vekkiro::suggestions {

namespace {

// How many levels above the thing's kind a kind may be and still be the thing's (a cold medicine
// is a medicine; a medicine a drug).
constexpr std::size_t levelsToTheKind = 2;

} // namespace

void SameKindFilter::apply(Candidates& candidates, const TextSoFar& text) noexcept {
    const KindOfWords& thing = text.thingKind;
    // What was made goes where its stuff and what it held go, which its kind does not tell: the
    // catalogue files a 瓷酒瓶 and a 玻璃瓶, a 烟盒 and a 牛奶盒 apart.
    // A character alone says too little of what a thing is (石子: 子, a seed?).
    if (thing.kind == noKind || text.thing.size() < thing.headAt + 2U)
        return;
    const bool living = thing.world == World::Living;
    if (!living && !thing.isOneWord())
        return;
    std::array<KindAbove, 16> kinds{};
    const std::size_t count = kindsAbove(thing.kind, living ? levelsToTheKind : 0, kinds);
    const auto eachName = [&](auto each) {
        for (std::size_t at = 0; at < count; ++at)
            if (living ? isNarrowKind(kinds[at].kind) : isKindOfOneThing(kinds[at].kind))
                for (const std::uint16_t position : namesOfKind(kinds[at].kind))
                    if (position != candidates.leftOut())
                        each(position, kinds[at].level);
    };
    std::array<std::size_t, 4> bins{};
    std::size_t names = 0;
    eachName([&](std::uint16_t position, std::uint8_t) {
        ++bins[static_cast<std::size_t>(
            ItemCatalogue::categoryOf(position).value_or(Category::OtherWaste))];
        ++names;
    });
    if (names == 0 || *std::max_element(bins.begin(), bins.end()) * 10 < names * 9)
        return;
    Places placeOf = placesOf(candidates.all());
    eachName([&](std::uint16_t position, std::uint8_t level) {
        if (placeOf[position - 1U] != noPlace)
            return;
        Found found{Match::SameKind};
        found.order = level;
        candidates.add(position, found);
        placeOf[position - 1U] = static_cast<std::uint16_t>(candidates.all().size() - 1);
    });
}

} // namespace vekkiro::suggestions
