#pragma once

namespace velo {

/// The scene "Warning", with which the game opens. It leads to "Title".
void RegisterWarningScene();

// Another way in, for a release that has news to tell: "Whats New" leads to "Intro", and that to "Title".
void RegisterWhatsNewScene();
void RegisterIntroScene();

}  // namespace velo
