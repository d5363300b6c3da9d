/*
 * Changes the currency totals directly in the live save and announces each new total through an
 * event. Giving and spending report to the analytics and then go through the setters, so every
 * change made here raises its event. Apart from the totals, displayed counters are kept as floats
 * and move towards them frame by frame, which leaves the save correct at once while the screen
 * catches up.
 */
#include "game/store/CurrencyManager.h"

#include "game/persistence/PlayerDataManager.h"
#include "game/services/GameAnalytics.h"

namespace velo {
namespace {

constexpr float kKeysPerSecond = 5;

PlayerSave& Save() { return PlayerDataManager::i()->GetPlayer(); }

// Subtracting as double avoids int overflow. The result may be negative: 3 less 5 is -2.
int Less(int total, int amount) { return TruncateToInt(static_cast<double>(total) - amount); }

/// The counter slows as it closes in.
float GasCapsPerSecond(float shown, int total) {
    // From 0 to 1200 the counter runs at 5000 a second until the gap is 500, then at 1000 until it
    // is 100, then at 100 to the end.
    const double gap = std::abs(static_cast<double>(std::trunc(shown)) - total);
    return gap <= 100 ? 100 : gap <= 500 ? 1000 : 5000;
}

/// False when it was there already.
bool Chase(float& shown, int total, float perSecond) {
    // The total is cast the same way here and in the move, so the counter can meet it exactly even
    // where a float cannot hold the int.
    if (shown == static_cast<float>(total)) return false;
    shown = MoveTowards(shown, static_cast<float>(total), perSecond * Time::Delta());
    return true;
}

}  // namespace

int CurrencyManager::GasCaps() const { return Save().GasCaps(); }

int CurrencyManager::Keys() const { return Save().Keys(); }

int CurrencyManager::EngineParts() const { return Save().EngineParts(); }

void CurrencyManager::GiveGasCaps(int caps, bool bought) {
    // The flag affects only the report; bought caps are added just the same.
    if (!bought) GameAnalytics::EarnGasCapsEvent(caps);
    SetGasCaps(SaturatingAdd(GasCaps(), caps));
}

void CurrencyManager::GiveKeys(int keys, bool bought) {
    if (!bought) GameAnalytics::EarnKeysEvent(keys);
    SetKeys(SaturatingAdd(Keys(), keys));
}

void CurrencyManager::GiveEngineParts(int engineParts, bool bought) {
    if (!bought) GameAnalytics::EarnEnginePartsEvent(engineParts);
    SetEngineParts(SaturatingAdd(EngineParts(), engineParts));
}

void CurrencyManager::SpendGasCaps(int caps) {
    // Reported in full whether or not the total covers it.
    GameAnalytics::SpendGasCapsEvent(caps);
    SetGasCaps(Less(GasCaps(), caps));
}

void CurrencyManager::SpendKeys(int keys) {
    GameAnalytics::SpendKeysEvent(keys);
    SetKeys(Less(Keys(), keys));
}

void CurrencyManager::SpendEngineParts(int engineParts) {
    GameAnalytics::SpendEnginePartsEvent(engineParts);
    SetEngineParts(Less(EngineParts(), engineParts));
}

void CurrencyManager::SetGasCaps(int caps) {
    // Saved before the event, so a listener that reads the total back sees the new one. Setting an
    // equal value raises the event too.
    Save().SetGasCaps(caps);
    gasCapsChangedEvent.Raise(caps);
}

void CurrencyManager::SetKeys(int keys) {
    Save().SetKeys(keys);
    keysChangedEvent.Raise(keys);
}

void CurrencyManager::SetEngineParts(int engineParts) {
    Save().SetEngineParts(engineParts);
    enginePartsChangedEvent.Raise(engineParts);
}

bool CurrencyManager::HasChanged() const {
    return visibleGasCaps_ != static_cast<float>(GasCaps()) || visibleKeys_ != static_cast<float>(Keys()) ||
           visibleEngineParts_ != static_cast<float>(EngineParts());
}

void CurrencyManager::OnCreate() {
    // Starting at the totals keeps the counters from running up from zero.
    visibleGasCaps_ = static_cast<float>(GasCaps());
    visibleKeys_ = static_cast<float>(Keys());
    visibleEngineParts_ = static_cast<float>(EngineParts());
}

void CurrencyManager::OnFrame() {
    const int caps = GasCaps();
    // With the display held, Chase is not called at all: the counter freezes and does not count as
    // updating. Once released, it resumes from where it stood.
    updatingGasCaps_ = shouldUpdateDisplay_ && Chase(visibleGasCaps_, caps, GasCapsPerSecond(visibleGasCaps_, caps));
    // At 5 a second, a gift of 20 keys takes four seconds to count up.
    updatingKeys_ = shouldUpdateDisplay_ && Chase(visibleKeys_, Keys(), kKeysPerSecond);
}

}  // namespace velo
