#include "english_kinds.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace vekkiro::tools {

namespace {

// How far above a name's kind a kind may be (mushroom, agaric, basidiomycete, fungus); how many
// names it may have at any depth, and how many of the table's words: more, and it is a sort of
// things too broad to answer for (food, a bush, an arthropod). The list reads a kind of as many
// words as narrow.
constexpr int levelsAbove = 3;
constexpr std::size_t mostNames = 8;
constexpr std::size_t mostWords = 40;

bool isLiving(Domain domain) {
    return domain == Domain::Food || domain == Domain::Plant || domain == Domain::Animal;
}

// The kind of a name's longest end that the table has; -1 for none.
int kindOfName(const QString& name, const WordKinds& kinds) {
    for (qsizetype at = 0; at + 1 < name.size(); ++at) {
        const QString end = name.mid(at);
        const auto word = std::lower_bound(
            kinds.words.begin(), kinds.words.end(), end,
            [](const KindOfWord& entry, const QString& text) { return entry.word < text; });
        if (word != kinds.words.end() && word->word == end)
            return word->kind;
    }
    return -1;
}

// Every kind above a kind, at any depth, with how many levels up it first is.
std::map<int, int> kindsAbove(int kind, const WordKinds& kinds) {
    std::map<int, int> above;
    std::vector<int> level{kind};
    for (int depth = 1; !level.empty(); ++depth) {
        std::vector<int> next;
        for (const int at : level)
            for (const int broader : {kinds.kinds[at].broader, kinds.kinds[at].alsoBroader})
                if (broader >= 0 && above.emplace(broader, depth).second)
                    next.push_back(broader);
        level = next;
    }
    return above;
}

} // namespace

std::vector<EnglishGloss> findEnglishForKinds(const WordNet& wordnet, const WordKinds& kinds,
                                              std::span<const std::u16string_view> names,
                                              std::span<const Category> bins,
                                              std::span<const EnglishGloss> english) {
    // How many of the table's words each kind has at or below it.
    std::map<int, std::size_t> wordsOf;
    for (const KindOfWord& word : kinds.words) {
        ++wordsOf[word.kind];
        for (const auto& [kind, depth] : kindsAbove(word.kind, kinds))
            ++wordsOf[kind];
    }
    // The names of each kind above their own, near enough above and at any depth, by the kind's
    // place.
    std::map<int, std::vector<std::size_t>> namesNear;
    std::map<int, std::vector<std::size_t>> namesAtAnyDepth;
    QSet<int> kindsOfNames;
    for (std::size_t at = 0; at < names.size(); ++at) {
        const QString name =
            QString::fromUtf16(names[at].data(), static_cast<qsizetype>(names[at].size()));
        const int own = kindOfName(name, kinds);
        if (own < 0)
            continue;
        kindsOfNames.insert(own);
        for (const auto& [kind, depth] : kindsAbove(own, kinds)) {
            namesAtAnyDepth[kind].push_back(at);
            if (depth <= levelsAbove)
                namesNear[kind].push_back(at);
        }
    }

    QSet<QString> known;
    for (const EnglishGloss& gloss : english)
        known.insert(gloss.stems);
    QHash<QString, QStringList> pluralsOf;
    for (auto plural = wordnet.singulars.cbegin(); plural != wordnet.singulars.cend(); ++plural)
        pluralsOf[plural.value()].append(plural.key());

    std::set<std::tuple<QString, QString, QString>> found;
    for (const auto& [kind, of] : namesNear) {
        const KindNode& node = kinds.kinds[kind];
        const std::vector<std::size_t>& all = namesAtAnyDepth[kind];
        // What lives or grew is kitchen waste; a name of another bin under such a kind is one
        // the table took in another sense (象棋, chess, for brome grass), and leaves the kind
        // no answer.
        if (!isLiving(node.domain) || kindsOfNames.contains(kind) || all.size() > mostNames ||
            wordsOf[kind] > mostWords || std::any_of(all.begin(), all.end(), [&](std::size_t at) {
                return bins[at] != Category::KitchenWaste;
            }))
            continue;
        for (const QString& word : wordnet.synsets.value(node.offset).words) {
            if (wordnet.senses.value(word.toLower()).value(0) != node.offset)
                continue;
            QStringList typed{typedForm(word)};
            for (const QString& plural : pluralsOf.value(word))
                typed.append(typedForm(plural));
            for (const QString& form : typed) {
                const QString phrase = englishOf(form);
                const QString stems = stemsOf(phrase);
                if (stems.isEmpty() || known.contains(stems))
                    continue;
                for (const std::size_t at : of)
                    found.emplace(stems, phrase,
                                  QString::fromUtf16(names[at].data(),
                                                     static_cast<qsizetype>(names[at].size())));
            }
        }
    }
    std::vector<EnglishGloss> added;
    for (const auto& [stems, text, meaning] : found)
        added.push_back({stems, text, meaning, false, true});
    return added;
}

} // namespace vekkiro::tools
