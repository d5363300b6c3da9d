#pragma once

#include "game/frame/GameState.h"
#include "game/presentation/AudioManager.h"
#include "game/rider/Player.h"

namespace velo {

/// The rush of air as the rider draws level with a vehicle: the closer, the louder.
class PassBySound : public Script {
public:
    AudioClipPtr clip;
    float pitch = 1;

private:
    static constexpr float kLead = 12;    ///< How far behind the rider is when it begins, so that it peaks alongside.
    static constexpr float kEarshot = 9;  ///< Sideways.

    void OnEnable() override { passed_ = false; }

    void OnStep() override {
        const Player* rider = GameState::i().Player;
        if (passed_ || !rider) return;
        const Vec3 offset = Owner().Position() - rider->Owner().Position();
        passed_ = offset.z < kLead;
        const float volume = 0.7f * InverseLerp(kEarshot, 2, std::abs(offset.x));
        if (passed_ && offset.z > 0 && volume > 0 && rider->IsAlive()) AudioManager::i()->PlayClip(clip, volume, pitch);
    }

    bool passed_ = false;
};

}  // namespace velo
