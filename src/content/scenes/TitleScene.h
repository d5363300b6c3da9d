#pragma once

namespace velo {

/// The scene "Title", and its dialogs.
void RegisterTitleScene();

}  // namespace velo
