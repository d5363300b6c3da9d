/*
 * Opens a saved picture through a file link, which needs an absolute path; the empty path of a
 * failed SaveImage is ignored.
 */
#include "game/services/ShareManager.h"

#include "platform/system/Log.h"
#include "platform/window/Opener.h"

namespace velo::ShareManager {

void ShareImage(const std::string& text, const Path& picture) {
    if (picture.empty() || !picture.is_absolute()) return;
    Log::Info("Sharing {}: {}", picture.filename().string(), text);
    Opener::Open("file://" + picture.string());
}

}  // namespace velo::ShareManager
