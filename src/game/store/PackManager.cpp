/*
 * Lists the currency bundles as packs, asks billing for their details and pays out a gift for each
 * completed purchase. SetUpPacks fills the list, OnStart starts billing, and its report of support
 * leads to the inventory query; until that succeeds, PurchasePack does nothing. A completed
 * purchase is counted, then its message is sent to the owning object, where the answers registered
 * in the constructor call the gift method. The pending and retry ids carry a purchase across
 * billing's separate reports.
 */
#include "game/store/PackManager.h"

#include "engine/core/Strings.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/presentation/VOManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/IAPStoreDialog.h"
#include "game/ui/UIManager.h"
#include "platform/services/Billing.h"
#include "platform/system/Config.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// Takes the lower-case id, so that one product has one saved count however its id was written.
std::string CountKey(const std::string& lowerId) { return "PurchasedPack_" + lowerId; }

}  // namespace

std::string Pack::ProductIdentifier() const { return ToLower(productIdentifier); }

PackManager::PackManager() {
    // These names must equal the messages that SetUpPacks builds from "BoughtCurrencyBundle" and a
    // number counted from 1, or a purchase would find no gift method.
    Answer("BoughtCurrencyBundle1", &PackManager::BoughtCurrencyBundle1);
    Answer("BoughtCurrencyBundle2", &PackManager::BoughtCurrencyBundle2);
    Answer("BoughtCurrencyBundle3", &PackManager::BoughtCurrencyBundle3);
}

void PackManager::OnEnable() {
    // The callbacks hold this object's pointer, so OnDisable has to replace them before the object
    // goes.
    Billing::SetListener({
        .billingSupported = [this] { OnBillingSupported(); },
        .billingNotSupported = [this] { OnBillingNotSupported(); },
        .inventorySucceeded = [this](const auto& owned,
                                     const auto& products) { OnInventorySucceeded(owned, products); },
        .inventoryFailed = [](const std::string&) {},
        .purchaseSucceeded = [this](const Billing::Purchase& purchase) { OnPurchaseSucceeded(purchase); },
        .purchaseFailed = [this](const std::string& result, int response) { OnPurchaseFailed(result, response); },
        .purchaseCancelled = [this](const std::string& id) { OnPurchaseCancelled(id); },
        .awaitingVerification = [](const std::string&) {},
    });
    BillingSheet::Provide();
}

void PackManager::OnDisable() {
    Billing::SetListener({});
    Billing::SetSheet({});
}

void PackManager::OnStart() { Billing::Initialise(androidPublicKey); }

void PackManager::OnApplicationQuit() { Billing::Unbind(); }

void PackManager::OnBillingSupported() {
    billingSupported = true;
    RequestProducts();
}

void PackManager::RequestProducts() {
    for (Pack& pack : packs) {
        // Saved counts are restored even without billing; a missing or zero entry leaves the count
        // in memory as it is.
        if (const int count = PlayerPrefsx::GetIntSimple(CountKey(pack.ProductIdentifier()), 0); count != 0) {
            pack.count = count;
        }
    }
    if (!billingSupported) return;
    std::vector<std::string> ids;
    for (const Pack& pack : packs) ids.push_back(pack.ProductIdentifier());
    Billing::QueryInventory(ids);
}

void PackManager::OnInventorySucceeded(const std::vector<Billing::Purchase>& owned,
                                       const std::vector<Billing::ProductDetail>& products) {
    for (const Billing::ProductDetail& detail : products) {
        if (Pack* pack = PackFromIdentifier(detail.productId, true)) {
            pack->available = true;
            pack->title = detail.title;
            pack->formattedPrice = detail.price;
        }
    }
    // What the store still lists as owned counts as a purchase too, even where this device has no
    // saved count.
    if (!owned.empty()) PlayerPrefsx::SetInt(kBoughtSomethingKey, kBoughtSomethingValue);
    requestSuccessful = true;
}

// The pointer leads into packs, so it holds only until that list changes. Without formatName the
// id must already be in lower case to match.
Pack* PackManager::PackFromIdentifier(std::string productIdentifier, bool formatName) {
    if (formatName) productIdentifier = ToLower(productIdentifier);
    for (Pack& pack : packs) {
        if (pack.ProductIdentifier() == productIdentifier) return &pack;
    }
    Log::Info("No Pack Named: {}", productIdentifier);
    return nullptr;
}

void PackManager::PurchasePack(std::string productIdentifier, int /*quantity*/) {
    if (!requestSuccessful) return;
    productIdentifier = ToLower(productIdentifier);
    Log::Info("Purchasing Pack Named: {}", productIdentifier);
    pendingProduct_ = productIdentifier;
    retryProduct_.clear();
    Billing::PurchaseProduct(productIdentifier, developerPayload, "");
}

void PackManager::OnPurchaseSucceeded(const Billing::Purchase& purchase) {
    retryProduct_.clear();
    Pack* pack = PackFromIdentifier(purchase.productId, false);
    // Nothing is counted or given unless the product is known, the payload matches and the state
    // is 0.
    if (!pack || purchase.developerPayload != developerPayload || purchase.purchaseState != 0) {
        return Log::Info("The purchase of {} is not paid", purchase.productId);
    }
    ++pack->count;
    PlayerPrefsx::SetIntSimple(CountKey(pack->ProductIdentifier()), pack->count);
    // Set at the purchase itself, so that the very next run's end already knows.
    PlayerPrefsx::SetInt(kBoughtSomethingKey, kBoughtSomethingValue);
    Owner().Send(pack->purchaseMessage);
    purchaseCrumb.Play();
    if (VOManager::Exists()) VOManager::i()->Play(VOManager::Type::CloseCall);
}

void PackManager::OnPurchaseFailed(const std::string& result, int /*response*/) {
    Log::Info("purchaseFailedEvent: {}", result);
    // Buying an owned bundle runs like this: the first refusal consumes all packs, copies the
    // pending id to the retry id and buys again; a second refusal finds the retry id set, clears
    // it and stops. Any other failure ends the attempt at once.
    if (result.find(Billing::kAlreadyOwned) == std::string::npos) return retryProduct_.clear();
    for (const Pack& pack : packs) Billing::ConsumeProduct(pack.ProductIdentifier());
    // Once only: a second refusal leaves it there.
    if (!retryProduct_.empty()) return retryProduct_.clear();
    retryProduct_ = pendingProduct_;
    if (!retryProduct_.empty()) Billing::PurchaseProduct(retryProduct_, developerPayload, "");
}

void PackManager::OnPurchaseCancelled(const std::string& productId) {
    retryProduct_.clear();
    Log::Info("purchaseCancelledEvent: {}", productId);
}

bool PackManager::HasBoughtSomething() { return PlayerPrefsx::GetInt(kBoughtSomethingKey, 0) == kBoughtSomethingValue; }

void PackManager::GiveBundle(const CurrencyBundle& bundle) {
    CurrencyManager::i()->GiveGasCaps(bundle.gasCaps, false);
    CurrencyManager::i()->GiveKeys(bundle.keys, false);
    // Saved once after both gifts, so that the save holds the caps and the keys together.
    PlayerDataManager::i()->SavePlayer(true);
    if (UIManager::Exists()) {
        UIManager::i()->buyCrumb.Play();
        UIManager::i()->unlockCrumb.Play();
    }
}

void SetUpPacks(PackManager& manager) {
    manager.androidPublicKey = Config::Text("billing.publicKey");
    manager.developerPayload = Config::Text("billing.developerPayload");
    // The number follows the order of kCurrencyBundles: the bundle at index 0 gets message 1,
    // whose method gives index 0.
    for (int number = 1; const CurrencyBundle& bundle : kCurrencyBundles) {
        manager.packs.push_back({.productIdentifier = std::string(bundle.productId),
                                 .purchaseMessage = "BoughtCurrencyBundle" + std::to_string(number++)});
    }
}

}  // namespace velo
