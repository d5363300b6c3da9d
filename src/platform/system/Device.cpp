/*
 * Answers from the build's version constant, the system's `uname` and SDL, and stores nothing
 * itself.
 */
#include "platform/system/Device.h"

#include <SDL_video.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace velo::Device {
namespace {

utsname SystemNames() {
    // Zeroed first, so that the names are empty texts if the call fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string ApplicationVersion() { return VELOSTRAND_VERSION; }

std::string Model() { return fmt::format("PC ({})", SystemNames().machine); }

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

void KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace velo::Device
