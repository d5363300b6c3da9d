/*
 * Turns game moments into analytics events that carry the player's id first. OnEnable subscribes
 * to player load, run start, run end and crashes, while the static event methods can also be
 * called directly. Most events go through Send, which puts the core parameters in front; the
 * standard tutorial and currency events add the same core themselves and go straight to
 * CVNAnalytics. Values are read from the other managers at the moment of sending, so those
 * singletons must exist by then. Until the tutorial is completed, the run listeners report just
 * the general end of a run.
 */
#include "game/services/GameAnalytics.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/QualityManager.h"
#include "game/frame/TutorialState.h"
#include "game/map/WorldMapPinItem.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/MusicManager.h"
#include "game/rider/BloodManager.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/StoreItemInfo.h"
#include "game/services/PushRewardManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

using Parameters = CVNAnalytics::Parameters;

// Takes both lists by value so that their strings can be moved. The order is kept, core first, and
// a key present in both lists would appear twice.
Parameters With(Parameters core, Parameters more) {
    core.insert(core.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return core;
}

// The id makes the parameter list non-empty even when the caller adds nothing, and the name takes
// the lower-case, 31-character path. "Redeem Optional Map Mystery Box" is exactly 31 characters
// and stays whole, while "Redeem Optional Map Infinite Boosts" has 35 and arrives as
// "redeem_optional_map_infinite_bo".
void Send(std::string_view name, Parameters more = {}) {
    CVNAnalytics::TrackEvent(name, With(GameAnalytics::GetDictWithCoreEvents(), std::move(more)));
}

// No challenge gives an empty text, so callers can report the key without testing the pointer.
std::string KeyOf(const std::shared_ptr<ChallengeInfo>& challenge) { return challenge ? challenge->key : ""; }

std::string Flag(bool value) { return value ? "True" : "False"; }

// Shared by the three map events, so that the level goes out under the same key in each.
std::pair<std::string, std::string> UnlockLevel() {
    return {"Unlock Level", std::to_string(PlayerDataManager::i()->GetPlayer().UnlockLevel())};
}

/// The current challenge, else the multi-run one.
std::string AnyChallengeName() {
    const ChallengeManager& challenges = *ChallengeManager::i();
    const std::string current = KeyOf(challenges.CurrentChallenge());
    return current.empty() ? KeyOf(challenges.CurrentMultiRunChallenge()) : current;
}

// Both keys are sent even when a challenge is absent; its value is then empty. AnyChallengeName
// instead folds the two into one value.
Parameters ChallengeNames() {
    const ChallengeManager& challenges = *ChallengeManager::i();
    return {{"Challenge Name", KeyOf(challenges.CurrentChallenge())},
            {"MultiRun Challenge Name", KeyOf(challenges.CurrentMultiRunChallenge())}};
}

const char* PinTypeName(WorldMapPinItemType type) {
    // Indexed by the enum's numeric value, so the order here must follow the enum: a name inserted
    // in the middle would relabel the pins after it.
    static constexpr const char* kNames[] = {"FreeRide",
                                             "Store",
                                             "Challenge",
                                             "MultiRunChallenge",
                                             "Event",
                                             "PvP",
                                             "Reward",
                                             "OptionalVideoReward",
                                             "OptionalInfiniteBoostsReward",
                                             "ChallengePathCompleted",
                                             "ChallengePathUpcoming",
                                             "ChallengePathReward"};
    // A negative value becomes a huge index when cast to size_t, so the one comparison below
    // covers both ends of the table.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

/// Adds one to the running total in the checked preferences, and gives it.
std::string CountRedeem(const std::string& key) {
    // A missing key counts as 0, so the first redeem reports "1". The addition saturates, so the
    // total stops at the largest int instead of wrapping.
    const int count = SaturatingAdd(PlayerPrefsx::GetInt(key, 0), 1);
    PlayerPrefsx::SetInt(key, count);
    return std::to_string(count);
}

// The game types whose runs are reported for the current and the multi-run challenge. PvP has its
// own branch in the listeners.
bool IsTargetChallenge(GameType gt) {
    return gt == GameType::Challenge || gt == GameType::ChallengeFugitive || gt == GameType::ChallengeScore;
}

}  // namespace

// Like the other name tables, this gives an empty text for a value beyond the table instead of
// reading past it.
const char* GameTypeName(GameType type) {
    const auto index = static_cast<size_t>(type);
    return index < kGameTypeNames.size() ? kGameTypeNames[index] : "";
}

const char* EndGameTypeName(EndGameType type) {
    // The position is the enum's value, so a new EndGameType needs its name at the same place.
    constexpr const char* kNames[] = {
        "Crashed", "CourseFinished", "TutorialFinished", "ChallengeFinished", "OpponentQuit", "ConnectionTooSlow",
        "Quit",    "Reset"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

CVNAnalytics::Parameters GameAnalytics::GetDictWithCoreEvents() {
    // The conditional yields a temporary string, whose life the reference extends to the end of
    // the function. Without a Cloud instance or a signature the id becomes "none", so the
    // parameter is present in either case.
    const std::string& key = CVN::Cloud::Exists() ? CVN::Cloud::i()->PlayerSignature() : "";
    return {{"PlayerId", key.empty() ? "none" : key}};
}

std::string GameAnalytics::GetCurrencyBucket(int currency, std::span<const int> currencyBuckets) {
    // Must come first, since back() below needs at least one bound.
    if (currencyBuckets.empty()) return "";
    // Finds the first bound strictly above the amount, which puts an amount equal to a bound into
    // the bucket it begins. With bounds 100, 500 and 1000, 50 stops at 100 and gives "0-100", 100
    // stops at 500 and gives "100-500", and 1000 finds none and gives "1000+". The bounds must be
    // ascending for this search.
    const auto above = std::ranges::upper_bound(currencyBuckets, currency);
    if (above == currencyBuckets.end()) return std::to_string(currencyBuckets.back()) + "+";
    // Nothing precedes the first bound, so 0 stands in as the lower end; a negative amount lands
    // here too.
    if (above == currencyBuckets.begin()) return "0-" + std::to_string(*above);
    return std::to_string(*(above - 1)) + "-" + std::to_string(*above);
}

void GameAnalytics::OnEnable() {
    // The lambdas drop the event arguments that the static handlers don't need.
    Listen(PlayerDataManager::playerLoadedEvent, [](PlayerSave&, bool) { OnPlayerLoaded(); });
    Listen(GameManager::newGameEvent, [](GameType gt, bool) { OnNewGame(gt); });
    Listen(GameManager::endGameEvent, &GameAnalytics::OnEndGame);
    Listen(Player::motorcycleCrashedEvent, [](Player&, int layer) {
        // Crashes are reported in the tutorial alone. The game time is read from GameManager,
        // hence the check that it exists.
        if (GameState::i().GameType == GameType::Tutorial && GameManager::Exists())
            TutorialCrashEvent(GameManager::i()->GameTime(), layer);
    });
}

void GameAnalytics::OnPlayerLoaded() {
    const std::optional<DateTime> created = DateTime::Parse(PlayerDataManager::i()->GetPlayer().CreationTime());
    // A creation time that can't be parsed leaves no age to compute, so no event is sent.
    if (!created) return;
    // Counts full spans of 24 hours, not calendar days: 23 hours give 0 and no event, 47 hours
    // give 1. A creation time in the future gives 0 or less and is skipped as well.
    const auto days = static_cast<int>(Clock::LocalNow().SecondsSince(*created) / (24 * 3600));
    if (days > 0) Send("Returning Player", {{"Day Returned", std::to_string(days)}});
}

void GameAnalytics::OnNewGame(GameType gt) {
    // Runs before the tutorial is completed send no start event from here.
    if (!TutorialState::i().IsCompleted()) return;
    const ChallengeManager& challenges = *ChallengeManager::i();
    if (IsTargetChallenge(gt)) {
        // A run can have both challenges at once. Each one present is reported by itself and a
        // null one is skipped, so with both set four events go out, two for each.
        for (const auto& challenge : {challenges.CurrentChallenge(), challenges.CurrentMultiRunChallenge()}) {
            if (challenge) ChallengeStartEvent(*challenge);
        }
    } else if (gt == GameType::PvP && challenges.CurrentPlayerChallenge()) {
        PvPStartEvent(*challenges.CurrentPlayerChallenge());
    }
}

void GameAnalytics::OnEndGame(GameType gt, EndGameType egt) {
    // Sent before the tutorial check, so the tutorial's own runs are reported as well; the details
    // by game type follow only once it is completed.
    EndGameEvent(gt, egt);
    if (!TutorialState::i().IsCompleted()) return;
    const ChallengeManager& challenges = *ChallengeManager::i();
    if (gt == GameType::Arcade) {
        ArcadeEndEvent(GameState::i().PlayerScore);
    } else if (IsTargetChallenge(gt)) {
        for (const auto& challenge : {challenges.CurrentChallenge(), challenges.CurrentMultiRunChallenge()}) {
            if (challenge) ChallengeEndEvent(*challenge, challenges.DidCompleteChallenge());
        }
    } else if (gt == GameType::PvP && challenges.CurrentPlayerChallenge()) {
        PvPEndEvent(*challenges.CurrentPlayerChallenge(), challenges.DidWinPlayerMatch());
    }
}

void GameAnalytics::ChallengeStartEvent(const ChallengeInfo& c) {
    // One event under a common name for comparing challenges, then one named after the challenge
    // itself.
    Send("Challenge Start", {{"Challenge", c.key}});
    Send(c.key + " Start", {{"Challenge", c.key}});
}

void GameAnalytics::ChallengeEndEvent(const ChallengeInfo& c, bool won) {
    // A completed challenge sends nothing from here; only a failure is reported.
    if (won) return;
    Send("Challenge Failed", {{"Challenge", c.key}});
    Send(c.key + " Failed", {{"Challenge", c.key}});
}

void GameAnalytics::PvPStartEvent(const PlayerChallengeInfo&) { Send("PvP Start"); }

void GameAnalytics::PvPEndEvent(const PlayerChallengeInfo&, bool won) { Send("PvP End", {{"Result", Flag(won)}}); }

void GameAnalytics::TutorialCrashEvent(float gameTime, int crashObjCollisionLayer) {
    // fmt writes a float in the shortest form that reads back the same, so 12.5 is sent as "12.5",
    // where std::to_string would give "12.500000".
    Send("Tutorial Crash",
         {{"GameTime", fmt::format("{}", gameTime)}, {"CrashLayer", std::to_string(crashObjCollisionLayer)}});
}

void GameAnalytics::MapShowPlayerDataEvent() {
    // The bucket bounds are members, so this static method needs the GameAnalytics instance,
    // unlike the other events.
    const GameAnalytics& self = *i();
    const CurrencyManager& currencies = *CurrencyManager::i();
    CharacterManager& characters = *CharacterManager::i();
    // The four amounts go out as buckets, not as exact numbers. A bucket list left empty makes its
    // value an empty text.
    Send("Map Show Player Data",
         {UnlockLevel(),
          {"Gas Caps", GetCurrencyBucket(currencies.GasCaps(), self.gasCapBuckets)},
          {"Keys", GetCurrencyBucket(currencies.Keys(), self.keyBuckets)},
          {"Engine Parts", GetCurrencyBucket(currencies.EngineParts(), self.enginePartBuckets)},
          {"Boosts", GetCurrencyBucket(BoostManager::i()->GetRoundedBoosts(), self.boostBuckets)},
          {"Character", characters.GetSelectedCharacter(false).ToString()},
          {"Motorcycle", characters.GetSelectedMotorcycle(false).ToString()}});
}

void GameAnalytics::ShowMapTutorialSectionEvent(std::string_view tutorialName) {
    Send("Tutorial Map Show", {{"Name", std::string(tutorialName)}});
}

void GameAnalytics::TutorialMapSectionEvent(std::string_view tutorialName) {
    Send("Tutorial Map Section", {{"Name", std::string(tutorialName)}});
}

void GameAnalytics::UnlockItemPressedEvent(const StoreItemInfo& item) {
    Send("Unlock Item Pressed", {{"Item", item.key}});
}

void GameAnalytics::BuyItemEvent(const StoreItemInfo& item) { Send("Buy Item Store", {{"Item", item.key}}); }

void GameAnalytics::ShowNewStoreDialogEvent() { Send("New Store Dialog"); }

void GameAnalytics::NewGameEvent(GameType gt, bool isReplay) {
    Send("New Game", {{"Game Type", GameTypeName(gt)}, {"Replay", Flag(isReplay)}});
}

void GameAnalytics::EndGameEvent(GameType gt, EndGameType egt) {
    // The nested With keeps the order: player id, both challenge names, game type, end type.
    Send("End Game", With(ChallengeNames(), {{"Game Type", GameTypeName(gt)}, {"End Type", EndGameTypeName(egt)}}));
}

void GameAnalytics::ArcadeEndEvent(int score) { Send("Arcade End", {{"Score", std::to_string(score)}}); }

void GameAnalytics::ReplayGameEvent(GameType gt) {
    Send("Replay Game", With(ChallengeNames(), {{"Game Type", GameTypeName(gt)}}));
}

void GameAnalytics::SharePhotoEvent() { Send("Share Photo"); }

void GameAnalytics::LeaveSettingsEvent() {
    const SettingsManager& settings = *SettingsManager::i();
    // Touch control is reported as the opposite of the accelerometer setting, so exactly one of
    // the two input methods is on.
    Send("Leave Settings Event", {{"Audio", Flag(settings.UseAudio())},
                                  {"Music", Flag(MusicManager::i()->PlayMusic())},
                                  {"Touch Controls", Flag(!settings.UseAccelerometerInput())},
                                  {"Notifications", Flag(PushRewardManager::ScheduleNotifications())},
                                  {"Simple Quality", Flag(QualityManager::i()->SimpleQuality())},
                                  {"Blood", Flag(BloodManager::i()->BloodOn())}});
}

void GameAnalytics::LeaveGameEvent(GameType gt) {
    Send("Leave Game", {{"Challenge Name", AnyChallengeName()}, {"Game Type", GameTypeName(gt)}});
}

void GameAnalytics::MainMenuAfterGameEvent(GameType gt) {
    Send("Main Menu After Game", {{"Challenge Name", AnyChallengeName()}, {"Game Type", GameTypeName(gt)}});
}

void GameAnalytics::MapShowEvent() { Send("Map Show", {UnlockLevel()}); }

void GameAnalytics::MapPlayEvent(GameType gt, std::string_view challengeKey, float secondsOnMap) {
    Send("Map Play", {UnlockLevel(),
                      {"Game Type", GameTypeName(gt)},
                      {"Challenge Name", std::string(challengeKey)},
                      {"Time", fmt::format("{}", secondsOnMap)}});
}

void GameAnalytics::ShowIAPStoreEvent() { Send("Show IAP Store"); }

void GameAnalytics::BuyIAPPackEvent(std::string_view packName) {
    Send("Buy IAP Pack", {{"Pack Name", std::string(packName)}});
}

void GameAnalytics::RedeemMapMysteryBox() { Send("Redeem Map Mystery Box"); }

void GameAnalytics::RedeemOptionalMapInfiniteBoosts(WorldMapPinItemType type) {
    // Building the parameters also raises the stored count, so this must be called once for each
    // redeem. The mystery box below counts under a key of its own.
    Send("Redeem Optional Map Infinite Boosts",
         {{"Type", PinTypeName(type)}, {"Count", CountRedeem("RewardedVideoInfiniteBoostsRedeems")}});
}

void GameAnalytics::RedeemOptionalMapMysteryBox(WorldMapPinItemType type) {
    Send("Redeem Optional Map Mystery Box",
         {{"Type", PinTypeName(type)}, {"Count", CountRedeem("RewardedVideoRedeems")}});
}

// The reason becomes a std::string, so it must not be null.
void GameAnalytics::TutorialSkippedEvent(const char* reason) { Send("Tutorial Skipped", {{"Reason", reason}}); }

void GameAnalytics::TutorialPlaySectionEvent(std::string_view name, float gameTime) {
    Send("Tutorial Play Section", {{"Name", std::string(name)}, {"GameTime", fmt::format("{}", gameTime)}});
}

void GameAnalytics::TutorialCompleteSectionEvent(std::string_view name) {
    Send("Tutorial Complete Section", {{"Name", std::string(name)}});
}

void GameAnalytics::TutorialFinishedEvent(std::string_view name) {
    // Uses the service's standard event and so bypasses Send; the core parameters have to be added
    // here.
    CVNAnalytics::TrackEvent(CVNAnalytics::AnalyticEvent::TutorialComplete,
                             With(GetDictWithCoreEvents(), {{"Name", std::string(name)}}));
}

void GameAnalytics::ControlSelectScreenEvent(bool tiltControls) {
    Send("Control Select Screen", {{"Tilt Controls", Flag(tiltControls)}});
}

// Gas caps use the service's standard earn and spend events, while keys and engine parts go out
// under custom names through Send.
void GameAnalytics::EarnGasCapsEvent(int amount) {
    CVNAnalytics::TrackEvent(CVNAnalytics::AnalyticEvent::EarnedCurrency,
                             With(GetDictWithCoreEvents(), {{"Amount", std::to_string(amount)}}));
}

void GameAnalytics::SpendGasCapsEvent(int amount) {
    CVNAnalytics::TrackEvent(CVNAnalytics::AnalyticEvent::SpendCurrency,
                             With(GetDictWithCoreEvents(), {{"Amount", std::to_string(amount)}}));
}

void GameAnalytics::EarnKeysEvent(int amount) { Send("Earn Keys", {{"Amount", std::to_string(amount)}}); }
void GameAnalytics::SpendKeysEvent(int amount) { Send("Spend Keys", {{"Amount", std::to_string(amount)}}); }
void GameAnalytics::EarnEnginePartsEvent(int amount) {
    Send("Earn Engine Parts", {{"Amount", std::to_string(amount)}});
}
void GameAnalytics::SpendEnginePartsEvent(int amount) {
    Send("Spend Engine Parts", {{"Amount", std::to_string(amount)}});
}

}  // namespace velo
