#pragma once

#include <map>
#include <memory>

namespace velo {

/// The GPU's copies of shared assets. An asset knows nothing of its copy, so it may outlive the context.
template <class Asset, class Copy>
class GlCache {
public:
    /// Made from the asset at the first call.
    Copy& Of(const std::shared_ptr<Asset>& asset) {
        const auto found = copies_.find(asset);
        return (found != copies_.end() ? found : copies_.try_emplace(asset, *asset).first)->second;
    }

    /// Frees the copies of assets that are gone.
    void Sweep() {
        std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Asset>, Copy, std::owner_less<>> copies_;
};

}  // namespace velo
