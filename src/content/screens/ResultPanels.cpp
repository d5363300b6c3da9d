/*
 * Builds the result panels of the end screen: the score, the leaderboard and the two sides of a
 * versus run. Each public builder puts its component on a new root, stores the labels and buttons
 * in it and returns it for the caller to keep. Most labels start empty, since the components
 * supply the text. The leaderboard also gets a template row, made by `BuildLeaderboardRow`.
 */
#include "content/screens/ResultPanels.h"

#include "content/style/Widgets.h"
#include "content/ui/SkillStars.h"
#include "engine/audio/AudioSource.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/ui/SkillGroup.h"

namespace velo {
namespace {

using namespace style;

// Shared by the score and the leaderboard, so that their top and bottom edges line up.
constexpr float kBodyY = 22;
constexpr float kBodyHeight = 350;

Button& AddTab(Object& panel, const char* name, std::string_view caption, float x) {
    CanvasImage& face = AddImage(panel, name, At(anchor::kTop, {x, -18}, {190, 42}), "ui/plate", kRaised.Shaded(1.5f));
    AddLabel(face.Owner(), "Text", Filling({16, 2}), caption, NumberText(24));
    return MakeButton(face);
}

// Holds references to parts that the scene owns. It serves only to carry them from `AddVersusSide`
// to the fields of `EndGamePvP`.
struct VersusSide {
    Label &name, &score;
    SkillGroup& skill;
};

VersusSide AddVersusSide(Object& root, const char* name, float x) {
    Object& panel = AddPanel(root, name, Around(anchor::kCenter, {x, 0}, {340, 176}));
    SkillGroup& skill = AddSkillStars(AddRow(panel, "Stars", Across(1, -62, 28), 4).Owner(), 28);
    // The order follows the members of `VersusSide`: name, score, skill. Both labels have the same
    // type, so a swap would still compile and show each in the other's place.
    return {AddLabel(panel, "Name", Across(1, -18, 40, 28), {}, HeadingText(34)),
            AddLabel(panel, "Score", Across(0, 16, 64, 28), {}, NumberText(58), kGold), skill};
}

}  // namespace

// Fits the shape of a child's builder: it gets a bare object and makes the whole row on it, size
// included.
void BuildLeaderboardRow(Object& root) {
    SetPlace(root, Sized({400, 38}));
    auto& row = root.Add<LeaderboardScrollingItem>();
    row.background = kRaised;
    row.altBackground = kAccent;
    // Made in the plain row's colour, the same as `background`, so a fresh row already looks like
    // an ordinary one.
    row.backgroundImage = AddImage(root, "Background", Filling(), "ui/plate", kRaised);
    row.numberText = AddLabel(root, "Rank", At(anchor::kLeft, {14, 0}, {32, 34}), {}, NumberText(24), kGold);
    row.nameText = AddLabel(root, "Name", At(anchor::kLeft, {56, 0}, {210, 32}), {}, BodyText(24, anchor::kLeft));
    row.scoreText =
        AddLabel(root, "Score", At(anchor::kRight, {-20, 0}, {110, 34}), {}, NumberText(24, anchor::kRight));
}

EndGameScore& AddScoreResults(Object& screen) {
    Object& root = AddRect(screen, "Score", Around(anchor::kCenter, {-238, kBodyY}, {420, kBodyHeight}));
    Object& panel = AddPanel(root, "Panel", Filling());
    auto& score = root.Add<EndGameScore>();
    score.scoreText = AddLabel(panel, "Score", Across(1, -34, 130, 32), {}, NumberText(124), kGold);
    score.scoreUnitText = AddLabel(panel, "Unit", Across(1, -160, 40, 32), {}, HeadingText(34));
    AddImage(panel, "Rule", At(anchor::kBottom, {0, 126}, {120, 4}), {}, kAccent);
    score.lowerHeaderText = AddLabel(panel, "Lower Header", Across(0, 82, 30, 32), {}, BodyText(24), kMuted);
    score.lowerText = AddLabel(panel, "Lower Text", Across(0, 32, 48, 28), {}, NumberText(40));
    return score;
}

EndGameLeaderboard& AddLeaderboardPanel(Object& screen) {
    // Reaches from -8 to 448, while the score reaches from -448 to -28. The pair is thus centred,
    // with a gap of 20.
    Object& root = AddRect(screen, "Leaderboard", Around(anchor::kCenter, {220, kBodyY}, {456, kBodyHeight}));
    Object& panel = AddPanel(root, "Panel", Filling());
    auto& board = root.Add<EndGameLeaderboard>();
    board.leftTabButton = AddTab(panel, "Online Tab", "ONLINE", -100);
    board.leftTabButton->clickEvent.Connect([&board] { board.LeftTabPressed(); });
    board.rightTabButton = AddTab(panel, "Local Tab", "MY BEST", 100);
    board.rightTabButton->clickEvent.Connect([&board] { board.RightTabPressed(); });

    // The inset of 72 clears the tabs, which end 60 below the top. It leaves 350 - 72 - 20 = 258,
    // room for six rows of 38 with gaps of 5, which take 253.
    Object& rows = AddColumn(panel, "Rows", Inset(24, 20, 24, 72), 5, anchor::kTop).Owner();
    board.scrollItemTemplate = rows.AddChild({"Row", BuildLeaderboardRow}).Get<LeaderboardScrollingItem>();
    // Lies over the same area as the rows, for a message in their place.
    board.centerText = AddLabel(panel, "Message", Inset(32, 20, 32, 72), {}, BodyText(28), kMuted);
    return board;
}

EndGamePvP& AddVersusPanel(Object& screen) {
    Object& root = AddRect(screen, "Versus", Around(anchor::kTop, {0, -212}, {900, 176}));
    auto& versus = root.Add<EndGamePvP>();
    const VersusSide opponent = AddVersusSide(root, "Opponent", -290), player = AddVersusSide(root, "Player", 290);
    // The opponent, on the left, takes the fields numbered 1, and the player those numbered 2.
    // `scoreText` is the opponent's and `scoreTextAlt` the player's.
    versus.player1Text = opponent.name;
    versus.scoreText = opponent.score;
    versus.skill1 = opponent.skill;
    versus.player2Text = player.name;
    versus.scoreTextAlt = player.score;
    versus.skill2 = player.skill;
    AddLabel(root, "VS", Sized({160, 100}), "VS", HeadingText(84), kAccent);

    versus.winClip = AudioClip::Named("ui/reward");
    versus.tallyAudioSource = root.Add<AudioSource>();
    versus.tallyAudioSource->SetClip(AudioClip::Named("results/tally"));
    // Loops, so the sound can last as long as the count does; it then has to be stopped.
    versus.tallyAudioSource->loop = true;
    return versus;
}

}  // namespace velo
