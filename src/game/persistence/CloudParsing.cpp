/*
 * Reads loosely typed JSON into plain values and builds the list forms that the database uses. The
 * scalar readers first turn a value into text with ParseString and then parse that, so 7 and "7"
 * read alike. The list readers apply the same conversion to each child, and the integer lists are
 * parsed from the text lists.
 */
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/frame/Utilityx.h"
#include "game/persistence/Cloud.h"

namespace velo::CVN {
namespace {

std::vector<int> ParseInts(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    numbers.reserve(texts.size());
    for (const std::string& text : texts) numbers.push_back(Cloud::ParseInt(text));
    return numbers;
}

Json IndexMap(const auto& list) {
    Json map = Json::object();
    // The size before the insertion is the next index, so the keys run "0", "1", "2" without a
    // counter.
    for (const auto& item : list) map.emplace(std::to_string(map.size()), item);
    return map;
}

}  // namespace

std::string Cloud::ParseString(const Json& value) {
    if (value.is_null() || value.is_discarded()) return {};
    if (value.is_string()) return value.get<std::string>();
    // 5.0 is written "5", and so still reads as an integer.
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    // Integers, booleans and containers end up as their JSON text, which is how a real true
    // reaches ParseBool as "true".
    return JsonText(value);
}

int Cloud::ParseInt(const Json& value) { return ParseInt(ParseString(value)); }

int Cloud::ParseInt(const std::string& text) { return Utilityx::ParseInt(text); }

int64_t Cloud::ParseInt64(const Json& value) {
    const std::string text = ParseString(value);
    std::string_view digits = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so "+5" loses its plus here. "+-5" keeps
    // it and therefore reads as 0.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int64_t number = 0;
    const char* end = digits.data() + digits.size();
    // Trailing characters, as in "12a", stop the parse before the end and give 0. On overflow the
    // parse does reach the end, but std::from_chars leaves number untouched, so that also gives 0.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

float Cloud::ParseFloat(const Json& value) { return Utilityx::ParseFloat(ParseString(value)); }

bool Cloud::ParseBool(const Json& value) { return EqualsIgnoreCase(Trim(ParseString(value)), "true"); }

std::string Cloud::ParseDateString(const Json& value) {
    const std::string text = ParseString(value);
    return ValidDateString(text) ? text : "";
}

std::vector<std::string> Cloud::StringToArray(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

// A null child stays in place as an empty text: [4, null, 6] gives three entries here, and 4, 0, 6
// through DictToIntArray, while GetArray and GetIntArray give two, moving later items forward.
std::vector<std::string> Cloud::DictToArray(const Json& map) {
    if (!map.is_structured()) return {};
    std::vector<std::string> texts;
    for (const Json& value : map) texts.push_back(ParseString(value));
    return texts;
}

std::vector<int> Cloud::DictToIntArray(const Json& map) { return ParseInts(DictToArray(map)); }

std::vector<std::string> Cloud::GetArray(const Json& snapshot) {
    if (!snapshot.is_structured()) return {};
    std::vector<std::string> texts;
    for (const Json& child : snapshot) {
        if (!child.is_null()) texts.push_back(ParseString(child));
    }
    return texts;
}

std::vector<int> Cloud::GetIntArray(const Json& snapshot) { return ParseInts(GetArray(snapshot)); }

Json Cloud::StringListToIndexMap(const std::vector<std::string>& list) { return IndexMap(list); }

Json Cloud::StringListToIndexMap(const std::vector<int>& list) { return IndexMap(list); }

Json Cloud::StringListToArray(const std::vector<std::string>& list) { return list; }

}  // namespace velo::CVN
