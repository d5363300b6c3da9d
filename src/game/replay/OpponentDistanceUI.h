#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;

/// How far behind the other player of a real-time match rides, on a marker that leans towards its side of the road.
class OpponentDistanceUI : public SingletonScript<OpponentDistanceUI> {
public:
    static constexpr float kLean = 0.8f;  ///< Marker units for each unit of the road across.
    static constexpr float kReach =
        1.5f;  ///< The farthest that the marker leans, in units of half the screen's height.

    Ref<Label> textMesh;

    void Show();
    void Hide();
    bool Visible() const;
    void SetText(std::string_view text);
    /// Where the marker stands across the screen, for the other player's offset across the road.
    static float MarkerX(float opponentX, float riderX);

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 startPos_;
};

}  // namespace velo
