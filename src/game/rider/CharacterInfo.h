#pragma once

#include <string>
#include <vector>

namespace velo {

/// A rider, and the keys of what the rider can wear.
class CharacterInfo {
public:
    std::string name;  ///< The rider's key.
    std::string defaultOutfit, defaultHelmet;
    std::vector<std::string> outfits, includeHelmets;
};

}  // namespace velo
