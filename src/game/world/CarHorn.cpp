/*
 * Makes the voices of cars and times the horn in steps. Honk draws a kind and a length, and OnStep
 * counts each step out; only the kind with two toots plays again after its pause.
 */
#include "game/world/CarHorn.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "game/frame/Rangef.h"
#include "game/presentation/VehicleManager.h"

namespace velo {

AudioSource& AddCarVoice(Object& car, std::string name) {
    auto& voice = car.AddChild(std::move(name)).Add<AudioSource>();
    voice.pitch = Random().Float(0.95f, 1.05f);
    voice.dopplerLevel = 0;
    voice.spatialBlend = 1;
    return voice;
}

void MatchRolloff(AudioSource& voice, const AudioSource& engineSource) {
    voice.rolloff = Rolloff::Custom;
    voice.customRolloff = engineSource.customRolloff;
    voice.maxDistance = engineSource.maxDistance;
}

void CarHorn::OnCreate() { hornSource = AddCarVoice(Owner(), "Horn"); }

void CarHorn::Setup(std::string_view vehicleName, const AudioSource& engineSource) {
    hornSource->SetClip(VehicleManager::i()->HornForVehicle(vehicleName));
    MatchRolloff(*hornSource, engineSource);
    honking = false;
}

void CarHorn::Honk() {
    constexpr std::array kLengths{Rangef{0.2f, 0.35f}, Rangef{0.6f, 1.3f}, Rangef{0.3f, 0.8f}};
    if (honking) return;
    const auto honkType = static_cast<size_t>(Random().Int(0, 3));
    honking = true;
    honkLength = kLengths[honkType].random();
    // Kind 0 sounds twice, kind 1 is the long blast, and kind 2 is a single shorter one.
    Begin(honkType == 0 ? Step::FirstToot : Step::LastToot);
}

void CarHorn::Begin(Step next) {
    step = next;
    honkTime = 0;
    next == Step::Pause ? hornSource->Stop() : hornSource->Play();
}

void CarHorn::OnStep() {
    if (!honking) return;
    if (step == Step::Pause) {
        // The pause scales with the toot: after one of 0.3 seconds it lasts about 0.045.
        if (honkTime > 0.15f * honkLength) Begin(Step::LastToot);
    } else if (honkTime > honkLength) {
        // Only a first toot leaves honking set, so the pause after a last toot just stops the
        // sound and frees the horn for the next Honk.
        honking = step == Step::FirstToot;
        Begin(Step::Pause);
    }
    honkTime += Time::Delta();
}

}  // namespace velo
