#pragma once

#include <functional>
#include <vector>

#include "game/ui/Dialog.h"

namespace velo {

/// Offers the three currency bundles. The store screen fills the prices.
class IAPStoreDialog : public Dialog {
public:
    static constexpr const char* kPath = "Dialogs/Dialog (IAP Store)";

    std::vector<Ref<Label>> priceText;

    void Show() override;
    void PurchaseBundle1Pressed() { PurchaseBundle(1); }
    void PurchaseBundle2Pressed() { PurchaseBundle(2); }
    void PurchaseBundle3Pressed() { PurchaseBundle(3); }
    void Back();

private:
    void PurchaseBundle(int number);
};

/// The desktop's stand-in of the store's purchase sheet, which says that no money moves. It answers billing once:
/// buy, cancel, or cancel when it goes without either.
class BillingSheet : public Dialog {
public:
    static constexpr const char* kPath = "Dialogs/Billing Sheet";

    Ref<Label> productText, priceText;
    Ref<Object> contents;  ///< The gift of a bundle; hidden for any other product.
    Ref<Label> gasCapsText, keysText;

    /// Installs the sheet in billing.
    static void Provide();

    void BuyPressed() { Answer(true); }
    void CancelPressed() { Answer(false); }

private:
    void OnDestroy() override;
    void Answer(bool buy);

    std::function<void(bool)> answer_;
};

}  // namespace velo
