#pragma once

#include <string_view>

#include "game/frame/GameType.h"

/// The catalogue of analytics events.
// TODO(#8): record these, and add the rest.
namespace velo::GameAnalytics {

inline void NewGameEvent(GameType, bool /*isReplay*/) {}
inline void ReplayGameEvent(GameType) {}
inline void SharePhotoEvent() {}
inline void LeaveSettingsEvent() {}
inline void LeaveGameEvent(GameType) {}
inline void MainMenuAfterGameEvent(GameType) {}
inline void MapShowEvent() {}
inline void MapPlayEvent(GameType, std::string_view /*challengeKey*/, float /*secondsOnMap*/) {}
inline void RedeemMapMysteryBox() {}
inline void RedeemOptionalMapInfiniteBoosts() {}
inline void RedeemOptionalMapMysteryBox() {}
inline void TutorialSkippedEvent(const char* /*reason*/) {}
inline void TutorialPlaySectionEvent(std::string_view /*name*/, float /*gameTime*/) {}
inline void TutorialCompleteSectionEvent(std::string_view /*name*/) {}
inline void TutorialFinishedEvent(std::string_view /*name*/) {}
inline void ControlSelectScreenEvent(bool /*tilt*/) {}
inline void EarnGasCapsEvent(int /*amount*/) {}
inline void EarnKeysEvent(int /*amount*/) {}
inline void EarnEnginePartsEvent(int /*amount*/) {}
inline void SpendGasCapsEvent(int /*amount*/) {}
inline void SpendKeysEvent(int /*amount*/) {}
inline void SpendEnginePartsEvent(int /*amount*/) {}

}  // namespace velo::GameAnalytics
