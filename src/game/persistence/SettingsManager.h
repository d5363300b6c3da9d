#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The player's five settings. Each change goes to the preferences at once.
class SettingsManager : public SingletonScript<SettingsManager> {
public:
    /// With the new value, while `UseAudio` still has the old one.
    static inline Event<bool> audioChangedEvent;

    bool UseAccelerometerInput() const { return accelerometerInput_; }
    float TurnSensitivity() const { return turnSensitivity_; }
    bool UseNotifications() const { return notificationsEnabled_; }
    bool UseCloudSave() const { return cloudSaveEnabled_; }
    bool UseAudio() const { return audioEnabled_; }

    /// A change also makes the hint for the touch controls count as never shown.
    void SetAccelerometerInput(bool on);
    void SetTurnSensitivity(float sensitivity);
    void SetNotifications(bool on);
    void SetCloudSave(bool on);
    void SetAudio(bool on);

    /// Scales steering by the sensitivity.
    float ModifyTurnInput(float input) const { return input * Lerp(0.75f, 1.25f, turnSensitivity_); }

private:
    void OnCreate() override;

    bool accelerometerInput_ = true;
    float turnSensitivity_ = 0.5f;
    bool notificationsEnabled_ = true;
    bool cloudSaveEnabled_ = true;
    bool audioEnabled_ = true;
};

}  // namespace velo
