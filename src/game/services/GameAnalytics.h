#pragma once

#include <string>
#include <string_view>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/services/CVNAnalytics.h"

namespace velo {

/// The catalogue of analytics events, each with the player's id first. It reports the end of every run by itself.
class GameAnalytics : public SingletonScript<GameAnalytics> {
public:
    /// "PlayerId", or "none" before the first sign-in.
    static CVNAnalytics::Parameters GetDictWithCoreEvents();

    static void NewGameEvent(GameType gt, bool isReplay);
    static void EndGameEvent(GameType gt, EndGameType egt);
    static void ArcadeEndEvent(int score);
    static void ReplayGameEvent(GameType gt);
    static void SharePhotoEvent();
    static void LeaveSettingsEvent();
    static void LeaveGameEvent(GameType gt);
    static void MainMenuAfterGameEvent(GameType gt);
    static void MapShowEvent();
    /// `secondsOnMap`: how long the map was shown.
    static void MapPlayEvent(GameType gt, std::string_view challengeKey, float secondsOnMap);
    static void RedeemMapMysteryBox();
    static void RedeemOptionalMapInfiniteBoosts();
    static void RedeemOptionalMapMysteryBox();
    static void TutorialSkippedEvent(const char* reason);
    static void TutorialPlaySectionEvent(std::string_view name, float gameTime);
    static void TutorialCompleteSectionEvent(std::string_view name);
    static void TutorialFinishedEvent(std::string_view name);
    static void ControlSelectScreenEvent(bool tiltControls);
    static void EarnGasCapsEvent(int amount);
    static void EarnKeysEvent(int amount);
    static void EarnEnginePartsEvent(int amount);
    static void SpendGasCapsEvent(int amount);
    static void SpendKeysEvent(int amount);
    static void SpendEnginePartsEvent(int amount);
    static void ShowIAPStoreEvent();
    /// `packName`: "Currency Bundle 1" to "Currency Bundle 3".
    static void BuyIAPPackEvent(std::string_view packName);

private:
    void OnEnable() override;
    void OnEndGame(GameType gt, EndGameType egt);
};

/// As analytics writes them.
const char* GameTypeName(GameType type);
const char* EndGameTypeName(EndGameType type);

}  // namespace velo
