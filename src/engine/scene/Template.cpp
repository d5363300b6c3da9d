/*
 * Keeps object recipes as resources under their full path and returns copies of them.
 */
#include "engine/scene/Template.h"

#include "engine/core/Resources.h"

namespace velo {

void RegisterTemplate(std::string_view path, Builder build) {
    // Without a slash, npos + 1 wraps to 0: "Car" stays whole, while "cars/Red" gives "Red".
    const Template recipe{std::string(path.substr(path.rfind('/') + 1)), std::move(build)};
    Resources::Register<Template>(path, [recipe] { return std::make_shared<Template>(recipe); });
}

Template LoadTemplate(std::string_view path) {
    const auto recipe = Resources::Load<Template>(path);
    return recipe ? *recipe : Template{};
}

}  // namespace velo
