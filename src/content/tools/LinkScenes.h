#pragma once

namespace velo {

/// "Rate Us Workshop", the rate-us dialog with the editor's scene tools around it; and "More Games", the more-games
/// dialog and the link buttons, which nothing in the game's own flow puts up.
void RegisterLinkScenes();

}  // namespace velo
