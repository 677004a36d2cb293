// What kind of thing the dictionary's words name, over a few lines as CC-CEDICT, jieba's word list
// and WordNet have them: the sense a word's glosses choose, and the words a character alone
// leaves without a kind.
#include "sources.h"
#include "word_kinds.h"
#include "wordnet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vekkiro::Category;
using vekkiro::tools::Domain;

const QByteArray indexNoun =
    R"(  1 This software and database is being provided to you, the LICENSEE, by
mouse n 2 1 @ 2 0 00000101 00000103
rodent n 1 1 @ 1 0 00000102
device n 1 1 ~ 1 0 00000104
leaf n 1 1 @ 1 0 00000105
drug n 1 1 @ 1 0 00000106
medicine n 2 1 @ 2 0 00000107 00000108
instant n 1 1 @ 1 0 00000109
flash n 1 1 @ 1 0 00000110
oil n 1 1 @ 1 0 00000111
synthetic_resin n 1 1 @ 1 0 00000112
plastic n 1 1 @ 1 0 00000113
spoon n 1 1 @ 1 0 00000114
cutlery n 1 1 @ 1 0 00000115
ladle n 1 1 @ 1 0 00000116
shell n 2 1 @ 2 0 00000117 00000118
case n 1 1 @ 1 0 00000119
husk n 1 1 @ 1 0 00000122
cake n 2 1 @ 2 0 00000120 00000121
method n 1 1 @ 1 0 00000123
condom n 1 1 @ 1 0 00000124
)";

const QByteArray dataNoun =
    R"(  1 This software and database is being provided to you, the LICENSEE, by
00000101 05 n 01 mouse 0 001 @ 00000102 n 0000 | any of numerous small rodents
00000102 05 n 01 rodent 0 000 | a gnawing mammal
00000103 06 n 02 mouse 0 computer_mouse 0 001 @ 00000104 n 0000 | a hand-operated electronic device that controls the cursor on a computer screen
00000104 06 n 01 device 0 000 | an instrumentality invented for a particular purpose
00000105 20 n 01 leaf 0 000 | the main organ of photosynthesis of a plant
00000106 06 n 01 drug 0 000 | a substance used as a medicine or narcotic
00000107 09 n 01 medicine 0 000 | the branches of medical science
00000108 06 n 02 medicine 0 medication 0 001 @ 00000106 n 0000 | something that treats or prevents an illness
00000109 28 n 01 instant 0 000 | a very short time
00000110 06 n 01 flash 0 001 @ 00000104 n 0000 | a lamp for taking photographs
00000111 27 n 01 oil 0 000 | a slippery or viscous liquid
00000112 27 n 02 synthetic_resin 0 resin 0 000 | a resin made by polymerisation
00000113 27 n 01 plastic 0 000 | a synthetic material that can be moulded
00000114 06 n 01 spoon 0 001 @ 00000115 n 0000 | a piece of cutlery with a shallow bowl
00000115 06 n 01 cutlery 0 000 | implements for eating food
00000116 06 n 01 ladle 0 001 @ 00000115 n 0000 | a spoon with a long handle
00000117 06 n 01 shell 0 000 | ammunition fired from a gun
00000118 17 n 01 shell 0 000 | the hard outer covering of a nut or an egg
00000119 06 n 01 case 0 000 | a container for carrying or holding something
00000120 06 n 01 cake 0 000 | a block of solid substance such as soap
00000121 13 n 01 cake 0 000 | baked goods made from flour and sugar
00000122 20 n 01 husk 0 000 | the dry outer covering of a seed
00000123 09 n 01 method 0 000 | a way of doing something
00000124 06 n 01 condom 0 000 | a sheath worn over the penis
)";

QString senseOf(const QStringList& glosses) {
    const auto wordnet = vekkiro::tools::readWordNet(indexNoun, dataNoun, "mice mouse\n");
    const QString offset = vekkiro::tools::senseOfGlosses(glosses, wordnet);
    return offset.isEmpty() ? QStringLiteral("none")
                            : wordnet.synsets[offset].words.join(' ') + ' ' + offset.right(3);
}

TEST(SenseOfGlosses, IsTheThingTheGlossesAgreeOnAndTheirParenthesesSay) {
    const std::vector<std::pair<QStringList, QString>> glosses{
        // A field in parentheses picks the sense (WordNet's first is the rodent).
        {{"(computing) mouse"}, "mouse computer_mouse 103"},
        // Two glosses agree on a drug and its kind, medicine; the first, of three words and more,
        // is not looked up whole.
        {{"leaf of the iris", "medicine", "drug"}, "drug 106"},
        // What comes before "for", and a phrase's head noun.
        {{"medicine for colds"}, "medicine medication 108"},
        {{"engine oil"}, "oil 111"},
        // The first gloss WordNet has is a time: the word names no thing.
        {{"an instant", "a flash"}, "none"},
        {{"to pester"}, "none"},
    };
    for (const auto& [said, sense] : glosses)
        EXPECT_EQ(senseOf(said), sense) << said.join("; ").toStdString();
}

const QByteArray dictionary = R"json(export default {"all":[
["塑料","塑料","su4 liao4","plastic",[],[]],
["塑膠","塑胶","su4 jiao1",["synthetic resin; plastic cement","(Tw) plastic"],[],[]],
["勺","勺","shao2","spoon; ladle",[],[]],
["殼","壳","ke2",["(coll.) shell (of an egg, nut, crab etc)","husk","case; casing"],[],[]],
["蛋糕","蛋糕","dan4 gao1","cake",[],[]],
["鼠標","鼠标","shu3 biao1","(computing) mouse",[],[]],
["一刹那","一刹那","yi1 cha4 na4",["an instant","a flash"],[],[]],
["套套","套套","tao4 tao5",["methods","(slang) condom"],[],[]],
["安全套","安全套","an1 quan2 tao4","condom",[],[]]
],"variantLookup":[],"classifierLookup":[]})json";

const QByteArray wordList = R"(塑料 996 n
塑胶 72 n
勺 300 n
壳 300 n
蛋糕 500 n
鼠标 230 n
一刹那 40 n
套套 28 n
安全套 100 n
瓶 1800 n
)";

TEST(FindWordKinds, ReadsEachWordInTheSenseTheCatalogueMakesLikelier) {
    const auto wordnet = vekkiro::tools::readWordNet(indexNoun, dataNoun, "mice mouse\n");
    const auto entries = vekkiro::tools::readDictionary(dictionary);
    const auto words = vekkiro::tools::readWordList(wordList);
    const std::vector<std::u16string_view> names = {u"塑料瓶", u"酸奶勺", u"花生壳", u"蛋糕",
                                                    u"安全套"};
    const std::vector<Category> bins = {Category::Recyclable, Category::OtherWaste,
                                        Category::KitchenWaste, Category::KitchenWaste,
                                        Category::OtherWaste};
    const auto kinds = vekkiro::tools::findWordKinds(entries, words, wordnet, names, bins);
    std::vector<std::string> found;
    for (const auto& word : kinds.words)
        found.push_back((word.word + "→" + kinds.kinds[static_cast<std::size_t>(word.kind)].label)
                            .toStdString());
    const std::vector<std::string> expected = {
        "勺→spoon",     // a character whose senses are all made things
        "塑料→plastic", // the first word of a name
        "塑胶→plastic", // Taiwan's sense, the one a catalogue word has, over synthetic resin
        "套套→condom",  // mostly methods, and in slang the thing a name is
        "安全套→condom",
        "蛋糕→cake",  // kitchen waste: the cake to eat, not a cake of soap (below)
        "鼠标→mouse", // the computer's: no catalogue word is a mouse of either sort
        // Not: 壳 (a shell that is fired, a nut's, a husk: of no one sort), 一刹那 (an instant),
        // 瓶 (the word list's, but not the dictionary's).
    };
    EXPECT_EQ(found, expected);
    const auto kindOf = [&](const QString& word) {
        for (const auto& entry : kinds.words)
            if (entry.word == word)
                return kinds.kinds[static_cast<std::size_t>(entry.kind)];
        return vekkiro::tools::KindNode{};
    };
    EXPECT_EQ(kindOf("蛋糕").domain, Domain::Food);
    EXPECT_EQ(kindOf("鼠标").offset, QStringLiteral("00000103"));
    // Every kind above a word's is in the table, and its place is that of the broader kind.
    const auto spoon = kindOf("勺");
    ASSERT_GE(spoon.broader, 0);
    EXPECT_EQ(kinds.kinds[static_cast<std::size_t>(spoon.broader)].label,
              QStringLiteral("cutlery"));
}

} // namespace
