#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Label;

/// Counts the local rider back in after a crash, in every kind of run that respawns.
class MPRespawnCountdownUI : public SingletonScript<MPRespawnCountdownUI> {
public:
    Ref<Label> text;
    AudioClipPtr tickClip, rideClip;

    /// Its last word comes as the rider stops blinking.
    void Show();
    void Stop();

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine ShowHelper();
    Routine FadeHelper(std::string words);

    Vec3 startScale_;
};

}  // namespace velo
