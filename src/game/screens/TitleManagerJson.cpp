/*
 * Rewrites a JSON object so that its plain values and arrays become strings, with nested objects
 * kept and keys in their order.
 */
#include <nlohmann/json.hpp>

#include "game/screens/TitleManager.h"

namespace velo {
namespace {

void QuoteValues(nlohmann::ordered_json& object) {
    for (nlohmann::ordered_json& value : object) {
        if (value.is_object()) {
            QuoteValues(value);
        } else if (!value.is_string()) {
            // An array is quoted whole: [1,2] becomes the string "[1,2]", and null becomes "null".
            value = value.dump();
        }
    }
}

}  // namespace

std::string TitleManager::FormatJSON(std::string_view json) {
    auto object = nlohmann::ordered_json::parse(json, nullptr, false);
    // Parsing doesn't throw here: malformed text gives a discarded value, which is no object and
    // so ends as an empty string.
    if (!object.is_object() || object.empty()) return {};
    QuoteValues(object);
    return object.dump();
}

}  // namespace velo
