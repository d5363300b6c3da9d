/*
 * Plays a crash from the first tumble to the medical bill, then ends the run. `Crash` starts
 * `CrashHelper`, which follows the ragdoll, waits for it to settle, shows the bill and calls
 * `EndGame`. Once the camera has reached the ragdoll, a second routine runs alongside and lets the
 * player cut all this short. Both ways settle the scores through `GetScores`, which does its work
 * once, and whichever reaches `EndGame` first stops the other.
 */
#include "engine/core/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Inputx.h"
#include "game/frame/QualityManager.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraAnimations.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraViewTaker.h"
#include "game/presentation/EndGameCamera.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/presentation/Vignette.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollJoint.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/LeaderboardManager.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/MedicalBillManager.h"
#include "game/scoring/StatsManager.h"
#include "game/screens/BottomTextUI.h"
#include "game/services/AchievementManager.h"
#include "game/services/ScreenshotManager.h"
#include "game/ui/FloatingText.h"
#include "game/ui/GameUI.h"
#include "game/world/SpawnManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr float kLongestSettling = 20;  ///< Seconds.

// A missing rider or ragdoll counts as settled, so a wait on this ends if either goes away.
bool StillTumbling(const Player* rider) {
    const Ragdoll* ragdoll = rider ? rider->RiderRagdoll() : nullptr;
    return ragdoll && Length(ragdoll->body->velocity) > 1;
}

// Progress is a percentage of ten million in lifetime costs: 2,500,000 reports 25. It is not
// capped here, so 12,000,000 reports 120.
void ReportInsuranceNightmare() {
    constexpr float kCostsToComplete = 10'000'000;
    AchievementManager::ReportAchievement("INSURANCE_NIGHTMARE",
                                          MedicalBillManager::i()->TotalMedicalCosts() / kCostsToComplete * 100);
}

// In such a challenge the tumble itself earns the distance, so `SkipRagdollSequenceHelper` offers
// no skip that could cut it short.
bool FlightIsTheChallenge() {
    const auto& challenge = ChallengeManager::i()->CurrentChallenge();
    return GameState::i().GameType == GameType::Challenge && challenge &&
           challenge->targetType == "DISTANCE_TRAVELED_RAGDOLL";
}

/// Only by a press that began after the skip was offered: a boost held into the crash was not meant for it.
bool SkipAsked(std::uint64_t offeredIn) {
    if (Input::KeyPressedAfter(Key::Space, offeredIn)) return true;
    // The lower right corner is the photo button's.
    const Vec2 where = Inputx::InputPosition() / Screen::Size();
    // The position is a fraction of the screen, measured from the lower left. On a 1000 by 500
    // screen, a press at (800, 50) gives (0.8, 0.1) and is ignored, while (800, 150) gives (0.8,
    // 0.3) and skips.
    return Inputx::InputDownStartAfter(offeredIn) && !(where.x > 0.75f && where.y < 0.2f);
}

void SettleHighScores() {
    const int score = GameState::i().PlayerScore;
    const bool arcade = GameState::i().GameType == GameType::Arcade;
    const std::string key = arcade ? "HighScore" : "HighScore-Fugitive";
    // A missing key reads as 0, so a first score of 0 writes nothing, and an equal score leaves
    // the stored one alone.
    if (CloudPrefs::GetInt(key, 0) < score) CloudPrefs::SetInt(key, score);
    if (!arcade) return;
    LeaderboardManager::i()->ReportScore(score, "ARCADE_SCORE");
    LocalHighScoreManager& local = *LocalHighScoreManager::i();
    for (const char* board : {"CLOSE_CALLS", "ARCADE_SCORE"}) {
        local.ReportScore(local.defaultName, score, CharacterManager::i()->GetSelectedCharacterBase(), board);
    }
}

void SettleLifetimeStats(const Player& rider) {
    StatsManager& stats = *StatsManager::i();
    MedicalBillManager::i()->GetMedicalScores();
    // Fractions are dropped for each run, not carried over: 3.9 adds 3.
    stats.AddMilesTraveled(TruncateToInt(rider.DistanceTraveled()));
    stats.SetDistanceRecord(rider.RawDistanceTraveled());
    stats.AddAccident();

    // Reported after the additions above, so that the totals sent include this run.
    LeaderboardManager& boards = *LeaderboardManager::i();
    boards.ReportScore(stats.TotalMedicalCosts(), "TOTAL_MEDICAL_COSTS");
    boards.ReportScore(stats.MilesTraveled(), "DISTANCE_TRAVELED");
    boards.ReportScore(stats.TotalAccidents(), "TOTAL_ACCIDENTS");
}

}  // namespace

// `GameActive` stays true through the whole crash sequence and is cleared by `EndGame`, so a crash
// that comes after the end of the run is ignored.
void GameManager::Crash(Player& motorcycleCrashed) {
    if (GameState::i().GameActive) StartRoutine("CrashHelper", CrashHelper(motorcycleCrashed));
}

Routine GameManager::CrashHelper(Ref<Player> motorcycleCrashed) {
    // When someone other than the local player crashes, there is no ragdoll camera and no bill:
    // the run ends after two seconds. The scores settled are still the local player's.
    if (motorcycleCrashed != GameState::i().Player) {
        co_await Seconds(2);
        GetScores();
        co_return EndGame(EndGameType::Crashed);
    }
    co_await FollowRagdollHelper();
    co_await Seconds(5);
    // The speed is tested anew each frame. The limit keeps a ragdoll that never comes to rest,
    // such as one that keeps sliding, from holding up the end of the run: at most 20 seconds on
    // top of the fixed 5.
    for (float timeSafety = 0; StillTumbling(motorcycleCrashed) && timeSafety < kLongestSettling;
         timeSafety += Time::Delta()) {
        co_await NextFrame();
    }
    co_await Seconds(Random().Float(0.1f, 0.4f));
    VOManager::i()->Play(VOManager::Type::Crashed);
    co_await Seconds(2.5f);

    EndGameCamera::i()->Hide();
    // Usually the first call in an unskipped crash. It must come before the bill, which reads the
    // medical totals that settling works out.
    GetScores();
    freezeRagdollsEvent.Raise();
    co_await CameraAnimations::i()->ZoomOutFromRagdoll();
    co_await Seconds(0.3f);
    co_await ShowBillHelper(motorcycleCrashed);

    if (Random().Int(0, 2) == 1) {
        VOManager::i()->Play(VOManager::Type::Gibberish);
        co_await Seconds(3);
    }
    co_await Seconds(2);
    // Must stay last: `EndGame` stops the routines of this object, this one and the waiting skip
    // among them.
    EndGame(EndGameType::Crashed);
}

Routine GameManager::FollowRagdollHelper() {
    const Ref<GameCamera> rig = GameCamera::i();
    GameState::i().CurrentState = GameState::State::Crashing;
    Quality::Current().shadowDistance = kCloseShadowDistance;
    MusicManager::i()->FadeOutMusic(1);
    SpawnManager::i()->StopSpawning();
    rig->CameraSway()->Stop();
    if (QualityManager::HighQuality()) Vignette::i()->Show(1);
    BrakeVignette::i()->Hide(true);

    // Fixed updating is on for the length of the transition only, and must be switched back once
    // the camera has arrived.
    rig->SetUpdateFixed(true);
    rig->TransitionView(CameraViewType::Ragdoll, 0.2f);
    while (rig->IsTransitioning()) co_await NextFrame();
    rig->SetUpdateFixed(false);

    GameUI::i()->Crash();
    BottomTextUI::i()->Hide();
    EndGameCamera::i()->Show();
    // From here `BackButtonPressed` returns at once, so the rest of the crash cannot be paused.
    shouldShowBackButton_ = false;
    // Started but not awaited, so that it watches for a press while `CrashHelper` goes on with its
    // waits.
    StartRoutine("SkipRagdollSequenceHelper", SkipRagdollSequenceHelper());
}

Routine GameManager::ShowBillHelper(Ref<Player> rider) {
    const Ref<MedicalBillManager> bills = MedicalBillManager::i();
    std::vector<Ref<RagdollJoint>> brokenBoneJoints;
    if (rider && rider->RiderRagdoll()) brokenBoneJoints = rider->RiderRagdoll()->BrokenBoneJoints();
    std::vector<std::string> brokenBoneNames;
    if (rider && rider->RiderRagdoll()) brokenBoneNames = rider->RiderRagdoll()->BrokenBoneNames();

    // Names and joints are read by the same index, so the ragdoll must give both lists in the same
    // order and at least one joint entry for each name. An entry may be null; its name is then
    // shown without a bone. Each bone takes 0.53 seconds and the rest 4, so three bones make about
    // 5.6 seconds.
    for (size_t bone = 0; bone < brokenBoneNames.size(); ++bone) {
        ShowCrashText(rider, brokenBoneNames[bone], 0.675f);
        if (brokenBoneJoints[bone]) brokenBoneJoints[bone]->ShowBone();
        bills->medicalBillItemCrumb.Play();
        co_await Seconds(0.53f);
    }
    co_await Seconds(1);
    ShowCrashText(rider, "Estimated Medical Expenses: $" + FormatNumber(bills->MedicalBill()), 0.5f);
    ReportInsuranceNightmare();
    bills->medicalBillItemCrumb.Play();
    bills->medicalBillCrumb.Play();
    co_await Seconds(3);
}

// The text starts 0.8 units above the ragdoll and drifts upwards at `rise`. With no ragdoll to
// place it by, it is logged and dropped, and the bill goes on.
void GameManager::ShowCrashText(Player* rider, const std::string& text, float rise) {
    const Ragdoll* ragdoll = rider ? rider->RiderRagdoll() : nullptr;
    if (!ragdoll || !ragdoll->bipedTransform) return Log::Info("motorcycle crashed ragdoll bipedtransform is null");
    const Vec3 above = ragdoll->bipedTransform->Position() + kUp * 0.8f;
    // The exchange empties the spare, so it serves the first text alone and each later one is
    // instantiated.
    FloatingText& floating = spareCrashText_ ? *std::exchange(spareCrashText_, {}).Get()
                                             : Instantiate<FloatingText>(endGameFloatingTextPrefab, above, Quat{});
    // Needed for the spare, which was made before anyone knew where the crash would be.
    floating.Owner().SetPosition(above);
    floating.moveVel = kUp * rise;
    floating.Spawn(text);
}

Routine GameManager::SkipRagdollSequenceHelper() {
    if (FlightIsTheChallenge()) co_return;
    // Taken when the routine starts, so presses that began up to this frame do not count.
    const std::uint64_t offeredIn = Input::Frame();
    while (!SkipAsked(offeredIn)) co_await NextFrame();
    GetScores();
    // Reported here as well because a skip usually comes before `ShowBillHelper` would have done
    // it.
    ReportInsuranceNightmare();
    EndGame(EndGameType::Crashed);
}

void GameManager::GetScores() {
    // The skip and the full sequence can both get here in one run. Without the flag, the accident
    // and the miles would be added to the lifetime stats twice.
    if (std::exchange(scoresSettled_, true)) return;
    ScreenshotManager& pictures = *ScreenshotManager::i();
    // The crash picture is a fallback, taken only when the run has produced neither of the two.
    if (!pictures.GetTexture("Score") && !pictures.GetTexture("Crash")) {
        CameraViewTaker::i()->TakeCrashScreenshot();
    }
    SettleHighScores();
    SettleLifetimeStats(*GameState::i().Player);
}

}  // namespace velo
