/*
 * Builds the title's table of local scores and the news of the new garage, and registers each
 * builder as a template under its path. Both builders add the dialog component first, since the
 * frame and the button's handler need it. The note for an empty table is open to other dialogs of
 * scores too.
 */
#include "content/title/TitleDialogs.h"

#include "content/screens/ResultPanels.h"
#include "content/ui/Dialogs.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/screens/LocalScoresDialog.h"

namespace velo {

using namespace style;

Object& AddNoScoresNote(Object& panel, float trophyDrop) {
    Object& note = AddRect(panel, "Empty Note", Inset(48, 140, 48, 120));
    // Offsets from the top anchor run downwards as negative numbers, so a drop of 40 is passed as
    // -40.
    AddIcon(note, "Trophy", At(anchor::kTop, {0, -trophyDrop}, {130, 130}), "icons/trophy", kGold);
    AddLabel(note, "Text", Across(0, 30, 100), "No scores yet.\nRide close to the traffic to set one!", BodyText(28),
             kMuted);
    return note;
}

namespace {

void BuildLocalScores(Object& root) {
    constexpr int kRows = 6;
    auto& dialog = root.Add<LocalScoresDialog>();
    Object& panel = AddDialogFrame(dialog, "HIGH SCORES", {620, 580});

    Object& rows = AddColumn(panel, "Rows", Around(anchor::kTop, {0, -280}, {400, 256}), 5, anchor::kTop).Owner();
    // The scale enlarges the rows with their text: the column of 400 by 256 takes up 500 by 320 of
    // the panel.
    rows.SetLocalScale(1.25f);
    for (int row = 0; row < kRows; ++row) {
        // The rows are made once, up front, and kept in order from the top, so `rows` holds six
        // items however many scores there are.
        dialog.rows.push_back(rows.AddChild({"Row", BuildLeaderboardRow}).Get<LeaderboardScrollingItem>());
    }

    dialog.emptyNote = AddNoScoresNote(panel, 40);

    AddButton(panel, "Done Button", At(anchor::kBottom, {0, 32}, kButtonSize), "DONE").clickEvent.Connect([&dialog] {
        dialog.DonePressed();
    });
}

void BuildNewStoreNews(Object& root) {
    auto& dialog = root.Add<Dialog>();
    Object& panel = AddDialogFrame(dialog, "NEW GARAGE!", {700, 470});
    dialog.bodyText = AddLabel(
        panel, "Body", Inset(48, 220, 48, 116),
        "Your old bikes have been traded in for new models. Here is something to tune them with.", BodyText(30));
    // Both amounts are fixed captions. Nothing here gives them to the player, so a change to the
    // gift has to be made in these texts as well.
    AddCounter(panel, "Gas Caps", At(anchor::kBottom, {-115, 150}, {200, 48}), "icons/gas-cap", "2,500");
    AddCounter(panel, "Keys", At(anchor::kBottom, {115, 150}, {200, 48}), "icons/key", "20");
    AddButton(panel, "Button 1", At(anchor::kBottom, {0, 36}, kButtonSize), "COLLECT").clickEvent.Connect([&dialog] {
        dialog.Button1Pressed();
    });
}

}  // namespace

void RegisterTitleDialogs() {
    RegisterTemplate(LocalScoresDialog::kPath, BuildLocalScores);
    RegisterTemplate("Dialogs/Dialog (New Store)", BuildNewStoreNews);
}

}  // namespace velo
