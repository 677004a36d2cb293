#include "kind_filter.h"

#include "description_reader.h"
#include "state_filter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vekkiro::suggestions {

namespace {

bool isCharacter(char16_t unit) noexcept {
    return unit >= 0x3400;
}

// How many names end with the head, counted up to `enough`. A head is of characters: letters and
// digits before it say which one (A4纸, USB线), as a material or a use does.
std::size_t namesEndingWith(const Characters& thing, Head head, std::size_t enough,
                            std::uint16_t leftOut) noexcept {
    for (std::size_t at = head.at; at < head.at + head.size; ++at)
        if (!isCharacter(thing[at]))
            return 0;
    std::size_t count = 0;
    for (const std::uint16_t position :
         NameIndex::get().holding(thing.compared(head.at + head.size - 1))) {
        if (position != leftOut && endsWith(Name(position), thing, head) && ++count == enough)
            break;
    }
    return count;
}

// Where the thing ends but for a 子 or 儿 after a character, which says nothing of its kind:
// 瓶子 is a 瓶, but 筷子 are 筷子.
std::size_t endOfHead(const Characters& thing) noexcept {
    const std::size_t size = thing.size();
    return size >= 2 && isNounSuffix(thing[size - 1]) ? size - 1 : size;
}

// Of names of the thing's head, how near a name is: the characters before the head that it
// lacks, then its length.
constexpr std::size_t distanceOf(std::size_t lacked, std::size_t nameLength) noexcept {
    constexpr std::size_t most = 7;
    return std::min(lacked, most) * (most + 1) + std::min(nameLength, most);
}

// Whether the name holds a material before its head that the thing does not: 瓷酒瓶 is a bottle
// of porcelain, which a 红酒瓶 is not, and the catalogue files the two apart.
bool addsAMaterial(const Name& name, const Characters& thing, Head head) noexcept {
    for (std::size_t at = 0; at + head.size < name.size(); ++at) {
        const char16_t unit = name.compared(at);
        if (!isMaterial(unit))
            continue;
        bool held = false;
        for (std::size_t i = 0; i < thing.size() && !held; ++i)
            held = thing.compared(i) == unit;
        if (!held)
            return true;
    }
    return false;
}

// Metal and glass, which the catalogue files apart from the same things of other stuff.
bool isMetalOrGlass(char16_t unit) noexcept {
    return std::u16string_view(u"玻铁钢铝铜锡").find(unit) != std::u16string_view::npos;
}

// What of the thing as typed a name of its kind must keep: its states, and the metal or glass it
// is made of, each known by its first character (塑膠瓶 is a 塑料瓶), where it stands. Read once a
// keystroke, not once a name.
struct AsTyped {
    std::uint8_t states = 0;
    std::array<std::size_t, 4> metalOrGlassAt{};
    std::size_t metalsOrGlass = 0;

    explicit AsTyped(const Characters& thing) noexcept
        : states(statesIn(thing.view())) {
        for (std::size_t at = 0; at < thing.size() && metalsOrGlass < metalOrGlassAt.size(); ++at)
            if (isMetalOrGlass(thing.compared(at)) &&
                (at == 0 || !isMaterial(thing.compared(at - 1))))
                metalOrGlassAt[metalsOrGlass++] = at;
    }
};

// Whether the thing holds metal or glass before its head that the name does not: 砂锅 is a pot
// of clay, no 不锈钢锅.
bool lacksAMaterial(const Name& name, const Characters& thing, const AsTyped& typed,
                    Head head) noexcept {
    for (std::size_t m = 0; m < typed.metalsOrGlass && typed.metalOrGlassAt[m] < head.at; ++m) {
        const char16_t unit = thing.compared(typed.metalOrGlassAt[m]);
        bool held = false;
        for (std::size_t i = 0; i + head.size < name.size() && !held; ++i)
            held = name.compared(i) == unit;
        if (!held)
            return true;
    }
    return false;
}

// Whether a name of the thing's kind holds some of the rest of the thing (塑膠瓶: 塑料瓶 holds 塑).
bool holdsMoreOfTheThing(const Name& name, const Characters& thing, Head head) noexcept {
    return lackedBeforeHead(name, thing, head) < head.at;
}

// Which names of the thing's kind may be offered: those of one bin, and perhaps only those that
// hold more of the thing than its head.
struct OfferedKind {
    Category bin;
    bool onlyNearer;
};

// Whether a name is of the thing's kind as it was typed: not of another state (脏牛奶盒 is no
// 牛奶盒 for 酸奶盒子) and not of a material the thing lacks (瓷酒瓶 for 红酒瓶).
bool isOfTheThingAsTyped(const Name& name, std::uint16_t position, const Characters& thing,
                         const AsTyped& typed, Head head) noexcept {
    const std::uint8_t states =
        statesIn(ItemCatalogue::entries()[static_cast<std::size_t>(position - 1)]);
    return (states & ~typed.states) == 0 && !addsAMaterial(name, thing, head) &&
           !lacksAMaterial(name, thing, typed, head);
}

// A bin for the thing's kind, if its names tell one: of the names that hold more of the thing
// than its head, where any do, or else of them all, nearly every one is of that bin (鲜花 and
// 凋谢的花 tell a flower's bin, but with 永生花 beside them, no bin; of 塑料瓶 and 卸妆油瓶, a
// bottle is of no one bin). Where names end with the longer head, they are the kind: 塑料玩具 is
// a 玩具 before it is a 具. A head of two characters is a word, and one name of it is a kind
// (旧锁头: 废锁头); of one character, it takes two.
std::optional<OfferedKind> offeredKind(const Characters& thing, const AsTyped& typed,
                                       const Heads& heads, std::uint16_t leftOut,
                                       World world) noexcept {
    const bool living = world == World::Living;
    const bool made = world == World::Made;
    const auto& worlds = kindsOfNames();
    struct Bins {
        std::array<std::size_t, 4> of{};
        std::size_t names = 0;
        void add(Category bin) noexcept {
            ++of[static_cast<std::size_t>(bin)];
            ++names;
        }
        // The bin of all but one in ten, or of all where `every`, if any.
        [[nodiscard]] std::optional<Category> nearlyAll(bool every) const noexcept {
            const auto most = std::max_element(of.begin(), of.end());
            if (names == 0 || (every ? *most < names : *most * 10 < names * 9))
                return std::nullopt;
            return static_cast<Category>(most - of.begin());
        }
    };
    // What was made goes where its stuff goes, which one character seldom tells (快递盒 is of
    // card, 快餐盒 of foam; 平底锅 of iron, 砂锅 of clay): all its names, whatever their stuff,
    // must agree, or those whose word before the head is of the kind of the thing's (塑胶瓶:
    // 塑料瓶, plastic both).
    const bool every = heads.longer.size == 0 && made;
    const std::uint16_t before =
        every ? kindOfWords(thing.view().substr(0, heads.shorter.at)).kind : noKind;
    Bins all;
    Bins nearer;
    Bins whatever;
    Bins ofTheKindBefore;
    forEachNameOfTheHeads(
        thing, heads, leftOut, [&](const Name& name, std::uint16_t position, Head head) {
            if (head.size < heads.longer.size ||
                (living && worlds[position - 1U].world != World::Living))
                return;
            const Category bin = ItemCatalogue::categoryOf(position).value_or(Category::OtherWaste);
            whatever.add(bin);
            if (!isOfTheThingAsTyped(name, position, thing, typed, head))
                return;
            all.add(bin);
            if (holdsMoreOfTheThing(name, thing, head))
                nearer.add(bin);
            if (before != noKind) {
                const std::u16string_view text = ItemCatalogue::entries()[position - 1U];
                const std::uint16_t nameBefore =
                    kindOfWords(text.substr(0, text.size() - head.size)).kind;
                if (nameBefore != noKind && nearKinds(before, nameBefore))
                    ofTheKindBefore.add(bin);
            }
        });
    if (every) {
        if (const auto bin = ofTheKindBefore.nearlyAll(true))
            return OfferedKind{*bin, true};
        // Where what comes before the head is no word, it may be a slip for the nearer names'
        // (塑科袋: 塑料袋); a word is said as meant (快递盒 is no 快餐盒, 洗洁精瓶 no 风油精瓶).
        if (!endsWithAWord(thing.view().substr(0, heads.shorter.at)))
            if (const auto bin = nearer.nearlyAll(false))
                return OfferedKind{*bin, true};
        if (!whatever.nearlyAll(true))
            return std::nullopt;
    }
    if (nearer.names > 0) {
        const std::optional<Category> bin = nearer.nearlyAll(every);
        return bin ? std::optional(OfferedKind{*bin, true}) : std::nullopt;
    }
    const std::optional<Category> bin = all.nearlyAll(every);
    if (!bin || all.names < (heads.longer.size == 2 ? 1U : 2U))
        return std::nullopt;
    return OfferedKind{*bin, false};
}

// Where the thing's kind tells its bin, a name the text holds, of another bin and not of the kind,
// says only what the thing held or was for: 薯片包装袋 holds 薯片, but a bag is no food. Another
// word read for the text may be the whole thing (请问昆布: 海带), so it stays.
template <typename OfTheKind>
void leaveOutWhatTheThingHeld(Candidates& candidates, Category bin, OfTheKind ofTheKind) noexcept {
    candidates.removeIf([&](const Candidate& candidate) {
        return candidate.found.match == Match::NameInText && binOf(candidate) != bin &&
               !ofTheKind(candidate);
    });
}

} // namespace

bool endsWith(const Name& name, const Characters& thing, Head head) noexcept {
    return endsWithBefore(name, thing, head, name.size());
}

bool endsWithBefore(const Name& name, const Characters& thing, Head head,
                    std::size_t end) noexcept {
    return head.size != 0 && head.size <= end &&
           sameUnits(name, end - head.size, thing, head.at, head.size);
}

std::size_t lackedBeforeHead(const Name& name, const Characters& thing, Head head) noexcept {
    std::size_t lacked = 0;
    for (std::size_t at = 0; at < head.at; ++at) {
        bool held = false;
        for (std::size_t i = 0; i + head.size < name.size() && !held; ++i)
            held = name.compared(i) == thing.compared(at);
        lacked += held ? 0U : 1U;
    }
    return lacked;
}

bool endsAsTheThing(const Name& name, const Characters& thing) noexcept {
    const std::size_t end = endOfHead(thing);
    return end > 0 && endsWith(name, thing, Head{end - 1, 1});
}

Heads headsOf(const Characters& thing, std::uint16_t leftOut) noexcept {
    const std::size_t size = thing.size();
    const std::size_t end = endOfHead(thing);
    Heads heads;
    for (const std::size_t last : {end, size}) {
        if (last >= 2 && size > 2 && namesEndingWith(thing, Head{last - 2, 2}, 1, leftOut) == 1) {
            heads.longer = Head{last - 2, 2};
            break;
        }
    }
    if (end >= 1 && size > 1 && namesEndingWith(thing, Head{end - 1, 1}, 2, leftOut) == 2)
        heads.shorter = Head{end - 1, 1};
    if (heads.longer.size > 0 || heads.shorter.size > 0 || end < 3)
        return heads;
    for (std::size_t at = end - 2; at-- > 0;)
        if (namesEndingWith(thing, Head{at, 2}, 1, leftOut) == 1)
            return Heads{Head{at, 2}, Head{}};
    return heads;
}

void KindFilter::apply(Candidates& candidates, const TextSoFar& text) noexcept {
    const Characters thing(text.thing);
    // Only a nearer name tells the thing's kind: one read two ways at once is no surer.
    const auto isNearerOfTheKind = [&](const Candidate& candidate) {
        return isBetter(candidate.found.match, Match::SharedHead) &&
               endsAsTheThing(Name(candidate.position), thing);
    };
    const auto nearer =
        std::find_if(candidates.all().begin(), candidates.all().end(), isNearerOfTheKind);
    if (nearer != candidates.all().end()) {
        if (const std::optional<Category> bin = oneBinOf(candidates.all(), isNearerOfTheKind))
            leaveOutWhatTheThingHeld(candidates, *bin, isNearerOfTheKind);
        return;
    }
    const Heads heads = headsOf(thing, candidates.leftOut());
    if (heads.longer.size == 0 && heads.shorter.size == 0)
        return;
    // Of what lives or grew, only what lived too is of its kind (松针, pine needles, are no
    // 绣花针).
    const bool living = text.thingKind.world == World::Living;
    const auto& names = kindsOfNames();
    const auto ofItsWorld = [&](std::uint16_t position) {
        return !living || names[position - 1U].world == World::Living;
    };
    const Places placeOf = placesOf(candidates.all());
    const AsTyped typed(thing);
    const std::optional<OfferedKind> offered =
        offeredKind(thing, typed, heads, candidates.leftOut(), text.thingKind.world);
    if (!offered)
        return;
    // Names of the kind, by position (index 0: 1), whatever their bin.
    std::array<bool, ItemCatalogue::size> ofTheKind{};
    forEachNameOfTheHeads(thing, heads, candidates.leftOut(),
                          [&](const Name& name, std::uint16_t position, Head head) {
                              if (head.size < heads.longer.size || !ofItsWorld(position))
                                  return;
                              ofTheKind[position - 1U] = true;
                              if (ItemCatalogue::categoryOf(position) != offered->bin ||
                                  !isOfTheThingAsTyped(name, position, thing, typed, head) ||
                                  (offered->onlyNearer && !holdsMoreOfTheThing(name, thing, head)))
                                  return;
                              Found same{Match::SharedHead};
                              same.order = static_cast<std::uint8_t>(
                                  distanceOf(lackedBeforeHead(name, thing, head), name.size()));
                              const std::uint16_t place = placeOf[position - 1U];
                              if (place == noPlace)
                                  candidates.add(position, same);
                              else if (isBetter(same, candidates.at(place).found))
                                  candidates.at(place).found = same;
                          });
    leaveOutWhatTheThingHeld(candidates, offered->bin, [&](const Candidate& candidate) {
        return ofTheKind[candidate.position - 1U];
    });
}

} // namespace vekkiro::suggestions
