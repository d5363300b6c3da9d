/*
 * Builds the screen shown at the end of a run and gives its parts to one `EndGameScreen`.
 * `AddEndScreen` makes the component first, and the helpers then store banners, labels, button
 * rows and photos in its fields. Presses go back to it through pointers to its methods, except the
 * home button, which goes to the `GameManager`, and the photo, which handles its own. The banners
 * and button rows for the different results are built together, one over another, and no code here
 * chooses among them.
 */
#include "content/screens/EndScreen.h"

#include "content/screens/ResultPanels.h"
#include "content/style/Widgets.h"
#include "engine/ui/RawImage.h"
#include "game/frame/GameManager.h"
#include "game/screens/EndGameHeaderGroup.h"
#include "game/screens/EndGameScreen.h"
#include "game/services/ScreenshotButton.h"

namespace velo {
namespace {

using namespace style;

// 16:9, as 153 * 16 / 9 = 272.
constexpr Vec2 kPhotoSize{272, 153};
constexpr float kRowY = 108;  ///< The middle of the bottom row.

// Returns the whole banner rather than its label. The text is a child of the plate, so hiding or
// moving the returned object takes the text along.
Object& AddBanner(Object& header, const char* name, std::string_view text, Color color, float width) {
    Object& banner = AddImage(header, name, Sized({width, 84}), "ui/plate", color).Owner();
    AddLabel(banner, "Text", Filling({36, 4}), text, HeadingText(60));
    return banner;
}

EndGameHeaderGroup& AddHeader(Object& screen) {
    constexpr Color kWon = Rgb(0x23A84A), kLost = Rgb(0x46527F);
    Object& root = AddRect(screen, "Header", Around(anchor::kTop, {0, -64}, {900, 100}));
    auto& header = root.Add<EndGameHeaderGroup>();
    header.arcadeImage = AddBanner(root, "Arcade", "WIPEOUT!", kAccent, 440);
    header.challengeWinImage = AddBanner(root, "Challenge Won", "CHALLENGE COMPLETE!", kWon, 680);
    header.challengeLoseImage = AddBanner(root, "Challenge Lost", "CHALLENGE FAILED", kLost, 640);
    header.pvpWinImage = AddBanner(root, "Versus Won", "YOU WIN!", kWon, 680);
    header.pvpLoseImage = AddBanner(root, "Versus Lost", "YOU LOSE", kLost, 440);
    // Each trophy is 96 wide, so it reaches from 347 to 443 on its side. That clears the widest
    // banner, whose half is 340, and stays within the header's half of 450.
    for (const float x : {-395, 395}) {
        header.trophyGroups.emplace_back(
            AddIcon(root, "Trophy", Around(anchor::kCenter, {x, 0}, {96, 96}), "icons/trophy").Owner());
    }
    return header;
}

// The handler keeps a reference to the screen, not a copy, so the screen must live as long as the
// button can be pressed. Here the buttons lie below the screen's own object.
void OnClick(Button& button, EndGameScreen& screen, void (EndGameScreen::*handler)()) {
    button.clickEvent.Connect([&screen, handler] { (screen.*handler)(); });
}

void AddCategories(EndGameScreen& screen) {
    // The header is 100 high around -64 and so ends at -114. This strip, 44 high around -136,
    // begins there.
    Object& strip = AddRect(screen.Owner(), "Categories", Around(anchor::kTop, {0, -136}, {320, 44}));
    // Starts empty, for the screen to fill. The margin of 52 keeps the text 8 clear of the arrows,
    // which are 44 wide.
    screen.categoryText = AddLabel(strip, "Category", Filling({52, 0}), {}, NumberText(24), kMuted);
    OnClick(MakeButton(AddIcon(strip, "Previous Page", At(anchor::kLeft, {}, {44, 36}), "icons/arrow-left", kMuted)),
            screen, &EndGameScreen::LeftPressed);
    OnClick(MakeButton(AddIcon(strip, "Next Page", At(anchor::kRight, {}, {44, 36}), "icons/arrow-right", kMuted)),
            screen, &EndGameScreen::RightPressed);
}

/// Last in its row, so that it covers the buttons when it is enlarged.
void AddPhoto(EndGameScreen& screen, Object& row) {
    // The frame is 12 larger than the picture both ways, which leaves a border of 6 on each side
    // of it.
    CanvasImage& frame = AddImage(row, "Photo", Around(anchor::kBottom, {-296, kRowY}, kPhotoSize + 12.f), {});
    frame.Owner().SetLocalEuler({0, 0, 3});
    // Called for the arcade row and then for the winner's, so the list ends up with two pictures
    // in that order. The loser's row has none.
    screen.screenshotImages.emplace_back(AddRect(frame.Owner(), "Picture", Sized(kPhotoSize)).Add<RawImage>());

    auto& photo = frame.Owner().Add<ScreenshotButton>();
    photo.enlargeTransform = row;
    // The frame of 284 x 165 grows to about 937 x 545. Measured from its middle, the corners are
    // then near 468 and 272, which is where the two buttons below are placed. Change the scale and
    // they have to move too.
    photo.enlargeScale = 3.3f;
    photo.viewCrumb = {AudioClip::Named("ui/swipe")};
    MakeButton(frame).clickEvent.Connect([&photo] { photo.ScreenshotPressed(); });

    // At the corners of the enlarged photo, and after it, so as to lie on it.
    OnClick(AddButton(row, "Save Photo Button", Around(anchor::kCenter, {0, -262}, {330, 80}), "SAVE PHOTO",
                      Tone::Accent, "icons/share"),
            screen, &EndGameScreen::SharePressed);
    // Calls the same method as a tap on the photo itself, so enlarging and closing share one entry
    // point.
    AddIconButton(row, "Escape Button", Around(anchor::kCenter, {420, 245}, {72, 72}), "icons/close")
        .clickEvent.Connect([&photo] { photo.ScreenshotPressed(); });
}

Place InRow(float x, Vec2 size) { return Around(anchor::kBottom, {x, kRowY}, size); }

void AddMenuButton(Object& row, float x) {
    // Needs no screen: the manager is looked up at the moment of the press, not when the row is
    // built.
    AddIconButton(row, "Menu Button", InRow(x, {116, 92}), "icons/home").clickEvent.Connect([] {
        GameManager::i()->MainMenuButtonPressed();
    });
}

void AddBottomRows(EndGameScreen& screen) {
    constexpr Vec2 kMainButton{400, 92};
    // The assignment stores the reference in the screen, and the `*` in front gives the same
    // object back for the lines below.
    Object& full = *(screen.bottomButtonsFull = AddRect(screen.Owner(), "Arcade Buttons"));
    AddMenuButton(full, -40);
    OnClick(AddButton(full, "Ride Again Button", InRow(240, kMainButton), "RIDE AGAIN", Tone::Accent, "icons/retry"),
            screen, &EndGameScreen::ReplayPressed);
    AddPhoto(screen, full);

    Object& winner = *(screen.bottomButtonsWinner = AddRect(screen.Owner(), "Winner Buttons"));
    AddMenuButton(winner, -40);
    OnClick(AddButton(winner, "Map Button", InRow(240, kMainButton), "CONTINUE", Tone::Accent, "icons/play"), screen,
            &EndGameScreen::MapPressed);
    AddPhoto(screen, winner);

    // A lost run leads back to the map as well as home, as a won one does.
    Object& loser = *(screen.bottomButtonsLoser = AddRect(screen.Owner(), "Loser Buttons"));
    // With no photo the row is centred afresh: home from -338 to -222, map from -200 to -84 and
    // the wide button from -62 to 338, with gaps of 22.
    AddMenuButton(loser, -280);
    OnClick(AddIconButton(loser, "Map Button", InRow(-142, {116, 92}), "icons/map"), screen,
            &EndGameScreen::MapPressed);
    screen.bottomLowerReplayButton =
        AddButton(loser, "Ride Again Button", InRow(138, kMainButton), "TRY AGAIN", Tone::Accent, "icons/retry");
    OnClick(*screen.bottomLowerReplayButton, screen, &EndGameScreen::ReplayPressed);
}

}  // namespace

// Later siblings lie over earlier ones, so the backdrop goes in first and the button rows last,
// which lets an enlarged photo cover the result panels.
void AddEndScreen(Object& safeArea) {
    Object& root = AddRect(safeArea, "End Screen");
    auto& screen = root.Add<EndGameScreen>();
    screen.backgroundImg = AddBackdrop(root, "Background", {}, kInk.WithAlpha(0.5f));
    screen.headerGroup = AddHeader(root);
    AddCategories(screen);
    screen.scoreGroup = AddScoreResults(root);
    screen.leaderboardGroup2 = AddLeaderboardPanel(root);
    screen.pvpGroup2 = AddVersusPanel(root);
    AddBottomRows(screen);

    screen.arcadeEndClip = AudioClip::Named("results/wipeout");
    screen.challengeWinClip = AudioClip::Named("results/won");
    screen.challengeLoseClip = AudioClip::Named("results/lost");
    screen.arcadeLeaderboardShowClip = AudioClip::Named("ui/swipe");
}

}  // namespace velo
