#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace velo {

/// The managers of sounds, music and voices, for a persistent root.
std::vector<Template> SoundManagers();

/// A bank for each rider of the roster.
void RegisterVoices();

}  // namespace velo
