#pragma once

// What the suggestions' tests share: the list's length, catalogue names readable in a failure
// message, the rows of texts that must offer a name on a given row (the test itself is in
// suggestions_test.cpp; other files add rows), and the check that a text does not offer a name.

#include "utf8_text.h"

#include <vekkiro/item_catalogue.h>
#include <vekkiro/suggestions.h>

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vekkiro::testing {

inline constexpr std::size_t listRows = 8;

// The offered names, readable in a failure message.
inline std::vector<std::string> namesOf(const std::vector<int>& positions) {
    std::vector<std::string> names;
    for (const int position : positions)
        names.push_back(utf8(vekkiro::ItemCatalogue::entry(position)));
    return names;
}

// A text a person might type, the name meant, and the row it must stand on.
struct Meant {
    const char* label;
    std::u16string text;
    std::u16string name;
    std::size_t row;
};

inline void PrintTo(const Meant& row, std::ostream* out) {
    *out << row.label;
}

class OffersTheNameMeant : public ::testing::TestWithParam<Meant> {};

// Texts, each with a name the list must not offer for it, since the row would lead to some
// other thing.
inline void
expectNotOffered(const std::vector<std::pair<std::u16string, std::u16string>>& notOffered) {
    for (const auto& [text, name] : notOffered) {
        const std::vector<std::string> names = namesOf(vekkiro::suggestItems(text, listRows));
        EXPECT_EQ(std::count(names.begin(), names.end(), utf8(name)), 0)
            << utf8(text) << ": " << ::testing::PrintToString(names);
    }
}

} // namespace vekkiro::testing
