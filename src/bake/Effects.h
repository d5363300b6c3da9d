#pragma once

#include "bake/Signal.h"

namespace velo::bake {

// Two-pole filters that may be swept. A `resonance` of 0.7 is flat; higher ones ring.
Signal LowPass(Signal signal, const Contour& hertz, float resonance = 0.7f);
Signal HighPass(Signal signal, const Contour& hertz, float resonance = 0.7f);
Signal BandPass(Signal signal, const Contour& hertz, float resonance = 1);

/// Rounds the peaks off: a `drive` of 2 is warm, and 10 is fuzz. Full scale stays full scale.
Signal Distort(Signal signal, float drive);
/// Plays it faster and higher, or slower and lower.
Signal Resample(const Signal& signal, float rate);

// These two grow the signal by their tails.
Signal Echo(Signal signal, float delay, float feedback);
/// A room whose sound dies away in `seconds`. Two rooms that differ a little in `size` make a stereo pair.
Signal Reverb(Signal signal, float seconds, float wet, float size = 1);

Signal Normalize(Signal signal, float peak);
/// For a sound that is played once: drops the silence around it, ramps its ends so that they do not click, and
/// normalises it.
Signal Finish(Signal signal, float peak);
/// Begins where the sound first rises above a whisper (2% of its peak), less 3 ms that are faded in: for a line that
/// answers a press and must be heard at once.
Signal WithoutLeadIn(Signal signal);
/// A seamless loop of a steady sound: its last `overlap` seconds are faded into its start, and cut.
Signal CrossfadeLoop(Signal signal, float overlap);
/// A seamless loop of a rhythm, exactly `seconds` long: whatever rings on past the end is heard at the start.
Signal WrapLoop(const Signal& signal, float seconds);

}  // namespace velo::bake
