#pragma once

#include "game/frame/SingletonScript.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

/// Opens the game's and its makers' pages on the social networks.
class SocialManager : public SingletonScript<SocialManager> {
public:
    /// The makers' link button sends its press here.
    SocialManager() { Answer("TwitterButtonPressed", &SocialManager::TwitterButtonPressed); }

    void FacebookButtonPressed() { Opener::Open(Config::Text("links.socialPage")); }
    /// Nothing on the title links to it.
    void TwitterButtonPressed() { Opener::Open(Config::Text("links.makerPage")); }
};

}  // namespace velo
