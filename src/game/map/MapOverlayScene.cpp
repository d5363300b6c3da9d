#include "game/map/MapOverlayScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/Utilityx.h"
#include "game/map/PlayerChallengeMapUI.h"
#include "game/map/WorldMap.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/BackButton.h"

namespace velo {
namespace {

constexpr float kOpponentScale = 1.1f;
constexpr int kFirstPictureSize = 512;
constexpr float kGhostDelay = 0.2f;  ///< Seconds before the download starts, so that the panel opens first.

/// The rig's own listener, which the stage's takes over from.
void UseRigListener(bool use) {
    if (!GameCamera::Exists()) return;
    if (const Ref<AudioListener> listener = GameCamera::i()->AudioListener()) listener->SetEnabled(use);
}

}  // namespace

void MapOverlayScene::ShowPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge,
                                          std::optional<StoreItemContainer> r) {
    if (!challenge) return;
    const PlayerCharacterInfo& look = challenge->playerCharacterInfo;
    if (opponentMotorcycle_) opponentMotorcycle_->Owner().Destroy();
    auto& opponent = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), opponentTrans->Position(),
                                         opponentTrans->Rotation());
    opponent.Owner().SetParent(&Owner());
    opponent.Owner().SetLocalScale(opponent.Owner().LocalScale() * kOpponentScale);
    opponent.SetKinematic(true);
    opponent.StopAllCollisions();
    opponent.PlayerSpawner()->Spawn(look.selectedCharacter, look.selectedMotorcycle);
    Utilityx::SetLayer(opponent.Owner(), PhysicsManager::MapCharacter);
    opponent.StandIdle();
    opponent.ShowFrontLights(true);
    if (MotorcycleEngine* engine = opponent.bike->Engine()) engine->Play();
    opponent.StoreTaunt();
    opponentMotorcycle_ = opponent;

    playerChallengeGO->SetActive(true);
    FitPicture();
    if (stageCamera) stageCamera->Owner().SetActive(true);
    audioListener->SetEnabled(true);
    UseRigListener(false);
    PlayerChallengeMapUI::i()->Show(*challenge, std::move(r));
    visible_ = true;
    StopRoutine("GetGhostHelper");
    StartRoutine("GetGhostHelper", GetGhostHelper(std::move(challenge)));
}

Routine MapOverlayScene::GetGhostHelper(std::shared_ptr<PlayerChallengeInfo> challenge) {
    co_await Seconds(kGhostDelay);
    GhostReplayInfoManager::i()->DownloadGhostReplay(std::move(challenge), SavedLevelManager::MatchArchive());
}

void MapOverlayScene::FitPicture() {
    if (!stageCamera || !stagePicture) return;
    const Vec2 size = RectTransform::Of(stagePicture->Owner()).Size() * Canvas::Scale();
    // Before its first layout the picture has no size.
    const int width = size.x >= 1 ? static_cast<int>(size.x) : kFirstPictureSize;
    const int height = size.y >= 1 ? static_cast<int>(size.y) : kFirstPictureSize;
    const TexturePtr& target = stageCamera->target;
    if (target && target->Width() == width && target->Height() == height) return;
    stageCamera->target = Texture::RenderTarget(width, height);
    stagePicture->texture = stageCamera->target;
}

void MapOverlayScene::OnFrame() {
    if (visible_) FitPicture();
}

void MapOverlayScene::Hide(bool showUI) {
    Owner().SetChildrenActive(false);
    if (PlayerChallengeMapUI::Exists()) PlayerChallengeMapUI::i()->Hide();
    if (audioListener) audioListener->SetEnabled(false);
    UseRigListener(true);
    if (opponentMotorcycle_) opponentMotorcycle_->Owner().Destroy();
    opponentMotorcycle_ = {};
    if (showUI && WorldMap::Exists() && WorldMap::i()->Visible()) {
        CurrencyUI::i()->Show(CurrencyUI::ScreenType::Basic);
        BackButton::i()->Show();
    }
    visible_ = false;
}

}  // namespace velo
