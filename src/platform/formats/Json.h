#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace velo {

/// Objects keep their keys in file order. A source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

inline constexpr size_t kMaxJsonBytes = size_t{2} << 20;

/// For text from anywhere. What is malformed, or far larger or deeper than anything of ours, gives a value that
/// `is_discarded()`.
Json ParseJson(std::string_view text);

/// On one line. Bytes that are not UTF-8 become the replacement character.
std::string JsonText(const Json& value);

}  // namespace velo
