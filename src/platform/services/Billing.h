#pragma once

#include <functional>
#include <string>
#include <vector>

/// The platform's store billing. On the desktop it is a stand-in: every purchase asks on a sheet that says that no
/// money moves, and the products owned and the purchases consumed are kept in "services/billing.json" of the data
/// folder. Main thread only; every answer comes on a later turn of the main loop.
namespace velo::Billing {

struct Purchase {
    std::string productId, developerPayload;
    int purchaseState = 0;  ///< 0: purchased.
};

struct ProductDetail {
    std::string productId, title, price;
};

/// What billing reports. Any of them may be empty.
struct Listener {
    std::function<void()> billingSupported, billingNotSupported;
    std::function<void(const std::vector<Purchase>& owned, const std::vector<ProductDetail>& products)>
        inventorySucceeded;
    std::function<void(const std::string& error)> inventoryFailed;
    std::function<void(const Purchase& purchase)> purchaseSucceeded;
    std::function<void(const std::string& result, int response)> purchaseFailed;
    std::function<void(const std::string& productId)> purchaseCancelled;
    std::function<void(const std::string& productId)> awaitingVerification;
};

/// Asks the player to confirm a purchase, and answers true to buy it. The game provides it; without one every
/// purchase fails.
using Sheet = std::function<void(const ProductDetail& product, std::function<void(bool buy)> answer)>;

void SetListener(Listener value);
void SetSheet(Sheet value);

/// Reports billing supported or not.
void Initialise(const std::string& publicKey);
void QueryInventory(const std::vector<std::string>& productIds);
void PurchaseProduct(const std::string& productId, const std::string& developerPayload,
                     const std::string& replacedProductId);
void ConsumeProduct(const std::string& productId);
void Unbind();

/// The stand-in's record of a product: owned now, and how often it was consumed.
bool Owned(const std::string& productId);
int ConsumedCount(const std::string& productId);

/// The stand-in's price text of every product.
inline constexpr const char* kNoCharge = "No charge";
/// The result of buying a product that is owned and not yet consumed.
inline constexpr const char* kAlreadyOwned = "7:Item Already Owned";

}  // namespace velo::Billing
