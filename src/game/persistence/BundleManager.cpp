/*
 * Finds a bundle by its exact name, the first one winning among duplicates, and logs a miss.
 */
#include "game/persistence/BundleManager.h"

#include "platform/system/Log.h"

namespace velo {

// The pointer leads into `bundles`, so adding or removing entries can leave it dangling.
const RemoteBundle* BundleManager::GetBundle(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &RemoteBundle::name);
    if (found != bundles.end()) return &*found;
    Log::Info("No bundle named:{}", name);
    return nullptr;
}

}  // namespace velo
