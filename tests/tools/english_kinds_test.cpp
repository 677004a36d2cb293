// English for names by a kind above their own, over a small tree of kinds built by hand: which
// kinds lead to names, and which are too broad, of another bin or another sense.
#include "english_kinds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vekkiro::Category;
using vekkiro::tools::Domain;
using vekkiro::tools::EnglishGloss;
using vekkiro::tools::KindNode;
using vekkiro::tools::KindOfWord;
using vekkiro::tools::WordKinds;
using vekkiro::tools::WordNet;

// thallophyte ← fungus ← basidiomycete ← agaric (平菇) ← mushroom (蘑菇, 香菇, and 干蘑菇 by its
// head word); brome ←
// chess, a grass, which the table took 象棋 (chess, the game) for; vertebrate ← rodent ← rat
// (老鼠), whose English the dictionary gives already, with many words of vertebrates.
struct Tree {
    WordNet wordnet;
    WordKinds kinds;

    Tree() {
        const auto kind = [&](const QString& offset, const QString& word, Domain domain,
                              int broader) {
            kinds.kinds.push_back({offset, word, domain, broader, -1});
            wordnet.synsets.insert(offset, {{word}, {}, {}, 20, {}});
            wordnet.senses[word.toLower()].append(offset);
            return static_cast<int>(kinds.kinds.size() - 1);
        };
        const int organism = kind("1", "organism", Domain::Other, -1);
        const int thallophyte = kind("11", "thallophyte", Domain::Plant, organism);
        const int fungus = kind("2", "fungus", Domain::Plant, thallophyte);
        const int basidiomycete = kind("3", "basidiomycete", Domain::Plant, fungus);
        const int agaric = kind("4", "agaric", Domain::Plant, basidiomycete);
        const int mushroom = kind("5", "mushroom", Domain::Food, agaric);
        const int brome = kind("6", "brome", Domain::Plant, organism);
        const int chess = kind("7", "chess", Domain::Plant, brome);
        const int vertebrate = kind("8", "vertebrate", Domain::Animal, organism);
        const int rodent = kind("9", "rodent", Domain::Animal, vertebrate);
        const int rat = kind("10", "rat", Domain::Animal, rodent);
        wordnet.singulars.insert("fungi", "fungus");
        kinds.words = {{"老鼠", rat},
                       {"平菇", agaric},
                       {"蘑菇", mushroom},
                       {"象棋", chess},
                       {"香菇", mushroom}};
        for (int more = 0; more < 50; ++more)
            kinds.words.push_back({QString("动物%1").arg(more), vertebrate});
        std::sort(kinds.words.begin(), kinds.words.end(),
                  [](const KindOfWord& a, const KindOfWord& b) { return a.word < b.word; });
    }
};

TEST(EnglishForKinds, LeadsFromANarrowKindAboveToItsNamesOfKitchenWaste) {
    const Tree tree;
    const std::vector<std::u16string_view> names = {u"蘑菇", u"香菇", u"干蘑菇",
                                                    u"平菇", u"象棋", u"老鼠"};
    const std::vector<Category> bins = {Category::KitchenWaste, Category::KitchenWaste,
                                        Category::KitchenWaste, Category::KitchenWaste,
                                        Category::OtherWaste,   Category::KitchenWaste};
    const std::vector<EnglishGloss> english = {{"rodent", "rodent", "老鼠", false}};
    std::vector<std::string> found;
    for (const EnglishGloss& gloss :
         vekkiro::tools::findEnglishForKinds(tree.wordnet, tree.kinds, names, bins, english)) {
        EXPECT_TRUE(gloss.ofItsKind);
        found.push_back((gloss.english + "→" + gloss.meaning).toStdString());
    }
    const std::vector<std::string> expected = {
        // Up to three kinds above a name's, and a plural: not the agaric, the kind of 平菇,
        // whose English is the name's own, nor the thallophyte, four kinds above the mushroom.
        "basidiomycete→干蘑菇", "basidiomycete→平菇", "basidiomycete→蘑菇", "basidiomycete→香菇",
        "fungi→干蘑菇",         "fungi→平菇",         "fungi→蘑菇",         "fungi→香菇",
        "fungus→干蘑菇",        "fungus→平菇",        "fungus→蘑菇",        "fungus→香菇",
        "thallophyte→平菇",
        // Not brome for 象棋, other waste; not rodent, which the dictionary gives already; not
        // vertebrate, with too many words under it.
    };
    EXPECT_EQ(found, expected);
}

} // namespace
