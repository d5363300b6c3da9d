#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/services/CVNAnalytics.h"

namespace velo {

class ChallengeInfo;
class PlayerChallengeInfo;
class StoreItemInfo;
enum class WorldMapPinItemType;

/// The catalogue of analytics events, each with the player's id first. It reports the end of every run by itself.
class GameAnalytics : public SingletonScript<GameAnalytics> {
public:
    // Ascending bounds of the buckets in which the map reports what the player holds.
    std::vector<int> gasCapBuckets, keyBuckets, enginePartBuckets, boostBuckets;

    /// "PlayerId", or "none" before the first sign-in.
    static CVNAnalytics::Parameters GetDictWithCoreEvents();
    /// "0-100", "100-500", "1000+": a bound begins its bucket.
    static std::string GetCurrencyBucket(int currency, std::span<const int> currencyBuckets);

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
    static void ChallengeStartEvent(const ChallengeInfo& c);
    static void ChallengeEndEvent(const ChallengeInfo& c, bool won);
    static void PvPStartEvent(const PlayerChallengeInfo& c);
    static void PvPEndEvent(const PlayerChallengeInfo& c, bool won);
    static void TutorialCrashEvent(float gameTime, int crashObjCollisionLayer);
    static void MapShowPlayerDataEvent();
    static void ShowMapTutorialSectionEvent(std::string_view tutorialName);
    static void TutorialMapSectionEvent(std::string_view tutorialName);
    // Each counts its redeems over the install.
    static void RedeemOptionalMapInfiniteBoosts(WorldMapPinItemType type);
    static void RedeemOptionalMapMysteryBox(WorldMapPinItemType type);
    static void UnlockItemPressedEvent(const StoreItemInfo& item);
    static void BuyItemEvent(const StoreItemInfo& item);
    static void ShowNewStoreDialogEvent();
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
    static void OnPlayerLoaded();
    static void OnNewGame(GameType gt);
    void OnEndGame(GameType gt, EndGameType egt);
};

/// As analytics writes them.
const char* GameTypeName(GameType type);
const char* EndGameTypeName(EndGameType type);

}  // namespace velo
