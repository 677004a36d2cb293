// A row shows its bin, so it is read as the answer: the stages that keep rows of another bin
// out of the list. What a name's kind is by the dictionary's words, the states a text names, and
// the whole list for things whose kind the catalogue files in two bins.
#include "suggestion_names.h"
#include "suggestions/name_kinds.h"
#include "suggestions/state_filter.h"

#include <vekkiro/item_catalogue.h>
#include <vekkiro/suggestions.h>
#include <vekkiro/suggestions_measure.h>

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vekkiro::ItemCatalogue;
using vekkiro::testing::expectNotOffered;
using vekkiro::testing::listRows;
using vekkiro::testing::Meant;
using vekkiro::testing::namesOf;
using vekkiro::testing::OffersTheNameMeant;
using vekkiro::testing::utf8;
using namespace vekkiro::suggestions;

int positionOf(std::u16string_view name) {
    const auto& entries = ItemCatalogue::entries();
    const auto found = std::find(entries.begin(), entries.end(), name);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

TEST(NamesOfTheirLastCharactersKind, FollowTheDictionarysWordsNotTheCharacter) {
    const std::vector<std::pair<std::u16string, bool>> names{
        {u"中草药", true},    // Chinese herbal medicine: a medicine
        {u"山药", false},     // a yam
        {u"铁棍山药", false}, // its last word is 山药
        {u"水果", true},      // fruit
        {u"打火机", false},   // a lighter is no machine
        {u"芒果", false},     // a mango, though a fruit, is not worded as one
        {u"塑料瓶", true},    // no English of its own: its characters say it is
    };
    for (const auto& [name, ofItsKind] : names) {
        const int position = positionOf(name);
        ASSERT_GT(position, 0) << utf8(name);
        EXPECT_EQ(namesOfTheirLastCharactersKind()[static_cast<std::size_t>(position - 1)],
                  ofItsKind)
            << utf8(name);
    }
}

TEST(StatesIn, AreTheStatesTheCatalogueTellsApart) {
    const std::vector<std::pair<std::u16string, std::uint8_t>> texts{
        {u"沾了油的报纸", Oily},
        {u"被油渍污染的报纸", Oily | Dirty},
        {u"脏的玻璃瓶", Dirty},
        {u"湿透的纸箱", Wet},
        {u"发霉的面包", Mouldy},
        {u"酱油瓶", 0}, // 油 alone is a thing, no state
        {u"报纸", 0},
    };
    for (const auto& [text, states] : texts)
        EXPECT_EQ(statesIn(text), states) << utf8(text);
}

// What the list must not offer: a name of the thing's kind where the catalogue files the kind in
// two bins or more, a name that merely ends in the thing's character, the clean name for a text
// that names a state the catalogue files apart, what a thing of one bin held or was for, a thing
// of the kind but not of the metal or glass typed.
TEST(SuggestItems, OfferNoRowThatWouldAnswerWithAnotherBin) {
    expectNotOffered({
        {u"红酒瓶子", u"瓷酒瓶"},           // bottles are in two bins
        {u"果汁瓶子", u"瓷酒瓶"},           //
        {u"喝完的可乐罐", u"摩丝罐"},       // so are cans
        {u"海鲜壳", u"海螺壳"},             // and shells
        {u"感冒药", u"山药"},               // a yam is no medicine
        {u"吹风机", u"打火机"},             // a lighter is no 机
        {u"酸奶盒子", u"脏牛奶盒"},         // a dirty box is another thing
        {u"脏的玻璃瓶", u"玻璃瓶"},         // a dirty glass bottle is no glass bottle
        {u"沾了油的报纸", u"报纸"},         //
        {u"湿透的纸箱", u"纸盒"},           //
        {u"苹果手机壳", u"手机"},           // a phone's case is no phone
        {u"苹果手机壳", u"苹果"},           // nor an apple
        {u"一个方便面桶", u"方便面"},       // a noodle cup holds no noodles
        {u"饼干包装纸", u"饼干"},           //
        {u"不锈钢锅", u"砂锅"},             // a clay pot is no steel one
        {u"玻璃杯", u"茶杯"},               // nor is a cup of glass any cup
        {u"凋谢的花是什么垃圾", u"垃圾桶"}, // a question's words name no thing
        // English for a character that ends names: rice balls, but a 球 of every bin; a sense
        // of 音 or 派 that no name has (tea, a pie); pinyin read as English (桂皮, gui pi: pie).
        {u"ball", u"饭团"},
        {u"accent", u"铁观音"},
        {u"appointment", u"苹果派"},
        {u"gui pi", u"苹果派"},
        // English for the head of a word's English: bags of paper and of plastic go in two
        // bins; a bone (骨头) is "moral character" in another sense only.
        {u"bags", u"旧纸袋"},
        {u"character", u"鱼骨头"},
    });
}

// Where the kind's names are of one bin, they still lead there.
INSTANTIATE_TEST_SUITE_P(
    KindsOfOneBin, OffersTheNameMeant,
    testing::Values(
        Meant{"a_fruit", u"无花果", u"水果", 0}, Meant{"a_vegetable", u"卷心菜", u"蔬菜", 0},
        // English alone for a character that ends names all of one bin (knife: 刀, 修眉刀), or
        // for the head of words' English (knife: 菜刀, kitchen knife; leaves: 树叶, tree leaves).
        Meant{"english_for_what_names_end_with", u"knife", u"修眉刀", 1},
        Meant{"english_for_the_head_of_a_words_english", u"where do old knives go", u"废旧菜刀", 0},
        Meant{"english_for_the_head_of_words_english", u"where do fallen leaves go", u"树叶", 2},
        Meant{"english_for_a_words_head", u"how do i dispose of old phones", u"手机", 0},
        Meant{"one_name_of_a_two_character_head", u"液化气罐", u"煤气罐", 0},
        Meant{"a_kind_without_the_state", u"酸奶盒子", u"牛奶盒", 0},
        Meant{"the_state_first", u"脏的玻璃瓶", u"脏玻璃瓶", 0}));

TEST(SuggestItemsLeavingOut, IsTheListOfACatalogueWithoutTheName) {
    for (const std::u16string name : {u"玻璃瓶", u"西瓜皮", u"电池", u"报纸"}) {
        const int position = positionOf(name);
        ASSERT_GT(position, 0) << utf8(name);
        const std::vector<int> without = vekkiro::suggestItemsLeavingOut(name, listRows, position);
        EXPECT_EQ(std::count(without.begin(), without.end(), position), 0) << utf8(name);
        EXPECT_EQ(vekkiro::suggestItemsLeavingOut(name, listRows, 0),
                  vekkiro::suggestItems(name, listRows))
            << utf8(name);
    }
}

} // namespace
