#include "word_kinds.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vekkiro::suggestions {

namespace {

World worldOf(std::uint16_t kind) noexcept {
    if (kind == noKind)
        return World::Either;
    switch (thingKinds()[kind].domain) {
    case ThingDomain::Food:
    case ThingDomain::Plant:
    case ThingDomain::Animal:
        return World::Living;
    case ThingDomain::Made:
        return World::Made;
    // A part of a body is of either: a bone from the kitchen, or hair, nails and teeth.
    case ThingDomain::Body:
    case ThingDomain::Substance:
    case ThingDomain::NaturalObject:
    case ThingDomain::Other:
        break;
    }
    return World::Either;
}

// The kind of the longest end of a text that the table has, and where that end starts; the
// whole text is looked up first. The last character, with no kind, where the table has none.
KindOfWords headWordOf(std::u16string_view text) noexcept {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const std::uint16_t kind = kindOfWord(text.substr(at)); kind != noKind)
            return {kind, static_cast<std::uint8_t>(at), worldOf(kind)};
    return {noKind, static_cast<std::uint8_t>(text.empty() ? 0 : text.size() - 1), World::Either};
}

// How far above a kind the kinds that count as near it are.
constexpr std::size_t levelsUp = 3;

// How far above `kind` is among kinds found above another, past levelsUp where it is not.
std::size_t levelAmong(std::span<const KindAbove> above, std::uint16_t kind) noexcept {
    const auto found = std::find_if(above.begin(), above.end(),
                                    [&](const KindAbove& each) { return each.kind == kind; });
    return found == above.end() ? levelsUp + 1 : found->level;
}

// How many of the table's words a kind may have at or below it and still say what a thing is,
// and still be one thing in other words.
constexpr std::size_t mostWordsOfANarrowKind = 40;
constexpr std::size_t mostWordsOfOneThing = 20;

} // namespace

std::size_t kindsAbove(std::uint16_t kind, std::size_t levels, std::span<KindAbove> most) noexcept {
    if (kind == noKind || most.empty())
        return 0;
    std::size_t count = 0;
    most[count++] = {kind, 0};
    for (std::size_t at = 0; at < count; ++at) {
        if (most[at].level >= levels)
            continue;
        const ThingKind& node = thingKinds()[most[at].kind];
        for (const std::uint16_t broader : {node.broader, node.alsoBroader}) {
            const bool known =
                std::any_of(most.begin(), most.begin() + static_cast<std::ptrdiff_t>(count),
                            [&](const KindAbove& above) { return above.kind == broader; });
            if (broader != noKind && !known && count < most.size())
                most[count++] = {broader, static_cast<std::uint8_t>(most[at].level + 1)};
        }
    }
    return count;
}

std::span<const std::uint16_t> namesOfKind(std::uint16_t kind) noexcept {
    struct Index {
        std::vector<std::uint16_t> positions; // by kind, then position
        std::vector<std::uint32_t> first;     // of each kind, and one past the last
    };
    static const Index index = [] {
        Index built;
        const std::size_t kinds = thingKinds().size();
        std::vector<std::uint32_t> counts(kinds + 1, 0);
        const auto& names = kindsOfNames();
        for (const KindOfWords& name : names)
            if (name.kind != noKind)
                ++counts[name.kind + 1U];
        for (std::size_t at = 1; at < counts.size(); ++at)
            counts[at] += counts[at - 1];
        built.first = counts;
        built.positions.resize(counts.back());
        for (std::size_t at = 0; at < names.size(); ++at)
            if (names[at].kind != noKind)
                built.positions[counts[names[at].kind]++] = static_cast<std::uint16_t>(at + 1);
        return built;
    }();
    if (kind == noKind || kind + 1U >= index.first.size())
        return {};
    return std::span(index.positions)
        .subspan(index.first[kind], index.first[kind + 1U] - index.first[kind]);
}

namespace {

// How many of the table's words are of each kind or a kind below it, made once.
const std::vector<std::uint16_t>& wordsAtOrBelow() noexcept {
    static const std::vector<std::uint16_t> counted = [] {
        std::vector<std::uint16_t> counts(thingKinds().size(), 0);
        std::array<KindAbove, 64> above{};
        for (const std::uint16_t wordKind : kindWords().kinds) {
            const std::size_t count = kindsAbove(wordKind, 64, above);
            for (std::size_t at = 0; at < count; ++at)
                if (counts[above[at].kind] < 0xFFFF)
                    ++counts[above[at].kind];
        }
        return counts;
    }();
    return counted;
}

} // namespace

bool isNarrowKind(std::uint16_t kind) noexcept {
    return kind < wordsAtOrBelow().size() && wordsAtOrBelow()[kind] <= mostWordsOfANarrowKind;
}

bool isKindOfOneThing(std::uint16_t kind) noexcept {
    return kind < wordsAtOrBelow().size() && wordsAtOrBelow()[kind] <= mostWordsOfOneThing;
}

bool endsWithAWord(std::u16string_view text) noexcept {
    if (text.size() < 2)
        return false;
    const KindOfWords kind = headWordOf(text);
    return isCommonWord(text.substr(text.size() - 2)) ||
           (kind.kind != noKind && text.size() - kind.headAt >= 2);
}

KindOfWords kindOfWords(std::u16string_view text, bool byTheWordBefore) noexcept {
    if (text.empty() || text.back() < 0x3400)
        return {};
    KindOfWords head = headWordOf(text);
    // The catalogue's own words for an old thing, which say nothing of what it is.
    constexpr std::array<std::u16string_view, 3> oldAndUsed = {u"废旧", u"旧", u"废"};
    const std::u16string_view before = text.substr(0, head.headAt);
    head.oneWord = head.kind != noKind && text.size() - head.headAt >= 2 &&
                   (before.empty() ||
                    std::find(oldAndUsed.begin(), oldAndUsed.end(), before) != oldAndUsed.end());
    if (byTheWordBefore && head.kind == noKind && head.headAt > 0)
        head.world = headWordOf(text.substr(0, head.headAt)).world;
    return head;
}

const std::array<KindOfWords, ItemCatalogue::size>& kindsOfNames() noexcept {
    static const std::array<KindOfWords, ItemCatalogue::size> kinds = [] {
        std::array<KindOfWords, ItemCatalogue::size> all{};
        for (std::size_t at = 0; at + 1 < all.size(); ++at) {
            KindOfWords& kind = all[at];
            kind = kindOfWords(ItemCatalogue::entries()[at], true);
            // The catalogue's own word on it goes first: kitchen waste rots, so it lived or grew,
            // whatever its last character says (莲藕片 is a slice of lotus root, no disc);
            // recyclables and hazardous waste were made.
            switch (ItemCatalogue::categoryOf(static_cast<int>(at) + 1)
                        .value_or(Category::OtherWaste)) {
            case Category::KitchenWaste:
                kind.world = World::Living;
                break;
            case Category::Recyclable:
            case Category::HazardousWaste:
                kind.world = World::Made;
                break;
            case Category::OtherWaste:
                break;
            }
        }
        return all;
    }();
    return kinds;
}

std::uint16_t positionOfName(std::u16string_view text) noexcept {
    const std::optional<int> position = ItemCatalogue::positionOf(text);
    return position && *position != ItemCatalogue::sentinelPosition
               ? static_cast<std::uint16_t>(*position)
               : 0;
}

bool nearKinds(std::uint16_t thing, std::uint16_t name) noexcept {
    if (thing == noKind || name == noKind || thing == name)
        return true;
    // Each kind has two broader ones at most, so a few levels up there are few.
    std::array<KindAbove, 32> thingStore{};
    std::array<KindAbove, 32> nameStore{};
    const std::span<const KindAbove> aboveThing(thingStore.data(),
                                                kindsAbove(thing, levelsUp, thingStore));
    const std::span<const KindAbove> aboveName(nameStore.data(),
                                               kindsAbove(name, levelsUp, nameStore));
    if (levelAmong(aboveThing, name) <= levelsUp || levelAmong(aboveName, thing) <= 2)
        return true;
    // Kinds of one kind just above both.
    return std::any_of(aboveThing.begin(), aboveThing.end(), [&](const KindAbove& above) {
        return above.level == 1 && levelAmong(aboveName, above.kind) == 1;
    });
}

} // namespace vekkiro::suggestions
