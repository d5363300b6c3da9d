#include "game/store/IAPStoreDialog.h"

#include <string>
#include <utility>

#include "engine/ui/Label.h"
#include "game/services/GameAnalytics.h"
#include "game/store/PackManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"
#include "platform/services/Billing.h"

namespace velo {

void IAPStoreDialog::Show() {
    Dialog::Show();
    GameAnalytics::ShowIAPStoreEvent();
}

void IAPStoreDialog::PurchaseBundle(int bundle) {
    UIManager::Play(&UIManager::mainButtonClip);
    const std::string number = std::to_string(bundle);
    if (PackManager::Exists()) PackManager::i()->PurchasePack("ZK_CURRENCY_BUNDLE_" + number, 1);
    GameAnalytics::BuyIAPPackEvent("Currency Bundle " + number);
    Hide();
}

void IAPStoreDialog::Back() {
    UIManager::Play(&UIManager::dialogCancelClip);
    Hide();
}

void BillingSheet::Provide() {
    Billing::SetSheet([](const Billing::ProductDetail& product, std::function<void(bool)> answer) {
        BillingSheet& sheet = *DialogManager::Place(kPath).Get<BillingSheet>();
        sheet.answer_ = std::move(answer);
        sheet.productText->SetText(product.title);
        sheet.priceText->SetText(product.price);
        sheet.Show();
    });
}

void BillingSheet::Answer(bool buy) {
    if (!answer_) return;
    UIManager::Play(buy ? &UIManager::mainButtonClip : &UIManager::dialogCancelClip);
    std::exchange(answer_, {})(buy);
    Hide();
}

void BillingSheet::OnDestroy() {
    if (answer_) std::exchange(answer_, {})(false);
}

}  // namespace velo
