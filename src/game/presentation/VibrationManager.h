#pragma once

/// The moments at which a device that can vibrate would. This edition has no haptics.
namespace velo::VibrationManager {

inline void Warm() {}
inline void Vibrate(int /*amount*/) {}
inline void RagdollVibrate(int /*amount*/) {}
inline void SelectionChange() {}

}  // namespace velo::VibrationManager
