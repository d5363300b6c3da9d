#pragma once

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

class Player;

/// Turns the gap of a close call into points.
class ScoreManager : public SingletonScript<ScoreManager> {
public:
    /// A rider's score has changed. The gap is -1 for points given directly, and 0 for a ghost's.
    static inline Event<Player&, float> scoreEvent;

    ScoreManager() { Answer("TakeScreenshot", &ScoreManager::TakeScreenshot); }

    AudioCrumb scoreCrumb, perfectScoreCrumb;

    /// `gap` is from the rider's centre line to the side of what was passed.
    void Score(Player& scoringMotorcycle, float gap);
    void DirectScore(Player& scoringMotorcycle, int points);
    void SetOpponentScore(int s);

    /// Whether this kind of run shows the points above the rider.
    static bool ShowScoringText();

    // The local rider's, in this run.
    static int CloseCallsScore();
    int RegularCloseCalls() const { return regularCloseCalls_; }
    int VeryCloseCalls() const { return veryCloseCalls_; }
    int PerfectCloseCalls() const { return perfectCloseCalls_; }
    /// A run's counts without the run, for the developer scenes' sample results.
    void SetCloseCalls(int regular, int veryClose, int perfect) {
        regularCloseCalls_ = regular;
        veryCloseCalls_ = veryClose;
        perfectCloseCalls_ = perfect;
    }

private:
    void OnEnable() override;

    void newGameEvent(GameType, bool);
    void endGameEvent(GameType gameType, EndGameType);
    void CountChain(bool perfect, int multiplier);
    void Announce(Player& scoringMotorcycle, float gap);
    void TakeScreenshot();

    int regularCloseCalls_ = 0, veryCloseCalls_ = 0, perfectCloseCalls_ = 0;
    int perfectCloseCallsInARow_ = 0;  ///< Each counts as many times as the multiplier.
};

}  // namespace velo
