#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace velo {

// Texts are UTF-8 and may hold <size=48>...</size> and <color=orange>...</color> (or #RRGGBB, #RRGGBBAA), nested at
// will. Whatever else stands in angle brackets is ordinary text.

struct StyledCharacter {
    char32_t code;
    std::optional<float> size;
    std::optional<Color> color;
};

/// A byte that is not UTF-8 reads as "?".
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// The text as the player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace velo
