/*
 * Runs the typed text through every reader and then matches each catalogue name two ways. ReadText
 * has each reader type in Readers fill its own reading list, in tuple order, sharing one
 * TextSoFar, so later readers see what earlier ones noted. matchNames tries the name matchers
 * directly and also matches through the readings, keeping the better result for each name.
 * filterNames then applies each list filter in turn.
 */
#include "pipeline.h"

#include "catalogue_names.h"
#include "reading_matcher.h"

#include <optional>
#include <utility>

namespace vekkiro::suggestions {

namespace {

// The null tuple pointer only carries the types. The comma fold calls each reader left to right.
template <typename... Rs>
void readAll(TextSoFar& text, Readings& readings, std::tuple<Rs...>*) noexcept {
    (Rs::read(text, readings.template of<Rs>()), ...);
}

// The name matchers, made once for the text; the first of them that matches a name, in order.
template <typename... Ms> class Matchers {
public:
    explicit Matchers(const TypedText& text) noexcept
        : m_matchers(Ms(text)...) {}

    /// Whether one matches, and the first one's match in `found`.
    [[nodiscard]] bool firstMatch(const Name& name, int position, Found& found) const noexcept {
        // The || fold stops at the first matcher that matches. Later ones are never called, so the
        // order of NameMatchers sets precedence.
        return std::apply(
            [&](const auto&... matchers) { return (matchers.match(name, position, found) || ...); },
            m_matchers);
    }

private:
    std::tuple<Ms...> m_matchers;
};

template <typename... Ms> Matchers<Ms...> matchersFor(const TypedText& text, std::tuple<Ms...>*) {
    return Matchers<Ms...>(text);
}

template <typename... Fs>
void filterAll(Candidates& candidates, const TextSoFar& text, std::tuple<Fs...>*) noexcept {
    (Fs::apply(candidates, text), ...);
}

} // namespace

ReadText::ReadText(std::u16string_view text) noexcept
    : typed(text)
    , soFar{this->typed, {}, {}, {}, {}, {}} {
    // An empty text gets no readings at all.
    if (this->typed.size() == 0)
        return;
    readAll(soFar, readings, static_cast<Readers*>(nullptr));
}

void matchNames(const ReadText& text, Candidates& candidates) noexcept {
    ReadingMatches throughReadings;
    text.readings.forEach([&](const Reading& reading, std::uint8_t number) {
        throughReadings.match(reading, number);
    });
    // The matchers are built once for the whole text rather than for each name.
    const auto matchers = matchersFor(text.typed, static_cast<NameMatchers*>(nullptr));
    for (int position = ItemCatalogue::firstPosition; position < ItemCatalogue::sentinelPosition;
         ++position) {
        const Name name(position);
        Found best{};
        const bool matched = matchers.firstMatch(name, position, best);
        const std::optional<Found>& other = throughReadings.of(position);
        // The match through a reading is kept when there is no direct match or when isBetter ranks
        // it above the direct one. Otherwise the direct match is kept.
        if (other && (!matched || isBetter(*other, best)))
            candidates.add(static_cast<std::uint16_t>(position), *other);
        else if (matched)
            candidates.add(static_cast<std::uint16_t>(position), best);
    }
}

void filterNames(const ReadText& text, Candidates& candidates) noexcept {
    filterAll(candidates, text.soFar, static_cast<ListFilters*>(nullptr));
}

} // namespace vekkiro::suggestions
