#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"
#include "game/store/CurrencyBundle.h"

namespace velo::Billing {
struct Purchase;
struct ProductDetail;
}  // namespace velo::Billing

namespace velo {

/// One product of the store's billing.
struct Pack {
    std::string productIdentifier;
    bool available = false;       ///< The store knows it.
    int count = 0;                ///< Purchases recorded on this device.
    std::string purchaseMessage;  ///< The gift method that a completed purchase sends to the manager's object.
    std::string title;
    std::string currencySymbol, currencyCode;  // Not filled.
    std::string formattedPrice = "$1.99";

    /// Every comparison uses the lower-case form.
    std::string ProductIdentifier() const;
    bool Available() const { return available; }
    int Count() const { return count; }
};

/// Sells the currency bundles through billing and pays out their gifts. A purchase is left unconsumed, so that the
/// store keeps it as owned; buying a bundle that is still owned consumes them all and tries once more.
class PackManager : public SingletonScript<PackManager> {
public:
    static constexpr const char* kBoughtSomethingKey = "BoughtSomething";
    static constexpr int kBoughtSomethingValue = 1205;

    std::vector<Pack> packs;
    std::string androidPublicKey;  ///< From the settings, handed to billing.
    AudioCrumb purchaseCrumb;
    std::string developerPayload;  ///< From the settings; a completed purchase must bring it back unchanged.
    bool requestSuccessful = false;
    bool billingSupported = false;

    PackManager();

    bool RequestSuccessful() const { return requestSuccessful; }
    void RequestProducts();
    Pack* PackFromIdentifier(std::string productIdentifier, bool formatName);
    void PurchasePack(std::string productIdentifier, int quantity);

    static bool HasBoughtSomething();

    void BoughtCurrencyBundle1() { GiveBundle(kCurrencyBundles[0]); }
    void BoughtCurrencyBundle2() { GiveBundle(kCurrencyBundles[1]); }
    void BoughtCurrencyBundle3() { GiveBundle(kCurrencyBundles[2]); }

    // Billing's reports.
    void OnBillingSupported();
    void OnBillingNotSupported() { billingSupported = false; }
    void OnInventorySucceeded(const std::vector<Billing::Purchase>& owned,
                              const std::vector<Billing::ProductDetail>& products);
    void OnPurchaseSucceeded(const Billing::Purchase& purchase);
    void OnPurchaseFailed(const std::string& result, int response);
    void OnPurchaseCancelled(const std::string& productId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationQuit() override;
    void GiveBundle(const CurrencyBundle& bundle);

    std::string pendingProduct_;  ///< The last purchase asked for.
    std::string retryProduct_;    ///< The purchase tried once more after the owned products were consumed.
};

/// The three currency bundles, with the settings' key and payload.
void SetUpPacks(PackManager& manager);

}  // namespace velo
