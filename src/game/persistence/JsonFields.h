#pragma once

#include <optional>
#include <string>

#include "platform/formats/Json.h"

namespace velo {

/// Reads the fields of a record from a JSON object, as tolerantly as `CVN::Cloud` parses. A key that is absent leaves
/// its field as it is.
class JsonFields {
public:
    explicit JsonFields(const Json& values) : values_(values) {}

    /// Null when the key is absent.
    const Json* Find(const char* key) const;

    void Read(const char* key, std::string& field) const;
    void Read(const char* key, std::optional<std::string>& field) const;
    void Read(const char* key, int& field) const;
    void Read(const char* key, float& field) const;
    void Read(const char* key, bool& field) const;
    /// A text that is no date reads as "".
    void ReadDate(const char* key, std::string& field) const;
    /// Empty when the key is absent.
    std::optional<std::string> Text(const char* key) const;

private:
    const Json& values_;
};

/// True for a JSON object with at least one key, the least that any record is made of.
bool HasKeys(const Json& value);

void PutUnlessEmpty(Json& object, const char* key, const std::string& text);

}  // namespace velo
