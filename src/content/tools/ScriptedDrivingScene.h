#pragma once

namespace velo {

class DrivingAnimationPath;
class Scene;

/// A closed loop on the floor about the origin, with its line drawn, for riders that a path drives.
DrivingAnimationPath& AddDrivingLoop(Scene& scene);

/// "Scripted Driving": a rider driven round a drawn loop, and a block that lean tracks roll.
void RegisterScriptedDrivingScene();

}  // namespace velo
