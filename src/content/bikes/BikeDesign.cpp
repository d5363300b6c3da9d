/*
 * Holds the table of bikes, each with its kind, its proportions and four liveries, and hands it
 * out by const reference. The table is built on the first call and shared by all later ones, so
 * callers may keep references into it while the program runs.
 */
#include "content/bikes/BikeDesign.h"

namespace velo {

const std::vector<BikeDesign>& BikeDesigns() {
    using enum BikeDesign::Kind;
    using enum Livery::Pattern;
    // The stripe is the default pattern, so only liveries that differ name one: paint(kInk,
    // 0xFF6A14, Flames) has flames, paint(kInk, 0xC8CCD4) stripes.
    const auto paint = [](uint32_t base, uint32_t accent, Livery::Pattern pattern = Stripe) {
        return Livery{Rgb(base), Rgb(accent), pattern};
    };
    // Both are shared between bikes, and chalk appears on every one of them, so changing a value
    // here repaints much of the range.
    constexpr uint32_t kChalk = 0xF5F3EE, kInk = 0x1C1E26;
    // Entries are filled by position and not by name. Swapping two neighbouring numbers still
    // compiles and bends the bike out of shape, so follow the member order of BikeDesign when
    // adding or editing one.
    static const std::vector<BikeDesign> designs = {
        {"Patriot",
         Roadster,
         {{0, 0.97f, 0.28f}, 38},
         {0, 1.03f, -0.5f},
         {0.35f, 1.12f, -0.42f},
         {0.25f, 0.36f, 0.16f},
         -0.85f,
         0.36f,
         0.22f,
         1,
         {paint(0xE0241E, kChalk), paint(0x1E5FD8, kChalk), paint(0x161A3A, 0xD9A441), paint(0x1B3488, kChalk, Spots)}},
        {"Zipper",
         Scooter,
         {{0, 0.94f, 0.3f}, 14},
         {0, 1.08f, -0.42f},
         {0.31f, 1.16f, -0.27f},
         {0.14f, 0.32f, -0.18f},
         -0.72f,
         0.27f,
         0.17f,
         1,
         {paint(0x7FDDBE, kChalk, Plain), paint(0xF3E6C4, 0xA9622E), paint(0xFF7460, kChalk),
          paint(kChalk, kInk, Checker)}},
        {"Dustdevil",
         Dirt,
         {{0, 1.08f, 0.2f}, 28},
         {0, 1.14f, -0.48f},
         {0.39f, 1.26f, -0.42f},
         {0.23f, 0.42f, 0.08f},
         -0.88f,
         0.39f,
         0.16f,
         1.05f,
         {paint(0xFF7A14, kChalk, Chevron), paint(0x86DD22, kInk, Chevron), paint(0xD9BE84, 0x7A4B2A),
          paint(0x6E7A44, 0x343B24, Blotches)}},
        {"Lightning",
         Sport,
         {{0, 1, 0.33f}, 54},
         {0, 0.98f, -0.52f},
         {0.3f, 1, -0.5f},
         {0.23f, 0.44f, 0.36f},
         -0.84f,
         0.35f,
         0.26f,
         1.15f,
         {paint(0xFFCF14, kInk, Chevron), paint(kChalk, 0xE0241E), paint(0x7A2FE0, 0x35D2E8, Chevron),
          paint(0x3A4558, 0x8FE0FF, Bands)}},
        {"Hog",
         Cruiser,
         {{0, 0.86f, 0.35f}, 10},
         {0, 1.02f, -0.48f},
         {0.39f, 1.16f, -0.17f},
         {0.29f, 0.32f, -0.24f},
         -0.95f,
         0.36f,
         0.28f,
         1.1f,
         {paint(kInk, 0xC8CCD4), paint(0x9C1228, 0xF3E6C4), paint(0x12969A, kChalk), paint(kInk, 0xFF6A14, Flames)}},
        {"Longhorn",
         Chopper,
         {{0, 0.82f, 0.38f}, 2},
         {0, 1.08f, -0.45f},
         {0.35f, 1.32f, -0.26f},
         {0.28f, 0.38f, -0.28f},
         -1.2f,
         0.37f,
         0.32f,
         1.2f,
         {paint(0xC2672E, kInk), paint(0x6A25B0, 0xFFC21A, Flames), paint(0xE9E0C8, kInk, Bands),
          paint(0xE8B52A, kChalk, Plain)}},
    };
    return designs;
}

}  // namespace velo
