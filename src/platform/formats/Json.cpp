/*
 * Reads JSON in two passes: `BoundsCheck` walks the text without building anything, and only a
 * text that passes is parsed into a value. Callers see a failure as a discarded value.
 */
#include "platform/formats/Json.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace velo {
namespace {

constexpr size_t kMaxDepth = 16;
constexpr int kMaxKeys = 5000;  ///< To an object. Adding a key searches those before it.

/// Walks a text without building it, and stops at the first thing that is out of bounds.
class BoundsCheck : public nlohmann::json_sax<Json> {
public:
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // A key comes only inside an open object, so there is a last count. Repeated keys count too,
    // and the 5001st ends the walk.
    bool key(string_t&) override { return ++keyCounts_.back() <= kMaxKeys; }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    bool Open() {
        // Arrays push a count that stays unused, so that the size of the stack is the depth. The
        // seventeenth level ends the walk.
        keyCounts_.push_back(0);
        return keyCounts_.size() <= kMaxDepth;
    }
    bool Close() {
        keyCounts_.pop_back();
        return true;
    }

    std::vector<int> keyCounts_;
};

}  // namespace

Json ParseJson(std::string_view text) {
    BoundsCheck check;
    // The size is tested first, so an oversized text is not walked at all.
    if (text.size() > kMaxJsonBytes || !Json::sax_parse(text, &check)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace velo
