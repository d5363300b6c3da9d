/*
 * Runs one adjustment as the object is created, then drops the component, so the change is made
 * once. Subclasses supply only the adjustment: two act on a flag, two on a platform name.
 */
#pragma once

#include <string>

#include "engine/core/Strings.h"
#include "game/frame/Script.h"
#include "game/frame/Utilityx.h"

namespace velo {

/// Fits a scene object to this edition of the game when it is created, and then removes itself.
class PlatformAdjuster : public Script {
protected:
    virtual void Adjust() = 0;

    // The current name is looked for inside the given text, so one field can list several
    // platforms.
    static bool NamesThisPlatform(std::string_view platformName) {
        return Contains(platformName, Utilityx::CurrentPlatformName());
    }

private:
    void OnCreate() final {
        Adjust();
        // Removes this component, not its object.
        Destroy();
    }
};

class PlatformDisabler : public PlatformAdjuster {
public:
    bool useOnAndroid = true;

private:
    void Adjust() override {
        // The object stays in the scene, inactive, and can be activated later; PlatformRemover
        // destroys it instead.
        if (!useOnAndroid) Owner().SetActive(false);
    }
};

class PlatformRemover : public PlatformAdjuster {
public:
    bool useOnAndroid = true;

private:
    void Adjust() override {
        if (!useOnAndroid) Owner().Destroy();
    }
};

class PlatformOffset : public PlatformAdjuster {
public:
    std::string platformName;
    Vec3 offset;

private:
    void Adjust() override {
        if (NamesThisPlatform(platformName)) Owner().Move(offset);
    }
};

class PlatformScaler : public PlatformAdjuster {
public:
    std::string platformName;
    Vec3 scale = kOne;

private:
    void Adjust() override {
        // Multiplies the scale that the object already has, so the default changes nothing.
        if (NamesThisPlatform(platformName)) Owner().SetLocalScale(Owner().LocalScale() * scale);
    }
};

}  // namespace velo
