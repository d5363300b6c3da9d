#include "content/screens/MatchEndScreen.h"

#include "content/style/Widgets.h"
#include "engine/ui/Button.h"
#include "game/screens/EndGameScreenMP.h"

namespace velo {
namespace {

using namespace style;

// Each player's card stands above that player's rider, clear of both riders' heads, and fits a 4:3 screen.
constexpr float kColumnX = 325;  ///< From the middle.
constexpr float kCardY = -150;   ///< From the top.
constexpr float kRowY = 108;     ///< The middle of the bottom row.

struct Card {
    Label *name, *score, *gas, *status;
};

/// A player's name, points and verdict. The gas label is where the reward lands.
Card AddCard(Object& root, const char* name, float x) {
    Object& panel = AddPanel(root, name, Around(anchor::kTop, {x, kCardY}, {300, 232}));
    Card card{};
    card.status = &AddLabel(panel, "Status", Across(1, -20, 56), {}, HeadingText(46), kGold);
    card.name = &AddLabel(panel, "Name", Across(1, -78, 36, 24), {}, HeadingText(30));
    card.score = &AddLabel(panel, "Score", Across(1, -118, 52, 24), {}, NumberText(44));
    card.gas = &AddLabel(panel, "Gas", Across(0, 18, 36, 24), {}, NumberText(28), kMuted);
    return card;
}

Object& AddSign(Object& root, const char* name, std::string_view text, Color color) {
    Object& plate = AddPlate(root, name, Around(anchor::kBottom, {150, kRowY}, {520, 80}));
    AddLabel(plate, "Text", Filling({24, 4}), text, HeadingText(34), color);
    return plate;
}

}  // namespace

void AddMatchEndScreen(Object& safeArea) {
    Object& root = AddRect(safeArea, "Match End Screen");
    auto& screen = root.Add<EndGameScreenMP>();

    const Card player = AddCard(root, "Player Card", kColumnX);
    const Card opponent = AddCard(root, "Opponent Card", -kColumnX);
    screen.player1NameText = *player.name;
    screen.player1ScoreText = *player.score;
    screen.player1GasText = *player.gas;
    screen.player1StatusText = *player.status;
    screen.player2NameText = *opponent.name;
    screen.player2ScoreText = *opponent.score;
    screen.player2GasText = *opponent.gas;
    screen.player2StatusText = *opponent.status;
    // Between the cards, and after them so as to fly over them.
    screen.gasCapsTransform =
        AddIcon(root, "Gas Caps", Around(anchor::kTop, {0, kCardY}, {92, 92}), "icons/gas-cap").Owner();

    AddIconButton(root, "Menu Button", Around(anchor::kBottom, {-210, kRowY}, {116, 92}), "icons/home")
        .clickEvent.Connect([&screen] { screen.MainMenuButtonPressed(); });
    screen.rideAgainButton = AddButton(root, "Ride Again Button", Around(anchor::kBottom, {150, kRowY}, {400, 92}),
                                       "RIDE AGAIN", Tone::Accent, "icons/retry");
    screen.rideAgainButton->clickEvent.Connect([&screen] { screen.RideAgainButtonPressed(); });
    screen.waitingOnOpponentRenderer = AddSign(root, "MP Waiting", "WAITING FOR YOUR RIVAL...", kWhite);
    screen.opponentLeftRenderer = AddSign(root, "MP Opponent Left", "YOUR RIVAL HAS LEFT", kBad);

    screen.showRewardClip = AudioClip::Named("ui/reward");
    screen.rewardFlyClip = AudioClip::Named("ui/coin");
}

}  // namespace velo
