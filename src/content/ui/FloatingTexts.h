#pragma once

#include "content/style/Palette.h"
#include "game/ui/FloatingText.h"

namespace velo {

/// Makes the object a text in the world, `size` units to the em, that nothing hides. With a `width`, it wraps.
FloatingText& MakeFloatingText(Object& object, float size, Color color = kWhite, float width = 0);

/// Names each broken bone after a crash, and then the bill.
Template CrashTextTemplate();

}  // namespace velo
