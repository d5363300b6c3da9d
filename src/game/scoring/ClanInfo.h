#pragma once

#include <string>
#include <vector>

namespace velo {

/// A group of players.
struct ClanInfo {
    std::string key, id, name;
    int iconParts = 0;
    std::vector<std::string> owners, members;
};

}  // namespace velo
