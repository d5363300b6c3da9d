/*
 * Turns a view's number into its name by using it as an index, so the names must stay in the order
 * of the enum's values, 0 to 18.
 */
#include "game/presentation/CameraViewType.h"

#include <array>

namespace velo {

std::string ToString(CameraViewType type) {
    static constexpr std::array kNames = {"First",           "Third",     "Birdseye",           "BirdseyeFar",
                                          "Shoulder",        "FrontTire", "Roadside",           "Ragdoll",
                                          "RagdollReverse",  "Orbit",     "IntroAnimated",      "IntroAnimatedFull",
                                          "IntroAnimatedVS", "EndVS",     "EndPlayerChallenge", "StoreOrbit",
                                          "TitleMain",       "LookAt",    "RigFollower"};
    // A negative number becomes a huge index and fails the same bound: -1 gives "-1", as 19 gives
    // "19".
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace velo
