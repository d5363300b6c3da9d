/*
 * Reads option text into checked values: each parser splits at a separator, passes the numeric
 * parts to one strict reader, and throws if a part fails.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

namespace velo {
namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;

std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first non-digit, so "720p" reads as 720 but fails the end test.
    if (error != std::errc{} || end != text.data() + text.size() || number < lowest || number > highest) return {};
    return number;
}

}  // namespace

PixelSize ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    const auto width = WholeNumber(text.substr(0, cross), kShortestSide, kLongestSide);
    // Without an "x", `cross` is npos and `cross + 1` wraps to 0, so both calls see the whole text
    // and the check below refuses it.
    const auto height = WholeNumber(text.substr(cross + 1), kShortestSide, kLongestSide);
    if (cross == std::string::npos || !width || !height) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 1280x720, with sides from {} to {}", text,
                                             kShortestSide, kLongestSide));
    }
    return {*width, *height};
}

Endpoint ParseEndpoint(const std::string& text, const std::string& defaultAddress) {
    // Splitting at the last colon leaves earlier ones in the address: "::1:7777" gives "::1" and
    // 7777.
    const size_t colon = text.rfind(':');
    const bool bare = colon == std::string::npos;
    const std::string address = bare ? defaultAddress : text.substr(0, colon);
    const auto port = WholeNumber(bare ? text : text.substr(colon + 1), 1, UINT16_MAX);
    if (address.empty() || !port) {
        throw std::runtime_error(fmt::format("\"{}\" is not an address and port such as 127.0.0.1:7777", text));
    }
    return {address, static_cast<uint16_t>(*port)};
}

}  // namespace velo
