#pragma once

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/frame/SingletonScript.h"

namespace velo {

struct RemoteBundle {
    std::string name;
    int version = 0;
};

/// The front through which cars, riders, bikes, highways, voices and skies are loaded. Callers name a bundle, which
/// leaves room for downloads, but everything comes from the built-in resources. What is missing is empty.
class BundleManager : public SingletonScript<BundleManager> {
public:
    std::vector<RemoteBundle> bundles;

    template <class T>
    std::shared_ptr<T> Load(std::string_view /*bundle*/, std::string_view assetPath) const {
        return Resources::Load<T>(assetPath);
    }
    Template LoadTemplate(std::string_view /*bundle*/, std::string_view assetPath) const {
        return velo::LoadTemplate(assetPath);
    }

    /// Here the bundle's name is the resource's folder.
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& bundle, const std::string& assetPath) const {
        return Resources::Load<T>(bundle + "/" + assetPath);
    }

    /// Null when there is none.
    const RemoteBundle* GetBundle(std::string_view name) const;
    static std::string GetPlatform() { return "Android"; }
};

}  // namespace velo
