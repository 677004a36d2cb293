// Properties of the suggestions over the whole catalogue: every character, every name in
// pinyin, in initials, as itself and in traditional characters; and the tables' size.
#include "suggestion_names.h"

#include <vekkiro/hanzi.h>
#include <vekkiro/item_catalogue.h>
#include <vekkiro/suggestions.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vekkiro::ItemCatalogue;
using vekkiro::suggestItems;
using vekkiro::testing::listRows;
using vekkiro::testing::namesOf;
using vekkiro::testing::utf8;

// Over every character that occurs in a name: a one-character text offers exactly the names
// that contain it (no letters among them fold, so a plain find is the reference), at a small
// and a large limit. Chinese numerals find the digits too, and have rows of their own.
std::vector<int> namesContaining(std::u16string_view text, std::size_t limit) {
    // Each tuple is (group, name length, position), so sorting puts the group first, then shorter
    // names, then the lower catalogue position as the tie-break; this is the order that
    // suggestItems is expected to return.
    std::vector<std::tuple<int, std::size_t, int>> all;
    // Positions start at 1 and stop before sentinelPosition; every catalogue loop in this file
    // uses the same range.
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position) {
        const std::u16string_view name = ItemCatalogue::entry(position);
        const auto at = name.find(text);
        if (at == std::u16string_view::npos)
            continue;
        // Group 0 is a name equal to the text, group 1 a name that begins with it, and group 2 a
        // name that holds it further in. For the text 碗, the name 碗 is group 0, 碗筷 is group 1 and
        // 碎碗 is group 2.
        const int group = name == text ? 0 : at == 0 ? 1 : 2;
        all.emplace_back(group, name.size(), position);
    }
    std::sort(all.begin(), all.end());
    std::vector<int> positions;
    // The cut to `limit` comes after the sort, so the best-ranked names are kept. Later entries
    // are still visited, but they add nothing.
    for (const auto& [group, length, position] : all)
        if (positions.size() < limit)
            positions.push_back(position);
    return positions;
}

TEST(SuggestItems, EveryCharacterOfTheCatalogueFindsExactlyTheNamesThatContainIt) {
    // A set keeps each character once, so no text is checked twice, and the texts are checked in
    // code-unit order.
    std::set<char16_t> units;
    // Only non-ASCII units are collected. Chinese numerals are left out because they also find
    // names written with digits, which a plain find would miss.
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position)
        for (const char16_t unit : ItemCatalogue::entry(position))
            if (unit >= 0x80 && std::u16string_view(u"〇零一二两三四五六七八九").find(unit) ==
                                    std::u16string_view::npos)
                units.insert(unit);
    // Stops the test if too few characters were collected to show anything.
    ASSERT_GT(units.size(), 500U);
    for (const char16_t unit : units) {
        const std::u16string text(1, unit);
        // A limit of 8 checks the top of the ranking. A limit of 2000 checks the whole set of
        // matches and its order.
        for (const std::size_t limit : {std::size_t{8}, std::size_t{2000}}) {
            // ASSERT stops the run at the first character that differs, so one fault does not
            // flood the output.
            ASSERT_EQ(suggestItems(text, limit), namesContaining(text, limit))
                << "text U+" << std::hex << int(unit) << ", limit " << std::dec << limit;
        }
    }
}

// A name spelled in the commonest reading of each character, syllables joined by `between`.
std::u16string spelled(std::u16string_view name, std::u16string_view between, bool initialsOnly) {
    std::u16string text;
    // The separator goes before every unit except the first. With " ", 塑料袋 becomes "su liao dai".
    for (const char16_t unit : name) {
        if (!text.empty())
            text += between;
        // ASCII stays as typed, except upper case is folded to lower by adding 32 ('A', 0x41,
        // becomes 'a', 0x61).
        if (unit < 0x80) {
            text += static_cast<char16_t>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
            continue;
        }
        // The first entry of pinyinOf is taken as the commonest reading. A character with no
        // pinyin adds nothing, but it still gets a separator.
        const vekkiro::Pinyin pinyin = vekkiro::pinyinOf(unit);
        const std::string_view syllable = pinyin.empty() ? "" : pinyin[0];
        // With initialsOnly, only the first letter of each syllable is kept, so "zhi" gives "z"
        // and 快餐盒 gives "kch".
        for (const char letter : initialsOnly ? syllable.substr(0, 1) : syllable)
            text += static_cast<char16_t>(letter);
    }
    return text;
}

TEST(SuggestItems, EveryNameSpelledInPinyinIsOfferedWithinTheList) {
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position) {
        const std::u16string_view name = ItemCatalogue::entry(position);
        // Each name is tried joined and with spaces, and both must find it within listRows.
        for (const std::u16string_view between : {u"", u" "}) {
            const std::u16string text = spelled(name, between, false);
            const std::vector<int> found = suggestItems(text, listRows);
            EXPECT_NE(std::find(found.begin(), found.end(), position), found.end())
                << utf8(name) << " as \"" << utf8(text) << "\" offers "
                << testing::PrintToString(namesOf(found));
        }
    }
}

TEST(SuggestItems, EveryNameTypedInInitialsIsOfferedWhereFewNamesShareThem) {
    // Names are grouped by their initials, so names that share initials land together.
    std::map<std::u16string, std::vector<int>> byInitials;
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position)
        byInitials[spelled(ItemCatalogue::entry(position), u"", true)].push_back(position);
    std::size_t checked = 0;
    for (const auto& [initials, positions] : byInitials) {
        // If more names share the initials than there are rows, they cannot all be offered, so
        // that group is skipped.
        if (positions.size() > listRows)
            continue;
        const std::vector<int> found = suggestItems(initials, listRows);
        for (const int position : positions) {
            ++checked;
            EXPECT_NE(std::find(found.begin(), found.end(), position), found.end())
                << utf8(ItemCatalogue::entry(position)) << " as \"" << utf8(initials)
                << "\" offers " << testing::PrintToString(namesOf(found));
        }
    }
    // Counts the names actually checked, so the skips above cannot hollow out the test.
    EXPECT_GT(checked, 1000U);
}

TEST(SuggestItems, EveryNameIsOfferedFirstForItself) {
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position) {
        // A limit of 1 makes the name pass only if it ranks first for itself.
        const std::vector<int> found = suggestItems(ItemCatalogue::entry(position), 1);
        // ASSERT guards the front() read below.
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found.front(), position) << utf8(ItemCatalogue::entry(position));
    }
}

TEST(SuggestItems, EveryNameWrittenInTraditionalCharactersIsOfferedFirst) {
    // emplace keeps the first pair for a simplified character, so a character with several
    // traditional forms gets the first one listed.
    std::map<char16_t, char16_t> traditionalOf;
    for (const vekkiro::Simplification& pair : vekkiro::simplifications())
        traditionalOf.emplace(pair.simplified, pair.traditional);
    std::size_t changed = 0;
    for (int position = 1; position < ItemCatalogue::sentinelPosition; ++position) {
        std::u16string text(ItemCatalogue::entry(position));
        for (char16_t& unit : text)
            if (const auto found = traditionalOf.find(unit); found != traditionalOf.end())
                unit = found->second;
        // A name with no character that changes is skipped, since the previous test already covers
        // it.
        if (text == ItemCatalogue::entry(position))
            continue;
        ++changed;
        EXPECT_EQ(suggestItems(text, listRows).front(), position) << utf8(text);
    }
    // Requires that enough names changed for the test to mean something.
    EXPECT_GT(changed, 800U);
}

TEST(SuggestionTables, FitTheirBudget) {
    // The tables must fit within 1 MiB.
    EXPECT_LE(vekkiro::suggestionTableBytes(), 1024U * 1024U);
}

} // namespace
