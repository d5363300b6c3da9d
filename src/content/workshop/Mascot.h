#pragma once

namespace velo {

class Object;

/// A skinned figure in a helmet, 1.9 tall, that faces -z with its arms stretched out. Its bones are "Hips", "Chest",
/// "Head", and "Left" and "Right" "Arm" and "Forearm".
void BuildMascot(Object& root);

}  // namespace velo
