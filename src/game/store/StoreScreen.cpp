/*
 * Opens and closes the store, and gathers what the rest of the screen works from. Show picks the
 * rider to dress, copies the saved loadout into the selected keys, fills one configuration for
 * each bike and rider, and then hands over to ShowCategory. From there the keys hold what is being
 * tried on, while CharacterManager holds what is kept. LeaveStore ends a visit by putting the keys
 * back to the kept loadout, writing the save and hiding the screen.
 */
#include "game/store/StoreScreen.h"

#include "game/frame/GameSettings.h"
#include "game/frame/GameState.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/PhotoModeOrbitCamera.h"
#include "game/presentation/Vignette.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/PartInfo.h"
#include "game/rider/Player.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/TitleManager.h"
#include "game/services/AdManager.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/Dialog.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using Type = StoreItemType;

PlayerSave& Save() { return PlayerDataManager::i()->GetPlayer(); }

}  // namespace

StoreScreen::StoreScreen() {
    // These names must match the strings that ShowNotEnoughCurrencyDialog hands to SetEvent; a
    // name changed on one side alone would leave a dialog button without its handler.
    Answer("ShowGasCapsEvent", &StoreScreen::ShowGasCapsEvent);
    Answer("CloseDialogEvent", &StoreScreen::CloseDialogEvent);
}

void StoreScreen::OnStart() { currentCat_ = StoreCategoryType::Bikes; }

Player* StoreScreen::Display() const { return player_; }

// Null without a rider, so callers test it: the try-on keys still change when there is nobody to
// dress.
PlayerSpawner* StoreScreen::Spawner() const { return player_ ? player_->PlayerSpawner().Get() : nullptr; }

// Makes sure the player owns the default loadout and the free riders. It runs on each Show, before
// ShowCategory asks which items are owned.
void StoreScreen::UnlockDefaults() const {
    const CharacterManager& roster = *CharacterManager::i();
    if (const GameSettings* settings = roster.gameSettings.get()) {
        Save().UnlockItems({settings->defaultCharacter, settings->defaultOutfit, settings->defaultHelmet,
                            settings->defaultMotorcycle, settings->defaultPaintJob, settings->defaultWheels,
                            settings->defaultEngine});
        Save().UnlockItems(settings->otherDefaultUnlockedItems);
    }
    for (const std::string_view key : kFreeRiders) {
        const CharacterInfo& rider = roster.GetCharacter(key);
        // A rider who is already unlocked is passed over together with the outfit and helmet
        // below; only a newly given rider brings them.
        if (Save().HasUnlocked(rider.name)) continue;
        Save().UnlockItem(rider.name);
        for (const Type part : {Type::Outfit, Type::Helmet}) {
            const std::string item = roster.DefaultItemForCharacter(rider.name, part);
            if (!item.empty()) Save().UnlockItem(item);
        }
    }
}

void StoreScreen::CopySavedSelection() {
    CharacterManager& roster = *CharacterManager::i();
    selectedCharacter_ = roster.GetSelectedItem(Type::Character);
    selectedOutfit_ = roster.GetSelectedItem(Type::Outfit);
    selectedHelmet_ = roster.GetSelectedItem(Type::Helmet);
    selectedBike_ = roster.GetSelectedItem(Type::Motorcycle);
    selectedPaintJob_ = roster.GetSelectedItem(Type::PaintJob);
    selectedWheels_ = roster.GetSelectedItem(Type::Wheels);
    selectedEngine_ = roster.GetSelectedItem(Type::Engine);
}

void StoreScreen::RebuildConfigurations() {
    const CharacterManager& roster = *CharacterManager::i();
    const StoreInfoManager& catalogue = *StoreInfoManager::i();
    const ConfiguredItem savedBike = roster.GetSelectedMotorcycle();
    bikeConfigurations_.clear();
    for (const StoreItem& bike : catalogue.GetAllOfType(Type::Motorcycle)) {
        BikeConfiguration& config = bikeConfigurations_.emplace_back();
        config.bike = bike->key;
        // The bike in the save starts with its saved parts, each other bike with its defaults. The
        // secondary items go by position: 0 is the paint job, 1 the wheels, 2 the engine.
        if (bike->key == savedBike.GetPrimaryItem()) {
            config.paintJob = savedBike.GetSecondaryItem(0);
            config.wheels = savedBike.GetSecondaryItem(1);
            config.engine = savedBike.GetSecondaryItem(2);
        } else {
            config.paintJob = roster.DefaultItemForBike(bike->key, Type::PaintJob);
            config.wheels = roster.DefaultItemForBike(bike->key, Type::Wheels);
            config.engine = roster.DefaultItemForBike(bike->key, Type::Engine);
        }
    }
    const ConfiguredItem savedRider = roster.GetSelectedCharacter();
    characterConfigurations_.clear();
    for (const StoreItem& rider : catalogue.GetAllOfType(Type::Character)) {
        CharacterConfiguration& config = characterConfigurations_.emplace_back();
        config.character = rider->key;
        config.outfit = rider->key == savedRider.GetPrimaryItem()
                            ? savedRider.GetSecondaryItem(0)
                            : roster.DefaultItemForCharacter(rider->key, Type::Outfit);
        config.helmet = roster.DefaultItemForCharacter(rider->key, Type::Helmet);
    }
}

void StoreScreen::Show() {
    // Without the title, as in the store workshop, the local rider wears what is tried on.
    player_ = TitleManager::Exists() ? TitleManager::i()->TitleMotorcycle() : GameState::i().Player;
    UnlockDefaults();
    CopySavedSelection();

    // All children are woken first, then the photo controls are switched off again below; the
    // other way round, this loop could turn them back on.
    for (Object* child : Owner().Children()) child->SetActive(true);
    photoModeActive_ = false;
    if (photoModeImage && photoModeSprites[0]) photoModeImage->SetSprite(photoModeSprites[0]);
    if (storeUIGroup) storeUIGroup->SetActive(true);
    if (takePhotoUIGroup) takePhotoUIGroup->SetActive(false);
    // An empty helmet key becomes kNone, as it does in RevertItems. Left empty, it would differ
    // from the reverted value, and ShowCategory would spawn a helmet for no change.
    if (selectedHelmet_.empty()) selectedHelmet_ = HelmetInfo::kNone;
    if (AdManager::Exists()) AdManager::i()->CacheRewardedVideo();

    // Must come before ShowCategory, which shows the saved bike and has ShowItem take its engine,
    // wheels and paint job from these entries.
    RebuildConfigurations();
    ShowCategory(StoreCategoryType::Bikes, true);
    visible_ = true;
    UIManager::Play(&UIManager::storeShowClip);
    if (player_) GameCamera::i()->SetPlayer(player_);
    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr)
        bar->Show(CurrencyUI::ScreenType::Basic);
    if (Vignette* vignette = Vignette::Exists() ? Vignette::i().Get() : nullptr) vignette->Show(0.5f);
}

void StoreScreen::LeaveStore() {
    // Owned choices have already reached the roster through KeepOwnedSelection, so this only takes
    // off what was tried on and not bought.
    RevertItems();
    PlayerDataManager::i()->SavePlayer(true);
    Hide();
}

void StoreScreen::Hide() {
    // Nothing else shows while the screen is made.
    if (visible_) {
        if (PhotoModeOrbitCamera* photoCamera =
                PhotoModeOrbitCamera::Exists() ? PhotoModeOrbitCamera::i().Get() : nullptr;
            photoCamera && photoCamera->IsVisible()) {
            photoCamera->Hide(true);
        }
        if (Vignette* vignette = Vignette::Exists() ? Vignette::i().Get() : nullptr; vignette && vignette->IsVisible())
            vignette->Hide(false);
    }
    photoModeActive_ = false;
    for (Object* child : Owner().Children()) child->SetActive(false);
    visible_ = false;
    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr) bar->Hide();
}

bool StoreScreen::SelectionMatchesSave() const {
    CharacterManager& roster = *CharacterManager::i();
    // An empty helmet key and kNone count as the same: Show turns an empty saved key into kNone,
    // and a plain comparison would then report a difference that nobody made.
    const auto helmet = [](const std::string& key) { return key.empty() ? std::string(HelmetInfo::kNone) : key; };
    return selectedCharacter_ == roster.GetSelectedItem(Type::Character) &&
           selectedOutfit_ == roster.GetSelectedItem(Type::Outfit) &&
           helmet(selectedHelmet_) == helmet(roster.GetSelectedItem(Type::Helmet)) &&
           selectedBike_ == roster.GetSelectedItem(Type::Motorcycle) &&
           selectedPaintJob_ == roster.GetSelectedItem(Type::PaintJob) &&
           selectedWheels_ == roster.GetSelectedItem(Type::Wheels) &&
           selectedEngine_ == roster.GetSelectedItem(Type::Engine);
}

}  // namespace velo
