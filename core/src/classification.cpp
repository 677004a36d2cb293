/*
 * Turns a typed name into a lookup outcome and a picture for it. A name that is exactly a
 * catalogue entry gives its category's outcome, the sentinel gives NoChange, and any other text
 * gives NotFound.
 */
#include "catalogue_entries.h"

#include <vekkiro/bins.h>
#include <vekkiro/classification.h>
#include <vekkiro/item_catalogue.h>

namespace vekkiro {

std::string_view binLabel(Category category) noexcept {
    return binOf(category).label;
}

LookupOutcome classifyItem(std::u16string_view text) noexcept {
    const std::optional<int> position = ItemCatalogue::positionOf(text);
    if (!position)
        return LookupOutcome::NotFound;
    const auto category = detail::categoryAt(*position);
    // The sentinel belongs to no category, so categoryAt gives none for it and the lookup reports
    // NoChange rather than a bin.
    return category ? outcomeFor(*category) : LookupOutcome::NoChange;
}

std::optional<PictureId> pictureForOutcome(LookupOutcome outcome) noexcept {
    switch (outcome) {
    case LookupOutcome::Recyclable:
        return PictureId::Recyclable;
    case LookupOutcome::KitchenWaste:
        return PictureId::KitchenWaste;
    case LookupOutcome::OtherWaste:
        return PictureId::OtherWaste;
    case LookupOutcome::HazardousWaste:
        return PictureId::HazardousWaste;
    case LookupOutcome::NotFound:
        return PictureId::NotFound;
    case LookupOutcome::NoChange:
        return std::nullopt;
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return std::nullopt;
}

} // namespace vekkiro
