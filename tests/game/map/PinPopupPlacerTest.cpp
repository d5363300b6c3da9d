#include <gtest/gtest.h>

#include "game/map/PinPopupPlacer.h"
#include "game/map/PinScreenRects.h"

namespace velo {
namespace {

constexpr Vec2 kPopup{480, 300};
constexpr Vec2 kPin{140, 176};
constexpr float kGap = 10, kNarrowest = 0.7f;

bool Inside(const Rect& area, const Rect& rect) {
    return glm::all(glm::greaterThanEqual(rect.Min(), area.Min())) &&
           glm::all(glm::lessThanEqual(rect.Max(), area.Max()));
}

TEST(PinPopupPlacerTest, APopupStandsWholeOffItsPinAndNarrowsOnlyWhereNoWholePlaceIsLeft) {
    struct Case {
        const char* where;
        Rect area;
        Vec2 pin;     ///< Its bottom-left corner.
        float width;  ///< What the popup keeps of its width.
        bool fits;
    };
    const Case cases[] = {
        {"a 4:3 screen, the pin low in the middle", {{8, 8}, {944, 604}}, {410, 60}, 480, true},
        {"a 4:3 screen, under a banner, the pin in the middle", {{8, 163}, {944, 449}}, {410, 250}, 392, true},
        {"a 4:3 screen, under a banner, the pin at the left edge", {{8, 163}, {944, 449}}, {20, 250}, 480, true},
        {"a 4:3 screen, under a banner, the pin at the right edge", {{8, 163}, {944, 449}}, {800, 250}, 480, true},
        // No room beside the pin for even a narrowed popup: the pin has to move, and the popup keeps to the area.
        {"a screen narrower than the popup", {{8, 163}, {400, 449}}, {138, 250}, 400, false},
    };
    for (const Case& each : cases) {
        const Rect pin{each.pin, kPin};
        const PopupPlace place = PlacePinPopup(each.area, pin, kPopup, kGap, kNarrowest);
        EXPECT_FLOAT_EQ(place.rect.size.x, each.width) << each.where;
        EXPECT_FLOAT_EQ(place.rect.size.y, kPopup.y) << each.where;
        EXPECT_EQ(place.Fits(), each.fits) << each.where;
        EXPECT_FALSE(Overlap(place.rect, pin)) << each.where << ": over its pin";
        EXPECT_EQ(Inside(each.area, place.rect), each.fits) << each.where;
        // Where the pin is moved by `move`, the popup moves with it and stands whole.
        EXPECT_TRUE(Inside(each.area, {place.rect.position + place.move, place.rect.size})) << each.where;
    }
}

}  // namespace
}  // namespace velo
