/*
 * Flattens the two-level settings files into one map from "group.name" to text and answers lookups
 * from it. The shipped file decides which names exist; the file in the data folder can only
 * replace their texts. The map is built at the first lookup and again when the data folder has
 * changed.
 */
#include "platform/system/Config.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/formats/Json.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo::Config {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

constexpr const char* kFileName = "Settings.json";

Texts Read(const Path& file) {
    // A file that cannot be read counts as an empty text.
    const Json groups = ParseJson(ReadFile(file, kMaxJsonBytes).value_or(""));
    if (!groups.is_object()) {
        Log::Warning("{} is not a JSON object, and is ignored", file.string());
        return {};
    }
    Texts texts;
    for (const auto& [group, settings] : groups.items()) {
        for (const auto& [name, value] : settings.items()) {
            if (value.is_string()) {
                // The setting "storePage" in the group "links" is kept as "links.storePage".
                texts[group + "." + name] = value.get<std::string>();
            } else {
                Log::Warning("{}: {}.{} is not a text, and is ignored", file.string(), group, name);
            }
        }
    }
    return texts;
}

Texts ReadWithOverrides() {
    Texts texts = Read(Folders::Assets() / kFileName);
    const Path overrides = Folders::Data() / kFileName;
    // Overrides are optional, so their absence is checked first and gives no warning.
    if (!FileExists(overrides)) return texts;
    for (const auto& [name, text] : Read(overrides)) {
        if (texts.contains(name)) {
            texts[name] = text;
        } else {
            Log::Warning("{}: there is no setting {}", overrides.string(), name);
        }
    }
    return texts;
}

}  // namespace

std::string Text(std::string_view name) {
    static Path readFor;
    static Texts texts;
    if (readFor != Folders::Data()) {
        texts = ReadWithOverrides();
        // Noted only after the reading, so that one that throws is tried again at the next lookup.
        readFor = Folders::Data();
    }
    const auto found = texts.find(name);
    if (found == texts.end()) throw std::runtime_error(fmt::format("the shipped {} lacks {}", kFileName, name));
    return found->second;
}

}  // namespace velo::Config
