#pragma once

namespace velo {

class Player;

/// How far down the road a rider is, which is what traffic comes and goes by. During the crash that ends a run it is
/// the ragdoll that counts, and not the wreck.
float ReferenceZ(const Player& rider);

}  // namespace velo
