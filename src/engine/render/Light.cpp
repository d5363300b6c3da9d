/*
 * Finds a camera's sun by searching the lights from the back, so the last match wins.
 */
#include "engine/render/Light.h"

namespace velo {

const Light* Light::SunFor(LayerMask cameraMask) {
    const auto found = std::find_if(all_.rbegin(), all_.rend(),
                                    [cameraMask](const Light* light) { return light->cullingMask & cameraMask; });
    return found == all_.rend() ? nullptr : *found;
}

}  // namespace velo
