/*
 * Mirrors the player's settings between members and the preferences: all are read on creation, and
 * the setters write them back. The switches share one pair of helpers, which keep them as whole
 * numbers, while the sensitivity is stored as a fraction.
 */
#include "game/persistence/SettingsManager.h"

#include "game/persistence/TimestampManager.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr const char* kAccelerometerKey = "AccelerometerInput";
constexpr const char* kSensitivityKey = "TurnSensitivity";
constexpr const char* kNotificationsKey = "UseNotifications";
constexpr const char* kCloudSaveKey = "UseCloudSave";
constexpr const char* kAudioKey = "UseAudio";

// The member's present value serves as the default, so its initializer in the class decides what a
// new player gets. A stored number other than 1 reads as off.
void Load(const char* key, bool& setting) { setting = Preferences::Current().GetInt(key, setting) == 1; }

/// False when that is no change.
bool Store(const char* key, bool& setting, bool on) {
    if (setting == on) return false;
    setting = on;
    Preferences::Current().SetInt(key, on);
    return true;
}

}  // namespace

void SettingsManager::OnCreate() {
    Load(kAccelerometerKey, accelerometerInput_);
    Load(kNotificationsKey, notificationsEnabled_);
    Load(kCloudSaveKey, cloudSaveEnabled_);
    Load(kAudioKey, audioEnabled_);
    turnSensitivity_ = Preferences::Current().GetFloat(kSensitivityKey, turnSensitivity_);
}

void SettingsManager::SetAccelerometerInput(bool on) {
    if (Store(kAccelerometerKey, accelerometerInput_, on)) TimestampManager::i()->ClearStamp("TouchControlsShow");
}

void SettingsManager::SetTurnSensitivity(float sensitivity) {
    // Kept as given and written without comparing. At the default of 0.5 the steering factor is 1,
    // halfway from 0.75 to 1.25.
    turnSensitivity_ = sensitivity;
    Preferences::Current().SetFloat(kSensitivityKey, sensitivity);
}

void SettingsManager::SetNotifications(bool on) { Store(kNotificationsKey, notificationsEnabled_, on); }

void SettingsManager::SetCloudSave(bool on) { Store(kCloudSaveKey, cloudSaveEnabled_, on); }

void SettingsManager::SetAudio(bool on) {
    // Compared before the store, which would make both values equal and the event would not be
    // raised.
    if (on != audioEnabled_) audioChangedEvent.Raise(on);
    Store(kAudioKey, audioEnabled_, on);
}

}  // namespace velo
