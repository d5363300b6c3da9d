#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Picks the graphics level, 0 to 2, from the device and from the player's "simple quality" switch.
class QualityManager : public SingletonScript<QualityManager> {
public:
    /// After the player has changed the switch. The argument is always false.
    static inline Event<bool> qualityChangedEvent;

    static int GetDefaultQuality();
    static bool CanSimpleQuality() { return GetDefaultQuality() > 0; }
    static bool HighQuality();

    /// One level below the device's own.
    bool SimpleQuality() const { return simpleQuality_; }
    void SetSimpleQuality(bool simple);

private:
    void OnCreate() override;

    void Apply(bool simple);

    bool simpleQuality_ = false;
};

}  // namespace velo
