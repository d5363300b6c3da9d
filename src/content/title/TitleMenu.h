#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class TitleManager;

/// The logo, on the canvas's `panel`, and the menu's items, which float before the title's main camera pose.
void AddTitleMenu(TitleManager& title, Object& panel);

/// Gives a root of the 3D interface, whose children come and go with the main menu.
Object& AddTitleWidgets(Scene& scene);

}  // namespace velo
