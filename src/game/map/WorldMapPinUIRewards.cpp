// What a pin pays when it is won or opened: the reward, the burst that carries it to the bar, and the path's next step.
#include "engine/ui/Label.h"
#include "game/frame/GameSettings.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/CurrencyUI.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreManager.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

/// Pays at once and saves, so that what the player has been shown is never lost nor paid twice, however the pin's
/// animation ends.
void Pay(const std::optional<StoreItemContainer>& reward) {
    // A missing or invalid reward skips the save as well as the payment.
    if (!reward || !reward->IsValid()) return;
    StoreManager::i()->GiveItem(reward);
    PlayerDataManager::i()->SavePlayer(true);
}

}  // namespace

void WorldMapPinUI::GetMapRewardedMysteryBox() {
    if (!worldMapPinItem_) return;
    // Held locally because the item is still read after RemoveReward and Hide, when the member
    // need no longer point to it.
    const MapPin pin = worldMapPinItem_;
    const auto reward = StoreItemContainer::FromRewardItem(
        RewardInfoManager::i()->GetRewardInTable(RewardManager::i()->rewardedSilverMysteryBoxRewardTable));
    WorldMapManager::i()->RemoveReward(*pin);
    Hide();
    RewardManager::i()->RedeemRewardedMapBox(pin->type);
    // The reward drawn above is not paid here but handed to the box screen, which pays it.
    MysteryBoxScreen::i()->Show(reward, MysteryBoxType::SilverPlus);
}

void WorldMapPinUI::GetInfiniteBoostsReward() {
    if (!worldMapPinItem_ || animating_) return;
    StartRoutine("GetInfiniteBoostRewardHelper", GetInfiniteBoostRewardHelper());
}

Routine WorldMapPinUI::GetInfiniteBoostRewardHelper() {
    const MapPin pin = worldMapPinItem_;
    // The boosts are given, the pin removed and the player saved before the first wait, so an
    // animation cut short costs the player nothing.
    BoostManager::i()->GiveInfiniteBoosts();
    WorldMapManager::i()->RemoveReward(*pin);
    RewardManager::i()->RedeemRewardedMapBox(pin->type);
    PlayerDataManager::i()->SavePlayer(true);
    rewardedVideoPinGroup->Hide();
    rewardBoxBodyGroup->Show();
    rewardBoxBodyGroup->Owner().Child("Icon")->SetActive(false);
    rewardBoxBodyGroup->Owner().Child("Broken Icon")->SetActive(true);
    UIManager::Play(&UIManager::redeemMysteryBoxClip);
    rewardGroup->SetInfo(StoreItemContainer(CurrencyType::Boosts, 1));
    // Has to follow SetInfo, which is given an amount of 1 only to fill the row; the text then
    // replaces that figure.
    rewardGroup->rewardText->SetText("∞");
    rewardGroup->Show();
    if (CurrencyParticles* burst = WorldMapUI::i()->infiniteBoostParticles.Get())
        burst->PlayAt(rewardGroup->Owner(), CurrencyManager::i()->boostsTexture, 0.5f);
    animating_ = true;
    co_await Seconds(2.2f);
    animating_ = false;
    Hide();
}

void WorldMapPinUI::GiveRewardAndHide() {
    if (animating_ || !worldMapPinItem_) return;
    // Closing the popup brings back the resting look through ShowPin, so it comes before the
    // reward row and the burst are shown. A tapped reward box never sets expanded_ and skips this.
    if (pinState_ == PinState::Popup && expanded_) HidePopup();
    const MapPin pin = worldMapPinItem_;
    // Taken from the pin before it is paid, so that no second tap, pass or visit can pay it again.
    std::optional<StoreItemContainer> reward = std::exchange(pin->reward, std::nullopt);
    if (pin->type == Type::MultiRunChallenge) {
        PlayerSave& save = PlayerDataManager::i()->GetPlayer();
        save.CompleteChallenge(pin->challengeInfo->key, pin->challengeInfo->challengeType);
        save.SetUnlockLevel(save.UnlockLevel() + 1, GameSettings::Shipped()->maxItemUnlockLevel);
        WorldMapManager::i()->MarkPinsAsDirty(Type::MultiRunChallenge);
        WorldMapManager::i()->UpdateMap(false);
    }
    // Pin updates stop before the path advances, so that this pin can play out its animation.
    // GiveRewardHelper refreshes the map once that is over.
    if (pin->type == Type::Challenge && pin->OnPath()) WorldMapUI::i()->StopUpdatingPins();
    Pay(reward);
    if (pin->type == Type::Challenge && pin->OnPath())
        WorldMapManager::i()->AdvanceChallengePath(pin->challengePathName, pin->challengePathPinNum);
    // Set before the routine starts, so that another call is turned away from here until
    // GiveRewardHelper clears it.
    animating_ = true;
    StartRoutine("GiveRewardHelper", GiveRewardHelper(pin, std::move(reward)));
}

// Only shows the payment, which GiveRewardAndHide has already made. Both arguments are taken by
// value because the routine outlives its caller, and the reward can no longer be read from the
// pin, where it has been emptied.
Routine WorldMapPinUI::GiveRewardHelper(MapPin pin, std::optional<StoreItemContainer> reward) {
    // Taken before the prize flies off, so that it flies as itself.
    // The tally shows the item's picture once it is taken; meanwhile its drawn one.
    if (reward && reward->storeItem) {
        StoreIconStudio::Prepare({reward->storeItem}, [row = rewardGroup, item = reward->storeItem] {
            // The picture may arrive late, so the row is refreshed only if it still exists and
            // still shows the same item.
            if (row && row->RewardItem() && row->RewardItem()->storeItem == item) row->SetInfo(row->RewardItem());
        });
    }
    rewardGroup->SetInfo(reward);
    rewardGroup->Show();
    if (pin->type == Type::PvP || pin->type == Type::Challenge || pin->type == Type::MultiRunChallenge) {
        WorldMap::i()->ShowCompleteParticles(mapPoint_->Position());
        WorldMap::i()->completeChallengeCrumb.Play();
    }
    co_await Seconds(0.4f);
    // With a valid reward the pin stays about 2.6 seconds in all, 0.4 before the burst and 2.2
    // after it; without one it is done after 0.4.
    if (reward && reward->IsValid()) {
        PlayPayOutParticles(*reward);
        co_await Seconds(2.2f);
        UIManager::Play(&UIManager::pinCompletedClip);
    }
    animating_ = false;
    // A won step of a path is not hidden here: both map updates run instead, and show the path as
    // AdvanceChallengePath left it. Other pins simply go.
    if (pin->type == Type::Challenge && pin->OnPath()) {
        WorldMapManager::i()->UpdateMap(false);
        WorldMapUI::i()->UpdateMap(false);
    } else {
        Hide();
    }
}

void WorldMapPinUI::PlayPayOutParticles(const StoreItemContainer& reward) {
    CurrencyParticles* burst = WorldMapUI::i()->currencyParticles.Get();
    if (!burst) return;
    Object& target = rewardGroup->Owner();
    // An item flies as its own picture, and without an icon there is no burst. Only currencies go
    // on to open a CurrencyUI screen.
    if (!reward.IsCurrencyReward()) {
        const StoreIcons* icons = StoreManager::i()->storeIcons.get();
        const SpritePtr icon = icons && reward.storeItem ? icons->GetSpriteNamed(reward.storeItem->key) : nullptr;
        if (icon) burst->PlayAt(target, icon->Picture());
        return;
    }
    burst->PlayAt(target, reward.currencyType, reward.currencyAmount);
    CurrencyUI::i()->Show(reward.currencyType == CurrencyType::EngineParts ? CurrencyUI::ScreenType::EngineParts
                                                                           : CurrencyUI::ScreenType::Basic);
}

}  // namespace velo
