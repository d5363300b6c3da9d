#include "content/title/OnlineScoresDialog.h"

#include "content/screens/ResultPanels.h"
#include "content/title/TitleDialogs.h"
#include "content/ui/Dialogs.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/screens/OnlineScoresDialog.h"

namespace velo {
namespace {

using namespace style;

/// As the game's boards are listed, two to a row.
constexpr const char* kBoardCaptions[] = {"ARCADE SCORE", "MEDICAL BILLS", "MILES RIDDEN", "CRASHES"};
constexpr int kRowsPerBoard = 3;  ///< The best two and the player, when the player is not among them.

void BuildOnlineScores(Object& root) {
    auto& dialog = root.Add<OnlineScoresDialog>();
    Object& panel = AddDialogFrame(dialog, "ONLINE SCORES", {900, 560});
    Object& grid = AddGrid(panel, "Boards", Around(anchor::kTop, {0, -270}, {840, 364}), 2, 24).Owner();
    for (const char* caption : kBoardCaptions) {
        Object& board = AddRect(grid, caption, Sized({400, 170}));
        AddLabel(board, "Caption", Across(1, -16, 30), caption, HeadingText(24), kMuted);
        Object& rows = AddColumn(board, "Rows", Around(anchor::kTop, {0, -112}, {400, 124}), 4, anchor::kTop).Owner();
        std::vector<Ref<LeaderboardScrollingItem>>& kept = dialog.boards.emplace_back();
        for (int row = 0; row < kRowsPerBoard; ++row) {
            kept.push_back(rows.AddChild({"Row", BuildLeaderboardRow}).Get<LeaderboardScrollingItem>());
        }
    }
    dialog.emptyNote = AddNoScoresNote(panel, 20);
    AddButton(panel, "Done Button", At(anchor::kBottom, {0, 32}, kButtonSize), "DONE").clickEvent.Connect([&dialog] {
        dialog.DonePressed();
    });
}

}  // namespace

void RegisterOnlineScoresDialog() { RegisterTemplate(OnlineScoresDialog::kPath, BuildOnlineScores); }

}  // namespace velo
