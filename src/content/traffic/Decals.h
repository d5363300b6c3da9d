#pragma once

#include "content/kit/Shape.h"
#include "engine/render/Material.h"

namespace velo {

/// A picture on the sheet images/traffic/decals.svg, in cells from its top left.
struct Decal {
    float column, row, columns, rows;
};

namespace decal {
inline constexpr Decal kEggsBanner{0, 0, 6, 2}, kEgg{6, 0, 2, 2};
inline constexpr Decal kPolice{0, 2, 4, 1}, kSchoolBus{4, 2, 4, 1};
inline constexpr Decal kFlammable{0, 3, 4, 1}, kRoadClosed{4, 3, 4, 1};
inline constexpr Decal kTaxi{0, 4, 2, 1}, kNumberPlate{2, 4, 2, 1}, kParcels{4, 4, 4, 1};
inline constexpr Decal kIceCream{0, 5, 4, 1}, kCoachLine{4, 5, 4, 1};
inline constexpr Decal kRoadWork{0, 6, 2, 2}, kFlame{2, 6, 2, 2}, kStripes{4, 6, 4, 1}, kChequers{4, 7, 4, 1};
}  // namespace decal

/// The picture on a panel that faces -z, in material slot 1. Without a `height` it keeps its proportions.
Shape Sticker(Decal picture, float width, float height = 0);

/// The material for that slot.
const MaterialPtr& DecalMaterial();

}  // namespace velo
