#pragma once

#include <string>

#include "bake/Signal.h"

namespace velo::bake {

struct Voice {
    std::string speaker = "awb";  ///< One of flite's: "awb" and "kal16" are men, "slt" is a woman.
    float hertz = 130;            ///< The middle of the melody.
    float melody = 25;            ///< How far the pitch wanders, in hertz.
    float speed = 1;
    float build = 1;  ///< Above 1 a larger, darker throat, and below it a smaller one; pitch and speed are kept.
};

/// Throws when flite cannot be run.
Signal Speak(const std::string& text, const Voice& voice);

}  // namespace velo::bake
