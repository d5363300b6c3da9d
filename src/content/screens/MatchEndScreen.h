#pragma once

namespace velo {

class Object;

/// The `EndGameScreenMP` of real-time matches, on the scene's canvas.
void AddMatchEndScreen(Object& safeArea);

}  // namespace velo
