/*
 * Turns the main camera, the light and the music over to the map and back, and starts the run that
 * the player has chosen on it. Show and Hide are the two ends of a visit, and what Show takes from
 * the scene's lighting is held until Hide. PlaySelected copies the selection into GameSetup, then
 * a routine swipes to black and either starts the run in place or loads the game's scene.
 */
#include "game/map/WorldMap.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetup.h"
#include "game/frame/TutorialState.h"
#include "game/map/ChallengeMapPath.h"
#include "game/map/ChallengePathDrawer.h"
#include "game/map/MapView.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPoints.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfo.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/Fader.h"
#include "game/ui/Swiper.h"
#include "game/world/HighwayManager.h"
#include "platform/system/Folders.h"

namespace velo {
namespace {

constexpr float kMapOrthographicSize = 14;
constexpr float kMapMusicVolume = 0.4f;

// The level "a" in "Levels" becomes Levels/a.zkr under the assets folder.
std::string LevelFile(std::string_view folder, const std::string& levelName) {
    return (Folders::Assets() / folder / (levelName + ".zkr")).string();
}

GameType GameTypeOf(ChallengeType type) {
    switch (type) {
        case ChallengeType::Regular: return GameType::Challenge;
        case ChallengeType::Tutorial: return GameType::Tutorial;
        case ChallengeType::Fugitive: return GameType::ChallengeFugitive;
        case ChallengeType::Survivor: return GameType::ChallengeSurvivor;
        case ChallengeType::Score: return GameType::ChallengeScore;
        case ChallengeType::Player: return GameType::ChallengePlayer;
        default: return GameType::Arcade;
    }
}

}  // namespace

void WorldMap::OnCreate() {
    mapPoints_ = Owner().GetInChildren<WorldMapPoints>(Search::IncludeInactive);
    audioSource_ = Owner().Get<AudioSource>();
}

// Counts only while the map is shown; the sum goes out with the play event.
void WorldMap::OnStep() {
    if (visible_) visibleTime_ += Time::Delta();
}

void WorldMap::Show() {
    GameCamera& rig = *GameCamera::i();
    rig.SetCameraState(CameraState::Inactive);
    rig.SetFOV(60);
    Camera& camera = *rig.MainCamera();
    camera.orthographic = true;
    camera.orthographicSize = kMapOrthographicSize;
    if (rig.CameraSway()) rig.CameraSway()->Stop();
    CameraViewMasks::i()->SetMask(CameraViewMasks::i()->worldMapMask);
    if (audioSource_) audioSource_->Play();
    TakeMapAir();

    // A zero vector stands for no kept position, and the camera then starts from its home. The
    // rotation is taken from the home pose in either case.
    const Vec3 kept = WorldMapManager::i()->lastCameraPos;
    rig.CameraTransform().SetPosition(kept == Vec3{} ? camTransform->Position() : kept);
    rig.CameraTransform().SetRotation(camTransform->Rotation());
    if (MusicManager::Exists()) MusicManager::i()->SetVolume(kMapMusicVolume);
    mapView->Show();
    GameAnalytics::MapShowPlayerDataEvent();
    GameAnalytics::MapShowEvent();
    visibleTime_ = 0;
    visible_ = true;
    HideAllChallengePathBackgrounds();
    // Comes last, when the camera, the view and the visible flag are already set for whatever the
    // interface reads.
    WorldMapUI::i()->Show();
}

// OnStart calls this before any Show, so each step must also do on a map that was never opened.
void WorldMap::Hide() {
    WorldMapUI::i()->Hide();
    mapView->Hide();
    GiveBackAir();
    if (GameCamera::Exists()) {
        GameCamera::i()->MainCamera()->orthographic = false;
        CameraViewMasks::i()->SetMask(CameraViewMasks::i()->defaultMask);
    }
    if (audioSource_) audioSource_->Stop();
    // The flag is read before it is cleared below: a Hide without a Show leaves the music's volume
    // alone.
    if (visible_ && MusicManager::Exists()) MusicManager::i()->SetVolume(1);
    visibleTime_ = 0;
    visible_ = false;
}

void WorldMap::TakeMapAir() {
    Lighting& air = Lighting::Current();
    // Saved only when nothing is held yet. A second Show without a Hide would otherwise save the
    // map's own air as the highway's.
    if (!heldAir_) heldAir_ = Air{air.fog, air.ambientSky, air.ambientEquator, air.ambientGround};
    // Seen from above, the land has no haze.
    air.fog = false;
    air.ambientSky = ambientSky;
    air.ambientEquator = ambientEquator;
    air.ambientGround = ambientGround;
    if (mapLight) {
        // The camera takes the last sun enabled that lights what it sees.
        mapLight->SetEnabled(false);
        mapLight->SetEnabled(true);
    }
}

void WorldMap::GiveBackAir() {
    if (mapLight) mapLight->SetEnabled(false);
    if (!heldAir_) return;
    Lighting& air = Lighting::Current();
    // A highway set up meanwhile has put its own.
    const auto giveBack = [](auto& now, const auto& mine, const auto& held) {
        // Each value is judged by itself. If the fog is on now although the map had turned it off,
        // something else has set it, and it stays; a sky color still equal to the map's goes back
        // to the one held.
        if (now == mine) now = held;
    };
    giveBack(air.fog, false, heldAir_->fog);
    giveBack(air.ambientSky, ambientSky, heldAir_->sky);
    giveBack(air.ambientEquator, ambientEquator, heldAir_->equator);
    giveBack(air.ambientGround, ambientGround, heldAir_->ground);
    heldAir_.reset();
}

// FillGameSetup takes the first selection that is set, in a fixed order, so one left over from an
// earlier pin could win over the newer choice.
void WorldMap::ClearSelection() {
    selectedChallenge = nullptr;
    selectedChallengePath.clear();
    selectedPlayerChallenge = nullptr;
    selectedEvent = nullptr;
}

// Goes on after a match, so every path of that name is shown. Those of other names stay as they
// are.
void WorldMap::ShowChallengePathBackground(const std::string& name) {
    for (const Ref<ChallengeMapPath>& path : mapPoints_->ChallengePaths()) {
        if (path->Name() == name && path->ChallengePathDrawer()) path->ChallengePathDrawer()->Show();
    }
}

void WorldMap::HideAllChallengePathBackgrounds() {
    for (const Ref<ChallengeMapPath>& path : mapPoints_->ChallengePaths()) {
        if (path->ChallengePathDrawer()) path->ChallengePathDrawer()->Hide();
    }
}

void WorldMap::ShowCompleteParticles(Vec3 pos) {
    // The burst removes itself once it has played.
    if (completeMapItemPrefab) Instantiate(completeMapItemPrefab, pos, Quat{1, 0, 0, 0});
}

// An opponent comes before a challenge, and a challenge before an event; with none of them the run
// is an arcade one. The goals of the last run are cleared first, as each branch sets only its own.
GameType WorldMap::FillGameSetup() {
    GameSetup& setup = GameSetup::i();
    setup.ClearGoals();
    if (selectedPlayerChallenge) {
        setup.playerChallenge = selectedPlayerChallenge;
        return GameType::PvP;
    }
    if (selectedChallenge) {
        setup.challenge = selectedChallenge;
        setup.challengePath = selectedChallengePath;
        setup.multiRunChallenge = ChallengeInfoManager::i()->GetMultiRunChallenge();
        const std::string& level = selectedChallenge->levelName;
        if (selectedChallenge->challengeType == ChallengeType::Player) {
            setup.LevelFilePath = LevelFile("Player Challenge Levels", level);
        } else if (!level.empty()) {
            // A challenge without a level name sets no path here, which leaves whatever is there
            // after ClearGoals.
            setup.LevelFilePath = LevelFile("Levels", level);
        }
        return GameTypeOf(selectedChallenge->challengeType);
    }
    if (selectedEvent) {
        setup.eventChallenge = selectedEvent;
        if (!selectedEvent->levelName.empty()) setup.LevelFilePath = LevelFile("Levels", selectedEvent->levelName);
        return GameType::Event;
    }
    setup.multiRunChallenge = ChallengeInfoManager::i()->GetMultiRunChallenge();
    return GameType::Arcade;
}

// Stopping the routine first makes a second press start the swipe again, not run two side by side.
// The setup is filled at once, before the swipe, so a selection that changes during it no longer
// alters the run.
void WorldMap::PlaySelected() {
    StopRoutine("PlayGameHelper");
    StartRoutine("PlayGameHelper", PlayGameHelper(FillGameSetup()));
}

Routine WorldMap::PlayGameHelper(GameType gt) {
    co_await Swiper::i()->SwipeToBlack();
    Fader::i()->Show();
    // Until the basic gameplay step is completed, an arcade run becomes the tutorial. The other
    // types pass unchanged.
    if (gt == GameType::Arcade && !TutorialState::i().IsCompleted(TutorialState::State::BasicGameplay))
        gt = GameType::Tutorial;
    GameSetup::i().GameType = gt;
    // Must come before Hide, which sets the visible time back to zero.
    GameAnalytics::MapPlayEvent(gt, GameSetup::i().challenge ? GameSetup::i().challenge->key : "", visibleTime_);
    if (GameManager::Exists()) {
        // The highway is set while the map still holds the air, so GiveBackAir, called from Hide,
        // can tell which values have changed and leave them.
        HighwayManager::i()->SetHighway(GameSetup::i().Environment);
        Hide();
        GameManager::i()->NewGame(gt, true);
    } else {
        World::Current().LoadScene("Game");
    }
}

}  // namespace velo
