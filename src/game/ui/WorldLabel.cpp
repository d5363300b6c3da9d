#include "game/ui/WorldLabel.h"

namespace velo {

void WorldLabel::OnLateFrame() {
    // A cut scene may look through a camera of its own.
    const Camera* camera = viewer_ ? viewer_.Get() : Camera::Main();
    if (!camera || !text || !text->Enabled()) return;
    if (!color_) color_ = text->TextColor();
    const float before = clearance.Shown(), shown = clearance.Step(*text, *camera);
    if (shown != before) text->SetTextColor(color_->WithAlpha(color_->a * shown));
}

}  // namespace velo
