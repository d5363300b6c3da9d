#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velo {

/// Half of a loadout, as "rider:outfit,helmet" or "bike:paint job,wheels,engine". A part that is empty or missing
/// stands for the default.
class ConfiguredItem {
public:
    ConfiguredItem() = default;
    /// Unless it has exactly one colon, the whole text is the primary key.
    explicit ConfiguredItem(std::string_view fullString);
    ConfiguredItem(std::string primary, std::vector<std::string> parts)
        : primaryItem_(std::move(primary)), secondaryItems_(std::move(parts)) {}

    bool IsValid() const { return !primaryItem_.empty(); }
    const std::string& GetPrimaryItem() const { return primaryItem_; }
    int SecondaryItemCount() const { return static_cast<int>(secondaryItems_.size()); }
    /// Empty where there is no such part.
    std::string GetSecondaryItem(int index) const;

    /// Two loadouts are the same when their texts are.
    std::string ToString() const;

private:
    std::string primaryItem_;
    std::vector<std::string> secondaryItems_;
};

}  // namespace velo
