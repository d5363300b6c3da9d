#pragma once

#include <memory>

#include "game/frame/SingletonScript.h"

namespace velo {

class Texture;

/// Reads and changes the gas caps, keys and engine parts of the live save; writing its file is up to the caller.
/// Nothing here stops a total from going below zero, so check the price first.
class CurrencyManager : public SingletonScript<CurrencyManager> {
public:
    /// With the new total.
    static inline Event<int> gasCapsChangedEvent, keysChangedEvent, enginePartsChangedEvent;

    /// For the particles of each currency.
    std::shared_ptr<Texture> gasCapsTexture, keyTexture, enginePartsTexture, boostsTexture;

    int GasCaps() const;
    int Keys() const;
    int EngineParts() const;

    /// What was not bought is reported as earned.
    void GiveGasCaps(int caps, bool bought);
    void GiveKeys(int keys, bool bought);
    void GiveEngineParts(int engineParts, bool bought);

    void SpendGasCaps(int caps);
    void SpendKeys(int keys);
    void SpendEngineParts(int engineParts);

    void SetGasCaps(int caps);
    void SetKeys(int keys);
    void SetEngineParts(int engineParts);

    // Displayed counters chase the totals of gas caps and keys. That of engine parts keeps its first value.

    bool ShouldUpdateDisplay() const { return shouldUpdateDisplay_; }
    void SetShouldUpdateDisplay(bool update) { shouldUpdateDisplay_ = update; }
    /// A counter moved in the last frame.
    bool IsUpdating() const { return updatingGasCaps_ || updatingKeys_; }
    /// A counter differs from its total.
    bool HasChanged() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    float visibleGasCaps_ = 0, visibleKeys_ = 0, visibleEngineParts_ = 0;
    bool shouldUpdateDisplay_ = true;
    bool updatingGasCaps_ = false, updatingKeys_ = false;
};

}  // namespace velo
