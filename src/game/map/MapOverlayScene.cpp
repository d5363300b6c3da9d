/*
 * Puts an opponent or a row of event motorcycles on a stage in front of the map, and shows it
 * through a camera that draws into a picture's texture. Each of the two Show methods builds its
 * models, activates its group, calls TakeOver for the picture and the sound, and then opens its
 * panel. While `visible_` is set, OnFrame keeps the texture at the picture's size. Hide takes all
 * of this down and can bring back the map's own interface.
 */
#include "game/map/MapOverlayScene.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/Utilityx.h"
#include "game/map/EventMapUI.h"
#include "game/map/PlayerChallengeMapUI.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/screens/EndGameMotorcycle.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

constexpr float kOpponentScale = 1.1f, kEventMotorcycleScale = 0.8f;
constexpr float kLongestIdleStart = 2;  ///< Seconds into the idle, so that the three do not rock as one.
constexpr int kFirstPictureSize = 512;
constexpr float kGhostDelay = 0.2f;  ///< Seconds before the download starts, so that the panel opens first.

/// The rig's own listener, which the stage's takes over from.
void UseRigListener(bool use) {
    // The rig may be absent, and then there is no listener to switch.
    if (!GameCamera::Exists()) return;
    if (const Ref<AudioListener> listener = GameCamera::i()->AudioListener()) listener->SetEnabled(use);
}

}  // namespace

void MapOverlayScene::ShowPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge,
                                          std::optional<StoreItemContainer> r) {
    if (!challenge) return;
    const PlayerCharacterInfo& look = challenge->playerCharacterInfo;
    // The opponent of an earlier call goes first, so that two never share the stage.
    if (opponentMotorcycle_) opponentMotorcycle_->Owner().Destroy();
    auto& opponent = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), opponentTrans->Position(),
                                         opponentTrans->Rotation());
    opponent.Owner().SetParent(&Owner());
    opponent.Owner().SetLocalScale(opponent.Owner().LocalScale() * kOpponentScale);
    // The opponent is only on display here, so physics must neither move it nor let it collide.
    opponent.SetKinematic(true);
    opponent.StopAllCollisions();
    opponent.PlayerSpawner()->Spawn(look.selectedCharacter, look.selectedMotorcycle);
    // Comes after Spawn, so that the parts it has added to the tree by then get the layer too.
    Utilityx::SetLayer(opponent.Owner(), PhysicsManager::MapCharacter);
    opponent.StandIdle();
    opponent.ShowFrontLights(true);
    if (MotorcycleEngine* engine = opponent.bike->Engine()) engine->Play();
    opponent.StoreTaunt();
    opponentMotorcycle_ = opponent;

    playerChallengeGO->SetActive(true);
    // Needs the group to be active already, because FitPicture picks the picture by whether the
    // event's group is active.
    TakeOver();
    PlayerChallengeMapUI::i()->Show(*challenge, std::move(r));
    visible_ = true;
    // A download that still waits for an earlier opponent is dropped, so only the latest one goes
    // ahead.
    StopRoutine("GetGhostHelper");
    // The pointer is moved only here, at its last use: `look` refers into the challenge, and the
    // panel reads it just above.
    StartRoutine("GetGhostHelper", GetGhostHelper(std::move(challenge)));
}

void MapOverlayScene::ShowEvent(const EventInfo& e, std::optional<StoreItemContainer> r) {
    for (const Ref<EndGameMotorcycle>& display : motorcycles_) {
        // The reference is tested because a display may already be gone.
        if (display) display->Owner().Destroy();
    }
    motorcycles_.clear();
    for (const Ref<Object>& pose : {eventMoto1, eventMoto2, eventMoto3}) {
        auto& display =
            Instantiate<EndGameMotorcycle>(eventMotorcyclePrefab, pose->Position(), pose->Rotation(), &Owner());
        display.Owner().SetLocalScale(display.Owner().LocalScale() * kEventMotorcycleScale);
        Utilityx::SetLayer(display.Owner(), PhysicsManager::MapCharacter);
        display.animationTarget->Play("idle-loop");
        // Play alone would start all three at the same point of the loop.
        if (ClipState* idle = display.animationTarget->State("idle-loop")) {
            idle->time = Random().Float(0, kLongestIdleStart);
        }
        motorcycles_.emplace_back(display);
    }
    eventGO->SetActive(true);
    TakeOver();
    EventMapUI::i()->Show(e, std::move(r));
    visible_ = true;
}

// Gives the stage the picture and the sound. The picture is fitted before the camera is switched
// on, so that the camera has a texture to draw into.
void MapOverlayScene::TakeOver() {
    FitPicture();
    if (stageCamera) stageCamera->Owner().SetActive(true);
    audioListener->SetEnabled(true);
    UseRigListener(false);
}

// Takes the pointer by value, which keeps the challenge alive during the wait even if the caller
// lets go of it.
Routine MapOverlayScene::GetGhostHelper(std::shared_ptr<PlayerChallengeInfo> challenge) {
    co_await Seconds(kGhostDelay);
    GhostReplayInfoManager::i()->DownloadGhostReplay(std::move(challenge), SavedLevelManager::MatchArchive());
}

void MapOverlayScene::FitPicture() {
    // One camera serves two pictures, and the event's is used while its group is active.
    RawImage* picture = eventGO && eventGO->ActiveSelf() ? eventPicture.Get() : stagePicture.Get();
    if (!stageCamera || !picture) return;
    // Turns canvas units into pixels: a picture of 300 by 200 at scale 2 needs a texture of 600 by
    // 400.
    const Vec2 size = RectTransform::Of(picture->Owner()).Size() * Canvas::Scale();
    // Before its first layout the picture has no size.
    const int width = size.x >= 1 ? static_cast<int>(size.x) : kFirstPictureSize;
    const int height = size.y >= 1 ? static_cast<int>(size.y) : kFirstPictureSize;
    const TexturePtr& target = stageCamera->target;
    // The usual case in a frame, where nothing has changed.
    if (target && target->Width() == width && target->Height() == height && picture->texture == target) return;
    // A new texture is made only for a new size. If just the picture differs, it is handed the
    // existing one below.
    if (!target || target->Width() != width || target->Height() != height) {
        stageCamera->target = Texture::RenderTarget(width, height);
    }
    picture->texture = stageCamera->target;
}

void MapOverlayScene::OnFrame() {
    // Checked every frame, since the layout can give the picture its size only after the panel has
    // opened.
    if (visible_) FitPicture();
}

// Also works when nothing is shown: the panels, listeners and models are each tested before use.
// With `showUI` false, the currency and the back button stay as they are.
void MapOverlayScene::Hide(bool showUI) {
    Owner().SetChildrenActive(false);
    if (PlayerChallengeMapUI::Exists()) PlayerChallengeMapUI::i()->Hide();
    if (EventMapUI::Exists()) EventMapUI::i()->Hide();
    for (const Ref<EndGameMotorcycle>& display : motorcycles_) {
        if (display) display->Owner().Destroy();
    }
    motorcycles_.clear();
    if (audioListener) audioListener->SetEnabled(false);
    UseRigListener(true);
    if (opponentMotorcycle_) opponentMotorcycle_->Owner().Destroy();
    // Cleared by hand, so that nothing here reaches for the destroyed opponent.
    opponentMotorcycle_ = {};
    // OpenPanel hid these two. They return only if the map is there and visible, since they belong
    // to its interface.
    if (showUI && WorldMap::Exists() && WorldMap::i()->Visible()) {
        CurrencyUI::i()->Show(CurrencyUI::ScreenType::Basic);
        BackButton::i()->Show();
    }
    visible_ = false;
}

void MapOverlayScene::PlayPressed() {
    UIManager::Play(&UIManager::clickClip);
    WorldMap::i()->PlaySelected();
}

void MapOverlayScene::BackPressed() {
    UIManager::Play(&UIManager::clickClip);
    // Back to the map itself, not to the pin's popup behind the panel.
    if (WorldMapUI::Exists()) WorldMapUI::i()->HideActivePinPopUp();
    i()->Hide(true);
}

// Shared by the panels. The reward is set before it is shown, so that the group does not appear
// with an earlier one.
void MapOverlayScene::OpenPanel(Object& panel, RewardGroup& reward, std::optional<StoreItemContainer> r) {
    panel.SetChildrenActive(true);
    reward.SetInfo(std::move(r));
    reward.Show();
    CurrencyUI::i()->Hide();
    BackButton::i()->Hide();
}

// Leaves the currency and the back button alone, because a panel also closes itself when it is
// created. Bringing them back is up to Hide.
void MapOverlayScene::ClosePanel(Object& panel, RewardGroup* reward) {
    panel.SetChildrenActive(false);
    if (reward) reward->Hide();
}

}  // namespace velo
