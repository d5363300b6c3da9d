#pragma once

#include "content/riders/Livery.h"
#include "engine/render/Texture.h"

namespace velo {

struct OutfitLook {
    Livery top;
    Color sleeves, trousers, boots, gloves;
};

struct RiderLook {
    enum class Hair { Quiff, Ponytail, Bun, Crop };

    std::string key;
    Color skin, hairColor;
    Hair hair;
    float shoulders = 1, belly = 1, limbs = 1;  ///< Factors of girth. Every rider has the same skeleton.
    bool beard = false;
    std::vector<OutfitLook> outfits;  ///< In the order of the rider's record.
};

const std::vector<RiderLook>& RiderLooks();

/// The strips of an outfit's picture, from left to right. The first is white, for what has colours of its own.
enum class Cloth { Bare, Top, Sleeve, Trousers, Boots, Gloves, Count };

/// Where a place on a garment, in 0..1, lies in the picture.
Vec2 ClothUv(Cloth cloth, Vec2 place = Vec2{0.5f});
TexturePtr OutfitPicture(const OutfitLook& outfit);

}  // namespace velo
