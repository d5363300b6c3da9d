/*
 * Carries out the presses in the store that go beyond picking an item: buying it, offering more
 * currency, taunting and taking photographs. BuyPressed acts on currentItem_, which ShowItem set,
 * and either buys it and shows it again as owned or opens a dialog whose buttons answer by event
 * name. Photo mode swaps the store's controls for the photo controls around the same rider and
 * bike, and a photograph runs as a routine that spans a frame.
 */
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/PhotoModeOrbitCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/Player.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ScreenshotManager.h"
#include "game/services/ShareManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyUI.h"
#include "game/store/IAPStoreDialog.h"
#include "game/store/PackManager.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreScreen.h"
#include "game/store/StoreSound.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"
#include "platform/system/Config.h"

namespace velo {
namespace {

constexpr const char* kStoreShot = "Store";

std::string_view CurrencyWord(CurrencyType type) {
    switch (type) {
        case CurrencyType::GasCaps: return "Gas Caps";
        case CurrencyType::Keys: return "Keys";
        case CurrencyType::EngineParts: return "Engine Parts";
        case CurrencyType::Boosts: break;
    }
    return "Unknown";
}

}  // namespace

void StoreScreen::BuyPressed() {
    if (!currentItem_ || PlayerDataManager::i()->ItemIsUnlocked(currentItem_->key)) return;
    GameAnalytics::UnlockItemPressedEvent(*currentItem_);
    if (!StoreManager::i()->CanAffordItem(*currentItem_)) {
        // An item without a cost gives no dialog: the press then ends quietly.
        if (const auto cost = StoreItemContainer::CostForItem(currentItem_))
            ShowNotEnoughCurrencyDialog(currentCat_, *cost);
        return;
    }
    const StoreItem item = currentItem_;
    StoreManager::i()->BuyItem(item);
    GameAnalytics::BuyItemEvent(*item);
    // Showing it again takes the owned path once the item is unlocked: the price goes away and
    // KeepOwnedSelection puts the item into the roster's loadout. That has to precede the save
    // below.
    ShowItem(item, false, false);
    // The purchase has been written with the loadout from before it; what is now worn must outlive the game too.
    PlayerDataManager::i()->SavePlayer(true);
    if (Player* display = player_; display && !display->DoingTrick()) display->StoreTaunt();
}

void StoreScreen::ShowNotEnoughCurrencyDialog(StoreCategoryType cat, const StoreItemContainer& cost) {
    const std::string word(cost.IsCurrencyReward() ? CurrencyWord(cost.currencyType) : "Unknown");
    const std::string title = "Not Enough " + ToUpper(word);
    const std::string body =
        "Sorry, you don't have enough " + word + " for this " + std::string(CategoryItemName(cat)) + "!";
    // Gas caps and keys get a second button that leads to the bundles. For engine parts the title
    // reads "Not Enough ENGINE PARTS" and there is only "Okay".
    const bool canBuyMore = cost.IsCurrencyReward() &&
                            (cost.currencyType == CurrencyType::GasCaps || cost.currencyType == CurrencyType::Keys);
    if (canBuyMore) {
        Dialog& dialog = DialogManager::i()->ShowTwoButtonDialog(title, body, "Buy " + word, "Okay");
        dialog.SetEvent(0, Owner(), "ShowGasCapsEvent");
        dialog.SetEvent(1, Owner(), "CloseDialogEvent");
    } else {
        DialogManager::i()->ShowOneButtonDialog(title, body, "Okay").SetEvent(0, Owner(), "CloseDialogEvent");
    }
}

void StoreScreen::ShowGasCapsEvent(Dialog& dialog) {
    dialog.Hide();
    ShowIAPDialog();
}

void StoreScreen::CloseDialogEvent(Dialog& dialog) {
    UIManager::Play(&UIManager::dialogCancelClip);
    dialog.Hide();
}

void StoreScreen::ShowIAPDialog() {
    iapDialog_ = DialogManager::i()->ShowIAPStoreDialog();
    auto* bundles = dynamic_cast<IAPStoreDialog*>(iapDialog_.Get());
    // Only the prices are filled in from here on, so without the pack list the dialog stays open
    // with the texts it came with.
    if (!bundles || !PackManager::Exists()) return;
    for (size_t index = 0; index < bundles->priceText.size(); ++index) {
        // Identifiers count from 1 while the texts count from 0: priceText[0] belongs to
        // ZK_CURRENCY_BUNDLE_1. A pack that is not found leaves its text as it was.
        const std::string id = "ZK_CURRENCY_BUNDLE_" + std::to_string(index + 1);
        if (const Pack* pack = PackManager::i()->PackFromIdentifier(id, true)) {
            bundles->priceText[index]->SetText(ToUpper(pack->formattedPrice));
        }
    }
}

void StoreScreen::UnlockPressed() {
    UIManager::Play(&UIManager::clickClip);
    CVNAnalytics::TrackEvent("Unlock Now Button Press", {{"Gas Caps", std::to_string(CurrencyManager::i()->GasCaps())},
                                                         {"Boosts", std::to_string(BoostManager::i()->Boosts())}});
}

void StoreScreen::TauntPressed() {
    // A press during a trick is dropped, not queued.
    if (Player* display = player_; display && !display->DoingTrick()) display->StoreTaunt();
}

void StoreScreen::TogglePhotoModePressed() {
    // Flipped first, since everything below reads the new state. Turning it on picks sprite 1,
    // plays the enter clip, switches on the rear lights, and hides the store controls and the
    // currency bar.
    photoModeActive_ = !photoModeActive_;
    PhotoModeOrbitCamera* camera = PhotoModeOrbitCamera::Exists() ? PhotoModeOrbitCamera::i().Get() : nullptr;
    Bike* bike = player_ ? player_->bike.Get() : nullptr;
    if (photoModeImage && photoModeSprites[photoModeActive_ ? 1 : 0]) {
        photoModeImage->SetSprite(photoModeSprites[photoModeActive_ ? 1 : 0]);
    }
    PlayStoreSound(photoModeActive_ ? enterPhotoModeClip : exitPhotoModeClip);
    if (photoModeActive_) {
        if (camera && bike) camera->Show(bike->Owner());
    } else if (camera) {
        camera->Hide(false);
    }
    if (bike) bike->ShowRearLights(photoModeActive_);
    if (storeUIGroup) storeUIGroup->SetActive(!photoModeActive_);
    if (takePhotoUIGroup) takePhotoUIGroup->SetActive(photoModeActive_);
    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr)
        photoModeActive_ ? bar->Hide() : bar->Show(CurrencyUI::ScreenType::Basic);
}

void StoreScreen::TakePhotoPressed() {
    UIManager::Play(&UIManager::clickClip);
    PlayStoreSound(takePhotoClip);
    // Stops a routine still waiting from an earlier press, so that quick presses do not share
    // twice.
    StopRoutine("TakePhotoHelper");
    StartRoutine("TakePhotoHelper", TakePhotoHelper());
}

Routine StoreScreen::TakePhotoHelper() {
    ScreenshotManager* shots = ScreenshotManager::Exists() ? ScreenshotManager::i().Get() : nullptr;
    if (!shots) co_return;
    shots->CreateTexture(kStoreShot);
    if (const Ref<Object> eye = World::Current().FindWithTag("MainCamera")) {
        const Ref<Camera> camera = eye->Get<Camera>();
        shots->TakeScreenshot(kStoreShot, std::span(&camera, 1), true);
    }
    // The flash waits for the frame after the shot; started sooner, it could end up in the
    // picture.
    co_await NextFrame();
    shots->WhiteFlash();
    const TexturePtr picture = shots->GetTexture(kStoreShot);
    // Without a texture the path stays empty, and an empty path means that nothing is shared or
    // reported.
    const Path file = picture ? ScreenshotManager::SaveImage(*picture, "Velostrand.png") : Path();
    if (!file.empty()) {
        ShareManager::ShareImage("Checkout my sweet ride in #velostrand ! " + Config::Text("links.storePage"), file);
        CVNAnalytics::TrackEvent("Share Photo Store Pressed",
                                 {{"Gas Caps", std::to_string(CurrencyManager::i()->GasCaps())}});
    }
}

void StoreScreen::finishedVideoCallback() { BoostManager::i()->GiveBoosts(2, true); }

}  // namespace velo
