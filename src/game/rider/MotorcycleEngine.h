#pragma once

#include <memory>

#include "game/frame/Script.h"

namespace velo {

class AudioClip;
class AudioPlayer;
class AudioSource;
struct EngineInfo;
struct BikeEngineSFX;

/// A bike's engine: its record, and a voice whose pitch follows the speed through four gears. It stands on the bike's
/// root, and plays through the `AudioSource` there, which it adds if there is none.
class MotorcycleEngine : public Script {
public:
    static constexpr float kUsualVolume = 0.85f;

    std::shared_ptr<BikeEngineSFX> bikeEngineSFX;  ///< Without one the engine is silent.

    /// Null until one is fitted.
    const std::shared_ptr<EngineInfo>& BikeEngine() const { return bikeEngine_; }
    void SetEngine(std::shared_ptr<EngineInfo> engine);

    void Play();
    void PlayIdle();
    void Stop();
    void Rev();
    void NearMissRev();
    /// Roars in, and starts again from first gear.
    void Entrance();
    void ShiftGear();

    float GetSpeed() const { return currentSpeed_; }
    void SetSpeed(float speed);
    void SetVolume(float volume);
    /// For a needle: 0.2 just after a change of gear, and 0.8 at the top of one.
    float GetRPM() const { return (enginePitch_ - 1) * 2 + 0.2f; }
    int Gear() const { return gearNum_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override { StopRev(); }

    void Sound(const std::shared_ptr<AudioClip>& clip);
    void PlayRev(const std::shared_ptr<AudioClip>& clip);
    void StopRev();
    void ResumeLoopAfterClip();
    Routine ResumeLoopHelper(float seconds);

    std::shared_ptr<EngineInfo> bikeEngine_;
    Ref<AudioSource> audioSource_;
    Ref<AudioPlayer> revPlayer_;
    float currentSpeed_ = 115;
    float enginePitch_ = 1;  ///< What the voice's pitch moves towards.
    int gearNum_ = 1;
    bool running_ = false;
    bool shifting_ = false;  ///< A change of gear or the entrance is playing, and the pitch is left alone.
};

}  // namespace velo
