#pragma once

#include <span>
#include <vector>

#include "engine/ui/CanvasElement.h"

namespace velo {

/// Places its active children in a row, a column or a grid, each at its own size. It does so at the end of a frame in
/// which they, their sizes or its own size changed, and otherwise leaves them where a script put them.
class LayoutGroup : public CanvasElement {
public:
    static constexpr int kRow = 0, kColumn = 1;

    /// Children to a line: `kRow` for all in one, `kColumn`, or more for a grid.
    int columns = kRow;
    Vec2 spacing;
    Vec2 padding;                  ///< On each side.
    Vec2 align = anchor::kCenter;  ///< Of the whole in the rectangle, and of each child in its line.
    bool fitWidth = false;         ///< The rectangle takes the width of its children.
    bool fitHeight = false;

    /// Brings the places up to date now.
    void Arrange();

private:
    struct Item {
        Ref<RectTransform> frame;
        Vec2 size;

        bool operator==(const Item& other) const { return frame.Get() == other.frame.Get() && size == other.size; }
    };

    void OnEnable() override;
    void OnDisable() override;

    std::span<const Item> Line(size_t first) const;
    Vec2 SizeOf(std::span<const Item> line) const;
    void PlaceItems();

    std::vector<Item> items_, placed_;
    Rect placedIn_;
};

}  // namespace velo
