/*
 * Keeps the screen awake and builds the version text once at creation, so that later calls only
 * return it.
 */
#include "game/persistence/DeviceManager.h"

#include <fmt/format.h>

#include "platform/system/Device.h"
#include "platform/system/Folders.h"

namespace velo {

void DeviceManager::OnCreate() {
    Device::KeepScreenAwake();
    const std::string build = ReadFile(Folders::Assets() / "BuildVersionAndroid.txt").value_or("");
    detailedVersionStr_ = fmt::format("v{0} ({1})", Device::ApplicationVersion(), build.empty() ? "???" : build);
}

std::string DeviceManager::OSVersion() const { return Device::OperatingSystem(); }

}  // namespace velo
