#pragma once

#include "engine/scene/Object.h"

namespace velo {

/// The words and points of a close call, which rise over the rider's head.
void BuildFloatingScore(Object& root);
/// An opponent's name.
void BuildNameTag(Object& root);

}  // namespace velo
