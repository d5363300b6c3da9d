/*
 * Copies values from a JSON object into the fields of a record. Each reader looks its key up
 * through `Find` and hands what it finds to the matching `Cloud` parser, so absent keys are
 * treated alike for every type.
 */
#include "game/persistence/JsonFields.h"

#include <nlohmann/json.hpp>

#include "game/persistence/Cloud.h"

namespace velo {

using CVN::Cloud;

const Json* JsonFields::Find(const char* key) const {
    // A value that is no object finds nothing, so it reads as if all keys were absent. A key that
    // holds null does count as found. The pointer leads into the caller's JSON, which must outlive
    // it.
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

void JsonFields::Read(const char* key, std::string& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseString(*value);
}

void JsonFields::Read(const char* key, std::optional<std::string>& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseString(*value);
}

void JsonFields::Read(const char* key, int& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseInt(*value);
}

void JsonFields::Read(const char* key, float& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseFloat(*value);
}

void JsonFields::Read(const char* key, bool& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseBool(*value);
}

void JsonFields::ReadDate(const char* key, std::string& field) const {
    if (const Json* value = Find(key)) field = Cloud::ParseDateString(*value);
}

std::optional<std::string> JsonFields::Text(const char* key) const {
    std::optional<std::string> text;
    Read(key, text);
    return text;
}

bool HasKeys(const Json& value) { return value.is_object() && !value.empty(); }

// An empty text does not remove an entry that the object already has.
void PutUnlessEmpty(Json& object, const char* key, const std::string& text) {
    if (!text.empty()) object[key] = text;
}

}  // namespace velo
