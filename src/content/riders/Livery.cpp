/*
 * Gives the colour of a livery at one place by testing the place against its pattern: a hit gives
 * the accent, a miss the base, and only Plaid mixes the two.
 */
#include "content/riders/Livery.h"

namespace velo {

Color Livery::At(Vec2 place) const {
    const auto cell = [](float value, float count) { return Repeat(value * count, 1); };
    const float u = place.x, v = place.y;
    bool marked = false;
    switch (pattern) {
        case Pattern::Plain: break;
        case Pattern::Stripe: marked = u < 0.08f || (u > 0.11f && u < 0.135f) || u > 0.93f; break;
        case Pattern::Chevron: marked = std::abs(v - 0.45f - std::min(u, 1 - u) * 0.7f) < 0.1f; break;
        // One band gives 45 % accent, a crossing 90 %.
        case Pattern::Plaid: return Lerp(base, accent, (cell(u, 6) < 0.4f) * 0.45f + (cell(v, 6) < 0.4f) * 0.45f);
        case Pattern::Spots:
            // Each column sits 0.1 * 5 = half a cell off the last, which staggers the spots.
            marked = Distance(Vec2{cell(u, 5), cell(v + FloorToInt(u * 5) * 0.1f, 5)}, Vec2{0.5f}) < 0.24f;
            break;
        case Pattern::Bands: marked = cell(v + PingPong(u * 4, 1) * 0.06f, 6) < 0.3f; break;
        case Pattern::Pinstripe: marked = cell(u, 12) < 0.14f; break;
        case Pattern::Checker: marked = (cell(u, 4) < 0.5f) != (cell(v, 6) < 0.5f); break;
        // Six tongues, each rising from 0.25 to 0.6, the first at u = 1/12.
        case Pattern::Flames: marked = v < 0.25f + 0.35f * std::pow(PingPong(u * 12, 1), 2.f); break;
        case Pattern::Blotches: marked = Noise(u * 7, v * 8) > 0.55f; break;
    }
    return marked ? accent : base;
}

}  // namespace velo
