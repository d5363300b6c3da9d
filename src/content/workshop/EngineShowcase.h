#pragma once

namespace velo {

/// The scene "Engine Showcase": a skinned figure in the sun, who cheers in a shower of confetti at the tap of a button.
void RegisterEngineShowcase();

}  // namespace velo
