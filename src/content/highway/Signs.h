#pragma once

#include <string>

#include "content/highway/HighwayPlan.h"

namespace velo {

// These stand on y = 0 and face the approaching rider.

/// Puts the object at the plan's x.
void BuildSign(Object& root, const SignPlan& plan);
void BuildOverheadSign(Object& root, const std::string& picture);
/// The chequered gantry, with the trigger that ends a course.
void BuildFinishLine(Object& root);

}  // namespace velo
