/*
 * Runs the strip of items and the try-on. ShowCategory puts back unowned try-ons, lists the
 * category and shows the current choice; a press on a slot goes through ViewItemPressed and
 * ViewItem to ShowItem. ShowItem calls SelectItem, which writes the key and dresses the rider,
 * then loads the parts remembered for a bike or rider and sets the price, lock and owned signs. An
 * owned item also goes through KeepOwnedSelection into the roster, so RevertItems, which compares
 * the keys with the roster, leaves it on.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Utilityx.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/StoreOrbitCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/PartInfo.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/CurrencyUI.h"
#include "game/store/StoreCheckmark.h"
#include "game/store/StoreEngineStatsScreen.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreScreen.h"
#include "game/store/StoreSound.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/Scroller.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using Type = StoreItemType;
using Cat = StoreCategoryType;

constexpr Vec2 kCheckmarkPlace{58, -35};

bool Owned(const StoreItemInfo& item) { return PlayerDataManager::i()->ItemIsUnlocked(item.key); }

int IndexOf(const StoreItemList& items, const StoreItem& item) {
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void PlayIdle(Animator* animator) {
    if (animator) animator->Play("Idle State");
}

}  // namespace

// The one place that ties an item type to its try-on key. The pointer leads to the member itself,
// so SelectItem and RevertItems write through it.
std::string* StoreScreen::SelectedKey(Type type) {
    switch (type) {
        case Type::Character: return &selectedCharacter_;
        case Type::Outfit: return &selectedOutfit_;
        case Type::Helmet: return &selectedHelmet_;
        case Type::Motorcycle: return &selectedBike_;
        case Type::PaintJob: return &selectedPaintJob_;
        case Type::Engine: return &selectedEngine_;
        case Type::Wheels: return &selectedWheels_;
        case Type::Other: break;
    }
    return nullptr;
}

std::string StoreScreen::Selected(Type type) const {
    const std::string* key = const_cast<StoreScreen*>(this)->SelectedKey(type);
    return key ? *key : std::string();
}

// Null for a bike that has no entry. The pointer is good until RebuildConfigurations clears the
// vector.
StoreScreen::BikeConfiguration* StoreScreen::BikeConfig(std::string_view bike) {
    const auto found = std::ranges::find(bikeConfigurations_, bike, &BikeConfiguration::bike);
    return found == bikeConfigurations_.end() ? nullptr : &*found;
}

StoreScreen::CharacterConfiguration* StoreScreen::CharacterConfig(std::string_view character) {
    const auto found = std::ranges::find(characterConfigurations_, character, &CharacterConfiguration::character);
    return found == characterConfigurations_.end() ? nullptr : &*found;
}

StoreItemList StoreScreen::GetStoreItemsInCat(Cat cat) const {
    const Type type = GetItemTypeForCat(cat);
    const StoreManager& store = *StoreManager::i();
    const StoreInfoManager& catalogue = *StoreInfoManager::i();
    StoreItemList items;
    if (cat == Cat::PaintJobs || cat == Cat::Engines || cat == Cat::Wheels) {
        // Parts belong to a bike or rider, so these lists follow the keys being tried on and have
        // to be built again when a key changes.
        items = store.InventoryForParent(type, catalogue.ItemForName(selectedBike_));
    } else if (cat == Cat::Outfits || cat == Cat::Helmets) {
        items = store.InventoryForParent(type, catalogue.ItemForName(selectedCharacter_));
    } else {
        items = store.InventoryForCategory(type);
    }
    // An item that is not for sale stays listed for a player who owns it and is left out for
    // others.
    std::erase_if(items, [](const StoreItem& item) { return !item->forSale && !Owned(*item); });
    return items;
}

void StoreScreen::ShowCategory(Cat cat, bool playAudio) {
    // Comes first because the lists of parts depend on the selected bike or rider: if an unowned
    // bike is being tried on, Wheels must list those of the saved bike.
    RevertItems();
    const StoreItemList items = GetStoreItemsInCat(cat);
    // ShowStripItems reads this to choose between engine pictures and named ones, so it is set
    // before the strip is filled.
    currentCat_ = cat;
    if (auto* camera =
            static_cast<StoreOrbitCamera*>(GameCamera::i()->CameraViewForType(CameraViewType::StoreOrbit).Get())) {
        camera->SetCategory(CategoryCameraName(cat));
    }
    const StoreItem selected = StoreInfoManager::i()->ItemForName(Selected(GetItemTypeForCat(cat)));

    // Filled at once with the pictures at hand, and again when the studio calls back. The callback
    // asks for the list of the category then current, which may have changed meanwhile, and passes
    // false to keep the scroll position.
    ShowStripItems(items);
    // Engines show the pictures that go by their place in a bike's list.
    if (iconStudio && cat != Cat::Engines)
        iconStudio->Photograph(items, [this] { ShowStripItems(GetStoreItemsInCat(currentCat_), false); });

    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr; bar && visible_) {
        bar->Show(cat == Cat::Engines ? CurrencyUI::ScreenType::EngineParts : CurrencyUI::ScreenType::Basic);
    }
    if (playAudio) PlayStoreSound(changeCategoryClip);
    if (groupText) groupText->SetText(ToUpper(CategoryDisplayName(cat)));
    for (int index = 0; const Ref<CanvasImage>& face : categoryButtons) {
        if (face) face->SetSprite(index == static_cast<int>(cat) ? currentCategorySprite : categorySprite);
        ++index;
    }

    const int index = IndexOf(items, selected);
    // The choice may be missing from the list, or the strip may have fewer slots than items; both
    // give a null slot, which hides the checkmark.
    Object* slot = scroller && index >= 0 && index < std::ssize(scroller->GetItems())
                       ? &scroller->GetItems()[index]->Owner()
                       : nullptr;
    UpdateCheckmark(slot, false);
    ShowItem(selected, true, false);
}

void StoreScreen::ShowStripItems(const StoreItemList& items, bool fromStart) {
    const StoreIcons* icons = StoreManager::i()->storeIcons.get();
    if (!scroller || !icons) return;
    std::vector<SpritePtr> sprites;
    for (int position = 0; const StoreItem& item : items) {
        sprites.push_back(currentCat_ == Cat::Engines ? icons->GetEngineSprite(selectedBike_, position)
                                                      : icons->GetSpriteNamed(item->key));
        ++position;
    }
    scroller->SetImages(sprites);
    if (fromStart) scroller->Show(static_cast<int>(items.size()));
    // Each slot names its item, under the picture.
    for (int slot = 0; slot < std::ssize(items) && slot < std::ssize(scroller->GetItems()); ++slot) {
        const Ref<Object> name = scroller->GetItems()[slot]->Owner().FindInTree("Text");
        if (Label* label = name ? name->Get<Label>().Get() : nullptr) label->SetText(items[slot]->displayTitle);
    }
}

void StoreScreen::NextTypePressed() {
    ShowCategory(static_cast<Cat>((static_cast<int>(currentCat_) + 1) % kStoreCategoryCount), true);
}

void StoreScreen::PreviousTypePressed() {
    // The count is added before the remainder is taken, so that it cannot be negative: from
    // category 0, -1 % n would be -1 in C++, while (0 + n - 1) % n is n - 1, the last category.
    ShowCategory(static_cast<Cat>((static_cast<int>(currentCat_) + kStoreCategoryCount - 1) % kStoreCategoryCount),
                 true);
}

void StoreScreen::UpdateCheckmark(Object* slot, bool animateCheckmark) {
    if (!checkmark) return;
    if (!slot) return checkmark->Hide();
    checkmark->Owner().SetParent(slot, Keep::LocalPose);
    if (RectTransform* rect = checkmark->RectTransform()) rect->SetAnchoredPosition(kCheckmarkPlace);
    checkmark->Show();
    if (animateCheckmark) checkmark->Animate();
}

void StoreScreen::ViewItemPressed() {
    const Control* pressed = CanvasSystem::Current().PressedControl();
    if (!pressed) return;
    const std::string& name = pressed->Owner().Name();
    const int slot = Utilityx::ParseInt(name);
    // Slots are found by the number in the control's name. A result of 0 counts only for the name
    // "0", so a control whose name parses to 0 in some other way does not pick the first slot.
    if (slot == 0 && name != "0") return;
    ViewItem(slot);
}

void StoreScreen::ViewItem(int slot) {
    // The list is built again, and the slot may lie beyond it.
    const StoreItemList items = GetStoreItemsInCat(currentCat_);
    if (slot < 0 || slot >= std::ssize(items)) return;
    if (scroller && slot < std::ssize(scroller->GetItems()))
        UpdateCheckmark(&scroller->GetItems()[slot]->Owner(), true);
    ShowItem(items[slot], false, true);
}

// Makes an item the current one, puts it on and sets the signs around it. The unnamed flag has no
// effect here; a null item leaves everything as it was.
void StoreScreen::ShowItem(const StoreItem& item, bool, bool playAudio) {
    if (!item) return;
    const int cat = static_cast<int>(currentCat_);
    if (playAudio && cat < std::ssize(itemSelectClips)) PlayStoreSound(itemSelectClips[cat]);
    currentItem_ = item;
    // Before the parts below: SelectItem spawns the new rider or bike, and the remembered parts
    // then go onto it.
    SelectItem(*item);
    PlayerSpawner* spawner = Spawner();

    if (item->type == Type::Character) {
        // Picking a rider brings back the outfit and helmet held in their entry; without an entry
        // the present ones stay.
        if (const CharacterConfiguration* config = CharacterConfig(item->key)) {
            selectedOutfit_ = config->outfit;
            selectedHelmet_ = config->helmet;
            if (spawner) {
                spawner->SpawnOutfit(selectedOutfit_);
                spawner->SpawnHelmet(selectedHelmet_);
            }
        }
    } else if (item->type == Type::Motorcycle) {
        if (const BikeConfiguration* config = BikeConfig(item->key)) {
            selectedEngine_ = config->engine;
            selectedWheels_ = config->wheels;
            selectedPaintJob_ = config->paintJob;
            if (spawner) {
                spawner->SpawnEngine(selectedEngine_);
                spawner->SpawnWheels(selectedWheels_);
                spawner->SpawnPaintJob(selectedPaintJob_);
            }
        }
    }

    if (engineStatsScreen) {
        // Read from the spawner after the try-on, so the stats are those of the engine now fitted.
        // Without a rider there is no engine and the panel is hidden.
        const auto engine = spawner ? Resources::Load<EngineInfo>(EngineInfo::kFolder + spawner->EngineStr()) : nullptr;
        if (item->type == Type::Engine && engine) {
            engineStatsScreen->SetStats(engine.get(), false);
            engineStatsScreen->Show();
        } else {
            engineStatsScreen->Hide();
        }
    }
    if (itemNameText) itemNameText->SetText(ToUpper(item->displayTitle));

    if (ownedSign) ownedSign->SetActive(Owned(*item));
    // Owned items need no price or lock, and this is the only path that reaches
    // KeepOwnedSelection: an unowned item stays a try-on.
    if (Owned(*item)) {
        KeepOwnedSelection();
        if (buyButton) buyButton->Owner().SetActive(false);
        if (lockImage) lockImage->SetActive(false);
        if (completeMoreChallengesText) completeMoreChallengesText->Owner().SetActive(false);
        if (costGroup) costGroup->Hide();
        return;
    }
    if (buyButton) buyButton->Owner().SetActive(true);
    const int level = PlayerDataManager::i()->GetPlayer().UnlockLevel();
    // A level of 0 or less means no requirement. For an item that needs 12, a player at 9 gets a
    // dead button, the lock and "COMPLETE 3 MORE CHALLENGES"; at 11 the text says "COMPLETE 1 MORE
    // CHALLENGE", and at 12 the price appears.
    const bool open = item->forPurchaseLevel <= 0 || level >= item->forPurchaseLevel;
    if (buyButton) buyButton->interactable = open;
    if (lockImage) lockImage->SetActive(!open);
    if (completeMoreChallengesText) {
        completeMoreChallengesText->Owner().SetActive(!open);
        const int more = item->forPurchaseLevel - level;
        completeMoreChallengesText->SetText(
            ToUpper("Complete " + std::to_string(more) + (more == 1 ? " More Challenge" : " More Challenges")));
    }
    if (costGroup) {
        if (open) {
            costGroup->SetInfo(StoreItemContainer::CostForItem(item));
            costGroup->Show();
        } else {
            costGroup->Hide();
        }
    }
}

// Records the whole try-on, first in the entries of the current bike and rider, then in the
// roster. All seven keys go in at once, which relies on ShowCategory having put back unowned
// try-ons from the category before.
void StoreScreen::KeepOwnedSelection() {
    if (BikeConfiguration* bike = BikeConfig(selectedBike_)) {
        bike->engine = selectedEngine_;
        bike->paintJob = selectedPaintJob_;
        bike->wheels = selectedWheels_;
    }
    if (CharacterConfiguration* rider = CharacterConfig(selectedCharacter_)) {
        rider->outfit = selectedOutfit_;
        rider->helmet = selectedHelmet_;
    }
    // Through the roster, so that its cached loadout follows; the file is written on leaving.
    CharacterManager::i()->SetCharacter(selectedCharacter_, selectedOutfit_, selectedHelmet_, selectedBike_,
                                        selectedPaintJob_, selectedWheels_, selectedEngine_);
}

void StoreScreen::SelectItem(const StoreItemInfo& item) {
    std::string* key = SelectedKey(item.type);
    // The item already worn is not spawned again and gives no click, as when ShowCategory shows
    // the current choice.
    if (!key || *key == item.key) return;
    *key = item.key;
    PlayerSpawner* spawner = Spawner();
    Player* display = Display();
    if (spawner && display) {
        switch (item.type) {
            case Type::Character:
                if (display->bike) PlayIdle(display->bike->Animator());
                spawner->SpawnCharacter(item.key);
                break;
            case Type::Outfit:
            case Type::Helmet:
                item.type == Type::Outfit ? spawner->SpawnOutfit(item.key) : void(spawner->SpawnHelmet(item.key));
                // Only owned parts are remembered for the rider. An unowned outfit is on show but
                // does not come back when the rider is picked again.
                if (Owned(item)) {
                    if (CharacterConfiguration* rider = CharacterConfig(selectedCharacter_)) {
                        (item.type == Type::Outfit ? rider->outfit : rider->helmet) = item.key;
                    }
                }
                break;
            case Type::Motorcycle:
                // The lights and smoke are asked for after the spawn, so that they go to the new
                // bike.
                spawner->SpawnBike(item.key);
                display->ShowFrontLights(true);
                if (display->bike) display->bike->SetRearSmoke(true);
                break;
            case Type::PaintJob:
            case Type::Engine:
            case Type::Wheels:
                if (item.type == Type::PaintJob) spawner->SpawnPaintJob(item.key);
                if (item.type == Type::Engine) spawner->SpawnEngine(item.key);
                if (item.type == Type::Wheels) spawner->SpawnWheels(item.key);
                if (Owned(item)) {
                    if (BikeConfiguration* bike = BikeConfig(selectedBike_)) {
                        (item.type == Type::PaintJob ? bike->paintJob
                         : item.type == Type::Engine ? bike->engine
                                                     : bike->wheels) = item.key;
                    }
                }
                break;
            case Type::Other: break;
        }
    }
    UIManager::Play(&UIManager::altClickClip);
}

// Puts the keys back to the roster's loadout and respawns just what differs. The rider goes before
// outfit and helmet, and the bike before its parts, so that the parts go onto the saved rider and
// bike.
void StoreScreen::RevertItems() {
    CharacterManager& roster = *CharacterManager::i();
    PlayerSpawner* spawner = Spawner();
    const auto revert = [&](Type type, auto spawn) {
        std::string saved = roster.GetSelectedItem(type);
        if (type == Type::Helmet && saved.empty()) saved = HelmetInfo::kNone;
        std::string& key = *SelectedKey(type);
        if (key == saved) return;
        key = saved;
        // The key is put back even when there is no spawner; the callbacks use the spawner
        // unchecked and run only behind this test.
        if (spawner) spawn(key);
    };
    revert(Type::Character, [&](const std::string& key) {
        spawner->SpawnCharacter(key);
        spawner->SpawnHelmet(selectedHelmet_);
    });
    revert(Type::Outfit, [&](const std::string& key) { spawner->SpawnOutfit(key); });
    revert(Type::Helmet, [&](const std::string& key) { spawner->SpawnHelmet(key); });
    revert(Type::Motorcycle, [&](const std::string& key) {
        spawner->SpawnBike(key);
        if (Display()) Display()->ShowFrontLights(true);
    });
    revert(Type::PaintJob, [&](const std::string& key) { spawner->SpawnPaintJob(key); });
    revert(Type::Wheels, [&](const std::string& key) { spawner->SpawnWheels(key); });
    revert(Type::Engine, [&](const std::string& key) { spawner->SpawnEngine(key); });
}

void StoreScreen::Refresh() {
    // Showing the item again picks up a change in ownership or level. Before an item has been
    // shown there is nothing to do.
    if (currentItem_) ShowItem(currentItem_, false, false);
}

}  // namespace velo
