#pragma once

#include <memory>
#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class AudioClip;
class ClipPlayer;

/// A rider on a motorcycle that has just pulled up, for a results stage: it idles, and cheers or sulks over that.
class EndGameMotorcycle : public SingletonScript<EndGameMotorcycle> {
public:
    std::string characterID;  ///< Whose voice it taunts in.
    std::shared_ptr<AudioClip> bikeStopClip;
    /// Holds "idle-loop", and "drive-stop", "idle-lose" and "idle-cheer" to play over it.
    Ref<ClipPlayer> animationTarget;

    /// The model is chosen where it is built.
    void SetProfile(const std::string& /*characterID*/, int /*bodyIndex*/, int /*bikeIndex*/) {}
    void TauntWithVO();

private:
    void OnCreate() override;
};

}  // namespace velo
