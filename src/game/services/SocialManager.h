#pragma once

#include "game/frame/SingletonScript.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

/// Opens the game's pages on the social networks.
// TODO(#8): the maker's own page.
class SocialManager : public SingletonScript<SocialManager> {
public:
    void FacebookButtonPressed() { Opener::Open(Config::Text("links.socialPage")); }
};

}  // namespace velo
