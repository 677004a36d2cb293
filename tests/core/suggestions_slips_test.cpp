// Slips of the fingers in Latin letters: what counts as one, pinyin and English typed with one,
// English and Chinese in one text, and the texts that must still offer nothing.
#include "suggestion_names.h"

#include <vekkiro/hanzi.h>
#include <vekkiro/item_catalogue.h>
#include <vekkiro/slips.h>
#include <vekkiro/suggestions.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vekkiro::ItemCatalogue;
using vekkiro::suggestItems;
using vekkiro::testing::listRows;
using vekkiro::testing::Meant;
using vekkiro::testing::namesOf;
using vekkiro::testing::OffersTheNameMeant;
using vekkiro::testing::utf8;

// `typed` is compared with `meant`. With startOnly set, `meant` needs only to begin with the typed
// text plus one slip. `isSlip` is the expected answer.
struct Slip {
    const char* label;
    std::string_view typed;
    std::string_view meant;
    bool startOnly;
    bool isSlip;
};

// gtest names each case and prints it by its label instead of by its field values.
void PrintTo(const Slip& row, std::ostream* out) {
    *out << row.label;
}

class OneSlip : public testing::TestWithParam<Slip> {};

// Exactly one slip counts: a letter missing, one too many, two neighbours swapped, or a key beside
// the right one. No slip, two slips, a far key or a distant swap do not. A correct prefix with
// startOnly is not a slip.
TEST_P(OneSlip, IsToldFromTwoAndFromNone) {
    EXPECT_EQ(vekkiro::isOneSlip(GetParam().typed, GetParam().meant, GetParam().startOnly),
              GetParam().isSlip);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, OneSlip,
    testing::Values(Slip{"missing", "batery", "battery", false, true},
                    Slip{"missing_last", "toothpast", "toothpaste", false, true},
                    Slip{"missing_first", "attery", "battery", false, true},
                    Slip{"one_too_many", "batteery", "battery", false, true},
                    Slip{"doubled_last", "kouzhaoo", "kouzhao", false, true},
                    Slip{"swapped", "candel", "candle", false, true},
                    Slip{"swapped_first", "abttery", "battery", false, true},
                    Slip{"key_next_to_it", "yikaguan", "yilaguan", false, true},
                    Slip{"key_far_from_it", "yizaguan", "yilaguan", false, false},
                    Slip{"typed_right", "battery", "battery", false, false},
                    Slip{"two_slips", "batery", "batteries", false, false},
                    Slip{"two_missing", "btery", "battery", false, false},
                    Slip{"swapped_far", "bttaery", "battery", false, false},
                    Slip{"in_a_start", "suliaopnig", "suliaopingzi", true, true},
                    Slip{"a_start_typed_right", "suliao", "suliaoping", true, false},
                    Slip{"a_start_is_not_the_whole", "suliaopnig", "suliaopingzi", false, false}));

// Checks all 26 × 26 letter pairs for symmetry. q and a are neighbours one row apart, q and p sit
// at opposite ends, and a key is not its own neighbour.
TEST(OneSlip, KeysNextToEachOtherGoBothWays) {
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            EXPECT_EQ(vekkiro::areNeighbourKeys(a, b), vekkiro::areNeighbourKeys(b, a))
                << a << ' ' << b;
    EXPECT_TRUE(vekkiro::areNeighbourKeys('g', 'h'));
    EXPECT_TRUE(vekkiro::areNeighbourKeys('q', 'a'));
    EXPECT_FALSE(vekkiro::areNeighbourKeys('q', 'p'));
    EXPECT_FALSE(vekkiro::areNeighbourKeys('a', 'a'));
}

// The last field is the row where the name meant must appear. 0 means the first row.
INSTANTIATE_TEST_SUITE_P(MistypedPinyin, OffersTheNameMeant,
                         testing::Values(Meant{"swapped", u"suliaopnig", u"塑料瓶", 0},
                                         Meant{"doubled", u"kouzhaoo", u"口罩", 0},
                                         Meant{"missing", u"bolipng", u"玻璃瓶", 0},
                                         Meant{"key_next_to_it", u"yikaguan", u"易拉罐", 0},
                                         Meant{"in_a_start", u"xiangjioapi", u"香蕉皮", 0},
                                         Meant{"below_the_pinyin_typed_right", u"zhiijin", u"纸巾",
                                               0}));

// "banan peel" may rank as low as row 7, the last of the eight rows.
INSTANTIATE_TEST_SUITE_P(MistypedEnglish, OffersTheNameMeant,
                         testing::Values(Meant{"missing", u"batery", u"电池", 0},
                                         Meant{"missing_last", u"toothpast", u"牙膏", 0},
                                         Meant{"swapped", u"newspapre", u"报纸", 0},
                                         Meant{"swapped_at_the_end", u"candel", u"蜡烛", 0},
                                         Meant{"a_plural_of_a_slip", u"peanut shels", u"花生壳", 0},
                                         Meant{"after_the_words_read", u"banan peel", u"香蕉皮",
                                               7}));

// Mixed texts are allowed lower rows (up to 2) where the Chinese part also matches other names.
INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, OffersTheNameMeant,
                         testing::Values(Meant{"english_first", u"milk盒", u"牛奶盒", 0},
                                         Meant{"chinese_first_spaced", u"纸 cup", u"一次性纸杯", 2},
                                         Meant{"a_whole_word", u"egg壳", u"鸡蛋壳", 1},
                                         Meant{"without_its_zi", u"coffee杯子", u"纸咖啡杯", 1},
                                         Meant{"an_ending_character", u"塑料bag", u"塑料袋", 0}));

// The row of a mistyped English word shows the word put right.
TEST(SuggestEnglish, AMistypedWordShowsTheWordMeant) {
    // suggest returns full suggestions rather than positions. The first English word of the top
    // one is the corrected spelling.
    const std::vector<vekkiro::Suggestion> found = vekkiro::suggest(u"batery", listRows);
    // ASSERT guards front() below.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().english[0], "battery");
}

// Key-mashing, English courtesies and pinyin greetings name no thing, so each must yield an empty
// list.
TEST(SuggestItems, NothingForKeyMashingGreetingsOrWordsForNoThing) {
    for (const std::u16string text :
         {u"asdfjkl", u"zxcvb", u"qwerty", u"hjkl", u"hello", u"tomorrow", u"please", u"thanks",
          u"goodbye", u"sorry", u"nihao", u"xiexie", u"zaijian", u"chifan", u"meiyou"})
        EXPECT_EQ(suggestItems(text, listRows).size(), 0U) << utf8(text);
}

// Over every tenth name whose commonest pinyin has six letters or more: with one slip in its
// middle, swapped, missing or doubled, it still offers the name.
TEST(SuggestItems, TheCataloguesPinyinWithASlipStillOffersTheName) {
    // `tried` counts the variants actually run, and `missed` collects those whose name was not
    // offered.
    std::size_t tried = 0;
    std::vector<std::string> missed;
    // Steps by ten from position 1, sampling one name in ten.
    for (int position = 1; position < ItemCatalogue::sentinelPosition; position += 10) {
        std::u16string spelled;
        // This spelling has no separators and leaves ASCII case as it is.
        for (const char16_t unit : ItemCatalogue::entry(position)) {
            if (unit < 0x80) {
                spelled += unit;
                continue;
            }
            for (const char letter : vekkiro::pinyinOf(unit)[0])
                spelled += static_cast<char16_t>(letter);
        }
        // With six or more letters, middle + 1 stays in range and the slip falls away from both
        // ends.
        if (spelled.size() < 6)
            continue;
        // For "dianchi" (7 letters) the middle is 3, giving "diacnhi" when swapped, "diachi" with
        // a letter missing, and "diannchi" with one doubled.
        const std::size_t middle = spelled.size() / 2;
        std::u16string swapped = spelled;
        std::swap(swapped[middle], swapped[middle + 1]);
        std::u16string missing = spelled;
        missing.erase(middle, 1);
        std::u16string doubled = spelled;
        doubled.insert(middle, 1, spelled[middle]);
        for (const std::u16string& text : {swapped, missing, doubled}) {
            // Only a swap of two equal letters can leave the spelling unchanged, and that variant
            // is skipped.
            if (text == spelled)
                continue;
            ++tried;
            const std::vector<int> found = suggestItems(text, listRows);
            if (std::find(found.begin(), found.end(), position) == found.end())
                missed.push_back(utf8(text));
        }
    }
    // Needs at least 300 variants run. Misses are tolerated up to 1% of tried, so 350 tried allows
    // 3.
    ASSERT_GT(tried, 300U);
    // A spelling one slip from several names' may leave the one meant off the rows.
    EXPECT_LE(missed.size(), tried / 100) << testing::PrintToString(missed);
}

} // namespace
