#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

/// Answers questions about the device, and keeps its screen from dimming.
class DeviceManager : public SingletonScript<DeviceManager> {
public:
    /// As "v2.1.0 (412)", with the build's number.
    const std::string& GetDetailedVersionStr() const { return detailedVersionStr_; }
    /// Cameras, effects and input have settings for large tablets, which this edition never takes.
    bool IsiPad() const { return false; }
    std::string OSVersion() const;

private:
    void OnCreate() override;

    std::string detailedVersionStr_;
};

}  // namespace velo
