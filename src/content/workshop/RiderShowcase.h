#pragma once

namespace velo {

/// The scene "Rider Showcase": every rider on a bike as a results stage shows them, in turn from
/// behind and from the front.
void RegisterRiderShowcase();

}  // namespace velo
