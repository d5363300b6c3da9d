/*
 * Finds keys by name, relying on Key and the library's scancodes having the same numbers, which
 * the assertions check by samples.
 */
#include "platform/window/Key.h"

#include <SDL.h>

namespace velo {

static_assert(kKeyCount == SDL_NUM_SCANCODES);
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);

std::optional<Key> KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

}  // namespace velo
