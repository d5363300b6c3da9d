#pragma once

#include <initializer_list>

#include "bake/Signal.h"

namespace velo::bake {

enum class Wave { Sine, Triangle, Saw, Square };

/// The pitch of a MIDI note, in hertz: 60 is middle C, and 69 is 440.
float Note(float number);

Signal Tone(Wave wave, float seconds, const Contour& hertz);
/// A sine whose phase is bent by another at `ratio` times its pitch. Whole ratios give reeds and keys, others give
/// metal.
Signal Fm(float seconds, const Contour& hertz, float ratio, const Contour& depth);
/// White, and the same for the same seed.
Signal Noise(float seconds, unsigned seed = 1);

struct Partial {
    float ratio;  ///< To the fundamental.
    float gain;
    float halfLife;  ///< Seconds.
};

/// Something that was struck and rings out: wood, glass or metal, by its partials.
Signal Struck(float hertz, std::initializer_list<Partial> partials);

}  // namespace velo::bake
