#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Signal.h"

namespace velo::bake {

/// One channel for whatever has a place in the world; two, of one length, for music.
struct Sound {
    Sound(Signal mono) : channels{std::move(mono)} {}
    Sound(Signal left, Signal right) : channels{std::move(left), std::move(right)} {}

    std::vector<Signal> channels;
};

struct Recipe {
    std::string name;
    std::function<Sound()> make;  ///< Runs on any thread.
};

/// Each file in sounds/ ends with one of these, as a constant. The game finds a sound as "family/recipe".
struct Family {
    Family(const std::string& name, std::vector<Recipe> recipes);
};

const std::vector<Recipe>& AllRecipes();

}  // namespace velo::bake
