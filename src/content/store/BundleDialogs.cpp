#include "content/store/BundleDialogs.h"

#include "content/ui/Dialogs.h"
#include "game/store/IAPStoreDialog.h"

namespace velo {
namespace {

using namespace style;

struct Bundle {
    const char* name;
    const char* button;
    const char* gasCaps;
    const char* keys;
    void (IAPStoreDialog::*pressed)();
};

constexpr Bundle kBundles[] = {
    {"Bundle 1", "Buy Bundle 1", "250", "5", &IAPStoreDialog::PurchaseBundle1Pressed},
    {"Bundle 2", "Buy Bundle 2", "1,500", "20", &IAPStoreDialog::PurchaseBundle2Pressed},
    {"Bundle 3", "Buy Bundle 3", "5,000", "50", &IAPStoreDialog::PurchaseBundle3Pressed},
};

void BuildBundles(Object& root) {
    auto& dialog = root.Add<IAPStoreDialog>();
    Object& panel = AddDialogFrame(dialog, "GET MORE", {900, 500});
    for (int index = 0; index < 3; ++index) {
        const Bundle& bundle = kBundles[index];
        Object& column = AddPlate(panel, bundle.name, Around(anchor::kCenter, {(index - 1) * 280.0f, 10}, {250, 260}));
        AddCounter(column, "Gas Caps", Around(anchor::kTop, {0, -50}, {200, 48}), "icons/gas-cap", bundle.gasCaps);
        AddCounter(column, "Keys", Around(anchor::kTop, {0, -110}, {200, 48}), "icons/key", bundle.keys);
        Button& buy = AddButton(column, bundle.button, Around(anchor::kBottom, {0, 50}, {210, 64}), "$1.99");
        buy.clickEvent.Connect([&dialog, pressed = bundle.pressed] { (dialog.*pressed)(); });
        dialog.priceText.push_back(buy.Owner().GetInChildren<Label>());
    }
    AddButton(panel, "Back Button", At(anchor::kBottom, {0, 32}, kButtonSize), "BACK", Tone::Secondary)
        .clickEvent.Connect([&dialog] { dialog.Back(); });
}

void BuildSheet(Object& root) {
    auto& sheet = root.Add<BillingSheet>();
    Object& panel = AddDialogFrame(sheet, "CONFIRM PURCHASE", {700, 460});
    sheet.productText = AddLabel(panel, "Product", Across(1, -130, 44), {}, BodyText(34));
    sheet.priceText = AddLabel(panel, "Price", Across(1, -180, 40), {}, BodyText(30), kGold);
    AddLabel(panel, "Note", Inset(48, 120, 48, 220),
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
