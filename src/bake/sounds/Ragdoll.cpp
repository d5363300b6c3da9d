/*
 * Builds the sounds of a falling body out of tones, struck partials and filtered noise, and lists
 * them under names in a table. Thud is the base: a slam layers two of them, and Panel rings a
 * struck plate over one. The one-shots end in Finish, while the scrape is a loop and ends in
 * Normalize.
 */
#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Sources.h"

// A thrown rider sounds like a sack of sticks: slapstick, with nothing wet in it.
namespace velo::bake {
namespace {

// The pitch starts at 2.4 times `hertz` and drops to it in 0.06 s, so 85 begins at 204. `weight`
// lengthens both decays, raises the slap's band and deepens the drive: 2 gives 0.07 s, 1400 Hz and
// 3.
Signal Thud(float hertz, float weight, unsigned seed) {
    const Signal body = Tone(Wave::Sine, 0.5f, Glide(hertz * 2.4f, hertz, 0.06f)) * Decay(0.001f, 0.035f * weight);
    const Signal slap = BandPass(Noise(0.3f, seed), 700 * weight) * Decay(0.001f, 0.016f * weight);
    return Distort(body + slap * 1.4f, 1.5f * weight);
}

Signal Panel(float hertz, unsigned seed) {
    return Thud(70, 1.4f, seed) +
           Struck(hertz, {{1, 0.6f, 0.07f}, {1.59f, 0.5f, 0.05f}, {2.3f, 0.4f, 0.05f}, {4.1f, 0.3f, 0.03f}});
}

Signal Crack() {
    Signal sound = Struck(620, {{1, 0.5f, 0.012f}, {2.6f, 0.4f, 0.008f}});
    for (unsigned snap = 0; snap < 5; ++snap) {
        // The gaps widen as the snaps weaken: they start at 0, 0.012, 0.032, 0.06 and 0.096 s,
        // while the band falls from 3200 to 1680 Hz and the gain from 3 to 1.4.
        sound.Add(BandPass(Noise(0.05f, snap + 1), 3200 - 380.f * snap, 2) * Decay(0.0002f, 0.004f) * (3 - 0.4f * snap),
                  0.004f * snap * (snap + 2));
    }
    return sound;
}

Signal Scrape() {
    const Signal grit = BandPass(Noise(1.7f, 3), 1500, 0.8f) + LowPass(Noise(1.7f, 4), 260) * 2;
    return Normalize(CrossfadeLoop(grit, 0.2f), 0.6f);
}

const Family kRagdoll("ragdoll",
                      {
                          {"thud-1", [] { return Finish(Thud(85, 1, 1), 0.7f); }},
                          {"thud-2", [] { return Finish(Thud(100, 1, 2), 0.7f); }},
                          {"slam-1", [] { return Finish(Thud(55, 2, 3).Add(Thud(90, 1, 4) * 0.4f, 0.07f), 0.85f); }},
                          {"slam-2", [] { return Finish(Thud(62, 2, 5).Add(Thud(80, 1, 6) * 0.4f, 0.09f), 0.85f); }},
                          {"panel-1", [] { return Finish(Panel(190, 7), 0.8f); }},
                          {"panel-2", [] { return Finish(Panel(245, 8), 0.8f); }},
                          {"barrier", [] { return Finish(Panel(430, 9), 0.8f); }},
                          {"crack", [] { return Finish(Crack(), 0.85f); }},
                          {"scrape", Scrape},
                      });

}  // namespace
}  // namespace velo::bake
