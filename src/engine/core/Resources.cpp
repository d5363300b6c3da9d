/*
 * Keeps, for each type, a table from lower-cased path to a factory and its result. Adding only
 * stores the factory; the first find runs it, and later finds share what it made.
 */
#include "engine/core/Resources.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace velo {
namespace {

struct Entry {
    std::string path;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> loaded;
};

std::map<std::type_index, std::map<std::string, Entry>> entries;

}  // namespace

void Resources::Add(const std::type_info& type, std::string_view path, Factory make) {
    // Adding a path again replaces its factory and drops the table's hold on the loaded result.
    entries[type][ToLower(path)] = {std::string(path), std::move(make), nullptr};
}

std::shared_ptr<void> Resources::Find(const std::type_info& type, std::string_view path) {
    auto& ofType = entries[type];
    const auto found = ofType.find(ToLower(path));
    if (found == ofType.end()) return nullptr;
    Entry& entry = found->second;
    // A null result is not remembered, so the next find runs the factory again. The entry stays
    // valid if the factory adds or finds other paths, since map nodes do not move.
    if (!entry.loaded) entry.loaded = entry.make();
    return entry.loaded;
}

std::vector<std::string> Resources::Paths(const std::type_info& type, std::string_view prefix) {
    const std::string lowerPrefix = ToLower(prefix);
    std::vector<std::string> paths;
    for (const auto& [key, entry] : entries[type]) {
        if (key.starts_with(lowerPrefix)) paths.push_back(entry.path);
    }
    return paths;
}

void Resources::ThrowMissing(const std::type_info& type, std::string_view path) {
    throw std::logic_error(fmt::format("there is no {} \"{}\"", TypeName(type), path));
}

void Resources::Clear() { entries.clear(); }

}  // namespace velo
