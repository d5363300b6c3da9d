#pragma once

#include <string>

namespace velo {

/// The riding view is stored as one of these numbers.
enum class CameraViewType {
    First = 0,
    Third = 1,
    Birdseye = 2,
    BirdseyeFar = 3,
    Shoulder = 4,
    FrontTire = 5,
    Roadside = 6,
    Ragdoll = 7,
    RagdollReverse = 8,
    Orbit = 9,
    IntroAnimated = 10,
    IntroAnimatedFull = 11,
    IntroAnimatedVS = 12,
    EndVS = 13,
    EndPlayerChallenge = 14,
    StoreOrbit = 15,
    TitleMain = 16,
    LookAt = 17,
    RigFollower = 18,
};

/// Its number, for one without a name.
std::string ToString(CameraViewType type);

}  // namespace velo
