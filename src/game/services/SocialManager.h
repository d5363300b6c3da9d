#pragma once

#include "game/frame/SingletonScript.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

/// Opens the game's and its makers' pages on the social networks.
class SocialManager : public SingletonScript<SocialManager> {
public:
    void FacebookButtonPressed() { Opener::Open(Config::Text("links.socialPage")); }
    /// Nothing on the title links to it yet.
    void TwitterButtonPressed() { Opener::Open(Config::Text("links.makerPage")); }
};

}  // namespace velo
