#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class AudioListener;
class Camera;
class Player;
class PlayerChallengeInfo;
class RawImage;

/// A small stage apart from everything that stands in front of the map: the rider and bike of a versus opponent,
/// filmed by a camera of its own for the panel that presents them, and heard through a listener of its own.
class MapOverlayScene : public SingletonScript<MapOverlayScene> {
public:
    Ref<Object> opponentTrans;  ///< Where the opponent's bike stands.
    Ref<AudioListener> audioListener;
    Ref<Object> playerChallengeGO;
    Ref<Camera> stageCamera;     ///< Films the stage for `stagePicture`.
    Ref<RawImage> stagePicture;  ///< On the panel.

    /// Puts the opponent on the stage, opens their panel and fetches their ghost.
    void ShowPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge, std::optional<StoreItemContainer> r);
    /// With `showUI`, and while the map is shown, the currency bar and the back button come back.
    void Hide(bool showUI);
    bool Visible() const { return visible_; }

private:
    void OnCreate() override { Hide(false); }
    void OnFrame() override;

    Routine GetGhostHelper(std::shared_ptr<PlayerChallengeInfo> challenge);
    /// Pictures as large as the panel shows them, made once there is something to draw into.
    void FitPicture();

    Ref<Player> opponentMotorcycle_;
    bool visible_ = false;
};

}  // namespace velo
