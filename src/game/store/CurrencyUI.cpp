/*
 * Keeps the counters for gas caps, keys, engine parts and boost tanks in step with the totals held
 * by CurrencyManager and BoostManager. The totals are polled once per late frame while the bar is
 * visible, and Follow passes a total on only when it differs from the last one shown. Show picks
 * the group beside the gas caps, sets the counters without counting and starts the polling; Hide
 * ends it. The slot buttons swap keys for engine parts and back through Show.
 */
#include "game/store/CurrencyUI.h"

#include "engine/ui/CanvasImage.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreScreen.h"
#include "game/store/StoreSound.h"
#include "game/ui/UICountingText2.h"

namespace velo {
namespace {

/// Hands a changed total to its counter.
void Follow(UICountingText2* counter, int& shown, int total, bool immediately) {
    // The total is remembered only once there is a counter to take it. The remembered totals start
    // at -1, so a first total of 0 still gets through.
    if (!counter || shown == total) return;
    shown = total;
    counter->SetAmount(total, immediately);
}

}  // namespace

CurrencyUI::CurrencyUI() {
    Answer("GasCapsPressed", &CurrencyUI::GasCapsPressed);
    Answer("KeysPressed", &CurrencyUI::KeysPressed);
    Answer("EnginePartsPressed", &CurrencyUI::EnginePartsPressed);
}

void CurrencyUI::OnStart() {
    SetAllAtOnce();
    if (!visible_) Hide();
}

void CurrencyUI::SetAllAtOnce() {
    const CurrencyManager& currency = *CurrencyManager::i();
    Follow(gasCapsText, gasCapsTextCount_, currency.GasCaps(), true);
    Follow(keysText, keysTextCount_, currency.Keys(), true);
    Follow(enginePartsText, enginePartsTextCount_, currency.EngineParts(), true);
    Follow(boostTanksText, boostTanksTextCount_, BoostManager::i()->GetRoundedBoosts(), true);
    SetFill(BoostManager::i()->CurrentBoostTankAmount());
}

void CurrencyUI::SetFill(float gauge) {
    boostTankFill_ = gauge;
    // With the default range, an empty gauge fills 0.09 of the image, a half gauge 0.445 and a
    // full one 0.8.
    if (filledBoostImage) filledBoostImage->SetFillAmount(boostRange.Lerp(gauge));
}

void CurrencyUI::Show(ScreenType view) {
    for (Object* child : Owner().Children()) child->SetActive(true);
    // A counter whose flag was cleared from outside holds its old total; Show lets all four follow
    // again.
    updateGasCaps = updateKeys = updateEngineParts = updateBoostTanks = true;
    currentView_ = view;
    if (keysGroup) keysGroup->SetActive(view == ScreenType::Basic);
    if (boostsGroup) boostsGroup->SetActive(view == ScreenType::Boosts);
    if (enginePartsGroup) enginePartsGroup->SetActive(view != ScreenType::Basic && view != ScreenType::Boosts);
    SetAllAtOnce();
    visible_ = true;
}

void CurrencyUI::Hide() {
    for (Object* child : Owner().Children()) child->SetActive(false);
    visible_ = false;
}

void CurrencyUI::OnLateFrame() {
    if (!visible_) return;
    const CurrencyManager& currency = *CurrencyManager::i();
    if (updateGasCaps) Follow(gasCapsText, gasCapsTextCount_, currency.GasCaps(), false);
    if (updateKeys) Follow(keysText, keysTextCount_, currency.Keys(), false);
    if (updateEngineParts) Follow(enginePartsText, enginePartsTextCount_, currency.EngineParts(), false);
    if (!updateBoostTanks) return;
    const int tanks = BoostManager::i()->GetRoundedBoosts();
    // A step of one tank is set at once and a larger jump counts up: 4 to 5 is immediate, 4 to 7
    // is not.
    Follow(boostTanksText, boostTanksTextCount_, tanks, std::abs(tanks - boostTanksTextCount_) < 2);
    const float gauge = BoostManager::i()->CurrentBoostTankAmount();
    if (gauge != boostTankFill_) SetFill(gauge);
}

void CurrencyUI::GasCapsPressed() {
    StoreScreen* store = StoreScreen::Exists() ? StoreScreen::i().Get() : nullptr;
    if (store && !store->IAPDialog()) store->ShowIAPDialog();
}

void CurrencyUI::KeysPressed() {
    PlayStoreSound(switchAlternateCurrencyClip);
    Show(ScreenType::EngineParts);
}

void CurrencyUI::EnginePartsPressed() {
    PlayStoreSound(switchAlternateCurrencyClip);
    Show(ScreenType::Basic);
}

}  // namespace velo
