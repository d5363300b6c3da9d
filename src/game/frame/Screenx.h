#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Utilityx.h"

namespace velo::Screenx {

using Utilityx::SetVisibility;

/// Measured from the top of the screen.
inline Vec2 RectTransformToScreenSpace(const RectTransform& rect) {
    const Vec3 position = rect.Owner().Position();
    return {position.x + rect.AnchoredPosition().x, Screen::Size().y - (position.y - rect.AnchoredPosition().y)};
}

}  // namespace velo::Screenx
