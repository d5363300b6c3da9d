#include "content/title/OnlineScoresDialog.h"

#include "content/screens/ResultPanels.h"
#include "content/title/TitleDialogs.h"
#include "content/ui/Dialogs.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/screens/OnlineScoresDialog.h"

namespace velo {
namespace {

using namespace style;

struct BoardLook {
    const char* caption;
    const char* scoreUnit;  ///< Only the arcade board counts points.
};

/// As the game's boards are listed, two to a row.
constexpr BoardLook kBoards[] = {
    {"ARCADE SCORE", " pts"}, {"MEDICAL BILLS", ""}, {"MILES RIDDEN", ""}, {"CRASHES", ""}};
constexpr int kRowsPerBoard = 3;  ///< The best two and the player, when the player is not among them.

constexpr Vec2 kBoardSize{404, 178};
const Place kRowsPlace = Around(anchor::kTop, {0, -112}, {372, 122});

/// The board's card, with a faint slot under each row, so that a board with few scores still reads as a table.
Object& AddBoardCard(Object& grid, const char* caption) {
    Object& board = AddRect(grid, caption, Sized(kBoardSize));
    AddImage(board, "Card", Filling(), {}, kInk.WithAlpha(0.45f));
    AddImage(board, "Rule", At(anchor::kTop, {0, -46}, {372, 2}), {}, kRaised);
    AddLabel(board, "Caption", Across(1, -12, 30, 16), caption, HeadingText(24), kMuted);
    Object& slots = AddColumn(board, "Slots", kRowsPlace, 4, anchor::kTop).Owner();
    for (int row = 0; row < kRowsPerBoard; ++row) {
        Object& slot = AddRect(slots, "Slot", Sized({372, 38}));
        AddImage(slot, "Background", Filling(), "ui/plate", kRaised.WithAlpha(0.35f));
        AddLabel(slot, "Rank", At(anchor::kLeft, {14, 0}, {32, 34}), std::to_string(row + 1), NumberText(24),
                 kMuted.WithAlpha(0.45f));
        AddLabel(slot, "Dash", At(anchor::kRight, {-20, 0}, {110, 34}), "-", NumberText(24, anchor::kRight),
                 kMuted.WithAlpha(0.45f));
    }
    return board;
}

/// Under the boards, so that it never covers their captions.
Object& AddEmptyLine(Object& panel) {
    Object& note = AddRect(panel, "Empty Note", At(anchor::kBottom, {0, 124}, {820, 40}));
    AddIcon(note, "Trophy", At(anchor::kLeft, {40, 0}, {40, 40}), "icons/trophy", kGold);
    AddLabel(note, "Text", Inset(96, 0, 16, 0), "No scores yet. Ride close to the traffic to set one!",
             BodyText(26, anchor::kLeft), kMuted);
    return note;
}

void BuildOnlineScores(Object& root) {
    auto& dialog = root.Add<OnlineScoresDialog>();
    Object& panel = AddDialogFrame(dialog, "ONLINE SCORES", {900, 640});
    Object& grid = AddGrid(panel, "Boards", Around(anchor::kTop, {0, -296}, {832, 380}), 2, 24).Owner();
    for (const auto& [caption, scoreUnit] : kBoards) {
        Object& board = AddBoardCard(grid, caption);
        Object& rows = AddColumn(board, "Rows", kRowsPlace, 4, anchor::kTop).Owner();
        std::vector<Ref<LeaderboardScrollingItem>>& kept = dialog.boards.emplace_back();
        for (int row = 0; row < kRowsPerBoard; ++row) {
            Object& shown = rows.AddChild({"Row", BuildLeaderboardRow});
            SetPlace(shown, Sized({372, 38}));
            kept.push_back(shown.Get<LeaderboardScrollingItem>());
            kept.back()->scoreUnit = scoreUnit;
        }
    }
    dialog.emptyNote = AddEmptyLine(panel);
    AddButton(panel, "Done Button", At(anchor::kBottom, {0, 32}, kButtonSize), "DONE").clickEvent.Connect([&dialog] {
        dialog.DonePressed();
    });
}

}  // namespace

void RegisterOnlineScoresDialog() { RegisterTemplate(OnlineScoresDialog::kPath, BuildOnlineScores); }

}  // namespace velo
