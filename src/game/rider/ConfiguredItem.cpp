/*
 * Takes a loadout's text apart at its colon and commas, and puts it together again in the same
 * form.
 */
#include "game/rider/ConfiguredItem.h"

#include "engine/core/Strings.h"

namespace velo {

ConfiguredItem::ConfiguredItem(std::string_view fullString) : primaryItem_(fullString) {
    const std::vector<std::string> pieces = Split(fullString, ':');
    if (pieces.size() != 2) return;
    primaryItem_ = pieces[0];
    secondaryItems_ = Split(pieces[1], ',');
}

std::string ConfiguredItem::GetSecondaryItem(int index) const {
    return index >= 0 && index < SecondaryItemCount() ? secondaryItems_[index] : "";
}

std::string ConfiguredItem::ToString() const {
    // Without parts no colon is written, so a bare key comes back as it was given.
    return secondaryItems_.empty() ? primaryItem_ : primaryItem_ + ":" + Join(secondaryItems_, ",");
}

}  // namespace velo
