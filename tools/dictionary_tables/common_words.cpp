/*
 * Gathers every character of the catalogue's names into a set, then keeps each word of the list
 * that is two code units long, passes isChineseWord, is said at least commonEnough times and holds
 * either character, sorted by code unit.
 */
#include "common_words.h"

#include <QSet>

namespace vekkiro::tools {

QStringList commonWordsOfTwo(const WordList& words, std::span<const std::u16string_view> names,
                             qint64 commonEnough) {
    QSet<QChar> inNames;
    for (const std::u16string_view name : names)
        for (const char16_t unit : name)
            inNames.insert(QChar(unit));
    QStringList common;
    for (auto word = words.cbegin(); word != words.cend(); ++word) {
        const QString& text = word.key();
        if (text.size() == 2 && isChineseWord(text) && word->frequency >= commonEnough &&
            (inNames.contains(text[0]) || inNames.contains(text[1])))
            common.append(text);
    }
    common.sort();
    return common;
}

} // namespace vekkiro::tools
