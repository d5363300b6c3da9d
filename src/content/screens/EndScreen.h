#pragma once

namespace velo {

class Object;

/// The `EndGameScreen` with its panels, on the scene's canvas.
void AddEndScreen(Object& safeArea);

}  // namespace velo
