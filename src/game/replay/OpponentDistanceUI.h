#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;
class RectTransform;

/// How far behind the other player of a real-time match rides, on a marker that leans towards its side of the road as
/// far as the screen's edges and the interface beside it leave room: it never lies over what stands at its height.
class OpponentDistanceUI : public SingletonScript<OpponentDistanceUI> {
public:
    static constexpr float kLean = 0.8f;  ///< Marker units for each unit of the road across.
    static constexpr float kReach =
        1.5f;  ///< The farthest that the marker leans, in units of half the screen's height.

    Ref<Label> textMesh;
    /// What it keeps clear of while they are shown, on a canvas that shares its own's units and middle.
    std::vector<Ref<RectTransform>> neighbours;

    void Show();
    void Hide();
    bool Visible() const;
    void SetText(std::string_view text);
    /// Where the marker stands across the screen, for the other player's offset across the road.
    static float MarkerX(float opponentX, float riderX);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The nearest to `x` of the places where the middle of its text, `half` wide and from `bottom` to `top`, keeps off
    /// its neighbours and inside the screen.
    float ClearX(float x, float half, float bottom, float top) const;

    Vec2 startPos_;
};

}  // namespace velo
