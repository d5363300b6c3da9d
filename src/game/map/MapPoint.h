#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

/// A place on the map where a pin can stand. Saves know it by the hash of its parent's name, "/" and its own.
class MapPoint : public Script {
public:
    bool freeRideStop = false;  ///< Kept for the free ride: no other pin is put there.

    const std::string& GetPathName();
    int GetHash();
    /// Its parent's name: for a point of a path, the path's.
    const std::string& GetChallengePathName() const { return challengePathName_; }

private:
    void OnCreate() override;

    std::string fullPath_, challengePathName_;
    int hash_ = -1;
};

}  // namespace velo
