#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace velo {

class SkillGroup;

/// Five stars of `size` in `row`, which a rating of 0 to 4 fills one to five of.
SkillGroup& AddSkillStars(Object& row, float size, Color color = kWhite);

}  // namespace velo
