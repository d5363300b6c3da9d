/*
 * Builds two dialogs alike: the component goes on the root, `AddDialogFrame` gives a titled panel,
 * and the body text and buttons are placed on that. A button's click calls one method of the
 * component, which decides what follows. The builders are only registered here, each under its
 * dialog's `kPath`.
 */
#include "content/ui/ReviewDialogs.h"

#include "content/ui/Dialogs.h"
#include "game/services/LeaveReviewDialog.h"
#include "game/services/RateUsDialog.h"

namespace velo {
namespace {

using namespace style;

// Fits two side by side: centres 320 apart leave 20 between them in the first dialog, and 340
// apart leave 40 in the wider second.
constexpr Vec2 kWideButton{300, 72};

void BuildLeaveReview(Object& root) {
    auto& dialog = root.Add<LeaveReviewDialog>();
    Object& panel = AddDialogFrame(dialog, "ENJOYING THE RIDE?", {720, 420});
    dialog.bodyText = AddLabel(panel, "Body", Inset(48, 132, 48, 112),
                               "A few words on the game's store page help other riders find it.", BodyText(30));
    // The handlers refer to the component itself, not to the local name, so they stay valid after
    // the builder returns, but only as long as the component lives.
    AddButton(panel, "Leave Review Button", At(anchor::kBottom, {-160, 36}, kWideButton), "LEAVE A REVIEW")
        .clickEvent.Connect([&dialog] { dialog.LeaveReviewPressed(); });
    AddButton(panel, "No Button", At(anchor::kBottom, {160, 36}, kWideButton), "NO THANKS", Tone::Secondary)
        .clickEvent.Connect([&dialog] { dialog.NoPressed(); });
}

void BuildRateUs(Object& root) {
    auto& dialog = root.Add<RateUsDialog>();
    Object& panel = AddDialogFrame(dialog, "RATE VELOSTRAND", {760, 420});
    dialog.bodyText =
        AddLabel(panel, "Body", Inset(48, 132, 48, 112),
                 "How are the rides so far? Tell us what to mend, or rate the game in the store.", BodyText(30));
    AddButton(panel, "Button 1", At(anchor::kBottom, {-170, 36}, kWideButton), "NEEDS WORK", Tone::Secondary)
        .clickEvent.Connect([&dialog] { dialog.Game1Pressed(); });
    AddButton(panel, "Button 2", At(anchor::kBottom, {170, 36}, kWideButton), "LET ME RATE")
        .clickEvent.Connect([&dialog] { dialog.Game2Pressed(); });
    AddIconButton(panel, "Cancel Button", At(anchor::kTopRight, {-20, -20}, {64, 64}), "icons/close")
        .clickEvent.Connect([&dialog] { dialog.CloseDialogEvent(); });
}

}  // namespace

void RegisterReviewDialogs() {
    RegisterTemplate(LeaveReviewDialog::kPath, BuildLeaveReview);
    RegisterTemplate(RateUsDialog::kPath, BuildRateUs);
}

}  // namespace velo
