/*
 * Plays the opening of a reward box and pays out its prize. Show lays out the closed box, stores
 * the prize in reward_ for display and in unpaid_ for payment, and starts AnimateHelper, which
 * times the shake, the reveal and the payment. PayOut empties unpaid_ as it pays, so the timeline,
 * the next Show and OnDisable may call it in any order. Hide and DonePressed bring the player back
 * to the map.
 */
#include "game/store/MysteryBoxScreen.h"

#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Vectorx.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/VOManager.h"
#include "game/store/CurrencyUI.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreSound.h"
#include "game/ui/BackButton.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

// The shake begins half a second into ShakeUp, so it is over after about 2.9 of the 3 seconds that
// AnimateHelper waits before the reveal.
constexpr float kShakeSeconds = 2.4f;
constexpr float kShakeAmplitude = 10;  ///< Canvas units, reached at the end of the shake.
constexpr float kGrowSeconds = 0.5f;
constexpr float kBikePrizeScale = 1.8f;

void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MysteryBoxScreen::OnCreate() {
    // The box and the prize frame are measured once at rest. Later calls of Show and Reveal start
    // from these values, so moves and scales don't add up.
    if (boxRect) boxStartPos_ = RectTransform::Of(*boxRect).AnchoredPosition();
    if (rewardItem) prizeImageStartScale_ = rewardItem->LocalScale();
    Hide();
}

void MysteryBoxScreen::Show(const std::optional<StoreItemContainer>& reward, MysteryBoxType boxType) {
    // A box that is still opening pays before the next one starts.
    PayOut();
    StopRoutine("AnimateHelper");
    StopRoutine("ShakeUp");
    Owner().SetChildrenActive(true);
    SetActive(boxImage ? &boxImage->Owner() : nullptr, true);
    for (CanvasImage* off : {brokenBoxImage.Get(), sunburstImage.Get()})
        SetActive(off ? &off->Owner() : nullptr, false);
    SetActive(youGotHeaderImage, false);
    SetActive(subheaderText ? &subheaderText->Owner() : nullptr, false);
    // WorldMap and Regular are neither silver nor gold, and both get the world map box.
    const bool silver = boxType == MysteryBoxType::Silver || boxType == MysteryBoxType::SilverPlus;
    const bool gold = boxType == MysteryBoxType::Gold;
    if (boxImage) boxImage->SetSprite(silver ? silverBoxSprite : gold ? goldBoxSprite : worldMapBoxSprite);
    if (brokenBoxImage)
        brokenBoxImage->SetSprite(silver ? silverBrokenSprite : gold ? goldBrokenSprite : worldMapBrokenSprite);
    // A shake that was cut short leaves the box off its place.
    if (boxRect) RectTransform::Of(*boxRect).SetAnchoredPosition(boxStartPos_);
    SetActive(rewardItem, false);
    if (rewardGroup) rewardGroup->Hide();
    SetActive(doneButton, false);

    PlayStoreSound(showBoxClip);
    // A call without a reward still opens on a prize, 50 gas caps.
    reward_ = reward ? reward : StoreItemContainer(CurrencyType::GasCaps, kFallbackGasCaps);
    // Taken while the box shakes, so that the prize shows as itself.
    if (reward_->storeItem) StoreIconStudio::Prepare({reward_->storeItem});
    // Set before the routine starts: from here on the prize is owed, whatever becomes of the
    // animation. reward_ keeps its own copy for Reveal.
    unpaid_ = reward_;
    StartRoutine("AnimateHelper", AnimateHelper());

    if (BackButton* back = BackButton::Exists() ? BackButton::i().Get() : nullptr; back && back->IsVisible())
        back->Hide();
    if (WorldMapUI* map = WorldMapUI::Exists() ? WorldMapUI::i().Get() : nullptr; map && map->Visible()) map->Hide();
    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr)
        bar->Show(CurrencyUI::ScreenType::Basic);
    visible_ = true;
}

// Counted from Show, the shake routine starts at 1 second, the box breaks at 4, the prize is paid
// at 5.7 and the Done button appears right after.
Routine MysteryBoxScreen::AnimateHelper() {
    co_await Seconds(1);
    StartRoutine("ShakeUp", ShakeUp());
    co_await Seconds(3);
    Reveal();
    co_await Seconds(1.7f);
    // Paid before the Done button shows, so that pressing it can't come ahead of the payment.
    PayOut();
    SetActive(doneButton, true);
}

Routine MysteryBoxScreen::ShakeUp() {
    co_await Seconds(0.5f);
    PlayStoreSound(openBoxClip);
    if (!boxRect) co_return;
    RectTransform& box = RectTransform::Of(*boxRect);
    for (float elapsed = 0; elapsed < kShakeSeconds; elapsed += Time::Delta()) {
        const float s = Time::Now();
        // Grows in step with the time: 1.2 seconds in, the box swings up to 5 units on each axis.
        const float reach = kShakeAmplitude * elapsed / kShakeSeconds;
        // The unequal rates keep x and y out of step, so the box doesn't just rock along one
        // diagonal.
        box.SetAnchoredPosition(boxStartPos_ + Vec2{std::sin(40 * s), std::sin(48 * s)} * reach);
        co_await NextFrame();
    }
}

Routine MysteryBoxScreen::GrowHelper() {
    if (!rewardGroupRect) co_return;
    const Vec3 small{0.01f}, full{1};
    for (float timer = 0; timer < kGrowSeconds; timer += Time::Delta()) {
        rewardGroupRect->SetLocalScale(Vector3x::Berp(small, full, timer / kGrowSeconds));
        co_await NextFrame();
    }
    rewardGroupRect->SetLocalScale(full);
}

void MysteryBoxScreen::Reveal() {
    SetActive(boxImage ? &boxImage->Owner() : nullptr, false);
    for (CanvasImage* on : {brokenBoxImage.Get(), sunburstImage.Get()}) SetActive(on ? &on->Owner() : nullptr, true);
    SetActive(youGotHeaderImage, true);
    StartRoutine(GrowHelper());

    if (reward_->IsCurrencyReward()) {
        SetActive(rewardItem, false);
        if (rewardGroup) {
            rewardGroup->SetInfo(reward_);
            rewardGroup->Show();
        }
        // Engine parts have no place in the basic bar that Show opened, so the bar switches to
        // their slot in time for the payment.
        if (reward_->currencyType == CurrencyType::EngineParts && CurrencyUI::i()) {
            CurrencyUI::i()->Show(CurrencyUI::ScreenType::EngineParts);
        }
    } else {
        if (!reward_->storeItem) return;
        if (rewardGroup) rewardGroup->Hide();
        const bool bike = reward_->storeItem->type == StoreItemType::Motorcycle;
        if (rewardItem) {
            // Scaled from the stored start scale, not the current one, or a second bike would come
            // out at 1.8 * 1.8 = 3.24 times the size.
            rewardItem->SetLocalScale(prizeImageStartScale_ * (bike ? kBikePrizeScale : 1.0f));
            rewardItem->SetActive(true);
        }
        if (prizeImage && StoreManager::i()->storeIcons) {
            prizeImage->SetSprite(StoreManager::i()->storeIcons->GetSpriteNamed(reward_->storeItem->key));
        }
        if (subheaderText) {
            subheaderText->Owner().SetActive(true);
            subheaderText->SetText(SubheaderText(*reward_->storeItem));
        }
    }
    PlayStoreSound(cheerClip);
    if (VOManager* voices = VOManager::Exists() ? VOManager::i().Get() : nullptr)
        voices->Play(VOManager::Type::CloseCall);
}

void MysteryBoxScreen::PayOut() {
    // Taken first, so that nothing can pay it twice.
    const std::optional<StoreItemContainer> prize = std::exchange(unpaid_, std::nullopt);
    if (!prize || !StoreManager::Exists() || !PlayerDataManager::Exists()) return;
    StoreManager::i()->GiveItem(prize);
    PlayerDataManager::i()->SavePlayer(true);
}

std::string MysteryBoxScreen::SubheaderText(const StoreItemInfo& item) {
    switch (item.type) {
        case StoreItemType::Character: return "A New Character!";
        case StoreItemType::Outfit: {
            const StoreItem parent = StoreManager::i()->ParentForItem(std::make_shared<StoreItemInfo>(item));
            return parent ? "A New Outfit for " + parent->key + "!" : "A New Outfit!";
        }
        case StoreItemType::Helmet: return "A New Paint Helmet!";
        case StoreItemType::Motorcycle: return "A New Motorcycle!";
        case StoreItemType::PaintJob: return "A New Paint Job!";
        case StoreItemType::Engine: return "An Engine Upgrade!";
        case StoreItemType::Wheels: return "New Wheels!";
        case StoreItemType::Other: break;
    }
    return "A New Item!";
}

void MysteryBoxScreen::Hide() {
    Owner().SetChildrenActive(false);
    // Skipped for the call from OnCreate, when no box has been shown and the map needs no update.
    if (visible_) {
        if (WorldMapManager* map = WorldMapManager::Exists() ? WorldMapManager::i().Get() : nullptr)
            map->UpdateMap(false);
        if (WorldMapUI* overlay = WorldMapUI::Exists() ? WorldMapUI::i().Get() : nullptr;
            overlay && overlay->Visible()) {
            BackButton::i()->Show();
            overlay->UpdateMap(false);
        }
    }
    visible_ = false;
}

void MysteryBoxScreen::DonePressed() {
    UIManager::Play(&UIManager::clickClip);
    Hide();
    // Show hid the map overlay, so it is brought back here; Hide only refreshes one that is
    // already visible.
    if (WorldMapUI::Exists()) WorldMapUI::i()->Show();
}

}  // namespace velo
