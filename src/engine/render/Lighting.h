#pragma once

#include "engine/render/Material.h"

namespace velo {

/// The scene's light and air. A scene load resets it, before the new scene's builder runs.
struct Lighting {
    // The light from above, from the sides and from below, that reaches the shade too.
    Color ambientSky = Rgb(0xA9C4F5);
    Color ambientEquator = Rgb(0xADADAD);
    Color ambientGround = Rgb(0x968A80);

    bool fog = false;
    Color fogColor = Rgb(0xCFE3F2);
    /// What is seen of a thing is exp(-(density * distance)^2): at 1 / density about a third, at twice that nothing.
    float fogDensity = 0.0025f;

    MaterialPtr skybox;     ///< With the shader "Sky".
    TexturePtr reflection;  ///< The cube map that glossy things mirror; the sky's when null.

    static Lighting& Current() {
        static Lighting current;
        return current;
    }
};

}  // namespace velo
