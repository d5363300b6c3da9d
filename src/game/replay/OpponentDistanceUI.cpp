/*
 * Slides the distance text across the screen towards the opponent's side of the road. Each frame
 * it is first placed by the riders' offset, then measured there, and then shifted by the distance
 * that `ClearX` finds necessary. Both riders must exist and the text must be enabled, or nothing
 * moves.
 */
#include "game/replay/OpponentDistanceUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kHalfCanvas = 360;  ///< The canvas is 720 high whatever the window.
constexpr float kGap = 12;          ///< Canvas units between the marker's text and what it keeps clear of.

}  // namespace

void OpponentDistanceUI::OnCreate() {
    // Kept because each frame's offset is added to this place and not to the last one, so offsets
    // do not pile up.
    startPos_ = RectTransform::Of(textMesh->Owner()).AnchoredPosition();
    Hide();
}

void OpponentDistanceUI::Show() { textMesh->SetEnabled(true); }

void OpponentDistanceUI::Hide() { textMesh->SetEnabled(false); }

bool OpponentDistanceUI::Visible() const { return textMesh->Enabled(); }

void OpponentDistanceUI::SetText(std::string_view text) { textMesh->SetText(text); }

float OpponentDistanceUI::MarkerX(float opponentX, float riderX) {
    // An opponent 1 unit to the right gives 0.8, or 288 canvas units; 3 units would give 2.4 and
    // are held at 1.5, or 540.
    return std::clamp((opponentX - riderX) * kLean, -kReach, kReach);
}

void OpponentDistanceUI::OnFrame() {
    const GameState& state = GameState::i();
    if (!Visible() || !state.Player || !state.Opponent) return;
    const float x = MarkerX(state.Opponent->GhostPosition().x, state.Player->Owner().Position().x);
    RectTransform& frame = RectTransform::Of(textMesh->Owner());
    frame.SetAnchoredPosition({startPos_.x + x * kHalfCanvas, startPos_.y});
    const Rect text = textMesh->Layout().extent;
    const Vec3 at = textMesh->Owner().Position();
    const float middle = at.x + text.Center().x;
    const float clear = ClearX(middle, text.size.x / 2, at.y + text.Min().y, at.y + text.Max().y);
    frame.SetAnchoredPosition(frame.AnchoredPosition() + Vec2{clear - middle, 0});
}

float OpponentDistanceUI::ClearX(float x, float half, float bottom, float top) const {
    const float edge = Canvas::Size().x / 2 - half - kGap;
    // The places that its middle must keep out of, one for each neighbour beside it.
    std::vector<Vec2> blocked;
    for (const RectTransform* neighbour : neighbours) {
        if (!neighbour || !neighbour->Owner().ActiveInHierarchy()) continue;
        const std::array<Vec3, 4> corners = neighbour->WorldCorners();
        const Vec3 min = glm::min(corners[0], corners[2]), max = glm::max(corners[0], corners[2]);
        // Widening by half the text lets one point stand for all of it: with a `half` of 50, a
        // neighbour from 100 to 200 blocks 38 to 262.
        if (max.y >= bottom && min.y <= top) blocked.emplace_back(min.x - half - kGap, max.x + half + kGap);
    }
    const auto free = [&](float at) {
        return std::abs(at) <= edge &&
               std::ranges::none_of(blocked, [at](Vec2 span) { return at > span.x && at < span.y; });
    };
    // The nearest free place is either the wanted one or an end of a blocked span, so no others
    // need trying. The ends themselves count as free, since the test above is strict.
    std::vector<float> places{std::clamp(x, -edge, edge)};
    for (const Vec2& span : blocked) places.insert(places.end(), {span.x, span.y});
    std::optional<float> nearest;
    for (const float at : places) {
        if (free(at) && (!nearest || std::abs(at - x) < std::abs(*nearest - x))) nearest = at;
    }
    // With no free place at all, the text stays where it was wanted.
    return nearest.value_or(x);
}

}  // namespace velo
