#include "word_kinds.h"

#include "english_glosses.h"
#include "meanings.h"
#include "other_words.h"
#include "segmenter.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace vekkiro::tools {

namespace {

// How many of a word's glosses are looked up: further ones are seldom what it means.
constexpr qsizetype glossesLookedUp = 8;
// How many glosses of a character alone are looked up: its commonest senses.
constexpr qsizetype glossesOfACharacter = 4;

// WordNet's lexicographer files of things one can hold or throw away.
Domain domainOf(int lexicalFile) {
    switch (lexicalFile) {
    case 5:
        return Domain::Animal;
    case 6:
        return Domain::Made;
    case 8:
        return Domain::Body;
    case 13:
        return Domain::Food;
    case 17:
        return Domain::NaturalObject;
    case 20:
        return Domain::Plant;
    case 27:
        return Domain::Substance;
    default:
        return Domain::Other;
    }
}

// Food, plants, animals and their parts are one sort of thing where a character's senses are
// weighed: 果 is a fruit on the tree and in the bowl, 肉 flesh and meat.
Domain sortOf(Domain domain) {
    return domain == Domain::Plant || domain == Domain::Animal || domain == Domain::Body
               ? Domain::Food
               : domain;
}

// Whether a thing of this sort may be filed in the bin: kitchen waste lived or grew; recyclables
// and hazardous waste were made, or are a substance (paper, glue); other waste is anything.
bool fitsTheBin(Domain domain, Category bin) {
    switch (bin) {
    case Category::KitchenWaste:
        return domain == Domain::Food || domain == Domain::Plant || domain == Domain::Animal ||
               domain == Domain::Body;
    case Category::Recyclable:
    case Category::HazardousWaste:
        return domain == Domain::Made || domain == Domain::Substance;
    case Category::OtherWaste:
        break;
    }
    return true;
}

bool isThing(const WordNet::Synset& synset) {
    return domainOf(synset.lexicalFile) != Domain::Other;
}

// A gloss that says where a word is said: Taiwan, Hong Kong, a dialect.
const QRegularExpression
    regionLabel(R"(^\s*\((Tw|HK|Taiwan|Cantonese|dialect|[A-Za-z]+ dialect)\))");
// A gloss of what some people say by a word: a region's, a dialect's, slang.
const QRegularExpression
    saidBySome(R"(^\s*\((Tw|HK|Taiwan|Cantonese|dialect|[A-Za-z]+ dialect|slang|coll\.)\))");

// Words that say nothing of what a gloss names, left out of the comparison of glosses.
const QSet<QString> emptyWords = {
    QStringLiteral("and"),  QStringLiteral("the"),     QStringLiteral("for"),
    QStringLiteral("with"), QStringLiteral("from"),    QStringLiteral("used"),
    QStringLiteral("its"),  QStringLiteral("usually"), QStringLiteral("etc"),
    QStringLiteral("esp"),  QStringLiteral("kind"),    QStringLiteral("type"),
    QStringLiteral("made"), QStringLiteral("small"),   QStringLiteral("large"),
    QStringLiteral("that"), QStringLiteral("which"),   QStringLiteral("something"),
    QStringLiteral("any"),  QStringLiteral("one"),     QStringLiteral("form")};

// The words of a text as compared: lower case, of three letters or more, cut to five (so that
// "computing" and "computer" meet).
QSet<QString> stemsIn(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    QSet<QString> stems;
    auto words = letters.globalMatch(text.toLower());
    while (words.hasNext()) {
        const QString word = words.next().captured();
        if (word.size() >= 3 && !emptyWords.contains(word))
            stems.insert(word.left(5));
    }
    return stems;
}

// A plural's singular, as a guess where WordNet has none of its own.
QString singularOf(const QString& word, const WordNet& wordnet) {
    if (const auto irregular = wordnet.singulars.constFind(word);
        irregular != wordnet.singulars.constEnd())
        return *irregular;
    if (word.endsWith(QLatin1String("ies")))
        return word.left(word.size() - 3) + QLatin1Char('y');
    if (word.endsWith(QLatin1String("es")) && wordnet.senses.contains(word.left(word.size() - 2)))
        return word.left(word.size() - 2);
    if (word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")))
        return word.left(word.size() - 1);
    return {};
}

// The WordNet lemmas an English phrase may be, each with how far it was shortened to be one:
// itself (0); its words run together ("corn cob", corncob) or its last in the singular (1); what
// comes before "for", "of" and the like (2 more: "medicine for colds"); without its first word
// (3 more: "engine oil", oil).
void addLemmas(const QStringList& words, int shortened, const WordNet& wordnet,
               QList<std::pair<QString, int>>& lemmas) {
    if (words.isEmpty())
        return;
    lemmas.append({words.join(QLatin1Char('_')), shortened});
    if (words.size() > 1)
        lemmas.append({words.join(QString()), shortened + 1});
    if (const QString singular = singularOf(words.back(), wordnet); !singular.isEmpty()) {
        QStringList single = words;
        single.back() = singular;
        lemmas.append({single.join(QLatin1Char('_')), shortened + 1});
    }
    for (const char* before : {"for", "of", "with", "from", "used", "made", "in"}) {
        const qsizetype at = words.indexOf(QLatin1String(before));
        if (at > 0) {
            addLemmas(words.first(at), shortened + 2, wordnet, lemmas);
            break;
        }
    }
    if (words.size() > 1)
        addLemmas(words.mid(1), shortened + 3, wordnet, lemmas);
}

} // namespace

QStringList glossesOf(std::span<const DictionaryEntry* const> entries) {
    QStringList glosses;
    for (const DictionaryEntry* entry : entries)
        for (const QString& sense : entry->senses) {
            if (pointsElsewhere(sense))
                continue;
            // Who says a sense is said before its first part, for all of them ("(dialect)
            // mouse; rat").
            const QRegularExpressionMatch label = saidBySome.match(sense);
            for (const QString& part : sense.split(QLatin1Char(';'))) {
                QString gloss = part.trimmed();
                if (label.hasMatch() && !saidBySome.match(gloss).hasMatch())
                    gloss.prepend(label.captured(0).trimmed() + QLatin1Char(' '));
                if (!gloss.isEmpty() && !gloss.startsWith(QLatin1String("to ")))
                    glosses.append(gloss);
            }
        }
    return glosses;
}

namespace {

// A sense found for a word, with what it cost to find (a later gloss, more shortening, a rarer
// WordNet sense) and the gloss it was found through.
struct Found {
    int cost;
    qsizetype gloss;
};

// The senses of things the glosses may mean, by offset (so that ties go the same way on every
// run); none where the first gloss that WordNet has at all mostly means no thing ("一刹那", an
// instant: WordNet's instant is a time, though a flash is a lamp too).
QMap<QString, Found> sensesOf(const QStringList& glosses, const WordNet& wordnet,
                              bool mayMeanNoThing = true) {
    QMap<QString, Found> found;
    bool first = mayMeanNoThing;
    // Where the word mostly means no thing, only the thing some say by it counts: slang, a
    // dialect's, a region's (套套, methods, and in slang a condom).
    bool onlySaidBySome = false;
    for (qsizetype at = 0; at < std::min(glosses.size(), glossesLookedUp); ++at) {
        const QString english = englishOf(glosses[at]);
        if (english.isEmpty() || (onlySaidBySome && !saidBySome.match(glosses[at]).hasMatch()))
            continue;
        QList<std::pair<QString, int>> lemmas;
        addLemmas(english.split(QLatin1Char(' ')), 0, wordnet, lemmas);
        for (const auto& [lemma, shortened] : lemmas) {
            const QStringList senses = wordnet.senses.value(lemma);
            if (senses.isEmpty())
                continue;
            // A thing among the commonest two senses: medicine is a science first, and a drug.
            if (first && !isThing(wordnet.synsets[senses.front()]) &&
                (senses.size() < 2 || !isThing(wordnet.synsets[senses[1]]))) {
                onlySaidBySome = true;
                first = false;
                break;
            }
            first = false;
            for (qsizetype rank = 0; rank < senses.size(); ++rank) {
                const auto synset = wordnet.synsets.constFind(senses[rank]);
                if (synset == wordnet.synsets.constEnd() || !isThing(*synset))
                    continue;
                const int cost = static_cast<int>(2 * at + 3 * shortened + rank);
                const auto known = found.constFind(senses[rank]);
                if (known == found.constEnd() || known->cost > cost)
                    found.insert(senses[rank], {cost, at});
            }
            break;
        }
    }
    return found;
}

// The words a synset is said in, and its gloss, as one text.
QString wordsAndGlossOf(const WordNet::Synset& synset) {
    return synset.words.join(QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' ')) +
           QLatin1Char(' ') + synset.gloss;
}

// Of the senses found, the one most glosses agree on (it, or the kind just above or below it);
// then the one whose words and gloss share most with the glosses, above all with what their
// parentheses say of the field ("(computing) mouse": the computer mouse, not the rodent); then
// the cheapest found.
QString bestOf(const QMap<QString, Found>& found, const QStringList& glosses,
               const WordNet& wordnet) {
    static const QRegularExpression parenthesis(QStringLiteral(R"(\(([^)]*)\))"));
    QString said;
    QString fields;
    for (const QString& gloss : glosses) {
        said += gloss + QLatin1Char(' ');
        auto inside = parenthesis.globalMatch(gloss);
        while (inside.hasNext())
            fields += inside.next().captured(1) + QLatin1Char(' ');
    }
    const QSet<QString> saidStems = stemsIn(said);
    const QSet<QString> fieldStems = stemsIn(fields);
    QString best;
    int bestScore = 0;
    for (auto sense = found.cbegin(); sense != found.cend(); ++sense) {
        const WordNet::Synset& synset = wordnet.synsets[sense.key()];
        QSet<qsizetype> agreeing;
        for (auto other = found.cbegin(); other != found.cend(); ++other)
            if (other.key() == sense.key() || synset.broader.contains(other.key()) ||
                wordnet.synsets[other.key()].broader.contains(sense.key()))
                agreeing.insert(other->gloss);
        const QSet<QString> own = stemsIn(wordsAndGlossOf(synset));
        const auto shared = static_cast<int>(QSet<QString>(own).intersect(saidStems).size());
        const auto sharedField = static_cast<int>(QSet<QString>(own).intersect(fieldStems).size());
        const int score =
            4 * static_cast<int>(agreeing.size()) + 2 * shared + 4 * sharedField - sense->cost;
        if (best.isEmpty() || score > bestScore) {
            best = sense.key();
            bestScore = score;
        }
    }
    return best;
}

} // namespace

QString senseOfGlosses(const QStringList& glosses, const WordNet& wordnet) {
    return bestOf(sensesOf(glosses, wordnet), glosses, wordnet);
}

WordKinds findWordKinds(std::span<const DictionaryEntry> dictionary, const WordList& words,
                        const WordNet& wordnet, std::span<const std::u16string_view> names,
                        std::span<const Category> bins, qint64 commonEnough) {
    QHash<QString, std::vector<const DictionaryEntry*>> entriesOf;
    QSet<QString> regional;
    for (const DictionaryEntry& entry : dictionary) {
        if (!isChineseWord(entry.simplified))
            continue;
        entriesOf[entry.simplified].push_back(&entry);
        for (const QString& sense : entry.senses)
            if (regionLabel.match(sense).hasMatch())
                regional.insert(entry.simplified);
    }

    // A name, its first and last words as the segmenter splits it (暖宝宝贴 ends with 贴, though
    // the dictionary has 宝贴 too), and the character it ends with.
    const Segmenter segmenter(words);
    std::set<QString> catalogueWords;
    for (const std::u16string_view name : names) {
        const QString text = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
        QStringList parts = segmenter.segment(text);
        if (parts.size() == 1 && text.size() >= 3)
            parts = segmenter.split(text);
        for (const QString& word : {text, parts.front(), parts.back(), text.right(1)})
            if (entriesOf.contains(word))
                catalogueWords.insert(word);
    }
    std::set<QString> vocabulary = catalogueWords;
    for (auto word = words.cbegin(); word != words.cend(); ++word) {
        const QString& tag = word->tag;
        const bool verb = tag.startsWith(QLatin1Char('v')) && tag != QLatin1String("vn");
        if (word->frequency >= commonEnough && word.key().size() >= 2 && word.key().size() <= 6 &&
            !namesNoThing(tag) && !verb && entriesOf.contains(word.key()))
            vocabulary.insert(word.key());
    }
    for (const QString& word : regional)
        if (word.size() >= 2 && word.size() <= 5)
            vocabulary.insert(word);

    QHash<QString, Category> binOfName;
    for (std::size_t at = 0; at < names.size() && at < bins.size(); ++at)
        binOfName.insert(
            QString::fromUtf16(names[at].data(), static_cast<qsizetype>(names[at].size())),
            bins[at]);
    std::map<QString, QString> senses;
    const auto addSenseOf = [&](const QString& word, const auto& fits) {
        const QStringList glosses = glossesOf(entriesOf[word]);
        QMap<QString, Found> found = sensesOf(glosses, wordnet);
        QMap<QString, Found> fitting;
        for (auto sense = found.cbegin(); sense != found.cend(); ++sense)
            if (fits(sense.key(), glosses[sense->gloss]))
                fitting.insert(sense.key(), sense.value());
        if (!fitting.isEmpty())
            found = fitting;
        if (QString sense = bestOf(found, glosses, wordnet); !sense.isEmpty())
            senses.emplace(word, std::move(sense));
    };
    for (const QString& word : catalogueWords) {
        const auto bin = binOfName.constFind(word);
        if (word.size() >= 2)
            addSenseOf(word, [&](const QString& sense, const QString& /*gloss*/) {
                return bin == binOfName.constEnd() ||
                       fitsTheBin(domainOf(wordnet.synsets[sense].lexicalFile), *bin);
            });
    }
    QSet<QString> sensesOfTheCatalogue;
    for (const auto& [word, sense] : senses)
        sensesOfTheCatalogue.insert(sense);
    for (const QString& word : vocabulary)
        if (word.size() >= 2 && !catalogueWords.contains(word))
            addSenseOf(word, [&](const QString& sense, const QString& gloss) {
                return saidBySome.match(gloss).hasMatch() && sensesOfTheCatalogue.contains(sense);
            });
    // A character alone has many senses, often of things of every sort (壳: a nut's shell, a
    // phone's case, a shell that is fired; 皮: skin, leather, peel). It is a kind of thing only
    // where its commoner senses are mostly of one sort (勺: a spoon, a ladle; 果: a fruit as a
    // plant grows it and as food), and then the sense its glosses say among those.
    for (const QString& word : vocabulary) {
        if (word.size() != 1)
            continue;
        const QStringList glosses = glossesOf(entriesOf[word]).mid(0, glossesOfACharacter);
        const QMap<QString, Found> found = sensesOf(glosses, wordnet, false);
        QHash<Domain, double> weights;
        double all = 0;
        for (auto sense = found.cbegin(); sense != found.cend(); ++sense) {
            const double weight = 1.0 / (1 + sense->cost);
            weights[sortOf(domainOf(wordnet.synsets[sense.key()].lexicalFile))] += weight;
            all += weight;
        }
        for (auto sort = weights.cbegin(); sort != weights.cend(); ++sort) {
            if (sort.value() * 3 < all * 2)
                continue;
            QMap<QString, Found> ofTheSort;
            for (auto sense = found.cbegin(); sense != found.cend(); ++sense)
                if (sortOf(domainOf(wordnet.synsets[sense.key()].lexicalFile)) == sort.key())
                    ofTheSort.insert(sense.key(), sense.value());
            senses.emplace(word, bestOf(ofTheSort, glosses, wordnet));
        }
    }

    // Every sense and every kind above it, in the order of their offsets.
    std::set<QString> offsets;
    QStringList pending;
    for (const auto& [word, sense] : senses)
        pending.append(sense);
    while (!pending.isEmpty()) {
        const QString offset = pending.takeLast();
        if (!offsets.insert(offset).second)
            continue;
        pending.append(wordnet.synsets[offset].broader);
    }
    WordKinds kinds;
    QHash<QString, int> placeOf;
    for (const QString& offset : offsets) {
        placeOf.insert(offset, static_cast<int>(kinds.kinds.size()));
        const WordNet::Synset& synset = wordnet.synsets[offset];
        kinds.kinds.push_back({offset, synset.words.value(0), domainOf(synset.lexicalFile)});
    }
    for (KindNode& kind : kinds.kinds) {
        const QStringList& broader = wordnet.synsets[kind.offset].broader;
        kind.broader = broader.isEmpty() ? -1 : placeOf.value(broader[0]);
        kind.alsoBroader = broader.size() < 2 ? -1 : placeOf.value(broader[1]);
    }
    for (const auto& [word, sense] : senses)
        kinds.words.push_back({word, placeOf.value(sense)});
    std::sort(kinds.words.begin(), kinds.words.end(),
              [](const KindOfWord& a, const KindOfWord& b) { return a.word < b.word; });
    return kinds;
}

} // namespace vekkiro::tools
