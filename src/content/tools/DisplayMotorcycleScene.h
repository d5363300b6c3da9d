#pragma once

namespace velo {

/// "Display Motorcycle": the title's self-driven exhibit, a rider that weaves, does tricks, talks and shows its name.
void RegisterDisplayMotorcycleScene();

}  // namespace velo
