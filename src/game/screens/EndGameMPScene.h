#pragma once

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Player;

/// After a versus run the two riders stand side by side on a small dark stage while the result is counted; the
/// winner taunts, and the loser's bike flickers and dims.
class EndGameMPScene : public SingletonScript<EndGameMPScene> {
public:
    static constexpr float kFieldOfView = 34;
    static constexpr float kSetReach = 80;  ///< How far the camera sees while the set is shown, so the road does not.

    Ref<Object> endTransform1;  ///< The opponent, on the left.
    Ref<Object> endTransform2;  ///< The player, on the right.
    Ref<Object> cameraTransform;

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    void AnimateEndTaunts(int playerScore, int opponentScore);
    Routine AnimateEndTauntsHelper(int playerScore, int opponentScore);

    Player* LeftMotorcycle() const { return leftMotorcycle_; }
    Player* RightMotorcycle() const { return rightMotorcycle_; }

private:
    void OnCreate() override { Hide(); }
    void OnEnable() override;
    void newGameEvent(GameType gt, bool firstRun);

    Player& Stand(const Object& place, const std::string& characterFull, const std::string& bikeFull);
    void DestroyModels();
    Routine DimMotorcycle(Ref<Player> dimMoto);

    bool visible_ = false;
    Ref<Player> leftMotorcycle_, rightMotorcycle_;
};

}  // namespace velo
