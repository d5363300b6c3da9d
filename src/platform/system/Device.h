#pragma once

#include <string>

/// Facts about this build and the machine that it runs on.
namespace velo::Device {

/// As "2.1.0".
std::string ApplicationVersion();
/// The kind of machine. Nothing in it tells one from another.
std::string Model();
/// Its name and release.
std::string OperatingSystem();

/// Keeps the screen from dimming while the game runs.
void KeepScreenAwake();

}  // namespace velo::Device
