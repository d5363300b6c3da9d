#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/frame/SingletonScript.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class AudioListener;
class Camera;
class EndGameMotorcycle;
class EventInfo;
class Player;
class PlayerChallengeInfo;
class RawImage;
class RewardGroup;

/// A small stage apart from everything that stands in front of the map: the rider and bike of a versus opponent, or
/// three display motorcycles for a timed event, filmed by a camera of its own for the panel that presents them, and
/// heard through a listener of its own.
class MapOverlayScene : public SingletonScript<MapOverlayScene> {
public:
    Ref<Object> opponentTrans;  ///< Where the opponent's bike stands.
    Ref<AudioListener> audioListener;
    Ref<Object> playerChallengeGO, eventGO;
    Ref<Object> eventMoto1, eventMoto2, eventMoto3;  ///< Where the event's motorcycles stand.
    Template eventMotorcyclePrefab;                  ///< Gives an `EndGameMotorcycle`.
    Ref<Camera> stageCamera;                         ///< Films the stage for the picture of the panel that is open.
    Ref<RawImage> stagePicture, eventPicture;        ///< On the versus and the event panels.

    /// Puts the opponent on the stage, opens their panel and fetches their ghost.
    void ShowPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge, std::optional<StoreItemContainer> r);
    /// Puts three motorcycles on the stage and opens the event's panel.
    void ShowEvent(const EventInfo& e, std::optional<StoreItemContainer> r);
    /// With `showUI`, and while the map is shown, the currency bar and the back button come back.
    void Hide(bool showUI);
    bool Visible() const { return visible_; }

    // The buttons of both panels: the first rides what the map has selected, the second goes back to the map itself.
    static void PlayPressed();
    static void BackPressed();
    // What opening and closing either panel does to its own objects, its reward and the map's bars.
    static void OpenPanel(Object& panel, RewardGroup& reward, std::optional<StoreItemContainer> r);
    static void ClosePanel(Object& panel, RewardGroup* reward);

private:
    void OnCreate() override { Hide(false); }
    void OnFrame() override;

    Routine GetGhostHelper(std::shared_ptr<PlayerChallengeInfo> challenge);
    /// Pictures as large as the panel shows them, made once there is something to draw into.
    void FitPicture();
    /// The stage's listener instead of the rig's, and the camera on.
    void TakeOver();

    Ref<Player> opponentMotorcycle_;
    std::vector<Ref<EndGameMotorcycle>> motorcycles_;
    bool visible_ = false;
};

}  // namespace velo
