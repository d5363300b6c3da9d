/*
 * Imitates a store whose record of owned and consumed products lives in a JSON file. Nothing of
 * the record is cached: each operation loads the file afresh and, if it changes anything, writes
 * it back whole. Queries and purchases run as posted tasks and answer through the listener, and
 * they fail until the task posted by `Initialise` has bound the service. A purchase passes through
 * the sheet, whose answer is posted in turn before it is recorded.
 */
#include "platform/services/Billing.h"

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/MainQueue.h"

namespace velo::Billing {
namespace {

Listener listener;
Sheet sheet;
bool bound = false;
bool purchasing = false;  ///< A sheet is open; the store takes one purchase at a time.

struct Record {
    std::set<std::string> owned;
    std::map<std::string, int> consumed;
};

Path RecordFile() { return Folders::Data() / "services" / "billing.json"; }

// A missing, oversized or malformed file gives an empty record, and entries of the wrong type are
// skipped one by one.
Record Load() {
    Record record;
    const std::optional<std::string> text = ReadFile(RecordFile(), 1 << 16);
    if (!text) return record;
    // With exceptions off, a parse error gives a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return record;
    if (const auto owned = json.find("owned"); owned != json.end() && owned->is_array()) {
        for (const nlohmann::json& id : *owned) {
            if (id.is_string()) record.owned.insert(id.get<std::string>());
        }
    }
    if (const auto consumed = json.find("consumed"); consumed != json.end() && consumed->is_object()) {
        for (const auto& [id, count] : consumed->items()) {
            if (count.is_number_integer()) record.consumed[id] = count.get<int>();
        }
    }
    return record;
}

bool Save(const Record& record) {
    std::error_code error;
    std::filesystem::create_directories(RecordFile().parent_path(), error);
    // Owning "a" after consuming "b" twice is kept as an "owned" array holding "a" and a
    // "consumed" object mapping "b" to 2.
    const nlohmann::json json{{"owned", record.owned}, {"consumed", record.consumed}};
    return WriteFileAtomically(RecordFile(), json.dump(2));
}

// There is no catalogue, so the id doubles as the title and any id counts as a product.
ProductDetail Detail(const std::string& id) { return {id, id, kNoCharge}; }

void Fail(const std::string& result, int response) {
    if (listener.purchaseFailed) listener.purchaseFailed(result, response);
}

}  // namespace

void SetListener(Listener value) { listener = std::move(value); }
void SetSheet(Sheet value) { sheet = std::move(value); }

void Initialise(const std::string&) {
    MainQueue::Post([] {
        bound = true;
        if (listener.billingSupported) listener.billingSupported();
    });
}

void QueryInventory(const std::vector<std::string>& productIds) {
    MainQueue::Post([productIds] {
        if (!bound) {
            if (listener.inventoryFailed) listener.inventoryFailed("Billing is not bound");
            return;
        }
        const Record record = Load();
        std::vector<Purchase> owned;
        std::vector<ProductDetail> products;
        for (const std::string& id : productIds) {
            products.push_back(Detail(id));
            // Only products that were asked about are listed. The payload is empty because the
            // record keeps ids alone.
            if (record.owned.contains(id)) owned.push_back({id, "", 0});
        }
        if (listener.inventorySucceeded) listener.inventorySucceeded(owned, products);
    });
}

void PurchaseProduct(const std::string& productId, const std::string& developerPayload, const std::string&) {
    MainQueue::Post([productId, developerPayload] {
        if (!bound || !sheet) return Fail("3:Billing Unavailable", 3);
        if (purchasing) return Fail("5:Developer Error", 5);
        // An owned product has to be consumed before it can be bought again.
        if (Load().owned.contains(productId)) return Fail(kAlreadyOwned, 7);
        // Set before the sheet opens, so a second purchase is refused until the answer has been
        // handled.
        purchasing = true;
        sheet(Detail(productId), [productId, developerPayload](bool buy) {
            MainQueue::Post([productId, developerPayload, buy] {
                purchasing = false;
                if (!buy) {
                    if (listener.purchaseCancelled) listener.purchaseCancelled(productId);
                    return;
                }
                // Loaded again because the record may have changed while the sheet was open.
                Record record = Load();
                record.owned.insert(productId);
                // Success is reported only once the purchase is on disk.
                if (!Save(record)) return Fail("6:Error", 6);
                if (listener.purchaseSucceeded) listener.purchaseSucceeded({productId, developerPayload, 0});
            });
        });
    });
}

// Works at once and not on a later turn. Both changes go into one save: an owned product consumed
// once before ends up not owned and with a count of 2. A product that is not owned changes
// nothing.
void ConsumeProduct(const std::string& productId) {
    Record record = Load();
    if (record.owned.erase(productId) == 0) return;
    ++record.consumed[productId];
    if (!Save(record)) Log::Warning("The consumed purchase of {} could not be kept", productId);
}

void Unbind() {
    bound = false;
    purchasing = false;
}

bool Owned(const std::string& productId) { return Load().owned.contains(productId); }

int ConsumedCount(const std::string& productId) {
    const Record record = Load();
    const auto found = record.consumed.find(productId);
    return found == record.consumed.end() ? 0 : found->second;
}

}  // namespace velo::Billing
