#pragma once

namespace velo {

/// The scene "Game", in which every run is ridden.
void RegisterGameScene();

}  // namespace velo
