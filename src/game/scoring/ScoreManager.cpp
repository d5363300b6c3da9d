/*
 * Scores close calls and direct points for either rider. `Score` sorts a gap into a band and
 * multiplies its points; both it and `DirectScore` then add to the totals in `GameState` and end
 * in `Announce`, which raises `scoreEvent`. `SetOpponentScore` sets a total from outside and
 * raises the event itself. The counts, the chain, the packet and the floating text belong to the
 * local rider alone.
 */
#include "game/scoring/ScoreManager.h"

#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/CameraViewTaker.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/world/PowerUpManager.h"

namespace velo {
namespace {

struct Band {
    int points;
    std::string_view text;
    Vec3 textOffset;
};

constexpr Band kPerfect{5, "Perfect!", {13, 0.25f, 0}};
constexpr Band kVeryClose{4, "Very Close!", {11.5f, 0.25f, 0}};
constexpr Band kRegular{3, "Close Call!", {12, 0.25f, 0}};

// The limits come to gaps of about 0.99 and 1.25. A gap of 1.1 gives 0.38 / 1.78, or about 0.21,
// which is very close. There is no upper limit, so a gap beyond 2.5 is still a regular close call.
// The result refers to one of the three constants, which lets `Score` tell the bands apart by
// address.
const Band& BandFor(float gap) {
    const float t = InverseLerp(0.72f, 2.5f, gap);
    return t < 0.15f ? kPerfect : t < 0.3f ? kVeryClose : kRegular;
}

bool CanScore(const Player& rider) { return GameState::i().GameActive && rider.IsAlive(); }

/// The runs that are about nothing but points.
bool RunIsForPoints() {
    const GameType type = GameState::i().GameType;
    return type == GameType::Arcade || type == GameType::ArcadeMultiplayer || type == GameType::ChallengeScore ||
           GameManager::PvPGame();
}

void AddPoints(const Player& rider, int points) {
    GameState& state = GameState::i();
    // Any rider but the local one adds to the opponent's score.
    const bool local = &rider == state.Player;
    int& score = local ? state.PlayerScore : state.OpponentScore;
    score = SaturatingAdd(score, points);
    if (local) ChallengeManager::i()->LogEvent("SCORE", points, true);
}

}  // namespace

void ScoreManager::OnEnable() {
    Listen(GameManager::newGameEvent, &ScoreManager::newGameEvent);
    Listen(GameManager::endGameEvent, &ScoreManager::endGameEvent);
}

void ScoreManager::newGameEvent(GameType, bool) {
    GameState::i().ClearScores();
    regularCloseCalls_ = veryCloseCalls_ = perfectCloseCalls_ = perfectCloseCallsInARow_ = 0;
}

void ScoreManager::endGameEvent(GameType gameType, EndGameType) {
    if (gameType != GameType::PvP) return;
    const auto& challenge = ChallengeManager::i()->CurrentChallenge();
    // At the end of such a run the score to beat is the one stored in the challenge, or 0 without
    // a challenge.
    GameState::i().OpponentScore = challenge ? challenge->score : 0;
}

int ScoreManager::CloseCallsScore() { return GameState::i().PlayerScore; }

bool ScoreManager::ShowScoringText() {
    // A challenge run shows points only when its target is the score itself.
    if (GameState::i().GameType != GameType::Challenge) return RunIsForPoints() || GameManager::TutorialGame();
    const auto& challenge = ChallengeManager::i()->CurrentChallenge();
    return challenge && challenge->targetType == "SCORE";
}

void ScoreManager::Score(Player& scoringMotorcycle, float gap) {
    if (!CanScore(scoringMotorcycle)) return;
    const Band& band = BandFor(gap);
    const int multiplier = PowerUpManager::i()->CurrentMultiplier(), points = band.points * multiplier;
    const bool local = &scoringMotorcycle == GameState::i().Player, solo = GameManager::SingleplayerGame();
    if (local)
        ++(&band == &kPerfect ? perfectCloseCalls_ : &band == &kVeryClose ? veryCloseCalls_ : regularCloseCalls_);
    // Comes before the packet is sent, so that the total in it already includes these points.
    AddPoints(scoringMotorcycle, points);

    if (local) {
        if (solo && scoringMotorcycle.DoingTrick()) ChallengeManager::i()->LogEvent("CLOSE_CALLS_TRICK", 1, true);
        if (!solo) {
            MultiplayerManager::i()->SendPacket(
                Encode(ScorePacket{.gap = gap, .totalScore = GameState::i().PlayerScore}), true);
        }
        if (!GameManager::TutorialGame()) scoringMotorcycle.IncreaseSpeed(solo ? 0 : 4);
        if (RunIsForPoints()) (&band == &kPerfect ? perfectScoreCrumb : scoreCrumb).Play();
        CountChain(&band == &kPerfect, multiplier);
        if (ShowScoringText()) {
            // Outside single player the wording is the regular one for every band, while the
            // points shown are still those of the band.
            scoringMotorcycle.ShowFloatingText(fmt::format("{} +{}", solo ? band.text : kRegular.text, points),
                                               band.textOffset);
        }
    }
    Announce(scoringMotorcycle, gap);
}

void ScoreManager::CountChain(bool perfect, int multiplier) {
    // Two perfect calls at a multiplier of 2 make a chain of 4, and the next call that is not
    // perfect sets it to 0.
    perfectCloseCallsInARow_ = perfect ? perfectCloseCallsInARow_ + multiplier : 0;
    if (perfect) ChallengeManager::i()->LogEvent("CLOSE_CALLS_PERFECT", 1, true);
    // Sends the current length of the chain, 0 included, and not the amount added.
    ChallengeManager::i()->LogEvent("CLOSE_CALLS_PERFECT_CHAIN", perfectCloseCallsInARow_, false);
}

void ScoreManager::DirectScore(Player& scoringMotorcycle, int points) {
    if (!CanScore(scoringMotorcycle)) return;
    AddPoints(scoringMotorcycle, points);
    Announce(scoringMotorcycle, -1);
}

void ScoreManager::Announce(Player& scoringMotorcycle, float gap) {
    // The picture is taken after a delay, so `TakeScreenshot` checks by itself whether the rider
    // is crashing by then.
    if (Random().Int(0, 5) == 0) CallAfter("TakeScreenshot", Random().Float(0.1f, 2));
    scoreEvent.Raise(scoringMotorcycle, gap);
    // The engine sound is the local rider's, whoever scored.
    Player& rider = *GameState::i().Player;
    if (rider.isBraking || rider.isBoosting) return;
    rider.RevEngine();
    GameManager::i()->boostCrumb.Play();
}

void ScoreManager::SetOpponentScore(int s) {
    GameState& state = GameState::i();
    // The score is stored in any case, but the event needs a changed value and an opponent, so a
    // repeated total raises nothing.
    if (std::exchange(state.OpponentScore, s) != s && state.Opponent) scoreEvent.Raise(*state.Opponent, 0);
}

void ScoreManager::TakeScreenshot() {
    if (GameState::i().CurrentState != GameState::State::Crashing) CameraViewTaker::i()->TakeScoreScreenshot();
}

}  // namespace velo
