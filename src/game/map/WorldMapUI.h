#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/frame/SingletonScript.h"
#include "game/map/OpeningView.h"
#include "game/map/WorldMapPinItem.h"
#include "game/scoring/ChallengeType.h"

namespace velo {

class Camera;
class CurrencyParticles;
class MapPoint;
class MapTutorialArrow;
class RectTransform;
class WorldMapPinUI;
class WorldMapStatusText;

/// The pins over the map, each on the screen place of its map point. When it is shown it plays out what changed since
/// the last visit: finished pins pay out or go, one by one, then new ones drop in.
class WorldMapUI : public SingletonScript<WorldMapUI> {
public:
    static constexpr int kPoolSize = 25;

    Ref<WorldMapPinUI> templateElement;  ///< Cloned into the pool, then destroyed.
    Ref<RectTransform> mapPinPoolGroup, safeAreaRect;
    Ref<MapTutorialArrow> mapTutorialArrow;
    Ref<WorldMapStatusText> statusText;
    /// Played where a pin pays out, and where the infinite boosts are won.
    Ref<CurrencyParticles> currencyParticles, infiniteBoostParticles;
    /// How far a closed pin reaches from its point, and how much of the top the bars over the map take, in canvas
    /// units: the view that the map opens on keeps its playable pins inside what is left.
    float pinAbove = 170, pinBelow = 70, pinHalfWidth = 115, barsHeight = 100;
    SpritePtr freeRideSprite, storeSprite, challengeSprite, eventSprite, playerVSSprite, fugitiveSprite, survivorSprite,
        scoreSprite, multiRunSprite, rewardSprite, silverRewardSprite, inifiteBoostsSprite;

    /// Lays the pins out and plays what changed since the last visit, whichever way the map was reached.
    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    /// Plays the pins again, if it is showing.
    void UpdateMap(bool updateCurrency);
    void UpdatePins();
    /// The next laying out of the pins chooses the view as a map opened without a pan does.
    void FrameOnNextLayout();
    void StopUpdatingPins() { StopRoutine("UpdatePinsHelper"); }

    const std::vector<Ref<WorldMapPinUI>>& GetMapPins() const { return currentMapPins_; }
    Ref<WorldMapPinUI> GetMapPin(int id) const;
    Ref<WorldMapPinUI> ActiveMapPin() const { return activeMapPin_; }
    bool IsAnimating() const;
    bool HasFinishedPins() const;

    /// The handler of every pin's button.
    void PressedPin();
    /// Whether a tap at that pixel is not one on a pin: one of the flat buttons drawn over the pins stands there, the
    /// back button among them, or the bars keep it as their own (`MapBarReach`).
    bool PinsRefuseTapAt(Vec2 pixel) const;
    void HideActivePinPopUp();
    SpritePtr SpriteForType(WorldMapPinItemType pt, std::optional<ChallengeType> ct) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Hide(); }
    void OnLateFrame() override;

    Ref<WorldMapPinUI> GetUnusedMapPin() const;
    void SortPins();
    void PlacePins();
    /// Fades the pins' captions and the names on the land where they come under the bars, the banners or an open
    /// popup.
    void FadeUnderCovers();
    Routine UpdatePinsHelper();
    Routine ShowFullMapHelper();
    Routine UpdateCurrency();

    // Which map point each pin stands on.
    void AddNewPins();
    /// How much of the opening view's room the free ride at that place takes with the path: above 1 when the view
    /// cannot hold the whole path with it, above 2 when it cannot hold even the step being played.
    float FreeRideCrowding(Vec3 place) const;
    /// The paths that no pin holds nor blocks, whose steps the free ride may stand on.
    static std::vector<std::string> OpenPaths();
    /// The free point where the opening view best holds the free ride with the path being played.
    Ref<MapPoint> FreeRidePoint() const;
    /// Moves the free ride beside the path being played when the view cannot hold both where it stands, to the point
    /// where it can, or can hold it with the step being played, nearest that step.
    void KeepFreeRideBesidePath();
    /// Where on the view, as fractions of it, the points that it opens on may stand, from the low corner to the high.
    std::pair<Vec2, Vec2> FocusBand() const;
    /// How much of that room the points take on the view now, along the fuller side: above 1, they do not fit.
    float FocusCrowding(const std::vector<Vec3>& points) const;
    static std::pair<Vec2, Vec2> Extent(const Camera& camera, const std::vector<Vec3>& points);
    /// Whether neither the head nor a caption of the pin, as it is weighed, covers what is drawn of any of the others,
    /// and its touch area keeps a finger's slip from theirs.
    static bool ApartFrom(const FramedPin& pin, const std::vector<const WorldMapPinUI*>& others);
    /// A goal on its own that the view cuts or puts under the interface goes to a free point where it stands whole and
    /// clear, as near the path as can be.
    void MoveGoalsClear();

    // The view that the map opens on.
    /// What the opening view would get wrong, and the move of the camera along the ground that gives it.
    struct View {
        ViewFaults faults;
        Vec3 move;
    };
    /// How a move of the camera along the ground, within the map's edges, moves the picture, as fractions of the
    /// screen.
    struct Pan {
        glm::mat2 toScreen, toGround;
        Vec2 reachLow, reachHigh;  ///< The moves across and along the map that its edges allow.

        /// The move, within the edges, that comes nearest that shift of the picture.
        Vec2 Move(Vec2 shift) const { return glm::clamp(toGround * shift, reachLow, reachHigh); }
    };
    /// Pixels between two views that the opening tries.
    static constexpr float kFramingStep = 6;
    /// The map points of the first path that has a playable step, or of that step alone, and of the free ride when
    /// asked.
    std::vector<Vec3> FocusPoints(bool withFreeRide, bool stepOnly = false) const;
    std::vector<const WorldMapPinUI*> FocusPins(bool withFreeRide, bool stepOnly = false) const;
    /// A pin as it stands now, as the opening view weighs it.
    static FramedPin FramedOf(const WorldMapPinUI& pin, FramedPin::Role role);
    /// As a view moved by `shift`, as fractions of the screen, would show it.
    static void Shift(FramedPin& pin, Vec2 shift);
    /// The pins with a point, as the opening view weighs them, those given focused on.
    std::vector<FramedPin> Framing(const std::vector<const WorldMapPinUI*>& focus) const;
    /// What the opening view keeps the pins clear of, as it stands now.
    static MapCovers Covers();
    static Vec2 FramingMargin();
    /// Measured at a point of the land.
    static std::optional<Pan> PanAround(Vec3 at);
    /// Where the view puts the middle of what it frames, as fractions of the screen.
    static Vec2 WantedMiddle();
    /// The view, within the map's edges, that holds the focus whole and clear of the interface, leaves the fewest other
    /// pins cut by the screen's edge or under the interface, and stands nearest the middle.
    std::optional<View> BestView(const std::vector<const WorldMapPinUI*>& focus) const;
    /// The same for pins already weighed, trying views `step` pixels apart; `at` is a point on the land among them.
    std::optional<View> BestView(const std::vector<FramedPin>& pins, Vec3 at, float step) const;
    /// Brings the playable step of the first path and the free ride into view, or as much of them as the screen holds.
    void FrameOpeningView();

    std::vector<Ref<WorldMapPinUI>> mapPinPool_, currentMapPins_;
    Ref<WorldMapPinUI> activeMapPin_;
    bool visible_ = false;
    bool animating_ = false;
    bool statusPending_ = false;
    /// The map was opened where the player never left it: each pass brings the pins into view until the map is moved.
    bool centrePending_ = false;
    Vec3 openedAt_;  ///< Where the map's camera stood when it opened, or when a pass last brought the pins into view.
    /// A pass took the camera to the finished pins, when the player's last pan had left it here.
    bool visitedPending_ = false;
    Vec3 pannedAt_;
};

}  // namespace velo
