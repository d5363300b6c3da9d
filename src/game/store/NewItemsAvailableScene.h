#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/scoring/StoreItemInfo.h"

namespace velo {

class Camera;
class Light;
class ParticleSystem;

/// One item of the showcase on its stand: the model on the mount for its kind, gliding between two points.
class ItemDisplay : public Script {
public:
    Ref<Object> bikeTrans, characterTrans, helmetTrans;  ///< Mounts.
    StoreItem itemInfo;
    Ref<Object> itemGO;
    float moveLength = 1;  ///< Seconds.

    /// Puts the model on its mount, as it is.
    void SetItem(Object& model, StoreItem info);
    void SetTargetPos(Vec3 start, Vec3 target);
    bool Moving() const { return moving_; }

private:
    void OnFrame() override;

    Vec3 movePath_[2]{};
    float moveTime_ = 0;
    bool moving_ = false;
};

/// The items newly for sale at an unlock level, five at most, one in front of the stage's camera at a time, under the
/// overlay of `NewItemsAvailableScreen`. No run offers it; the UI workshop drives it.
class NewItemsAvailableScene : public SingletonScript<NewItemsAvailableScene> {
public:
    static constexpr int kMaxDisplays = 5;

    Template itemDisplay;  ///< A stand, with an `ItemDisplay`.
    Vec3 displayStartPos;  ///< Where the chosen stand stands; the sides are measured from the world's origin.
    Ref<Camera> camera;    ///< The stage's; the game camera takes its place.
    Ref<Light> light;
    Ref<ParticleSystem> particles;
    float displayOffset = 10;  ///< How far to the side the stands stand that are not chosen.

    /// After a run; it is never offered there.
    static bool ShouldShow() { return false; }

    /// The items newly for sale at that unlock level; -1 for the player's.
    static std::vector<std::string> GetItemsToShow(int unlockLevel);
    void Show(int currentUnlockLevel) { Show(GetItemsToShow(currentUnlockLevel)); }
    void Show(const std::vector<std::string>& items);
    void Hide();
    bool Visible() const { return visible_; }

    /// +1 or -1; the choice goes round.
    void NextItem(int direction);
    int SelectedItem() const { return selectedItem_; }
    const std::vector<Ref<ItemDisplay>>& ItemDisplays() const { return itemDisplays_; }

    void MapPressed();
    void StorePressed();

private:
    void OnCreate() override;

    /// Null when the item has no model, or its model is missing.
    Object* BuildDisplay(const StoreItem& item);
    void SetItemsPos(int direction);
    void ShowIcon();

    bool visible_ = false;
    int selectedItem_ = 0;
    int lastDirection_ = -1;
    std::vector<Ref<ItemDisplay>> itemDisplays_;
};

}  // namespace velo
