#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velo {

class Object;

/// Fills an empty object with components and children. No handler runs until it has returned, so it only sets fields.
using Builder = std::function<void(Object&)>;

/// A recipe for an object; see `Instantiate`. It may be empty.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Puts a template among the resources, named after the last part of its path.
void RegisterTemplate(std::string_view path, Builder build);

/// Empty when there is none.
Template LoadTemplate(std::string_view path);

}  // namespace velo
