/*
 * Runs the dialog that sells currency bundles and the sheet that confirms a purchase on the
 * desktop. The dialog turns a button's number into a bundle and hands its product id to
 * PackManager. Billing calls the function installed by Provide with a product and a callback; the
 * sheet keeps that callback until BuyPressed, CancelPressed or its own destruction answers it.
 */
#include "game/store/IAPStoreDialog.h"

#include <string>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/services/GameAnalytics.h"
#include "game/store/CurrencyBundle.h"
#include "game/store/PackManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"
#include "platform/services/Billing.h"

namespace velo {

void IAPStoreDialog::Show() {
    Dialog::Show();
    GameAnalytics::ShowIAPStoreEvent();
}

void IAPStoreDialog::PurchaseBundle(int number) {
    UIManager::Play(&UIManager::mainButtonClip);
    // Buttons count from 1 and the array from 0, so bundle 1 is element 0; at() throws for a
    // number outside the list.
    const CurrencyBundle& bundle = kCurrencyBundles.at(static_cast<size_t>(number - 1));
    if (PackManager::Exists()) PackManager::i()->PurchasePack(std::string(bundle.productId), 1);
    GameAnalytics::BuyIAPPackEvent(bundle.name);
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
        // The store's own name and gift of a bundle, as its card shows them, rather than the product's id.
        const CurrencyBundle* bundle = BundleForProduct(product.productId);
        sheet.productText->SetText(bundle ? std::string(bundle->name) : product.title);
        if (sheet.contents) sheet.contents->SetActive(bundle != nullptr);
        if (bundle) {
            sheet.gasCapsText->SetText(FormatNumber(bundle->gasCaps));
            sheet.keysText->SetText(FormatNumber(bundle->keys));
        }
        sheet.priceText->SetText(product.price);
        sheet.Show();
    });
}

void BillingSheet::Answer(bool buy) {
    if (!answer_) return;
    UIManager::Play(buy ? &UIManager::mainButtonClip : &UIManager::dialogCancelClip);
    // Emptied before the call, so that neither a second press nor OnDestroy can answer again.
    std::exchange(answer_, {})(buy);
    Hide();
}

void BillingSheet::OnDestroy() {
    if (answer_) std::exchange(answer_, {})(false);
}

}  // namespace velo
