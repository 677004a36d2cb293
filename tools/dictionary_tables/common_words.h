#pragma once

// The words of two characters that people say often, so that the list can tell a word of its own
// from a slip for a name.

#include "sources.h"

#include <QStringList>

#include <span>
#include <string_view>

namespace vekkiro::tools {

/// The word list's words of two characters that people say often (at least `commonEnough` times
/// in its corpus) and that hold a character of some name, whatever they name: a thing typed with
/// one of them before its head is said as meant (快递盒, a delivery box, is no 快餐盒 mistyped),
/// where a pair the list does not know may be a slip (塑科袋 for 塑料袋). Sorted by code unit.
[[nodiscard]] QStringList commonWordsOfTwo(const WordList& words,
                                           std::span<const std::u16string_view> names,
                                           qint64 commonEnough = 20);

} // namespace vekkiro::tools
