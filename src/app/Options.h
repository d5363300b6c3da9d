#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/Files.h"
#include "platform/window/Window.h"

namespace velo {

struct Endpoint {
    std::string address;
    uint16_t port = 0;
};

/// How the game was asked to start. The defaults are what a player gets without any option.
struct Options {
    enum class Backend { Embedded, Off, Remote };

    Path dataDir;  ///< Empty for the usual place.
    PixelSize size;
    bool fullscreen = false;
    std::string scene;  ///< Empty for the game's first scene.
    Backend backend = Backend::Embedded;
    std::string backendUrl;  ///< Of a remote backend.
    std::optional<Endpoint> matchHost, matchJoin;
};

// These throw a `std::runtime_error` that says what was expected.

/// "1280x720".
PixelSize ParseSize(const std::string& text);
/// "ADDRESS:PORT", or a bare port where there is a `defaultAddress`.
Endpoint ParseEndpoint(const std::string& text, const std::string& defaultAddress = {});

}  // namespace velo
