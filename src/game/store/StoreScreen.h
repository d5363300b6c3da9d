#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"
#include "game/frame/SingletonScript.h"
#include "game/scoring/StoreItemInfo.h"
#include "game/store/StoreCategoryType.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class Button;
class CanvasImage;
class Dialog;
class Label;
class Player;
class PlayerSpawner;
class RewardGroup;
class Scroller;
class StoreCheckmark;
class StoreEngineStatsScreen;
class StoreIconStudio;
class StoreOrbitCamera;

/// The garage. It dresses the title's rider and bike in what the player taps on: an owned item is chosen at once, one
/// that is not shows its price. Leaving puts back whatever was only tried on, and saves.
class StoreScreen : public SingletonScript<StoreScreen> {
public:
    /// The parts last chosen for each bike and each rider during this visit.
    struct BikeConfiguration {
        std::string bike, engine, paintJob, wheels;
    };
    struct CharacterConfiguration {
        std::string character, outfit, helmet;
    };

    /// The riders who come free.
    static constexpr std::array<std::string_view, 4> kFreeRiders = {"SpeedJunkie", "Hellcat", "BigEarl", "Dash"};

    Ref<Scroller> scroller;
    Ref<Object> storeUIGroup, takePhotoUIGroup;
    Ref<CanvasImage> photoModeImage;
    std::array<SpritePtr, 2> photoModeSprites;  ///< For the normal mode, and for photo mode.
    Ref<StoreEngineStatsScreen> engineStatsScreen;
    Ref<Label> groupText, itemNameText, completeMoreChallengesText;
    /// The faces of the category buttons, by category, and their pictures: the current category's stands out.
    std::vector<Ref<CanvasImage>> categoryButtons;
    SpritePtr categorySprite, currentCategorySprite;
    Ref<Object> ownedSign;  ///< In place of the price, on what the player has.
    Ref<Button> buyButton;
    Ref<RewardGroup> costGroup;
    Ref<Object> lockImage;
    Ref<StoreCheckmark> checkmark;
    Ref<StoreIconStudio> iconStudio;            ///< Photographs the items that the strip shows.
    std::vector<AudioClipPtr> itemSelectClips;  ///< One for each category.
    AudioClipPtr changeCategoryClip, enterPhotoModeClip, exitPhotoModeClip, takePhotoClip;

    StoreScreen();

    // Opening and leaving (StoreScreen.cpp).
    void Show();
    void LeaveStore();
    void Hide();
    bool IsVisible() const { return visible_; }
    Ref<Dialog> IAPDialog() const { return iapDialog_; }
    /// The try-on is what the save holds.
    bool SelectionMatchesSave() const;

    // Category and item (StoreScreenItems.cpp).
    void ShowCategory(StoreCategoryType cat, bool playAudio);
    void NextTypePressed();
    void PreviousTypePressed();
    /// A slot of the strip, found by the control that was pressed.
    void ViewItemPressed();
    void ViewItem(int slot);
    void ShowItem(const StoreItem& item, bool categoryShow, bool playAudio);
    void SelectItem(const StoreItemInfo& item);
    void RevertItems();
    void Refresh();
    StoreItemList GetStoreItemsInCat(StoreCategoryType cat) const;
    StoreCategoryType CurrentCategory() const { return currentCat_; }
    const StoreItem& CurrentItem() const { return currentItem_; }
    /// The try-on key for an item type.
    std::string Selected(StoreItemType type) const;

    // Buying and photographs (StoreScreenBuying.cpp).
    void BuyPressed();
    void ShowNotEnoughCurrencyDialog(StoreCategoryType cat, const StoreItemContainer& cost);
    void ShowIAPDialog();
    /// The unlock-now button: it only reports what the player holds.
    void UnlockPressed();
    void TauntPressed();
    void TogglePhotoModePressed();
    void TakePhotoPressed();
    bool PhotoModeActive() const { return photoModeActive_; }
    void finishedVideoCallback();

private:
    void OnCreate() override { Hide(); }
    void OnStart() override;

    void UnlockDefaults() const;
    void CopySavedSelection();
    void RebuildConfigurations();
    void UpdateCheckmark(Object* slot, bool animateCheckmark);
    /// Their pictures and names; from the start of the strip, scrolled back.
    void ShowStripItems(const StoreItemList& items, bool fromStart = true);
    void KeepOwnedSelection();
    BikeConfiguration* BikeConfig(std::string_view bike);
    CharacterConfiguration* CharacterConfig(std::string_view character);
    /// Null for a type that nothing is tried on for.
    std::string* SelectedKey(StoreItemType type);
    Player* Display() const;
    PlayerSpawner* Spawner() const;
    void ShowGasCapsEvent(Dialog& dialog);
    void CloseDialogEvent(Dialog& dialog);
    Routine TakePhotoHelper();

    StoreCategoryType currentCat_ = StoreCategoryType::Bikes;
    StoreItem currentItem_;
    bool visible_ = false;
    bool photoModeActive_ = false;
    std::string selectedCharacter_, selectedOutfit_, selectedHelmet_, selectedBike_, selectedEngine_, selectedPaintJob_,
        selectedWheels_;
    std::vector<BikeConfiguration> bikeConfigurations_;
    std::vector<CharacterConfiguration> characterConfigurations_;
    Ref<Player> player_;
    Ref<Dialog> iapDialog_;
};

}  // namespace velo
