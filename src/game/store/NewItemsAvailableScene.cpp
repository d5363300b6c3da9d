/*
 * Builds a small stage that shows items newly for sale as models, one in front of the camera at a
 * time. GetItemsToShow picks the keys, Show turns them into stands through BuildDisplay, and
 * NextItem changes the choice. SetItemsPos then gives each stand a start and a target, and its
 * ItemDisplay glides there by itself in OnFrame. The stands are listed in itemDisplays_, which
 * Show and Hide both clear after destroying the old ones. The icon on the overlay follows the
 * selected stand through ShowIcon.
 */
#include "game/store/NewItemsAvailableScene.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasImage.h"
#include "game/frame/Mathfx.h"
#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/PartInfo.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/TitleManager.h"
#include "game/store/NewItemsAvailableScreen.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

constexpr float kStageFieldOfView = 48;
constexpr std::string_view kSubheader = "New Bikes, Helmets and more!";

// Fast at first, then slow: at u = 0.5 the result is 1 - 0.03125, about 0.97.
float EaseOutQuint(float u) { return 1 - std::pow(1 - u, 5.f); }

}  // namespace

void ItemDisplay::SetItem(Object& model, StoreItem info) {
    model.SetLocalPosition({0, 0, 0});
    model.SetLocalRotation(Quat{});
    model.SetLocalScale({1, 1, 1});
    itemGO = model;
    itemInfo = std::move(info);
}

void ItemDisplay::SetTargetPos(Vec3 start, Vec3 target) {
    moving_ = true;
    moveTime_ = 0;
    moveLength = 1;
    movePath_[0] = start;
    movePath_[1] = target;
}

void ItemDisplay::OnFrame() {
    if (!moving_) return;
    Owner().SetPosition(Lerp(movePath_[0], movePath_[1], EaseOutQuint(std::min(moveTime_ / moveLength, 1.f))));
    moveTime_ += Time::Delta();
    // The last step drawn may fall short of the full time, which the easing hides: at 0.9 of it
    // the stand has covered 0.99999 of the way.
    if (moveTime_ > moveLength) moving_ = false;
}

void NewItemsAvailableScene::OnCreate() { Hide(); }

std::vector<std::string> NewItemsAvailableScene::GetItemsToShow(int unlockLevel) {
    PlayerDataManager& players = *PlayerDataManager::i();
    const int level = unlockLevel == -1 ? players.GetPlayer().UnlockLevel() : unlockLevel;
    std::vector<std::string> keys;
    // The level has to match exactly, so level 7 lists what goes on sale at 7 and leaves out items
    // from 6.
    for (const StoreItem& item : StoreInfoManager::i()->GetStoreItems())
        if (item->forPurchaseLevel == level && !players.ItemIsUnlocked(item->key)) keys.push_back(item->key);
    return keys;
}

void NewItemsAvailableScene::Show(const std::vector<std::string>& items) {
    if (items.empty()) return Hide();
    Owner().SetChildrenActive(true);
    for (const Ref<ItemDisplay>& display : itemDisplays_)
        if (display) display->Owner().Destroy();
    itemDisplays_.clear();
    const StoreInfoManager& catalogue = *StoreInfoManager::i();
    for (const std::string& key : items) {
        // Counts stands built, not keys read: of seven keys with one unknown, the first five that
        // work still get a stand.
        if (std::ssize(itemDisplays_) == kMaxDisplays) break;
        const auto found = std::ranges::find(catalogue.GetStoreItems(), key, &StoreItemInfo::key);
        if (found == catalogue.GetStoreItems().end()) continue;
        if (Object* stand = BuildDisplay(*found)) itemDisplays_.emplace_back(stand->Get<ItemDisplay>());
    }
    // Keys were given, but none led to a model; an empty stage is closed rather than shown.
    if (itemDisplays_.empty()) return Hide();

    selectedItem_ = 0;
    ShowIcon();
    StoreItemList shown;
    for (const Ref<ItemDisplay>& display : itemDisplays_) shown.push_back(display->itemInfo);
    // The studio may answer after the scene has gone or been hidden, so both are checked before
    // the icon is set again.
    StoreIconStudio::Prepare(std::move(shown), [self = Ref<NewItemsAvailableScene>(*this)] {
        if (self && self->visible_) self->ShowIcon();
    });
    SetItemsPos(1);
    GameCamera& view = *GameCamera::i();
    view.SetCameraState(CameraState::Inactive);
    view.SetTransform(camera->Owner());
    view.SetFOV(kStageFieldOfView);
    if (light) light->SetEnabled(true);
    if (particles) particles->Play();
    NewItemsAvailableScreen::i()->Show(static_cast<int>(items.size()), kSubheader);
    visible_ = true;
}

// The stand comes first because the model is instantiated under one of its mounts. Paint, wheels
// and outfits are shown on the bike or character that GetItemParent names, so a missing parent or
// prefab leaves no model, and the stand is destroyed again. A missing part resource is milder: the
// parent appears without that part applied.
Object* NewItemsAvailableScene::BuildDisplay(const StoreItem& item) {
    Object& stand = Instantiate(itemDisplay, &Owner());
    stand.SetPosition(displayStartPos);
    ItemDisplay& display = *stand.Get<ItemDisplay>();
    const CharacterManager& roster = *CharacterManager::i();
    Object* model = nullptr;
    using enum StoreItemType;
    switch (item->type) {
        case Motorcycle:
        case PaintJob:
        case Engine:
        case Wheels: {
            // Whole motorcycles take this path too, so the lookup has to return an item for them
            // as well.
            const StoreItem parent = roster.GetItemParent(item);
            if (!parent) break;
            const Template prefab = LoadTemplate("Prefabs/" + roster.GetBike(parent->key).prefabName);
            if (!prefab) break;
            model = &Instantiate(prefab, display.bikeTrans.Get());
            Bike& bike = *model->Get<Bike>();
            bike.SetBike(roster.GetBike(parent->key));
            if (bike.Animator()) bike.Animator()->SetEnabled(false);
            bike.ShowFrontLights(true);
            if (item->type == Wheels)
                if (const auto wheels = Resources::Load<WheelInfo>(WheelInfo::kFolder + item->key))
                    bike.SetWheels(*wheels);
            if (item->type == PaintJob)
                if (const auto paint = Resources::Load<PaintJobInfo>(PaintJobInfo::kFolder + item->key))
                    bike.SetPaintJob(*paint);
            break;
        }
        case Character:
        case Outfit: {
            const StoreItem parent = roster.GetItemParent(item);
            if (!parent) break;
            const Template prefab = LoadTemplate("Prefabs/" + roster.GetCharacter(parent->key).name);
            if (!prefab) break;
            model = &Instantiate(prefab, display.characterTrans.Get());
            // Qualified because using enum makes plain Character the enumerator in this function.
            velo::Character& rider = *model->Get<velo::Character>();
            if (rider.CharacterIK()) rider.CharacterIK()->SetEnabled(false);
            if (rider.Animator()) rider.Animator()->Play("Stand Idle");
            if (item->type == Outfit)
                if (const auto outfit = Resources::Load<OutfitInfo>(OutfitInfo::kFolder + item->key))
                    rider.SetOutfit(*outfit);
            break;
        }
        case Helmet:
            if (const Template prefab = LoadTemplate(HelmetInfo::kFolder + item->key))
                model = &Instantiate(prefab, display.helmetTrans.Get());
            break;
        case Other: break;
    }
    if (!model) {
        stand.Destroy();
        return nullptr;
    }
    stand.SetActive(true);
    display.SetItem(*model, item);
    return &stand;
}

// The chosen stand starts from the side, while the others leave from where they are. With an
// offset of 10, a camera whose right is +x and direction 1, the chosen one enters from x = -10
// towards displayStartPos and the rest glide to x = 10. Direction -1 mirrors this. Both ends of a
// path take the height of displayStartPos.
void NewItemsAvailableScene::SetItemsPos(int direction) {
    const Vec3 right = camera->Owner().Right();
    const float height = displayStartPos.y;
    const auto atHeight = [height](Vec3 point) { return Vec3{point.x, height, point.z}; };
    for (int index = 0; index < std::ssize(itemDisplays_); ++index) {
        ItemDisplay& display = *itemDisplays_[index];
        // Both side points are measured from the world's origin.
        if (index == selectedItem_)
            display.SetTargetPos(atHeight(right * displayOffset * static_cast<float>(-direction)),
                                 atHeight(displayStartPos));
        else
            display.SetTargetPos(atHeight(display.Owner().Position()),
                                 atHeight(right * displayOffset * static_cast<float>(direction)));
    }
    lastDirection_ = direction;
}

void NewItemsAvailableScene::ShowIcon() {
    const NewItemsAvailableScreen& overlay = *NewItemsAvailableScreen::i();
    if (selectedItem_ < 0 || selectedItem_ >= std::ssize(itemDisplays_) || !itemDisplays_[selectedItem_]) return;
    const StoreItem& item = itemDisplays_[selectedItem_]->itemInfo;
    if (overlay.icon) overlay.icon->SetSprite(StoreManager::i()->storeIcons->GetSpriteNamed(item->key));
}

void NewItemsAvailableScene::NextItem(int direction) {
    if (itemDisplays_.empty()) return;
    // With three stands, a step of 1 from the last, 2, leads to 0, and a step of -1 from 0 leads
    // to 2.
    selectedItem_ = Mathfx::Repeat(selectedItem_ + direction, static_cast<int>(itemDisplays_.size()));
    ShowIcon();
    SetItemsPos(direction);
}

void NewItemsAvailableScene::Hide() {
    // Kept for the map: the calls from OnCreate and from a Show that finds nothing must not open
    // it when the stage was not visible.
    const bool wasVisible = visible_;
    Owner().SetChildrenActive(false);
    for (const Ref<ItemDisplay>& display : itemDisplays_)
        if (display) display->Owner().Destroy();
    itemDisplays_.clear();
    if (GameCamera::Exists()) GameCamera::i()->SetEnabled(true);
    if (camera) camera->SetEnabled(false);
    if (light) light->SetEnabled(false);
    if (particles) particles->Stop();
    if (NewItemsAvailableScreen::Exists()) NewItemsAvailableScreen::i()->Hide();
    if (wasVisible && WorldMap::Exists()) WorldMap::i()->Show();
    visible_ = false;
}

void NewItemsAvailableScene::MapPressed() {
    Hide();
    if (WorldMap::Exists()) WorldMap::i()->Show();
}

void NewItemsAvailableScene::StorePressed() {
    Hide();
    // The store can be opened directly only where a TitleManager exists; elsewhere the title scene
    // is loaded.
    if (TitleManager::Exists()) return TitleManager::i()->ShowStore();
    World::Current().LoadScene("Title");
}

}  // namespace velo
