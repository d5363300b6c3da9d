#pragma once

namespace velo {

/// The scene "Level Editor", in which fixed courses are made, saved, looked at and ridden.
void RegisterLevelEditorScene();

}  // namespace velo
