#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace velo {

/// The one table of everything that is loaded by name: templates, records, textures, clips. Paths ignore letter case,
/// and each type has paths of its own. A path is only a key: nothing here turns it into a file name.
class Resources {
public:
    /// `make` runs at the first load; every load gives that same result.
    template <class T>
    static void Register(std::string_view path, std::function<std::shared_ptr<T>()> make) {
        Add(typeid(T), path, std::move(make));
    }

    /// Empty when nothing of this type has the path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Find(typeid(T), path));
    }

    /// For content that names other content: a wrong path is a defect, and throws.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        auto resource = Load<T>(path);
        if (!resource) ThrowMissing(typeid(T), path);
        return resource;
    }

    /// The paths of one type that begin with `prefix`, in alphabetical order.
    template <class T>
    static std::vector<std::string> List(std::string_view prefix = {}) {
        return Paths(typeid(T), prefix);
    }

    static void Clear();

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    static void Add(const std::type_info& type, std::string_view path, Factory make);
    static std::shared_ptr<void> Find(const std::type_info& type, std::string_view path);
    static std::vector<std::string> Paths(const std::type_info& type, std::string_view prefix);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view path);
};

}  // namespace velo
