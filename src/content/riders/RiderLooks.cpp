/*
 * Holds the table of the riders' builds, colours and outfits, and turns an outfit into a picture
 * with which a garment's mesh can be painted. The picture is a row of equal strips, one for each
 * value of Cloth before Count. ClothUv maps a place on a garment into its strip, and the function
 * inside OutfitPicture undoes that mapping to find the colour there, so the two must agree on the
 * number of strips and on the margin.
 */
#include "content/riders/RiderLooks.h"

namespace velo {
namespace {

using enum Livery::Pattern;
using enum RiderLook::Hair;

// Count is 6, so a strip is a sixth of the picture's width. The margin keeps places on a garment
// away from the edges of its strip, where texture filtering would mix in the neighbour's colour.
constexpr float kStrips = static_cast<float>(Cloth::Count), kMargin = 0.04f;
constexpr uint32_t kInk = 0x25272F, kChalk = 0xF5F3EE, kDenim = 0x35578C, kTan = 0x7A4B2A;

// The colours all have one type, so a swapped pair still compiles: after the pattern come sleeves,
// trousers, boots and gloves.
OutfitLook Outfit(uint32_t top, uint32_t accent, Livery::Pattern pattern, uint32_t sleeves, uint32_t trousers,
                  uint32_t boots, uint32_t gloves) {
    return {{Rgb(top), Rgb(accent), pattern}, Rgb(sleeves), Rgb(trousers), Rgb(boots), Rgb(gloves)};
}

}  // namespace

const std::vector<RiderLook>& RiderLooks() {
    // Built on the first call and kept until the program ends, so references to a rider or an
    // outfit in it may be held, as RegisterRiderModels does. Each key must also be a name in
    // RiderRoster(). A sleeve or glove in the rider's own skin colour, such as BigEarl's 0xDE9C78,
    // looks bare.
    static const std::vector<RiderLook> looks = {
        {"SpeedJunkie",
         Rgb(0xE9B08A),
         Rgb(0x5A3318),
         Quiff,
         1.05f,
         1,
         1,
         false,
         {Outfit(0x1668E0, kChalk, Chevron, 0x1668E0, 0x232C48, kChalk, 0xE5322B),
          Outfit(0x8B909B, 0xFF7A1A, Stripe, kInk, kDenim, kTan, kInk),
          Outfit(kInk, 0x5BFF3A, Bands, 0xFF2FA8, kInk, 0x5BFF3A, 0x5BFF3A)}},
        {"Hellcat",
         Rgb(0xF2C3A2),
         Rgb(0xD7301C),
         Ponytail,
         0.9f,
         0.85f,
         0.88f,
         false,
         {Outfit(kInk, 0xE5322B, Chevron, kInk, 0x3A2028, 0xE5322B, 0xE5322B),
          Outfit(0xF0308C, kInk, Checker, 0xF2C3A2, 0x4A2A78, kInk, kInk),
          Outfit(0xFF8A1A, kInk, Bands, 0xFF8A1A, 0xFF8A1A, kInk, kChalk)}},
        {"BigEarl",
         Rgb(0xDE9C78),
         Rgb(0x9A5424),
         Crop,
         1.2f,
         1.55f,
         1.25f,
         true,
         {Outfit(kDenim, kChalk, Stripe, 0xDE9C78, 0x2A3A5A, kTan, kInk),
          Outfit(0xD22F27, kInk, Plaid, 0xB02822, kDenim, kTan, 0xD9A441),
          Outfit(0x14B5B0, 0xFFD94A, Spots, 0xDE9C78, 0xD8C08A, kTan, 0xDE9C78)}},
        {"Dash",
         Rgb(0x8E5A3A),
         Rgb(0x1C1614),
         Crop,
         0.96f,
         0.9f,
         0.9f,
         false,
         {Outfit(0xFFC21A, kInk, Chevron, 0xFFC21A, 0x3C4250, 0xE5322B, kInk),
          Outfit(0x1FA552, kChalk, Stripe, 0x1FA552, 0x1FA552, kChalk, kChalk),
          Outfit(kInk, 0xC42222, Chevron, kInk, kInk, kInk, 0xC42222)}},
        {"NanaNitro",
         Rgb(0xF0C4AC),
         Rgb(0xD5D2E2),
         Bun,
         0.9f,
         1.25f,
         0.92f,
         false,
         {Outfit(0xB98AD8, kChalk, Plaid, 0xB98AD8, 0x5E4A6E, kTan, kChalk),
          Outfit(0xFF4FA0, 0x2BE0D8, Chevron, 0x2BE0D8, 0x7A3CE0, kChalk, 0xFFE13A),
          Outfit(0x1F2F66, kChalk, Spots, 0x1F2F66, 0x1F2F66, kInk, kChalk)}},
        {"TheBoss",
         Rgb(0xD9A27C),
         Rgb(0x70737A),
         Quiff,
         1.12f,
         1.25f,
         1.08f,
         false,
         {Outfit(0x28324E, 0xAAB2C8, Pinstripe, 0x28324E, 0x28324E, kInk, kTan),
          Outfit(0xF7A8BE, 0x8FD9A8, Checker, kChalk, 0xE6D8B0, kChalk, kChalk),
          Outfit(kInk, kChalk, Stripe, kInk, kInk, kInk, kChalk)}},
        {"Stuntman",
         Rgb(0xE3A880),
         Rgb(0xE8C252),
         Quiff,
         1.15f,
         1,
         1.08f,
         true,
         {Outfit(kChalk, 0x8A2BD0, Chevron, kChalk, kChalk, 0xE8B52A, 0xE8B52A),
          Outfit(kInk, 0xFF6A14, Flames, kInk, 0xD2381A, kInk, 0xFFC21A),
          Outfit(0xEEE6D2, 0xBDB196, Bands, 0xEEE6D2, 0xEEE6D2, 0xBDB196, 0xEEE6D2)}},
        {"Nova",
         Rgb(0xB97F58),
         Rgb(0x35D2E8),
         Ponytail,
         0.94f,
         0.9f,
         0.95f,
         false,
         {Outfit(0xE9EDF5, 0xFF7A1A, Stripe, 0xE9EDF5, 0xE9EDF5, 0x7C8596, 0xFF7A1A),
          Outfit(0x667343, 0xE8C252, Chevron, 0x667343, 0x667343, kInk, kTan),
          Outfit(0x27185E, 0xC04AE8, Blotches, 0x3C2490, 0x27185E, 0x35D2E8, 0x35D2E8)}},
    };
    return looks;
}

Vec2 ClothUv(Cloth cloth, Vec2 place) {
    // For the middle of Cloth::Top, strip 1, x is (1 + 0.5) / 6 = 0.25. Only x is squeezed by the
    // margin, since the strips have no neighbours above or below.
    return {(static_cast<float>(cloth) + Lerp(kMargin, 1 - kMargin, place.x)) / kStrips, place.y};
}

TexturePtr OutfitPicture(const OutfitLook& outfit) {
    const auto paint = [outfit](Vec2 uv) {
        // The way back from ClothUv: x = 0.25 gives 1.5, whose fraction 0.5 is the middle of the
        // strip.
        const Vec2 place{InverseLerp(kMargin, 1 - kMargin, Repeat(uv.x * kStrips, 1)), uv.y};
        const bool band = place.y > 0.6f && place.y < 0.7f, seam = std::abs(place.x - 0.5f) < 0.07f;
        // The cast drops the fraction, so 1.5 picks strip 1, Top. Bare has no case of its own and
        // gets its white from the default.
        switch (static_cast<Cloth>(uv.x * kStrips)) {
            case Cloth::Top:
                // From the hem up: trousers to 0.2, a dark belt to 0.26, then the livery,
                // stretched so that its own height still runs from 0 to 1. A height of 0.63 is the
                // livery's 0.5.
                return place.y < 0.2f    ? outfit.trousers
                       : place.y < 0.26f ? Rgb(kInk)
                                         : outfit.top.At({place.x, InverseLerp(0.26f, 1, place.y)});
            case Cloth::Sleeve: return band ? outfit.top.accent : place.y > 0.7f ? outfit.top.base : outfit.sleeves;
            case Cloth::Trousers: return seam ? Lerp(outfit.trousers, outfit.top.accent, 0.6f) : outfit.trousers;
            case Cloth::Boots: return outfit.boots;
            case Cloth::Gloves: return outfit.gloves;
            default: return kWhite;
        }
    };
    // Six strips of 96 pixels make the width of 576; a new strip needs a wider picture to stay as
    // sharp. Mipmaps are off because the small levels would average neighbouring strips together.
    return Texture::FromFunction(576, 96, paint, {.mipmaps = false});
}

}  // namespace velo
