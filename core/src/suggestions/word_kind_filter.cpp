#include "word_kind_filter.h"

#include "catalogue_names.h"
#include "description_reader.h"

#include <optional>
#include <string_view>

namespace vekkiro::suggestions {

namespace {

bool isKitchenWaste(std::uint16_t position) noexcept {
    return ItemCatalogue::categoryOf(position) == Category::KitchenWaste;
}

// Whether the name holds the thing and goes on past it as another kind of thing: a thing beside
// it, its part, lid or pad (空调滤芯 of 空调, 鼠标垫 of 鼠标). Where the table lacks the name's
// head, what lives or grew is told apart from what goes on past it (香肠壳 of 香肠), and a made
// thing from a word of its own after it (衣服标签 of 衣服); a 碗 in 陶瓷碗碟 is still a bowl.
bool isBeside(std::u16string_view name, const KindOfWords& nameKind, std::u16string_view thing,
              const KindOfWords& thingKind) noexcept {
    const std::size_t at = name.find(thing);
    if (at == std::u16string_view::npos || at + thing.size() == withoutNounSuffix(name).size())
        return false;
    if (nameKind.kind != noKind)
        return !nearKinds(thingKind.kind, nameKind.kind);
    // What goes on past it is a word of its own: another thing (衣服标签, a label).
    const std::u16string_view rest = withoutNounSuffix(name).substr(at + thing.size());
    return thingKind.world == World::Living || (rest.size() >= 2 && endsWithAWord(rest));
}

// Whether the name holds the thing after a stuff the thing does not say it is of: 瓷酒瓶, a
// bottle of porcelain, for 酒瓶, which may be of glass.
bool addsAStuff(std::u16string_view name, std::u16string_view thing) noexcept {
    const std::size_t at = name.find(thing);
    if (at == std::u16string_view::npos)
        return false;
    for (std::size_t before = 0; before < at; ++before)
        if (isMaterial(name[before]) && thing.find(name[before]) == std::u16string_view::npos)
            return true;
    return false;
}

// The character a thing ends with, a 子 or 儿 after it left out.
char16_t lastOf(std::u16string_view text) noexcept {
    if (text.size() >= 2 && isNounSuffix(text.back()))
        text.remove_suffix(1);
    return text.empty() ? u'\0' : text.back();
}

// Whether the name ends with the thing, of two characters or more: the thing is its head.
bool endsWithTheThing(std::u16string_view name, std::u16string_view thing) noexcept {
    return thing.size() >= 2 && name.size() >= thing.size() &&
           name.substr(name.size() - thing.size()) == thing;
}

// Whether the names that end with a character, but the one left out, are all of one bin.
bool oneBinOfNamesEndingWith(char16_t last, std::uint16_t leftOut) noexcept {
    return binOfNamesHolding(last,
                             [&](std::u16string_view name, std::uint16_t position) {
                                 return position != leftOut && lastOf(name) == last;
                             })
        .oneBin;
}

// Whether the thing holds the name, but not at its end, where it would be its head: the name is
// what the thing held or was for (牙膏 in 牙膏盒), or the start of a word of its own (老鼠 in
// 老鼠药, rat poison). Where their kinds are near, the name may be the thing still.
bool isHeldBeforeTheHead(std::u16string_view name, const KindOfWords& nameKind,
                         std::u16string_view thing, const KindOfWords& thingKind) noexcept {
    const std::size_t at = thing.find(name);
    return at != std::u16string_view::npos && at + name.size() < thing.size() &&
           !nearKinds(thingKind.kind, nameKind.kind);
}

// Whether the name is a character of a thing that is one word of its own, at its end, of a kind
// far from it: 线 (thread) in 电线 (wire), as 药 in 山药 (a yam).
bool isAPartOfAWord(std::u16string_view name, const KindOfWords& nameKind,
                    std::u16string_view thing, const KindOfWords& thingKind) noexcept {
    return thingKind.isOneWord() && thingKind.headAt == 0 && name.size() == 1 &&
           thing.size() >= 2 && thing.back() == name.front() &&
           (nameKind.kind == noKind || !nearKinds(thingKind.kind, nameKind.kind));
}

} // namespace

void WordKindFilter::apply(Candidates& candidates, const TextSoFar& text) noexcept {
    const auto& names = kindsOfNames();
    // A thing that is a name is of the world its bin says (吃剩的蛋糕: a cake to eat), and the
    // names beside it follow it in the list as they always did.
    // A 子 or 儿 after it says nothing of its kind (土豆皮子 is 土豆皮).
    const std::u16string_view thingText = withoutNounSuffix(text.thing);
    std::uint16_t named = positionOfName(text.thing);
    if (named == 0)
        named = positionOfName(thingText);
    const bool isAName = named != 0 && named != candidates.leftOut();
    const KindOfWords& thing = isAName ? names[named - 1U] : text.thingKind;
    // One character is too little to say what was meant: it is the start of much.
    if ((thing.kind == noKind && thing.world == World::Either) || thingText.size() < 2)
        return;
    // Whether the names that end as the thing does are filed in two bins, by their stuff (a
    // 瓶 of glass or of porcelain) or anything else; asked once at most.
    std::optional<bool> ofTwoBins;
    const auto stuffTellsTheBin = [&] {
        if (!ofTwoBins)
            ofTwoBins = !oneBinOfNamesEndingWith(lastOf(thingText), candidates.leftOut());
        return *ofTwoBins;
    };
    candidates.removeIf([&](const Candidate& candidate) {
        const Evidence evidence = evidenceOf(candidate.found.match);
        if (evidence == Evidence::Whole)
            return false;
        const std::u16string_view nameText = ItemCatalogue::entries()[candidate.position - 1U];
        // A name typed whole comes first; the names that share its characters follow it as
        // they always did (牛奶: 牛奶盒). A name that ends with the thing is of its kind,
        // whatever world its words or bin say (草药: 中草药), but for a made thing of a stuff
        // the thing does not say (酒瓶: 瓷酒瓶).
        if (evidence == Evidence::Shared && !isAName && thing.world == World::Made &&
            addsAStuff(nameText, thingText) && stuffTellsTheBin())
            return true;
        if (evidence == Evidence::Shared && (isAName || endsWithTheThing(nameText, thingText)))
            return false;
        const KindOfWords& name = names[candidate.position - 1U];
        if (worldsApart(thing.world, name.world))
            return true;
        // What lives or grew goes in one bin whatever its kind or part: a guess at a fruit may
        // be another fruit, the peel of a melon is kitchen waste as the melon is. What was made
        // goes where its stuff does, which its kind tells.
        if (thing.world == World::Living && isKitchenWaste(candidate.position))
            return false;
        // A guess at a word of its own, or at its head word where the guess ends as it does
        // (硬纸板: 菜板 is a board, but no cardboard), needs a name the words say is of its kind,
        // or one that ends with the whole thing (纸咖啡杯 for 咖啡杯子).
        if (evidence == Evidence::Guess) {
            const bool byItsHeadWord =
                thingText.size() >= thing.headAt + 2U && lastOf(nameText) == lastOf(thingText);
            return (thing.isOneWord() || byItsHeadWord) && !endsWithTheThing(nameText, thingText) &&
                   (name.kind == noKind || !nearKinds(thing.kind, name.kind));
        }
        if (isAName)
            return false;
        // Of a thing of one world or the other, a name that shares its characters but ends
        // otherwise, as a kind far from it, is another thing (化妆品瓶盖, a cap, for 化妆品瓶子);
        // one that ends as it does is of its kind whatever the table says (纸饭盒 for 饭盒子).
        const bool farKind = thing.kind != noKind && name.kind != noKind &&
                             lastOf(nameText) != lastOf(thingText) &&
                             !nearKinds(thing.kind, name.kind);
        return (thing.world != World::Either &&
                (farKind || isBeside(nameText, name, thingText, thing))) ||
               (candidate.found.match == Match::NameInText &&
                (isHeldBeforeTheHead(nameText, name, thingText, thing) ||
                 isAPartOfAWord(nameText, name, thingText, thing)));
    });
}

} // namespace vekkiro::suggestions
