#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/rider/StoreItemType.h"

namespace velo {

class Camera;
class Player;

/// One rider on a motorcycle before a set of fixed camera placements, for looking at models, animations and the reach
/// of the limbs: every rider and bike item can be put on in turn, and the rider taunts, leans, speeds up, brakes and
/// crashes on request.
class PlayerWorkshop : public Script {
public:
    static constexpr int kFirstPersonView = 3;

    Ref<Object> playerSpawnTrans;
    std::vector<Ref<Object>> cameraViews;
    int defaultView = 0;
    std::string defaultBike = "Patriot";
    Ref<Camera> mainCamera;

    Ref<velo::Player> Player() const { return player_; }
    int CurrentView() const { return currentView_; }
    /// Of each type from `Character` to `Wheels`, the place of the item on show in its list.
    const std::array<int, 7>& SelectedCatNum() const { return selectedCatNum_; }

    /// A new rider, kinematic and without collisions, on `defaultBike` with the saved parts for it, and the saved
    /// rider.
    Ref<velo::Player> SpawnCharacter(bool useLegacyCharacter, Vec3 position, Quat rotation);
    /// The next item of that type under the bike or rider on show, which becomes the saved choice. A type with no items
    /// keeps what is on.
    void NextItem(StoreItemType type);
    void ChangeView();
    void RespawnCharacter();
    void TauntWheelie() { Taunt(0); }
    void Taunt(int num);
    void Crash();
    void IdleStand();
    void StartOrStopTitleDriving();
    void TurnMax();
    void ToggleIK();
    void Accelerate() { StartRoutine("AccelerateHelper", AccelerateHelper()); }
    void Brake() { StartRoutine("BrakeHelper", BrakeHelper()); }

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Spawn();
    void SetView(int view);
    Routine AccelerateHelper();
    Routine BrakeHelper();

    Ref<velo::Player> player_;
    int currentView_ = 0;
    std::array<int, 7> selectedCatNum_{};
    bool leaning_ = false;
};

/// Opens the store at once, without the title.
class StoreWorkshop : public Script {
    void OnStart() override;
};

}  // namespace velo
