/*
 * Builds two dialogs, the choice of currency bundles and the sheet that confirms a purchase, and
 * registers each under its own path. Both show their contents through `AddGift`. The amounts on
 * the cards are fixed when they are built, while the sheet keeps its labels so that they can be
 * filled in later.
 */
#include "content/store/BundleDialogs.h"

#include "content/ui/Dialogs.h"
#include "engine/core/Strings.h"
#include "game/store/CurrencyBundle.h"
#include "game/store/IAPStoreDialog.h"

namespace velo {
namespace {

using namespace style;

// Read with the same index as `kCurrencyBundles`, so it needs an entry for each bundle, in the
// same order.
constexpr void (IAPStoreDialog::*kPressed[])() = {
    &IAPStoreDialog::PurchaseBundle1Pressed,
    &IAPStoreDialog::PurchaseBundle2Pressed,
    &IAPStoreDialog::PurchaseBundle3Pressed,
};

/// What a bundle gives, a counter for each currency side by side: the same on its card and on the purchase sheet.
Object& AddGift(Object& parent, const Place& place, Ref<Label>* gasCaps = nullptr, Ref<Label>* keys = nullptr,
                const CurrencyBundle& bundle = {}) {
    // Two counters of 48 and the gap of 12 make 108, the height both callers give.
    Object& gift = AddColumn(parent, "Gift", place, 12).Owner();
    Label& caps = AddCounter(gift, "Gas Caps", Sized({200, 48}), "icons/gas-cap", FormatNumber(bundle.gasCaps));
    Label& key = AddCounter(gift, "Keys", Sized({200, 48}), "icons/key", FormatNumber(bundle.keys));
    // Only the sheet passes these. A card's amounts come from its bundle and stay, so it passes
    // null and nothing is stored.
    if (gasCaps) *gasCaps = caps;
    if (keys) *keys = key;
    return gift;
}

void BuildBundles(Object& root) {
    auto& dialog = root.Add<IAPStoreDialog>();
    Object& panel = AddDialogFrame(dialog, "GET MORE", {900, 500});
    // The cards' middles fall at -280, 0 and 280. Each is 250 wide, which leaves gaps of 30 and
    // puts the outer edges at 405, inside the frame's half of 450. This centring holds for three
    // bundles; another number needs a new offset.
    for (int index = 0; index < std::ssize(kCurrencyBundles); ++index) {
        const CurrencyBundle& bundle = kCurrencyBundles[index];
        const std::string number = std::to_string(index + 1);
        // Two counters over the price, and no more room than they take.
        Object& card =
            AddPlate(panel, "Bundle " + number, Around(anchor::kCenter, {(index - 1) * 280.0f, 10}, {250, 228}));
        AddGift(card, At(anchor::kTop, {0, -22}, {200, 108}), nullptr, nullptr, bundle);
        // The price is a placeholder. Its label goes into `priceText` below, in the order of the
        // bundles, so that the dialog can replace it.
        Button& buy = AddButton(card, "Buy Bundle " + number, Around(anchor::kBottom, {0, 50}, {210, 64}), "$1.99");
        // The method is copied into the handler, because `index` is gone by the time of a press.
        buy.clickEvent.Connect([&dialog, pressed = kPressed[index]] { (dialog.*pressed)(); });
        dialog.priceText.push_back(buy.Owner().GetInChildren<Label>());
    }
    AddButton(panel, "Back Button", At(anchor::kBottom, {0, 32}, kButtonSize), "BACK", Tone::Secondary)
        .clickEvent.Connect([&dialog] { dialog.Back(); });
}

void BuildSheet(Object& root) {
    auto& sheet = root.Add<BillingSheet>();
    Object& panel = AddDialogFrame(sheet, "CONFIRM PURCHASE", {700, 540});
    sheet.productText = AddLabel(panel, "Product", Across(1, -118, 44), {}, BodyText(34));
    // The amounts start from a default bundle; the two fields receive the labels that will show
    // the real ones.
    sheet.contents = AddGift(panel, At(anchor::kTop, {0, -170}, {200, 108}), &sheet.gasCapsText, &sheet.keysText);
    sheet.priceText = AddLabel(panel, "Price", Across(1, -290, 40), {}, BodyText(30), kGold);
    // Starts 336 from the top, just under the price, which ends at 330, and stops 120 above the
    // bottom to leave room for the buttons.
    AddLabel(panel, "Note", Inset(48, 120, 48, 336),
             "This is a test store: no money moves. The purchase is kept on this computer.", BodyText(26), kMuted);
    AddButton(panel, "Buy Button", At(anchor::kBottom, {-150, 36}, kButtonSize), "BUY").clickEvent.Connect([&sheet] {
        sheet.BuyPressed();
    });
    AddButton(panel, "Cancel Button", At(anchor::kBottom, {150, 36}, kButtonSize), "CANCEL", Tone::Secondary)
        .clickEvent.Connect([&sheet] { sheet.CancelPressed(); });
}

}  // namespace

void RegisterBundleDialogs() {
    RegisterTemplate(IAPStoreDialog::kPath, BuildBundles);
    RegisterTemplate(BillingSheet::kPath, BuildSheet);
}

}  // namespace velo
