#pragma once

#include <string_view>

#include "game/frame/Script.h"

namespace velo {

class AudioSource;

/// A car's horn, which gives two toots, a long blast or a short one.
class CarHorn : public Script {
public:
    void Setup(std::string_view vehicleName, const AudioSource& engineSource);
    /// Does nothing while it is honking.
    void Honk();

private:
    enum class Step { FirstToot, Pause, LastToot };

    void OnCreate() override;
    void OnStep() override;

    void Begin(Step next);

    Ref<AudioSource> hornSource;
    bool honking = false;
    Step step = Step::LastToot;
    float honkTime = 0, honkLength = 0;  ///< Seconds: into this step, and of a toot.
};

/// A source for a horn or a siren on a new child of `car`, at a pitch of its own.
AudioSource& AddCarVoice(Object& car, std::string name);
/// Makes `voice` carry as far as the car's engine does.
void MatchRolloff(AudioSource& voice, const AudioSource& engineSource);

}  // namespace velo
