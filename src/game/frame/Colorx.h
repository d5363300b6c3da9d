#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace velo::Colorx {

inline constexpr Color transparentWhite = kWhite.WithAlpha(0);
inline constexpr Color transparentBlack = kClear;
inline constexpr Color pink = Rgb(0xFFC0CB);

/// Upper-case digits only: any other character is 0.
constexpr float HexToInt(char digit) {
    if (digit >= '1' && digit <= '9') return static_cast<float>(digit - '0');
    return digit >= 'A' && digit <= 'F' ? static_cast<float>(digit - 'A' + 10) : 0;
}

/// An opaque colour from "RRGGBB". Further characters are ignored, and missing ones are 0.
constexpr Color Hex(std::string_view text) {
    const auto digit = [text](size_t at) { return at < text.size() ? HexToInt(text[at]) : 0; };
    const auto channel = [digit](size_t at) { return (digit(at) * 16 + digit(at + 1)) / 255; };
    return {channel(0), channel(2), channel(4)};
}

/// The channels in 0..255, alpha in 0..1.
constexpr Color RGB(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a}; }

constexpr Color MoveTowards(Color from, Color to, float speed) {
    return {velo::MoveTowards(from.r, to.r, speed), velo::MoveTowards(from.g, to.g, speed),
            velo::MoveTowards(from.b, to.b, speed), velo::MoveTowards(from.a, to.a, speed)};
}

}  // namespace velo::Colorx
