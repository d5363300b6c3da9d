#include "game/services/GameAnalytics.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/QualityManager.h"
#include "game/frame/TutorialState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/MusicManager.h"
#include "game/rider/BloodManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/services/PushRewardManager.h"

namespace velo {
namespace {

using Parameters = CVNAnalytics::Parameters;

Parameters With(Parameters core, Parameters more) {
    core.insert(core.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return core;
}

void Send(std::string_view name, Parameters more = {}) {
    CVNAnalytics::TrackEvent(name, With(GameAnalytics::GetDictWithCoreEvents(), std::move(more)));
}

std::string KeyOf(const std::shared_ptr<ChallengeInfo>& challenge) { return challenge ? challenge->key : ""; }

std::string Flag(bool value) { return value ? "True" : "False"; }

std::pair<std::string, std::string> UnlockLevel() {
    return {"Unlock Level", std::to_string(PlayerDataManager::i()->GetPlayer().UnlockLevel())};
}

/// The current challenge, else the multi-run one.
std::string AnyChallengeName() {
    const ChallengeManager& challenges = *ChallengeManager::i();
    const std::string current = KeyOf(challenges.CurrentChallenge());
    return current.empty() ? KeyOf(challenges.CurrentMultiRunChallenge()) : current;
}

Parameters ChallengeNames() {
    const ChallengeManager& challenges = *ChallengeManager::i();
    return {{"Challenge Name", KeyOf(challenges.CurrentChallenge())},
            {"MultiRun Challenge Name", KeyOf(challenges.CurrentMultiRunChallenge())}};
}

}  // namespace

const char* GameTypeName(GameType type) {
    const auto index = static_cast<size_t>(type);
    return index < kGameTypeNames.size() ? kGameTypeNames[index] : "";
}

const char* EndGameTypeName(EndGameType type) {
    constexpr const char* kNames[] = {
        "Crashed", "CourseFinished", "TutorialFinished", "ChallengeFinished", "OpponentQuit", "ConnectionTooSlow",
        "Quit",    "Reset"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

CVNAnalytics::Parameters GameAnalytics::GetDictWithCoreEvents() {
    const std::string& key = CVN::Cloud::Exists() ? CVN::Cloud::i()->PlayerSignature() : "";
    return {{"PlayerId", key.empty() ? "none" : key}};
}

void GameAnalytics::OnEnable() { Listen(GameManager::endGameEvent, &GameAnalytics::OnEndGame); }

void GameAnalytics::OnEndGame(GameType gt, EndGameType egt) {
    EndGameEvent(gt, egt);
    if (!TutorialState::i().IsCompleted()) return;
    // TODO(#8): the challenge and versus results.
    if (gt == GameType::Arcade) ArcadeEndEvent(GameState::i().PlayerScore);
}

void GameAnalytics::NewGameEvent(GameType gt, bool isReplay) {
    Send("New Game", {{"Game Type", GameTypeName(gt)}, {"Replay", Flag(isReplay)}});
}

void GameAnalytics::EndGameEvent(GameType gt, EndGameType egt) {
    Send("End Game", With(ChallengeNames(), {{"Game Type", GameTypeName(gt)}, {"End Type", EndGameTypeName(egt)}}));
}

void GameAnalytics::ArcadeEndEvent(int score) { Send("Arcade End", {{"Score", std::to_string(score)}}); }

void GameAnalytics::ReplayGameEvent(GameType gt) {
    Send("Replay Game", With(ChallengeNames(), {{"Game Type", GameTypeName(gt)}}));
}

void GameAnalytics::SharePhotoEvent() { Send("Share Photo"); }

void GameAnalytics::LeaveSettingsEvent() {
    const SettingsManager& settings = *SettingsManager::i();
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

// TODO(#8): the "Type" and running "Count" of these two.
void GameAnalytics::RedeemOptionalMapInfiniteBoosts() { Send("Redeem Optional Map Infinite Boosts"); }
void GameAnalytics::RedeemOptionalMapMysteryBox() { Send("Redeem Optional Map Mystery Box"); }

void GameAnalytics::TutorialSkippedEvent(const char* reason) { Send("Tutorial Skipped", {{"Reason", reason}}); }

void GameAnalytics::TutorialPlaySectionEvent(std::string_view name, float gameTime) {
    Send("Tutorial Play Section", {{"Name", std::string(name)}, {"GameTime", fmt::format("{}", gameTime)}});
}

void GameAnalytics::TutorialCompleteSectionEvent(std::string_view name) {
    Send("Tutorial Complete Section", {{"Name", std::string(name)}});
}

void GameAnalytics::TutorialFinishedEvent(std::string_view name) {
    CVNAnalytics::TrackEvent(CVNAnalytics::AnalyticEvent::TutorialComplete,
                             With(GetDictWithCoreEvents(), {{"Name", std::string(name)}}));
}

void GameAnalytics::ControlSelectScreenEvent(bool tiltControls) {
    Send("Control Select Screen", {{"Tilt Controls", Flag(tiltControls)}});
}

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
