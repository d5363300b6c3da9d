/*
 * Gathers the recipes of each `Family` into one list, named "family/recipe".
 */
#include "bake/Recipes.h"

namespace velo::bake {
namespace {

// Built on first use, so a `Family` constant can register before `main`, whatever the order of
// initialisation.
std::vector<Recipe>& Book() {
    static std::vector<Recipe> recipes;
    return recipes;
}

}  // namespace

Family::Family(const std::string& name, std::vector<Recipe> recipes) {
    for (Recipe& recipe : recipes) Book().push_back({name + "/" + recipe.name, std::move(recipe.make)});
}

const std::vector<Recipe>& AllRecipes() { return Book(); }

}  // namespace velo::bake
