// What kind of thing a text and a name are by their words, and the rows it keeps out: a thing of
// the other world, a thing beside the one typed, what it held, a guess of a far kind. Rows a
// person must still get: the peel of a fruit, a slip for a name, names beside a name typed whole.
#include "suggestion_names.h"
#include "suggestions/word_kinds.h"

#include <vekkiro/dictionary.h>
#include <vekkiro/item_catalogue.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vekkiro::isCommonWord;
using vekkiro::ItemCatalogue;
using vekkiro::kindOfWord;
using vekkiro::testing::expectNotOffered;
using vekkiro::testing::Meant;
using vekkiro::testing::OffersTheNameMeant;
using vekkiro::testing::utf8;
using namespace vekkiro::suggestions;

struct Kinded {
    std::u16string text;
    World world;
    bool oneWord;
};

TEST(KindOfWords, IsTheKindAndWorldOfTheHeadWord) {
    const std::vector<Kinded> texts{
        {u"酸奶", World::Living, true},    // yoghurt, food
        {u"冰箱", World::Made, true},      // a refrigerator
        {u"塑料", World::Either, true},    // plastic, a stuff things of either are made of
        {u"过期药品", World::Made, false}, // its head, 药品: medicines
        {u"旧围巾", World::Made, true},    // an old scarf: one word, said to be old
        {u"手机壳", World::Either, false}, // a head the table lacks (壳) is of any world
        {u"公仔面", World::Either, false}, // instant noodles: 公仔, a doll, says nothing
        {u"milk", World::Either, false},   // letters have no kind by words
    };
    for (const Kinded& text : texts) {
        const KindOfWords kind = kindOfWords(text.text);
        EXPECT_EQ(kind.world, text.world) << utf8(text.text);
        EXPECT_EQ(kind.isOneWord(), text.oneWord) << utf8(text.text);
    }
    EXPECT_EQ(kindOfWords(u"过期药品").kind, kindOfWord(u"感冒药")) << "both medicine";
}

int positionOf(std::u16string_view name) {
    const auto& entries = ItemCatalogue::entries();
    return static_cast<int>(std::find(entries.begin(), entries.end(), name) - entries.begin()) + 1;
}

TEST(KindsOfNames, FollowTheCatalogueBinThenTheWordBeforeAnUnknownHead) {
    const std::vector<std::pair<std::u16string, World>> names{
        {u"莲藕片", World::Living}, // kitchen waste, though 片 is a disc
        {u"手机", World::Made},     // a recyclable
        {u"手机壳", World::Made},   // other waste: 壳 is of no one world, 手机 is made
        {u"酸奶勺", World::Made},   // a spoon
    };
    for (const auto& [name, world] : names) {
        const int position = positionOf(name);
        ASSERT_LT(position, ItemCatalogue::sentinelPosition) << utf8(name);
        EXPECT_EQ(kindsOfNames()[static_cast<std::size_t>(position - 1)].world, world)
            << utf8(name);
    }
}

TEST(NearKinds, AreOneKindOrKindsOfOneKindJustAbove) {
    const std::vector<std::tuple<std::u16string, std::u16string, bool>> pairs{
        {u"感冒药", u"药品", true}, // medicine, both
        {u"竹席", u"凉席", true},   // mats
        {u"苹果", u"水果", true},   // an apple is a fruit
        {u"键盘", u"光盘", false},  // a keyboard and a compact disc: devices, at a remove
        {u"空调", u"滤芯", false},  // an air conditioner and its filter
        {u"牙膏", u"塑料", false},  // toothpaste and plastic
    };
    for (const auto& [one, other, near] : pairs) {
        ASSERT_NE(kindOfWord(one), vekkiro::noKind) << utf8(one);
        ASSERT_NE(kindOfWord(other), vekkiro::noKind) << utf8(other);
        EXPECT_EQ(nearKinds(kindOfWord(one), kindOfWord(other)), near)
            << utf8(one) << " " << utf8(other);
    }
    EXPECT_TRUE(nearKinds(vekkiro::noKind, kindOfWord(u"光盘"))) << "unknown is near";
}

TEST(CommonWords, AreWordsOfTheirOwnNotSlips) {
    for (const std::u16string word : {u"快递", u"键盘", u"塑料"})
        EXPECT_TRUE(isCommonWord(word)) << utf8(word);
    for (const std::u16string text : {u"塑科", u"快", u"快递盒", u""})
        EXPECT_FALSE(isCommonWord(text)) << utf8(text);
}

// Rows that another thing than the one typed would be, each with why.
TEST(SuggestItems, OfferNoThingOfAnotherKindByTheWords) {
    expectNotOffered({
        {u"酸奶", u"酸奶勺"},           // a spoon is no food
        {u"空调", u"空调滤芯"},         // a thing beside the one typed
        {u"香肠", u"香肠壳"},           // the casing of a food, other waste
        {u"化妆品瓶子", u"化妆品瓶盖"}, // a cap, no bottle
        {u"老鼠药", u"老鼠"},           // what the poison is for
        {u"奶粉罐", u"奶粉"},           // what the can held
        {u"牙膏盒", u"牙膏"},           //
        {u"米线", u"线"},               // a food whose last character is a thread
        {u"电线", u"线"},               // a wire is no thread
        {u"松针", u"绣花针"},           // a leaf, no needle
        {u"键盘", u"光盘"},             // a word of its own is no slip
        {u"快递盒", u"快餐盒"},         // boxes go in two bins: their stuff tells
        {u"平底锅", u"砂锅"},           // so do pots
        {u"纽扣电池", u"纽扣"},         // a button is no battery
        {u"酒瓶", u"瓷酒瓶"}, // bottles' bins follow their stuff, which 酒瓶 leaves open
        {u"硬纸板", u"菜板"}, // a chopping board is no cardboard
        {u"穿不下的衣服", u"衣服标签"}, // a label, a word of its own after the clothes
        {u"机顶盒", u"外卖盒子"},       // boxes come in every stuff: a box is no other word
        {u"diaoxie de hua", u"花生"},   // a noun of one syllable says too little for longer names
    });
}

// What a person must still get: the parts of what lives or grew, slips for a name, a typo in
// front of a head, names beside a name typed whole.
INSTANTIATE_TEST_SUITE_P(
    KindsByWords, OffersTheNameMeant,
    testing::Values(Meant{"a_fruits_peel", u"西瓜", u"西瓜皮", 0},
                    Meant{"a_name_in_a_description", u"吃剩的蛋糕", u"蛋糕", 0},
                    Meant{"a_slip_that_is_no_word", u"灯炮", u"灯泡", 0},
                    Meant{"a_typo_before_the_head", u"塑科袋", u"塑料袋", 0},
                    Meant{"another_word_before_the_head", u"塑膠瓶", u"塑料瓶", 0},
                    Meant{"beside_a_name_typed_whole", u"手机", u"手机壳", 1},
                    Meant{"a_fruit_of_its_kind", u"无花果", u"水果", 0},
                    // A name typed whole keeps the names beside it after it; a name that ends
                    // with the thing is of its kind whatever its bin; a 子 says nothing.
                    Meant{"a_name_typed_whole_and_its_box", u"牛奶", u"牛奶盒", 2},
                    Meant{"a_name_ending_with_the_thing", u"草药", u"中草药", 0},
                    Meant{"a_name_with_its_zi", u"一个鸭架子", u"鸭架子", 0},
                    Meant{"a_thing_with_a_zi", u"土豆皮子", u"土豆皮", 0}));

} // namespace
