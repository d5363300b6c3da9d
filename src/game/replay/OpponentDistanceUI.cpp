#include "game/replay/OpponentDistanceUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kHalfCanvas = 360;  ///< The canvas is 720 high whatever the window.

}  // namespace

void OpponentDistanceUI::OnCreate() {
    startPos_ = RectTransform::Of(textMesh->Owner()).AnchoredPosition();
    Hide();
}

void OpponentDistanceUI::Show() { textMesh->SetEnabled(true); }

void OpponentDistanceUI::Hide() { textMesh->SetEnabled(false); }

bool OpponentDistanceUI::Visible() const { return textMesh->Enabled(); }

void OpponentDistanceUI::SetText(std::string_view text) { textMesh->SetText(text); }

float OpponentDistanceUI::MarkerX(float opponentX, float riderX) {
    return std::clamp((opponentX - riderX) * kLean, -kReach, kReach);
}

void OpponentDistanceUI::OnFrame() {
    const GameState& state = GameState::i();
    if (!Visible() || !state.Player || !state.Opponent) return;
    const float x = MarkerX(state.Opponent->GhostPosition().x, state.Player->Owner().Position().x);
    RectTransform::Of(textMesh->Owner()).SetAnchoredPosition({startPos_.x + x * kHalfCanvas, startPos_.y});
}

}  // namespace velo
