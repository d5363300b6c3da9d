#pragma once

namespace velo {

/// What the machine can do.
struct GraphicsDevice {
    int shaderLevel = 50;  ///< Ten times the shader model; whatever runs our shaders at all runs the best of them.
    int systemMemoryMb = 4096;
    bool software = false;  ///< The processor draws, so every pixel counts.
};

/// How much work goes into the picture. These outlast scene loads.
struct Quality {
    /// 0: no shadows. 1: small shadow map, glossy things lit by vertex. 2: everything, with smooth edges on a real GPU.
    int level = 2;
    /// How far from the camera shadows reach. The shorter, the sharper they are.
    float shadowDistance = 60;
    GraphicsDevice device;

    static Quality& Current() {
        static Quality current;
        return current;
    }
};

}  // namespace velo
