#pragma once

namespace velo {

/// "Scripted Driving": a rider driven round a drawn loop, and a block that lean tracks roll.
void RegisterScriptedDrivingScene();

}  // namespace velo
